#!/usr/bin/env bash
# The real program with the system clock faked to 3000-12-31 23:58 UTC (libfaketime), on a
# private X server:
#   far_date_e2e.sh <path of the orv program>
# The title shows that minute in a city's own time (Veldor UTC+9: "Ve  8:58  1/1", Mar Tesa
# UTC-8 in winter: "MT  15:58  12/31"), and the planner file written at exit holds that
# minute's low 32 bits, not those of a moment in 1831 (where a 64-bit nanosecond count of
# the time since 1970 would have wrapped).
# Exit 77 (skipped) when Xvfb, xdotool or libfaketime is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: far_date_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
find_libfaketime
begin_e2e
start_private_x
private_runtime_dir

start=$(date -u -d '3000-12-31 23:58:00' +%s)
[ "$start" = 32535215880 ] || fail "date(1) gives $start for 3000-12-31 23:58:00"
# Worked out independently of the program, with the C library's own zone rules. A start slow
# enough to reach the next faked minute may show that minute as well.
title_at() { TZ=$1 date -d "@$2" "+$3  %-H:%M  %-m/%-d"; }
ve=$(title_at XXX-9 "$start" Ve)
mt=$(title_at 'PST8PDT,M3.2.0,M11.1.0' "$start" MT)
ve_next=$(title_at XXX-9 $((start + 60)) Ve)
mt_next=$(title_at 'PST8PDT,M3.2.0,M11.1.0' $((start + 60)) MT)
[ "$ve" = "Ve  8:58  1/1" ] && [ "$mt" = "MT  15:58  12/31" ] || fail "expected '$ve', '$mt'"
low32() { echo $(( (($1 & 0xFFFFFFFF) ^ 0x80000000) - 0x80000000 )); }

mkdir "$work/run"
# "@": the faked clock starts at that moment and runs on; read as UTC.
(cd "$work/run" && TZ=UTC LD_PRELOAD=$libfaketime FAKETIME='@3000-12-31 23:58:00' exec "$orv") \
  >"$work/orv.log" 2>&1 &
orv_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$orv_pid" 2>/dev/null | head -n1) ||
  fail "no window mapped: $(cat "$work/orv.log")"
# Both cities' titles, one after the other: each city's slot comes round every ten seconds.
seen=""
both() { [[ "$seen" == *"[Ve "* ]] && [[ "$seen" == *"[MT "* ]]; }
deadline=$((SECONDS + 60))
until both || [ "$SECONDS" -ge "$deadline" ]; do
  title=$(xdotool getwindowname "$window")
  case $title in
    "$ve" | "$mt" | "$ve_next" | "$mt_next") [[ "$seen" == *"[$title]"* ]] || seen+="[$title]" ;;
    *) fail "title '$title', expected '$ve' or '$mt'" ;;
  esac
  sleep 0.1
done
both || fail "titles seen: $seen"
[[ "$seen" == *"[$ve]"* ]] || [[ "$seen" == *"[$mt]"* ]] || fail "no title of 23:58 UTC: $seen"
echo "titles: $seen"

wait_for_term_handler "$orv_pid"
kill -TERM "$orv_pid"
timeout 60 tail --pid="$orv_pid" -f /dev/null || fail "the program did not end on SIGTERM"
status=0
wait "$orv_pid" || status=$?
orv_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
planner=$work/run/ORV122-time-sim.txt
[ -f "$planner" ] || fail "no planner file written at exit"
read -r first second <"$planner"
want=$(low32 "$start")
[ "$first" = "$want" ] && [ "$second" = "$want" ] ||
  fail "planner file '$(cat "$planner")', expected the low 32 bits of $start: $want"
echo "planner file: $first $second (the low 32 bits of $start)"
echo "PASS"
