#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
  python3 librsvg2-bin fonts-noto-core fonts-noto-color-emoji
  xvfb xauth libnotify-bin xdotool imagemagick
  clang libclang-rt-14-dev clang-format
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing the packages the game needs: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# A terminal sees apt's own progress; a log gets only its errors.
quiet=(-qq)
if [ -t 1 ] && [ "${CI:-}" != "true" ]; then
  quiet=(-q -o Dpkg::Progress-Fancy=1)
fi
$sudo apt-get update "${quiet[@]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${quiet[@]}" --no-install-recommends "${missing[@]}"
echo "Packages installed."
