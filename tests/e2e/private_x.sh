# Sourced by the end-to-end scripts. start_private_x starts a private Xvfb on a free display,
# which Xvfb picks and reports itself, exports DISPLAY for it and selects Qt's X11 platform;
# it sets xvfb_pid and needs $work and a fail function from the caller.
start_private_x() {
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
}
