#!/usr/bin/env bash
# End-to-end run of the clock with the day strip, on a private X server:
#   daystrip_e2e.sh <path of the orv program>
# 1. Strip off: the window's height as it always was.
# 2. Strip on: the window is taller by the strip's 88 rows; a left click on the strip's
#    column for 10:00 (or 11:00) of Veldor's day moves the event there with its length, and
#    the pending save is written at the end; the settings file is not rewritten.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: daystrip_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
begin_e2e
start_private_x
private_runtime_dir
mkdir "$work/run"
settings="$work/run/ORV122-setting.ini"
planner="$work/run/ORV122-time-sim.txt"
cities='"Veldor"                "Ve"      9.0    0.0
"Mar Tesa"              "MT"     -8.0    1.0  8:30-17:00'

# The event: two days ahead on the hour, 1 h 30 min long. Veldor (+9, no summer time)
# begins its day at 15:00 UTC.
now=$(date -u +%s)
start=$(( (now / 3600 + 48) * 3600 ))
end=$((start + 5400))
veldor_day=$(( (start + 9 * 3600) / 86400 * 86400 - 9 * 3600 ))
# The column clicked: 10:00 Veldor time, or 11:00 when the event already starts at 10:00.
column=10
[ "$start" -ne $((veldor_day + 36000)) ] || column=11

window_height() {
  local w
  w=$(timeout 60 xdotool search --sync --onlyvisible --pid "$orv_pid" --name '^(Ve|MT) ' | head -n1) ||
    fail "no title line: $(cat "$work/orv.log")"
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$HEIGHT"
}

# Run 1: strip off.
printf '  1.22\nNORMAL  0  0  600  128  \n%s\n' "$cities" >"$settings"
printf '%12d  %12d  \n' "$start" "$end" >"$planner"
start_orv "$orv"
height_off=$(window_height)
stop_orv
echo "strip off: window height $height_off"

# Run 2: strip on.
printf '  1.22\nNORMAL  0  0  600  128  1  \n%s\n' "$cities" >"$settings"
cp "$settings" "$work/settings.before"
start_orv "$orv"
height_on=$(window_height)
[ "$height_on" -eq $((height_off + 88)) ] || fail "strip on: height $height_on, off $height_off"
echo "strip on: window height $height_on"
# The column's middle (canvas x 36 + 15 * column + 7, Mar Tesa's row at y 330), below the
# menu bar and the view's edge as the planner's clicks are.
wait_for_term_handler "$orv_pid"
xdotool mousemove --window "$window" $((36 + 15 * column + 7 + 2)) $((330 + 22)) click 1
stop_orv
moved=$((veldor_day + column * 3600))
expected=$(printf '%12d  %12d  ' "$moved" "$((moved + 5400))")
[ "$(cat "$planner")" = "$expected" ] ||
  fail "planner file '$(cat "$planner")', expected '$expected'"
cmp -s "$settings" "$work/settings.before" || fail "settings rewritten: $(cat "$settings")"
echo "a click on the strip moved the event to $column:00 Veldor time, its length kept"
echo "PASS"
