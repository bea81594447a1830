#!/usr/bin/env bash
# Builds the test suite and the fuzz targets with AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# checked too) in build-sanitize/ and runs them: the first finding stops its program and fails the run.
# The benchmarks and the window test are left to the plain build. Clang is used where it is installed,
# so the fuzz targets run under libFuzzer; elsewhere they run their seeded mutation loop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencies.sh
compiler=()
command -v clang++ > /dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++)
mkdir -p build-sanitize
# -O1 keeps the instrumented build and its run short on a small machine; -g1 still names the lines.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DLL_SANITIZE=ON \
  -DLL_BUILD_BENCH=OFF -DLL_BUILD_FUZZ=ON "${compiler[@]}" > build-sanitize/configure.log 2>&1 ||
  { cat build-sanitize/configure.log; exit 1; }
# The progress lines are left out; grep finding nothing else is no failure, and pipefail
# carries a failed compile out of the pipe.
cmake --build build-sanitize -j "$(nproc)" 2>&1 | { grep -vE '^\[ *[0-9]+%\]' || true; }
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-sanitize
ctest --no-tests=error --output-on-failure -j "$(nproc)" --timeout 900 -E WindowEndToEnd
