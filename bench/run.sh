#!/usr/bin/env bash
# Speed benchmarks: the game against a bare Qt program of the same shape, run in turns
# under a private X server and sound server. Prints one table, each figure the median of
# the runs; raw samples go to build-bench/bench-results.txt. A run takes about six minutes.
#   bench/run.sh [--runs N]     (one run unless told; the README's table is from --runs 3)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=1
if [ $# -eq 2 ] && [ "$1" = --runs ] && [ "$2" -ge 1 ] 2>/dev/null; then
    runs=$2
elif [ $# -ne 0 ]; then
    echo "usage: bench/run.sh [--runs N]" >&2
    exit 2
fi
source tools/setup.sh

# --- set-up: tools, then the game, the bare program and the drivers -------------------
bimbula_install_missing xvfb libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev libx11-dev pulseaudio linux-perf valgrind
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
# A program just linked sits in dirty page cache, which /proc counts as its private dirty
# memory until the kernel writes it back.
sync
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

# --- the game's data folders: one with the settings a player who has played keeps -----
# (the defaults: sounds on, a gift every third turn), and empty ones, as at a first start.
mkdir "$work/with-settings"
printf '\1\0\0\0\1\0\1\0\1\0\1\0\1\0\1\0\1\0\1\0\1\0\1\0\3\0\0\0\0\0\0\0' >"$work/with-settings/settings.dat"

# --- measuring: "figure program run pair value" lines ----------------------------------
results=$bin/bench-results.txt
: >"$results"
record() { # figure program pair key < "key value" lines
    awk -v f="$1" -v p="$2" -v r="$run" -v n="$3" -v k="$4" '$1 == k { print f, p, r, n, $2 }' >>"$results"
}
# Each pair runs both programs, the order switching from pair to pair.
in_turns() { # pairs command-for-one-program
    local pair
    for pair in $(seq "$1"); do
        if [ $((pair % 2)) -eq 1 ]; then "$2" game "$pair"; "$2" bare "$pair"; else "$2" bare "$pair"; "$2" game "$pair"; fi
    done
}
command_of() { # game|bare [data folder]
    if [ "$1" = game ]; then echo "$game --data-dir ${2:-$work/with-settings}"; else echo "$bare"; fi
}

startup_at() { # scale figure-suffix program pair
    QT_SCALE_FACTOR=$1 "$probe" startup -- $(command_of "$3") | record "start-up$2" "$3" "$4" startup_ms
}
startup() { startup_at 1 "" "$1" "$2"; }
startup_2x() { startup_at 2 -2x "$1" "$2"; }
memory_at() { # scale figure-suffix program pair
    QT_SCALE_FACTOR=$1 "$probe" memory 3000 -- $(command_of "$3") | awk '{ print $1, $2 / 1024 }' >"$work/memory"
    record "rss$2" "$3" "$4" rss_kb <"$work/memory"
    record "private-dirty$2" "$3" "$4" private_dirty_kb <"$work/memory"
    record "pss$2" "$3" "$4" pss_kb <"$work/memory"
}
memory() { memory_at 1 "" "$1" "$2"; }
# Instructions are counted, not timed, so they hold still on a machine shared with others.
instructions_at() { # scale figure-suffix program pair
    QT_SCALE_FACTOR=$1 "$probe" instructions -- $(command_of "$3") | record "first-frame$2" "$3" "$4" first_frame_minstr
}
instructions() { instructions_at 1 "" "$1" "$2"; }
instructions_2x() { instructions_at 2 -2x "$1" "$2"; }
memory_2x() { memory_at 2 -2x "$1" "$2"; }
clicks() { # program pair kind extra-argument
    "$bin/bimbula_bench_click" "$1" "$4" ${5:-} >"$work/click"
    record "click-$3-p50" "$1" "$2" click_p50_ms <"$work/click"
    record "click-$3-p99" "$1" "$2" click_p99_ms <"$work/click"
    if ! grep -qx 'click_unpainted 0' "$work/click"; then echo "bench/run.sh: a click of the $1 left the window unpainted" >&2; exit 1; fi
}
click_inside() { clicks "$1" "$2" inside 1000; }
click_server() { clicks "$1" "$2" server 500 --server; }
repaint_at() { # scale figure-suffix program pair
    QT_SCALE_FACTOR=$1 "$bin/bimbula_bench_click" "$3" 1000 --repaint | record "board-repaint$2" "$3" "$4" repaint_p50_ms
}
repaint() { repaint_at 1 "" "$1" "$2"; }
repaint_2x() { repaint_at 2 -2x "$1" "$2"; }
sound() { "$bin/bimbula_bench_sound" "$1" 300 | record sound-p50 "$1" "$2" sound_p50_ms; }
# The game's sound parts on their own; the bare program has none to compare.
sound_parts() { # pair
    "$bin/bimbula_bench_sound" player 2000 | record player-p50 game "$1" player_p50_ms
    "$bin/bimbula_bench_sound" sink 300 >"$work/sink"
    record sink-start game "$1" sink_start_max_ms <"$work/sink"
    record sink-play-p50 game "$1" sink_play_p50_ms <"$work/sink"
}
# The game with a settings file, the game at a first start (a new empty data folder) and
# the bare program, all three at once; the bare figure stands beside both of the game's.
idle() {
    local first figure who file probes=()
    first=$(mktemp -d "$work/first-start.XXXXXX")
    "$probe" idle 3000 30000 -- $(command_of game) >"$work/idle_settings" &
    probes+=($!)
    "$probe" idle 3000 30000 -- $(command_of game "$first") >"$work/idle_first-start" &
    probes+=($!)
    "$probe" idle 3000 30000 -- $(command_of bare) >"$work/idle_bare"
    wait "${probes[@]}"
    for figure in settings first-start; do
        for who in game bare; do
            file=$work/idle_$figure
            [ "$who" = bare ] && file=$work/idle_bare
            awk '$1 == "idle_cpu_ms" { print "idle_cpu_ms", $2 / 300 }' "$file" | record "idle-cpu-$figure" "$who" 1 idle_cpu_ms
            record "idle-wakeups-$figure" "$who" 1 idle_wakeups_per_s <"$file"
        done
    done
}

echo "warming up ..." >&2
"$probe" startup -- $(command_of game) >/dev/null
"$probe" startup -- $(command_of bare) >/dev/null
for run in $(seq "$runs"); do
    echo "run $run of $runs: start-up ..." >&2
    in_turns 11 startup
    in_turns 11 startup_2x
    echo "run $run of $runs: instructions to the first frame (callgrind) ..." >&2
    in_turns 3 instructions
    in_turns 3 instructions_2x
    echo "run $run of $runs: memory ..." >&2
    in_turns 5 memory
    in_turns 3 memory_2x
    echo "run $run of $runs: idle CPU (30 s, all at once) ..." >&2
    idle
    echo "run $run of $runs: clicks ..." >&2
    in_turns 3 click_inside
    in_turns 3 click_server
    in_turns 3 repaint
    in_turns 3 repaint_2x
    echo "run $run of $runs: sounds ..." >&2
    in_turns 3 sound
    for pair in $(seq 3); do sound_parts "$pair"; done
done

# --- the table -------------------------------------------------------------------------
# A figure is the median over the runs of each run's median; its ratio, the median over
# the runs of each run's median per-pair ratio. goal: "ratio N" (game/bare at most N),
# "most N" (the game's own figure at most N) or "info" (none; PSS moves with whatever else
# maps the same libraries).
awk '
    function median(list,    n, i, j, t, v) {
        n = split(list, v, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    FNR == NR {
        value[$1, $2, $3, $4] = $5; samples[$1, $2, $3] = samples[$1, $2, $3] " " $5
        pairs[$1, $3, $4] = 1; runs[$1, $3] = 1
        next
    }
    {
        figure = $1; gameRuns = ""; bareRuns = ""; ratioRuns = ""
        for (key in runs) {
            split(key, k, SUBSEP)
            if (k[1] != figure) continue
            r = k[2]
            gameRuns = gameRuns " " median(samples[figure, "game", r])
            if (samples[figure, "bare", r] == "") continue
            bareRuns = bareRuns " " median(samples[figure, "bare", r])
            ratios = ""
            for (pk in pairs) {
                split(pk, q, SUBSEP)
                if (q[1] == figure && q[2] == r && value[figure, "bare", r, q[3]] > 0)
                    ratios = ratios " " value[figure, "game", r, q[3]] / value[figure, "bare", r, q[3]]
            }
            if (ratios != "") ratioRuns = ratioRuns " " median(ratios)
        }
        g = median(gameRuns); ratio = median(ratioRuns)
        b = bareRuns == "" ? "-" : sprintf("%.4g", median(bareRuns))
        shownRatio = ratioRuns == "" ? "-" : sprintf("%.2f", ratio)
        goal = "-"; verdict = "-"
        if ($3 == "ratio") { goal = "<= " $4 "x bare"; verdict = ratio <= $4 ? "pass" : "FAIL" }
        if ($3 == "most") { goal = "<= " $4 " " $2; verdict = g <= $4 ? "pass" : "FAIL" }
        printf "%-34s %10.4g %10s %7s  %-16s %s\n", figure " (" $2 ")", g, b, shownRatio, goal, verdict
    }
    BEGIN { printf "%-34s %10s %10s %7s  %-16s %s\n", "figure", "game", "bare", "ratio", "goal", "result" }
' "$results" - <<'EOF'
start-up ms ratio 1.12
start-up-2x ms ratio 1.15
first-frame Minstr ratio 1.08
first-frame-2x Minstr info
rss MB ratio 1.15
private-dirty MB ratio 1.15
pss MB info
rss-2x MB ratio 1.15
private-dirty-2x MB ratio 1.15
pss-2x MB info
idle-cpu-settings %core most 0.04
idle-cpu-first-start %core most 0.04
idle-wakeups-settings switches/s most 1.1
idle-wakeups-first-start switches/s most 1.1
click-inside-p50 ms info
click-inside-p99 ms info
click-server-p50 ms info
click-server-p99 ms most 1
board-repaint ms most 0.3
board-repaint-2x ms most 0.3
sound-p50 ms most 0.1
player-p50 ms most 0.1
sink-start ms most 50
sink-play-p50 ms most 0.1
EOF
