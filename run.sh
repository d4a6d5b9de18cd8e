#!/usr/bin/env bash
# Sets everything up and starts the clock in the current directory, where it keeps its files.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target orv -j"$(nproc)"
exec "$top/build/orv" "$@"
