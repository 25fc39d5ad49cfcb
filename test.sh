#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# ./test.sh --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

dir=build
cmake_args=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize
    cmake_args+=(-DBIMBULA_SANITIZE=ON)
fi

# The validators of the installed desktop entry, AppStream data and manual page, a private
# X server with a window manager for the checks only a window manager can answer, an
# accessibility bus and client for what a screen reader sees, Orca for what it says, and a
# private sound server with a silent output for the checks that listen to the effects.
bimbula_install_missing desktop-file-utils appstream man-db xvfb openbox xdotool x11-utils \
    dbus-daemon at-spi2-core python3-pyatspi orca pulseaudio pulseaudio-utils
bimbula_build "$dir" "${cmake_args[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"

# A few seconds of fuzzing for each file reader, where clang is there to build the targets.
if [ "$dir" = build ] && command -v clang++ >/dev/null; then
    tests/fuzz/run_fuzzers.sh 5
fi
