#!/usr/bin/env bash
# End-to-end test of the Windows desktop program (and its installer) under Wine
# on its own virtual X display.
#
#   run-wine-gui-e2e.sh CASE PROGRAM CLI SIM_DLL VIEWER HOST_BUILD PREFIX [INSTALLER]
#
# PROGRAM and CLI are the Windows programs, SIM_DLL the simulated indicator's
# stand-in hidapi.dll, VIEWER the stand-in .pdf viewer, HOST_BUILD the Linux
# build tree whose command-line program checks the reports and whose X probe
# reads the screen, PREFIX the Wine prefix the cases share (made on first use,
# with VIEWER registered as the handler of .pdf files). The program is copied
# with the stand-in hidapi.dll beside it into a fresh folder and started
# there. The cases:
#   valid, valid-cyrillic, invalid, missing   a report path as the argument
#             (valid-cyrillic: in a folder named with Cyrillic letters and
#             spaces): the box with the verdict, exit 0 once it is closed
#   no-device, not-started, silent-device, device-error   the device outcomes
#             (silent-device also checks that the busy window is round)
#   save      accepts the save dialog: demo-07.pdf in the program's folder,
#             sealed and well formed, handed to the viewer, no box, exit 0
#   replace   as save, over an existing demo-07.pdf: replaced without a
#             further question
#   cancel    cancels the save dialog: nothing written or opened, exit 0
#   installer (with INSTALLER) silent install into a fresh prefix, the
#             installed tool runs (its help, a demo report with the
#             stand-in indicator), silent uninstall leaves nothing
#   startup-time   prints the median of 10 starts to the visible busy window
# The box's text is read from Wine's message-box trace in the program's
# output; its caption is the X window's name. Any wait that runs out fails.
set -euo pipefail

case_name="$1" program="$2" cli="$3" sim_dll="$4" viewer="$5" host="$6" shared_prefix="$7" installer="${8:-}"
host_cli="${host}/app/cli/kelvarion-zx-cli"
probe="${host}/tests/e2e/kzx-x11-probe"
sample_tool="${host}/tests/e2e/kzx-sealed-sample"

source "$(dirname "$0")/../e2e/e2e-lib.sh"

for tool in "${host_cli}" "${probe}" "${sample_tool}"; do
  if [ ! -x "${tool}" ]; then echo "skipped: no Linux build at ${host} (${tool})"; exit 77; fi
done
if [ ! -f "${sim_dll}" ]; then echo "skipped: no stand-in hidapi.dll at ${sim_dll}"; exit 77; fi

export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d"
# A Unix path as Wine's Z: drive shows it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# A new prefix at $1: 20 s and 700 MB, so the cases share one.
make_prefix() {
  WINEPREFIX="$1" wine wineboot -i >/dev/null 2>&1 </dev/null || true
  WINEPREFIX="$1" wineserver -w
}

prepare_shared_prefix() {
  mkdir -p "$(dirname "${shared_prefix}")"
  exec 9>"${shared_prefix}.lock"
  flock 9
  if [ ! -f "${shared_prefix}/.kzx-ready" ]; then
    rm -rf "${shared_prefix}"
    make_prefix "${shared_prefix}"
    # The stand-in viewer opens .pdf files in place of Wine's own association.
    local command
    command="\"$(windows_path "${viewer}")\" \"%1\""
    WINEPREFIX="${shared_prefix}" wine reg add 'HKCR\.pdf' /ve /d KzxTestReport /f >/dev/null 2>&1
    WINEPREFIX="${shared_prefix}" wine reg add 'HKCR\KzxTestReport\shell\open\command' /ve \
      /d "${command}" /f >/dev/null 2>&1
    WINEPREFIX="${shared_prefix}" wineserver -w
    touch "${shared_prefix}/.kzx-ready"
  fi
  flock -u 9
  export WINEPREFIX="${shared_prefix}"
}

