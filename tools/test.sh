#!/usr/bin/env bash
# Sets up, builds everything and runs every test: the fuzz targets for a bounded
# time each, then the GoogleTest suites through ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CX_BUILD_DIR:-$here/build}
bash "$here/tools/build.sh"
bash "$here/tools/fuzz.sh"
export QT_QPA_PLATFORM=offscreen
# The tests write and sync many small database files. On a memory file system
# a sync costs nothing, which makes the suite several times quicker where its
# time goes to waiting on the disk; it is used when there is one with room.
shm_free_kb=$(df -Pk /dev/shm 2>/dev/null | awk 'NR==2 {print $4}' || true)
if [[ -w /dev/shm && ${shm_free_kb:-0} -gt 2097152 ]]; then
  TMPDIR=$(mktemp -d /dev/shm/cibolux-tests.XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
cd "$build"
# Many tests spend their time waiting on files, timers and child processes, so
# twice as many tests as cores keep the cores busy.
ctest --output-on-failure -j "$(( $(nproc) * 2 ))" --timeout 600
