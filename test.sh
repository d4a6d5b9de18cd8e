#!/usr/bin/env bash
# Sets everything up, builds and runs every test, in stages: the set-up, the format and include
# checks, the build, the unit and end-to-end tests, the package checks, the long run (days of
# simulated ticks, beside the sanitizer build), the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets for a bounded time. ORV_QUICK=1 stops after
# the package checks.
#
# Each stage's output goes to a log under build/logs/; when the stage fails, its failed tests
# and the log's last lines are shown, with the log's path. The end is one line per stage and
# the count "N passed, N failed"; the exit status is 1 when a stage failed.
set -uo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$top"
# ORV_JOBS: parallel jobs for the builds and ctest (by default the cores, at most 8).
jobs="${ORV_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8
quick="${ORV_QUICK:-0}"
# The tests compare English texts and bytes written under the C locale; the caller's own
# language and locale do not reach them (the language and locale tests set their own).
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=en

dirs=("$top/build")
[ "$quick" = 1 ] || dirs+=("$top/build-sanitize" "$top/build-fuzz")
bash scripts/check-build-dirs.sh test.sh "${dirs[@]}" || exit 1
echo "== set-up (scripts/setup.sh test)"
setup_start=$SECONDS
bash scripts/setup.sh test || {
  echo "test.sh: the set-up failed, so nothing was built or tested" >&2
  echo "0 passed, 1 failed"
  exit 1
}
setup_took=$((SECONDS - setup_start))
echo "   passed in ${setup_took} s"
logs="$top/build/logs"
mkdir -p "$logs"

# Every stage after the set-up runs in the home ctest gives the tests, under build/, and
# without the desktop's display and session bus: what the package checks, the fuzz targets
# and ctest's listing of the tests write (font caches, a runtime folder) stays out of the
# user's home, as the tests' own writes do.
test_home="$top/build/tests/home"
cmake -DHOME="$test_home" -P tests/support/make_test_home.cmake || exit 1
export HOME="$test_home" XDG_CACHE_HOME="$test_home/cache" XDG_CONFIG_HOME="$test_home/config" \
  XDG_DATA_HOME="$test_home/data" XDG_RUNTIME_DIR="$test_home/runtime"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

names=()
verdicts=()
seconds=()
logfiles=()

# record NAME VERDICT SECONDS LOG: one line of the summary.
record() {
  names+=("$1")
  verdicts+=("$2")
  seconds+=("$3")
  logfiles+=("$4")
}

# The lines of ctest's closing list that name the failed tests ("  12 - Name (Failed)").
failed_tests() {
  sed -n '/^The following tests FAILED:/,$p' "$1" | grep -E '^[[:space:]]+[0-9]+ - ' || true
}

# report NAME STATUS SECONDS LOG: says how a stage ended; for a failed stage the tests that
# failed, the log's last lines before ctest's closing lists (of the tests skipped and failed),
# and where the whole log is.
report() {
  local name=$1 status=$2 took=$3 log=$4 failed
  if [ "$status" -eq 0 ]; then
    echo "   passed in ${took} s"
    record "$name" passed "$took" "$log"
  else
    echo "   FAILED (status $status) in ${took} s; its log: ${log#"$top"/} ($(wc -l <"$log") lines)"
    failed="$(failed_tests "$log")"
    if [ -n "$failed" ]; then
      echo "   the tests that failed:"
      sed 's/^[[:space:]]*/   | /' <<<"$failed"
    fi
    echo "   the log's last 40 lines:"
    sed '/^The following tests \(did not run\|FAILED\):/,$d' "$log" | tail -n 40 | sed 's/^/   | /'
    record "$name" FAILED "$took" "$log"
  fi
}

# stage NAME LOGNAME COMMAND...: runs the command with its output in the stage's log.
stage() {
  local name=$1 log="$logs/$2.log" start=$SECONDS status=0
  shift 2
  echo "== $name"
  "$@" >"$log" 2>&1 </dev/null || status=$?
  report "$name" "$status" $((SECONDS - start)) "$log"
  return "$status"
}

