#!/usr/bin/env bash
# Whole-process cost of keeping the clock open, side by side on one private X server with a
# window manager managing the windows, as on any desktop:
#   process_bench.sh [--follow DIR] <path of the orv program> [seconds, default 60]
#                    [runs, default 3] [window manager: openbox (default), xfwm4 or none]
# --follow DIR adds a row: the clock in normal mode following the calendar file or folder DIR
# (the settings file's fifth line, "  FOLLOW  DIR"), measured as the others are.
# A window manager changes what the clock pays: it reparents the window into a frame, sets
# its visible name and redraws its frame on each title change, and sends the client the
# events it selected, so the figures without one flatter every windowed program.
# The run has a session bus of its own, as a desktop session has.
# In each run six processes (seven with --follow) start one after another and then idle
# together for the same interval: the clock in normal mode, the clock in real-time mode,
# `xclock -digital -update 1`, a bare loop on a 100 ms timerfd (TickFloor.c), the cost of ten
# wakeups a second alone, a Qt Widgets window with one idle 100 ms timer (QtTickFloor.cpp),
# the same for a Qt program, and that window with a menu bar and a line of text (QtTickFloor
# --menu-and-text), what a Qt clock with a menu pays before any work of its own.
# Per process it measures the CPU time over the interval (all threads, from schedstat), the
# wakeups per thread (voluntary context switches: the main thread, Qt's X connection thread
# QXcbEventQueue, all others), the preemptions (involuntary switches, all threads), the
# resident memory at its end (the Rss and the Pss of /proc/PID/smaps) and the time from the
# start to the window being mapped (a managed window: the manager's frame); for the clock,
# the lateness of each title change after the start of its five-second slot (the X server's
# PropertyNotify of _NET_WM_NAME as TitleWatch.c receives it, one hop from the server); and
# prints the medians of the runs with the ratios to the floor, to xclock and to the Qt
# windows, the worst title lateness of all runs and the load average at the end of each
# run, since the figures are only as quiet as the machine.
set -euo pipefail

usage="usage: process_bench.sh [--follow DIR] <orv program> [seconds] [runs] [window manager]"
follow=""
if [ "${1:-}" = --follow ]; then
  [ -e "${2:-}" ] || { echo "--follow: ${2:-} does not exist" >&2; exit 2; }
  follow=$(realpath "$2")
  shift 2
fi
orv=$(realpath "${1:?$usage}")
seconds=${2:-60}
runs=${3:-3}
wm=${4:-openbox}
settle=5
here=$(dirname "$(realpath "$0")")
case "$wm" in
  openbox | xfwm4 | none) ;;
  *) echo "window manager $wm: openbox, xfwm4 or none" >&2; exit 2 ;;
esac
tools=(Xvfb xclock xev xdotool xprop cc c++ pkg-config stdbuf dbus-daemon)
[ "$wm" = none ] || tools+=("$wm")
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/tickfloor" "$here/TickFloor.c"
# shellcheck disable=SC2046  # the flags are meant to split
cc -O2 -o "$work/titlewatch" "$here/TitleWatch.c" $(pkg-config --cflags --libs xcb)
# shellcheck disable=SC2046  # the flags are meant to split
c++ -O2 -fPIC -o "$work/qttickfloor" "$here/QtTickFloor.cpp" $(pkg-config --cflags --libs Qt6Widgets)

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# The manager runs with its stock configuration, not the user's, and without a session
# manager; it has taken the screen once the root names its check window.
start_window_manager() {
  export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
  case "$wm" in
    none) return ;;
    openbox) openbox --sm-disable >/dev/null 2>&1 & ;;
    xfwm4) xfwm4 --sm-client-disable >/dev/null 2>&1 & ;;
  esac
  pids+=($!)
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.05
  done
  echo "$wm did not take the screen" >&2
  exit 1
}
start_window_manager

