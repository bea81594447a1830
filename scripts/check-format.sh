#!/usr/bin/env bash
# Lists the C++ files whose layout differs from .clang-format and fails when there is any.
# Usage: scripts/check-format.sh [FILE ...]   (no files: every tracked .h and .cpp)
# To lay a file out as .clang-format says: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$formatter" ] || { echo "check-format: clang-format is not installed (apt-get install clang-format)"; exit 2; }
if [ $# -gt 0 ]; then files=("$@"); else mapfile -t files < <(git ls-files '*.h' '*.cpp'); fi
# One formatter a file, several at once; each differing file prints its name in one short line.
mapfile -t differing < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -I{} sh -c '"$0" --style=file --dry-run --Werror "$1" > /dev/null 2>&1 || echo "$1"' "$formatter" {} |
  sort)
if [ ${#differing[@]} -gt 0 ]; then
  printf '%s: layout differs from .clang-format\n' "${differing[@]}"
  echo "check-format: ${#differing[@]} of ${#files[@]} files differ"
  exit 1
fi
echo "check-format: ${#files[@]} files match .clang-format"
