# Sourced by run.sh, test.sh, tools/package.sh and the scripts under bench/.
#   bimbula_install_missing [PACKAGE...]   installs the packages the build needs, and any named,
#                                          that are not installed yet (through sudo when not root)
#   bimbula_build BUILD_DIR [CMAKE_ARG...]  configures and builds everything in BUILD_DIR
#   bimbula_build_game BUILD_DIR            configures BUILD_DIR as bimbula_build does, so the
#                                          two share it, and builds only the game

BIMBULA_PACKAGES=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev qt6-qpa-plugins
    qt6-l10n-tools qt6-translations-l10n
    libgl-dev libxcb1-dev fonts-liberation
)

bimbula_install_missing() {
    local missing=() pkg
    for pkg in "${BIMBULA_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

bimbula_configure() {
    local dir="$1"; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

bimbula_build() {
    bimbula_configure "$@"
    cmake --build "$1" --parallel "$(nproc)"
}

bimbula_build_game() {
    bimbula_configure "$1"
    cmake --build "$1" --target bimbula --parallel "$(nproc)"
}
