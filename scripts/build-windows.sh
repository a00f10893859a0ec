#!/usr/bin/env bash
# Builds the Windows programs on Debian 12 in one step: installs what is
# missing, builds the third-party libraries for Windows once, then the
# Windows build. Leaves build/windows/app/cli/kelvarion-zx-cli.exe, the real
# hidapi.dll beside it, the simulated indicator build/windows/sim/hidapi.dll,
# the desktop program build/windows/app/gui/kelvarion-zx.exe and the installer
# build/windows/packaging/windows/kelvarion-zx-setup-1.0.129.exe.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
bash scripts/build-windows-deps.sh

JOBS="$(nproc 2>/dev/null || echo 2)"
cmake --preset windows
cmake --build --preset windows -j "${JOBS}"
echo "Windows programs: build/windows/app/cli/kelvarion-zx-cli.exe and build/windows/app/cli/hidapi.dll"
echo "Desktop program: build/windows/app/gui/kelvarion-zx.exe;" \
     "installer: build/windows/packaging/windows/kelvarion-zx-setup-1.0.129.exe"
