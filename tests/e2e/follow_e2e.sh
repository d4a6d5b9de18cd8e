#!/usr/bin/env bash
# The real program follows a calendar on a private X server, its wall clock faked by
# libfaketime to run from 2027-03-01 09:00 UTC on, with python-dbusmock's notification daemon
# on a private session bus:
#   follow_e2e.sh <path of the orv program>
# 1. "orv --follow cal.ics" (a relative name): the settings keep the absolute path, the
#    planner holds the next event and its reminder is given; at that event's end the planner
#    moves on to the next by itself and that one's reminder is given too.
# 2. The file replaced by a rename, as synchronisers write: the change is taken within
#    seconds; a series with a cancelled and a moved occurrence: the planner holds the moved
#    one.
# 3. "orv --follow calendars/" handed to the running clock: every file of the folder counts,
#    and a file added to it is taken within seconds.
# 4. A restart keeps following the folder; "orv --unfollow" handed to it ends following, and
#    the planner keeps its event.
# State is read from the settings file and the planner's file, as the program writes them.
# Exit 77 (skipped) when Xvfb, xdotool, xwd, ImageMagick, dbus-daemon, dbus-send, libfaketime
# or python3-dbusmock is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: follow_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool xwd convert dbus-daemon dbus-send
/usr/bin/python3 -c 'import dbusmock' 2>/dev/null || { echo "SKIP: python3-dbusmock not installed"; exit 77; }
find_libfaketime
begin_e2e
start_private_x
private_runtime_dir

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
pids+=("$!")
wait_until 60 test -s "$work/bus" || fail "dbus-daemon did not start: $(cat "$work/bus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
/usr/bin/python3 -m dbusmock --template notification_daemon >"$work/mock.log" 2>&1 &
pids+=("$!")
has_service() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null |
    grep -q 'boolean true'
}
wait_until 60 has_service || fail "no notification daemon: $(cat "$work/mock.log")"
notices() {  # how many notifications the service received
  dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.freedesktop.DBus.Mock.GetCalls | grep -c '"Notify"' || true
}
calls() {
  dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.freedesktop.DBus.Mock.GetCalls
}

t0=$(date -u -d '2027-03-01 09:00:00' +%s)
shift_s=$(printf '%+d' $((t0 - $(date +%s))))
stamp() { date -u -d "@$1" +%Y%m%dT%H%M%SZ; }

vevent() {  # uid start end summary [extra lines...]
  local uid=$1 start=$2 end=$3 summary=$4
  shift 4
  printf '%s\r\n' 'BEGIN:VEVENT' "UID:$uid" 'DTSTAMP:20270101T000000Z' "DTSTART:$(stamp "$start")" \
    "DTEND:$(stamp "$end")" "SUMMARY:$summary" "$@" 'END:VEVENT'
}
calendar() {  # file, then the events' text; written beside it and renamed into place
  local file=$1
  shift
  # Each event's text lost its last line feed to the command substitution that made it.
  { printf '%s\r\n' 'BEGIN:VCALENDAR' 'VERSION:2.0' 'PRODID:-//Test//Test//EN'
    printf '%s\n' "$@"
    printf '%s\r\n' 'END:VCALENDAR'; } >"$file.part"
  mv "$file.part" "$file"
}

planner_start() { awk '{print $1; exit}' "$work/run/ORV122-time-sim.txt" 2>/dev/null; }
planner_is() { [ "$(planner_start)" = "$1" ]; }
follow_line() { sed -n '5p' "$work/run/ORV122-setting.ini"; }
expect_planner() {  # start, what, [the faked moment after which it is due; now]
  local due=${3:-0} now=$(($(date +%s) + shift_s))
  wait_until $((30 + (due > now ? due - now : 0))) planner_is "$1" ||
    fail "$2: the planner starts at '$(planner_start)', expected $1 ($(stamp "$1")): $(cat "$work/orv.log")"
  echo "$2: the planner holds the event at $(stamp "$1")"
}
start_clock() {  # the clock in $work/run with the faked time, any arguments
  start_orv env TZ=UTC LD_PRELOAD="$libfaketime" FAKETIME="$shift_s" FAKETIME_NO_CACHE=1 \
    "$orv" "$@"
}
hand_over() {  # a second start in $work/run with these arguments: it exits 0 at once
  local status=0
  (cd "$work/run" && exec timeout -s KILL 60 "$orv" "$@") >"$work/second.out" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "'orv $*' exited with $status: $(cat "$work/second.out")"
  kill -0 "$orv_pid" || fail "the running clock ended"
}
city0_start() { TZ=XXX-9 LC_ALL=C date -d "@$1" '+Veldor %-H:%M %a %-m/%-d'; }

