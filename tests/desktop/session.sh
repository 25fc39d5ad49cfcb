# Sourced by the desktop checks: a private X server with a window manager, a temporary folder
# that is the home of everything started, and every process started stopped at the end.
#   desktop_require TOOL...   exits 77 (skipped) unless every tool is installed
#   desktop_start             Xvfb and Openbox on a free display; sets work, DISPLAY, HOME and
#                             the XDG folders, all inside work, which goes at exit
#   desktop_spawn CMD...      starts CMD in the background, stopped at exit
#   eventually CMD...         runs CMD until it succeeds, for at most five seconds
#   with_accessibility CMD... runs CMD inside a session bus of its own with an accessibility
#                             bus on it, as a desktop with a screen reader has; its status

desktop_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

desktop_pids=()
desktop_stop() {
    local pid
    for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${KEEP_DESKTOP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}

eventually() {
    local deadline=$((SECONDS + 5))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

desktop_spawn() {
    "$@" &
    desktop_pids+=($!)
}

desktop_start() {
    work=$(mktemp -d)
    trap desktop_stop EXIT
    desktop_spawn Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log"
    local deadline=$((SECONDS + 10))
    until [ -s "$work/display" ]; do
        [ $SECONDS -lt $deadline ] || { echo "FAIL: the X server did not start"; exit 1; }
        sleep 0.05
    done
    mkdir -m 700 "$work/home" "$work/run"
    export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
    export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
    unset QT_SCALE_FACTOR WAYLAND_DISPLAY
    desktop_spawn openbox >"$work/openbox.log" 2>&1
    deadline=$((SECONDS + 10))
    # Openbox lists the clients on the root window once it has taken in those already there,
    # the last step of its start; it says it is there well before.
    until xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id"; do
        [ $SECONDS -lt $deadline ] || { echo "FAIL: the window manager did not start"; exit 1; }
        sleep 0.05
    done
    # It sets a new window's frame extents a little after that; a window shown meanwhile is
    # centred on a frame it does not have yet.
    sleep 1
}

with_accessibility() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    dbus-run-session -- bash -c '
        "$1" --launch-immediately >"$2/atspi.log" 2>&1 &
        launcher=$!
        shift 2
        "$@"
        result=$?
        kill "$launcher" 2>/dev/null
        exit $result
    ' with_accessibility "$launcher" "$work" "$@" 2> >(grep -v "fd limit" >&2)
}
