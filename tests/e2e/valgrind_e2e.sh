#!/usr/bin/env bash
# The program under valgrind's memcheck on a private X server, for a minute of running with
# a periodic record every second, then ended by SIGTERM as a person closing it would:
#   valgrind_e2e.sh <orv program> <suppression file> [seconds, default 60]
# Fails on any invalid access and on any definite or indirect leak that the suppression file
# (Qt's and fontconfig's own) does not cover. Exit 77 (skipped) when a tool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: valgrind_e2e.sh <orv program> <suppressions> [seconds]}")
supp=$(realpath "${2:?usage: valgrind_e2e.sh <orv program> <suppressions> [seconds]}")
seconds=${3:-60}
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools valgrind Xvfb xdotool
begin_e2e
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/memcheck.log" ] && cat "$work/memcheck.log" >&2
  exit 1
}
start_private_x

mkdir "$work/run"
cat >"$work/run/ORV122-setting.ini" <<'SETTINGS'
  1.22
NORMAL  0  1  1  128  
"Veldor"                "Ve"      9.0    0.0
"Mar Tesa"              "MT"     -8.0    1.0
SETTINGS

# libdbus forks a helper when there is no session bus; that child is not the program.
(cd "$work/run" && exec valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
  --child-silent-after-fork=yes --num-callers=40 --suppressions="$supp" \
  --log-file="$work/memcheck.log" "$orv") >"$work/orv.log" 2>&1 &
orv_pid=$!
timeout 120 xdotool search --sync --onlyvisible --pid "$orv_pid" >/dev/null 2>&1 ||
  fail "no window mapped under valgrind: $(cat "$work/orv.log")"
sleep "$seconds"

kill -TERM "$orv_pid"
status=0
wait "$orv_pid" || status=$?
orv_pid=""
[ "$status" -ne 99 ] || fail "memcheck found errors"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q "ERROR SUMMARY: 0 errors" "$work/memcheck.log" || fail "no clean error summary"

log="$work/run/ORV122-record.txt"
periodic=$(grep -c "periodical record" "$log" || true)
[ "$periodic" -ge $((seconds / 2)) ] || fail "only $periodic periodic records in ${seconds} s"
tail -n1 "$log" | grep -q "program terminated normally" || fail "no termination entry"
grep -E "definitely lost|indirectly lost|ERROR SUMMARY|suppressed:" "$work/memcheck.log" | sed 's/^==[0-9]*== //'
echo "PASS: $periodic periodic records, no memcheck errors"
