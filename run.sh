#!/usr/bin/env bash
# Installs what building and running need, builds the program alone and starts the clock in
# the current directory, where it keeps its files.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$top/scripts/setup.sh" run
# Tests and benchmarks off: GoogleTest and Google Benchmark are test tools. ./test.sh turns
# them on again in the same build directory.
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_TESTS=OFF -DORV_BENCH=OFF \
  >/dev/null
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
cmake --build "$top/build" --target orv -j"$jobs"
exec "$top/build/orv" "$@"
