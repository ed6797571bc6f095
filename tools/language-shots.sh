#!/usr/bin/env bash
# Chooses each of the 15 languages on the languages panel as a finger would and draws the
# panel, the exit dialog and the purchase dialog in it, to look at every translation:
#     tools/language-shots.sh [OUT_DIR] [BUILD_DIR]   (default build/language-shots, build/default)
# The pictures are OUT_DIR/<suffix>_{panel,exit,buy}.png, 540 x 960.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$repo/build/language-shots}
game="${2:-$repo/build/default}/mirelle"
[ -x "$game" ] || { echo "language-shots: no game at $game; run make build" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# In the order of the panel's flags: three a row, five rows.
suffixes=(_eng _srb _ru _zh _jp _el _ar _pl _tr _ko _es _fr _de _it _pt)
{
  echo "wait 1"
  echo "press DailyReward/CollectButton"  # a first start opens the daily reward
  echo "wait 1.5"
  for i in "${!suffixes[@]}"; do
    s=${suffixes[$i]}
    x=$((125 + (i % 3) * 145))
    y=$((270 + (i / 3) * 215 / 2))
    # a choice closes the panel: it is opened again to be drawn with the new texts and mark
    printf 'tap 405 135\nwait 0.5\ntap %d %d\nwait 1.1\nexpect store language %s\n' "$x" "$y" "$s"
    printf 'tap 405 135\nwait 0.6\nscreenshot %s_panel.png\n' "$s"
    printf 'tap 410 802\nwait 1.1\nkey escape\nwait 0.6\nscreenshot %s_exit.png\nkey escape\nwait 1.1\n' "$s"
    # the purchase dialog of a locked make-up look
    printf 'tap 270 900\nwait 1.2\ntap 152 790\nwait 1\nscreenshot %s_buy.png\n' "$s"
    printf 'press PurchaseDialog/CloseButton\nwait 1.2\ntap 270 900\nwait 1.2\n'
  done
} > "$work/shots.txt"
mkdir -p "$out"
"$game" --headless --size 540x960 --scene GameScene --data "$work/data" --clock "2026-12-24 10:00:00" \
  --script "$work/shots.txt" --out "$out"
echo "language-shots: ${#suffixes[@]} languages in $out"
