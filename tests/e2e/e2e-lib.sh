# Shared steps of the desktop program's end-to-end tests; sourced by the
# run-*.sh drivers after they set ${case_name}.

# A fresh folder ${work}; at exit, however the driver ends, the processes it
# started are stopped and the folder (made writable again first, as a case may
# have taken that away) is removed.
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

# Starts Xvfb on a free display (it writes the number to fd 3) and points
# DISPLAY at it; extra arguments go to Xvfb. Sets ${xvfb_pid}.
start_xvfb() {
  Xvfb -displayfd 3 "$@" -screen 0 1024x768x24 -nolisten tcp 3>"${work}/display" 2>"${work}/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "${work}/display" ] && break; sleep 0.1; done
  [ -s "${work}/display" ] || fail "Xvfb did not start: $(cat "${work}/xvfb.log")"
  export DISPLAY=":$(head -n1 "${work}/display")"
  export XDG_RUNTIME_DIR="${work}/runtime"
  mkdir -m 0700 "${XDG_RUNTIME_DIR}"
  # The toolkit's own dialogs on the X display, whatever desktop the test runs on.
  export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=
}

# Visible windows named exactly $1 (xdotool matches without regard to case,
# and the busy window and the box differ only in it).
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

# Runs the program ("$@", in the background, output to ${work}/program.log)
# and waits for its busy window. The window is watched over one connection
# opened before the program starts: a client connecting to the X server while
# the program connects can make the program's own connection fail. Sets
# ${program_pid} and ${busy} (the window's id).
start_program_and_wait_for_busy_window() {
  xdotool search --sync --onlyvisible --name "^Kelvarion-ZX\$" >"${work}/busy" 2>/dev/null &
  watcher_pid=$!
  sleep 0.3
  "$@" </dev/null >"${work}/program.log" 2>&1 &
  program_pid=$!
  local started
  started=$(now_ms)
  for _ in $(seq 400); do
    kill -0 "${watcher_pid}" 2>/dev/null || break
    kill -0 "${program_pid}" 2>/dev/null || break
    sleep 0.02
  done
  if kill -0 "${watcher_pid}" 2>/dev/null; then kill "${watcher_pid}" 2>/dev/null || true; fi
  wait "${watcher_pid}" 2>/dev/null || true
  watcher_pid=""
  [ -s "${work}/busy" ] || fail "no busy window; program output: $(cat "${work}/program.log")"
  busy="$(head -n1 "${work}/busy")"
  echo "busy window visible within $(( $(now_ms) - started )) ms"
}

# Waits for the message box named after the program, focuses it and copies
# its content through the clipboard (Ctrl+C). Sets ${box}, ${copied} and the
# parts ${box_caption}, ${box_text}, ${box_button}.
read_message_box() {
  local probe="$1" rule="---------------------------"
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
  box_part() { printf '%s\n' "${copied}" | awk -v rule="${rule}" -v want="$1" '$0 == rule { n++; next } n == want'; }
  box_caption="$(box_part 1)" box_text="$(box_part 2)" box_button="$(box_part 3)"
  echo "box text: ${box_text}"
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