# A session bus of the run's own, as every desktop session has: without one, the first Qt
# program to show a window asks libdbus for the bus, which launches one for the display, and
# that program (the clock, started first) alone pays for the launch. It activates no
# services, so nothing is left behind and no program waits for one.
cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
{ read -r DBUS_SESSION_BUS_ADDRESS && read -r bus_pid; } < <(dbus-daemon \
  --config-file="$work/bus.conf" --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
pids+=("$bus_pid")
sleep 1  # the manager's own start-up is over before anything is measured

settings() {  # mode word -> a settings file in directory $2, recording off
  mkdir -p "$2"
  printf '  1.22\n%s  0  0  600  128  \n"Veldor"  "Ve"    9.0    0.0\n"Mar Tesa"  "MT"   -8.0    1.0\n' \
    "$1" >"$2/ORV122-setting.ini"
}
settings NORMAL "$work/normal"
settings REALTIME "$work/realtime"
if [ -n "$follow" ]; then
  settings NORMAL "$work/follow"
  printf '  FOLLOW  %s\n' "$follow" >>"$work/follow/ORV122-setting.ini"
fi

names=("orv normal" "orv real-time" "xclock -digital -update 1" "timerfd floor (100 ms)"
       "Qt window, idle 100 ms timer" "the same with a menu bar and text")
windowed=(1 1 1 0 1 1 1)
all="0 1 2 3 4 5"
clocks="0 1"  # the rows whose titles are timed
if [ -n "$follow" ]; then
  names+=("orv normal, following $(basename "$follow")")
  all+=" 6"
  clocks+=" 6"
fi
is_clock() { [[ " $clocks " == *" $1 "* ]]; }
launch() {  # index -> starts the process in the background
  case $1 in
    0) (cd "$work/normal" && exec "$orv") >/dev/null 2>&1 & ;;
    1) (cd "$work/realtime" && exec "$orv") >/dev/null 2>&1 & ;;
    2) xclock -digital -update 1 >/dev/null 2>&1 & ;;
    3) "$work/tickfloor" & ;;
    4) "$work/qttickfloor" >/dev/null 2>&1 & ;;
    5) "$work/qttickfloor" --menu-and-text >/dev/null 2>&1 & ;;
    6) (cd "$work/follow" && exec "$orv") >/dev/null 2>&1 & ;;
  esac
  last_pid=$!
}

now_ns() { date +%s%N; }
# Starts process $1 and sets last_pid and map_ms: milliseconds from the start until the root
# window reports a top-level window mapped (xev on the root's substructure), polled every 2 ms.
start_measured() {
  map_ms=""
  if [ "${windowed[$1]}" -eq 0 ]; then
    launch "$1"
    return
  fi
  : >"$work/xev.out"
  stdbuf -oL xev -root -event substructure >"$work/xev.out" 2>/dev/null &
  local xev_pid=$!
  sleep 0.5  # xev has selected its events
  local t0
  t0=$(now_ns)
  launch "$1"
  for _ in $(seq 5000); do
    if grep -q '^MapNotify' "$work/xev.out"; then
      map_ms=$((($(now_ns) - t0) / 1000000))
      break
    fi
    sleep 0.002
  done
  kill "$xev_pid" 2>/dev/null || true
  wait "$xev_pid" 2>/dev/null || true
}

cpu_ns() {  # all threads of process $1
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'
}
# "Rss Pss" of process $1 in kB, summed over the mappings of /proc/PID/smaps: Pss shares each
# shared page among the processes that map it, so a second Qt program's libraries count half.
rss_kb() { awk '/^Rss:/ { r += $2 } /^Pss:/ { p += $2 } END { print r + 0, p + 0 }' "/proc/$1/smaps"; }
# Context switches of process $1 by thread: "main X others preempted", the first three the
# voluntary switches (each a sleep ended by a wakeup) of the main thread, of Qt's X connection
# thread and of all other threads, the last the involuntary ones of all threads.
switches() {
  local t main=0 x=0 others=0 preempted=0 v n
  for t in /proc/"$1"/task/*; do
    read -r v n < <(awk '/^voluntary_ctxt_switches:/ { v = $2 }
      /^nonvoluntary_ctxt_switches:/ { n = $2 } END { print v + 0, n + 0 }' "$t/status" 2>/dev/null)
    [ -n "$n" ] || continue  # a thread that ended meanwhile
    preempted=$((preempted + n))
    if [ "${t##*/}" = "$1" ]; then main=$((main + v))
    elif [ "$(cat "$t/comm" 2>/dev/null)" = QXcbEventQueue ]; then x=$((x + v))
    else others=$((others + v)); fi
  done
  echo "$main $x $others $preempted"
}
# Starts recording the title changes of process $1's window into file $2, each line the
# wall clock's microseconds when the change reached the watcher; sets spy_pid.
spy_titles() {
  local window
  window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1)
  "$work/titlewatch" "$window" >"$2" 2>/dev/null &
  spy_pid=$!
  pids+=("$spy_pid")
}
# Milliseconds after its slot's start of each title change in file $1, to 0.1 ms.
lateness() { awk '{ printf "%.1f\n", ($1 % 5000000) / 1000 }' "$1"; }

