# Cross build of the Windows programs with Debian's MinGW-w64 compilers.
# The -posix variants are needed: the default win32 thread model has no
# std::thread or std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KZX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KZX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KZX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KZX_MINGW_TRIPLET}-windres)

# Libraries built from source for Windows (libharu, hidapi, HarfBuzz) live in
# this prefix; scripts/build-windows-deps.sh fills it.
if(NOT KZX_WINDOWS_PREFIX)
  get_filename_component(KZX_WINDOWS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../build/windows-deps/prefix" ABSOLUTE)
endif()
set(KZX_WINDOWS_PREFIX "${KZX_WINDOWS_PREFIX}" CACHE PATH "Prefix of the third-party libraries built for Windows")

set(CMAKE_FIND_ROOT_PATH /usr/${KZX_MINGW_TRIPLET} ${KZX_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers from the prefix only, never from the build machine's own
# .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${KZX_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Static C and C++ runtimes: a program needs no MinGW DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Tests built for Windows run through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
