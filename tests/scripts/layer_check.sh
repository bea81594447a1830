#!/usr/bin/env bash
# The layer check must pass the tree as it stands and fail, naming the file and line, on a rule
# that draws (includes a widget header or holds a widget) or on an include against the layers.
# Works on a copy of the sources, so the tree is left alone. Usage: layer_check.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work/scripts"
cp "$source_dir/scripts/check-layers.sh" "$work/scripts/"
cp -r "$source_dir/src" "$source_dir/app" "$work/"

failures=0
if ! output=$(bash "$work/scripts/check-layers.sh" 2>&1); then
  echo "FAIL: the tree as it stands is refused:"
  echo "$output"
  failures=$((failures + 1))
fi

# Each case: the file, the line added at its end, and what the refusal must say.
cases=(
  'src/chance/SlotController.cpp|#include "engine/ui/Tween.h"|the rule '"'"'chance'"'"' includes a widget'
  'src/catalogue/DebuffManager.h|inline Label* healthText = nullptr;|the rule '"'"'catalogue'"'"' holds a widget (Label)'
  'src/core/Player.h|Image& Picture();|the rule '"'"'core'"'"' holds a widget (Image)'
  'src/chance/Roulette.cpp|#include "views/chance/RouletteTable.h"|'"'"'chance'"'"' includes '"'"'views/chance'"'"' above it'
  'src/core/Player.cpp|#include "history/LifeHistoryRecorder.h"|'"'"'core'"'"' includes '"'"'history'"'"' above it'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<< "$entry"
  cp "$work/$file" "$work/$file.kept"
  echo "$line" >> "$work/$file"
  number=$(wc -l < "$work/$file")
  if output=$(bash "$work/scripts/check-layers.sh" 2>&1); then
    echo "FAIL: '$line' in $file passed the check"
    failures=$((failures + 1))
  elif ! grep -qF "$file:$number: $expected" <<< "$output"; then
    echo "FAIL: '$line' in $file was refused, but not as '$file:$number: $expected':"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok: $file:$number refused"
  fi
  mv "$work/$file.kept" "$work/$file"
done
rm -rf "$work"
exit $((failures > 0))
