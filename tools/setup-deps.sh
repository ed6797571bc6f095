#!/usr/bin/env bash
# Installs the Debian packages the game, its content build and its tests need.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3 clang-format clang-tidy
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpng-dev zlib1g-dev libpugixml-dev libsqlite3-dev libfribidi-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-16 libclang-rt-16-dev
  librsvg2-bin sox imagemagick optipng pngquant
  xdg-utils
  openjdk-17-jdk-headless
  dpkg-dev desktop-file-utils appstream lintian man-db
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-nanum fonts-comfortaa
  emscripten node-acorn tcl python3-fonttools chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
