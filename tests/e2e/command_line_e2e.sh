#!/usr/bin/env bash
# The program's own options, run without any display, as from a text console:
#   command_line_e2e.sh <path of the orv program>
# --help prints a usage on standard output and exits 0, --version prints "orv 1.2.2.0" and
# exits 0, an unknown option prints one line on standard error and exits 2; none of them
# opens a window, needs a display or writes a file. Exit 77 (skipped) when timeout is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: command_line_e2e.sh <orv program>}")
command -v timeout >/dev/null || { echo "SKIP: timeout not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run_case <name> <arguments...>: in a fresh directory, with no display variable and Qt's
# default platform; leaves $status, $out, $err and the files written in $left.
run_case() {
  local name=$1
  shift
  local dir="$work/$name"
  mkdir "$dir"
  status=0
  (cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout -s KILL 60 "$orv" "$@") >"$work/$name.out" 2>"$work/$name.err" || status=$?
  out=$(cat "$work/$name.out")
  err=$(cat "$work/$name.err")
  left=$(ls -A "$dir")
}

run_case help --help
[ "$status" -eq 0 ] || fail "--help: exit status $status"
[[ "$out" == "Usage: orv [FILE]"* ]] || fail "--help: stdout '$out'"
[ -z "$err" ] || fail "--help: stderr '$err'"
[ -z "$left" ] || fail "--help: files written: $left"

run_case version --version
[ "$status" -eq 0 ] || fail "--version: exit status $status"
[ "$out" = "orv 1.2.2.0" ] || fail "--version: stdout '$out'"
[ -z "$err" ] || fail "--version: stderr '$err'"
[ -z "$left" ] || fail "--version: files written: $left"

for option in -x --foo -display; do
  run_case "unknown$option" "$option"
  [ "$status" -eq 2 ] || fail "$option: exit status $status, expected 2"
  [ -z "$out" ] || fail "$option: stdout '$out'"
  [ "$err" = "orv: unknown option '$option' (see orv --help)" ] || fail "$option: stderr '$err'"
  [ -z "$left" ] || fail "$option: files written: $left"
done

# The refusal in the user's language, as the help is, even under the C locale.
LANGUAGE=de LC_ALL=C run_case unknown-de -x
[ "$status" -eq 2 ] || fail "LANGUAGE=de -x: exit status $status, expected 2"
[[ "$err" == "orv: "*"-x"*"orv --help"* && "$err" != *"unknown option"* ]] ||
  fail "LANGUAGE=de -x: stderr '$err'"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
