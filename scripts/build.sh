#!/usr/bin/env bash
# Configures and builds the game, its tests and benchmarks in build/.
# On a terminal it tells what it is doing and shows the build's progress on one line; in a log
# (CI, a pipe) it prints only the compiler's warnings and errors. Its status is the build's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencies.sh
extra=()
[ "${CI:-}" = "true" ] && extra+=(-DLL_WARNINGS_AS_ERRORS=ON)
on_terminal=false
[ -t 1 ] && [ "${CI:-}" != "true" ] && on_terminal=true
$on_terminal && echo "Configuring the build in build/ ..."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${extra[@]}" > build.log 2>&1 || { cat build.log; exit 1; }
if $on_terminal; then
  echo "Building with $(nproc) jobs (the first build takes a few minutes) ..."
  # The progress lines overwrite one another; anything else (a warning, an error) stays.
  cmake --build build -j "$(nproc)" 2>&1 | awk '
    /^\[ *[0-9]+%\]/ { printf "\r\033[K%s", substr($0, 1, 110); fflush(); shown = 1; next }
    { if (shown) printf "\r\033[K"; print; shown = 0; fflush() }
    END { if (shown) print "" }'
  echo "Built."
else
  cmake --build build -j "$(nproc)" 2>&1 | { grep -vE '^\[ *[0-9]+%\]' || true; }
fi
