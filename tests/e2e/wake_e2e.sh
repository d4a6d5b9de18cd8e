#!/usr/bin/env bash
# The real program in normal mode on a private X server, its wall clock faked by libfaketime
# to run from 2026-12-19 15:59 UTC on: for a minute every five-second slot of the UTC minute
# shows its title once, the right one, within a few milliseconds of the slot's start.
#   wake_e2e.sh <path of the orv program> [seconds, default 60]
# The clock is faked by a whole number of seconds (FAKETIME="+N"), so the faked time of a
# title change is the real time the X server reports it at, plus N.
# Exit 77 (skipped) when Xvfb, xdotool, xprop or libfaketime is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: wake_e2e.sh <orv program> [seconds]}")
seconds=${2:-60}
late_limit_ms=${ORV_WAKE_LATE_LIMIT_MS:-50}
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool xprop stdbuf
find_libfaketime
begin_e2e
start_private_x
private_runtime_dir

target=$(date -u -d '2026-12-19 15:59:00' +%s)
shift_s=$((target - $(date +%s)))
mkdir "$work/run"
(cd "$work/run" && TZ=UTC LD_PRELOAD=$libfaketime FAKETIME="${shift_s}" FAKETIME_NO_CACHE=1 \
  exec "$orv") >"$work/orv.log" 2>&1 &
orv_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$orv_pid" 2>/dev/null | head -n1) ||
  fail "no window mapped: $(cat "$work/orv.log")"

# Every change of the title with the real time it was seen at, in microseconds.
(stdbuf -oL xprop -spy -id "$window" _NET_WM_NAME | while IFS= read -r line; do
  printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"
done) >"$work/titles" 2>/dev/null &
spy_pid=$!
pids+=("$spy_pid")
# xprop reports the title it finds at once: from then on it sees every change.
wait_until 60 test -s "$work/titles" || fail "xprop -spy reported nothing"
start_us=$(( $(date +%s%6N) ))
sleep "$seconds"
end_us=$(( $(date +%s%6N) ))
kill "$spy_pid" 2>/dev/null || true
spy_pid=""
kill -0 "$orv_pid" 2>/dev/null || fail "the program ended: $(cat "$work/orv.log")"

# Worked out independently of the program, with the C library's own zone rules: city 0 for
# the even slots of the minute, city 1 for the odd ones.
expected_title() {  # faked UTC second -> the title of its slot
  if (( ($1 % 60 / 5) % 2 == 0 )); then
    TZ=XXX-9 date -d "@$1" '+Ve  %-H:%M  %-m/%-d'
  else
    TZ='PST8PDT,M3.2.0,M11.1.0' date -d "@$1" '+MT  %-H:%M  %-m/%-d'
  fi
}

# The slots that begin strictly inside the watched span, in faked seconds.
first_slot=$(( ((start_us / 1000000 + shift_s) / 5 + 1) * 5 ))
last_slot=$(( ((end_us / 1000000 + shift_s) / 5) * 5 - 5 ))
declare -A seen_count=()
lates=()
while read -r us text; do
  (( us >= start_us && us <= end_us )) || continue
  fake_ms=$(( us / 1000 + shift_s * 1000 ))
  slot=$(( fake_ms / 5000 * 5 ))
  late=$(( fake_ms - slot * 1000 ))
  title=${text#*= \"}
  title=${title%\"}
  want=$(expected_title "$slot")
  [ "$title" = "$want" ] || fail "at faked $(date -u -d "@$slot" +%T) +${late} ms: title '$title', expected '$want'"
  seen_count[$slot]=$(( ${seen_count[$slot]:-0} + 1 ))
  (( slot >= first_slot && slot <= last_slot )) && lates+=("$late")
done <"$work/titles"
for (( s = first_slot; s <= last_slot; s += 5 )); do
  n=${seen_count[$s]:-0}
  [ "$n" -eq 1 ] || fail "slot $(date -u -d "@$s" +%T) shown $n times"
done
sorted=$(printf '%s\n' "${lates[@]}" | sort -n)
worst=$(tail -n1 <<<"$sorted")
median=$(sed -n "$(( (${#lates[@]} + 1) / 2 ))p" <<<"$sorted")
echo "slots $(date -u -d "@$first_slot" +%T) to $(date -u -d "@$last_slot" +%T) (faked): ${#lates[@]} titles, each once; lateness median ${median} ms, worst ${worst} ms"
(( ${#lates[@]} >= seconds / 5 - 2 )) || fail "only ${#lates[@]} slots seen"
(( worst <= late_limit_ms )) || fail "a title came ${worst} ms after its slot began (limit ${late_limit_ms} ms)"
echo "PASS"
