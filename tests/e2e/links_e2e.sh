#!/usr/bin/env bash
# The real program with links planted at its file names, on a private X server:
#   links_e2e.sh <path of the orv program>
# 1. The user's own links at the settings file, the planner's file and the log, to files in a
#    folder outside: the program reads and writes the targets (the settings rewritten because
#    their interval was raised, the planner's moments saved, the records appended, the log
#    trimmed), and every link stays a link.
# 2. Hard links at the three temporary names to files outside: the files are replaced and the
#    log trimmed as usual, the files the hard links shared stay as they were.
# 3. Links the program must not follow: a dangling link at the planner's name, a link to
#    /dev/zero at the log's name, as root also another user's link at the settings name.
#    The program runs on (the usual warnings, dismissed), the links stay and nothing outside
#    changes.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: links_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool
begin_e2e
start_private_x
private_runtime_dir
export TZ=UTC LANG=C.UTF-8
unset LC_ALL

settings=ORV122-setting.ini
planner=ORV122-time-sim.txt
log=ORV122-record.txt
# Recording on, interval 0 (raised to 1 s, so the file is rewritten), limit 4 KB.
settings_text=$(printf '%s\n' '  1.22' 'NORMAL  0  1  0  4  ' \
  '"Veldor"                "Ve"      9.0    0.0' '"Mar Tesa"              "MT"     -8.0    1.0')
filler=$(head -c 3600 /dev/zero | tr '\0' 'x')

