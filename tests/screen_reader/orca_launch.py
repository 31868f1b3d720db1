#!/usr/bin/python3
"""Starts the screen reader as its own command does, under this script's process name.

The stock command refuses to start beside another screen reader of the same user, and a later
one started with --replace ends every process of that name: test runs side by side, or a user's
own screen reader, would stop this one. The log is written line by line, so that what was said
can be read while it runs.
Usage: orca_launch.py PREFERENCES_DIR LOG
"""
import sys

from orca import debug

prefs, log = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

from orca import orca  # noqa: E402 (after the log is set up, as the command does)

manager = orca.getSettingsManager()
manager.activate(prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
