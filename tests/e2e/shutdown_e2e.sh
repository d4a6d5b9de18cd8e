#!/usr/bin/env bash
# How the real program ends, on a private X server:
#   shutdown_e2e.sh <path of the orv program>
# 1. A FIFO at the planner's file and an edit pending: SIGTERM, or the window's close button,
#    ends the program with status 0, the failed save on standard error (with the file) and
#    no warning box; the termination record is written.
# 2. FIFOs at the planner's file and the log: the log's warning of the start shows over the
#    running clock's window; SIGTERM while it is open ends the program with status 0, and
#    the failures of the end go to standard error.
# 3. An unknown zone: its warning shows centred over the window, the clock keeps running
#    behind it, and SIGTERM or SIGINT while it is open ends the program normally, with the
#    termination record.
# 4. SIGTERM, SIGINT or SIGHUP as soon as the program catches it, before its window exists:
#    a normal end, with the start and the termination record.
# Exit 77 (skipped) when Xvfb, xdotool or python3 (to press the close button) is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: shutdown_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool python3
begin_e2e
start_private_x
private_runtime_dir
unset TZ

# Recording on, the default cities; city 0 with the zone field $1 when given.
settings() {
  local city0='"Veldor"                "Ve"      9.0    0.0'
  [ -z "${1:-}" ] || city0="$city0  $1"
  printf '  1.22\nNORMAL  0  1  600  128  \n%s\n"Mar Tesa"              "MT"     -8.0    1.0\n' "$city0" \
    >"$work/run/ORV122-setting.ini"
}

fresh_run() {
  rm -rf "$work/run"
  mkdir "$work/run"
}

# The program's frame, not a box: its title is the document's caption or the title line.
start_orv_frame() {
  (cd "$work/run" && exec "$orv") >"$work/orv.log" 2>&1 &
  orv_pid=$!
  window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$orv_pid" --name '^(LUN|Ve |MT )' 2>/dev/null | head -n1) ||
    fail "no window mapped: $(cat "$work/orv.log")"
}

warning_box() {  # seconds to wait for it
  timeout "$1" xdotool search --all --sync --onlyvisible --pid "$orv_pid" --name '^ORV$' 2>/dev/null | head -n1
}

# Waits (generously) for the program to end and checks that it ended with status 0.
expect_normal_end() {  # what was done
  local status=0 started
  started=$(date +%s%N)
  for _ in $(seq 400); do
    kill -0 "$orv_pid" 2>/dev/null || break
    sleep 0.05
  done
  ! kill -0 "$orv_pid" 2>/dev/null || fail "$1: the program did not end: $(cat "$work/orv.log")"
  wait "$orv_pid" || status=$?
  echo "$1: ended after $(( ($(date +%s%N) - started) / 1000000 )) ms"
  orv_pid=""
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

stderr_has() {  # what was done, extended regular expression
  grep -Eq "$2" "$work/orv.log" || fail "$1: no line like '$2' on standard error: $(cat "$work/orv.log")"
}

# The window's close button, as a window manager passes it on: WM_DELETE_WINDOW.
press_close_button() {  # window
  python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):  # XClientMessageEvent, padded to an XEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

display = x.XOpenDisplay(None)
if not display:
    sys.exit("no display")
event = ClientMessage(type=33, window=int(sys.argv[1]), format=32)  # 33: ClientMessage
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
EOF
}

# 1. The failed save of the end never waits for a person.
for how in SIGTERM close-button; do
  fresh_run
  settings ""
  mkfifo "$work/run/ORV122-time-sim.txt"
  start_orv_frame
  pid=$orv_pid
  xdotool mousemove --window "$window" 200 200 click 1  # a planner figure: an edit to save
  if [ "$how" = SIGTERM ]; then kill -TERM "$orv_pid"; else press_close_button "$window"; fi
  expect_normal_end "failed save, $how"
  stderr_has "failed save, $how" "^orv: Time simulation data can't be saved: .*ORV122-time-sim\.txt"
  ! xdotool search --all --onlyvisible --name '^ORV$' >/dev/null 2>&1 || fail "$how: a box was left"
  [ -p "$work/run/ORV122-time-sim.txt" ] || fail "$how: the FIFO was replaced"
  check_run_records "$pid"
done

# 2. The log cannot be written: a box at the start, over the window; SIGTERM while it is open.
fresh_run
settings ""
mkfifo "$work/run/ORV122-time-sim.txt" "$work/run/ORV122-record.txt"
start_orv_frame
box=$(warning_box 20) || fail "no warning box for the log"
kill -TERM "$orv_pid"
expect_normal_end "SIGTERM with the log's box open"
stderr_has "log's box" "^orv: Time simulation data can't be saved"
stderr_has "log's box" "^orv: Record Time File Error"

# 3. An unknown zone's box, over the running clock; a termination request while it is open.
centre() {  # window: "x y" of its middle
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}
for sig in TERM INT; do
  fresh_run
  settings "No/Such_Zone"
  start_orv_frame
  pid=$orv_pid
  box=$(warning_box 20) || fail "no warning box for the unknown zone"
  read -r fx fy <<<"$(centre "$window")"
  read -r bx by <<<"$(centre "$box")"
  (( (fx - bx) * (fx - bx) <= 4 && (fy - by) * (fy - by) <= 4 )) ||
    fail "box centred at $bx,$by, the window at $fx,$fy"
  # The title line turns every five seconds: the clock runs behind the box.
  first=$(xdotool getwindowname "$window")
  turned=""
  for _ in $(seq 150); do
    title=$(xdotool getwindowname "$window")
    [ "$title" != "$first" ] && [[ "$title" == Ve\ * || "$title" == MT\ * ]] && { turned=$title; break; }
    sleep 0.1
  done
  [ -n "$turned" ] || fail "the title stayed '$first' behind the box"
  xdotool search --all --onlyvisible --pid "$orv_pid" --name '^ORV$' 2>/dev/null | grep -qx "$box" ||
    fail "the box closed by itself"
  kill "-$sig" "$orv_pid"
  expect_normal_end "SIG$sig with the zone's box open (title '$first', then '$turned')"
  check_run_records "$pid"
done

# 4. A termination request as soon as the program itself catches it.
catches() {  # pid, signal number
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (0x$mask >> ($2 - 1)) & 1 ))
}
for sig in TERM INT HUP; do
  fresh_run
  settings ""
  (cd "$work/run" && exec "$orv") >"$work/orv.log" 2>&1 &
  orv_pid=$!
  number=$(kill -l "$sig")
  caught=""
  for _ in $(seq 2000); do
    # The program itself, not the shell that starts it.
    if [ "$(readlink "/proc/$orv_pid/exe" 2>/dev/null)" = "$orv" ] && catches "$orv_pid" "$number"; then
      caught=yes
      break
    fi
    sleep 0.005
  done
  [ -n "$caught" ] || fail "SIG$sig is never caught"
  window_then=$( (xdotool search --all --onlyvisible --pid "$orv_pid" 2>/dev/null || true) | wc -l)
  pid=$orv_pid
  kill "-$sig" "$orv_pid"
  expect_normal_end "SIG$sig at once (windows mapped then: $window_then)"
  check_run_records "$pid"
done
echo "PASS"
