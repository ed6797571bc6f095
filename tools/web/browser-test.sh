#!/usr/bin/env bash
# The browser build's test (tests/web/browser_test.js) for ctest: draws the desktop's pictures
# of the same steps with the headless game and plays the two fingers' script there, installs
# puppeteer-core (npm, no browser download) into the build folder when its lock changed, and
# plays the page in Debian's chromium.
# Exits 77 (a skip, with the reason) when there is no chromium or no browser build.
#     browser-test.sh GAME_PROGRAM SITE WORK [--bench FILE]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
game="$1" site="$2" work="$3"
shift 3
chromium="${MIRELLE_CHROMIUM:-$(command -v chromium || true)}"
if [ -z "$chromium" ] || [ ! -x "$chromium" ]; then
  echo "skipped: no chromium on the path (tools/setup-deps.sh installs Debian's; MIRELLE_CHROMIUM names another)"
  exit 77
fi
if [ ! -f "$site/index.html" ] || ! compgen -G "$site/mirelle.*.wasm" >/dev/null; then
  echo "skipped: no browser build in $site (make web builds it; make test does)"
  exit 77
fi
mkdir -p "$work/node"
if ! cmp -s "$repo/tests/web/package-lock.json" "$work/node/package-lock.json" || [ ! -d "$work/node/node_modules" ]; then
  cp "$repo/tests/web/package.json" "$repo/tests/web/package-lock.json" "$work/node/"
  (cd "$work/node" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
rm -rf "$work/desktop" "$work/data" "$work/two-fingers"
"$game" --headless --size 540x960 --scene GameScene --data "$work/data" --script "$repo/tests/web/desktop.txt" \
  --out "$work/desktop" >/dev/null
# The browser plays the two fingers' script too, and must come out as the desktop does.
if ! "$game" --headless --size 540x960 --scene GameScene --data "$work/two-fingers" \
     --script "$repo/tests/web/two_fingers.txt" >"$work/two-fingers.log" 2>&1; then
  cat "$work/two-fingers.log"
  echo "FAIL the desktop does not play tests/web/two_fingers.txt as it says"
  exit 1
fi
MIRELLE_CHROMIUM="$chromium" NODE_PATH="$work/node/node_modules" \
  node "$repo/tests/web/browser_test.js" "$(cd "$site" && pwd)" "$work/desktop" "$work/browser" "$@"
