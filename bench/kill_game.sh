#!/usr/bin/env bash
# Kills the game KILLS times (default 1000) in each of two paces at random moments while it
# plays and keeps its game in play, starts it again after each kill, and checks that it goes on
# with a game it had completed and handed over, whole, or with a new game where the last one
# ended; then that a start clears up what the kills left.
exec "$(dirname "$0")/kill_suite.sh" tst_robustness_killgame KillDuringPlayTest everyKillLeavesALastKeptGame "$@"