# The message box's text as Wine traced it, decoded from its escaped form.
# Wine cuts a long text short and marks that with "..." after the quotes.
traced_box_text() {
  perl -CS -ne 'next unless /trace:msgbox:MSGBOX_OnInit L"(.*)"(\.\.\.)?\r?$/; my $t = $1;
    $t =~ s/\\(?:u?([0-9a-fA-F]{4})|(n)|(t)|(r)|(.))/defined $1 ? chr(hex $1) : defined $2 ? "\n" : defined $3 ? "\t" : defined $4 ? "\r" : $5/ge;
    print $t; exit' "${work}/program.log"
}
box_text_cut_short() { grep -q 'trace:msgbox:MSGBOX_OnInit L".*"\.\.\.' "${work}/program.log"; }

# Waits for the box named after the program; sets ${box} and ${box_text}.
read_wine_message_box() {
  box=$(wait_for_window "kelvarion-zx" 60) || fail "no message box; program output: $(cat "${work}/program.log")"
  for _ in $(seq 50); do
    box_text="$(traced_box_text)"
    [ -n "${box_text}" ] && break
    sleep 0.1
  done
  echo "box text: ${box_text}"
}

# True when the box shows $1: exactly, or as far as Wine's trace of a long
# text goes (at least 40 characters of it).
box_shows() {
  if box_text_cut_short; then
    [ "${#box_text}" -ge 40 ] && [ "${1:0:${#box_text}}" = "${box_text}" ]
  else
    [ "${box_text}" = "$1" ]
  fi
}

close_box_and_wait_for_end() {
  timeout 5 xdotool windowfocus --sync "${box}" || fail "cannot focus the message box"
  sleep 0.2
  xdotool key --clearmodifiers Return
  wait_for_end
  echo "program ended with status ${status}"
  [ "${status}" = 0 ] || fail "exit status ${status}; program output: $(cat "${work}/program.log")"
}

# The program with the stand-in indicator beside it, in a folder of its own.
install_program_copy() {
  mkdir -p "${work}/bin"
  cp "${program}" "${work}/bin/kelvarion-zx.exe"
  cp "${sim_dll}" "${work}/bin/hidapi.dll"
}

run_program() {
  local folder="$1"
  shift
  start_program_and_wait_for_busy_window env -C "${folder}" ${sim_env[@]+"${sim_env[@]}"} \
    KZX_OPENED_LOG="$(windows_path "${work}/opened")" WINEDEBUG=-all,+msgbox \
    wine "${work}/bin/kelvarion-zx.exe" "$@"
}

installer_case() {
  [ -n "${installer}" ] || fail "no installer given"
  export WINEPREFIX="${work}/prefix"
  trap 'wineserver -k >/dev/null 2>&1 || true; cleanup' EXIT
  make_prefix "${WINEPREFIX}"
  wine "${installer}" /S || fail "silent install failed"
  wineserver -w
  local dir="${WINEPREFIX}/drive_c/Program Files/Kelvarion-ZX"
  local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvarion-ZX'
  local link="${WINEPREFIX}/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvarion-ZX.lnk"
  for file in kelvarion-zx.exe kelvarion-zx-cli.exe hidapi.dll uninstall.exe; do
    [ -f "${dir}/${file}" ] || fail "not installed: ${file}"
  done
  [ -f "${link}" ] || fail "no Start-menu shortcut"
  wine reg query "${key}" /v UninstallString >/dev/null 2>&1 || fail "uninstaller not registered"
  wine reg query "${key}" /v DisplayVersion | tr -d '\r' | grep -q "1\.0\.129" || fail "registered version"

  # The installed tool, with the stand-in indicator in place of the real one.
  cp "${sim_dll}" "${dir}/hidapi.dll"
  wine "${dir}/kelvarion-zx-cli.exe" --version >"${work}/version.log" 2>&1 ||
    fail "the installed tool does not run: $(cat "${work}/version.log")"
  [ "$(tr -d '\r' <"${work}/version.log")" = "kelvarion-zx-cli 1.0.129" ] ||
    fail "the installed tool's version: $(cat "${work}/version.log")"
  mkdir -p "${work}/out"
  wine "${dir}/kelvarion-zx-cli.exe" report -o "$(windows_path "${work}/out")\\" >"${work}/cli.log" 2>&1 ||
    fail "the installed tool wrote no report: $(cat "${work}/cli.log")"
  "${host_cli}" validate "${work}/out/demo-07.pdf" || fail "the installed tool's report does not validate"

  wine "${dir}/uninstall.exe" /S || fail "silent uninstall failed"
  # The uninstaller runs on from a copy of itself: wait for every process.
  wineserver -w
  [ ! -e "${dir}" ] || fail "left behind: $(ls -A "${dir}")"
  [ ! -e "${link}" ] || fail "shortcut left behind"
  ! wine reg query "${key}" >/dev/null 2>&1 || fail "uninstall key left behind"
  echo "ok"
}

