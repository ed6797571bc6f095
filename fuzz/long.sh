#!/usr/bin/env bash
# The long run: every fuzz target to RUNS executions or SECONDS, whichever comes first,
# JOBS targets side by side, then a table of what each did: executions, edges covered,
# inputs in its corpus, and findings (crashes, leaks, timeouts, out-of-memory) left in
# build/fuzz/long/<target>/. Prints its seed; SEED= repeats it; TARGETS= runs only those.
set -euo pipefail
build="$(realpath "$1")"
runs="$2"
seconds="$3"
jobs="$4"
seed="${5:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
echo "fuzz-long seed: $seed, up to $runs executions or $seconds s a target, $jobs at a time"
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64}"
cd "$build"
mkdir -p long
run() {
  local target="$1"
  mkdir -p "long/$target"
  ./"$target" -seed="$seed" -runs="$runs" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="long/$target/" "corpus/$target" >"long/$target.log" 2>&1 || true
}
export -f run
export seed runs seconds
echo "${TARGETS:-$(ls fuzz_* | grep -v '\.')}" | tr ' ' '\n' | grep . | xargs -P "$jobs" -I{} bash -c 'run {}'
printf '%-20s %14s %8s %8s %9s %8s\n' target executions edges corpus seconds findings
for log in long/fuzz_*.log; do
  target="$(basename "$log" .log)"
  executions="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
  edges="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)"
  corpus="$(grep -o 'corp: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)"
  took="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo -)"
  findings="$(find "long/$target" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)"
  printf '%-20s %14s %8s %8s %9s %8s\n' "$target" "$executions" "$edges" "$corpus" "$took" "$findings"
done
