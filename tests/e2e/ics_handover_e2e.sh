#!/usr/bin/env bash
# Calendar files on the command line, with the real program on a private X server:
#   ics_handover_e2e.sh <path of the orv program>
# 1. "orv meeting.ics" where no clock runs: a clock starts with the file's event in its
#    planner file.
# 2. "orv meeting.ics" (a relative name) in a folder where a clock runs: that clock's planner
#    file takes the event, and the start exits 0 without output.
# 3. A file that is no calendar handed over the same way: the start exits 0, the running
#    clock says why in a warning box and its planner file stays as it was.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: ics_handover_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
begin_e2e
start_private_x
private_runtime_dir

planner_line() {  # the planner file's line for a start and an end in UTC seconds
  printf '%12d  %12d  \n' "$1" "$2"
}

meeting() {  # file, day: an hour's meeting at 09:30 Berlin time, written as Outlook does
  printf '%s\r\n' 'BEGIN:VCALENDAR' 'VERSION:2.0' 'PRODID:-//Test//Test//EN' \
    'BEGIN:VTIMEZONE' 'TZID:W. Europe Standard Time' \
    'BEGIN:STANDARD' 'DTSTART:16010101T030000' 'TZOFFSETFROM:+0200' 'TZOFFSETTO:+0100' \
    'RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10' 'END:STANDARD' \
    'BEGIN:DAYLIGHT' 'DTSTART:16010101T020000' 'TZOFFSETFROM:+0100' 'TZOFFSETTO:+0200' \
    'RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3' 'END:DAYLIGHT' 'END:VTIMEZONE' \
    'BEGIN:VEVENT' 'UID:meeting@example.org' 'DTSTAMP:20260101T000000Z' \
    "DTSTART;TZID=W. Europe Standard Time:${2}T093000" \
    "DTEND;TZID=W. Europe Standard Time:${2}T103000" 'SUMMARY:Meeting' \
    'END:VEVENT' 'END:VCALENDAR' >"$1"
}

expected_line() {  # day as YYYYMMDD
  local day="${1:0:4}-${1:4:2}-${1:6:2}"
  planner_line "$(TZ=Europe/Berlin date -d "$day 09:30" +%s)" \
    "$(TZ=Europe/Berlin date -d "$day 10:30" +%s)"
}

planner_is() {  # folder, expected line
  [ "$(cat "$1/ORV122-time-sim.txt" 2>/dev/null)" = "$(printf '%s' "$2")" ]
}

# 1. No clock runs yet: the start is the clock, and its planner has the event.
mkdir "$work/run" "$work/fresh"
meeting "$work/fresh/first.ics" 20270614
(cd "$work/fresh" && exec "$orv" first.ics) >"$work/fresh.out" 2>&1 &
fresh=$!
pids+=("$fresh")
timeout 60 xdotool search --sync --onlyvisible --pid "$fresh" >/dev/null 2>&1 ||
  fail "no window for the start with a calendar file: $(cat "$work/fresh.out")"
wait_until 60 planner_is "$work/fresh" "$(expected_line 20270614)" ||
  fail "the planner file of the first start: '$(cat "$work/fresh/ORV122-time-sim.txt" 2>/dev/null)'"
echo "first start with a calendar file: the planner holds its event"

# 2. A clock runs in $work/run: a second start hands it the file by a relative name.
planner_line 1700000000 1700003600 >"$work/run/ORV122-time-sim.txt"
start_orv "$orv"
meeting "$work/run/meeting.ics" 20270315
status=0
(cd "$work/run" && exec timeout -s KILL 60 "$orv" meeting.ics) >"$work/second.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start exited with $status: $(cat "$work/second.out")"
[ ! -s "$work/second.out" ] || fail "the second start wrote: $(cat "$work/second.out")"
wait_until 60 planner_is "$work/run" "$(expected_line 20270315)" ||
  fail "the running clock's planner file: '$(cat "$work/run/ORV122-time-sim.txt")'"
kill -0 "$orv_pid" || fail "the running clock ended"
echo "second start: the running clock took the event, the start exited 0"

# 3. Not a calendar: one warning box in the running clock, the planner file as it was.
before=$(cat "$work/run/ORV122-time-sim.txt")
printf 'Buy milk\n' >"$work/run/notes.ics"
status=0
(cd "$work/run" && exec timeout -s KILL 60 "$orv" notes.ics) >"$work/third.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the start with a broken file exited with $status"
timeout 60 xdotool search --all --sync --onlyvisible --pid "$orv_pid" --name '^ORV$' >/dev/null 2>&1 ||
  fail "no warning box for the broken file"
[ "$(cat "$work/run/ORV122-time-sim.txt")" = "$before" ] || fail "the broken file changed the planner"
echo "broken file: a warning, the planner unchanged"

stop_orv any-status
echo "PASS"
