#!/usr/bin/env bash
# Starts the real game under a private X server and window manager with its own session bus
# and accessibility bus, and reads it with an accessibility client (read_accessibility.py), as
# a screen reader would: what reaches assistive technology through the platform, not only
# inside Qt.
# Usage: check_accessibility.sh GAME_EXECUTABLE
# Exits 77 (skipped) when Xvfb, Openbox, xdotool, the session bus, the AT-SPI bus or pyatspi
# is missing.
set -uo pipefail
game="${1:?usage: check_accessibility.sh GAME_EXECUTABLE}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
python=/usr/bin/python3  # the system's, which has the distribution's pyatspi
desktop_require Xvfb openbox xprop xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher "$python"
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is not installed"; exit 77; }

desktop_start
mkdir "$work/data"
# Qt talks to assistive technology only once told one listens; a screen reader's session says
# so, here the variable does.
with_accessibility bash -c '
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" --data-dir "$2/data" >"$2/game.log" 2>&1 &
    game=$!
    timeout 60 "$3" "$4"
    result=$?
    kill "$game" 2>/dev/null
    exit $result
' check "$game" "$work" "$python" "$here/read_accessibility.py"
result=$?
[ "$result" -eq 0 ] && echo "accessibility: the board, gauges, turn, status line and skip button read through AT-SPI"
exit "$result"