startup_time_case() {
  "${sample_tool}" "${work}/sealed.pdf" || fail "cannot write the sample report"
  local times=() line
  for run in $(seq 10); do
    rm -f "${work}/program.log"
    run_program "${work}" "$(windows_path "${work}/sealed.pdf")" >"${work}/start.txt"
    line="$(grep "busy window visible" "${work}/start.txt")"
    times+=("$(printf '%s\n' "${line}" | grep -o '[0-9]\+ ms' | grep -o '[0-9]\+')")
    read_wine_message_box >/dev/null
    close_box_and_wait_for_end >/dev/null
    echo "run ${run}: ${times[-1]} ms"
  done
  echo "median start to visible busy window: $(printf '%s\n' "${times[@]}" | sort -n | sed -n '5,6p' |
    awk '{ s += $1 } END { print s / NR }') ms"
}

start_xvfb -retro
if [ "${case_name}" = installer ]; then installer_case; exit 0; fi
prepare_shared_prefix
# A persistent server: the cases' programs start faster and release their
# output at once when they end. It must not hold this script's output open,
# and it ends with the case.
wineserver -p >/dev/null 2>&1 </dev/null
trap 'wineserver -k >/dev/null 2>&1 || true; cleanup' EXIT
# Wine's own background programs start with the first program; started here,
# they neither hold the program's output open nor count in its start time.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
install_program_copy
sim_env=()
if [ "${case_name}" = startup-time ]; then startup_time_case; exit 0; fi

folder="${work}/home"
mkdir -p "${folder}"
"${sample_tool}" "${work}/sealed.pdf" || fail "cannot write the sample report"
args=()
outcome_text=""
first_line=""
scenario=""
screenshot=0
case "${case_name}" in
  valid) args=("$(windows_path "${work}/sealed.pdf")"); outcome_text="Валидация пройдена успешно!" ;;
  valid-cyrillic)
    mkdir -p "${work}/Отчёты за май"
    cp "${work}/sealed.pdf" "${work}/Отчёты за май/отчёт 1.pdf"
    args=("$(windows_path "${work}/Отчёты за май/отчёт 1.pdf")"); outcome_text="Валидация пройдена успешно!" ;;
  invalid)
    cp "${work}/sealed.pdf" "${work}/changed.pdf"
    printf ' ' >>"${work}/changed.pdf"
    args=("$(windows_path "${work}/changed.pdf")"); outcome_text="Ошибка валидации отчета!" ;;
  missing)
    args=("$(windows_path "${work}/missing.pdf")")
    first_line="Не удалось открыть отчет: $(windows_path "${work}/missing.pdf")" ;;
  no-device) scenario="devices 0"
    outcome_text="Перед запуском подключите устройство или откройте отчет программой для валидации." ;;
  not-started) scenario=$'info ReferenceTime 2026-12-14T10:00:00Z\ninfo FirstReadingTime 2026-12-14T09:59:00Z'
    outcome_text="Устройство не было запущено." ;;
  silent-device) scenario="fault 0x00 noanswer"; screenshot=1; outcome_text="Устройство не читается!" ;;
  device-error) scenario="fault 0x20 noanswer"; outcome_text="Ошибка устройства!" ;;
  save | cancel) ;;
  replace) printf 'the report saved before' >"${folder}/demo-07.pdf" ;;
  *) fail "unknown case" ;;
