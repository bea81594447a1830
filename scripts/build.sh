#!/usr/bin/env bash
# Configures and builds the game, its tests and benchmarks in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencies.sh
extra=()
[ "${CI:-}" = "true" ] && extra+=(-DLL_WARNINGS_AS_ERRORS=ON)
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${extra[@]}" > build.log 2>&1 || { cat build.log; exit 1; }
# The progress lines are left out; grep finding nothing else is no failure, and pipefail
# carries a failed compile out of the pipe.
cmake --build build -j "$(nproc)" 2>&1 | { grep -vE '^\[ *[0-9]+%\]' || true; }
