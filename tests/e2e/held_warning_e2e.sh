#!/usr/bin/env bash
# A start-up warning comes out exactly once, in its box or on standard error, whether or not
# the X server ever maps a window:
#   held_warning_e2e.sh <path of the orv program>
# The settings file names an unknown zone, so the start warns. Each case runs the real
# program on a fresh private X server, either alone or with a window manager that takes
# every map request and never grants it, so that no window of the clock is ever shown:
#   - shown, left open:  the box is mapped; nothing on standard error, also past the
#                        watchdog's deadline and after SIGTERM;
#   - shown, answered:   the box is mapped and closed with Return; nothing on standard error;
#   - withheld, waited:  nothing is mapped; the warning is on standard error once, past the
#                        deadline and again after SIGTERM;
#   - withheld, ended early: SIGTERM before the window's fallback: on standard error once;
#   - withheld, ended with the box open: SIGTERM after the fallback opened the box that is
#                        never mapped, before the deadline: on standard error once.
# Exit 77 (skipped) when Xvfb, xdotool or python3 is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: held_warning_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool python3
begin_e2e
unset TZ

# The city's short or full name may follow: the zone's id makes the line the warning's own.
line='orv: Time zone "No/Such_Zone" is unknown; '
deadline_s=6  # the watchdog's deadline from the start-up's warning
fallback_s=3  # the window's fallback for a window never exposed

# A window manager that selects the root window's substructure redirect and then ignores
# every request it is sent: no client window is ever mapped, so none is ever exposed. It
# speaks the X protocol over the display's socket, and touches the ready file once the
# redirect is in place.
start_withholding_wm() {
  python3 - "$work/wm.ready" <<'PY' &
import os, socket, struct, sys
display = os.environ["DISPLAY"].lstrip(":").split(".")[0]
x = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
x.connect("/tmp/.X11-unix/X" + display)
def read(n):
    data = b""
    while len(data) < n:
        piece = x.recv(n - len(data))
        if not piece:
            sys.exit(0)
        data += piece
    return data
x.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))  # little-endian, X11, no auth
head = read(8)
if head[0] != 1:
    sys.exit("the X server refused the connection")
setup = read(struct.unpack_from("<H", head, 6)[0] * 4)
vendor_length = struct.unpack_from("<H", setup, 16)[0]
formats = setup[21]
root = struct.unpack_from("<I", setup, 32 + (vendor_length + 3) // 4 * 4 + 8 * formats)[0]
# ChangeWindowAttributes(root, event mask = SubstructureRedirect), then GetInputFocus, whose
# reply comes once the first request has been carried out.
x.sendall(struct.pack("<BxHIII", 2, 4, root, 1 << 11, 1 << 20))
x.sendall(struct.pack("<BxH", 43, 1))
while True:
    packet = read(32)
    if packet[0] == 0:
        sys.exit("X error %d: another window manager?" % packet[1])
    if packet[0] == 1:
        read(struct.unpack_from("<I", packet, 4)[0] * 4)
        open(sys.argv[1], "w").close()
PY
  pids+=($!)
  wait_until 30 test -e "$work/wm.ready" || fail "the withholding window manager did not start"
}

stop_x() {
  local p
  for p in "${pids[@]}"; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  pids=()
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  rm -f "$work/display" "$work/wm.ready"
}

warnings_written() { grep -c "^$line" "$work/orv.log" || true; }

box_shown() { xdotool search --onlyvisible --name '^ORV$' 2>/dev/null | head -n1; }

# Real seconds since the program was started.
since_start() { echo $((SECONDS - started)); }

# Waits until SECONDS real seconds have passed since the start.
wait_past() { wait_until $(($1 + 60)) eval '[ "$(since_start)" -ge '"$1"' ]'; }

run_case() {  # name wm(none|withhold) action(open|answer|wait|early|boxopen) box(yes|no) lines
  local name=$1 wm=$2 action=$3 want_box=$4 want_lines=$5 box=""
  start_private_x
  rm -rf "$work/runtime"
  private_runtime_dir
  [ "$wm" = withhold ] && start_withholding_wm
  rm -rf "$work/run"
  mkdir "$work/run"
  printf '  1.22\nNORMAL  0  0  600  128  \n"Veldor"  "Ve"  9.0  0.0  No/Such_Zone\n"Mar Tesa"  "MT"  -8.0  1.0\n' \
    >"$work/run/ORV122-setting.ini"
  started=$SECONDS
  (cd "$work/run" && exec "$orv") >"$work/orv.log" 2>&1 &
  orv_pid=$!
  wait_for_term_handler "$orv_pid"

  case $action in
    open | answer | wait)
      if [ "$want_box" = yes ]; then
        wait_until 60 eval 'box=$(box_shown); [ -n "$box" ]' || fail "$name: no box: $(cat "$work/orv.log")"
      fi
      if [ "$action" = answer ]; then
        xdotool windowfocus --sync "$box" key Return
        wait_until 60 eval '[ -z "$(box_shown)" ]' || fail "$name: the box stayed open after Return"
      fi
      wait_past $((deadline_s + 2))
      ;;
    early) ;;
    boxopen) wait_past $((fallback_s + 1)) ;;
  esac
  [ -z "$(box_shown)" ] || [ "$want_box" = yes ] || fail "$name: a box was mapped"
  local before_end ended_at
  before_end=$(warnings_written)
  ended_at=$(since_start)
  [ "$action" = early ] || [ "$action" = boxopen ] || [ "$before_end" -eq "$want_lines" ] ||
    fail "$name: $before_end warning lines while running: $(cat "$work/orv.log")"
  [ "$action" != boxopen ] || [ "$(since_start)" -lt "$deadline_s" ] ||
    fail "$name: too slow to end before the deadline ($(since_start) s)"
  stop_orv
  local after_end
  after_end=$(warnings_written)
  [ "$after_end" -eq "$want_lines" ] ||
    fail "$name: $after_end warning lines in all: $(cat "$work/orv.log")"
  echo "$name: box $want_box, $after_end line(s) on standard error, ended at $ended_at s"
  stop_x
}

#        name                          wm        action   box  lines
run_case "shown, left open"            none      open     yes  0
run_case "shown, answered"             none      answer   yes  0
run_case "withheld, waited"            withhold  wait     no   1
run_case "withheld, ended early"       withhold  early    no   1
run_case "withheld, ended with the box open" withhold boxopen no 1
echo "PASS"
