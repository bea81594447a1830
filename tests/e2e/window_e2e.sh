#!/usr/bin/env bash
# Plays the real game in a virtual display: from the menu into a new life with the tips
# switched off, lets some days pass, goes back to the menu through the settings, and checks
# the screenshots for what must be on screen. Usage: window_e2e.sh GAME_BINARY OUTPUT_DIR
set -euo pipefail
game="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out/data"

if [ -z "${DISPLAY_READY:-}" ]; then
  # -a picks a free display number, so parallel runs do not collide.
  exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"
fi

"$game" --data-dir "$out/data" --seed 5 --clock 2026-03-10T10:00:00 >"$out/game.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --name "Life Ladder" | head -1)
failures=0

# The window shows the 1080 x 1920 canvas at half size: a canvas point is half in window pixels.
tap() {
  xdotool mousemove --window "$window" "$(($1 / 2))" "$(($2 / 2))" click 1
  sleep "${3:-0.6}"
}
shot() { import -window "$window" "$out/$1.png"; }
pixel() { convert "$out/$1.png" -format "%[pixel:p{$(($2 / 2)),$(($3 / 2))}]" info:; }
near() {
  python3 - "$1" "$2" "$3" "$4" <<'PY'
import re, sys
seen = [int(v) for v in re.findall(r"\d+", sys.argv[1])[:3]]
want = [int(v) for v in sys.argv[2:5]]
sys.exit(0 if all(abs(a - b) <= 12 for a, b in zip(seen, want)) else 1)
PY
}
# expect SHOT X Y R G B WHAT: the canvas point shows about this colour. The screen is shot
# again for a while until it does, so a slow machine only waits longer for fades and loads.
expect() {
  local seen deadline=$((SECONDS + 20))
  while true; do
    shot "$1"
    seen=$(pixel "$1" "$2" "$3")
    if near "$seen" "$4" "$5" "$6"; then
      echo "ok: $7"
      return
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAILED: $7: $1.png at ($2, $3) shows $seen, expected rgb($4,$5,$6)"
      failures=$((failures + 1))
      return
    fi
    sleep 0.5
  done
}
# The same part of two screenshots differs (something moved on).
expect_changed() {
  local a b
  a=$(convert "$out/$1.png" -crop "$4" +repage -format '%#' info:)
  b=$(convert "$out/$2.png" -crop "$4" +repage -format '%#' info:)
  if [ "$a" != "$b" ]; then echo "ok: $3"; else echo "FAILED: $3"; failures=$((failures + 1)); fi
}

expect menu 220 1365 255 112 67 "the menu's new life button"
expect menu 220 1544 148 206 200 "continue is faded without lives"

tap 540 1365
expect creation 220 1695 255 112 67 "the creation screen's next button"
tap 540 1695
tap 894 1320   # the tips switch, off
expect name 940 1320 207 196 184 "the tips switch is off"
tap 540 1695
expect game 1010 300 255 255 255 "the status bar's card"
expect game 470 1890 255 241 236 "the current tab of the tab bar"
sleep 3
shot later
expect_changed game later "days pass on the status bar's date" 60x30+58+121

sleep 1
tap 952 118
expect settings 270 1452 255 112 67 "the settings' main menu button"
tap 540 1452
expect back 220 1544 38 166 154 "the life can be continued from the menu"

kill "$pid"
wait "$pid" || true
trap - EXIT
if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed; screenshots in $out"
  exit 1
fi
echo "all checks passed; screenshots in $out"
