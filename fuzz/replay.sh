#!/usr/bin/env bash
# CI's fuzz step: runs every fuzz target once over each input of its seed corpus (SEEDS, made
# by seeds.sh from the game's own files) and each committed finding (tests/fixtures/fuzz/<target>/), and nothing
# else: no random inputs, so the same build gives the same result on any machine, loaded or
# not. The per-input time limit only catches a real hang. A failing input fails the step.
set -euo pipefail
build="$(realpath "$1")"
seeds="$(realpath "$2")"
root="$(cd "$(dirname "$0")/.." && pwd)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64}"
failed=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  inputs=()
  for folder in "$seeds/$name" "$root/tests/fixtures/fuzz/${name#fuzz_}"; do
    [ -d "$folder" ] && while IFS= read -r -d '' f; do inputs+=("$f"); done < <(find "$folder" -type f -print0 | sort -z)
  done
  if [ "${#inputs[@]}" -eq 0 ]; then
    echo "$name: no inputs"
    continue
  fi
  log="$build/$name.replay.log"
  if "$target" -seed=1 -timeout=600 -rss_limit_mb=4096 "${inputs[@]}" >"$log" 2>&1; then
    echo "$name: ${#inputs[@]} inputs replayed"
  else
    echo "$name: FAILED on replay (inputs in $seeds/$name and tests/fixtures/fuzz/${name#fuzz_})"
    tail -40 "$log"
    failed=1
  fi
done
exit "$failed"
