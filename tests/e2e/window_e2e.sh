#!/usr/bin/env bash
# End-to-end run of the clock on a private X server:
#   window_e2e.sh <path of the orv program>
# 1. In a fresh directory the window is mapped, its title is the title line for the current
#    time and the default settings file is left behind.
#    Shift+F10 and the menu key open the context menu, Escape closes it.
# 2. With recording switched on in that file, SIGTERM ends the program with a termination
#    entry as the last line of the record log.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: window_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
begin_e2e
start_private_x
unset TZ  # the program keeps its own time zones; the machine's must not matter

mkdir "$work/run"

# Run 1: window, title, default settings.
start_orv "$orv"
# The title line replaces the document's caption at the first paint.
for _ in $(seq 100); do
  [[ "$(xdotool getwindowname "$window")" == LUN* ]] || break
  sleep 0.1
done
before=$(date -u +%s)
title=$(xdotool getwindowname "$window")
after=$(date -u +%s)
# The title follows the clock at the first 100 ms tick of each five-second slot, so just
# after a slot begins it may still show the slot before.
if [ "$title" != "$(default_title "$((before - 1))")" ] &&
   [ "$title" != "$(default_title "$before")" ] &&
   [ "$title" != "$(default_title "$after")" ]; then
  fail "title '$title', expected '$(default_title "$before")'"
fi
echo "title: $title"

visible_windows() {
  (xdotool search --all --onlyvisible --pid "$orv_pid" 2>/dev/null || true) | wc -l
}
wait_visible_windows() {  # count
  for _ in $(seq 100); do
    [ "$(visible_windows)" -eq "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
xdotool windowfocus --sync "$window" 2>/dev/null || true
for key in shift+F10 Menu; do
  xdotool key "$key"
  wait_visible_windows 2 || fail "$key opened no menu"
  xdotool key Escape
  wait_visible_windows 1 || fail "Escape left the menu open"
  echo "$key: the context menu"
done
stop_orv

settings="$work/run/ORV122-setting.ini"
[ -f "$settings" ] || fail "no settings file left"
lengths=$(awk '{ printf "%d ", length($0) }' "$settings")
[ "$lengths" = "6 24 44 44 " ] || fail "settings line lengths $lengths"
[ "$(sed -n 2p "$settings")" = "NORMAL  0  0  600  128  " ] || fail "settings line 2"
[ ! -e "$work/run/ORV122-record.txt" ] || fail "a record log without recording"

# Run 2: recording on; SIGTERM closes the frame as its close button does.
sed -i '2s/.*/NORMAL  0  1  600  128  /' "$settings"
start_orv "$orv"
pid=$orv_pid
stop_orv
check_run_records "$pid"
echo "PASS"
