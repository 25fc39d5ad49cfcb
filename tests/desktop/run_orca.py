"""Runs Orca as the screen reader checks need it: speech switched off (without a speech server
Orca stops answering, and Qt's accessibility bridge then waits on it at every key), everything
it would say in its debug log as "SPEECH OUTPUT:" lines, the log written line by line (Orca
itself writes it in blocks), and no refusal when another Orca of the same user runs.
Usage: run_orca.py LOG_FILE"""
import runpy
import sys

from orca import debug

log = sys.argv[1]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
main = launcher["main"]
main.__globals__["otherOrcas"] = lambda: []
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)
sys.argv = ["orca", "--disable", "speech"]
sys.exit(main())
