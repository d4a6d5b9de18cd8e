#!/usr/bin/env bash
# The clock read by a screen reader's route, on a private X server and a private session
# bus with its own accessibility bus:
#   access_e2e.sh <path of the orv program>
# 1. Over AT-SPI (python3-pyatspi): both cities' rows read the times date(1) gives for their
#    offsets, the calendar has a cell of Veldor's today, and the "increase" action on
#    Veldor's start hour steps it; the planner file, written at the end of the run, holds the
#    start an hour later.
# 2. With the keyboard (xdotool): Tab to Veldor's start minute, Up three times, Escape: the
#    start is three minutes later and the calendar did not move; with no figure focused, Down
#    still scrolls the calendar (the planner's figures read the same, the fortnight's name
#    changes); Shift+F10 and the menu key open the context menu.
# Exit 77 (skipped) when a tool is missing or the accessibility bus cannot be started.
set -euo pipefail

orv=$(realpath "${1:?usage: access_e2e.sh <orv program>}")
here=$(dirname "$(realpath "$0")")
source "$here/private_x.sh"
source "$here/a11y_bus.sh"
require_tools Xvfb xdotool
require_a11y_tools
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi not installed"; exit 77; }
in_private_session "$0" "$@"

begin_e2e
start_private_x
private_runtime_dir
unset TZ
export LC_ALL=C
start_a11y_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A spoken city row, name and zone given, at UTC second $3: time, weekday, day, month, year.
spoken() {
  local name=$1 zone=$2 s=$3
  echo "$name: $(TZ=$zone date -d "@$s" '+%-H:%M, %A %-d %B %Y')"
}
city_texts() {
  local s=$1
  spoken Veldor XXX-9 "$s"
  spoken "Mar Tesa" 'PST8PDT,M3.2.0,M11.1.0' "$s"
}

# The event starts at the next full minute and lasts two hours.
mkdir "$work/run"
now=$(date -u +%s)
start=$(( (now / 60 + 1) * 60 ))
printf '%12d  %12d  \n' "$start" "$((start + 7200))" >"$work/run/ORV122-time-sim.txt"
planner_start() { awk '{ print $1 }' "$work/run/ORV122-time-sim.txt"; }

# Run 1: the tree over AT-SPI.
start_orv "$orv"
before=$(date -u +%s)
mapfile -t expected < <(city_texts "$((before - 5))"; city_texts "$before"; city_texts "$((before + 60))")
/usr/bin/python3 "$here/access_tree.py" "$orv_pid" "Veldor start hour" "${expected[@]}" \
  >"$work/tree.txt" || { cat "$work/tree.txt"; fail "reading the accessible tree"; }
cat "$work/tree.txt"
stop_orv
[ "$(planner_start)" -eq $((start + 3600)) ] ||
  fail "planner file starts at $(planner_start), expected $((start + 3600))"
echo "the increase action moved the saved start by an hour"

# Run 2: the keyboard. The window is focused; Tab enters the planner at city 0's month.
printf '%12d  %12d  \n' "$start" "$((start + 7200))" >"$work/run/ORV122-time-sim.txt"
start_orv "$orv"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
read_tree() {
  /usr/bin/python3 - "$orv_pid" <<'PY'
import sys, time, pyatspi
pid = int(sys.argv[1])
def walk(n):
    yield n
    for c in n:
        if c is not None:
            yield from walk(c)
for _ in range(150):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            nodes = [n for n in walk(app) if n.getRoleName() in ("table", "spin button")]
            if any(n.getRoleName() == "table" for n in nodes):
                for n in nodes:
                    value = n.queryValue().currentValue if n.getRoleName() == "spin button" else ""
                    print(f"{n.name}={value}")
                sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
PY
}
read_tree >"$work/before.txt" || fail "no accessible tree"
figure() { grep "^$1=" "$2" | cut -d= -f2 | cut -d. -f1; }
# The figures a scroll must leave alone (the rest time moves with the clock).
event_figures() { grep -E '^(Veldor|Mar Tesa|duration) ' "$1"; }
# Reads the tree until the condition (a shell function of the reading) holds.
wait_for() {
  for _ in $(seq 50); do
    read_tree >"$work/now.txt" && "$@" && return 0
    sleep 0.2
  done
  return 1
}
minute_before=$(figure "Veldor start minute" "$work/before.txt")
stepped_three() { [ "$(figure "Veldor start minute" "$work/now.txt")" -eq $(( (minute_before + 3) % 60 )) ]; }
xdotool key --window "$window" Tab Tab Tab Tab Tab
xdotool key --window "$window" Up Up Up Escape
wait_for stepped_three ||
  fail "start minute $minute_before -> $(figure "Veldor start minute" "$work/now.txt") after Up three times"
[ "$(grep '^calendar' "$work/now.txt")" = "$(grep '^calendar' "$work/before.txt")" ] ||
  fail "the calendar moved while a figure had the focus"
echo "keyboard: start minute $minute_before -> $(figure "Veldor start minute" "$work/now.txt"), calendar still"
cp "$work/now.txt" "$work/stepped.txt"
scrolled() { [ "$(grep '^calendar' "$work/now.txt")" != "$(grep '^calendar' "$work/stepped.txt")" ]; }
xdotool key --window "$window" Down
wait_for scrolled || fail "Down did not scroll the calendar"
[ "$(event_figures "$work/now.txt")" = "$(event_figures "$work/stepped.txt")" ] ||
  fail "Down with no figure focused changed a planner figure"
echo "keyboard: Down with no focus scrolled to $(grep '^calendar' "$work/now.txt" | cut -d= -f1)"
# The context menu from the keyboard: Shift+F10 and the menu key open it, Escape closes it.
windows() { xdotool search --onlyvisible --pid "$orv_pid" 2>/dev/null | wc -l; }
poll() { for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done; return 1; }
menu_open() { [ "$(windows)" -ge 2 ]; }
menu_closed() { [ "$(windows)" -eq 1 ]; }
for key in shift+F10 Menu; do
  xdotool key --window "$window" "$key"
  poll menu_open || fail "$key opened no context menu"
  xdotool key Escape
  poll menu_closed || fail "Escape left the context menu of $key open"
  echo "keyboard: $key opens the context menu"
done
stop_orv
[ "$(planner_start)" -eq $((start + 180)) ] ||
  fail "planner file starts at $(planner_start), expected $((start + 180))"
echo "PASS"
