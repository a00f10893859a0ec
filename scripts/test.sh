#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the developer build,
# then AddressSanitizer+UndefinedBehaviorSanitizer and ThreadSanitizer builds,
# then the Debian package (installed, tried and removed again), then the
# Windows build under Wine, then a short run of every fuzz target. Tests that
# need a display start Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh

JOBS="$(nproc 2>/dev/null || echo 2)"
# Tests must not depend on the caller's terminal, display or locale.
unset DISPLAY
export LANG=C.UTF-8 LC_ALL=

run_preset() {
  local preset="$1"
  echo "=== ${preset}: configure, build, test ==="
  cmake --preset "${preset}"
  cmake --build --preset "${preset}" -j "${JOBS}"
  ctest --preset "${preset}" -j "${JOBS}" "${@:2}"
}

run_preset dev
run_preset asan
run_preset tsan

# The Debian package: built from the release preset, checked with lintian,
# installed on this machine, tried and removed again (needs root, as in CI).
if [ "${KZX_SKIP_PACKAGE:-0}" != "1" ]; then
  echo "=== Debian package: build, lintian, install, try, remove ==="
  # The script's output goes to the log as it comes; its last line names the
  # package. (tee /dev/stderr would truncate a log that is a file.)
  package_log="$(mktemp)"
  bash scripts/package-deb.sh | tee "${package_log}"
  package="$(tail -n 1 "${package_log}")"
  rm -f "${package_log}"
  cmake --build --preset release -j "${JOBS}" --target indicator-sim
  bash tests/package/installed-package-test.sh "${package}" build/release/sim/libindicator-sim.so
fi

# The Windows programs: cross-built with MinGW-w64, tested under Wine in a
# Wine prefix made fresh for this run (its end-to-end tests compare with the
# dev build's program). The Wine server is stopped at the end.
if [ "${KZX_SKIP_WINDOWS:-0}" != "1" ]; then
  echo "=== windows: third-party libraries, configure, build, test under Wine ==="
  bash scripts/build-windows-deps.sh
  rm -rf build/windows/wine build/windows/gui-wine
  stop_wine() { WINEPREFIX="${PWD}/build/windows/wine" wineserver -k 2>/dev/null || true; }
  trap stop_wine EXIT
  # A loaded machine can make Wine's server kill a program that is already
  # ending (exit 137, once in a few hundred runs); a test that fails so gets
  # one more run, and its failure still shows in the log.
  run_preset windows --repeat until-pass:2
  stop_wine
  trap - EXIT
fi

if [ "${KZX_SKIP_FUZZ:-0}" != "1" ]; then
  echo "=== fuzz targets, ${FUZZ_SECONDS:-60} s each ==="
  bash tests/fuzz/run-fuzzers.sh
fi
echo "All tests passed."
