#!/usr/bin/env bash
# The real program on a private X server and a private session bus whose notification
# service is python-dbusmock's notification daemon: an event that starts in three minutes
# with a reminder five minutes before is given at once as one notification, with the start
# in both cities worked out here with the C library's own zone rules. Prints the call as the
# service received it.
#   reminder_e2e.sh <path of the orv program>
# Exit 77 (skipped) when Xvfb, xdotool, dbus-daemon, gdbus or python3-dbusmock is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: reminder_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool dbus-daemon gdbus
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
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.freedesktop.Notifications 2>/dev/null |
    grep -q true
}
wait_until 60 has_service || fail "no notification daemon: $(cat "$work/mock.log")"
calls() {
  gdbus call --session --dest org.freedesktop.Notifications \
    --object-path /org/freedesktop/Notifications --method org.freedesktop.DBus.Mock.GetCalls
}

mkdir "$work/run"
start=$(( $(date +%s) + 180 ))
printf '%12d  %12d  %12d  \n' "$start" $((start + 3600)) 5 >"$work/run/ORV122-time-sim.txt"
start_orv env TZ=UTC "$orv"
wait_until 60 eval 'calls | grep -q "Notify"' || fail "no notification: $(calls)"
received=$(calls)

city0=$(TZ=XXX-9 LC_ALL=C date -d "@$start" '+Veldor %-H:%M %a %-m/%-d')
city1=$(TZ='PST8PDT,M3.2.0,M11.1.0' LC_ALL=C date -d "@$start" '+Mar Tesa %-H:%M %a %-m/%-d')
for want in "'Notify'" "'ORV'" "uint32 0" "'orv'" "'in 3 minutes'" "'$city0 · $city1'" \
  "'desktop-entry': <'org.example.orv'>" "'urgency': <byte 0x01>" "-1"; do
  [[ "$received" == *"$want"* ]] || fail "the call lacks $want: $received"
done
[ "$(grep -o "'Notify'" <<<"$received" | wc -l)" -eq 1 ] || fail "more than one call: $received"
echo "the notification daemon received: $received"
stop_orv
