#!/usr/bin/env bash
# Configures (once) and builds the project into build/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CX_BUILD_DIR:-$here/build}
bash "$here/tools/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
jobs=$(nproc)
cmake --build "$build" -j "$jobs" "$@"
