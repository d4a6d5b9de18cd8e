#!/usr/bin/env bash
# Starts launched together in one folder, with the real program on a private X server:
#   start_pairs.sh <orv program> [rounds=20] [pair|stale|single|qtwindow|qtmenu]
# pair      two starts at once in a fresh folder
# stale     the same, in a folder whose clock was killed with SIGKILL just before (its lock
#           and listening name are left behind)
# single    one start alone in a fresh folder, for comparison
# qtwindow  instead of the clock, a bare Qt Widgets window (bench/QtTickFloor.cpp), timed the
#           same way: the yardstick for the clock's single start
# qtmenu    that window with a menu bar and a line of text (QtTickFloor --menu-and-text)
# Prints one line per round, then the median and the worst time from the launch to the first
# clock window and, for pairs, to the end of the start that found the clock. Exits 1 when a
# round did not end in exactly one clock: no window within 20 s, two windows, or the other
# start not ending by itself with status 0 and no output.
set -euo pipefail

orv=$(realpath "${1:?usage: start_pairs.sh <orv program> [rounds] [pair|stale|single]}")
rounds=${2:-20}
mode=${3:-pair}
case $mode in pair | stale | single | qtwindow | qtmenu) ;; *) echo "unknown mode $mode" >&2; exit 2 ;; esac
source "$(dirname "$(realpath "$0")")/../tests/e2e/private_x.sh"
require_tools Xvfb xdotool
begin_e2e
# The private X server, told not to reset when its last client leaves: a reset refuses the
# clients that connect meanwhile, which would be counted here as starts without a window.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
private_runtime_dir

now_ms() { date +%s%3N; }
# The windows counted: the clock's, whose title starts with a city's short name, or the Qt
# window's, of its program's class.
window_search=(--name '^(Ve|MT) ')
program=("$orv")
if [ "$mode" = qtwindow ] || [ "$mode" = qtmenu ]; then
  require_tools c++ pkg-config
  # shellcheck disable=SC2046  # the flags are meant to split
  c++ -O2 -fPIC -o "$work/qttickfloor" "$(dirname "$(realpath "$0")")/QtTickFloor.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)
  window_search=(--class '^qttickfloor$')
  program=("$work/qttickfloor")
  [ "$mode" = qtmenu ] && program+=(--menu-and-text)
fi
clock_windows() {  # visible windows of the kind counted
  xdotool search --onlyvisible "${window_search[@]}" 2>/dev/null | wc -l || true
}
launch() {  # folder, output file; sets started
  (cd "$1" && exec "${program[@]}") >"$2" 2>&1 &
  started=$!
  pids+=("$started")
}
report_stuck() {  # pid, output file: what a start that showed no window is doing
  if kill -0 "$1" 2>/dev/null; then
    echo "  pid $1 still runs, in $(cat /proc/"$1"/wchan 2>/dev/null); its output: $(head -c 300 "$2")"
    if command -v gdb >/dev/null; then
      gdb -p "$1" -batch -ex 'thread apply all bt 12' 2>/dev/null | grep -E '^(#|Thread)' | head -n 60
    fi
  else
    local status=0; wait "$1" || status=$?
    echo "  pid $1 ended with status $status; its output: $(head -c 300 "$2")"
  fi
  echo "  X server $DISPLAY (pid $xvfb_pid $(kill -0 "$xvfb_pid" 2>/dev/null && echo runs || echo ended)): $(tail -n 5 "$work/xvfb.log" | tr '\n' ' ')"
}
wait_window() {  # sets at (ms) when a clock window shows, or fails after 20 s
  local deadline=$(($(now_ms) + 20000))
  while [ "$(clock_windows)" -lt 1 ]; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.01
  done
  at=$(now_ms)
}
stop_clock() {  # pid: SIGTERM and wait until it is gone and its window with it
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  local deadline=$(($(now_ms) + 20000))
  while [ "$(clock_windows)" -gt 0 ] && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.01; done
}

windows_ms=() ended_ms=() faults=0
for round in $(seq "$rounds"); do
  dir=$work/r$round
  mkdir "$dir"
  if [ "$mode" = stale ]; then
    launch "$dir" "$work/k.out"; k=$started
    if ! wait_window; then
      echo "round $round: FAULT the clock to be killed showed no window within 20 s"
      report_stuck "$k" "$work/k.out"
      exit 1
    fi
    kill -KILL "$k"; wait "$k" 2>/dev/null || true
    deadline=$(($(now_ms) + 20000))
    while [ "$(clock_windows)" -gt 0 ] && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.01; done
  fi
  t0=$(now_ms)
  launch "$dir" "$work/a.out"; a=$started
  b=""
  [ "$mode" = pair ] || [ "$mode" = stale ] && { launch "$dir" "$work/b.out"; b=$started; }
  if ! wait_window; then
    echo "round $round: FAULT no window within 20 s"
    report_stuck "$a" "$work/a.out"
    [ -z "$b" ] || report_stuck "$b" "$work/b.out"
    faults=$((faults + 1))
    for p in $a $b; do kill -KILL "$p" 2>/dev/null || true; done
    continue
  fi
  windows_ms+=($((at - t0)))
  line="round $round: first window after $((at - t0)) ms"
  clock=$a
  if [ -n "$b" ]; then
    # One of the two ends by itself, with status 0 and no output.
    ended="" deadline=$(($(now_ms) + 20000))
    while [ -z "$ended" ] && [ "$(now_ms)" -lt "$deadline" ]; do
      if ! kill -0 "$a" 2>/dev/null; then ended=$a clock=$b out=$work/a.out
      elif ! kill -0 "$b" 2>/dev/null; then ended=$b clock=$a out=$work/b.out
      else sleep 0.01; fi
    done
    if [ -z "$ended" ]; then
      line+=", FAULT neither start ended within 20 s ($(clock_windows) windows)"
      faults=$((faults + 1))
      stop_clock "$a"; stop_clock "$b"
      echo "$line"; continue
    fi
    t2=$(now_ms)
    status=0; wait "$ended" || status=$?
    ended_ms+=($((t2 - t0)))
    line+=", the other start ended after $((t2 - t0)) ms with status $status"
    if [ "$status" -ne 0 ] || [ -s "$out" ]; then
      line+=", FAULT: $(head -c 200 "$out")"; faults=$((faults + 1))
    fi
    n=$(clock_windows)
    [ "$n" -eq 1 ] || { line+=", FAULT $n windows"; faults=$((faults + 1)); }
  fi
  echo "$line"
  stop_clock "$clock"
done

summary() {  # label, values...
  local label=$1; shift
  [ $# -gt 0 ] || return 0
  local sorted
  sorted=$(printf '%s\n' "$@" | sort -n)
  echo "$label: median $(sed -n "$((($# + 1) / 2))p" <<<"$sorted") ms, worst $(tail -n1 <<<"$sorted") ms over $# rounds"
}
echo "mode $mode, load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
summary "launch to first window" "${windows_ms[@]}"
summary "launch to the other start's end" "${ended_ms[@]}"
echo "$faults faults"
[ "$faults" -eq 0 ]
