#!/usr/bin/env bash
# The real program with entries that are not regular files at its file names, on a private
# X server:
#   odd_files_e2e.sh <path of the orv program>
# For a FIFO, a Unix socket and a folder in turn, at every name the program opens (the
# settings file, the planner's file, the log and their temporary names):
# 1. No settings file: the window appears (nothing is waited on: a FIFO that held the start
#    would show no window within the generous deadline) and, at the end, the planner's usual
#    warning goes to standard error once.
# 2. A settings file with recording on: the window, then over it the log's usual warning;
#    at the end the planner's and the log's warnings go to standard error once each, and no
#    box waits.
# Every odd entry is left where it is, and no other file appears.
# Exit 77 (skipped) when Xvfb, xdotool or python3 (to make the socket) is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: odd_files_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool python3
begin_e2e
start_private_x
private_runtime_dir

settings=ORV122-setting.ini
names_without_settings=(ORV122-setting.ini.tmp ORV122-time-sim.txt ORV122-time-sim.txt.tmp
  ORV122-record.txt ORV122-record-tmp.txt)

make_odd() {  # kind, path
  case $1 in
    fifo) mkfifo "$2" ;;
    socket) python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$2" ;;
    folder) mkdir "$2" ;;
  esac
}

is_kind() {  # kind, path
  case $1 in
    fifo) [ -p "$2" ] ;;
    socket) [ -S "$2" ] ;;
    folder) [ -d "$2" ] && [ -z "$(ls -A "$2")" ] ;;
  esac
}

# The visible window of the program whose name matches, waiting at most $2 seconds.
wait_window() {  # name pattern, seconds
  timeout "$2" xdotool search --all --sync --onlyvisible --pid "$orv_pid" --name "$1" 2>/dev/null |
    head -n1
}

# Warning boxes are captioned "ORV"; Return presses their OK button.
dismiss_warning() {  # seconds to wait for it
  local box
  box=$(wait_window '^ORV$' "$1") || fail "$kind: no warning box within $1 s"
  # Pressed until the box goes: a key that comes before the box has taken the focus is lost.
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool windowfocus --sync "$box" 2>/dev/null && xdotool key Return
    sleep 0.25
    xdotool search --onlyvisible --pid "$orv_pid" 2>/dev/null | grep -qx "$box" || return 0
  done
  fail "$kind: the warning box did not close"
}

no_warning_box() {
  ! xdotool search --all --onlyvisible --pid "$orv_pid" --name '^ORV$' >/dev/null 2>&1
}

start_orv() {
  (cd "$run" && exec "$orv") >"$work/orv.log" 2>&1 &
  orv_pid=$!
}

# SIGTERM closes the frame; the planner's pending save then fails, and with recording on the
# termination record too: each warning goes to standard error once, and nothing waits.
stop_orv_expecting_warnings() {  # warning texts...
  kill -TERM "$orv_pid"
  timeout 60 tail --pid="$orv_pid" -f /dev/null || fail "$kind: the program did not end"
  local status=0 text
  wait "$orv_pid" || status=$?
  orv_pid=""
  [ "$status" -eq 0 ] || fail "$kind: exit status $status"
  for text in "$@"; do
    [ "$(grep -c "^orv: $text" "$work/orv.log")" -eq 1 ] ||
      fail "$kind: '$text' not once on standard error: $(cat "$work/orv.log")"
  done
}

check_left_alone() {  # names...
  local name
  for name in "$@"; do
    is_kind "$kind" "$run/$name" || fail "$kind at $name was replaced or removed"
  done
  local extra
  extra=$(ls -A "$run" | grep -vxF -e "$settings" "${@/#/-e}" || true)
  [ -z "$extra" ] || fail "$kind: new entries $extra"
}

for kind in fifo socket folder; do
  # 1. Odd entries at all six names.
  run=$work/$kind-1
  mkdir "$run"
  for name in "$settings" "${names_without_settings[@]}"; do make_odd "$kind" "$run/$name"; done
  start_orv
  wait_window '^(Ve|MT) ' 60 >/dev/null || fail "$kind: no window within 60 s: $(cat "$work/orv.log")"
  sleep 0.5
  no_warning_box || fail "$kind: a warning at start without recording"
  check_left_alone "$settings" "${names_without_settings[@]}"
  stop_orv_expecting_warnings "Time simulation data can't be saved"
  check_left_alone "$settings" "${names_without_settings[@]}"
  echo "$kind at every name: window, planner warning on standard error at the end, all left alone"

  # 2. A real settings file with recording on; odd entries at the other names.
  run=$work/$kind-2
  mkdir "$run"
  printf '  1.22\nNORMAL  0  1  600  128  \n"Veldor"                "Ve"      9.0    0.0\n"Mar Tesa"              "MT"     -8.0    1.0\n' >"$run/$settings"
  cp "$run/$settings" "$work/settings.before"
  for name in "${names_without_settings[@]}"; do make_odd "$kind" "$run/$name"; done
  start_orv
  wait_window '^(Ve|MT) ' 60 >/dev/null || fail "$kind: no window: $(cat "$work/orv.log")"
  dismiss_warning 60  # the start record cannot be written
  cmp -s "$run/$settings" "$work/settings.before" || fail "$kind: the settings file changed"
  check_left_alone "${names_without_settings[@]}"
  stop_orv_expecting_warnings "Time simulation data can't be saved" "Record Time File Error"
  check_left_alone "${names_without_settings[@]}"
  echo "$kind beside a settings file: the window, then the log warning; planner and log warnings on standard error at the end; all left alone"
done
echo "PASS"
