#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job: read the indicator and
# write its sealed report. With no indicator attached it runs a clearly labelled
# demo on the simulated indicator instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh

JOBS="$(nproc 2>/dev/null || echo 2)"
cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS}" --target kelvarion-zx kelvarion-zx-cli indicator-sim

BIN=build/release
attached=0
for d in /sys/bus/hid/devices/*; do
  case "$(basename "$d")" in *:2047:0304.*) attached=1 ;; esac
done

preload=()
if [ "$attached" -eq 0 ]; then
  echo "No indicator attached: this is a DEMO on the simulated indicator (serial DEMO)."
  preload=(env "LD_PRELOAD=$PWD/$BIN/sim/libindicator-sim.so")
fi

out_dir="${KZX_DEMO_DIR:-$PWD/demo-reports}"
mkdir -p "$out_dir"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # The save dialog opens in the current folder.
  program="$PWD/$BIN/app/gui/kelvarion-zx"
  cd "$out_dir"
  exec "${preload[@]}" "$program"
else
  written="$("${preload[@]}" "$BIN/app/cli/kelvarion-zx-cli" report -o "$out_dir/" --force)"
  echo "Report written to: ${written}"
  "$BIN/app/cli/kelvarion-zx-cli" validate "${written}"
fi
