#!/usr/bin/env bash
# Installs what building and running need, builds the program alone and starts the clock in
# the current directory, where it keeps its files. With nothing to install or rebuild it
# prints nothing but the program's own output. Arguments are the program's (orv --help).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$top/scripts/check-build-dirs.sh" run.sh "$top/build"
bash "$top/scripts/setup.sh" run
# Tests and benchmarks off: GoogleTest and Google Benchmark are test tools. ./test.sh turns
# them on again in the same build directory.
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DORV_TESTS=OFF -DORV_BENCH=OFF >/dev/null
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
# The compiler's lines and errors are shown; the lines for targets already up to date are not.
set +e
cmake --build "$top/build" --target orv -j"$jobs" 2>&1 |
  grep --line-buffered -vE '^\[ *[0-9]+%\] (Built target|Automatic MOC and UIC for target) '
statuses=("${PIPESTATUS[@]}")
set -e
[ "${statuses[0]}" -eq 0 ] || exit "${statuses[0]}"
exec "$top/build/orv" "$@"
