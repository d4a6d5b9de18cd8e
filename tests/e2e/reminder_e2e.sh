#!/usr/bin/env bash
# The real program on a private X server and a private session bus whose notification
# service is python-dbusmock's notification daemon: an event that starts in three minutes
# with a reminder five minutes before is given at once as one notification, with the start
# in both cities worked out here with the C library's own zone rules. Prints the call as the
# service received it.
#   reminder_e2e.sh <path of the orv program>
# Exit 77 (skipped) when Xvfb, xdotool, dbus-daemon, dbus-send or python3-dbusmock is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: reminder_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool dbus-daemon dbus-send
/usr/bin/python3 -c 'import dbusmock' 2>/dev/null || { echo "SKIP: python3-dbusmock not installed"; exit 77; }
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
calls() {
  dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.freedesktop.DBus.Mock.GetCalls
}

mkdir "$work/run"
start=$(( $(date +%s) + 180 ))
printf '%12d  %12d  %12d  \n' "$start" $((start + 3600)) 5 >"$work/run/ORV122-time-sim.txt"
start_orv env TZ=UTC "$orv"
wait_until 60 eval 'calls | grep -q "Notify"' || fail "no notification: $(calls)"
received=$(calls)

city0=$(TZ=XXX-9 LC_ALL=C date -d "@$start" '+Veldor %-H:%M %a %-m/%-d')
city1=$(TZ='PST8PDT,M3.2.0,M11.1.0' LC_ALL=C date -d "@$start" '+Mar Tesa %-H:%M %a %-m/%-d')
# The call's values in order, as dbus-send prints them (the time stamp left out).
values=$(grep -oE '(string "[^"]*"|uint32 [0-9]+|byte [0-9]+|int32 -?[0-9]+)' <<<"$received")
expected=$(printf '%s\n' 'string "Notify"' 'string "ORV"' 'uint32 0' 'string "orv"' \
  'string "in 3 minutes"' "string \"$city0 · $city1\"" 'string "desktop-entry"' \
  'string "org.example.orv"' 'string "urgency"' 'byte 1' 'int32 -1')
[ "$values" = "$expected" ] || fail "the service received $received, expected $expected"
echo "the notification daemon received: $received"
stop_orv
