#!/usr/bin/env bash
# Kills the save loop KILLS times (default 1000) at random moments and checks
# after each kill that both data files hold a whole old or new version; then
# counts what the kills left in the folder, and what is left once a game's
# start-up has cleared up (it must be nothing).
exec "$(dirname "$0")/kill_suite.sh" tst_robustness_killsave KillDuringSaveTest everyKillLeavesAWholeFile "$@"
