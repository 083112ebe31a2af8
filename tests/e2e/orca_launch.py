#!/usr/bin/python3
"""Starts the installed Orca screen reader (/usr/bin/orca, unchanged) with what it says
written to a file, one utterance a line, as it says it.

Usage: orca_launch.py SPEECH_LOG DEBUG_LOG [orca options...]

Orca hands every utterance to its logger "speech" (the hook of Orca's own regression tests)
before it sends it to the speech server, whether or not the server then plays it or a later
utterance cuts it off. A file handler on that logger is the speech log. Orca's own
--debug-file is block-buffered, so its last lines lag until more come; here the debug log
(level INFO, which also carries every "SPEECH OUTPUT" line with a timestamp) is opened
line-buffered instead."""

import logging
import runpy
import sys

speech_path, debug_path = sys.argv[1], sys.argv[2]

from orca import debug  # noqa: E402  (the same module /usr/bin/orca imports)

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_path, "w", buffering=1, encoding="utf-8")


class OneLine(logging.Formatter):
    """An utterance on one line: a line break inside it is written as the two characters \\n."""

    def format(self, record):
        return super().format(record).replace("\\", "\\\\").replace("\n", "\\n")


for name, path in (("speech", speech_path),):
    handler = logging.FileHandler(path, mode="w", encoding="utf-8")  # flushed after each line
    handler.setFormatter(OneLine("%(message)s"))
    log = logging.getLogger(name)
    log.setLevel(logging.INFO)
    log.addHandler(handler)

sys.argv = ["orca"] + sys.argv[3:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
