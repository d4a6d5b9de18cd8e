#!/usr/bin/env bash
# The real program on a private X server with a session bus that takes connections and then
# says nothing:
#   silent_bus_e2e.sh <path of the orv program>
# 1. A bus silent from the first byte: the window is mapped within a few seconds, the program
#    says on standard error that the bus does not answer, and SIGTERM ends it normally
#    (status 0, the termination record written) within 3 s.
# 2. A bus that answers the authentication and then falls silent holds Qt's main thread
#    while the window is first shown: SIGTERM still ends the program within 3 s, by the
#    signal, with a line on standard error.
# Exit 77 (skipped) when Xvfb, xdotool or python3 is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: silent_bus_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool python3
begin_e2e
start_private_x
private_runtime_dir
unset TZ

# A listener at a Unix socket that accepts every connection and never writes a byte; with
# "auth" it answers the first line (the authentication) and nothing after it.
start_fake_bus() {  # mode
  rm -f "$work/bus" "$work/bus.log"
  python3 - "$work/bus" "$1" <<'PY' &
import socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(16)
held = []
while True:
    conn, _ = server.accept()
    held.append(conn)
    if sys.argv[2] == "auth":
        data = b""
        while b"\r\n" not in data:
            piece = conn.recv(256)
            if not piece:
                break
            data += piece
        conn.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")
        with open(sys.argv[1] + ".log", "a") as log:
            log.write("answered\n")
PY
  pids+=($!)
  wait_until 30 test -S "$work/bus" || fail "the fake bus did not start"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
}

fresh_run() {
  rm -rf "$work/run"
  mkdir "$work/run"
  # Recording on, so that the normal end shows in the log.
  printf '  1.22\nNORMAL  0  1  600  128  \n"Veldor"                "Ve"      9.0    0.0\n"Mar Tesa"              "MT"     -8.0    1.0\n' \
    >"$work/run/ORV122-setting.ini"
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Sends SIGTERM and waits (at most 3 s) for the end; sets status and took_ms.
term_and_time() {
  local started
  started=$(now_ms)
  kill -TERM "$orv_pid"
  while kill -0 "$orv_pid" 2>/dev/null && (( $(now_ms) - started < 3000 )); do sleep 0.05; done
  took_ms=$(( $(now_ms) - started ))
  ! kill -0 "$orv_pid" 2>/dev/null || {
    show_stacks "$orv_pid"
    fail "$1: still running 3 s after SIGTERM: $(cat "$work/orv.log")"
  }
  status=0
  wait "$orv_pid" || status=$?
  orv_pid=""
  echo "$1: ended $took_ms ms after SIGTERM, status $status"
}

# 1. Silent from the first byte.
start_fake_bus silent
fresh_run
started=$(now_ms)
(cd "$work/run" && exec "$orv") >"$work/orv.log" 2>&1 &
orv_pid=$!
pid=$orv_pid
timeout 20 xdotool search --sync --onlyvisible --pid "$orv_pid" >/dev/null 2>&1 || {
  show_stacks "$orv_pid"
  fail "silent bus: no window within 20 s: $(cat "$work/orv.log")"
}
echo "silent bus: window mapped after $(( $(now_ms) - started )) ms"
grep -q '^orv: the session bus does not answer' "$work/orv.log" ||
  fail "silent bus: nothing said about the bus: $(cat "$work/orv.log")"
wait_for_term_handler "$orv_pid"
term_and_time "silent bus"
[ "$status" -eq 0 ] || fail "silent bus: exit status $status: $(cat "$work/orv.log")"
check_run_records "$pid"

# 2. Silent after the authentication: Qt waits on the bus, the deadline ends the program.
{ kill -KILL "${pids[-1]}" && wait "${pids[-1]}"; } 2>/dev/null || true
start_fake_bus auth
fresh_run
(cd "$work/run" && exec "$orv") >"$work/orv.log" 2>&1 &
orv_pid=$!
wait_for_term_handler "$orv_pid"
# Until Qt is held on the bus: the program's look at the bus and then Qt's own connection
# have been answered.
wait_until 30 eval '[ "$(grep -c answered "$work/bus.log" 2>/dev/null)" -ge 2 ]' ||
  fail "Qt never connected to the bus: $(cat "$work/orv.log")"
term_and_time "bus silent after authentication"
[ "$status" -eq 143 ] || [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/orv.log")"
if [ "$status" -eq 143 ]; then
  grep -q '^orv: not ended 2 s after the termination request' "$work/orv.log" ||
    fail "ended by the deadline without saying so: $(cat "$work/orv.log")"
fi
echo "PASS"
