#!/usr/bin/env bash
# Calendar files made to work a reader without end, with the real program on a private X
# server:
#   ics_hostile_e2e.sh <path of the orv program> [case...]
# For every case (all of hostile_calendars.sh by default), named at the start and handed over
# to a running clock with a planner edit pending:
#   - the window appears (or stays) and its title keeps turning;
#   - the file is worked out or refused in one warning box, and a refused file changes
#     nothing in the planner;
#   - the resident memory's peak stays under 200 MB;
#   - SIGTERM ends the program within 3 s with status 0, the pending edit saved, also while
#     the file may still be read;
#   - a meeting handed over while the file named at the start is read is taken after it.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: ics_hostile_e2e.sh <orv program> [case...]}")
shift
here=$(dirname "$(realpath "$0")")
source "$here/private_x.sh"
source "$here/hostile_calendars.sh"
require_tools Xvfb xdotool
begin_e2e
start_private_x
private_runtime_dir

readonly kMaxPeakKb=$((200 * 1024))
readonly kTermMillis=3000
readonly original='  1700000000    1700003600  '
readonly edited='  1700000000    1700003660  '  # after a click on the end's minute

planner_line() { printf '%12d  %12d  ' "$1" "$2"; }
planner() { cat "$dir/ORV122-time-sim.txt" 2>/dev/null || true; }

frame_of() {  # the program's frame, not a box: its title is the caption or the title line
  xdotool search --all --onlyvisible --pid "$pid" --name '^(LUN|Ve |MT )' 2>/dev/null | head -n1
}
boxes() { (xdotool search --all --onlyvisible --pid "$pid" --name '^ORV$' 2>/dev/null || true) | wc -l; }

wait_for_frame() {  # what for
  wait_until 20 eval '[ -n "$(frame_of)" ]' || fail "$1: no window within 20 s: $(cat "$dir/orv.log")"
  frame=$(frame_of)
}

# The title line turns between the two cities every five seconds while the clock runs.
title_turns() {  # what for
  local first
  first=$(xdotool getwindowname "$frame")
  wait_until 20 eval '[ "$(xdotool getwindowname "$frame")" != "$first" ]' ||
    fail "$1: the title stayed '$first'"
}

# The end's minute in the first city's row (canvas 376, 177, below the menu bar and the
# view's edge): the end moves a minute on, and the save waits ten minutes.
edit_planner() { xdotool mousemove --window "$frame" 378 199 click 1; }

# Worked out (its event in the planner file) or refused (a warning box).
wait_for_outcome() {  # what for, the event's planner line or empty
  wait_until 20 eval '[ "$(boxes)" -gt 0 ] || { [ -n "$2" ] && [ "$(planner)" = "$2" ]; }' ||
    fail "$1: neither a warning nor the event within 20 s; planner '$(planner)'"
  if [ "$(boxes)" -gt 0 ]; then
    outcome=refused
    [ "$(boxes)" -eq 1 ] || fail "$1: $(boxes) warning boxes"
  else
    outcome=imported
  fi
}

dismiss_box() {  # what for
  local box deadline=$((SECONDS + 60))
  box=$(xdotool search --all --onlyvisible --pid "$pid" --name '^ORV$' | head -n1)
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool windowfocus --sync "$box" 2>/dev/null && xdotool key Return
    sleep 0.25
    [ "$(boxes)" -eq 0 ] && return 0
  done
  fail "$1: the warning box stays"
}

check_peak() {  # what for
  local kb
  kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  [ "$kb" -lt "$kMaxPeakKb" ] || fail "$1: peak resident memory $((kb / 1024)) MB"
  peak="$((kb / 1024)) MB"
}

terminate() {  # what for
  local started status=0
  wait_for_term_handler "$pid"
  started=$(date +%s%3N)
  kill -TERM "$pid" 2>/dev/null || fail "$1: the program ended by itself: $(cat "$dir/orv.log")"
  # Polled, as tail --pid looks only once a second; a zombie has ended.
  until [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null || echo Z)" = Z ]; do
    [ $(($(date +%s%3N) - started)) -lt 20000 ] || { show_stacks "$pid"; fail "$1: SIGTERM ignored"; }
    sleep 0.02
  done
  term=$(($(date +%s%3N) - started))
  wait "$pid" || status=$?
  orv_pid=""
  [ "$status" -eq 0 ] || fail "$1: exit status $status after SIGTERM"
  [ "$term" -le "$kTermMillis" ] || fail "$1: SIGTERM took $term ms"
}

expect_planner() {  # what for, line
  [ "$(planner)" = "$2" ] || fail "$1: planner file '$(planner)', expected '$2'"
}

# The event's line with the click's minute added to its end.
edited_event() {
  local start end
  read -r start end <<<"$1"
  planner_line "$start" $((end + 60))
}

fresh() {  # case, route
  dir=$work/$1-$2
  mkdir "$dir"
  printf '%s\n' "$original" >"$dir/ORV122-time-sim.txt"
  write_hostile "$1" "$dir/hostile.ics"
  [ "$(stat -c %s "$dir/hostile.ics")" -le 1048576 ] || fail "$1: the file is over 1 MB"
  event=$(hostile_event "$1")
  [ -z "$event" ] || event=$(planner_line $event)
}

