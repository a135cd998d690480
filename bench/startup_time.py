#!/usr/bin/env python3
"""Start-up time of zovuz09999b: from starting the process to its start window shown (mapped on the X server)
with the list of collections filled (the start window lists its folder before it shows itself).

    bench/startup_time.py [BUILD-DIR] [RUNS]      default: build/ and 10 runs

Runs on the X server of $DISPLAY, or starts an Xvfb of its own when there is none. Each run starts the program
from its own folder, polls the X server every millisecond for a viewable top-level window titled "Zovuz" of the
start window's size, records the time, and ends the program. It prints every run and the median; a figure,
never a pass or fail.
"""

import os
import random
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools"))
from xshot import XServer  # noqa: E402  (the X client of tools/xshot.py)

START_WINDOW = (527, 367)


def measure(program, runs):
    server = XServer()
    figures = []
    for _ in range(runs):
        began = time.monotonic()
        process = subprocess.Popen([program], cwd=os.path.dirname(program), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        while not server.find_window("Zovuz", START_WINDOW):
            if process.poll() is not None or time.monotonic() - began > 30:
                sys.exit("startup_time: the start window never appeared")
            time.sleep(0.001)
        figures.append(time.monotonic() - began)
        process.terminate()
        process.wait()
        print("%.0f ms" % (figures[-1] * 1000))
    print("median %.0f ms, fastest %.0f ms, slowest %.0f ms over %d runs" % (
        statistics.median(figures) * 1000, min(figures) * 1000, max(figures) * 1000, runs))


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    program = os.path.join(os.path.abspath(build), "zovuz09999b", "zovuz09999b")
    if not os.access(program, os.X_OK):
        sys.exit("startup_time: build zovuz09999b first (%s)" % program)
    os.environ["QT_QPA_PLATFORM"] = "xcb"
    if os.environ.get("DISPLAY"):
        measure(program, runs)
        return
    display = ":%d" % random.randint(200, 700)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        os.environ["DISPLAY"] = display
        for _ in range(100):
            try:
                XServer()
                break
            except RuntimeError:
                time.sleep(0.05)
        measure(program, runs)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
