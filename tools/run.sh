#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CX_BUILD_DIR:-$here/build}
bash "$here/tools/build.sh" --target cibolux
exec "$build/cibolux" "$@"
