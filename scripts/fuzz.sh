#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, $1).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_FUZZ=ON \
  -DORV_TESTS=OFF -DORV_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$build/corpus-$name"
  mkdir -p "$corpus"
  seeds="$top/tests/fuzz/seeds/$name"
  echo "== $name for ${seconds}s"
  (cd "$build" && ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$seconds" \
    -max_len=4096 -print_final_stats=0 "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ))
done
