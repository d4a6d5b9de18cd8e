# Sourced, after private_x.sh, by the scripts that talk over an accessibility bus:
#   require_a11y_tools       exits 77 (skipped) unless dbus-run-session and at-spi2-core's bus
#                            launcher are installed
#   in_private_session CMD   runs the command (the calling script with its arguments) inside
#                            a private session bus, once: inside it this returns at once
#   start_a11y_bus           starts the accessibility bus on that session bus (the launcher's
#                            process in the array pids: the test's end stops it and the bus it
#                            started), or exits 77 when it does not come up
a11y_launcher=/usr/libexec/at-spi-bus-launcher

require_a11y_tools() {
  require_tools dbus-run-session dbus-send
  [ -x "$a11y_launcher" ] || { echo "SKIP: at-spi2-core's bus launcher not installed"; exit 77; }
}

in_private_session() {
  [ -n "${ORV_PRIVATE_SESSION:-}" ] && return 0
  ORV_PRIVATE_SESSION=1 exec dbus-run-session -- "$@"
}

start_a11y_bus() {
  "$a11y_launcher" --launch-immediately >"$work/a11y-bus.log" 2>&1 &
  pids+=($!)
  local _
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "SKIP: the accessibility bus did not start: $(cat "$work/a11y-bus.log")"
  exit 77
}
