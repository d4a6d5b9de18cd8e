#!/usr/bin/env bash
# Sets everything up, builds and runs every test: the unit and end-to-end tests, the unit
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets
# for a bounded time. ORV_QUICK=1 runs the first build's tests only.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$top"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8

bash scripts/setup.sh test
bash scripts/check-format.sh
[ -f scripts/check-includes.sh ] && bash scripts/check-includes.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DORV_TESTS=ON -DORV_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
bash scripts/package-check.sh

[ "${ORV_QUICK:-0}" = 1 ] && exit 0

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON -DORV_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE '^(e2e|long)$'

bash scripts/fuzz.sh "${ORV_FUZZ_SECONDS:-30}"
