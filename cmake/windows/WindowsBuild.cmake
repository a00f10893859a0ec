# Settings of the Windows build.

# MinGW's GCC 12 reports a false overlap (-Wrestrict) inside libstdc++'s own
# string concatenation; the Linux build keeps the warning.
list(APPEND KZX_WARNINGS -Wno-restrict)

# Third-party libraries of the Windows build, found through the pkg-config
# files of the prefix that the toolchain file points PKG_CONFIG_LIBDIR at.
# Everything is linked statically except hidapi: the programs import
# hidapi.dll, so that the DLL beside them (the real one, or the simulated
# indicator in the tests) answers their HID calls.

find_package(Threads REQUIRED)

# zlib from the MinGW cross package, its static archive.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

find_library(HPDF_LIBRARY NAMES libhpdfs.a REQUIRED)
find_path(HPDF_INCLUDE_DIR hpdf.h REQUIRED)
# An imported library that names zlib as its own dependency, so that the link
# line puts zlib after it.
add_library(kzx_hpdf_static STATIC IMPORTED)
set_target_properties(kzx_hpdf_static PROPERTIES IMPORTED_LOCATION ${HPDF_LIBRARY} INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
add_library(kzx_hpdf INTERFACE)
target_link_libraries(kzx_hpdf INTERFACE kzx_hpdf_static)
target_include_directories(kzx_hpdf SYSTEM INTERFACE ${HPDF_INCLUDE_DIR})

# Named by its full file name: with -static the linker would not look for an
# import library under -lhidapi.
pkg_check_modules(HIDAPI REQUIRED hidapi)
find_library(KZX_HIDAPI_IMPORT_LIBRARY NAMES hidapi.dll.a HINTS ${HIDAPI_LIBRARY_DIRS} REQUIRED)
list(TRANSFORM HIDAPI_INCLUDE_DIRS REPLACE "/hidapi$" "")
add_library(PkgConfig::HIDAPI INTERFACE IMPORTED)
target_link_libraries(PkgConfig::HIDAPI INTERFACE ${KZX_HIDAPI_IMPORT_LIBRARY})
target_include_directories(PkgConfig::HIDAPI INTERFACE ${HIDAPI_INCLUDE_DIRS})

# The real hidapi.dll, to be copied beside the programs on a Windows PC.
find_file(KZX_HIDAPI_DLL hidapi.dll PATH_SUFFIXES bin REQUIRED)

# Windows programs the build runs (the tests) go through Wine in a prefix of
# the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/windows/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
