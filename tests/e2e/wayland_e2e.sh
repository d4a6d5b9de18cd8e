#!/usr/bin/env bash
# End-to-end run of the clock as a native Wayland client, under weston's headless backend on
# a private socket:
#   wayland_e2e.sh <path of the orv program>
# 1. In a fresh directory, with no X display, the program connects to that socket and speaks
#    the Wayland protocol (libwayland's WAYLAND_DEBUG trace shows its xdg_toplevel requests),
#    leaves the default settings file behind, keeps running, its title alternates between the
#    two cities' title lines and its window keeps one size.
# 2. With recording switched on in the settings file, SIGTERM ends the program with status 0
#    and a termination entry as the last line of the record log.
# Exit 77 (skipped) when weston, its headless backend or Qt's Wayland platform plugin is missing.
set -euo pipefail

orv=$(realpath "${1:?usage: wayland_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
command -v weston >/dev/null || { echo "SKIP: weston not installed (Debian package weston)"; exit 77; }
begin_e2e
skip() { echo "SKIP: $*"; exit 77; }
# A failure shows the end of the program's protocol trace and of the compositor's log.
fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work/orv.trace" ]; then
    echo "the last lines of the program's trace:" >&2
    tail -n 20 "$work/orv.trace" >&2
  fi
  [ -f "$work/weston.log" ] && { echo "the end of weston's log:" >&2; tail -n 10 "$work/weston.log" >&2; }
  exit 1
}

# The compositor: a runtime directory of our own (mode 0700, as the protocol library demands),
# no configuration file, no screen lock when idle, no X server.
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=orv-e2e
weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
pids+=("$!")
weston_pid=$!
wait_until 60 eval '[ -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null' || true
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  grep -q 'headless-backend.so.*No such file' "$work/weston.log" "$work/weston.out" &&
    skip "weston has no headless backend"
  fail "weston did not start: $(cat "$work/weston.log" "$work/weston.out")"
fi

unset DISPLAY WAYLAND_SOCKET TZ  # no X; the program keeps its own time zones
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland

# The titles the program has set so far, one a line, in order (none before the trace exists).
titles() {
  [ -f "$work/orv.trace" ] || return 0
  sed -n 's/.*xdg_toplevel@[0-9]*\.set_title("\(.*\)")$/\1/p' "$work/orv.trace"
}

start_orv() {
  (cd "$work/run" && WAYLAND_DEBUG=client exec "$orv") >"$work/orv.out" 2>"$work/orv.trace" &
  orv_pid=$!
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ -n "$(titles)" ] && return
    if ! kill -0 "$orv_pid" 2>/dev/null; then
      grep -q 'Could not find the Qt platform plugin "wayland"' "$work/orv.trace" &&
        skip "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)"
      fail "the program ended: $(grep -v '^\[' "$work/orv.trace" | head -n 20)"
    fi
    sleep 0.1
  done
  fail "no toplevel window with a title within 60 s"
}

# One of the program's stream sockets is connected to the compositor's listening socket
# (ss of iproute2 shows both ends; without ss the protocol trace above is the evidence).
check_peer_is_weston() {
  command -v ss >/dev/null || return 0
  local table peers
  table=$(ss -xp)
  peers=$(awk -v p="pid=$orv_pid," 'index($0, p) && $1 == "u_str" { print $8 }' <<<"$table")
  awk -v path="$XDG_RUNTIME_DIR/$socket" -v peers="$peers" \
    'BEGIN { split(peers, p, "\n"); for (i in p) mine[p[i]] = 1 }
     $5 == path && ($6 in mine) { found = 1 } END { exit !found }' <<<"$table" ||
    fail "no socket of the program is connected to $XDG_RUNTIME_DIR/$socket"
}

mkdir "$work/run"

# Run 1: a Wayland client, the default settings, alternating titles, one window size.
start_orv
start=$(date -u +%s)
check_peer_is_weston
# The app id names the desktop entry, from which the compositor takes the icon and the name.
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.example.orv")' "$work/orv.trace" ||
  fail "app id: $(grep -o 'set_app_id(.*)' "$work/orv.trace")"
# A title slot lasts five seconds: two titles within about 11 s. Run at least 4 s in any case.
wait_until 60 eval '[ "$(titles | sort -u | wc -l)" -ge 2 ] && [ $(($(date -u +%s) - start)) -ge 4 ]' ||
  true
end=$(date -u +%s)
kill -0 "$orv_pid" 2>/dev/null || fail "the program ended while running"
[ "$(titles | sort -u | wc -l)" -ge 2 ] || fail "the title did not change: $(titles | tr '\n' '|')"
# Every title set is the title line of some second of the run (the first tick of a slot
# may still show the slot before).
allowed=$(for ((s = start - 6; s <= end; ++s)); do default_title "$s"; done | sort -u)
while IFS= read -r title; do
  grep -qxF "$title" <<<"$allowed" || fail "title '$title' is no title line of the run"
done < <(titles)
seen=$(titles)
grep -q '^Ve  ' <<<"$seen" && grep -q '^MT  ' <<<"$seen" || fail "titles of one city only"
echo "titles: $(titles | tr '\n' '|')"
sizes=$(sed -n 's/.*xdg_surface@[0-9]*\.set_window_geometry(\(.*\))$/\1/p' "$work/orv.trace" | sort -u)
[ "$(wc -l <<<"$sizes")" -eq 1 ] && [ -n "$sizes" ] || fail "window geometries: $(tr '\n' '|' <<<"$sizes")"
echo "window geometry: $sizes"
stop_orv

settings="$work/run/ORV122-setting.ini"
[ -f "$settings" ] || fail "no settings file left"
[ "$(sed -n 2p "$settings")" = "NORMAL  0  0  600  128  " ] || fail "settings line 2"
[ ! -e "$work/run/ORV122-record.txt" ] || fail "a record log without recording"

# Run 2: recording on; SIGTERM, as a session's logout sends it, closes the frame normally.
printf '%s\n' '  1.22' 'NORMAL  0  1  600  128  ' \
  '"Veldor"                "Ve"      9.0    0.0' \
  '"Mar Tesa"              "MT"     -8.0    1.0' >"$settings"
start_orv
pid=$orv_pid
stop_orv
check_run_records "$pid"
grep -qxF 'NORMAL  0  1  600  128  ' "$settings" || fail "the settings file was rewritten"
echo "PASS"
