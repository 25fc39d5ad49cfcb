#!/usr/bin/env bash
# The game's sound, installed and portable: it finds its effects module and plays the first
# gift's sound (a game without settings.dat gets its first gift about 2.5 s after the start)
# through a private PulseAudio server with a silent output; without the module or without a
# sound server it is silent and says nothing.
# Usage: installed_sound.sh CMAKE BUILD_DIR
# Exits 77 (skipped) when PulseAudio or its tools are not installed.
set -uo pipefail
cmake="$1" build="$2"
for tool in pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (Debian packages pulseaudio, pulseaudio-utils)"; exit 77; }
done
module=bimbula-effects.so
work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || exit 1
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
mkdir "$work/portable"
cp "$build/bimbula" "$build/$module" "$work/portable/"

mkdir -m 700 "$work/pulse"
socket=$work/pulse/native
HOME=$work/pulse XDG_RUNTIME_DIR=$work/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=test" -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
server=$!
for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "SKIP: the sound server did not start: $(cat "$work/pulse.log")"; exit 77; }
export PULSE_SERVER=unix:$socket

streams() { PULSE_SERVER=unix:$socket pactl list short sink-inputs 2>/dev/null | wc -l; }

passed=0 failed=0
# name | executable | module kept | sound server | expected
cases=(
    "installed|installed|yes|yes|sound"
    "portable, the module beside the executable|portable|yes|yes|sound"
    "installed, the module deleted|installed|no|yes|silence"
    "portable, the module deleted|portable|no|yes|silence"
    "installed, no sound server|installed|yes|no|silence"
)
row=0
for case in "${cases[@]}"; do
    IFS='|' read -r name executable keep sound expected <<<"$case"
    row=$((row + 1))
    base=$work/game$row
    mkdir -p "$base/home" && mkdir -m 700 "$base/run"
    if [ "$executable" = installed ]; then
        program=$prefix/$bindir/bimbula
        placed=$(find "$prefix" -name "$module")
    else
        program=$work/portable/bimbula
        placed=$work/portable/$module
    fi
    [ "$keep" = yes ] || mv "$placed" "$base/"
    for _ in $(seq 50); do [ "$(streams)" -eq 0 ] && break; sleep 0.1; done
    environment=(HOME="$base/home" XDG_RUNTIME_DIR="$base/run" XDG_DATA_HOME="$base/data" QT_QPA_PLATFORM=offscreen)
    [ "$sound" = yes ] || environment+=(PULSE_SERVER="unix:$work/no-server")
    env "${environment[@]}" "$program" >"$base/log" 2>&1 &
    game=$!
    heard=0
    # A stream opens for the first gift's sound; without one, as long as a sound takes to come.
    for _ in $(seq 60); do
        [ "$(streams)" -gt 0 ] && { heard=1; break; }
        sleep 0.1
    done
    kill "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    [ "$keep" = yes ] || mv "$base/$module" "$placed"
    # The offscreen platform's own notice is no message of the game's.
    said=$(grep -vxF 'This plugin does not support propagateSizeHints()' "$base/log")
    problems=()
    if [ "$expected" = sound ] && [ "$heard" = 0 ]; then problems+=("no sound"); fi
    if [ "$expected" = silence ] && [ "$heard" = 1 ]; then problems+=("a sound"); fi
    [ -z "$said" ] || problems+=("it said: $said")
    if [ ${#problems[@]} -eq 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name"
        printf '  %s\n' "${problems[@]}"
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