# Every entry below the outside folder with its type and content, links not followed.
snapshot() {
  (cd "$work/out" && find . -printf '%p %y %l\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# Presses OK on a warning box (captioned "ORV") of the program, if one is open.
dismiss_box() {
  local box
  box=$(xdotool search --all --onlyvisible --pid "$orv_pid" --name '^ORV$' 2>/dev/null | head -n1 || true)
  [ -z "$box" ] || { xdotool windowfocus --sync "$box" 2>/dev/null && xdotool key Return; } || true
}

# Starts the program in $work/run and waits for its clock window, dismissing warnings.
start_clock() {
  (cd "$work/run" && exec "$orv") >"$work/orv.log" 2>&1 &
  orv_pid=$!
  for _ in $(seq 100); do
    xdotool search --all --onlyvisible --pid "$orv_pid" --name '^(Ve|MT) ' >/dev/null 2>&1 && return 0
    dismiss_box
    sleep 0.2
  done
  fail "no clock window: $(cat "$work/orv.log")"
}

# SIGTERM, dismissing any warning of the shutdown; the program must end with 0.
stop_clock() {
  # Warnings still open from the start are dismissed first.
  for _ in $(seq 5); do dismiss_box; sleep 0.2; done
  kill -TERM "$orv_pid"
  for _ in $(seq 75); do
    kill -0 "$orv_pid" 2>/dev/null || break
    dismiss_box
    sleep 0.2
  done
  kill -0 "$orv_pid" 2>/dev/null && fail "the program did not end"
  local status=0
  wait "$orv_pid" || status=$?
  orv_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status"
}

fresh() {
  rm -rf "$work/run" "$work/out"
  mkdir "$work/run" "$work/out"
}

# 1. Own links to files outside.
fresh
printf '%s\n' "$settings_text" >"$work/out/settings.ini"
printf '%s\n' "$filler" >"$work/out/record.txt"
ln -s "$work/out/settings.ini" "$work/run/$settings"
printf '  1700000000    1700003600  \n' >"$work/out/sim.txt"
ln -s "$work/out/sim.txt" "$work/run/$planner"
ln -s ../out/record.txt "$work/run/$log"  # relative to the link's folder
start_clock
window=$(xdotool search --all --onlyvisible --pid "$orv_pid" --name '^(Ve|MT) ' | head -n1)
# A left click on the start's weekday (canvas 246, 177, below the menu bar) moves the event
# a day on; the save it arms is written at the end.
xdotool mousemove --window "$window" 248 199 click 1
for _ in $(seq 100); do [ "$(wc -l <"$work/out/record.txt")" -ge 3 ] && break; sleep 0.1; done
stop_clock
for name in "$settings" "$planner" "$log"; do
  [ -L "$work/run/$name" ] || fail "own link: $name is no longer a link"
done
[ "$(ls -A "$work/run")" = "$(printf '%s\n' "$planner" "$log" "$settings" | sort | tr '\n' ' ' | sed 's/ $//; s/ /\n/g')" ] ||
  fail "own link: new entries in the folder: $(ls -A "$work/run")"
grep -qx 'NORMAL  0  1  1  4  ' "$work/out/settings.ini" ||
  fail "own link: the settings' target was not rewritten: $(cat "$work/out/settings.ini")"
[ "$(cat "$work/out/sim.txt")" = '  1700086400    1700090000  ' ] ||
  fail "own link: planner target $(cat "$work/out/sim.txt")"
grep -q 'program started (ver1.22)' "$work/out/record.txt" || fail "own link: no start record in the target"
tail -n1 "$work/out/record.txt" | grep -q 'program terminated normally' ||
  fail "own link: no termination record in the target"
[ "$(wc -c <"$work/out/record.txt")" -lt 3600 ] || fail "own link: the log's target was not trimmed"
ls "$work/out" | grep -q tmp && fail "own link: a temporary was left: $(ls "$work/out")"
echo "own links: targets outside read, rewritten, appended and trimmed; the links stay links"

# 2. Hard links at the temporaries.
fresh
printf '%s\n' "$settings_text" >"$work/run/$settings"
printf '%s\n' "$filler" >"$work/run/$log"
for name in "$settings.tmp" "$planner.tmp" ORV122-record-tmp.txt; do
  printf 'precious %s\n' "$name" >"$work/out/$name"
  ln "$work/out/$name" "$work/run/$name"
done
before=$(snapshot)
start_clock
for _ in $(seq 100); do grep -q 'periodical record' "$work/run/$log" && break; sleep 0.1; done
stop_clock
[ "$(snapshot)" = "$before" ] || fail "hard links: a file outside changed: $(snapshot)"
for name in "$settings.tmp" "$planner.tmp" ORV122-record-tmp.txt; do
  [ -e "$work/run/$name" ] && fail "hard links: $name is still there"
done
grep -qx 'NORMAL  0  1  1  4  ' "$work/run/$settings" || fail "hard links: settings not rewritten"
[ -s "$work/run/$planner" ] || fail "hard links: the planner's file was not written"
[ "$(wc -c <"$work/run/$log")" -lt 3600 ] || fail "hard links: the log was not trimmed"
echo "hard links at the temporaries: files replaced and trimmed, the shared files untouched"

# 3. Links that are not followed.
fresh
printf '%s\n' "$settings_text" >"$work/out/settings.ini"
if [ "$(id -u)" -eq 0 ]; then
  ln -s "$work/out/settings.ini" "$work/run/$settings"
  chown -h 65534:65534 "$work/run/$settings"
  foreign=yes
else
  printf '%s\n' "$settings_text" >"$work/run/$settings"
  foreign=no
fi
ln -s "$work/out/absent.txt" "$work/run/$planner"
ln -s /dev/zero "$work/run/$log"
before=$(snapshot)
links_before=$(cd "$work/run" && find . -type l -printf '%p %l %U\n' | sort)
start_clock
stop_clock
[ "$(snapshot)" = "$before" ] || fail "refused links: something outside changed: $(snapshot)"
[ "$(cd "$work/run" && find . -type l -printf '%p %l %U\n' | sort)" = "$links_before" ] ||
  fail "refused links: a link was replaced or removed"
[ -e "$work/out/absent.txt" ] && fail "refused links: the dangling link's target was made"
echo "refused links (another user's at the settings: $foreign, dangling, /dev/zero): left alone, nothing outside changed"
echo "PASS"
