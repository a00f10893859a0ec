#!/usr/bin/env bash
# End-to-end tests of kelvarion-zx-cli.exe under Wine, with the simulated
# indicator's hidapi.dll beside it, against the Linux program and tools.
# Usage: run-windows-e2e.sh CASE WINE_RUNNER WINE_PREFIX CLI_EXE SIM_DLL LINUX_CLI LINUX_SIM
# Exits 77 (skipped) when the Linux program of the developer build is missing.
set -euo pipefail
case_name="$1" wine_runner="$2" wine_prefix="$3" cli_exe="$4" sim_dll="$5" linux_cli="$6" linux_sim="$7"

work="$(mktemp -d "${TMPDIR:-/tmp}/kzx-wine-e2e.XXXXXX")"
trap 'rm -rf "${work}"' EXIT
fail() { echo "FAIL (${case_name}): $*" >&2; exit 1; }

if [ ! -x "${linux_cli}" ] || [ ! -f "${linux_sim}" ]; then
  echo "SKIP: the Linux program (${linux_cli}) or simulator is not built; build the dev preset first"
  exit 77
fi

# The program and the stand-in hidapi.dll in a folder of their own, as on a
# Windows PC where the two are copied side by side.
mkdir -p "${work}/program"
cp "${cli_exe}" "${work}/program/kelvarion-zx-cli.exe"
cp "${sim_dll}" "${work}/program/hidapi.dll"
win_cli="${work}/program/kelvarion-zx-cli.exe"

# Runs the Windows program in ${work}; stdout, stderr and exit code in
# ${work}/win.out, win.err, ${win_rc}. Wine's CRLF line ends are dropped.
win_rc=0
run_windows() {
  win_rc=0
  (cd "${work}" && "${wine_runner}" "${wine_prefix}" "${win_cli}" "$@" >"${work}/win.raw.out" 2>"${work}/win.raw.err") || win_rc=$?
  tr -d '\r' <"${work}/win.raw.out" >"${work}/win.out"
  tr -d '\r' <"${work}/win.raw.err" >"${work}/win.err"
}
# The same for a command line run by the Windows command interpreter.
run_windows_in_cmd() {
  win_rc=0
  (cd "${work}" && "${wine_runner}" "${wine_prefix}" cmd /c "$1" >"${work}/win.raw.out" 2>"${work}/win.raw.err") || win_rc=$?
  tr -d '\r' <"${work}/win.raw.out" >"${work}/win.out"
  tr -d '\r' <"${work}/win.raw.err" >"${work}/win.err"
}
linux_rc=0
run_linux() {
  linux_rc=0
  (cd "${work}" && LD_PRELOAD="${linux_sim}" "${linux_cli}" "$@" >"${work}/linux.out" 2>"${work}/linux.err") || linux_rc=$?
}
scenario() {
  printf '%s\n' "$@" >"${work}/indicator.scenario"
  export INDICATOR_SIM_SCENARIO="${work}/indicator.scenario"
}
page_text() { pdftotext -layout "$1" - ; }

# One device outcome: both programs end with the same code and message.
expect_outcome() {
  local code="$1" message="$2"
  for command in report dump; do
    run_windows "${command}"
    run_linux "${command}"
    [ "${win_rc}" -eq "${code}" ] || fail "${command}: exit ${win_rc}, expected ${code}; stderr: $(cat "${work}/win.err")"
    [ "$(cat "${work}/win.err")" = "${message}" ] || fail "${command}: stderr '$(cat "${work}/win.err")', expected '${message}'"
    [ "${linux_rc}" -eq "${code}" ] || fail "${command}: the Linux program exited ${linux_rc}"
    cmp -s "${work}/win.err" "${work}/linux.err" || fail "${command}: messages differ from the Linux program's"
    [ ! -s "${work}/win.out" ] || fail "${command}: printed $(cat "${work}/win.out")"
  done
  compgen -G "${work}/*.pdf" >/dev/null && fail "a report was written" || true
}

