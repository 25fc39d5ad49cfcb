#!/usr/bin/env bash
# Plays the real game under a private X server with a window manager (Openbox), leaves it by
# Ctrl+Q and by the window manager's close (Alt+F4, as the close box does), starts it again
# and checks that the window shows the game as it was left, pixel for pixel.
# Usage: check_resume.sh GAME_EXECUTABLE
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or xwd is missing.
set -uo pipefail
game="${1:?usage: check_resume.sh GAME_EXECUTABLE}"
title=$("$game" --version)
for tool in Xvfb openbox xdotool xprop xwd; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR WAYLAND_DISPLAY
HOME="$work" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
sleep 1  # the window manager says it is there a little before it takes windows in

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The game's window, once it is mapped and has painted.
game_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1)
        [ -n "$id" ] && { sleep 1; echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# The active window's pixels; the pointer stays off it, so nothing is hovered.
picture() { # window file: its pixels once two looks in a row agree, so a late repaint is waited for
    xdotool windowactivate --sync "$1" mousemove 0 0
    rm -f "$work/look.xwd"
    for _ in $(seq 40); do
        sleep 0.25
        xwd -silent -id "$1" >"$2"
        cmp -s "$2" "$work/look.xwd" && return 0
        cp "$2" "$work/look.xwd"
    done
}
gone() { # pid
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}

for leave in ctrl+q alt+F4; do
    data=$work/data-$leave
    mkdir "$data"
    # The status line's clock would tick between the two pictures: it is switched off. A gift
    # rarity of 0 brings a gift at the first tick of the gift timer, and the game that has it
    # is kept; a move would do as well, but the turn's slider draws its ticks a shade lighter
    # once it has moved than when it is drawn anew (Qt's disabled slider), which no resume
    # could match.
    printf '\1\0\0\0\1\0\1\0\0\0\1\0\1\0\1\0\1\0\1\0\1\0\1\0\0\0\0\0\0\0\0\0' >"$data/settings.dat"
    "$game" --data-dir "$data" >"$work/game.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    if ! id=$(game_window); then
        fail "$leave: the game's window never came up"
        continue
    fi
    for _ in $(seq 100); do [ -f "$data/game.dat" ] && break; sleep 0.1; done
    [ -f "$data/game.dat" ] || fail "$leave: the game with its first gift was not kept"
    picture "$id" "$work/left.xwd"
    xdotool windowactivate --sync "$id"
    xdotool key --clearmodifiers "$leave"
    gone "$pid" || fail "$leave: the game did not end"
    [ -f "$data/game.dat" ] || fail "$leave: no game.dat was left"

    "$game" --data-dir "$data" >>"$work/game.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    if ! id=$(game_window); then
        fail "$leave: the game's window never came up again"
        continue
    fi
    picture "$id" "$work/resumed.xwd"
    cmp -s "$work/left.xwd" "$work/resumed.xwd" || fail "$leave: the window shows another game than the one left"
    kill "$pid"
    gone "$pid"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the game said:"
    cat "$work/game.log"
    exit 1
fi
echo "the game left by Ctrl+Q and by the window manager's close comes back as it was"
