#!/usr/bin/python3
"""Start-up time of zovuz09999b: from starting the process to its start window shown (mapped on the X server)
with the list of collections filled (the start window lists its folder before it shows itself).

    bench/startup_time.py [BUILD-DIR] [RUNS]      default: build/ and 10 runs

Runs on the X server of $DISPLAY, or starts an Xvfb of its own when there is none. Each run starts the program
from its own folder, waits for the X server to report a top-level window titled "Zovuz" of the start window's
size mapped (Debian's python3-xlib, so Debian's python3), records the time, and ends the program. It prints every
run and the median; a figure, never a pass or fail.
"""

import os
import random
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, Xatom, display as xdisplay, error as xerror

START_WINDOW = (527, 367)


def title(server, window):
    try:
        name = window.get_full_property(server.intern_atom("_NET_WM_NAME"), server.intern_atom("UTF8_STRING"))
        if name is not None:
            return name.value.decode("utf-8", "replace")
        name = window.get_full_property(Xatom.WM_NAME, Xatom.STRING)
        return name.value.decode("latin-1") if name is not None else ""
    except xerror.XError:
        return ""  # the window is gone already


def is_start_window(server, window):
    try:
        geometry = window.get_geometry()
    except xerror.XError:
        return False
    return (geometry.width, geometry.height) == START_WINDOW and title(server, window) == "Zovuz"


def wait_for_start_window(server, process, began):
    """Blocks until a top-level window of the start window's title and size is mapped."""
    while True:
        while server.pending_events():
            event = server.next_event()
            if event.type == X.MapNotify and is_start_window(server, event.window):
                return
        if process.poll() is not None or time.monotonic() - began > 30:
            sys.exit("startup_time: the start window never appeared")
        select.select([server.fileno()], [], [], 0.05)


def measure(program, runs):
    server = xdisplay.Display()
    # Top-level windows are the root window's children: their mapping is reported to whoever listens on the root.
    server.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    server.sync()
    figures = []
    for _ in range(runs):
        began = time.monotonic()
        process = subprocess.Popen([program], cwd=os.path.dirname(program), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_for_start_window(server, process, began)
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
                xdisplay.Display().close()
                break
            except xerror.DisplayError:
                time.sleep(0.05)
        measure(program, runs)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
