# Sourced by the end-to-end scripts: what they all start with.
#   require_tools TOOL...  exits 77 (skipped) unless every tool is on PATH
#   begin_e2e              a scratch folder $work; at exit the program ($orv_pid), every
#                          process in the array pids with everything they started, and the
#                          private X server are killed and $work is removed
#   fail TEXT              reports and exits 1 (a script may define its own after sourcing)
#   start_private_x        a private Xvfb on a free display, which Xvfb picks and reports
#                          itself; exports DISPLAY for it and selects Qt's X11 platform; with
#                          no session bus yet, starts one for it (DBUS_SESSION_BUS_ADDRESS)
#   private_runtime_dir    a session's runtime folder of mode 0700 in $work, where the clock
#                          keeps its lock (without one Qt prints a notice at every start)
#   find_libfaketime       sets libfaketime to the library's path, or exits 77
#   start_orv CMD...       runs the command in $work/run (its output in $work/orv.log) and
#                          waits for its window: sets orv_pid and window
#   stop_orv [any-status]  SIGTERM, as a session's end sends it, once the program catches it;
#                          fails unless it ends with 0 (with any-status, sent at once, and
#                          whatever it ends with)
#   default_title SECOND   the title line of the default cities at a UTC second, worked out
#                          independently of the program
#   check_run_records PID  the record log in $work/run holds exactly the start and the
#                          termination record of the run of that process id
#   wait_until SECONDS CMD...  runs the command every tenth of a second until it succeeds;
#                          fails (status 1) when SECONDS of real time pass first
#   show_stacks PID        prints every thread's stack of a process that hangs (with gdb,
#                          when it is installed) on standard error
#   wait_for_term_handler PID  waits until the process catches SIGTERM (its handler is
#                          installed once it has started), so that a SIGTERM sent then is
#                          answered by the program's own shutdown; fails after 60 s
#
# Every wait is for an event with a generous deadline: a busy machine only makes it longer.

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
  done
}

begin_e2e() {
  work=$(mktemp -d)
  xvfb_pid=""
  session_bus_pid=""
  orv_pid=""
  pids=()
  trap end_e2e EXIT
}

# The process ids of every descendant of a process, children before their own.
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null); do
    echo "$child"
    descendants "$child"
  done
}

# Whether none of the processes runs (an ended child not yet waited for does not).
none_running() {
  local p state
  for p in "$@"; do
    state=$(ps -o stat= -p "$p" 2>/dev/null) || continue
    [[ $state == Z* ]] || return 1
  done
}

end_e2e() {
  local p left=()
  # What the processes started themselves goes too (the accessibility bus launcher's bus,
  # a helper's children): listed first, since once their parent is gone they are re-parented
  # and would run on after the test.
  for p in $orv_pid "${pids[@]}"; do
    mapfile -t -O "${#left[@]}" left < <(descendants "$p")
  done
  # The helpers get SIGTERM first, a few seconds to end: a bus removes its socket then.
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  wait_until 5 none_running "${pids[@]}" || true
  for p in $orv_pid "${pids[@]}"; do
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  for p in "${left[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  for p in $session_bus_pid $xvfb_pid; do
    kill -TERM "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

start_private_x() {
  # Without -noreset the server resets whenever its last client leaves, and refuses the
  # clients that connect meanwhile ("could not connect to display").
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until 60 eval '[ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null'
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
  start_session_bus
}

# The display's own session bus, as a desktop session has one, unless the script has one
# already: without it libdbus autolaunches a bus for the display, which outlives the test and
# leaves its address in the home. Ended with SIGTERM, so that it removes its socket.
start_session_bus() {
  [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null || return 0
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/session-bus" \
    2>"$work/session-bus.log" &
  session_bus_pid=$!
  wait_until 60 eval '[ -s "$work/session-bus" ] || ! kill -0 "$session_bus_pid" 2>/dev/null'
  [ -s "$work/session-bus" ] || fail "dbus-daemon did not start: $(cat "$work/session-bus.log")"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/session-bus")
}

private_runtime_dir() {
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

# The library itself (package libfaketime, which faketime brings), to preload straight into
# the program, so that the program is the process the script started and gets its signals.
find_libfaketime() {
  libfaketime=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n1 || true)
  [ -n "$libfaketime" ] && [ -f "$libfaketime" ] || { echo "SKIP: libfaketime not installed"; exit 77; }
}

start_orv() {
  (cd "$work/run" && exec "$@") >"$work/orv.log" 2>&1 &
  orv_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$orv_pid" 2>/dev/null | head -n1) ||
    fail "no window mapped: $(cat "$work/orv.log")"
}

stop_orv() {
  # With any-status the caller accepts SIGTERM's default action too, as before the handler.
  [ "${1:-}" = any-status ] || wait_for_term_handler "$orv_pid"
  kill -TERM "$orv_pid"
  local status=0
  timeout 60 tail --pid="$orv_pid" -f /dev/null || {
    show_stacks "$orv_pid"
    fail "the program did not end on SIGTERM"
  }
  wait "$orv_pid" || status=$?
  orv_pid=""
  [ "${1:-}" = any-status ] || [ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
}

# City 0 is UTC+9 without summer time, city 1 UTC-8 with the US summer-time rule of 2007 on;
# city 0 has the even five-second slots of the minute.
default_title() {
  local s=$1
  if (( (s % 60 / 5) % 2 == 0 )); then
    echo "Ve  $(TZ=XXX-9 date -d "@$s" '+%-H:%M  %-m/%-d')"
  else
    echo "MT  $(TZ='PST8PDT,M3.2.0,M11.1.0' date -d "@$s" '+%-H:%M  %-m/%-d')"
  fi
}

check_run_records() {
  local log="$work/run/ORV122-record.txt" prefix
  [ -f "$log" ] || fail "no record log"
  prefix=$(printf 'P%07d/' "$1")
  [[ "$(head -n1 "$log")" == "${prefix}program started (ver1.22)  ,   Ve "* ]] ||
    fail "first entry '$(head -n1 "$log")'"
  [[ "$(tail -n1 "$log")" == "${prefix}program terminated normally,   Ve "* ]] ||
    fail "last entry '$(tail -n1 "$log")'"
  [ "$(wc -l <"$log")" -eq 2 ] || fail "log has $(wc -l <"$log") lines"
}

wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# SigCgt in /proc/PID/status: the mask of caught signals, in hex; SIGTERM is bit 15 - 1.
catches_term() {
  local mask
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}

wait_for_term_handler() {
  wait_until 60 catches_term "$1" || {
    kill -0 "$1" 2>/dev/null || return 0  # ended already: the caller's wait reports how
    fail "process $1 did not install its SIGTERM handler within 60 s"
  }
}

show_stacks() {
  command -v gdb >/dev/null || return 0
  echo "the stacks of process $1:" >&2
  timeout 60 gdb -p "$1" -batch -nx -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' >&2 || true
}
