#!/usr/bin/env bash
# Runs a test program on the xcb platform under a private X server.
# Usage: on_xvfb.sh PROGRAM [ARGUMENT...]; exits 77 (skipped) when Xvfb is missing.
set -uo pipefail
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 77; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
# No session bus either: the tests need none, and without an address libdbus would try to
# start one for Qt's accessibility bridge (a leak AddressSanitizer reports).
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$@"
