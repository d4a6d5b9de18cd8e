#!/usr/bin/env bash
# The program started without a display server, as from a text console or an ssh session:
#   nodisplay_e2e.sh <path of the orv program>
# 1. With no display variable and X11 or Wayland asked for (or Qt's default), it prints one
#    line to stderr, exits with status 1, does not abort and writes no file.
# 2. With DISPLAY naming a server that does not answer, it also exits with status 1 and a
#    line naming the display, without Qt's abort.
# 3. A platform that needs no server, asked for explicitly, is not stopped.
# Exit 77 (skipped) when timeout is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: nodisplay_e2e.sh <orv program>}")
command -v timeout >/dev/null || { echo "SKIP: timeout not installed"; exit 77; }
source "$(dirname "$(realpath "$0")")/private_x.sh"  # for wait_until and catches_term

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run_case <name> <variables> [<arguments>]: runs the program in a fresh directory with the
# display variables cleared and then the given ones (space-separated) set, with the given
# arguments; leaves $status, $dir, $out and $err.
run_case() {
  local name=$1 vars args
  read -r -a vars <<<"$2"
  read -r -a args <<<"${3:-}"
  dir="$work/$name"
  mkdir "$dir"
  status=0
  (cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" \
    timeout -s KILL 60 "$orv" "${args[@]}") >"$work/$name.out" 2>"$work/$name.err" || status=$?
  out=$(cat "$work/$name.out")
  err=$(cat "$work/$name.err")
}

# name | variables | arguments
cases=(
  "default||"
  "xcb|QT_QPA_PLATFORM=xcb|"
  "wayland|QT_QPA_PLATFORM=wayland|"
  "fallback-list|QT_QPA_PLATFORM=wayland;xcb:nomitshm|"
  "empty-variables|DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=|"
  "platform-argument|QT_QPA_PLATFORM=offscreen|-platform xcb"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name vars args <<<"$row"
  run_case "$name" "$vars" "$args"
  [ "$status" -eq 1 ] || fail "$name: exit status $status, expected 1"
  [ "$err" = "orv: no display; start it from a desktop session" ] || fail "$name: stderr '$err'"
  [ -z "$out" ] || fail "$name: stdout '$out'"
  left=$(ls -A "$dir")
  [ -z "$left" ] || fail "$name: files written: $left"
done

# DISPLAY naming a server that is not there: the first number from 4242 on with neither a
# socket nor a lock file.
number=4242
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
run_case unreachable "DISPLAY=:$number QT_QPA_PLATFORM=xcb"
[ "$status" -eq 1 ] || fail "unreachable: exit status $status, expected 1"
[ "$(tail -n1 <<<"$err")" = "orv: cannot connect to display :$number; start it from a desktop session" ] ||
  fail "unreachable: stderr '$err'"
if grep -q "Reinstalling" <<<"$err"; then fail "unreachable: Qt's abort message: $err"; fi
left=$(ls -A "$dir")
[ -z "$left" ] || fail "unreachable: files written: $left"

# Offscreen asked for explicitly: the program starts, writes its default settings and runs
# until it is stopped; SIGTERM, once its handler is in place, ends it with status 0.
dir="$work/offscreen"
mkdir "$dir"
(cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$orv") \
  >/dev/null 2>"$work/offscreen.err" &
pid=$!
if wait_until 60 eval '[ -f "$dir/ORV122-setting.ini" ] || ! kill -0 "$pid" 2>/dev/null' &&
  [ -f "$dir/ORV122-setting.ini" ] && kill -0 "$pid" 2>/dev/null; then
  wait_until 60 catches_term "$pid" || true
  kill -TERM "$pid"
  status=0
  timeout 60 tail --pid="$pid" -f /dev/null || kill -KILL "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "offscreen: exit status $status after SIGTERM"
else
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  fail "offscreen: no settings file, the program did not start (status $status): $(cat "$work/offscreen.err")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
