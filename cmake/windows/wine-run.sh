#!/bin/sh
# Runs a Windows program under Wine in the build's own Wine prefix, which is
# made on first use. A persistent wine server keeps the start of each further
# program fast; it ends by itself a minute after the last program.
# Usage: wine-run.sh <wine prefix folder> <program.exe> [arguments...]
set -eu
prefix="$1"
shift
export WINEPREFIX="${KZX_WINEPREFIX:-$prefix}" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d"
unset DISPLAY
if [ ! -f "$WINEPREFIX/.kzx-ready" ]; then
  mkdir -p "$WINEPREFIX"
  (
    # Several tests may start at once; one of them makes the prefix.
    flock 9
    if [ ! -f "$WINEPREFIX/.kzx-ready" ]; then
      wine wineboot -i >/dev/null 2>&1 || true
      wineserver -w
      touch "$WINEPREFIX/.kzx-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
wineserver -p60 2>/dev/null || true
exec wine "$@"
