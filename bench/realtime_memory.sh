#!/usr/bin/env bash
# Whole-process memory of the clock left open in real-time mode:
#   realtime_memory.sh <path of the orv program> [minutes, default 30] [speed, default 1]
# Starts the clock on a private X server in a scratch folder whose settings file selects
# real-time mode, with periodic records every 10 s, and reads its anonymous resident memory
# (RssAnon of /proc/PID/status) at the start and then once a minute. Prints one line per
# reading and at the end the growth after the first minute; exits 1 when the process ended
# early. With a speed above 1 the program runs under libfaketime with every clock it reads
# going that many times faster, so its timers tick that much more often, and a reading is
# taken every minute of its time: an hour of the clock passes in 60 / speed real minutes.
set -euo pipefail

orv=$(realpath "${1:?usage: realtime_memory.sh <orv program> [minutes]}")
minutes=${2:-30}
speed=${3:-1}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
orv_pid=""
cleanup() {
  [ -n "$orv_pid" ] && kill "$orv_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"

mkdir "$work/run"
printf '  1.22\nREALTIME  0  1  10  128  \n"Veldor"  "Ve"    9.0    0.0\n"Mar Tesa"  "MT"   -8.0    1.0\n' \
  >"$work/run/ORV122-setting.ini"
preload=()
if [ "$speed" != 1 ]; then
  faketime_lib=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n1 || true)
  [ -n "$faketime_lib" ] || { echo "libfaketime is not installed" >&2; exit 1; }
  preload=(env LD_PRELOAD="$faketime_lib" FAKETIME="+0 x$speed" FAKETIME_NO_CACHE=1)
fi
(cd "$work/run" && exec "${preload[@]}" "$orv") >"$work/orv.log" 2>&1 &
orv_pid=$!
interval=$(awk -v s="$speed" 'BEGIN { printf "%.3f", 60 / s }')

rss_anon() {  # kB, or nothing once the process is gone
  awk '/^RssAnon:/ { print $2 }' "/proc/$orv_pid/status" 2>/dev/null || true
}

# The first reading once the window is up and the clock has ticked for a few seconds.
sleep 5
first=""
after_one=""
printf 'minute  RssAnon kB\n'
for m in $(seq 0 "$minutes"); do
  kb=$(rss_anon)
  if [ -z "$kb" ]; then
    echo "the clock ended early; its output:" >&2
    cat "$work/orv.log" >&2
    exit 1
  fi
  printf '%6d  %10d\n' "$m" "$kb"
  [ -z "$first" ] && first=$kb
  [ "$m" -eq 1 ] && after_one=$kb
  [ "$m" -lt "$minutes" ] && sleep "$interval"
done
echo "start $first kB, after 1 minute ${after_one:-$first} kB, after $minutes minutes $kb kB:" \
  "$((kb - ${after_one:-$first})) kB since the first minute"
echo "record log lines: $(wc -l <"$work/run/ORV122-record.txt" 2>/dev/null || echo 0)"
