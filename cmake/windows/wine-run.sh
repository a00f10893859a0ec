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
mkdir -p "$WINEPREFIX"
(
  # Several tests may start at once; one at a time gets the prefix ready.
  flock 9
  if [ ! -f "$WINEPREFIX/.kzx-ready" ]; then
    wine wineboot -i >/dev/null 2>&1 9>&- || true
    wineserver -w
    touch "$WINEPREFIX/.kzx-ready"
  fi
  # The wine server and Wine's own background programs outlive the program
  # that starts them, holding its output open: they are started here with no
  # output (nor this lock) attached; a no-op when they run already.
  wineserver -p60 </dev/null >/dev/null 2>&1 9>&- || true
  wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
) 9>"$WINEPREFIX.lock"
exec wine "$@"
