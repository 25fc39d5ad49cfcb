#!/usr/bin/env bash
# Kills the game KILLS times (default 1000) in each of two paces at random moments while it
# plays and keeps its game in play, starts it again after each kill, and checks that it goes on
# with a game it had completed and handed over, whole, or with a new game where the last one
# ended; then that a start clears up what the kills left.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
bimbula_install_missing
dir=build-robust
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" --target tst_robustness_killgame --parallel "$(nproc)" >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
BIMBULA_KILLS="${1:-1000}" QT_QPA_PLATFORM=offscreen "$dir/tst_robustness_killgame" everyKillLeavesALastKeptGame \
    | tee "$log" || status=$?
echo
echo "Summary:"
sed -n 's/^QINFO *: KillDuringPlayTest::everyKillLeavesALastKeptGame(\(.*\)) \(.*\)$/  \1: \2/p' "$log"
exit "$status"