skip() {
  echo "== $1: not run, $2"
  record "$1" "not run" "" "$2"
}

record "set-up" passed "$setup_took" ""
stage "format check" format bash scripts/check-format.sh
stage "include check" includes bash scripts/check-includes.sh

# Stages that run in the background beside the ones after them: their process and log (the
# stage's own seconds are written beside the log).
declare -A bg_pid=() bg_log=()
# Ended with the script, also on Ctrl+C: a background job does not get the terminal's SIGINT.
kill_tree() {
  local child
  for child in $(pgrep -P "$1" || true); do kill_tree "$child"; done
  kill -TERM "$1" 2>/dev/null || true
}
stop_background() {
  local name
  for name in "${!bg_pid[@]}"; do kill_tree "${bg_pid[$name]}"; done
}
trap stop_background EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# background NAME LOGNAME COMMAND...: starts the stage.
background() {
  local name=$1 log="$logs/$2.log"
  shift 2
  echo "== $name (started in the background)"
  bg_log[$name]=$log
  rm -f "$log.seconds"
  (
    start=$SECONDS
    status=0
    "$@" || status=$?
    echo $((SECONDS - start)) >"$log.seconds"
    exit "$status"
  ) >"$log" 2>&1 </dev/null &
  bg_pid[$name]=$!
}

# finish NAME [REASON]: waits for the stage and reports it; not run, for REASON, if it was not
# started.
finish() {
  local name=$1 status=0
  if [ -z "${bg_pid[$name]:-}" ]; then
    skip "$name" "${2:-}"
    return 0
  fi
  wait "${bg_pid[$name]}" || status=$?
  unset "bg_pid[$name]"
  echo "== $name"
  report "$name" "$status" "$(cat "${bg_log[$name]}.seconds" 2>/dev/null || echo '?')" "${bg_log[$name]}"
}

configure_and_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DORV_TESTS=ON -DORV_BENCH=ON &&
    cmake --build build -j"$jobs" &&
    # Every test program's list of tests is written now, once: the stages below run ctest
    # side by side, and two of them writing one list while the other reads it would break.
    ctest --test-dir build -N >/dev/null
}
# The long run needs one core for a few minutes, the package checks less than a minute: both
# run beside the test stage, the long run beside every later stage too.
if stage "configure and build" build configure_and_build; then
  [ "$quick" = 1 ] || background "long run" long-run ctest --test-dir build --output-on-failure -L '^long$'
  background "package checks" package bash scripts/package-check.sh
  stage "tests (ctest)" ctest ctest --test-dir build --output-on-failure -j"$jobs" -LE '^long$'
else
  skip "tests (ctest)" "the build failed"
fi
finish "package checks" "the build failed"

if [ "$quick" != 1 ]; then
  sanitize_build() {
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON -DORV_TESTS=ON \
      -DORV_BENCH=OFF &&
      cmake --build build-sanitize -j"$jobs"
  }
  sanitize_tests() {
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE '^(e2e|long)$'
  }
  if stage "sanitizer build" sanitize-build sanitize_build; then
    stage "sanitizer tests (ctest)" sanitize-ctest sanitize_tests
  else
    skip "sanitizer tests (ctest)" "the sanitizer build failed"
  fi

  stage "fuzz targets, ${ORV_FUZZ_SECONDS:-30} s each" fuzz bash scripts/fuzz.sh "${ORV_FUZZ_SECONDS:-30}"
fi

[ "$quick" = 1 ] || finish "long run" "the build failed"

echo
passed=0
failed=0
for i in "${!names[@]}"; do
  if [ "${verdicts[$i]}" = passed ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  line="$(printf '%-8s %-34s' "${verdicts[$i]}" "${names[$i]}")"
  case ${verdicts[$i]} in
    passed) line+="$(printf '%5s s' "${seconds[$i]}")" ;;
    FAILED) line+="$(printf '%5s s' "${seconds[$i]}")   log: ${logfiles[$i]#"$top"/}" ;;
    *) line+="        (${logfiles[$i]})" ;;
  esac
  echo "$line"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
