#!/usr/bin/env bash
# Installs what building, playing and testing need on Debian 12.
set -euo pipefail
packages=(
  g++ cmake make pkg-config clang-format libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libgtk-3-dev libfluidsynth-dev libvorbis-dev
  timgm6mb-soundfont fonts-dejavu-core libfreetype-dev python3 xvfb xauth time
  reuse
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
