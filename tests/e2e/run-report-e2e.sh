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
#   replace   accepts the preset name over an existing demo-07.pdf and confirms
#             the toolkit's question: the file is replaced and opened
#   fail      types a name inside the existing file demo-07.pdf, which no one
#             can create: a message box names the file and the reason, the
#             file is intact, nothing is opened
#   readonly  accepts the preset name over an existing demo-07.pdf in a folder
#             the user may not write to (skipped, exit 77, for the superuser,
#             whom permission bits do not stop): as for fail
# Any wait that runs out fails the test.
set -euo pipefail

case_name="$1" program="$2" cli="$3" probe="$4" preload="$5"

work="$(mktemp -d)"
xvfb_pid="" program_pid="" watcher_pid=""
cleanup() {
  if [ -n "${watcher_pid}" ] && kill -0 "${watcher_pid}" 2>/dev/null; then kill "${watcher_pid}" 2>/dev/null || true; fi
  if [ -n "${program_pid}" ] && kill -0 "${program_pid}" 2>/dev/null; then kill -9 "${program_pid}" 2>/dev/null || true; fi
  if [ -n "${xvfb_pid}" ]; then kill "${xvfb_pid}" 2>/dev/null || true; wait "${xvfb_pid}" 2>/dev/null || true; fi
  chmod -R u+w "${work}" 2>/dev/null || true
  rm -rf "${work}"
}
trap cleanup EXIT

fail() { echo "FAIL (${case_name}): $*" >&2; exit 1; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"${work}/display" 2>"${work}/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "${work}/display" ] && break; sleep 0.1; done
[ -s "${work}/display" ] || fail "Xvfb did not start: $(cat "${work}/xvfb.log")"
export DISPLAY=":$(head -n1 "${work}/display")"
export XDG_RUNTIME_DIR="${work}/runtime"
mkdir -m 0700 "${XDG_RUNTIME_DIR}"
# The toolkit's own dialog on the X display, whatever desktop the test runs on.
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=

folder="${work}/home"
mkdir -p "${folder}" "${work}/bin"
cat >"${work}/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"${work}/opened"
EOF
chmod +x "${work}/bin/xdg-open"

# Visible windows named exactly $1 (xdotool matches without regard to case).
windows_named() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if [ "$(xdotool getwindowname "${id}" 2>/dev/null)" = "$1" ]; then echo "${id}"; fi
  done
}

# The id of a visible window named exactly $1, waiting up to $2 seconds while
# the program runs; with $3, the window must be the $3rd of that name.
wait_for_window() {
  local name="$1" deadline=$(( $(now_ms) + $2 * 1000 )) count="${3:-1}" ids
  while [ "$(now_ms)" -lt "${deadline}" ]; do
    ids="$(windows_named "${name}")"
    if [ -n "${ids}" ] && [ "$(printf '%s\n' "${ids}" | wc -l)" -ge "${count}" ]; then
      printf '%s\n' "${ids}" | tail -n1
      return 0
    fi
    kill -0 "${program_pid}" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}

# Waits up to 10 s for the program to end; its exit status in ${status}.
wait_for_end() {
  status=""
  for _ in $(seq 200); do
    if ! kill -0 "${program_pid}" 2>/dev/null; then
      set +e; wait "${program_pid}"; status=$?; set -e
      program_pid=""
      return 0
    fi
    sleep 0.05
  done
  fail "program still running 10 s after the last key"
}

old_text="the report saved before"
case "${case_name}" in
  save | cancel) ;;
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

# The busy window is watched over one connection opened before the program
# starts: a client connecting to the X server while the program connects can
# make the program's own connection fail.
xdotool search --sync --onlyvisible --name "^Kelvarion-ZX\$" >"${work}/busy" 2>/dev/null &
watcher_pid=$!
sleep 0.3

(
  cd "${folder}"
  exec env HOME="${folder}" PATH="${work}/bin:${PATH}" LD_PRELOAD="${preload}" "${program}" \
    </dev/null >"${work}/program.log" 2>&1
) &
program_pid=$!
started=$(now_ms)

