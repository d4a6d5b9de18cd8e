#!/usr/bin/env bash
# One clock per folder against names planted by another user and against a folder where no
# lock can be made, with the real program on a private X server and no session runtime
# folder:  squat_instance_e2e.sh <path of the orv program>
# "Says nothing" means no line of the program's own ("orv: ..."); without a runtime folder Qt
# itself prints a notice at every start.
# 1. Before the user's first start, another user has planted, each with a held lock naming
#    a live process and a listening name: the shared names in the temporary folder, and a
#    folder of their own at the user's private name. The user's start runs a clock and says
#    nothing; a second start brings it forward and ends with status 0; no planted name was
#    ever connected to.
# 2. The user's own empty lock, left behind: the next start runs the clock and says nothing.
# 3. A read-only runtime folder: the clock runs and says once on standard error why the
#    one-clock guard is off.
# Exit 77 (skipped) without Xvfb, xdotool, setpriv, unshare or root.
set -euo pipefail

orv=$(realpath "${1:?usage: squat_instance_e2e.sh <orv program>}")
source "$(dirname "$(realpath "$0")")/private_x.sh"
require_tools Xvfb xdotool setpriv unshare /usr/bin/python3
[ "$(id -u)" -eq 0 ] || { echo "SKIP: planting as another user needs root"; exit 77; }
begin_e2e
start_private_x
other=65534
uid=$(id -u)

# Short paths, so that every listening name fits; the temporary folder open to all as /tmp.
chmod 0755 "$work"
mkdir -m 1777 "$work/tmp"
cache=$(mktemp -d /tmp/orv-cache.XXXXXX)
trap 'end_e2e; rm -rf "$cache"' EXIT
unset XDG_RUNTIME_DIR
export TMPDIR=$work/tmp XDG_CACHE_HOME=$cache

key_of() { echo "orv-$(printf '%s' "$(realpath "$1")" | sha256sum | cut -d' ' -f1)"; }

# As the other user: in folder $1 (made, open to all, unless it exists) a held lock under
# key $2 naming this process, and a listening name that notes each connection in $3.
plant() {
  setpriv --reuid=$other --regid=$other --clear-groups /usr/bin/python3 - "$@" <<'EOF' &
import fcntl, os, socket, sys
folder, key, log = sys.argv[1:4]
if not os.path.isdir(folder):
    os.mkdir(folder)
    os.chmod(folder, 0o777)
lock = open(os.path.join(folder, key + ".lock"), "w")
lock.write("%d\n" % os.getpid())
lock.flush()
fcntl.flock(lock, fcntl.LOCK_EX)
name = os.path.join(folder, key)
listener = socket.socket(socket.AF_UNIX)
listener.bind(name)
os.chmod(name, 0o777)
listener.listen(8)
open(log + ".ready", "w").close()
while True:
    connection, _ = listener.accept()
    with open(log, "a") as out:
        out.write("connected\n")
    connection.close()
EOF
  pids+=("$!")
  for _ in $(seq 600); do [ -e "$3.ready" ] && return 0; sleep 0.05; done
  fail "the planter in $1 did not start"
}

said() {  # the program's own lines in an output file
  grep '^orv:' "$1" || true
}

start_in() {  # directory, output file; sets started
  (cd "$1" && exec "$orv") >"$2" 2>&1 &
  started=$!
  pids+=("$started")
}

window_of() {  # the pid's visible window, waiting up to 60 s
  timeout 60 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n1
}

clock_windows() {
  xdotool search --onlyvisible --name '^(Ve|MT) ' 2>/dev/null | sort -u | wc -l || true
}

stop() {  # pid: SIGTERM, and wait until it has ended
  kill -TERM "$1"
  timeout 60 tail --pid="$1" -f /dev/null || fail "pid $1 did not end on SIGTERM"
  wait "$1" 2>/dev/null || true
}

# 1. Planted names.
mkdir "$work/one" "$work/notes"
chown $other "$work/notes"
key=$(key_of "$work/one")
plant "$work/tmp" "$key" "$work/notes/shared"
plant "$work/tmp/orv-$uid" "$key" "$work/notes/private"
start_in "$work/one" "$work/a.out"; a=$started
window_of "$a" >/dev/null || fail "no clock with names planted: $(cat "$work/a.out")"
[ -z "$(said "$work/a.out")" ] || fail "the clock said: $(cat "$work/a.out")"
start_in "$work/one" "$work/b.out"; b=$started
timeout 60 tail --pid="$b" -f /dev/null || fail "the second start did not end"
status=0; wait "$b" || status=$?
[ "$status" -eq 0 ] || fail "the second start exited with $status: $(cat "$work/b.out")"
[ -z "$(said "$work/b.out")" ] || fail "the second start said: $(cat "$work/b.out")"
[ "$(clock_windows)" -eq 1 ] || fail "$(clock_windows) clock windows, expected 1"
for note in shared private; do
  [ ! -e "$work/notes/$note" ] || fail "the planted $note name was connected to"
done
kill -0 "$a" || fail "the clock ended"
echo "planted names: one clock (pid $a), the second start ended, no planter told"
stop "$a"

# 2. The user's own empty lock, left by a crash.
mkdir "$work/two"
# The private name in the temporary folder is the other user's: the clock went on to the cache.
private=$(ls -d "$cache"/orv-* 2>/dev/null | head -n1)
[ -n "$private" ] && [ -d "$private" ] || fail "no private folder in the cache folder"
: >"$private/$(key_of "$work/two").lock"
start_in "$work/two" "$work/c.out"; c=$started
window_of "$c" >/dev/null || fail "no clock over an empty lock: $(cat "$work/c.out")"
[ -z "$(said "$work/c.out")" ] || fail "the clock over an empty lock said: $(cat "$work/c.out")"
start_in "$work/two" "$work/d.out"; d=$started
timeout 60 tail --pid="$d" -f /dev/null || fail "the start after the empty lock's did not end"
[ "$(clock_windows)" -eq 1 ] || fail "$(clock_windows) clock windows over an empty lock"
echo "own empty lock: taken over, one clock (pid $c)"
stop "$c"

# 3. A read-only runtime folder, in a mount namespace of the program's own.
mkdir -m 0700 "$work/ro"
mkdir "$work/three"
if ! unshare -m true 2>/dev/null; then
  echo "PASS (read-only folder skipped: no mount namespace)"
  exit 0
fi
(cd "$work/three" && exec unshare -m sh -c \
  'mount -t tmpfs -o mode=0700,size=64k tmpfs "$1" && mount -o remount,ro "$1" &&
   XDG_RUNTIME_DIR="$1" exec "$2"' sh "$work/ro" "$orv") >"$work/e.out" 2>&1 &
e=$!
pids+=("$e")
window_of "$e" >/dev/null || fail "no clock in a read-only folder: $(cat "$work/e.out")"
[ "$(said "$work/e.out" | wc -l)" -eq 1 ] || fail "expected one line, got: $(cat "$work/e.out")"
said "$work/e.out" | grep -q 'Read-only file system' || fail "said: $(cat "$work/e.out")"
echo "read-only folder: the clock runs and said: $(said "$work/e.out")"
stop "$e"
echo "PASS"
