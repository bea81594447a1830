#!/usr/bin/env bash
# Measures the window's memory in a virtual display: on the menu, on the game screen of a new
# life once every list and tab has been opened, then every so often while the life plays on at
# --speed 30. For each: the heap the game has taken from malloc (asked of the running process
# through gdb), its resident size, and its resident size without the graphics driver's libraries.
# Usage: scripts/window-memory.sh [GAME_BINARY]   (default build/app/lifeladder)
# PLAY_MINUTES (default 0) is how long the life plays on; it is measured every REPORT_MINUTES (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/app/lifeladder}"

if [ -z "${DISPLAY_READY:-}" ]; then
  exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"
fi

source scripts/window-game.sh
start_window_game "$game" --speed 30
# report NAME: one line of figures, in MB.
report() {
  : >"$data/game.log"
  gdb -p "$pid" -batch -ex 'call (void) malloc_stats()' >/dev/null 2>&1
  local heap
  heap=$(awk '/^Total/{total=1} total && /in use bytes/{print $NF; exit}' "$data/game.log")
  awk -v name="$1" -v heap="${heap:-0}" '
    /^[0-9a-f]+-[0-9a-f]+ / { path = $6 }
    /^Rss:/ {
      rss += $2
      if (path ~ /(dri|libGL|libEGL|libglapi|libLLVM|gallium|libdrm|mesa)/) gl += $2
    }
    END { printf "%-44s heap %6.1f MB  resident %6.1f MB  without the graphics driver %6.1f MB\n",
                 name, heap / 1048576, rss / 1024, (rss - gl) / 1024 }' "/proc/$pid/smaps"
}

sleep 3   # the menu's reveal
report "menu"
tap 540 1365   # new life
tap 540 1695   # past the creation screen
tap 894 1320   # the tips switch, off
tap 540 1695   # past the name
sleep 2        # the game screen's reveal
report "game screen"
# Each list of the life page, and back; then each tab of the bar.
for at in "140 1347" "340 1347" "540 1347" "740 1347" "940 1347" "165 1557" "415 1557" "665 1557" "915 1557"; do
  tap $at
  sleep 0.5
  tap 540 1816
done
for at in "108 1829" "324 1829" "756 1829" "972 1829" "540 1816"; do
  tap $at
  sleep 0.5
done
sleep 1
report "game screen, every list and tab opened once"
minutes="${PLAY_MINUTES:-0}"
every="${REPORT_MINUTES:-10}"
for ((played = every; played <= minutes; played += every)); do
  sleep $((every * 60))
  kill -0 "$pid" 2>/dev/null || { echo "the game stopped after $((played - every)) minutes"; exit 1; }
  report "after $played minutes at --speed 30"
done
