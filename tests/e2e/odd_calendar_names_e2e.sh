#!/usr/bin/env bash
# Calendar files with odd names on the command line, with the real program on a private X
# server:
#   odd_calendar_names_e2e.sh <path of the orv program>
# 1. "orv -- -lead.ics": a name that starts with a dash is imported after "--".
# 2. A name that is not UTF-8, in a folder whose name is not UTF-8, is imported as it stands.
# 3. Two folders whose names differ only in bytes that are not UTF-8 each get their own clock.
# 4. While the running clock shows a warning box (a file that is no calendar), a second start
#    hands it a file named with a space, a line end and Latin-1 bytes by a relative name: the
#    clock takes the event behind the box and the start exits 0.
# 5. A missing file and a 2 MB file handed over change nothing; each start exits 0.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: odd_calendar_names_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
begin_e2e
start_private_x
private_runtime_dir

meeting() {  # file, day: an hour's meeting at 09:30 UTC
  printf '%s\r\n' 'BEGIN:VCALENDAR' 'VERSION:2.0' 'PRODID:-//Test//Test//EN' \
    'BEGIN:VEVENT' 'UID:meeting@example.org' 'DTSTAMP:20260101T000000Z' \
    "DTSTART:${2}T093000Z" "DTEND:${2}T103000Z" 'SUMMARY:Meeting' \
    'END:VEVENT' 'END:VCALENDAR' >"$1"
}

expected_line() {  # day as YYYYMMDD
  local start
  start=$(TZ=UTC date -d "${1:0:4}-${1:4:2}-${1:6:2} 09:30" +%s)
  printf '%12d  %12d  ' "$start" "$((start + 3600))"
}

planner_is() {  # folder, expected line
  [ "$(cat "$1/ORV122-time-sim.txt" 2>/dev/null)" = "$2" ]
}

# Starts the program in a folder with arguments, adds it to pids and waits for its window;
# sets started.
start_in() {
  local folder=$1
  shift
  (cd "$folder" && exec "$orv" "$@") >"$work/start.log" 2>&1 &
  started=$!
  pids+=("$started")
  timeout 60 xdotool search --sync --onlyvisible --pid "$started" >/dev/null 2>&1 ||
    fail "no window for orv $*: $(cat "$work/start.log")"
}

# A second start in a folder where a clock runs: it must end with 0 and say nothing.
hand_over() {
  local folder=$1 status=0
  shift
  (cd "$folder" && exec timeout -s KILL 60 "$orv" "$@") >"$work/hand.out" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "orv $* in a running clock's folder exited with $status"
  [ ! -s "$work/hand.out" ] || fail "orv $* wrote: $(cat "$work/hand.out")"
}

# 1. A leading dash after "--".
mkdir "$work/dash"
meeting "$work/dash/-lead.ics" 20270104
start_in "$work/dash" -- -lead.ics
wait_until 60 planner_is "$work/dash" "$(expected_line 20270104)" ||
  fail "orv -- -lead.ics: the planner file is '$(cat "$work/dash/ORV122-time-sim.txt" 2>/dev/null)'"
echo "orv -- -lead.ics: imported"

# 2. Latin-1 bytes in the folder's and the file's names.
latin=$work/caf$'\xe9'
mkdir "$latin"
meeting "$latin/r"$'\xe9'"union.ics" 20270105
start_in "$latin" "r"$'\xe9'"union.ics"
clock=$started
wait_until 60 planner_is "$latin" "$(expected_line 20270105)" ||
  fail "a name that is not UTF-8: the planner file is '$(cat "$latin/ORV122-time-sim.txt" 2>/dev/null)'"
echo "a name that is not UTF-8: imported"

# 3. The folder beside it, whose name differs only in that byte, has its own clock.
other=$work/caf$'\xe8'
mkdir "$other"
start_in "$other"
echo "the neighbouring folder has its own clock"

# 4. A hand-over behind a warning box.
printf 'Buy milk\n' >"$latin/notes.ics"
hand_over "$latin" notes.ics
timeout 60 xdotool search --all --sync --onlyvisible --pid "$clock" --name '^ORV$' >/dev/null 2>&1 ||
  fail "no warning box for the file that is no calendar"
odd="two words"$'\n'"caf"$'\xe9'".ics"
meeting "$latin/$odd" 20270106
hand_over "$latin" "$odd"
wait_until 60 planner_is "$latin" "$(expected_line 20270106)" ||
  fail "the hand-over behind the box: the planner file is '$(cat "$latin/ORV122-time-sim.txt")'"
kill -0 "$clock" || fail "the clock ended"
echo "a hand-over while a warning box is open: imported"

# 5. A missing file and one over the size limit change nothing.
before=$(cat "$latin/ORV122-time-sim.txt")
hand_over "$latin" missing.ics
{ meeting /dev/stdout 20270107; head -c 2097152 /dev/zero | tr '\0' ' '; } >"$latin/huge.ics"
hand_over "$latin" huge.ics
# Each refusal is a warning box of its own; the planner file stays as it was.
wait_until 60 eval '[ "$(xdotool search --all --onlyvisible --pid "$clock" --name "^ORV\$" 2>/dev/null | wc -l)" -ge 3 ]' ||
  fail "not one warning box each for the broken, the missing and the huge file"
[ "$(cat "$latin/ORV122-time-sim.txt")" = "$before" ] || fail "a refused file changed the planner"
kill -0 "$clock" || fail "the clock ended"
echo "a missing and a huge file: refused, the planner unchanged"

echo "PASS"
