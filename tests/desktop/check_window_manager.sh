#!/usr/bin/env bash
# Plays the real game under a private X server with a window manager (Openbox) and checks
# what only a window manager shows: the titles it puts on the windows, how the hall of fame
# stacks against the game, and where dialogs first appear.
# Usage: check_window_manager.sh GAME_EXECUTABLE
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xprop is missing.
set -uo pipefail
game="${1:?usage: check_window_manager.sh GAME_EXECUTABLE}"
source "$(dirname "$0")/session.sh"
desktop_require Xvfb openbox xdotool xprop xwininfo
desktop_start

# A folder of its own: the game keeps its files beside the executable.
mkdir "$work/game"
cp "$game" "$work/game/bimbula"
desktop_spawn "$work/game/bimbula" >"$work/game.log" 2>&1

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The id of the managed window whose title is exactly $1, once it is there.
window() {
    local id
    for _ in $(seq 60); do
        for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ','); do
            [ "$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.2
    done
    return 1
}
stacked_above() { # true when window $1 is above window $2
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ',')
    local below=0 id
    for id in $order; do
        [ "$id" = "$2" ] && below=1
        [ "$id" = "$1" ] && { [ "$below" = 1 ]; return; }
    done
    return 1
}
# The window's frame, from the window manager's extents: "x y width height".
frame() {
    local x y w h l r t b
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
centred() { # window $1 framed in the middle of the 1024x768 screen, to a pixel
    local x y w h
    read -r x y w h < <(frame "$1")
    local dx=$((2 * x + w - 1024)) dy=$((2 * y + h - 768))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || { echo "  frame $x,$y ${w}x$h"; return 1; }
}
click_on() { # window $1 at x $2, y $3 inside it
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

main=$(window "Bimbula 3.0") || { fail "the game's window never came up"; cat "$work/game.log"; exit 1; }
sleep 0.5
centred "$main" || fail "the main window is not centred"

# The hall of fame: an ordinary window the game covers, until "Mindig felül" is ticked.
click_on "$main" 536 39   # "Legjobbak"
hall=$(window "Akik a legjobban begolyóztak") || fail "the hall of fame has another title"
if [ -n "${hall:-}" ]; then
    xprop -id "$hall" WM_TRANSIENT_FOR | grep -q "not found" || fail "the hall of fame is transient for the game"
    click_on "$main" 300 -8   # the game's title bar
    stacked_above "$main" "$hall" || fail "the game does not come above the hall of fame"
    click_on "$hall" 20 220   # "Mindig felül": a new native window, so looked up again
    hall=$(window "Akik a legjobban begolyóztak")
    click_on "$main" 300 -8
    stacked_above "$hall" "$main" || fail "the hall of fame kept on top went below the game"
    xprop -id "$hall" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the hall of fame kept on top has no 'above' state"
    click_on "$hall" 20 220
    hall=$(window "Akik a legjobban begolyóztak")
    xprop -id "$hall" WM_TRANSIENT_FOR | grep -q "not found" || fail "the hall of fame is transient for the game again"
fi

# Each dialog: its title as the window manager shows it, and centred the first time.
check_dialog() { # title key...
    local title=$1 id
    shift
    click_on "$main" 300 -8   # the game's title bar: the keys go to the game
    xdotool key "$@"
    if ! id=$(window "$title"); then
        fail "no window titled \"$title\""
        return
    fi
    sleep 0.4
    centred "$id" || fail "\"$title\" is not centred on its first showing"
    xdotool key Escape
    sleep 0.4
}
check_dialog "Bimbula súgó - Gyors információk mindegykinek" F1
check_dialog "Névjegy" F10
check_dialog "Beállítások" alt+b
check_dialog "Statisztika" F3 F3 F3 F3   # four skips use up the life of a new game

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the game said:"
    cat "$work/game.log"
    exit 1
fi
echo "all window-manager checks passed"
