#!/usr/bin/env bash
# End-to-end run of the settings dialog on a private X server, driven as a person drives it:
#   dialog_e2e.sh <path of the orv program>
# A right press in the clock band, Settings..., "tokyo" typed into the first city's zone
# search, the first match chosen, OK: then the settings file holds the Tokyo city with its
# zone and the title shows Tokyo's time.
# Exit 77 (skipped) when Xvfb, xdotool or the zone files are missing.
set -euo pipefail

orv=$(realpath "${1:?usage: dialog_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
[ -e /usr/share/zoneinfo/Asia/Tokyo ] || { echo "SKIP: tzdata not installed"; exit 77; }
begin_e2e
start_private_x
private_runtime_dir
unset TZ  # the program keeps its own time zones; the machine's must not matter

mkdir "$work/run"
start_orv "$orv"
sleep 0.5

# The press lands below the menu bar. The menu may take a moment to map: the press is tried
# again if no dialog follows.
dialog=""
for _ in 1 2 3; do
  xdotool mousemove --window "$window" 120 60 click 3
  sleep 0.7
  xdotool key Down Return
  dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^ORV Settings$' 2>/dev/null | head -n1) && break
  xdotool key Escape
done
[ -n "$dialog" ] || fail "no settings dialog: $(cat "$work/orv.log")"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
# The first city's name has the focus; then short name, the kind of city, the zone search.
xdotool key Tab Tab Tab
xdotool type --delay 50 'tokyo'
sleep 0.3
xdotool key Down
sleep 0.3
xdotool key Return
timeout 10 bash -c "while xdotool search --onlyvisible --name '^ORV Settings\$' >/dev/null 2>&1; do sleep 0.2; done" ||
  fail "the dialog stayed open"

settings="$work/run/ORV122-setting.ini"
line3=$(sed -n 3p "$settings")
[ "$line3" = '"Tokyo"                 "To"      9.0    0.0  Asia/Tokyo' ] ||
  fail "city line '$line3'"
[ "$(sed -n 4p "$settings")" = '"Mar Tesa"              "MT"     -8.0    1.0' ] ||
  fail "second city line '$(sed -n 4p "$settings")'"

# The title shows city 0 in the even five-second slots of the UTC minute.
for _ in $(seq 60); do
  title=$(xdotool getwindowname "$window")
  [[ "$title" == "To  "* ]] && break
  sleep 0.25
done
now=$(date -u +%s)
expected="To  $(TZ=Asia/Tokyo date -d "@$now" '+%-H:%M  %-m/%-d')"
earlier="To  $(TZ=Asia/Tokyo date -d "@$((now - 1))" '+%-H:%M  %-m/%-d')"
[ "$title" = "$expected" ] || [ "$title" = "$earlier" ] || fail "title '$title', expected '$expected'"
echo "title: $title"

stop_orv
echo "PASS"