esac
if [ -n "${scenario}" ]; then
  printf '%s\n' "${scenario}" >"${work}/indicator.scenario"
  sim_env=("INDICATOR_SIM_SCENARIO=$(windows_path "${work}/indicator.scenario")")
fi

[ "${screenshot}" = 1 ] && "${probe}" grab "${work}/before.png"
run_program "${folder}" "${args[@]+"${args[@]}"}"
if [ "${screenshot}" = 1 ]; then
  eval "$(xdotool getwindowgeometry --shell "${busy}")"
  [ "${WIDTH}x${HEIGHT}" = 76x76 ] || fail "busy window is ${WIDTH}x${HEIGHT}"
  sleep 0.5
  "${probe}" grab "${work}/after.png"
  "${probe}" busy-window "${work}/before.png" "${work}/after.png" "${X}" "${Y}" "${KZX_E2E_ZOOM:-${work}/busy.png}" ||
    fail "the busy window does not look as it should"
fi

if [ "${case_name}" = save ] || [ "${case_name}" = replace ] || [ "${case_name}" = cancel ]; then
  dialog=$(wait_for_window "Save As" 60) || fail "no save dialog; program output: $(cat "${work}/program.log")"
  timeout 5 xdotool windowfocus --sync "${dialog}" || fail "cannot focus the save dialog"
  sleep 0.5
  if [ "${case_name}" = cancel ]; then xdotool key --clearmodifiers Escape; else xdotool key --clearmodifiers Return; fi
  wait_for_end
  echo "program ended with status ${status}"
  [ "${status}" = 0 ] || fail "exit status ${status}; program output: $(cat "${work}/program.log")"
  [ -z "$(traced_box_text)" ] || fail "a box was shown: $(traced_box_text)"
  files="$(cd "${folder}" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)"
  if [ "${case_name}" = cancel ]; then
    [ -z "${files}" ] || fail "cancelling wrote [${files}]"
    sleep 1
    [ ! -e "${work}/opened" ] || fail "cancelling opened $(cat "${work}/opened")"
  else
    [ "${files}" = "demo-07.pdf" ] || fail "folder holds [${files}], expected demo-07.pdf"
    "${host_cli}" validate "${folder}/demo-07.pdf" || fail "the report does not validate"
    qpdf --check "${folder}/demo-07.pdf" >/dev/null || fail "qpdf finds the report broken"
    for _ in $(seq 100); do [ -s "${work}/opened" ] && break; sleep 0.1; done
    expected="$(windows_path "${folder}/demo-07.pdf")"
    [ "$(tr -d '\r' <"${work}/opened" 2>/dev/null)" = "${expected}" ] ||
      fail "opened [$(cat "${work}/opened" 2>/dev/null)], expected ${expected}"
  fi
  echo "ok"
  exit 0
fi

read_wine_message_box
[ "$(xdotool getwindowname "${box}")" = "kelvarion-zx" ] || fail "box caption"
if [ -n "${outcome_text}" ]; then
  box_shows "${outcome_text}" || fail "box text [${box_text}], expected [${outcome_text}]"
else
  [ "$(printf '%s\n' "${box_text}" | head -n1)" = "${first_line}" ] || fail "box text [${box_text}], expected a first line [${first_line}]"
  [ "$(printf '%s\n' "${box_text}" | wc -l)" -ge 2 ] || fail "box text [${box_text}] gives no reason"
fi
close_box_and_wait_for_end
echo "ok"
