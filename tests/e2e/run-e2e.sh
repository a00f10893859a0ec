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

work="$(mktemp -d)"
xvfb_pid="" program_pid=""
cleanup() {
  if [ -n "${program_pid}" ] && kill -0 "${program_pid}" 2>/dev/null; then kill -9 "${program_pid}" 2>/dev/null || true; fi
  if [ -n "${xvfb_pid}" ]; then kill "${xvfb_pid}" 2>/dev/null || true; wait "${xvfb_pid}" 2>/dev/null || true; fi
  rm -rf "${work}"
}
trap cleanup EXIT

fail() { echo "FAIL (${case_name}): $*" >&2; exit 1; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# A display of our own: Xvfb picks a free number and writes it to fd 3. The
# "retro" root weave makes any pixel a window paints stand out.
Xvfb -displayfd 3 -retro -screen 0 1024x768x24 -nolisten tcp 3>"${work}/display" 2>"${work}/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "${work}/display" ] && break; sleep 0.1; done
[ -s "${work}/display" ] || fail "Xvfb did not start: $(cat "${work}/xvfb.log")"
export DISPLAY=":$(head -n1 "${work}/display")"
export XDG_RUNTIME_DIR="${work}/runtime"
mkdir -m 0700 "${XDG_RUNTIME_DIR}"
unset QT_QPA_PLATFORM

# The id of the visible window whose name is exactly $1 (xdotool matches
# without regard to case, and the busy window and the box differ only in it),
# waiting up to $2 seconds.
wait_for_window() {
  local name="$1" deadline=$(( $(now_ms) + $2 * 1000 )) id
  while [ "$(now_ms)" -lt "${deadline}" ]; do
    for id in $(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null); do
      if [ "$(xdotool getwindowname "${id}" 2>/dev/null)" = "${name}" ]; then echo "${id}"; return 0; fi
    done
    kill -0 "${program_pid}" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}

rule="---------------------------"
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

started=$(now_ms)
env "${sim_env[@]}" LD_PRELOAD="${preload}" "${program}" "${args[@]}" </dev/null >"${work}/program.log" 2>&1 &
program_pid=$!

busy=$(wait_for_window "Kelvarion-ZX" 20) || fail "no busy window; program output: $(cat "${work}/program.log")"
echo "busy window visible after $(( $(now_ms) - started )) ms"

if [ "${screenshot}" = 1 ]; then
  eval "$(xdotool getwindowgeometry --shell "${busy}")"
  sleep 0.5
  "${probe}" grab "${work}/after.png"
  zoom="${KZX_E2E_ZOOM:-${work}/busy-window.png}"
  "${probe}" busy-window "${work}/before.png" "${work}/after.png" "${X}" "${Y}" "${zoom}" ||
    fail "the busy window does not look as it should"
fi

box=$(wait_for_window "kelvarion-zx" 30) || fail "no message box; program output: $(cat "${work}/program.log")"
timeout 5 xdotool windowfocus --sync "${box}" || fail "cannot focus the message box"
# The box may take a moment to become the active window that its Ctrl+C
# shortcut needs, more so in a sanitizer build: ask again until it answers.
copied=""
for _ in $(seq 25); do
  xdotool key --clearmodifiers ctrl+c
  sleep 0.2
  copied="$(timeout 5 "${probe}" clipboard 2>/dev/null)" || fail "cannot read the clipboard"
  [ -n "${copied}" ] && break
done
# The copy reads: rule, caption, rule, text, rule, button, rule.
text="$(printf '%s\n' "${copied}" | awk -v rule="${rule}" '$0 == rule { n++; next } n == 2')"
if [ -n "${outcome_text}" ]; then
  expected="$(printf '%s\n%s\n%s\n%s\n%s\n%s\n%s' "${rule}" "kelvarion-zx" "${rule}" "${outcome_text}" "${rule}" "OK" "${rule}")"
  [ "${copied}" = "${expected}" ] || fail "box reads [${copied}], expected [${expected}]"
else
  [ "$(printf '%s\n' "${text}" | head -n1)" = "${first_line}" ] || fail "box text [${text}], expected a first line [${first_line}]"
  [ "$(printf '%s\n' "${text}" | wc -l)" -ge 2 ] || fail "box text [${text}] gives no reason"
fi
echo "box text: ${text}"

closed=$(now_ms)
xdotool key --clearmodifiers Return
status=""
for _ in $(seq 200); do
  if ! kill -0 "${program_pid}" 2>/dev/null; then
    set +e; wait "${program_pid}"; status=$?; set -e
    break
  fi
  sleep 0.05
done
[ -n "${status}" ] || fail "program still running 10 s after the box was closed"
program_pid=""
echo "program ended $(( $(now_ms) - closed )) ms after Return with status ${status}"
[ "${status}" = 0 ] || fail "exit status ${status}; program output: $(cat "${work}/program.log")"
