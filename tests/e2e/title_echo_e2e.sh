#!/usr/bin/env bash
# The real program in normal mode on a private X server without a window manager: a title
# change costs the X connection's thread no wakeup, since the server no longer echoes the
# window's own title properties back to it; the window still selects property changes
# afterwards (the manager's WM_STATE and _NET_WM_STATE arrive that way), and WM_NAME and
# _NET_WM_NAME both carry each new title.
#   title_echo_e2e.sh <path of the orv program>
# Exit 77 (skipped) when Xvfb, xdotool, xprop or xwininfo is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: title_echo_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool xprop xwininfo
begin_e2e
start_private_x
private_runtime_dir
mkdir "$work/run"
start_orv "$orv"

title() { xprop -id "$window" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = //p'; }
changed_from() { [ "$(title)" != "$1" ]; }
# Voluntary context switches of Qt's X connection thread: each one a wakeup.
x_thread_wakeups() {
  local t
  for t in /proc/"$orv_pid"/task/*; do
    if [ "$(cat "$t/comm")" = QXcbEventQueue ]; then
      awk '/^voluntary_ctxt_switches:/ { print $2 }' "$t/status"
      return
    fi
  done
  fail "no X connection thread"
}
next_title() {  # waits for the title to change from the one it has now
  local now
  now=$(title)
  wait_until 60 changed_from "$now" || fail "the title stayed '$now' for 60 s"
}

next_title  # from here on the program only ticks
before=$(x_thread_wakeups)
changes=4
for _ in $(seq "$changes"); do next_title; done
woke=$(($(x_thread_wakeups) - before))
echo "$changes title changes, the X connection's thread woke $woke times"
# Each echoed title woke it at least once; a stray wakeup or two are allowed.
[ "$woke" -le $((changes / 2)) ] || fail "the X connection's thread woke $woke times for $changes titles"

xwininfo -events -id "$window" | sed -n '/Someone wants/,/Do not propagate/p' | grep -qw PropertyChange ||
  fail "the window no longer selects property changes"
wm_name=$(xprop -id "$window" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = //p')
[ "$wm_name" = "$(title)" ] || fail "WM_NAME $wm_name, _NET_WM_NAME $(title)"
stop_orv
