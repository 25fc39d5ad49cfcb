#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs them side by side.
# Usage: tests/fuzz/run_fuzzers.sh SECONDS [RUNS]
#   SECONDS  how long each target runs (0: no time limit)
#   RUNS     inputs each target gets, shared out over several processes
#            so that long runs use every core (bench/fuzz.sh)
# Fails on any crash, sanitizer report, leak, or input that takes too long.
# New inputs go to build-fuzz/corpus/, crashing ones to build-fuzz/artifacts/.
set -euo pipefail
seconds="${1:?usage: run_fuzzers.sh SECONDS [RUNS]}"
runs="${2:-}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build-fuzz"

targets=(fuzz_hall_of_fame_file fuzz_settings_file fuzz_real48 fuzz_game_in_play_file)
declare -A max_len=([fuzz_hall_of_fame_file]=1024 [fuzz_settings_file]=64 [fuzz_real48]=16 [fuzz_game_in_play_file]=320)

processes=1
runs_each=-1
if [ -n "$runs" ]; then
    processes=$(( $(nproc) / ${#targets[@]} ))
    [ "$processes" -ge 1 ] || processes=1
    runs_each=$(( (runs + processes - 1) / processes ))
fi

mkdir -p "$build/artifacts"

# The readers take a path; a scratch file in memory is several times faster.
# A target that crashes leaves its scratch file, so all go in one folder.
memory=/dev/shm
[ -d "$memory" ] && [ -w "$memory" ] || memory="$build"
TMPDIR="$(mktemp -d "$memory/bimbula-fuzz.XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
if ! { cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        && cmake --build "$build" --parallel "$(nproc)"; } >"$build/build.log" 2>&1; then
    cat "$build/build.log"
    exit 1
fi

declare -A pid
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    for n in $(seq "$processes"); do
        "$build/$target" -max_total_time="$seconds" -runs="$runs_each" -timeout=10 \
            -max_len="${max_len[$target]}" -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
            "$build/corpus/$target" "$here/corpus/$target" >"$build/$target.$n.log" 2>&1 &
        pid[$target.$n]=$!
    done
done

failed=0
for target in "${targets[@]}"; do
    executed=0
    longest=1
    target_failed=0
    for n in $(seq "$processes"); do
        log="$build/$target.$n.log"
        status=0
        wait "${pid[$target.$n]}" || status=$?
        if [ "$status" -ne 0 ] || grep -q -e "runtime error" -e "ERROR: " "$log"; then
            echo "$target: FAILED (exit $status), see $log"
            tail -n 40 "$log"
            target_failed=1
            continue
        fi
        executed=$(( executed + $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") ))
        time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
        [ "$time" -le "$longest" ] || longest=$time
    done
    if [ "$target_failed" -eq 1 ]; then
        failed=1
    else
        echo "$target: $executed inputs in ${longest}s ($(( executed / longest ))/s) in $processes process(es)"
    fi
done
[ "$failed" -eq 0 ] && echo "no crashes, sanitizer reports or hangs"
exit "$failed"
