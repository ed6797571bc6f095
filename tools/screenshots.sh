#!/usr/bin/env bash
# Redraws the README's pictures (docs/screenshots/*.png) by playing tools/screenshots.txt on
# the headless game from a fresh data folder, so they always show the game as it is.
#     tools/screenshots.sh [BUILD_DIR]      (default build/default; run `make build` first)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
game="${1:-$repo/build/default}/mirelle"
[ -x "$game" ] || { echo "screenshots: no game at $game; run make build" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --size 540x960 --scene GameScene --data "$work/data" --clock "2026-12-24 10:00:00" \
  --script "$repo/tools/screenshots.txt" --out "$work/out"
mkdir -p "$repo/docs/screenshots"
for shot in main dressup purchase capture load lookbook; do
  cp "$work/out/$shot.png" "$repo/docs/screenshots/$shot.png"
done
echo "screenshots: docs/screenshots/{main,dressup,purchase,capture,load,lookbook}.png"
