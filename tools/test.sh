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
ctest --output-on-failure -j "$(nproc)" --timeout 600
