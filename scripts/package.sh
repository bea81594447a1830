#!/usr/bin/env bash
# Makes the Debian package of the game from build/ (run scripts/build.sh first), installs it and starts
# the installed game headless, as its menu entry would ("Exec=lifeladder"). On a CI machine (CI=true, as
# root) the package goes into the machine with apt-get, which also brings what it depends on; elsewhere
# it is unpacked into a scratch root and started from there. Prints where the package is.
set -euo pipefail
cd "$(dirname "$0")/.."
rm -f build/lifeladder_*.deb
(cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log; exit 1; }
deb=$(ls "$PWD"/build/lifeladder_*.deb)
dpkg-deb --field "$deb" Package Version Depends
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; exit 1; }
  game=$(command -v lifeladder)
else
  dpkg-deb -x "$deb" "$scratch/root"
  game="$scratch/root/usr/bin/lifeladder"
fi
grep -qx 'Exec=lifeladder' "$(dirname "$game")/../share/applications/lifeladder.desktop"
"$game" --version
"$game" --headless --data-dir "$scratch/data" --seed 1 --script - <<'SCRIPT'
frames 30
tab-to '**/NewGameButton'
key Enter
frames 30
call SaveManager.StartNewGame
scene Game
expect Player.Money 1000
SCRIPT
echo "package: $deb installed and started from $game"