# The same scenario, regional settings and time zone give the same page on
# both systems; each program validates the other's report.
same_report() {
  local locale="$1" tz="$2"
  shift 2
  mkdir -p "${work}/win" "${work}/linux"
  LANG="${locale}" LC_ALL="${locale}" TZ="${tz}" run_windows report -o win/
  [ "${win_rc}" -eq 0 ] || fail "Windows report: exit ${win_rc}: $(cat "${work}/win.err")"
  LANG="${locale}" LC_ALL="${locale}" TZ="${tz}" run_linux report -o linux/
  [ "${linux_rc}" -eq 0 ] || fail "Linux report: exit ${linux_rc}: $(cat "${work}/linux.err")"
  local win_pdf linux_pdf
  win_pdf="$(compgen -G "${work}/win/*.pdf")" || fail "no Windows report"
  linux_pdf="$(compgen -G "${work}/linux/*.pdf")" || fail "no Linux report"
  [ "$(basename "${win_pdf}")" = "$(basename "${linux_pdf}")" ] || fail "names differ: ${win_pdf} ${linux_pdf}"
  qpdf --check "${win_pdf}" >/dev/null || fail "qpdf rejects the Windows report"
  page_text "${win_pdf}" >"${work}/win.txt"
  page_text "${linux_pdf}" >"${work}/linux.txt"
  diff "${work}/linux.txt" "${work}/win.txt" >"${work}/page.diff" ||
    fail "page texts differ (${locale}, ${tz}): $(cat "${work}/page.diff")"
  "${linux_cli}" validate "${win_pdf}" >/dev/null || fail "the Linux program rejects the Windows report"
  cp "${linux_pdf}" "${work}/from-linux.pdf"
  run_windows validate from-linux.pdf
  [ "${win_rc}" -eq 0 ] && [ "$(cat "${work}/win.out")" = "from-linux.pdf: valid" ] ||
    fail "the Windows program on the Linux report: exit ${win_rc}, '$(cat "${work}/win.out")'"
  for expected in "$@"; do
    grep -qF -- "${expected}" "${work}/win.txt" || fail "the page lacks '${expected}' ($locale, $tz)"
  done
  rm -rf "${work}/win" "${work}/linux"
}

case "${case_name}" in
  outcome-device-error)        scenario "fault 0x1C writefail"; expect_outcome 1 "Ошибка устройства!" ;;
  outcome-communication-error) scenario "fault 0x00 writefail"; expect_outcome 2 "Устройство не читается!" ;;
  outcome-no-device)
    scenario "devices 0"
    expect_outcome 3 "Перед запуском подключите устройство или откройте отчет программой для валидации." ;;
  outcome-not-started)
    scenario "info ReferenceTime 2026-12-14T10:00:00Z" "info FirstReadingTime 2026-12-14T09:59:00Z"
    expect_outcome 6 "Устройство не было запущено." ;;
  same-report-ru)
    same_report ru_RU.UTF-8 Europe/Moscow "14.12.2026 12:05" "GMT+03" "24,00 час." ;;
  same-report-en)
    same_report en_US.UTF-8 Asia/Kolkata "12/14/2026 14:35" "GMT+05:30" "24.00 час." ;;
  same-report-utc)
    same_report en_US.UTF-8 UTC "12/14/2026 09:05" "GMT " ;;
  same-dump-and-usage)
    # The demo's records as JSON, the help and version texts and a usage
    # error: the same bytes and exit codes as the Linux program gives.
    for args in "dump" "--help" "--version" "report --bogus" "validate" "frobnicate"; do
      # shellcheck disable=SC2086
      run_windows ${args}
      # shellcheck disable=SC2086
      run_linux ${args}
      [ "${win_rc}" -eq "${linux_rc}" ] || fail "${args}: exit ${win_rc}, the Linux program ${linux_rc}"
      cmp -s "${work}/win.out" "${work}/linux.out" || fail "${args}: output differs: $(diff "${work}/linux.out" "${work}/win.out")"
      cmp -s "${work}/win.err" "${work}/linux.err" || fail "${args}: messages differ: $(diff "${work}/linux.err" "${work}/win.err")"
    done
    run_windows --help
    grep -q "redirected to a" "${work}/win.out" || fail "--help does not say how output is encoded"
    ;;
  real-hidapi)
    # The two files a Windows PC gets: the program and the real hidapi.dll
    # built beside it. The program needs no MinGW runtime DLL; under Wine the
    # real library finds no indicator, which the program reports as such.
    cp "$(dirname "${cli_exe}")/hidapi.dll" "${work}/program/hidapi.dll"
    cmp -s "${work}/program/hidapi.dll" "${sim_dll}" && fail "the real hidapi.dll is the stand-in"
    imported="$(x86_64-w64-mingw32-objdump -p "${win_cli}" | sed -n 's/^[[:space:]]*DLL Name: //p')"
    if printf '%s\n' "${imported}" | grep -Eiq '^lib|zlib|pthread|stdc|gcc'; then
      fail "imports a runtime DLL: ${imported//$'\n'/ }"
    fi
    run_windows dump
    [ "${win_rc}" -eq 3 ] || fail "exit ${win_rc}: $(cat "${work}/win.err")"
    [ "$(cat "${work}/win.err")" = "Перед запуском подключите устройство или откройте отчет программой для валидации." ] ||
      fail "message: $(cat "${work}/win.err")"
    ;;
  cyrillic-folder)
    # A folder and a file name with Cyrillic letters and spaces, under an
    # English system whose ANSI code page has no Cyrillic.
    mkdir -p "${work}/Папка с отчётами"
    LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 run_windows report -o "Папка с отчётами/Отчёт за декабрь.pdf"
    [ "${win_rc}" -eq 0 ] || fail "exit ${win_rc}: $(cat "${work}/win.err")"
    report="${work}/Папка с отчётами/Отчёт за декабрь.pdf"
    [ -f "${report}" ] || fail "no report at ${report}; folder: $(ls -a "${work}/Папка с отчётами")"
    grep -qF "Отчёт за декабрь.pdf" "${work}/win.out" || fail "printed path: $(cat "${work}/win.out")"
    [ "$(ls -A "${work}/Папка с отчётами" | wc -l)" -eq 1 ] || fail "left behind: $(ls -A "${work}/Папка с отчётами")"
    "${linux_cli}" validate "${report}" >/dev/null || fail "the Linux program rejects the report"
    LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 run_windows validate "Папка с отчётами/Отчёт за декабрь.pdf"
    [ "${win_rc}" -eq 0 ] || fail "validate: exit ${win_rc}: $(cat "${work}/win.out") $(cat "${work}/win.err")"
    [ "$(cat "${work}/win.out")" = "Папка с отчётами/Отчёт за декабрь.pdf: valid" ] || fail "validate printed $(cat "${work}/win.out")"
    # No replacing without --force, and the report stays as it was.
    before="$(sha256sum <"${report}")"
    LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 run_windows report -o "Папка с отчётами/Отчёт за декабрь.pdf"
    [ "${win_rc}" -eq 73 ] || fail "an existing report: exit ${win_rc}"
    grep -qF "(use --force to replace it)" "${work}/win.err" || fail "an existing report: $(cat "${work}/win.err")"
    [ "$(sha256sum <"${report}")" = "${before}" ] || fail "the existing report changed"
    LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 run_windows report --force -o "Папка с отчётами/Отчёт за декабрь.pdf"
    [ "${win_rc}" -eq 0 ] || fail "--force: exit ${win_rc}: $(cat "${work}/win.err")"
    [ "$(ls -A "${work}/Папка с отчётами" | wc -l)" -eq 1 ] || fail "left behind: $(ls -A "${work}/Папка с отчётами")"
    ;;
  cyrillic-temp)
    # The faces pass through the temporary folder; its name has Cyrillic
    # letters and spaces that the English ANSI code page cannot express. Wine
    # sets TEMP from its registry, so the folder is set by cmd for the program.
    mkdir -p "${work}/Временная папка" "${work}/out"
    with_temp() {
      local folder="$1"
      shift
      LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 run_windows_in_cmd "set TEMP=Z:${folder//\//\\}&& set TMP=Z:${folder//\//\\}&& program\\kelvarion-zx-cli.exe $*"
    }
    with_temp "${work}/Временная папка" 'report -o out\'
    [ "${win_rc}" -eq 0 ] || fail "exit ${win_rc}: $(cat "${work}/win.err")"
    report="$(compgen -G "${work}/out/*.pdf")" || fail "no report"
    [ "$(pdffonts "${report}" | grep -c 'LiberationMono.*yes yes')" -eq 3 ] || fail "faces not embedded: $(pdffonts "${report}")"
    [ -z "$(ls -A "${work}/Временная папка")" ] || fail "left in the temporary folder: $(ls -A "${work}/Временная папка")"
    # The folder really is the one the program uses: without it there are no faces.
    rm -f "${work}/out/"*
    with_temp "${work}/Нет такой папки" 'report -o out\'
    [ "${win_rc}" -eq 70 ] || fail "a missing temporary folder: exit ${win_rc}"
    [ "$(cat "${work}/win.err")" = "kelvarion-zx-cli: the report's fonts could not be loaded" ] ||
      fail "a missing temporary folder: $(cat "${work}/win.err")"
    compgen -G "${work}/out/*.pdf" >/dev/null && fail "a report was written without its faces" || true
    ;;
  *) fail "unknown case" ;;
esac
echo "PASS (${case_name})"