# 1. A plain file, its two events, each event's reminder (five minutes before) once.
mkdir "$work/run"
a_start=$((t0 + 45)) a_end=$((t0 + 55)) b_start=$((t0 + 90))
calendar "$work/run/cal.ics" "$(vevent alpha@x $a_start $a_end Alpha)" \
  "$(vevent beta@x $b_start $((b_start + 600)) Beta)"
printf '%12d  %12d  %12d  \n' $((t0 - 7200)) $((t0 - 3600)) 5 >"$work/run/ORV122-time-sim.txt"
start_clock --follow cal.ics
[ "$(follow_line)" = "  FOLLOW  $work/run/cal.ics" ] ||
  fail "the settings' follow line is '$(follow_line)'"
expect_planner $a_start "a file"
wait_until 30 eval '[ "$(notices)" -ge 1 ]' || fail "no reminder of the first event: $(calls)"
expect_planner $b_start "the first event's end, without a change of the file" $a_end
wait_until 30 eval '[ "$(notices)" -ge 2 ]' || fail "no reminder of the second event: $(calls)"
received=$(calls)
[ "$(notices)" -eq 2 ] || fail "$(notices) notifications: $received"
first=$(city0_start $a_start) second=$(city0_start $b_start)
[[ $received == *"$first"*"$second"* ]] ||
  fail "the notifications do not name '$first', then '$second': $received"
echo "each event's reminder was given once, in order"

# 2. Replaced by a rename: taken within seconds. Then a daily series whose first occurrence
#    is cancelled and whose second is moved two hours on.
c_start=$((t0 + 3600))
calendar "$work/run/cal.ics" "$(vevent beta@x $c_start $((c_start + 600)) Beta)"
expect_planner $c_start "the file replaced"
s_start=$((t0 + 7200))
calendar "$work/run/cal.ics" \
  "$(vevent daily@x $s_start $((s_start + 900)) Daily 'RRULE:FREQ=DAILY;COUNT=3' \
    "EXDATE:$(stamp $s_start)")" \
  "$(vevent daily@x $((s_start + 86400 + 7200)) $((s_start + 86400 + 8100)) Moved \
    "RECURRENCE-ID:$(stamp $((s_start + 86400)))")"
expect_planner $((s_start + 86400 + 7200)) "a cancelled, then a moved occurrence"

# 3. A folder handed to the running clock by a relative name.
mkdir "$work/run/calendars"
calendar "$work/run/calendars/one.ics" "$(vevent one@x $((t0 + 5000)) $((t0 + 5600)) One)"
calendar "$work/run/calendars/two.ics" "$(vevent two@x $((t0 + 4000)) $((t0 + 4600)) Two)"
hand_over --follow calendars/
wait_until 30 eval '[ "$(follow_line)" = "  FOLLOW  $work/run/calendars/" ]' ||
  fail "the settings' follow line is '$(follow_line)'"
expect_planner $((t0 + 4000)) "a folder handed over"
calendar "$work/run/calendars/three.ics" "$(vevent three@x $((t0 + 3000)) $((t0 + 3300)) Three)"
expect_planner $((t0 + 3000)) "a file added to the folder"

# 4. A restart keeps following; the strip shows the day's other events; --unfollow handed
#    over ends it.
stop_orv
sed -i '2s/$/1  /' "$work/run/ORV122-setting.ini"  # the day strip's switch
start_clock
calendar "$work/run/calendars/four.ics" "$(vevent four@x $((t0 + 2000)) $((t0 + 2300)) Four)"
expect_planner $((t0 + 2000)) "after a restart, a file added"
# The calendar's events are drawn in one colour of their own, #006470, found nowhere else.
event_pixels() { xwd -silent -root | convert xwd:- txt:- | grep -c '#006470' || true; }
wait_until 30 eval '[ "$(event_pixels)" -gt 0 ]' ||
  fail "the day strip draws none of the folder's other events of the day"
echo "the day strip draws the day's other events ($(event_pixels) pixels)"
hand_over --unfollow
wait_until 30 eval '[ -z "$(follow_line)" ]' || fail "still following: '$(follow_line)'"
planner_is $((t0 + 2000)) || fail "unfollowed, the planner moved to $(planner_start)"
wait_until 30 eval '[ "$(event_pixels)" -eq 0 ]' ||
  fail "unfollowed, the strip still draws $(event_pixels) pixels of calendar events"
echo "unfollowed: the settings have no follow line, the planner keeps its event, the strip none"
stop_orv
echo "PASS"
