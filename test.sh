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
# X server with a window manager for the checks only a window manager can answer (and xwd for
# the window's pixels), an accessibility bus and client for what a screen reader sees, Orca for
# what it says, a private sound server with a silent output for the checks that listen to the
# effects, a Wayland compositor and Qt's plugin for it, and the formatter .ci/run checks the
# code with.
bimbula_install_missing desktop-file-utils appstream man-db xvfb openbox xdotool x11-utils x11-apps \
    dbus-daemon at-spi2-core python3-pyatspi orca pulseaudio pulseaudio-utils weston qt6-wayland \
    clang-format
bimbula_build "$dir" "${cmake_args[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"

# The file code once more as it is built where there is no POSIX, on Qt alone, through the
# suites of the file code, in a folder of its own.
bimbula_configure "$dir-qt-files" "${cmake_args[@]}" -DBIMBULA_QT_FILES=ON
cmake --build "$dir-qt-files" --target bimbula_file_suites --parallel "$(nproc)"
ctest --test-dir "$dir-qt-files" --label-regex files --output-on-failure --parallel "$(nproc)"

# A few seconds of fuzzing for each file reader, where clang is there to build the targets.
if [ "$dir" = build ] && command -v clang++ >/dev/null; then
    tests/fuzz/run_fuzzers.sh 5
fi
