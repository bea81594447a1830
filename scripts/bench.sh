#!/usr/bin/env bash
# Builds and runs the benchmark programs (not part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=Release bash scripts/build.sh
for program in build/bench/*; do
  [ -x "$program" ] && [ -f "$program" ] && "$program" --benchmark_min_time=0.2
done
