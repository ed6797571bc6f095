#!/usr/bin/env bash
# Exploring run: every fuzz target for SECONDS on its corpus from a random seed (printed, so a
# run can be repeated with SEED=). New inputs join the corpus; a crash stops the target, leaves
# its input in the build folder and fails the run: commit the input under
# tests/fixtures/fuzz/<target>/ (CI then replays it) with the fix.
set -euo pipefail
build="$(realpath "$1")"
seconds="$2"
seed="${3:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
echo "fuzz seed: $seed (SEED=$seed repeats this run)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64}"
cd "$build"
status=0
for target in fuzz_*; do
  [ -x "$target" ] || continue
  if ./"$target" -seed="$seed" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
    "corpus/$target" 2>"$target.log"; then
    echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$target.log" | grep -o '[0-9]*$') runs in $seconds s"
  else
    echo "$target: FAILED (seed $seed)"
    tail -40 "$target.log"
    status=1
  fi
done
exit "$status"
