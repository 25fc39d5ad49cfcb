#!/usr/bin/env bash
# Runs one kill test of a robustness suite with KILLS kills and sums its cases up.
# Usage: bench/kill_suite.sh SUITE TEST_CLASS TEST_FUNCTION [KILLS]   (KILLS: default 1000)
set -euo pipefail
suite="$1" class="$2" function="$3" kills="${4:-1000}"
cd "$(dirname "$0")/.."
source tools/setup.sh
bimbula_install_missing
dir=build-robust
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" --target "$suite" --parallel "$(nproc)" >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
BIMBULA_KILLS="$kills" QT_QPA_PLATFORM=offscreen "$dir/$suite" "$function" | tee "$log" || status=$?
echo
echo "Summary:"
sed -n "s/^QINFO *: $class::$function(\(.*\)) \(.*\)\$/  \1: \2/p" "$log"
exit "$status"
