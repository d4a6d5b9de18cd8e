#!/usr/bin/env bash
# How a clock program copes with calendar files made to work a reader without end:
#   hostile_calendars.sh <path of the orv program> [seconds to wait, 30 by default] [case...]
# For each hostile file and each way in (named at the start; handed over to a running clock
# that has a planner edit pending) it prints:
#   window  start: the time until the window is mapped; hand-over: until its title turns next
#           (it turns every five seconds while the clock runs, when it is due in brackets);
#           "none after N s"
#   turns   start only: the time until the mapped window's title turns for the first time
#           (when that was due in brackets): the window is live
#   import  the time until the file was worked out (its warning box shows, or the planner
#           file takes its event); "none after N s"
#   peak    the resident memory's peak (VmHWM), in MB
#   term    the time from SIGTERM to the program's end, once the file is worked out;
#           "ignored" when it outlives the wait
#   planner what the planner file holds afterwards
# and, in a run of its own for each way in, the time from SIGTERM to the end when it comes
# while the file may still be read (0.3 s after the start's signal handler is in place, with
# whether the window was up then; 0.2 s after the hand-over), with what the planner file
# holds then.
# Needs Xvfb and xdotool; everything runs on a private X server.
set -euo pipefail

orv=$(realpath "${1:?usage: hostile_calendars.sh <orv program> [seconds]}")
limit=${2:-30}
shift $(($# < 2 ? $# : 2))
here=$(dirname "$(realpath "$0")")
source "$here/../tests/e2e/private_x.sh"
source "$here/../tests/e2e/hostile_calendars.sh"
require_tools Xvfb xdotool
begin_e2e
start_private_x
private_runtime_dir

readonly original='  1700000000    1700003600  '
readonly edited='  1700000000    1700003660  '  # the click below: the end a minute later

millis() { date +%s%3N; }
left() {  # started: whole seconds left of the wait, at least one
  local rest=$(( limit - ($(millis) - $1) / 1000 ))
  echo $(( rest > 0 ? rest : 1 ))
}
since() { printf '%d.%02d s' $(( ($(millis) - $1) / 1000 )) $(( ($(millis) - $1) % 1000 / 10 )); }

frame_of() {  # pid: the frame's window, by its title
  xdotool search --all --onlyvisible --pid "$1" --name '^(LUN|Ve |MT )' 2>/dev/null | head -n1
}
has_box() { xdotool search --all --onlyvisible --pid "$1" --name '^ORV$' >/dev/null 2>&1; }
peak_mb() { awk '/^VmHWM:/ { printf "%d MB", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo "?"; }

planner_state() {  # folder
  local line
  line=$(cat "$1/ORV122-time-sim.txt" 2>/dev/null || true)
  case "$line" in
    "$original") echo "unchanged" ;;
    "$edited") echo "pending edit saved" ;;
    *) echo "'$line'" ;;
  esac
}

# The file is worked out: a warning box, or the planner file changed to something else.
import_ended() {  # pid, folder, line to compare with
  has_box "$1" || [ "$(cat "$2/ORV122-time-sim.txt" 2>/dev/null)" != "$3" ]
}

# Running, and not yet a zombie waiting for this script to collect its status.
alive() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

terminate() {  # pid: the time from SIGTERM to the end
  local started
  started=$(millis)
  kill -TERM "$1" 2>/dev/null || true
  while alive "$1" && [ $(( $(millis) - started )) -lt $((limit * 1000)) ]; do sleep 0.02; done
  if ! alive "$1"; then
    since "$started"
  else
    kill -KILL "$1" 2>/dev/null || true
    echo "ignored"
  fi
  wait "$1" 2>/dev/null || true
}

# Polls until the window is live and the file worked out, or the wait is over; sets window
# and import to the time each was first seen.
watch_both() {  # pid, folder, started, command that tells the window is live
  local pid=$1 dir=$2 started=$3 live=$4
  window="none after $limit s"
  import="none after $limit s"
  local seenWindow="" seenImport=""
  while [ $(( $(millis) - started )) -lt $((limit * 1000)) ]; do
    [ -n "$seenWindow" ] || ! eval "$live" || { seenWindow=1; window=$(since "$started"); }
    [ -n "$seenImport" ] || ! import_ended "$pid" "$dir" "$original" ||
      { seenImport=1; import=$(since "$started"); }
    [ -n "$seenWindow" ] && [ -n "$seenImport" ] && break
    sleep 0.02
  done
}

report() {  # case, route
  printf '%-17s %-9s window %-23s turns %-21s import %-16s peak %-7s term %-9s planner %s\n' \
    "$1" "$2" "$window" "$turns" "$import" "$peak" "$term" "$(planner_state "$dir")"
}

report_term() {  # case, route
  printf '%-17s %-9s term while reading %-9s %-10s planner %s\n' "$1" "$2" "$term" "$mapped" \
    "$(planner_state "$dir")"
}

title_of() {  # pid: the frame's title once the title line has replaced the caption
  local frame
  frame=$(frame_of "$1")
  [ -n "$frame" ] || return 1
  xdotool getwindowname "$frame" 2>/dev/null | grep -E '^(Ve |MT )'
}

