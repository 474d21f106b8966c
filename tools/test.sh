#!/usr/bin/env bash
# Sets up, builds everything and runs every test: the fuzz targets for a bounded
# time each, then the GoogleTest suites through ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CX_BUILD_DIR:-$here/build}
bash "$here/tools/build.sh"
bash "$here/tools/fuzz.sh"
export QT_QPA_PLATFORM=offscreen
cd "$build"
# Many tests spend their time waiting on files, timers and child processes, so
# twice as many tests as cores keep the cores busy.
ctest --output-on-failure -j "$(( $(nproc) * 2 ))" --timeout 600
