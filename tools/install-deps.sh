#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: it only
# installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libbox2d-dev libsdl2-dev
  libraqm-dev libfreetype-dev libharfbuzz-dev libfribidi-dev
  fonts-noto-core fonts-noto-cjk
  libsqlite3-dev nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev libenet-dev
  libpng-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev  # the render benchmark's yardstick
  xvfb time      # the README's measurements of the idle window and of start-up
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
