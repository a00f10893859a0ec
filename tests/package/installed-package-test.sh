#!/usr/bin/env bash
# Test of the Debian package as a user gets it: checks it with lintian,
# installs it on this machine with apt-get, tries the installed programs and
# removes it again.
#
#   installed-package-test.sh PACKAGE.deb SIMULATOR.so
#
# SIMULATOR.so is the simulated indicator, preloaded into the installed
# programs in place of hidapi. Checks, in order: lintian reports no error and
# no warning; apt-get installs the package with its dependencies; both
# programs print their name and the package's version for --version;
# kelvarion-zx-cli writes the demo report and the report validates (and
# passes qpdf --check); the desktop program runs on a virtual X display up to
# its save dialog, which is then cancelled; man -w finds both manual pages;
# desktop-file-validate accepts the installed entry; after the package is
# purged, none of the files and folders it brought is left.
#
# Changes the system, so it needs root (or sudo); CI runs it as root. It
# refuses to run when the package is installed already, so that it never
# removes an installation it did not make, and it removes the package again
# however it ends.
set -euo pipefail

case_name="installed-package" deb="$(realpath "$1")" sim="$(realpath "$2")"
PACKAGE=kelvarion-zx

source "$(dirname "$0")/../e2e/e2e-lib.sh"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
apt_get() { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }
installed() { dpkg-query -W -f='${Status}' "${PACKAGE}" 2>/dev/null | grep -q "install ok installed"; }

[ -f "${deb}" ] || fail "no package at ${deb}"
[ -f "${sim}" ] || fail "no simulated indicator at ${sim}"
! installed || fail "${PACKAGE} is installed already; remove it first (apt-get purge ${PACKAGE})"
version="$(dpkg-deb -f "${deb}" Version)"

echo "--- lintian"
lintian --fail-on error,warning --display-info "${deb}" || fail "lintian finds errors or warnings"

# The package's paths, and which of them this machine has without it.
dpkg-deb --fsys-tarfile "${deb}" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/\?$' >"${work}/paths"
while read -r path; do
  if [ -e "${path}" ]; then echo "${path}"; fi
done <"${work}/paths" >"${work}/there-before"

echo "--- install"
remove_package() {
  if installed; then apt_get purge "${PACKAGE}" >/dev/null || true; fi
}
trap 'remove_package; cleanup' EXIT
apt_get install --no-install-recommends "${deb}" || fail "apt-get cannot install ${deb}"
installed || fail "${PACKAGE} is not installed after apt-get install"

echo "--- --version"
for program in kelvarion-zx kelvarion-zx-cli; do
  out="$(env -u DISPLAY "/usr/bin/${program}" --version)" || fail "${program} --version failed"
  [ "${out}" = "${program} ${version}" ] || fail "${program} --version printed [${out}]"
done

echo "--- demo report from the installed kelvarion-zx-cli"
mkdir "${work}/reports"
report="$(env LD_PRELOAD="${sim}" /usr/bin/kelvarion-zx-cli report -o "${work}/reports/")" ||
  fail "kelvarion-zx-cli report failed"
[ "${report}" = "${work}/reports/demo-07.pdf" ] || fail "report written to [${report}]"
[ "$(/usr/bin/kelvarion-zx-cli validate "${report}")" = "${report}: valid" ] || fail "the report does not validate"
qpdf --check "${report}" >/dev/null || fail "qpdf finds the report broken"

echo "--- installed desktop program up to its save dialog"
start_xvfb
mkdir "${work}/home"
start_program_and_wait_for_busy_window \
  env -C "${work}/home" HOME="${work}/home" LD_PRELOAD="${sim}" /usr/bin/kelvarion-zx
dialog=$(wait_for_window "Save As" 30) || fail "no save dialog; program output: $(cat "${work}/program.log")"
timeout 5 xdotool windowfocus --sync "${dialog}" || fail "cannot focus the save dialog"
sleep 0.3
xdotool key --clearmodifiers Escape
wait_for_end
[ "${status}" = 0 ] || fail "exit status ${status}; program output: $(cat "${work}/program.log")"
[ -z "$(ls -A "${work}/home" | grep -v '^\.')" ] || fail "cancelling wrote $(ls "${work}/home")"

echo "--- manual pages, desktop entry"
for page in kelvarion-zx kelvarion-zx-cli; do
  [ "$(man -w "${page}")" = "/usr/share/man/man1/${page}.1.gz" ] || fail "man -w ${page} finds [$(man -w "${page}" 2>&1)]"
done
desktop-file-validate /usr/share/applications/kelvarion-zx.desktop || fail "the installed desktop entry is not valid"
for file in /usr/lib/udev/rules.d/70-kelvarion-zx.rules /usr/share/icons/hicolor/scalable/apps/kelvarion-zx.svg \
  /usr/share/doc/kelvarion-zx/copyright /usr/share/doc/kelvarion-zx/changelog.gz; do
  [ -f "${file}" ] || fail "${file} is not installed"
done

echo "--- remove"
apt_get purge "${PACKAGE}" >/dev/null || fail "apt-get cannot remove ${PACKAGE}"
! installed || fail "${PACKAGE} is still installed"
left=""
while read -r path; do
  if [ -e "${path}" ] && ! grep -qxF "${path}" "${work}/there-before"; then left+=" ${path}"; fi
done <"${work}/paths"
[ -z "${left}" ] || fail "left behind after removal:${left}"
echo "ok"
