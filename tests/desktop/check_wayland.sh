#!/usr/bin/env bash
# Plays the real game natively on Wayland: under weston's headless back end, through Qt's
# wayland plugin. The headless compositor has no keyboard or mouse to drive, so the move goes
# in, and the board is read back, over the accessibility bus (play_a_move.py). The game must
# say nothing on its standard error: what Wayland does not let a program do (place its
# windows, keep one on top) has to pass silently.
# Usage: check_wayland.sh GAME_EXECUTABLE QTPATHS
# Exits 77 (skipped) when weston, Qt's wayland plugin, the session bus, the AT-SPI bus or
# pyatspi is missing.
set -uo pipefail
game="${1:?usage: check_wayland.sh GAME_EXECUTABLE QTPATHS}"
qtpaths="${2:?usage: check_wayland.sh GAME_EXECUTABLE QTPATHS}"
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3  # the system's, which has the distribution's pyatspi
for tool in weston dbus-run-session timeout "$launcher" "$python"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -e "$("$qtpaths" --query QT_INSTALL_PLUGINS)/platforms/libqwayland-generic.so" ] || { echo "skipped: Qt's wayland plugin (qt6-wayland) is not installed"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is not installed"; exit 77; }

# A runtime folder of its own (mktemp makes it 0700, as Wayland wants), so the socket is ours.
work=$(mktemp -d)
weston=
cleanup() {
    [ -n "$weston" ] && kill "$weston" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work" HOME="$work" WAYLAND_DISPLAY="wayland-bimbula-$$" QT_QPA_PLATFORM=wayland
unset DISPLAY QT_SCALE_FACTOR
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do [ -S "$work/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
[ -S "$work/$WAYLAND_DISPLAY" ] || { echo "FAIL: weston never opened its socket"; cat "$work/weston.log"; exit 1; }
mkdir "$work/data"

# As in check_accessibility.sh: one private session bus with its accessibility bus.
dbus-run-session -- bash -c '
    "$1" --launch-immediately >"$2/atspi.log" 2>&1 &
    launcher=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$3" --data-dir "$2/data" --language en >"$2/game.out" 2>"$2/game.err" &
    game=$!
    timeout 40 "$4" "$5"
    result=$?
    kill "$game" "$launcher" 2>/dev/null
    exit $result
' check "$launcher" "$work" "$game" "$python" "$here/play_a_move.py" 2> >(grep -v "fd limit" >&2)
result=$?
if [ -s "$work/game.err" ]; then
    echo "FAIL: the game said on Wayland:"
    cat "$work/game.err"
    result=1
fi
[ "$result" -eq 0 ] && echo "wayland: the game started under weston and a step was played and read back"
exit "$result"
