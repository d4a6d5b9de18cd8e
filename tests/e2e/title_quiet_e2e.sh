#!/usr/bin/env bash
# The real program in normal mode on a private X server: a title change costs the X
# connection's thread no wakeup, neither from the server echoing the title's own properties
# nor, under a window manager (openbox), from the manager's answer to each title (its
# _NET_WM_VISIBLE_NAME and _NET_WM_VISIBLE_ICON_NAME); yet the window still learns what the
# manager does to it: property changes are selected again at the next event of another kind,
# and a window minimized while quiet comes back when a second start brings it forward (it
# would stay minimized if the clock had missed the manager's WM_STATE). WM_NAME and
# _NET_WM_NAME both carry each new title.
#   title_quiet_e2e.sh <path of the orv program>
# Exit 77 (skipped) when Xvfb, xdotool, xprop, xwininfo or openbox is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: title_quiet_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool xprop xwininfo openbox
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
# Whether any client selects property changes on the window: without a manager, only the
# clock can.
selects_properties() {
  xwininfo -events -id "$window" | sed -n '/Someone wants/,/Do not propagate/p' | grep -qw PropertyChange
}
map_state() { xwininfo -id "$window" | sed -n 's/^ *Map State: //p'; }
is_state() { [ "$(map_state)" = "$1" ]; }
quiet_titles() {  # the X connection's thread over four title changes
  local before woke changes=4
  next_title  # from here on the program only ticks
  before=$(x_thread_wakeups)
  for _ in $(seq "$changes"); do next_title; done
  woke=$(($(x_thread_wakeups) - before))
  echo "$1: $changes title changes, the X connection's thread woke $woke times"
  # Each echo or answer woke it at least once; a stray wakeup or two are allowed.
  [ "$woke" -le $((changes / 2)) ] || fail "$1: the X connection's thread woke $woke times for $changes titles"
}

# 1. No window manager: the selection goes with a title change and comes back with the next
# other event (the pointer entering).
quiet_titles "no manager"
selects_properties && fail "the window still selects property changes after a title change"
xdotool mousemove --window "$window" 30 30
wait_until 30 selects_properties || fail "the window did not select property changes again"
next_title
selects_properties && fail "the window still selects property changes after the next title"
wm_name=$(xprop -id "$window" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = //p')
[ "$wm_name" = "$(title)" ] || fail "WM_NAME $wm_name, _NET_WM_NAME $(title)"

# 2. Under openbox, with its stock configuration.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
managed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
wait_until 60 managed || fail "openbox did not manage the window: $(cat "$work/openbox.log")"
xdotool mousemove 790 590  # the pointer off the window, as a clock on a desk mostly is
quiet_titles "openbox"
[ "$(xprop -id "$window" _NET_WM_VISIBLE_NAME | sed -n 's/^[^=]*= //p')" = "$(title)" ] ||
  fail "openbox does not show the title"

# Minimized between two titles, while the window is quiet.
next_title
xdotool windowminimize "$window"
wait_until 30 is_state IsUnMapped || fail "openbox did not minimize the window ($(map_state))"
status=0
(cd "$work/run" && exec "$orv") >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start exited with $status: $(cat "$work/second.log")"
wait_until 30 is_state IsViewable ||
  fail "the minimized clock did not come forward ($(map_state)): it missed its minimizing"
echo "minimized while quiet, brought forward by a second start"
stop_orv
