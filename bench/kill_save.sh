#!/usr/bin/env bash
# Kills the save loop KILLS times (default 1000) at random moments and checks
# after each kill that both data files hold a whole old or new version; then
# counts what the kills left in the folder, and what is left once a game's
# start-up has cleared up (it must be nothing).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
bimbula_install_missing
dir=build-robust
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" --target tst_robustness_killsave --parallel "$(nproc)" >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
BIMBULA_KILLS="${1:-1000}" QT_QPA_PLATFORM=offscreen "$dir/tst_robustness_killsave" everyKillLeavesAWholeFile \
    | tee "$log" || status=$?
echo
echo "Summary:"
sed -n 's/^QINFO *: KillDuringSaveTest::everyKillLeavesAWholeFile(\(.*\)) \(.*\)$/  \1: \2/p' "$log"
exit "$status"
