#!/usr/bin/env bash
# End-to-end test of the desktop program on its own virtual X display.
#
#   run-e2e.sh CASE PROGRAM PROBE SAMPLE_TOOL PRELOAD
#
# Starts Xvfb on a free display, runs PROGRAM with the simulated indicator
# preloaded (PRELOAD, a list for LD_PRELOAD) and, for the case named, waits for
# the busy window and the message box, reads the box's text through the
# clipboard (Ctrl+C), closes the box with Return and checks that the program
# then exits with status 0 within seconds. Any wait that runs out fails the test.
set -euo pipefail

case_name="$1" program="$2" probe="$3" sample_tool="$4" preload="$5"

source "$(dirname "$0")/e2e-lib.sh"

# The "retro" root weave makes any pixel a window paints stand out.
start_xvfb -retro

outcome_text=""
first_line=""
scenario=""
screenshot=0
args=()
"${sample_tool}" "${work}/sealed.pdf" || fail "cannot write the sample report"
case "${case_name}" in
  valid)          args=("${work}/sealed.pdf"); outcome_text="Валидация пройдена успешно!" ;;
  extra-argument) args=("${work}/sealed.pdf" "${work}/missing.pdf"); outcome_text="Валидация пройдена успешно!" ;;
  invalid)
    cp "${work}/sealed.pdf" "${work}/changed.pdf"
    printf ' ' >>"${work}/changed.pdf"
    args=("${work}/changed.pdf"); outcome_text="Ошибка валидации отчета!" ;;
  missing)        args=("${work}/missing.pdf"); first_line="Не удалось открыть отчет: ${work}/missing.pdf" ;;
  directory)      args=("${work}"); first_line="Не удалось открыть отчет: ${work}" ;;
  no-device)      scenario="devices 0"
                  outcome_text="Перед запуском подключите устройство или откройте отчет программой для валидации." ;;
  empty-argument) scenario="devices 0"; args=("")
                  outcome_text="Перед запуском подключите устройство или откройте отчет программой для валидации." ;;
  not-started)    scenario=$'info ReferenceTime 2026-12-14T10:00:00Z\ninfo FirstReadingTime 2026-12-14T09:59:00Z'
                  outcome_text="Устройство не было запущено." ;;
  silent-device)  scenario="fault 0x00 noanswer"; screenshot=1; outcome_text="Устройство не читается!" ;;
  *) fail "unknown case" ;;
esac

sim_env=()
if [ -n "${scenario}" ]; then
  printf '%s\n' "${scenario}" >"${work}/indicator.scenario"
  sim_env=("INDICATOR_SIM_SCENARIO=${work}/indicator.scenario")
fi
[ "${screenshot}" = 1 ] && "${probe}" grab "${work}/before.png"

start_program_and_wait_for_busy_window env "${sim_env[@]}" LD_PRELOAD="${preload}" "${program}" "${args[@]}"

if [ "${screenshot}" = 1 ]; then
  eval "$(xdotool getwindowgeometry --shell "${busy}")"
  sleep 0.5
  "${probe}" grab "${work}/after.png"
  zoom="${KZX_E2E_ZOOM:-${work}/busy-window.png}"
  "${probe}" busy-window "${work}/before.png" "${work}/after.png" "${X}" "${Y}" "${zoom}" ||
    fail "the busy window does not look as it should"
fi

read_message_box "${probe}"
if [ -n "${outcome_text}" ]; then
  [ "${box_caption}" = "kelvarion-zx" ] || fail "box caption [${box_caption}]"
  [ "${box_text}" = "${outcome_text}" ] || fail "box text [${box_text}], expected [${outcome_text}]"
  [ "${box_button}" = "OK" ] || fail "box button [${box_button}]"
else
  [ "$(printf '%s\n' "${box_text}" | head -n1)" = "${first_line}" ] || fail "box text [${box_text}], expected a first line [${first_line}]"
  [ "$(printf '%s\n' "${box_text}" | wc -l)" -ge 2 ] || fail "box text [${box_text}] gives no reason"
fi

closed=$(now_ms)
xdotool key --clearmodifiers Return
wait_for_end
echo "program ended $(( $(now_ms) - closed )) ms after Return with status ${status}"
[ "${status}" = 0 ] || fail "exit status ${status}; program output: $(cat "${work}/program.log")"
