#!/usr/bin/env bash
# The real program under the locales of its users, on a private X server, the system clock
# frozen by libfaketime at 2026-08-14 18:07:09 UTC so that every run shows the same instant:
#   locale_e2e.sh <path of the orv program>
# Under "C" and then under each locale below, with LANG and LC_ALL set to it and the
# program's language held at English (LANGUAGE=en; translation_e2e.sh runs the languages):
# 1. A hand-written settings file with fractional offsets, a zone and recording on is read
#    as written (the title shows its cities' times) and is never rewritten; the planner file
#    written at the end and the log's entries are byte for byte those of the run under C;
#    the title and the clock band's pixels are the same as under C.
# 2. Without a settings file the default file is written byte for byte.
# Exit 77 (skipped) when Xvfb, xdotool, xwd, ImageMagick or libfaketime is missing, or when a
# locale is not generated (scripts/setup.sh generates them).
set -euo pipefail

orv=$(realpath "${1:?usage: locale_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool xwd convert compare locale
find_libfaketime
locales=(de_DE.UTF-8 fr_FR.UTF-8 ru_RU.UTF-8 ar_EG.UTF-8 fa_IR.UTF-8 tr_TR.UTF-8 hi_IN.UTF-8
  ja_JP.UTF-8 it_IT.UTF-8 pt_BR.UTF-8 nl_NL.UTF-8)
available=$(locale -a | sed 's/utf8/UTF-8/')
for l in "${locales[@]}"; do
  grep -qx "$l" <<<"$available" || { echo "SKIP: locale $l is not generated"; exit 77; }
done
begin_e2e
start_private_x
private_runtime_dir

frozen='2026-08-14 18:07:09'
hand_written=$(printf '%s\n' '  1.22' 'NORMAL  0  1  600  128  ' \
  '"Kathmandu"             "Ka"     5.75   0.0' \
  '"St. John'"'"'s"            "SJ"    -3.5    1.0  America/St_Johns')
default_file=$(printf '%s\n' '  1.22' 'NORMAL  0  0  600  128  ' \
  '"Veldor"                "Ve"      9.0    0.0' '"Mar Tesa"              "MT"     -8.0    1.0')
printf '%s\n' "$hand_written" >"$work/hand_written"
printf '%s\n' "$default_file" >"$work/default_file"
# Second 09 is in an odd five-second slot: city 1's title, St. John's in its zone.
s=$(date -u -d "$frozen" +%s)
expected_title="SJ  $(TZ=America/St_Johns date -d "@$s" '+%-H:%M  %-m/%-d')"

# One run in $work/run under the locale $1 with the settings text $settings_text (empty:
# no file); leaves its title in $title and a picture of its window in $2.png.
run_under() {  # locale, name of the result
  rm -rf "$work/run"
  mkdir "$work/run"
  [ -n "$settings_text" ] && printf '%s\n' "$settings_text" >"$work/run/ORV122-setting.ini"
  start_orv env LANGUAGE=en LANG="$1" LC_ALL="$1" TZ=UTC LD_PRELOAD="$libfaketime" \
    FAKETIME="$frozen" FAKETIME_DONT_FAKE_MONOTONIC=1 "$orv"
  title=""
  for _ in $(seq 100); do
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    [[ "$title" == "SJ "* || "$title" == "MT "* ]] && break
    sleep 0.1
  done
  xwd -silent -id "$window" | convert xwd:- "$work/$2.png"
  stop_orv
}

# The menu bar's height may follow the locale's fonts, so the clock band (both cities' names,
# times and dates, below the menu bar) of the run under C is looked for anywhere in the window.
same_clock_band() {  # picture, picture under C
  convert "$2" -crop 400x50+5+26 +repage "$work/band.png"
  [[ "$(compare -metric AE -subimage-search "$1" "$work/band.png" null: 2>&1 || true)" == "0 "* ]]
}

settings_text=$hand_written
run_under C c
[ "$title" = "$expected_title" ] || fail "C: title '$title', expected '$expected_title'"
cmp -s "$work/run/ORV122-setting.ini" "$work/hand_written" || fail "C: the settings file was rewritten"
cp "$work/run/ORV122-time-sim.txt" "$work/c.planner"
cut -c10- "$work/run/ORV122-record.txt" >"$work/c.log"
[ "$(wc -l <"$work/c.log")" -eq 2 ] || fail "C: the log holds $(wc -l <"$work/c.log") lines"
grep -q '^program started (ver1.22)  ,   Ka 23:52:09  8/14Fri.26,   SJ 15:37:09  8/14Fri.26$' \
  "$work/c.log" || fail "C: start entry $(head -n1 "$work/c.log")"
echo "C: title '$title', log, planner file and settings as written"

for l in "${locales[@]}"; do
  settings_text=$hand_written
  run_under "$l" "$l"
  [ "$title" = "$expected_title" ] || fail "$l: title '$title', expected '$expected_title'"
  cmp -s "$work/run/ORV122-setting.ini" "$work/hand_written" ||
    fail "$l: the settings file was rewritten: $(cat "$work/run/ORV122-setting.ini")"
  cmp -s "$work/run/ORV122-time-sim.txt" "$work/c.planner" ||
    fail "$l: planner file '$(cat "$work/run/ORV122-time-sim.txt")', under C '$(cat "$work/c.planner")'"
  cut -c10- "$work/run/ORV122-record.txt" | cmp -s - "$work/c.log" ||
    fail "$l: log $(cat "$work/run/ORV122-record.txt")"
  same_clock_band "$work/$l.png" "$work/c.png" || fail "$l: the clock band differs from C's"

  settings_text=""
  run_under "$l" "$l-default"
  cmp -s "$work/run/ORV122-setting.ini" "$work/default_file" ||
    fail "$l: default file written as: $(cat "$work/run/ORV122-setting.ini")"
  echo "$l: settings read as written and kept, planner file, log, title and clock band as under C; default file byte for byte"
done
echo "PASS"
