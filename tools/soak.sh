#!/usr/bin/env bash
# The long runs behind `make soak`, side by side: the game SIGKILLed over purchases and saves;
# under the sanitizers a saving store writer SIGKILLed, the UI monkey, the content-service
# monkey and random host callbacks to any node. Each run's output is kept in build/soak/NAME.log;
# the table at the end gives each run's figures and whether it passed. KILLS, EVENTS,
# CALLBACKS, HOST_CALLBACKS and SEED change the figures.
set -u
cd "$(dirname "$0")/.."

KILLS=${KILLS:-1000}
EVENTS=${EVENTS:-100000}
CALLBACKS=${CALLBACKS:-100000}
HOST_CALLBACKS=${HOST_CALLBACKS:-20000}
out=build/soak
mkdir -p "$out"
seed=()
[[ -n "${SEED:-}" ]] && seed=(MIRELLE_SOAK_SEED="$SEED")

# run NAME BINARY FILTER VARIABLE=VALUE...: one test program in the background, its log kept.
declare -A pids
run() {
  local name=$1 binary=$2 filter=$3
  shift 3
  env "${seed[@]}" "$@" "$binary" --gtest_filter="$filter" >"$out/$name.log" 2>&1 &
  pids[$name]=$!
}

SECONDS=0
echo "Soak runs started (logs in $out/): $KILLS kills each, $EVENTS monkey events, $CALLBACKS + $HOST_CALLBACKS callbacks"
asan=(ASAN_OPTIONS=detect_leaks=1)
run kills build/default/mirelle_tests 'PurchaseKill.*' MIRELLE_SOAK_KILLS="$KILLS"
run store build/asan/mirelle_tests 'SqliteStoreTest.AKilledWriter*' MIRELLE_SOAK_KILLS="$KILLS" "${asan[@]}"
run monkey build/asan/mirelle_tests 'MonkeyTest.*' MIRELLE_SOAK_EVENTS="$EVENTS" "${asan[@]}"
run callbacks build/asan/mirelle_tests 'CallbackMonkey.*' MIRELLE_SOAK_CALLBACKS="$CALLBACKS" "${asan[@]}"
run host build/asan/mirelle_tests 'HostFacing.Random*' MIRELLE_SOAK_CALLBACKS="$HOST_CALLBACKS" "${asan[@]}"

failed=0
printf '\n%-42s %10s  %s\n' "Soak run" "Figure" "Result"
for name in kills store monkey callbacks host; do
  if wait "${pids[$name]}"; then result=passed; else result="FAILED (see $out/$name.log)"; failed=1; fi
  first=1
  while IFS= read -r line; do
    figure=${line#SOAK }
    [[ $first == 1 ]] && shown=$result || shown=
    printf '%-42s %10s  %s\n' "${figure%%: *}" "${figure##*: }" "$shown"
    first=0
  done < <(grep '^SOAK ' "$out/$name.log")
  [[ $first == 1 ]] && printf '%-42s %10s  %s\n' "$name" "-" "$result"
done
printf '%-42s %10s\n' "run time" "$((SECONDS / 60))m$((SECONDS % 60))s"
exit $failed