for _ in $(seq 400); do
  kill -0 "${watcher_pid}" 2>/dev/null || break
  kill -0 "${program_pid}" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "${watcher_pid}" 2>/dev/null; then kill "${watcher_pid}" 2>/dev/null || true; fi
wait "${watcher_pid}" 2>/dev/null || true
[ -s "${work}/busy" ] || fail "no busy window; program output: $(cat "${work}/program.log")"
echo "busy window visible within $(( $(now_ms) - started )) ms"
dialog=$(wait_for_window "Save As" 30) || fail "no save dialog; program output: $(cat "${work}/program.log")"
echo "save dialog visible after $(( $(now_ms) - started )) ms"
timeout 5 xdotool windowfocus --sync "${dialog}" || fail "cannot focus the save dialog"
# The dialog takes keys once its name field has the focus.
sleep 0.3

case "${case_name}" in
  cancel) xdotool key --clearmodifiers Escape ;;
  fail)
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "demo-07.pdf/report.pdf"
    xdotool key --clearmodifiers Return
    ;;
  *) xdotool key --clearmodifiers Return ;;
esac

if [ "${case_name}" = replace ] || [ "${case_name}" = readonly ]; then
  question=$(wait_for_window "Save As" 10 2) || fail "no question about the existing file"
  timeout 5 xdotool windowfocus --sync "${question}" || fail "cannot focus the question"
  sleep 0.2
  xdotool key --clearmodifiers y
fi

if [ "${case_name}" = fail ] || [ "${case_name}" = readonly ]; then
  box=$(wait_for_window "kelvarion-zx" 30) || fail "no message box; program output: $(cat "${work}/program.log")"
  timeout 5 xdotool windowfocus --sync "${box}" || fail "cannot focus the message box"
  copied=""
  for _ in $(seq 25); do
    xdotool key --clearmodifiers ctrl+c
    sleep 0.2
    copied="$(timeout 5 "${probe}" clipboard 2>/dev/null)" || fail "cannot read the clipboard"
    [ -n "${copied}" ] && break
  done
  rule="---------------------------"
  caption="$(printf '%s\n' "${copied}" | awk -v rule="${rule}" '$0 == rule { n++; next } n == 1')"
  text="$(printf '%s\n' "${copied}" | awk -v rule="${rule}" '$0 == rule { n++; next } n == 2')"
  echo "box text: ${text}"
  [ "${caption}" = "kelvarion-zx" ] || fail "box caption [${caption}]"
  [ "$(printf '%s\n' "${text}" | head -n1)" = "Отчет не создан из-за ошибки." ] || fail "box text [${text}]"
  printf '%s\n' "${text}" | grep -qxF "cannot save ${target}: ${reason}" || fail "box text [${text}] names no file and reason"
  xdotool key --clearmodifiers Return
fi

wait_for_end
echo "program ended with status ${status}"
[ "${status}" = 0 ] || fail "exit status ${status}; program output: $(cat "${work}/program.log")"

files="$(cd "${folder}" && find . -mindepth 1 -maxdepth 1 ! -name '.*' -printf '%f\n' | sort)"
hidden="$(cd "${folder}" && find . -mindepth 1 -maxdepth 1 -name '.*.tmp' -printf '%f\n')"
[ -z "${hidden}" ] || fail "temporary files left behind: ${hidden}"
case "${case_name}" in
  cancel)
    [ -z "${files}" ] || fail "cancelling wrote [${files}]"
    [ ! -e "${work}/opened" ] || fail "cancelling opened $(cat "${work}/opened")"
    ;;
  fail | readonly)
    chmod 0755 "${folder}"
    [ "${files}" = "demo-07.pdf" ] || fail "folder holds [${files}]"
    [ "$(cat "${folder}/demo-07.pdf")" = "${old_text}" ] || fail "the existing file was changed"
    [ ! -e "${work}/opened" ] || fail "a failed save opened $(cat "${work}/opened")"
    ;;
  save | replace)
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
