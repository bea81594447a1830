#!/usr/bin/env bash
# A compile that fails must fail every script that builds, and a build tree whose test programs
# were never built must fail its test run instead of finding no tests. Works on a copy of the
# tree with one source broken, so the real build is left alone. Usage: broken_compile.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir=$1
work=$2
# The copy's own test run would start this test again inside the copy.
[ -n "${LL_BROKEN_COMPILE_COPY:-}" ] && { echo "ok: not run inside its own copy"; exit 0; }
export LL_BROKEN_COMPILE_COPY=1
rm -rf "$work"
mkdir -p "$work"
# Every file of the tree as it stands (committed or not), so a new folder the build reads comes too.
if git -C "$source_dir" rev-parse --git-dir > /dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard -- . ':!assets') |
    (cd "$source_dir" && while IFS= read -r -d '' file; do [ -e "$file" ] && cp --parents "$file" "$work/"; done)
else
  for part in CMakeLists.txt cmake src app tests bench fuzz scripts .ci; do cp -r "$source_dir/$part" "$work/"; done
fi
# Only read from; a link spares copying the pictures and sounds.
ln -s "$source_dir/assets" "$work/assets"
# The platform layer compiles first, so the broken build stops within seconds.
echo '#error broken on purpose' >> "$work/src/platform/Utf8.cpp"

failures=0
expect_failure() {
  local name=$1
  shift
  if "$@" > "$work/$name.log" 2>&1; then
    echo "FAIL: $name exited 0 with a source that does not compile"
    failures=$((failures + 1))
  elif ! grep -q 'broken on purpose' "$work/$name.log"; then
    echo "FAIL: $name failed, but not on the broken source:"
    tail -20 "$work/$name.log"
    failures=$((failures + 1))
  else
    echo "ok: $name fails on the broken source"
  fi
}
expect_failure build.sh bash "$work/scripts/build.sh"
expect_failure ci-run bash "$work/.ci/run"
expect_failure sanitize.sh bash "$work/scripts/sanitize.sh"

# No test program was built: the run must say so with a failure.
if (cd "$work/build" && ctest --no-tests=error -E 'WindowEndToEnd|BuildScriptsFailOnBrokenCompile' > "$work/ctest.log" 2>&1); then
  echo "FAIL: ctest passed in a tree whose test programs were never built"
  failures=$((failures + 1))
else
  echo "ok: ctest fails when the test programs were never built"
fi
[ "$failures" -eq 0 ] && rm -rf "$work"
exit "$failures"
