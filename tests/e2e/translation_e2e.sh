#!/usr/bin/env bash
# The real program in each shipped language, on a private X server, the system clock frozen
# by libfaketime at 2026-08-14 18:07:09 UTC (a Friday) so that every run shows the same
# instant:
#   translation_e2e.sh <path of the orv program> "<shipped languages: de fr ...>"
# First under C. Then with LANGUAGE set to each shipped language, once under that language's
# own locale (the first generated locale of that language, or C.UTF-8 where none is) and
# once more for every locale of the locale table, each with a shipped language:
# 1. A hand-written settings file with fractional offsets, a zone and recording on is read
#    as written (the title is C's) and never rewritten; the planner file written at the end
#    and the log's entries are byte for byte those of the run under C, in English.
# 2. The clock band's names, times and dates are C's pixels and its weekdays are not: the
#    window speaks the language.
# 3. Without a settings file the default file is written byte for byte.
# Exit 77 (skipped) when Xvfb, xdotool, xwd, ImageMagick or libfaketime is missing, or when a
# locale is not generated (scripts/setup.sh generates them).
set -euo pipefail

orv=$(realpath "${1:?usage: translation_e2e.sh <orv program> <languages>}")
read -ra languages <<<"${2:?usage: translation_e2e.sh <orv program> <languages>}"
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool xwd convert compare locale
find_libfaketime
table=(de_DE.UTF-8 fr_FR.UTF-8 ru_RU.UTF-8 ar_EG.UTF-8 fa_IR.UTF-8 tr_TR.UTF-8 hi_IN.UTF-8
  ja_JP.UTF-8 it_IT.UTF-8 pt_BR.UTF-8 nl_NL.UTF-8)
available=$(locale -a | sed 's/utf8/UTF-8/')
for l in "${table[@]}"; do
  grep -qx "$l" <<<"$available" || { echo "SKIP: locale $l is not generated"; exit 77; }
done
runs=()
for language in "${languages[@]}"; do
  own=$(grep -m1 -E "^${language}(_[A-Z]+)?\.UTF-8$" <<<"$available" || echo C.UTF-8)
  runs+=("$language $own")
done
i=0
for l in "${table[@]}"; do
  runs+=("${languages[(i + 2) % ${#languages[@]}]} $l")  # none in its own locale again
  i=$((i + 1))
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
printf '%s\n' "$default_file" >"$work/default_file"
printf '%s\n' "$hand_written" >"$work/hand_written"
s=$(date -u -d "$frozen" +%s)
expected_title="SJ  $(TZ=America/St_Johns date -d "@$s" '+%-H:%M  %-m/%-d')"

# One run in $work/run with LANGUAGE $1 under the locale $2 and the settings text
# $settings_text (empty: no file); leaves its title in $title and its window in $3.png.
run_under() {  # language, locale, name of the result
  rm -rf "$work/run"
  mkdir "$work/run"
  [ -n "$settings_text" ] && printf '%s\n' "$settings_text" >"$work/run/ORV122-setting.ini"
  start_orv env -u LANGUAGE ${1:+LANGUAGE="$1"} LANG="$2" LC_ALL="$2" TZ=UTC \
    LD_PRELOAD="$libfaketime" FAKETIME="$frozen" FAKETIME_DONT_FAKE_MONOTONIC=1 "$orv"
  title=""
  for _ in $(seq 100); do
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    [[ "$title" == "SJ "* || "$title" == "MT "* ]] && break
    sleep 0.1
  done
  xwd -silent -id "$window" | convert xwd:- "$work/$3.png"
  stop_orv
}

# True when the part of C's window picture (a crop geometry) is found somewhere in the
# picture: the menu bar's height may follow the language's fonts.
shows_part_of_c() {  # picture, crop geometry
  convert "$work/c.png" -crop "$2" +repage "$work/part.png"
  [[ "$(compare -metric AE -subimage-search "$1" "$work/part.png" null: 2>&1 || true)" == "0 "* ]]
}
# Below the menu bar, the clock band's rows: the names, times and dates up to x 305, and
# with them the weekdays from x 314 on.
names_times_dates=300x50+5+26
with_weekdays=345x50+5+26

settings_text=$hand_written
run_under "" C c
[ "$title" = "$expected_title" ] || fail "C: title '$title', expected '$expected_title'"
cp "$work/run/ORV122-time-sim.txt" "$work/c.planner"
cut -c10- "$work/run/ORV122-record.txt" >"$work/c.log"
grep -q '^program started (ver1.22)  ,   Ka 23:52:09  8/14Fri.26,   SJ 15:37:09  8/14Fri.26$' \
  "$work/c.log" || fail "C: start entry $(head -n1 "$work/c.log")"
echo "C: title '$title', log and planner file"

for run in "${runs[@]}"; do
  read -r language l <<<"$run"
  name="$language-$l"
  settings_text=$hand_written
  run_under "$language" "$l" "$name"
  [ "$title" = "$expected_title" ] || fail "$name: title '$title', expected '$expected_title'"
  cmp -s "$work/run/ORV122-setting.ini" "$work/hand_written" ||
    fail "$name: the settings file was rewritten: $(cat "$work/run/ORV122-setting.ini")"
  cmp -s "$work/run/ORV122-time-sim.txt" "$work/c.planner" ||
    fail "$name: planner file '$(cat "$work/run/ORV122-time-sim.txt")', under C '$(cat "$work/c.planner")'"
  cut -c10- "$work/run/ORV122-record.txt" | cmp -s - "$work/c.log" ||
    fail "$name: log $(cat "$work/run/ORV122-record.txt")"
  shows_part_of_c "$work/$name.png" "$names_times_dates" ||
    fail "$name: the clock band's names, times or dates differ from C's"
  ! shows_part_of_c "$work/$name.png" "$with_weekdays" ||
    fail "$name: the clock band's weekdays are C's English ones"

  settings_text=""
  run_under "$language" "$l" "$name-default"
  cmp -s "$work/run/ORV122-setting.ini" "$work/default_file" ||
    fail "$name: default file written as: $(cat "$work/run/ORV122-setting.ini")"
  echo "$name: title, settings kept, planner file and log as under C; weekdays translated; default file byte for byte"
done
echo "PASS"
