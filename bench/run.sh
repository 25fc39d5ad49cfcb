#!/usr/bin/env bash
# Speed benchmarks: the game against a bare Qt program of the same shape, run in turns
# under a private X server and sound server. Prints one table; raw samples go to
# build-bench/bench-results.txt. Takes about two minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

# --- set-up: tools, then the game, the bare program and the drivers -------------------
bimbula_install_missing xvfb libxcb1-dev libx11-dev pulseaudio linux-perf valgrind
if ! grep -q 'add_subdirectory(bench)' CMakeLists.txt; then
    echo "bench/run.sh: the top-level CMakeLists.txt must add bench/ under the BIMBULA_BENCH option" >&2
    exit 1
fi
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
echo "building in build-bench/ ..." >&2
if ! bimbula_build build-bench -DBIMBULA_TESTS=OFF -DBIMBULA_BENCH=ON >"$work/build.log" 2>&1; then
    tail -30 "$work/build.log" >&2
    exit 1
fi
bin=$PWD/build-bench
game=$bin/bimbula
bare=$bin/bimbula_bare
probe=$bin/bimbula_bench_probe

# --- a private desktop: X server and sound server, ended on the way out --------------

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/run" "$work/pulse"
export XDG_RUNTIME_DIR=$work/run PULSE_SERVER=unix:$work/pulse/native
HOME=$work/pulse XDG_RUNTIME_DIR=$work/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=bench" -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$work/pulse/native" ] && break; sleep 0.1; done

# --- measuring: "figure program pair value" lines ------------------------------------
results=$bin/bench-results.txt
: >"$results"
record() { # figure program pair key < "key value" lines
    awk -v f="$1" -v p="$2" -v n="$3" -v k="$4" '$1 == k { print f, p, n, $2 }' >>"$results"
}
# Each pair runs both programs, the order switching from pair to pair.
in_turns() { # pairs command-for-one-program
    local pair
    for pair in $(seq "$1"); do
        if [ $((pair % 2)) -eq 1 ]; then "$2" game "$pair"; "$2" bare "$pair"; else "$2" bare "$pair"; "$2" game "$pair"; fi
    done
}
program() { if [ "$1" = game ]; then echo "$game"; else echo "$bare"; fi; }

startup() { "$probe" startup -- "$(program "$1")" | record start-up "$1" "$2" startup_ms; }
memory() { "$probe" pss 3000 -- "$(program "$1")" | awk '{ print $1, $2 / 1024 }' | record memory "$1" "$2" pss_kb; }
click() {
    "$bin/bimbula_bench_click" "$1" 1000 >"$work/click"
    record click-p50 "$1" "$2" click_p50_ms <"$work/click"
    record click-p99 "$1" "$2" click_p99_ms <"$work/click"
    if ! grep -qx 'click_unpainted 0' "$work/click"; then echo "bench/run.sh: a click of the $1 left the window unpainted" >&2; exit 1; fi
}
sound() { "$bin/bimbula_bench_sound" "$1" 300 | record sound-p50 "$1" "$2" sound_p50_ms; }
# The game's sound parts on their own; the bare program has none to compare.
sound_parts() { # pair
    "$bin/bimbula_bench_sound" player 2000 | record player-p50 game "$1" player_p50_ms
    "$bin/bimbula_bench_sound" sink 300 >"$work/sink"
    record sink-start game "$1" sink_start_max_ms <"$work/sink"
    record sink-play-p50 game "$1" sink_play_p50_ms <"$work/sink"
}

echo "warming up ..." >&2
"$probe" startup -- "$game" >/dev/null
"$probe" startup -- "$bare" >/dev/null
echo "start-up ..." >&2
in_turns 11 startup
echo "memory ..." >&2
in_turns 5 memory
echo "idle CPU (30 s, both at once) ..." >&2
"$probe" idle 3000 30000 -- "$game" >"$work/idle_game" &
"$probe" idle 3000 30000 -- "$bare" >"$work/idle_bare"
wait $!
for p in game bare; do
    awk '$1 == "idle_cpu_ms" { print "idle_cpu_ms", $2 / 300 }' "$work/idle_$p" | record idle-cpu "$p" 1 idle_cpu_ms
    record idle-wakeups "$p" 1 idle_wakeups_per_s <"$work/idle_$p"
done
echo "clicks ..." >&2
in_turns 5 click
echo "sounds ..." >&2
in_turns 5 sound
for pair in $(seq 5); do sound_parts "$pair"; done

# --- the table -------------------------------------------------------------------------
# goal: "ratio N" (game/bare ratio at most N) or "below N" (game's own median below N)
awk '
    function median(list,    n, i, j, t, v) {
        n = split(list, v, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    FNR == NR { value[$1, $2, $3] = $4; values[$1, $2] = values[$1, $2] " " $4; pairs[$1, $3] = 1; next }
    {
        figure = $1; ratios = ""
        for (key in pairs) {
            split(key, k, SUBSEP)
            if (k[1] == figure && value[figure, "bare", k[2]] > 0)
                ratios = ratios " " value[figure, "game", k[2]] / value[figure, "bare", k[2]]
        }
        g = median(values[figure, "game"]); r = median(ratios)
        b = values[figure, "bare"] == "" ? "-" : sprintf("%.4g", median(values[figure, "bare"]))
        shownRatio = ratios == "" ? "-" : sprintf("%.2f", r)
        verdict = "-"
        goal = "-"
        if ($3 == "ratio") { goal = "<= " $4 "x bare"; verdict = r <= $4 ? "pass" : "FAIL" }
        if ($3 == "below") { goal = "< " $4 " " $2; verdict = g < $4 ? "pass" : "FAIL" }
        printf "%-24s %10.4g %10s %7s  %-16s %s\n", figure " (" $2 ")", g, b, shownRatio, goal, verdict
    }
    BEGIN { printf "%-24s %10s %10s %7s  %-16s %s\n", "figure", "game", "bare", "ratio", "goal", "result" }
' "$results" - <<'EOF'
start-up ms ratio 1.5
memory MB ratio 1.3
idle-cpu %core below 0.05
idle-wakeups switches/s info
click-p50 ms info
click-p99 ms below 2
sound-p50 ms below 0.1
player-p50 ms below 0.1
sink-start ms below 50
sink-play-p50 ms below 0.1
EOF
