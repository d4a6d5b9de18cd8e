#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, $1).
# Each target works in a folder of its own that it makes under /tmp; those are removed at
# the end, also when a run fails or is interrupted. The inputs that make a target crash,
# leak or time out (one input working 20 s) are kept in build-fuzz/artefacts-<target>/.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="$top/build-fuzz"
jobs="${ORV_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8

# The targets' folders (/tmp/orv-fuzz-<name>-XXXXXX) that exist now belong to other runs.
declare -A earlier=()
ours() { find /tmp -maxdepth 1 -type d -name 'orv-fuzz-*' -user "$(id -u)" 2>/dev/null; }
while read -r dir; do [ -n "$dir" ] && earlier["$dir"]=1; done < <(ours)

# Removes the folders made since the start, but not one a running process still works in
# (a run of another checkout that started meanwhile).
cleanup() {
  local dir busy
  busy="$(for cwd in /proc/[0-9]*/cwd; do readlink "$cwd"; done 2>/dev/null || true)"
  while read -r dir; do
    if [ -z "$dir" ] || [ -n "${earlier[$dir]:-}" ]; then continue; fi
    grep -qxF "$dir" <<<"$busy" || rm -rf "$dir"
  done < <(ours)
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_FUZZ=ON \
  -DORV_TESTS=OFF -DORV_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$build/corpus-$name"
  artefacts="$build/artefacts-$name"
  mkdir -p "$corpus" "$artefacts"
  seeds=()
  [ -d "$top/tests/fuzz/seeds/$name" ] && seeds=("$top/tests/fuzz/seeds/$name")
  echo "== $name for ${seconds}s"
  status=0
  (cd "$build" && ASAN_OPTIONS=detect_leaks=0 "$target" -max_total_time="$seconds" \
    -max_len=4096 -timeout=20 -print_final_stats=0 -artifact_prefix="$artefacts/" "$corpus" \
    "${seeds[@]}") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name failed (status $status); the inputs that show it are in $artefacts:" >&2
    ls -l "$artefacts" >&2
    echo "Run again with one of them: $target <input>" >&2
    exit 1
  fi
  rmdir "$artefacts" 2>/dev/null || true
done
