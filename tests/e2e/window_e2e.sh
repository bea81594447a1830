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

expect menu 220 1365 200 70 28 "the menu's new life button"
expect menu 220 1544 135 180 171 "continue is faded without lives"

tap 540 1365
expect creation 220 1695 200 70 28 "the creation screen's next button"
tap 540 1695
tap 894 1320   # the tips switch, off
expect name 940 1320 207 196 184 "the tips switch is off"
tap 540 1695
expect game 1010 300 255 255 255 "the status bar's card"
expect game 470 1890 249 236 232 "the current tab of the tab bar"
sleep 3
shot later
expect_changed game later "days pass on the status bar's date" 60x30+58+121

sleep 1
tap 952 118
expect settings 270 1480 200 70 28 "the settings' main menu button"
tap 540 1480
expect back 220 1544 19 122 112 "the life can be continued from the menu"

kill "$pid"
wait "$pid" || true
trap - EXIT

# A saved journey of the driver tests, clicked (or its keys pressed) for real in a fresh game that plays ten times
# faster than real time. A headless run of the same journey names the point of every tap (and
# fails when a card to tap is scrolled out of view); the window then gets the clicks in order,
# a screenshot after each, and time for the frames between them. The screenshots and the
# life's store go to $out/NAME.
click_journey() {
  local journey="$1" name="$2" speed=10 step=0 x y seconds line
  mkdir -p "$out/$name" "$out/$name-points"
  python3 - "$journey" >"$out/$name-points/script.txt" <<'PY'
import shlex, sys
for line in open(sys.argv[1]):
    words = shlex.split(line, comments=True)
    if words and words[0] in ("tap", "type"):
        print("where " + shlex.quote(words[1]))
    print(line.rstrip("\n"))
PY
  if ! "$game" --headless --data-dir "$out/$name-points" --seed 5 --clock 2026-03-10T10:00:00 \
      --script "$out/$name-points/script.txt" >"$out/$name-points/points.txt" 2>"$out/$name-points/err.txt"; then
    echo "FAILED: $name does not run headless: $(cat "$out/$name-points/err.txt")"
    exit 1
  fi
  mkdir -p "$out/$name/data"
  "$game" --data-dir "$out/$name/data" --seed 5 --clock 2026-03-10T10:00:00 --speed "$speed" >"$out/$name/game.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(timeout 20 xdotool search --sync --name "Life Ladder" | head -1)
  sleep 2
  exec 3<"$out/$name-points/points.txt"
  while IFS= read -r line; do
    eval "words=($(printf '%s' "$line" | sed 's/#.*//'))"
    [ "${#words[@]}" -eq 0 ] && continue
    case "${words[0]}" in
      tap | type)
        read -r x y <&3
        tap "$x" "$y" 0.3
        if [ "${words[0]}" = type ]; then
          xdotool type --window "$window" "${words[2]}"
          sleep 0.3
        fi
        step=$((step + 1))
        import -window "$window" "$out/$name/$(printf '%03d' "$step")-${words[0]}.png"
        ;;
      tab-to)
        # As many presses as the headless run needed to reach the control.
        read -r presses <&3
        xdotool key --window "$window" --delay 80 --repeat "$presses" Tab
        sleep 0.3
        step=$((step + 1))
        import -window "$window" "$out/$name/$(printf '%03d' "$step")-tab.png"
        ;;
      key)
        case "${words[1]}" in
          Enter) keysym=Return ;;
          Space) keysym=space ;;
          Shift+Tab) keysym=shift+Tab ;;
          *) keysym="${words[1]}" ;;
        esac
        xdotool key --window "$window" "$keysym"
        sleep 0.3
        step=$((step + 1))
        import -window "$window" "$out/$name/$(printf '%03d' "$step")-key.png"
        ;;
      type-text)
        xdotool type --window "$window" "${words[1]}"
        sleep 0.3
        ;;
      frames)
        seconds=$(python3 -c "import sys; print(int(sys.argv[1]) * float(sys.argv[2]) / $speed)" "${words[1]}" "${words[2]:-0.0166667}")
        sleep "$seconds"
        ;;
    esac
  done <"$journey"
  exec 3<&-
  kill "$pid"
  wait "$pid" || true
  trap - EXIT
  clicks=$step
}

# expect_life NAME WHAT: what the journey NAME made of its life, read back from its store, is what
# the driver lines on standard input expect.
expect_life() {
  if "$game" --headless --data-dir "$out/$1/data" --script - >"$out/$1/check.txt" 2>&1; then
    echo "ok: $2 ($clicks screenshots in $out/$1)"
  else
    echo "FAILED: $2: $(cat "$out/$1/check.txt")"
    failures=$((failures + 1))
  fi
}

click_journey "$(dirname "$0")/new_player_journey.txt" journey
expect_life journey "the clicked journey reaches the second step of the career" <<'CHECK'
set SaveManager.CurrentSaveIndex 0
scene Game
expect Player.PlayerName Maya
expect ItemsController.CurrentCloth Cloth02
expect ItemsController.CurrentHome Home03
expect ItemsController.CurrentWork Work201
CHECK

# The same kind of life by the keyboard alone, keys pressed for real: Tab to each control, Enter or
# Space to tap it, Escape to close the top window.
click_journey "$(dirname "$0")/keyboard_journey.txt" keyboard
expect_life keyboard "the keyboard journey reaches the first job" <<'CHECK'
set SaveManager.CurrentSaveIndex 0
scene Game
expect Player.PlayerName Maya
expect ItemsController.CurrentHome Home01
expect ItemsController.CurrentWork Work101
CHECK

# The guided first life by real clicks: every click lands on the tutorial's catchers, from
# the first step to the first job and the goals; the store tells where the guide left off.
tutorial_by_clicks() {
  click_journey "$(dirname "$0")/tutorial_journey.txt" tutorial
  expect_life tutorial "the tutorial clicked through to the first job and the goals" <<'CHECK'
expect-pref TutorComplete 1
set SaveManager.CurrentSaveIndex 0
scene Game
expect ItemsController.CurrentWork Work101
expect TutorController.IsTutorialNow false
CHECK
}
tutorial_by_clicks

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed; screenshots in $out"
  exit 1
fi
echo "all checks passed; screenshots in $out"
