#!/usr/bin/env bash
# The follower on large and hostile calendars, each case in a process of its own so that its
# peak resident memory is its own:
#   follow_bench.sh <build folder>   (configured with -DORV_BENCH=ON; FollowBench is built)
# Cases: one file of 10,000 events; a folder of 5,000 one-event files written as vdirsyncer
# writes them; a folder of the hostile calendar files the import is tested with (the ones
# tests/e2e/hostile_calendars.sh writes, and the fuzz seeds); Stop 20 to 100 ms into a
# reading of the big file and of the folder; a burst of 5,000 writes into a followed folder.
# Prints Google Benchmark's table: the time of a reading (or of Stop), and the counters
# (occurrences, files read and refused, peakMB, longestStopMs, readings). About 40 s.
set -euo pipefail
build=$(realpath "${1:?usage: follow_bench.sh <build folder>}")
bench="$build/bench/FollowBench"
[ -x "$bench" ] || { echo "no $bench: configure with -DORV_BENCH=ON and build FollowBench" >&2; exit 1; }
here=$(dirname "$(realpath "$0")")
source "$here/../tests/e2e/hostile_calendars.sh"

hostile=$(mktemp -d /tmp/orv-follow-hostile-XXXXXX)
trap 'rm -rf "$hostile"' EXIT
while read -r name; do write_hostile "$name" "$hostile/$name.ics"; done < <(hostile_cases)
cp "$here/../tests/fuzz/seeds/fuzz_ical_import/"*.ics "$hostile/"

for filter in BM_FileOfTenThousandEvents BM_FolderOfFiveThousandFiles BM_HostileFolder \
  BM_StopDuringBigFileReading BM_StopDuringFolderReading BM_BurstOfFiveThousandWrites; do
  ORV_FOLLOW_HOSTILE="$hostile" "$bench" --benchmark_filter="^$filter" \
    --benchmark_counters_tabular=true 2>&1 | grep -v '^\*\*\*WARNING' | sed -n '/^---/,$p'
done
