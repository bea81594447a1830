#!/usr/bin/env bash
# Installs the game with `cmake --install` into a scratch prefix and plays from there, as a player's
# desktop would start it: the binary finds its assets beside itself (a text changed in the installed
# copy shows in the game), keeps its lives under the XDG data folder, and the menu entry and icons are
# in place. Usage: installed_game.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out/home"
prefix="$out/prefix"
cmake --install "$build" --prefix "$prefix" >"$out/install.log"
failures=0
check() {
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}

desktop="$prefix/share/applications/lifeladder.desktop"
check "the menu entry starts lifeladder with its icon" \
  "grep -qx 'Exec=lifeladder' '$desktop' && grep -qx 'Icon=lifeladder' '$desktop' && grep -qx 'Type=Application' '$desktop'"
for size in 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/lifeladder.png"
  check "the ${size} px icon" "file '$icon' | grep -q 'PNG image data, $size x $size'"
done

# The installed copy of the menu's subtitle is changed: only a game reading its own assets shows it.
texts="$prefix/share/lifeladder/data/texts/screens.json"
sed -i 's/Live a whole life, one day at a time/Installed and reading its own assets/' "$texts"
cd "$out"
if env -u XDG_DATA_HOME HOME="$out/home" "$prefix/bin/lifeladder" --headless --seed 1 --script - >"$out/run.txt" 2>&1 <<'SCRIPT'
frames 30
expect-text '**/Subtitle' 'Installed and reading its own assets'
tab-to '**/NewGameButton'
key Enter
frames 30
SCRIPT
then
  echo "ok: the installed game plays from its own assets"
else
  echo "FAILED: the installed game: $(cat "$out/run.txt")"
  failures=$((failures + 1))
fi
check "its store is under the XDG data folder" "ls '$out/home/.local/share/lifeladder/' | grep -q ."

# A designer file read only late in a life (the reminders' texts) still stops the start when broken,
# with the line naming it, before a new player's store is made.
sed -i 's/"_channelId"/"_channelIdentifier"/' "$prefix/share/lifeladder/data/PushNotificationConfig.json"
if env -u XDG_DATA_HOME HOME="$out/fresh" "$prefix/bin/lifeladder" --headless --script - >"$out/broken.txt" 2>&1 <<<'frames 1'; then
  echo "FAILED: the game started over a broken PushNotificationConfig.json"
  failures=$((failures + 1))
fi
check "the refusal names the broken file and field" "grep -q \"PushNotificationConfig.json.*'_channelId'\" '$out/broken.txt'"
check "and no store was made" "[ ! -e '$out/fresh/.local/share/lifeladder/preferences.sqlite' ] && ! ls '$out/fresh/.local/share/lifeladder/' 2>/dev/null | grep -q ."
check "it names its version and build" "'$prefix/bin/lifeladder' --version | grep -Eq '^lifeladder [0-9.]+ \\(build [0-9]+\\)$'"
[ "$failures" -eq 0 ]