# The time until the mapped window's title, once it shows the title line, turns; the title
# line turns at every fifth second of the clock (due: when the turn after the first look at
# the title was due, from the start).
watch_turn() {  # pid, started
  local first seenAt due
  turns="none after $limit s"
  wait_until "$(left "$2")" eval 'first=$(title_of '"$1"')' || return 0
  seenAt=$(millis)
  due=$(( seenAt + 5000 - seenAt % 5000 - $2 ))
  wait_until "$(left "$2")" eval '[ "$(title_of '"$1"')" != "$first" ]' || return 0
  turns="$(since "$2") (due $((due / 1000)).$(printf '%02d' $((due % 1000 / 10))))"
}

measure_start() {  # case
  local pid started
  dir=$work/start-$1
  mkdir "$dir"
  printf '%s\n' "$original" >"$dir/ORV122-time-sim.txt"
  write_hostile "$1" "$dir/hostile.ics"
  started=$(millis)
  (cd "$dir" && exec "$orv" hostile.ics) >"$dir/orv.log" 2>&1 &
  pid=$!
  watch_both "$pid" "$dir" "$started" '[ -n "$(frame_of '"$pid"')" ]'
  watch_turn "$pid" "$started"
  peak=$(peak_mb "$pid")
  wait_for_term_handler "$pid" >/dev/null 2>&1 || true
  term=$(terminate "$pid")
  report "$1" start
}

measure_handover() {  # case
  local pid started first frame
  dir=$work/handover-$1
  mkdir "$dir"
  printf '%s\n' "$original" >"$dir/ORV122-time-sim.txt"
  write_hostile "$1" "$dir/hostile.ics"
  (cd "$dir" && exec "$orv") >"$dir/orv.log" 2>&1 &
  pid=$!
  wait_until 60 eval '[ -n "$(frame_of '"$pid"')" ]' || { echo "$1 hand-over: no clock"; kill -KILL "$pid"; return; }
  frame=$(frame_of "$pid")
  # The end's minute in the first city's row (canvas 376, 177, below the menu bar): a
  # planner edit that waits ten minutes for its save.
  xdotool mousemove --window "$frame" 378 199 click 1
  first=$(xdotool getwindowname "$frame")
  wait_until 20 eval '[ "$(xdotool getwindowname '"$frame"')" != "$first" ]' || true
  started=$(millis)
  (cd "$dir" && exec timeout -s KILL "$limit" "$orv" hostile.ics) >"$dir/second.log" 2>&1 || true
  first=$(xdotool getwindowname "$frame" 2>/dev/null || true)
  # The title turns every five seconds: live within five seconds of the hand-over.
  watch_both "$pid" "$dir" "$started" '[ "$(xdotool getwindowname '"$frame"' 2>/dev/null)" != "$first" ]'
  local due=$(( 5000 - started % 5000 ))
  [[ "$window" == none* ]] || window="$window (due $((due / 1000)).$(printf '%02d' $((due % 1000 / 10))))"
  turns="-"
  peak=$(peak_mb "$pid")
  term=$(terminate "$pid")
  report "$1" hand-over
}

# SIGTERM while the file named at the start may still be read: 0.3 s after the program's
# handler is in place, which is soon after it starts and before the window is made.
measure_start_term() {  # case
  local pid
  dir=$work/start-term-$1
  mkdir "$dir"
  printf '%s\n' "$original" >"$dir/ORV122-time-sim.txt"
  write_hostile "$1" "$dir/hostile.ics"
  (cd "$dir" && exec "$orv" hostile.ics) >"$dir/orv.log" 2>&1 &
  pid=$!
  wait_for_term_handler "$pid" >/dev/null 2>&1 || true
  sleep 0.3
  mapped=$([ -n "$(frame_of "$pid")" ] && echo "window up" || echo "no window")
  term=$(terminate "$pid")
  report_term "$1" start
}

# SIGTERM 0.2 s after a running clock with a pending planner edit was handed the file.
measure_handover_term() {  # case
  local pid frame
  dir=$work/handover-term-$1
  mkdir "$dir"
  printf '%s\n' "$original" >"$dir/ORV122-time-sim.txt"
  write_hostile "$1" "$dir/hostile.ics"
  (cd "$dir" && exec "$orv") >"$dir/orv.log" 2>&1 &
  pid=$!
  wait_until 60 eval '[ -n "$(frame_of '"$pid"')" ]' || { echo "$1 hand-over: no clock"; kill -KILL "$pid"; return; }
  frame=$(frame_of "$pid")
  xdotool mousemove --window "$frame" 378 199 click 1
  wait_for_term_handler "$pid" >/dev/null 2>&1 || true
  (cd "$dir" && exec timeout -s KILL "$limit" "$orv" hostile.ics) >"$dir/second.log" 2>&1 || true
  sleep 0.2
  mapped="window up"
  term=$(terminate "$pid")
  report_term "$1" hand-over
}

echo "program: $orv"
cases=("$@")
[ "${#cases[@]}" -gt 0 ] || mapfile -t cases < <(hostile_cases)
for name in "${cases[@]}"; do
  measure_start "$name"
  measure_handover "$name"
  measure_start_term "$name"
  measure_handover_term "$name"
done
