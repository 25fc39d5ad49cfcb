#!/usr/bin/env bash
# Starts the real game under a private X server with its own session bus and accessibility
# bus, and reads it with an accessibility client (read_accessibility.py), as a screen reader
# would: what reaches assistive technology through the platform, not only inside Qt.
# Usage: check_accessibility.sh GAME_EXECUTABLE
# Exits 77 (skipped) when Xvfb, xdotool, the session bus, the AT-SPI bus or pyatspi is missing.
set -uo pipefail
game="${1:?usage: check_accessibility.sh GAME_EXECUTABLE}"
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3  # the system's, which has the distribution's pyatspi
for tool in Xvfb xdotool dbus-run-session "$launcher" "$python"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb HOME="$work" XDG_RUNTIME_DIR="$work"
unset QT_SCALE_FACTOR WAYLAND_DISPLAY
mkdir "$work/data"

# Everything inside one private session bus, gone with it. Qt talks to assistive technology
# only once told one listens; a screen reader's session says so, here the variable does.
dbus-run-session -- bash -c '
    "$1" --launch-immediately >"$2/atspi.log" 2>&1 &
    launcher=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$3" --data-dir "$2/data" >"$2/game.log" 2>&1 &
    game=$!
    "$4" "$5"
    result=$?
    kill "$game" "$launcher" 2>/dev/null
    exit $result
' check "$launcher" "$work" "$game" "$python" "$here/read_accessibility.py" 2> >(grep -v "fd limit" >&2)
result=$?
[ "$result" -eq 0 ] && echo "accessibility: the board, gauges, turn, status line and skip button read through AT-SPI"
exit "$result"
