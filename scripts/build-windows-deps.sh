#!/usr/bin/env bash
# Builds the third-party libraries of the Windows programs from Debian's source
# packages with the MinGW-w64 cross compiler, into build/windows-deps/prefix:
#   libharu 2.3.0  static (libhpdfs.a), zlib from the MinGW cross package
#   hidapi 0.13.1  Windows backend, as hidapi.dll with its import library
#   HarfBuzz       static, only the core and the subsetter (no FreeType, GLib, ICU)
# Each library is built once; delete its stamp file in the prefix (or the whole
# folder) to build it again. pkg-config files for all three are in
# prefix/lib/pkgconfig: use them with PKG_CONFIG_LIBDIR pointing there.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"

DEPS="${KZX_WINDOWS_DEPS:-$ROOT/build/windows-deps}"
SOURCES="$DEPS/src"
WORK="$DEPS/work"
PREFIX="$DEPS/prefix"
TOOLCHAIN="$ROOT/cmake/windows/mingw-w64-x86_64.cmake"
JOBS="$(nproc 2>/dev/null || echo 2)"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Debian source entries sit in a file of their own beside the machine's binary
# entries, copied from them so that they name the same mirror.
enable_source_entries() {
  local binary=/etc/apt/sources.list.d/debian.sources
  local source=/etc/apt/sources.list.d/kzx-deb-src.sources
  if [ ! -f "$source" ]; then
    if [ -f "$binary" ]; then
      sed 's/^Types:.*$/Types: deb-src/' "$binary" | $SUDO tee "$source" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
      sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list | $SUDO tee /etc/apt/sources.list.d/kzx-deb-src.list >/dev/null
    fi
  fi
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# The upstream tarball of each Debian source package, fetched once.
fetch_sources() {
  mkdir -p "$SOURCES"
  local missing=()
  for package in libharu hidapi harfbuzz; do
    compgen -G "$SOURCES/${package}_*.orig.tar.*" >/dev/null || missing+=("$package")
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  if ! (cd "$SOURCES" && apt-get source --tar-only "${missing[@]}" 2>/dev/null); then
    enable_source_entries
    (cd "$SOURCES" && apt-get source --tar-only "${missing[@]}")
  fi
}

# Unpacks a package's tarball into a fresh folder; prints the source folder.
unpack() {
  local package="$1"
  rm -rf "$WORK/$package"
  mkdir -p "$WORK/$package"
  tar -xf "$(compgen -G "$SOURCES/${package}_*.orig.tar.*" | head -n 1)" -C "$WORK/$package"
  find "$WORK/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Runs a step with its output in a log file; on failure shows the log's end.
logged() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    echo "failed: $*" >&2
    tail -n 40 "$log" >&2
    return 1
  fi
}

# Configures, builds and installs one CMake project into the prefix.
cmake_install() {
  local name="$1" source="$2"
  shift 2
  logged "$WORK/$name-configure.log" cmake -S "$source" -B "$WORK/$name-build" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DKZX_WINDOWS_PREFIX="$PREFIX" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@"
  logged "$WORK/$name-build.log" cmake --build "$WORK/$name-build" -j "$JOBS"
  logged "$WORK/$name-install.log" cmake --install "$WORK/$name-build"
}

build_libharu() {
  local source
  source="$(unpack libharu)"
  cmake_install libharu "$source" -DLIBHPDF_SHARED=OFF -DLIBHPDF_STATIC=ON -DLIBHPDF_EXAMPLES=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON
  # libharu installs no pkg-config file; this one names its static library
  # and the zlib it needs.
  mkdir -p "$PREFIX/lib/pkgconfig"
  cat >"$PREFIX/lib/pkgconfig/libhpdf.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: libhpdf
Description: Haru Free PDF Library (static)
Version: 2.3.0
Libs: \${libdir}/libhpdfs.a -lz
Cflags: -I\${includedir}
PC
}

build_hidapi() {
  local source
  source="$(unpack hidapi)"
  cmake_install hidapi "$source" -DBUILD_SHARED_LIBS=ON -DHIDAPI_BUILD_HIDTEST=OFF \
    -DCMAKE_USER_MAKE_RULES_OVERRIDE="$ROOT/cmake/windows/no-lib-prefix.cmake"
}

build_harfbuzz() {
  local source
  source="$(unpack harfbuzz)"
  cmake_install harfbuzz "$source" -DBUILD_SHARED_LIBS=OFF -DHB_BUILD_SUBSET=ON \
    -DHB_HAVE_FREETYPE=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_INTROSPECTION=OFF
}

# HarfBuzz's CMake build compiles its core as one amalgamated source and the
# subsetter from separate ones, a few of which are core sources again: linked
# statically, the two archives would define those twice. The subsetter's copies
# go (harmless to repeat on a finished prefix).
drop_duplicate_harfbuzz_objects() {
  local subset="$PREFIX/lib/libharfbuzz-subset.a" core member
  [ -f "$subset" ] || return 0
  core="$(tar -xOf "$(compgen -G "$SOURCES/harfbuzz_*.orig.tar.*" | head -n 1)" --wildcards '*/src/harfbuzz.cc' |
          sed -n 's/^#include "\(.*\)"$/\1/p')"
  for member in $(x86_64-w64-mingw32-ar t "$subset"); do
    if grep -qxF "${member%.obj}" <<<"$core"; then x86_64-w64-mingw32-ar d "$subset" "$member"; fi
  done
  x86_64-w64-mingw32-ranlib "$subset"
}

fetch_sources
mkdir -p "$PREFIX"
for library in libharu hidapi harfbuzz; do
  stamp="$PREFIX/.built-$library"
  [ -f "$stamp" ] && continue
  echo "Building $library for Windows..."
  "build_$library"
  touch "$stamp"
done
drop_duplicate_harfbuzz_objects
rm -rf "$WORK"
