#!/usr/bin/env bash
# Builds the Debian package of Kelvarion-ZX from the release preset: both
# programs, the desktop entry and icon, the udev rule, the manual pages, the
# copyright notice and the changelog. Prints the package's path on its last
# line. Needs dpkg-dev (dpkg-shlibdeps) besides the build tools.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS="$(nproc 2>/dev/null || echo 2)"
BUILD=build/release
PACKAGE=kelvarion-zx
MAINTAINER="Kelvarion-ZX maintainers <maintainers@users.noreply.c-seed-d4c91cf9.example>"

# The distribution's hardening flags (stack protector, fortified functions,
# read-only relocations, immediate binding), as its own packages are built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset release \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build --preset release -j "${JOBS}" --target kelvarion-zx kelvarion-zx-cli kzx_system_docs

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "${BUILD}/CMakeCache.txt")"
arch="$(dpkg --print-architecture)"
out="${BUILD}/deb"
root="${out}/root"
rm -rf "${out}"
mkdir -p "${root}/DEBIAN"

DESTDIR="${PWD}/${root}" cmake --install "${BUILD}" --prefix /usr --strip >/dev/null
# The simulated indicator is a test tool and never part of an installation.
if find "${root}" -name 'libindicator-sim*' | grep -q .; then
  echo "package-deb.sh: the simulated indicator was installed" >&2
  exit 1
fi
# As Debian's own tools strip programs: without the compiler's notes either.
strip --remove-section=.comment --remove-section=.note "${root}/usr/bin/"*
install -D -m 0644 packaging/lintian-overrides "${root}/usr/share/lintian/overrides/${PACKAGE}"
# Modes as the policy wants them, whatever the caller's umask.
find "${root}" -type d -exec chmod 0755 {} +
find "${root}/usr/share" "${root}/usr/lib" -type f -exec chmod 0644 {} +
chmod 0755 "${root}/usr/bin/"*

# Libraries the programs link, with the versions they need. dpkg-shlibdeps
# reads a control file of a source package, so it gets a minimal one.
mkdir -p "${out}/source/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "${PACKAGE}" "${PACKAGE}" >"${out}/source/debian/control"
shlibs="$(cd "${out}/source" && dpkg-shlibdeps -O --warnings=0 "${PWD}/../root/usr/bin/"* |
  sed -n 's/^shlibs:Depends=//p')"
[ -n "${shlibs}" ] || { echo "package-deb.sh: dpkg-shlibdeps found no libraries" >&2; exit 1; }

# What the linker cannot see: the desktop program loads Qt's translations of
# its standard dialogs at run time.
cat >"${root}/DEBIAN/control" <<EOF
Package: ${PACKAGE}
Version: ${version}
Architecture: ${arch}
Maintainer: ${MAINTAINER}
Installed-Size: $(du -sk --exclude=DEBIAN "${root}" | cut -f1)
Depends: ${shlibs}, qt6-translations-l10n
Recommends: xdg-utils
Suggests: pdf-viewer
Section: utils
Priority: optional
Description: sealed reports of a cold-chain USB temperature indicator
 Kelvarion-ZX reads the Kelvarion USB temperature indicator used in
 cold-chain shipping of medicines and food, judges every temperature zone
 against its limits and writes a sealed one-page PDF report of the run.
 Given a report, it checks the seal and tells whether the report is exactly
 as it was written.
 .
 The package holds the desktop program, which shows a small busy window, a
 save dialog and at most one message, and kelvarion-zx-cli, which does the
 same jobs without a display for scripts and servers. A udev rule lets the
 user logged in at the seat open the indicator without root rights.
EOF
(cd "${root}" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"${root}/DEBIAN/md5sums"
chmod 0644 "${root}/DEBIAN/control" "${root}/DEBIAN/md5sums"

deb="${out}/${PACKAGE}_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "${root}" "${deb}" >/dev/null
echo "${PWD}/${deb}"
