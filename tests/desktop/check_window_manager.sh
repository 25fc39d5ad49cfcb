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

# The managed windows' ids, one a line.
managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -s ', ' '\n'; }
# The id of a managed window whose title is exactly $1, other than $2, once there is one.
window() {
    local id
    for _ in $(seq 100); do
        for id in $(managed); do
            [ "$id" != "${2:-}" ] || continue
            [ "$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.05
    done
    return 1
}
gone() { ! managed | grep -qx "$1"; }
active() { xprop -root _NET_ACTIVE_WINDOW | grep -q "# $1\$"; }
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
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
click_on() { # window $1 at x $2, y $3 inside it
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
# A click on the game's title bar, done once the window manager has made the game active: by
# then it has also raised it.
click_title_of_main() {
    click_on "$main" 300 -8
    eventually active "$main"
}

main=$(window "$("$game" --version)") || { fail "the game's window never came up"; cat "$work/game.log"; exit 1; }
eventually centred "$main" || fail "the main window is not centred: its frame is at $(frame "$main")"

# The hall of fame: an ordinary window the game covers, until "Mindig felül" is ticked.
click_on "$main" 536 39   # "Legjobbak"
hall=$(window "Akik a legjobban begolyóztak") || fail "the hall of fame has another title"
if [ -n "${hall:-}" ]; then
    xprop -id "$hall" WM_TRANSIENT_FOR | grep -q "not found" || fail "the hall of fame is transient for the game"
    click_title_of_main || fail "the game does not become active from its title bar"
    stacked_above "$main" "$hall" || fail "the game does not come above the hall of fame"
    click_on "$hall" 20 220   # "Mindig felül": a new native window in place of the old one
    hall=$(window "Akik a legjobban begolyóztak" "$hall") || fail "the hall of fame kept on top never came up"
    # Made active first, so that the game's becoming active tells that the click was handled.
    click_on "$hall" 250 100
    eventually active "$hall" || fail "the hall of fame kept on top does not become active from a click"
    click_title_of_main || fail "the game does not become active from its title bar"
    stacked_above "$hall" "$main" || fail "the hall of fame kept on top went below the game"
    xprop -id "$hall" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the hall of fame kept on top has no 'above' state"
    click_on "$hall" 20 220
    hall=$(window "Akik a legjobban begolyóztak" "$hall") || fail "the hall of fame never came back as a window of its own"
    xprop -id "$hall" WM_TRANSIENT_FOR | grep -q "not found" || fail "the hall of fame is transient for the game again"
fi

# Each dialog: its title as the window manager shows it, and centred the first time.
check_dialog() { # title key...
    local title=$1 id
    shift
    click_title_of_main   # the keys go to the game
    xdotool key "$@"
    if ! id=$(window "$title"); then
        fail "no window titled \"$title\""
        return
    fi
    eventually centred "$id" || fail "\"$title\" is not centred on its first showing: its frame is at $(frame "$id")"
    xdotool key Escape
    eventually gone "$id" || fail "\"$title\" does not close on Escape"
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
