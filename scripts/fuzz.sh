#!/usr/bin/env bash
# Runs the fuzz targets of every reader of outside input for a long time, all at once, under the
# sanitizers. What they find new is kept in build-sanitize/fuzz-corpus/<target> for the next run; a crash
# leaves its input as crash-* in the current folder and names it.
#   usage: scripts/fuzz.sh [SECONDS-EACH] [TARGET...]      (default 3600 seconds, every target)
#   e.g.   scripts/fuzz.sh 14400 StoreValues LegacySaveRecord DesignerFile_chance
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3600}"
shift || true
if [ ! -d build-sanitize ] || ! ls build-sanitize/fuzz/fuzz_* > /dev/null 2>&1; then
  echo "Building the sanitizer build first (scripts/sanitize.sh builds and tests it)"
  compiler=()
  command -v clang++ > /dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++)
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DLL_SANITIZE=ON \
    -DLL_BUILD_BENCH=OFF -DLL_BUILD_FUZZ=ON "${compiler[@]}" > /dev/null
fi
cmake --build build-sanitize -j "$(nproc)" --target all > /dev/null
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(cd build-sanitize/fuzz && ls fuzz_* | sed 's/^fuzz_//'))
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build-sanitize/fuzz-corpus/$target"
  # A designer file's target is seeded with the shipped file, copied into the build.
  seeds="fuzz/seeds/$target"
  [ -d "$seeds" ] || seeds="build-sanitize/fuzz-seeds/$target"
  "build-sanitize/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=4096 -max_len=65536 \
    "build-sanitize/fuzz-corpus/$target" "$seeds" > "build-sanitize/fuzz-$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -E 'number_of_executed_units' "build-sanitize/fuzz-${targets[$i]}.log" | tail -1)"
  else
    echo "${targets[$i]}: FOUND A FAULT, see build-sanitize/fuzz-${targets[$i]}.log"
    failed=1
  fi
done
exit $failed
