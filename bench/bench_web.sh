#!/usr/bin/env bash
# The browser build's figures (docs/web.md), as rows of `make bench`'s table: plays the page in
# headless chromium (tools/web/browser-test.sh --bench) against build/web/site (`make web`)
# and writes them in Google Benchmark's JSON, which tools/bench_table.py reads. Without
# chromium or the browser build it writes no rows and says why.
set -euo pipefail
repo="@CMAKE_SOURCE_DIR@"
game="@CMAKE_BINARY_DIR@/mirelle"
out=""
for arg in "$@"; do
  case "$arg" in --benchmark_out=*) out="${arg#--benchmark_out=}" ;; esac
done
work="@CMAKE_BINARY_DIR@/web-bench"
mkdir -p "$work"
status=0
bash "$repo/tools/web/browser-test.sh" "$game" "$repo/build/web/site" "$work" --bench "$work/figures.json" \
  >"$work/run.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -3 "$work/run.log" >&2
  [ -n "$out" ] && echo '{"benchmarks": []}' >"$out"
  [ "$status" -eq 77 ] && exit 0
  exit "$status"
fi
python3 - "$work/figures.json" "$out" <<'PY'
import json, sys
f = json.load(open(sys.argv[1]))
mb = 1 / 1e6
rows = [
    ("web: bytes fetched before the first GameScene frame (MB, gzip)", f["bytesBeforeFirstFrame"] * mb, 4),
    ("web: everything the page can fetch (MB, gzip)", f["allContentBytes"] * mb, 12),
    ("web: page open -> first GameScene frame, cold profile (s)", f["firstFrameColdMs"] / 1000, 1.0),
    ("web: page open -> first GameScene frame, reload (s)", f["firstFrameReloadMs"] / 1000, 0.5),
    ("web: dress-up frame at %dx%d, main thread CPU (ms)" % tuple(f["dressUp"]["screen"]), f["dressUp"]["mainThreadMs"], 5),
    ("web: dress-up frame at %dx%d, all browser processes' CPU (ms)" % tuple(f["dressUp"]["screen"]), f["dressUp"]["allProcessesMs"], 5),
    ("web: dress-up frame at %dx%d, 2 device pixels a CSS pixel, main thread CPU (ms)" % tuple(f["dressUpHighDensity"]["screen"]),
     f["dressUpHighDensity"]["mainThreadMs"], 5),
]
benchmarks = [{"name": label, "label": label, "figure": value, "goal": goal} for label, value, goal in rows]
for label, value, goal in rows:
    print("%-70s %8.3f (goal %g)" % (label, value, goal))
if sys.argv[2]:
    json.dump({"benchmarks": benchmarks}, open(sys.argv[2], "w"), indent=1)
PY
