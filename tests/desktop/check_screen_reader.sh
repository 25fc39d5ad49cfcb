#!/usr/bin/env bash
# Plays the real game with Orca, the screen reader, under a private X server and window
# manager with their own session and accessibility buses, and checks what Orca would say at
# each step (listen_with_orca.py); two_buttons first shows that the check hears at all.
# Usage: check_screen_reader.sh GAME_EXECUTABLE TWO_BUTTONS_EXECUTABLE
# Exits 77 (skipped) when Xvfb, Openbox, xdotool, the buses, pyatspi or Orca is missing.
set -uo pipefail
game="${1:?usage: check_screen_reader.sh GAME_EXECUTABLE TWO_BUTTONS_EXECUTABLE}"
two_buttons="${2:?usage: check_screen_reader.sh GAME_EXECUTABLE TWO_BUTTONS_EXECUTABLE}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
python=/usr/bin/python3  # the system's, which has the distribution's pyatspi and Orca
desktop_require Xvfb openbox xprop xdotool dbus-run-session timeout /usr/libexec/at-spi-bus-launcher "$python" orca
"$python" -c 'import pyatspi, orca.debug' 2>/dev/null || { echo "skipped: pyatspi or Orca's modules are not installed"; exit 77; }

desktop_start
with_accessibility timeout --kill-after=5 150 "$python" "$here/listen_with_orca.py" "$work" "$game" "$two_buttons"
result=$?
[ "$result" -eq 0 ] && echo "screen reader: Orca says each cell, the selection, the move's result, the skip, the new game and the name dialog"
exit "$result"
