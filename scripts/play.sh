#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
[ -t 1 ] && echo "Starting Life Ladder ..."
exec ./build/app/lifeladder "$@"
