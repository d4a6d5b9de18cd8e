#!/usr/bin/env bash
# Runs the ctest suite of a built tree several times in a row while stress-ng keeps every core
# busy, and reports each run's result: the check that no test depends on an idle machine.
#   stress-check.sh [RUNS, default 3] [BUILD FOLDER, default build]
# ORV_STRESS_CTEST_ARGS: ctest's arguments, by default those of ./test.sh's first test stage
# ("-LE ^long$"; give "" for every test). Each run's output is kept in
# <build>/logs/stress-<n>.log. Exit status 1 when a run failed.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-3}"
build="$(realpath "${2:-$top/build}")"
read -r -a ctest_args <<<"${ORV_STRESS_CTEST_ARGS--LE ^long\$}"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
command -v stress-ng >/dev/null || { echo "stress-check.sh: stress-ng is not installed" >&2; exit 1; }
[ -f "$build/CTestTestfile.cmake" ] || { echo "stress-check.sh: $build holds no built tests" >&2; exit 1; }
mkdir -p "$build/logs"

stress-ng --cpu "$(nproc)" --timeout 0 --quiet &
stress_pid=$!
trap 'kill -TERM "$stress_pid" 2>/dev/null || true; wait "$stress_pid" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
echo "stress-ng: $(nproc) CPU workers (pid $stress_pid); ctest -j$jobs ${ctest_args[*]}"

failed=0
for ((n = 1; n <= runs; ++n)); do
  log="$build/logs/stress-$n.log"
  start=$SECONDS
  status=0
  ctest --test-dir "$build" --output-on-failure -j"$jobs" "${ctest_args[@]}" >"$log" 2>&1 ||
    status=$?
  took=$((SECONDS - start))
  summary="$(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary")"
  if [ "$status" -eq 0 ]; then
    echo "run $n: passed in $took s ($summary)"
  else
    failed=$((failed + 1))
    echo "run $n: FAILED (status $status) in $took s ($summary); log: $log"
    sed -n '/^The following tests FAILED:/,/^Errors while running CTest/p' "$log" | sed 's/^/  /'
  fi
done
echo "$((runs - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
