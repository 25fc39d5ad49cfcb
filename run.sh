#!/usr/bin/env bash
# Installs what is missing, builds the game (not the tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
bimbula_install_missing
bimbula_build_game build
exec ./build/bimbula "$@"
