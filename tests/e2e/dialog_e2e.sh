#!/usr/bin/env bash
# End-to-end run of the settings dialog on a private X server, driven as a person drives it:
#   dialog_e2e.sh <path of the orv program>
# A right press in the clock band (below the menu bar), then Settings..., the first item. The
# menu may take a moment to map: the press is tried again if no dialog follows.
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

kill -TERM "$orv_pid"
timeout 20 tail --pid="$orv_pid" -f /dev/null || fail "the program did not end on SIGTERM"
wait "$orv_pid" || fail "exit status $? after SIGTERM"
orv_pid=""
echo "PASS"
