#!/usr/bin/env bash
# Installs the Debian packages that building, starting and testing need, when missing.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libwxgtk3.2-dev libgtk-3-dev libx11-dev libxtst-dev libgtest-dev
          xvfb xauth openbox xdotool imagemagick clang clang-format libclang-rt-14-dev
          desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
