#!/usr/bin/env bash
# Makes the Debian package from a fresh build folder and lints it:
#   build-package/bimbula_3.0_<architecture>.deb
# Install it with: sudo apt install ./build-package/bimbula_3.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
# dpkg-dev: dpkg-shlibdeps (the dependencies) and dpkg-buildflags; file: CPack finds the
# executables with it.
bimbula_install_missing dpkg-dev file lintian

dir=build-package
rm -rf "$dir"
# Debian's build flags, hardening included. The executable goes to /usr/games, where
# Debian keeps games; the game finds its layout from there all the same.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
bimbula_build "$dir" -DBIMBULA_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/bimbula_*.deb)
echo "$deb"
lintian --fail-on error --info "$deb"
