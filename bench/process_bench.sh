#!/usr/bin/env bash
# Whole-process cost of the idle clock beside xclock, both on one private X server in the
# same run:
#   process_bench.sh <path of the orv program> [seconds, default 60]
# Prints the CPU time (user + system) each process used over the idle interval and its
# resident memory at the end.
set -euo pipefail

orv=$(realpath "${1:?usage: process_bench.sh <orv program> [seconds]}")
seconds=${2:-60}
for tool in Xvfb xclock; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

(cd "$work" && exec "$orv") >/dev/null 2>&1 &
orv_pid=$!
pids+=($orv_pid)
xclock -digital -update 1 >/dev/null 2>&1 &
xclock_pid=$!
pids+=($xclock_pid)
sleep 3  # both windows up and settled

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

orv_start=$(cpu_ticks "$orv_pid")
xclock_start=$(cpu_ticks "$xclock_pid")
sleep "$seconds"
orv_cpu=$(( $(cpu_ticks "$orv_pid") - orv_start ))
xclock_cpu=$(( $(cpu_ticks "$xclock_pid") - xclock_start ))

printf '%-32s %14s %12s\n' "process (idle ${seconds} s)" "CPU seconds" "RSS (MiB)"
for row in "orv:$orv_cpu:$(rss_kb "$orv_pid")" "xclock -digital -update 1:$xclock_cpu:$(rss_kb "$xclock_pid")"; do
  IFS=: read -r name ticks rss <<<"$row"
  awk -v n="$name" -v t="$ticks" -v hz="$hz" -v r="$rss" \
    'BEGIN { printf "%-32s %14.2f %12.1f\n", n, t / hz, r / 1024 }'
done
