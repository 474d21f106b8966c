#!/usr/bin/env bash
# Builds every libFuzzer target with clang and sanitizers and runs each for a
# bounded time over its corpus (tests/fuzz/corpus/<name>/, which also keeps every
# input that once crashed). A target may add libFuzzer flags of its own, one line in
# tests/fuzz/<name>.options. New inputs go to a scratch folder, never into the clone.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CX_FUZZ_BUILD_DIR:-$here/build-fuzz}
seconds=${CX_FUZZ_SECONDS:-10}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCX_BUILD_FUZZERS=ON >/dev/null
else
  cmake "$build" >/dev/null
fi
mapfile -t fuzzers < <(grep -v '^$' "$build/fuzzers.txt" || true)
if ((${#fuzzers[@]} == 0)); then
  echo "fuzz: no fuzz targets"
  exit 0
fi
cmake --build "$build" -j "$(nproc)" --target "${fuzzers[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Each target runs on one core, so as many run at once as there are cores; each
# still gets its whole time. Results are printed in the list's order.
run_one() {
  local f=$1 corpus="$here/tests/fuzz/corpus/$1" options=() args
  mkdir -p "$scratch/$f/new" "$scratch/$f/artifacts"
  args=("$scratch/$f/new")
  [ -d "$corpus" ] && args+=("$corpus")
  [ -f "$here/tests/fuzz/$f.options" ] && read -r -a options <"$here/tests/fuzz/$f.options"
  if (cd "$scratch/$f" && "$build/$(cd "$build" && find . -name "$f" -type f -perm -u+x | head -n1)" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$scratch/$f/artifacts/" "${options[@]}" "${args[@]}" >"$scratch/$f/log" 2>&1); then
    echo passed >"$scratch/$f/result"
  else
    echo FAILED >"$scratch/$f/result"
  fi
}
for f in "${fuzzers[@]}"; do
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  run_one "$f" &
done
wait
failed=0
for f in "${fuzzers[@]}"; do
  if [ "$(cat "$scratch/$f/result" 2>/dev/null)" = passed ]; then
    echo "fuzz: $f passed"
  else
    echo "fuzz: $f FAILED"; tail -n 40 "$scratch/$f/log"
    ls "$scratch/$f/artifacts/" || true
    failed=1
  fi
done
exit $failed
