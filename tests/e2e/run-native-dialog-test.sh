#!/usr/bin/env bash
# Runs TEST (the native save dialog's test program) on its own virtual X
# display with Qt's gtk3 platform theme, so that the toolkit hands its file
# dialog to GTK.
#
#   run-native-dialog-test.sh TEST [GTEST ARGS...]
set -euo pipefail

case_name="native-dialog" test_program="$1"
shift

source "$(dirname "$0")/e2e-lib.sh"

start_xvfb
export QT_QPA_PLATFORMTHEME=gtk3 GDK_BACKEND=x11
# GTK keeps its settings and recent files in memory and in the test's own
# home, and looks for no accessibility bus: there is no desktop session.
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 HOME="${work}/home"
mkdir -p "${HOME}"
"${test_program}" "$@"