for run in $(seq "$runs"); do
  run_pids=()
  for i in $all; do
    start_measured "$i"
    run_pids+=("$last_pid")
    pids+=("$last_pid")
    echo "$map_ms" >"$work/map.$i.$run"
  done
  sleep "$settle"
  spies=()
  for i in $clocks; do
    spy_titles "${run_pids[i]}" "$work/titles.$i.$run"
    spies+=("$spy_pid")
  done
  sleep 0.5
  declare -a before=() woke=()
  for i in $all; do
    before[i]=$(cpu_ns "${run_pids[i]}")
    woke[i]=$(switches "${run_pids[i]}")
  done
  sleep "$seconds"
  for i in $all; do
    kill -0 "${run_pids[i]}" 2>/dev/null || { echo "${names[i]} ended during run $run" >&2; exit 1; }
  done
  for i in $all; do
    awk -v a="${before[i]}" -v b="$(cpu_ns "${run_pids[i]}")" -v s="$seconds" \
      'BEGIN { printf "%.4f\n", (b - a) / 1e9 * 60 / s }' >"$work/cpu.$i.$run"
    read -r -a a <<<"${woke[i]}"
    read -r -a b <<<"$(switches "${run_pids[i]}")"
    for k in 0 1 2 3; do
      awk -v a="${a[k]}" -v b="${b[k]}" -v s="$seconds" \
        'BEGIN { printf "%.1f\n", (b - a) * 60 / s }' >"$work/wake$k.$i.$run"
    done
    # The total's own median, not the sum of the threads' medians.
    awk -v a="$((a[0] + a[1] + a[2]))" -v b="$((b[0] + b[1] + b[2]))" -v s="$seconds" \
      'BEGIN { printf "%.1f\n", (b - a) * 60 / s }' >"$work/wakeall.$i.$run"
    read -r r p <<<"$(rss_kb "${run_pids[i]}")"
    echo "$r" >"$work/rss.$i.$run"
    echo "$p" >"$work/pss.$i.$run"
  done
  cut -d' ' -f1-3 /proc/loadavg >"$work/load.$run"
  for p in "${spies[@]}"; do kill "$p" 2>/dev/null || true; done
  for i in $clocks; do lateness "$work/titles.$i.$run" >"$work/late.$i.$run"; done
  for p in "${run_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${run_pids[@]}"; do wait "$p" 2>/dev/null || true; done
  echo "run $run of $runs done" >&2
done

median() {  # the files given -> median of their numbers, or "-" when empty
  cat "$@" | awk 'NF' | sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

worst() { cat "$@" | awk 'NF' | sort -g | awk '{ w = $1 } END { print (NR ? w : "-") }'; }

for i in $all; do
  cpu[i]=$(median "$work"/cpu.$i.*)
  wakeall[i]=$(median "$work"/wakeall.$i.*)
  for k in 0 1 2 3; do wake[i * 4 + k]=$(median "$work"/wake$k.$i.*); done
  if is_clock "$i"; then
    late_median[i]=$(median "$work"/late.$i.*)
    late_worst[i]=$(worst "$work"/late.$i.*)
  fi
  rss[i]=$(median "$work"/rss.$i.*)
  pss[i]=$(median "$work"/pss.$i.*)
  map[i]=$(median "$work"/map.$i.*)
done

echo
echo "Window manager: $wm. Load averages (1, 5, 15 min) at the end of each run:" \
  "$(cat "$work"/load.* | paste -sd';' | sed 's/;/; /g')."
echo "Medians of $runs runs, ${seconds} s each after a ${settle} s settle, all side by side:"
echo
echo "| process | CPU s per minute | x floor | x xclock | x Qt window | wakeups per minute: all (main / X thread / others) | x xclock | preempted per minute | title late ms, median / worst | resident MiB, smaps Rss | x Qt window | x with menu and text | smaps Pss MiB | x Qt window | start to mapped window (ms) | - Qt window (ms) |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
for i in $all; do
  late="-"
  is_clock "$i" && late="${late_median[i]} / ${late_worst[i]}"
  awk -v n="${names[i]}" -v c="${cpu[i]}" -v f="${cpu[3]}" -v x="${cpu[2]}" -v q="${cpu[4]}" \
    -v w="${wakeall[i]}" -v wxc="${wakeall[2]}" \
    -v wm="${wake[i * 4]}" -v wx="${wake[i * 4 + 1]}" -v wo="${wake[i * 4 + 2]}" \
    -v p="${wake[i * 4 + 3]}" -v l="$late" -v r="${rss[i]}" -v rq="${rss[4]}" -v rm="${rss[5]}" \
    -v ps="${pss[i]}" -v pq="${pss[4]}" -v m="${map[i]}" -v mq="${map[4]}" 'BEGIN {
      printf "| %s | %.4f | %.2f | %.2f | %.2f | %.0f (%.0f / %.0f / %.0f) | %.2f | %.0f | %s | %.1f | %.2f | %.2f | %.1f | %.2f | %s | %s |\n",
        n, c, (f > 0 ? c / f : 0), (x > 0 ? c / x : 0), (q > 0 ? c / q : 0),
        w, wm, wx, wo, (wxc > 0 ? w / wxc : 0), p, l, r / 1024, (rq > 0 ? r / rq : 0),
        (rm > 0 ? r / rm : 0), ps / 1024, (pq > 0 ? ps / pq : 0), m,
        (m != "" && mq != "" && m != "-" && mq != "-" ? sprintf("%+d", m - mq) : "-") }'
done
