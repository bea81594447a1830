#!/usr/bin/env bash
# Measures how much of one core the game takes while nothing is touched: ten seconds on
# the menu, then ten on the game screen of a new life, in a virtual display.
# Usage: scripts/idle-cpu.sh [GAME_BINARY]   (default build/app/lifeladder)
# KEEP_TIPS=1 leaves the guide on, whose pointer pulses all the time, so the game screen draws on.
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/app/lifeladder}"
seconds="${IDLE_SECONDS:-10}"

if [ -z "${DISPLAY_READY:-}" ]; then
  exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"
fi

source scripts/window-game.sh
start_window_game "$game"
# Busy ticks of the game (user and system) since it started, from /proc.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# share NAME: the game's share of one core over the next seconds, as a percentage.
share() {
  local before after hz
  hz=$(getconf CLK_TCK)
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v name="$1" -v t="$((after - before))" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "%s: %.1f%% of a core over %d s\n", name, 100 * t / hz / s, s }'
}

sleep 2   # the menu's reveal
share "idle menu"
tap 540 1365   # new life
tap 540 1695   # past the creation screen
[ -n "${KEEP_TIPS:-}" ] || tap 894 1320   # the tips switch, off
tap 540 1695   # past the name
sleep 2        # the game screen's reveal
share "idle game screen${KEEP_TIPS:+ with the tips on}"