at_start() {  # case
  local what="$1 at the start"
  fresh "$1" start
  (cd "$dir" && exec "$orv" hostile.ics) >"$dir/orv.log" 2>&1 &
  pid=$!
  orv_pid=$pid
  wait_for_frame "$what"
  wait_for_outcome "$what" "$event"
  if [ "$outcome" = refused ]; then
    expect_planner "$what" "$original"
    dismiss_box "$what"
  fi
  edit_planner
  title_turns "$what"  # and the click is handled before it
  check_peak "$what"
  terminate "$what"
  if [ "$outcome" = refused ]; then expect_planner "$what" "$edited"; else expect_planner "$what" "$(edited_event "$event")"; fi
  echo "$what: $outcome, title turning, peak $peak, ended $term ms after SIGTERM"
}

handed_over() {  # case
  local what="$1 handed over" status=0
  fresh "$1" handover
  (cd "$dir" && exec "$orv") >"$dir/orv.log" 2>&1 &
  pid=$!
  orv_pid=$pid
  wait_for_frame "$what"
  edit_planner
  title_turns "$what"
  (cd "$dir" && exec timeout -s KILL 60 "$orv" hostile.ics) >"$dir/second.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "$what: the second start exited with $status: $(cat "$dir/second.log")"
  title_turns "$what"
  wait_for_outcome "$what" "$event"
  title_turns "$what"
  check_peak "$what"
  terminate "$what"
  if [ "$outcome" = refused ]; then expect_planner "$what" "$edited"; else expect_planner "$what" "$event"; fi
  echo "$what: $outcome, title turning, peak $peak, ended $term ms after SIGTERM"
}

# SIGTERM while the file may still be read: the reading is given up and the program ends as
# at any other time; whatever the planner held, or the file's event if it was worked out
# first, is in its file.
ended_while_reading() {  # case
  local what="$1, SIGTERM at the start" status=0
  fresh "$1" term-start
  (cd "$dir" && exec "$orv" hostile.ics) >"$dir/orv.log" 2>&1 &
  pid=$!
  orv_pid=$pid
  terminate "$what"
  [ "$(planner)" = "$original" ] || { [ -n "$event" ] && [ "$(planner)" = "$event" ]; } ||
    fail "$what: planner file '$(planner)'"
  echo "$what: ended $term ms after SIGTERM"

  what="$1, SIGTERM after the hand-over"
  fresh "$1" term-handover
  (cd "$dir" && exec "$orv") >"$dir/orv.log" 2>&1 &
  pid=$!
  orv_pid=$pid
  wait_for_frame "$what"
  edit_planner
  title_turns "$what"
  (cd "$dir" && exec timeout -s KILL 60 "$orv" hostile.ics) >"$dir/second.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "$what: the second start exited with $status"
  terminate "$what"
  [ "$(planner)" = "$edited" ] || { [ -n "$event" ] && [ "$(planner)" = "$event" ]; } ||
    fail "$what: planner file '$(planner)'"
  echo "$what: ended $term ms after SIGTERM"
}

# A meeting handed over while the file named at the start is still read waits for that
# reading: the hostile file is refused in its one box and the planner then takes the meeting.
queued_behind_start() {  # case whose file is refused
  local what="$1 at the start, a meeting handed over meanwhile" status=0 meeting
  fresh "$1" queued
  printf '%s\r\n' 'BEGIN:VCALENDAR' 'VERSION:2.0' 'PRODID:-//ORV tests//Queue//EN' \
    'BEGIN:VEVENT' 'UID:queued@example.org' 'DTSTAMP:20260101T000000Z' \
    'DTSTART:20270315T093000Z' 'DTEND:20270315T103000Z' 'END:VEVENT' 'END:VCALENDAR' \
    >"$dir/meeting.ics"
  meeting=$(planner_line 1805103000 1805106600)
  (cd "$dir" && exec "$orv" hostile.ics) >"$dir/orv.log" 2>&1 &
  pid=$!
  orv_pid=$pid
  wait_for_frame "$what"
  (cd "$dir" && exec timeout -s KILL 60 "$orv" meeting.ics) >"$dir/second.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "$what: the second start exited with $status"
  wait_until 20 eval '[ "$(boxes)" -gt 0 ] && [ "$(planner)" = "$meeting" ]' ||
    fail "$what: $(boxes) boxes, planner '$(planner)'"
  [ "$(boxes)" -eq 1 ] || fail "$what: $(boxes) warning boxes"
  dismiss_box "$what"
  title_turns "$what"
  terminate "$what"
  expect_planner "$what" "$meeting"
  echo "$what: refused, then the meeting taken; ended $term ms after SIGTERM"
}

cases=("$@")
[ "${#cases[@]}" -gt 0 ] || mapfile -t cases < <(hostile_cases)
for name in "${cases[@]}"; do
  at_start "$name"
  handed_over "$name"
  ended_while_reading "$name"
done
[ "$#" -gt 0 ] || queued_behind_start exdates-utc
echo "PASS"
