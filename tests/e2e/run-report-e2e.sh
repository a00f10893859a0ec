#!/usr/bin/env bash
# End-to-end test of the desktop program's report job on its own virtual X
# display.
#
#   run-report-e2e.sh CASE PROGRAM CLI PROBE PRELOAD
#
# Starts Xvfb on a free display and runs PROGRAM with the simulated indicator
# preloaded (PRELOAD, a list for LD_PRELOAD), in a fresh folder that is also
# its home, with the toolkit's own file dialog and a stand-in xdg-open first on
# the PATH that records what it was asked to open. It waits for the busy
# window, then the save dialog, and for the case named:
#   save      accepts the preset name: demo-07.pdf appears in the folder,
#             sealed and well formed, is opened, no message box, exit 0
#   cancel    cancels: nothing written, nothing opened, exit 0
#   replace   accepts the preset name over an existing demo-07.pdf: the file
#             is replaced without a further question and opened
#   fail      types a name inside the existing file demo-07.pdf, which no one
#             can create: a message box names the file and the reason, the
#             file is intact, nothing is opened
#   readonly  accepts the preset name over an existing demo-07.pdf in a folder
#             the user may not write to (skipped, exit 77, for the superuser,
#             whom permission bits do not stop): as for fail
#   russian   under ru_RU.UTF-8 the dialog's title is the toolkit's Russian
#             "Сохранить как"; cancels as for cancel
#   english   under en_US.UTF-8 the title is "Save As"; cancels
#   native    with Qt's gtk3 platform theme the dialog is GTK's; accepts the
#             preset name as for save
# Any wait that runs out fails the test.
set -euo pipefail

case_name="$1" program="$2" cli="$3" probe="$4" preload="$5"

source "$(dirname "$0")/e2e-lib.sh"

start_xvfb

folder="${work}/home"
mkdir -p "${folder}" "${work}/bin"
cat >"${work}/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"${work}/opened"
EOF
chmod +x "${work}/bin/xdg-open"

old_text="the report saved before"
# The dialog's title, and the locale and theme the program runs under.
title="Save As" program_env=()
case "${case_name}" in
  russian) title="Сохранить как" program_env=(LANGUAGE= LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8) ;;
  english) program_env=(LANGUAGE= LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8) ;;
  native) program_env=(QT_QPA_PLATFORMTHEME=gtk3 GDK_BACKEND=x11 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1) ;;
esac
case "${case_name}" in
  save | cancel | russian | english | native) ;;
  replace | fail) printf '%s' "${old_text}" >"${folder}/demo-07.pdf" ;;
  readonly)
    if [ "$(id -u)" = 0 ]; then echo "skipped: permission bits do not stop the superuser"; exit 77; fi
    printf '%s' "${old_text}" >"${folder}/demo-07.pdf"
    chmod 0555 "${folder}"
    ;;
  *) fail "unknown case" ;;
esac
# The expected reason of a save that fails.
case "${case_name}" in
  fail) target="${folder}/demo-07.pdf/report.pdf" reason="Not a directory" ;;
  readonly) target="${folder}/demo-07.pdf" reason="Permission denied" ;;
esac

started=$(now_ms)
start_program_and_wait_for_busy_window \
  env -C "${folder}" HOME="${folder}" PATH="${work}/bin:${PATH}" "${program_env[@]}" LD_PRELOAD="${preload}" "${program}"
dialog=$(wait_for_window "${title}" 30) || fail "no save dialog; program output: $(cat "${work}/program.log")"
echo "save dialog visible after $(( $(now_ms) - started )) ms"
timeout 5 xdotool windowfocus --sync "${dialog}" || fail "cannot focus the save dialog"
# The dialog takes keys once its name field has the focus.
sleep 0.3

case "${case_name}" in
  cancel | russian | english) xdotool key --clearmodifiers Escape ;;
  fail)
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "demo-07.pdf/report.pdf"
    xdotool key --clearmodifiers Return
    ;;
  *) xdotool key --clearmodifiers Return ;;
esac

if [ "${case_name}" = fail ] || [ "${case_name}" = readonly ]; then
  read_message_box "${probe}"
  [ "${box_caption}" = "kelvarion-zx" ] || fail "box caption [${box_caption}]"
  [ "$(printf '%s\n' "${box_text}" | head -n1)" = "Отчет не создан из-за ошибки." ] || fail "box text [${box_text}]"
  printf '%s\n' "${box_text}" | grep -qxF "cannot save ${target}: ${reason}" || fail "box text [${box_text}] names no file and reason"
  xdotool key --clearmodifiers Return
fi

wait_for_end
echo "program ended with status ${status}"
[ "${status}" = 0 ] || fail "exit status ${status}; program output: $(cat "${work}/program.log")"

files="$(cd "${folder}" && find . -mindepth 1 -maxdepth 1 ! -name '.*' -printf '%f\n' | sort)"
hidden="$(cd "${folder}" && find . -mindepth 1 -maxdepth 1 -name '.*.tmp' -printf '%f\n')"
[ -z "${hidden}" ] || fail "temporary files left behind: ${hidden}"
case "${case_name}" in
  cancel | russian | english)
    [ -z "${files}" ] || fail "cancelling wrote [${files}]"
    [ ! -e "${work}/opened" ] || fail "cancelling opened $(cat "${work}/opened")"
    ;;
  fail | readonly)
    chmod 0755 "${folder}"
    [ "${files}" = "demo-07.pdf" ] || fail "folder holds [${files}]"
    [ "$(cat "${folder}/demo-07.pdf")" = "${old_text}" ] || fail "the existing file was changed"
    [ ! -e "${work}/opened" ] || fail "a failed save opened $(cat "${work}/opened")"
    ;;
  save | replace | native)
    [ "${files}" = "demo-07.pdf" ] || fail "folder holds [${files}], expected demo-07.pdf"
    report="${folder}/demo-07.pdf"
    [ "$(head -c 5 "${report}")" = "%PDF-" ] || fail "demo-07.pdf is not the report"
    "${cli}" validate "${report}" || fail "the report does not validate"
    qpdf --check "${report}" >/dev/null || fail "qpdf finds the report broken"
    info="$(pdfinfo "${report}")"
    printf '%s\n' "${info}" | grep -qx "Title: *demo-07" || fail "title: ${info}"
    printf '%s\n' "${info}" | grep -qx "Producer: *Kelvarion-ZX v.1.0.129" || fail "producer: ${info}"
    ! printf '%s\n' "${info}" | grep -q "^Keywords:" || fail "keywords: ${info}"
    grep -qa "/Zidoriro (" "${report}" || fail "no seal entry"
    # The command-line program writes the same bytes, up to the creation date
    # and the seal over it.
    mkdir "${work}/cli"
    env LD_PRELOAD="${preload}" "${cli}" report -o "${work}/cli/" >/dev/null || fail "the command-line report failed"
    mask() { perl -0777 -pe 's{(/CreationDate \(D:)[0-9]+}{$1}; s{(/Zidoriro \()[0-9A-F]+}{$1}' "$1"; }
    cmp -s <(mask "${report}") <(mask "${work}/cli/demo-07.pdf") ||
      fail "the desktop program and the command-line program wrote different reports"
    # Up to 2 s for the stand-in viewer to record its argument.
    for _ in $(seq 40); do [ -s "${work}/opened" ] && break; sleep 0.05; done
    [ "$(cat "${work}/opened" 2>/dev/null)" = "file://${report}" ] ||
      fail "opened [$(cat "${work}/opened" 2>/dev/null)], expected file://${report}"
    ;;
esac
echo "ok"
