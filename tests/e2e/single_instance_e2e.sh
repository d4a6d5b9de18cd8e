#!/usr/bin/env bash
# One clock per working directory, with the real program on a private X server:
#   single_instance_e2e.sh <path of the orv program>
# 1. Two started at the same moment in one directory, recording on: one window; the other
#    exits 0 without output; the log has exactly one start record.
# 2. A third start there, after the first was killed with SIGKILL, runs a clock.
# 3. A start in another directory runs a clock of its own: two windows.
# Nothing but the program's own files appears in either directory.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: single_instance_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
begin_e2e
start_private_x
# A session's private runtime folder, where the lock and the listening name belong (without
# one Qt itself prints a notice at every start).
private_runtime_dir

# Windows of the clock: the frame's title starts with a city's short name.
clock_windows() {
  xdotool search --onlyvisible --name '^(Ve|MT) ' 2>/dev/null | sort -u || true
}

window_of() {  # the pid's visible window, waiting up to 60 s
  timeout 60 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n1
}

start_in() {  # directory, output file; sets started
  (cd "$1" && exec "$orv") >"$2" 2>&1 &
  started=$!
  pids+=("$started")
}

recording_settings() {
  printf '  1.22\nNORMAL  0  1  600  128  \n"Veldor"                "Ve"      9.0    0.0\n"Mar Tesa"              "MT"     -8.0    1.0\n' >"$1/ORV122-setting.ini"
}

mkdir "$work/one" "$work/two"
recording_settings "$work/one"

# 1. Two at the same moment.
start_in "$work/one" "$work/a.out"; a=$started
start_in "$work/one" "$work/b.out"; b=$started
# One of them ends by itself with status 0; the other runs on.
ended="" running=""
for _ in $(seq 1200); do
  if ! kill -0 "$a" 2>/dev/null; then ended=$a running=$b; break; fi
  if ! kill -0 "$b" 2>/dev/null; then ended=$b running=$a; break; fi
  sleep 0.05
done
[ -n "$ended" ] || fail "both starts still run after 60 s"
status=0
wait "$ended" || status=$?
[ "$status" -eq 0 ] || fail "the second start exited with $status"
out=$work/a.out; [ "$ended" = "$b" ] && out=$work/b.out
[ ! -s "$out" ] || fail "the second start wrote: $(cat "$out")"
first_window=$(window_of "$running") || fail "no window for the running clock"
# The other start has ended, so no further window can come.
[ "$(clock_windows | wc -l)" -eq 1 ] || fail "$(clock_windows | wc -l) clock windows, expected 1"
kill -0 "$running" || fail "the first clock ended"
log=$work/one/ORV122-record.txt
starts=$(grep -c 'program started' "$log" || true)
[ "$starts" -eq 1 ] || fail "$starts start records in the log"
grep -q "^$(printf 'P%07d/' "$running")program started" "$log" ||
  fail "the start record is not the running clock's: $(cat "$log")"
ls "$XDG_RUNTIME_DIR" | grep -Eq '^orv-[0-9a-f]{64}\.lock$' || fail "no lock in the runtime folder"
echo "two at once: one window ($first_window), pid $ended exited 0"

# 2. After SIGKILL the name is stale; the next start runs a clock.
kill -KILL "$running"
wait "$running" 2>/dev/null || true
echo "killed $running with SIGKILL"
start_in "$work/one" "$work/d.out"; d=$started
d_window=$(window_of "$d") || fail "no clock after the first was killed: $(cat "$work/d.out")"
kill -0 "$d" || fail "the start after SIGKILL ended"
starts=$(grep -c 'program started' "$log" || true)
[ "$starts" -eq 2 ] || fail "$starts start records after the restart, expected 2"
echo "after SIGKILL: pid $d runs"

# 3. Another directory: a clock of its own.
start_in "$work/two" "$work/e.out"; e=$started
e_window=$(window_of "$e") || fail "no clock in the other directory: $(cat "$work/e.out")"
[ "$(clock_windows | wc -l)" -eq 2 ] || fail "$(clock_windows | wc -l) clock windows, expected 2"
kill -0 "$d" && kill -0 "$e" || fail "a clock ended"
echo "other directory: two windows"

# 4. A later start in the first directory brings that clock forward (raised above the other
#    clock) and ends with status 0, writing nothing. Without a window manager the X server
#    keeps the input focus where it was, so activation is not looked at here.
topmost_clock() {  # the X server lists the windows bottom to top
  xdotool search --onlyvisible --name '^(Ve|MT) ' 2>/dev/null | tail -n1
}
[ "$(topmost_clock)" = "$e_window" ] || fail "the newer clock is not on top"
start_in "$work/one" "$work/f.out"; f=$started
timeout 60 tail --pid="$f" -f /dev/null || fail "the later start did not end"
status=0; wait "$f" || status=$?
[ "$status" -eq 0 ] || fail "the later start exited with $status"
[ ! -s "$work/f.out" ] || fail "the later start wrote: $(cat "$work/f.out")"
for _ in $(seq 600); do [ "$(topmost_clock)" = "$d_window" ] && break; sleep 0.1; done
[ "$(topmost_clock)" = "$d_window" ] || fail "the clock was not raised"
[ "$(clock_windows | wc -l)" -eq 2 ] || fail "$(clock_windows | wc -l) clock windows, expected 2"
starts=$(grep -c 'program started' "$log" || true)
[ "$starts" -eq 2 ] || fail "the later start wrote a record: $starts start records"
echo "later start: the clock came forward, pid $f exited 0"

for dir in one two; do
  extra=$(ls -A "$work/$dir" | grep -Ev '^ORV122-(setting\.ini|time-sim\.txt|record\.txt)$' || true)
  [ -z "$extra" ] || fail "new entries in $dir: $extra"
done
echo "PASS"
