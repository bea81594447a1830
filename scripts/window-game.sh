# Sourced by the scripts that measure the real game in a virtual display.
# start_window_game GAME [OPTION...]: starts GAME on a fresh data folder ($data) with the options
# given, stops it and removes the folder on exit, and waits for its window ($window, process $pid).
start_window_game() {
  local game="$1"
  shift
  data=$(mktemp -d)
  "$game" --data-dir "$data" --seed 5 --clock 2026-03-10T10:00:00 "$@" >"$data/game.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
  window=$(timeout 20 xdotool search --sync --name "Life Ladder" | head -1)
}

# tap X Y: a click at a canvas point; the window shows the canvas at half size.
tap() {
  xdotool mousemove --window "$window" "$(($1 / 2))" "$(($2 / 2))" click 1
  sleep 0.8
}
