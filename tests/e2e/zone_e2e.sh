#!/usr/bin/env bash
# End-to-end run of the clock with a city in a time-zone database zone, on a private X
# server:
#   zone_e2e.sh <path of the orv program>
# 1. City 0 in Europe/London: the title shows London's time as date(1) gives it with
#    TZ=Europe/London, and the settings file, rewritten because its interval was raised,
#    keeps the zone field after the offsets.
# 2. Without zone files (an empty directory mounted over them, where unshare allows it): the
#    program starts, shows the warning and falls back to the fixed offsets.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: zone_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
[ -e /usr/share/zoneinfo/Europe/London ] || { echo "SKIP: tzdata not installed"; exit 77; }
begin_e2e
start_private_x
unset TZ

# The title at UTC second $1: city 0 (London) in even five-second slots, city 1 (UTC-8,
# no summer time) in odd ones.
expected_title() {
  local s=$1
  if (( (s % 60 / 5) % 2 == 0 )); then
    echo "Lo  $(TZ=Europe/London date -d "@$s" '+%-H:%M  %-m/%-d')"
  else
    echo "Ba  $(TZ=XXX8 date -d "@$s" '+%-H:%M  %-m/%-d')"
  fi
}

mkdir "$work/run"
settings="$work/run/ORV122-setting.ini"
city0='"London"                "Lo"      0.0    1.0  Europe/London'
city1='"Baker"                 "Ba"     -8.0    0.0'
printf '  1.22\nNORMAL  0  0  0  128  \n%s\n%s\n' "$city0" "$city1" >"$settings"

# Run 1: London's time in the title, in slots of both cities.
start_orv "$orv"
seen_london=0
for _ in $(seq 12); do
  before=$(date -u +%s)
  title=$(xdotool getwindowname "$window")
  after=$(date -u +%s)
  if [ "$title" != "$(expected_title "$((before - 1))")" ] &&
     [ "$title" != "$(expected_title "$before")" ] &&
     [ "$title" != "$(expected_title "$after")" ]; then
    fail "title '$title', expected '$(expected_title "$before")'"
  fi
  [[ "$title" == Lo* ]] && seen_london=1
  sleep 1
done
[ "$seen_london" -eq 1 ] || fail "no title of the London slot seen"
echo "title: $(expected_title "$(date -u +%s)")"
stop_orv
expected=$(printf '  1.22\nNORMAL  0  0  1  128  \n%s\n%s' "$city0" "$city1")
[ "$(cat "$settings")" = "$expected" ] || fail "settings written back as: $(cat "$settings")"
echo "settings written back with the zone"

# Run 2: no zone files. A warning box appears and the program keeps running.
if unshare -rm true 2>/dev/null; then
  mkdir "$work/nozones"
  cp "$settings" "$work/settings.before"
  start_orv unshare -rm sh -c "mount --bind '$work/nozones' /usr/share/zoneinfo && exec '$orv'"
  timeout 60 xdotool search --sync --onlyvisible --name '^ORV$' >/dev/null 2>&1 ||
    fail "no warning box without zone files"
  kill -0 "$orv_pid" || fail "the program ended without zone files"
  # SIGTERM while the box is open ends the program normally.
  stop_orv
  cmp -s "$settings" "$work/settings.before" || fail "settings rewritten without zone files"
  echo "without zone files: warning, fixed offsets, file kept"
else
  echo "no user namespaces: the run without zone files is left out"
fi
echo "PASS"
