#!/usr/bin/env bash
# Fuzzes each data-file reader for RUNS inputs (default ten million) on every
# core; needs clang. Fails on any crash, sanitizer report or hang.
set -euo pipefail
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang++ (apt-get install clang)"; exit 1; }
exec "$(dirname "$0")/../tests/fuzz/run_fuzzers.sh" 0 "${1:-10000000}"
