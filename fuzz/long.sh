#!/usr/bin/env bash
# The long run: every fuzz target to RUNS executions or SECONDS, whichever comes first,
# JOBS targets side by side, then a table of what each did: executions, edges covered,
# inputs in its corpus, and findings (crashes, leaks, timeouts, out-of-memory) left in
# build/fuzz/long/<target>/. Prints its seed; SEED= repeats it; TARGETS= runs only those.
# WORKERS= splits each target's RUNS over that many processes on one shared corpus (seeds
# SEED, SEED+1, ...): the table sums their executions. The targets are copied first, so a
# rebuild during the run leaves it alone.
set -euo pipefail
build="$(realpath "$1")"
runs="$2"
seconds="$3"
jobs="$4"
seed="${5:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
workers="${WORKERS:-1}"
echo "fuzz-long seed: $seed, up to $runs executions or $seconds s a target, $jobs at a time, $workers workers each"
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64}"
cd "$build"
targets="${TARGETS:-$(ls fuzz_* | grep -v '\.')}"
mkdir -p long/bin
for target in $targets; do
  cp "$target" long/bin/
  rm -f "long/$target".*log
done
run() {
  local target="$1" worker
  mkdir -p "long/$target"
  for ((worker = 0; worker < workers; worker++)); do
    long/bin/"$target" -seed="$((seed + worker))" -runs="$(((runs + workers - 1) / workers))" \
      -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="long/$target/" "corpus/$target" >"long/$target.$worker.log" 2>&1 &
  done
  wait || true
}
export -f run
export seed runs seconds workers
echo "$targets" | tr ' ' '\n' | grep . | xargs -P "$jobs" -I{} bash -c 'run {}'
printf '%-20s %14s %8s %8s %9s %8s\n' target executions edges corpus seconds findings
for target in $targets; do
  logs=(long/"$target".*.log)
  sum() { grep -ho "$1" "${logs[@]}" | grep -o '[0-9]*$' | awk '{ s += $1 } END { print s + 0 }'; }
  most() { grep -ho "$1" "${logs[@]}" | grep -o '[0-9]*$' | sort -n | tail -1; }
  executions="$(sum 'stat::number_of_executed_units: *[0-9]*')"
  edges="$(most 'cov: [0-9]*')"
  corpus="$(find "corpus/$target" -type f | wc -l)"
  took="$(most 'Done [0-9]* runs in [0-9]*')"
  findings="$(find "long/$target" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)"
  printf '%-20s %14s %8s %8s %9s %8s\n' "$target" "$executions" "${edges:-0}" "$corpus" "${took:--}" "$findings"
done
