#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
bimbula_install_missing
bimbula_build build
exec ./build/bimbula
