#!/usr/bin/env bash
# The desktop launcher and entry that let a file manager open a calendar file with the clock:
#   ics_launcher_test.sh <launcher template> <built desktop entry>
# The launcher runs the program in the data folder with its arguments, relative file names
# made absolute and the values of Qt's name options kept; the entry passes a file (%f),
# names text/calendar and validates. Exit 77 (skipped) without desktop-file-validate.
set -euo pipefail

template=$(realpath "${1:?usage: ics_launcher_test.sh <launcher template> <desktop entry>}")
entry=$(realpath "${2:?usage: ics_launcher_test.sh <launcher template> <desktop entry>}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A stand-in for the program that reports where it runs and what it was given.
printf '#!/bin/sh\npwd\nfor a do printf "[%%s]\\n" "$a"; done\n' >"$work/fake-orv"
chmod +x "$work/fake-orv"
sed "s|@ORV_INSTALLED_BINARY@|$work/fake-orv|" "$template" >"$work/orv-desktop"
chmod +x "$work/orv-desktop"

mkdir -p "$work/downloads" "$work/data"
got=$(cd "$work/downloads" && XDG_DATA_HOME="$work/data" "$work/orv-desktop" \
  -platform xcb "my meeting.ics" /tmp/abs.ics -stylesheet s.qss -reverse)
expected=$(printf '%s\n' "$work/data/orv" "[-platform]" "[xcb]" \
  "[$work/downloads/my meeting.ics]" "[/tmp/abs.ics]" "[-stylesheet]" \
  "[$work/downloads/s.qss]" "[-reverse]")
[ "$got" = "$expected" ] || fail "launcher gave:
$got
expected:
$expected"
got=$(cd "$work/downloads" && XDG_DATA_HOME="$work/data" "$work/orv-desktop")
[ "$got" = "$work/data/orv" ] || fail "launcher without arguments gave: $got"

grep -Eq '^Exec=.* %f$' "$entry" || fail "the entry's Exec passes no file: $(grep ^Exec= "$entry")"
grep -qx 'MimeType=text/calendar;' "$entry" || fail "the entry names no calendar type"
grep -qx 'X-GNOME-UsesNotifications=true' "$entry" || fail "the entry does not say it notifies"
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate not installed"; exit 77; }
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
echo "PASS"
