#!/usr/bin/env bash
# End-to-end run of the settings dialog on a private X server, driven as a person drives it:
#   dialog_e2e.sh <path of the orv program>
# A right press in the clock band, Settings..., "tokyo" typed into the first city's zone
# search, the first match chosen, OK: then the settings file holds the Tokyo city with its
# zone and offsets, and the title shows Tokyo's time.
# Every step waits for what it needs (the menu on screen, the dialog mapped and focused, the
# dialog gone) with a generous deadline, so a loaded machine only makes it slower.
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

# wait_for SECONDS COMMAND...: runs the command every tenth of a second until it succeeds;
# fails when the deadline passes first.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# A mapped window of the program besides its main window: the context menu once pressed.
menu_shown() {
  local shown
  shown=$(xdotool search --onlyvisible --pid "$orv_pid" 2>/dev/null) || return 1
  grep -qvx "$window" <<<"$shown"
}

dialog_shown() {
  dialog=$(xdotool search --onlyvisible --name '^ORV Settings$' 2>/dev/null | head -n1)
  [ -n "$dialog" ]
}

dialog_focused() {
  xdotool windowfocus "$dialog" 2>/dev/null || true
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ]
}

mkdir "$work/run"
start_orv "$orv"

# The press lands in the clock band below the menu bar; the menu shows where it was pressed.
# Once it is on screen it has the keyboard: Down selects Settings..., Return opens it.
xdotool mousemove --window "$window" 120 60 click 3
wait_for 60 menu_shown || fail "no context menu: $(cat "$work/orv.log")"
xdotool key Down Return
wait_for 60 dialog_shown || fail "no settings dialog: $(cat "$work/orv.log")"
wait_for 60 dialog_focused || fail "the settings dialog took no focus"
# The first city's name has the focus; then short name, the kind of city, the zone search.
# The keys queue in order: Down moves into the list filtered by then and chooses its first
# zone, Return presses OK.
xdotool key Tab Tab Tab
xdotool type --delay 50 'tokyo'
xdotool key Down Return
dialog_gone() { ! xdotool search --onlyvisible --name '^ORV Settings$' >/dev/null 2>&1; }
wait_for 60 dialog_gone || fail "the dialog stayed open"

settings="$work/run/ORV122-setting.ini"
line3=$(sed -n 3p "$settings")
[ "$line3" = '"Tokyo"                 "To"      9.0    0.0  Asia/Tokyo' ] ||
  fail "city line '$line3'"
[ "$(sed -n 4p "$settings")" = '"Mar Tesa"              "MT"     -8.0    1.0' ] ||
  fail "second city line '$(sed -n 4p "$settings")'"

# The title shows city 0 in the even five-second slots of the UTC minute. The time is read
# before and after the title, so a slow read cannot make a minute's turn look wrong.
tokyo_title() { TZ=Asia/Tokyo date -d "@$1" '+To  %-H:%M  %-m/%-d'; }
title_is_tokyo() {
  before=$(date -u +%s)
  title=$(xdotool getwindowname "$window")
  after=$(date -u +%s)
  [[ "$title" == "To  "* ]]
}
wait_for 60 title_is_tokyo || fail "no title of Tokyo's slot: '$title'"
matched=0
for ((s = before - 1; s <= after; ++s)); do
  [ "$title" = "$(tokyo_title "$s")" ] && matched=1
done
[ "$matched" -eq 1 ] || fail "title '$title', expected '$(tokyo_title "$before")'"
echo "title: $title"

stop_orv
echo "PASS"
