#!/usr/bin/env python3
"""Start-up time of zovuz09999b: from starting the process to its start window shown (mapped on the X server)
with the list of collections filled (the start window lists its folder before it shows itself).

    bench/startup_time.py [BUILD-DIR] [RUNS]      default: build/ and 10 runs

Runs on the X server of $DISPLAY, or starts an Xvfb of its own when there is none. Each run starts the program
from its own folder, polls the X server every millisecond for a viewable top-level window titled "Zovuz" of the
start window's size, records the time, and ends the program. It prints every run and the median; a figure,
never a pass or fail.
"""

import ctypes
import ctypes.util
import os
import random
import statistics
import subprocess
import sys
import time

START_WINDOW = (527, 367)


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2


class XServer:
    def __init__(self):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the display")
        self.root = x11.XDefaultRootWindow(self.display)

    def start_window_shown(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return False
        found = False
        for i in range(count.value):
            attributes = XWindowAttributes()
            if not self.x11.XGetWindowAttributes(self.display, children[i], ctypes.byref(attributes)):
                continue
            if attributes.map_state != IS_VIEWABLE or (attributes.width, attributes.height) != START_WINDOW:
                continue
            name = ctypes.c_char_p()
            if self.x11.XFetchName(self.display, children[i], ctypes.byref(name)) and name.value == b"Zovuz":
                found = True
            if name:
                self.x11.XFree(name)
            if found:
                break
        if children:
            self.x11.XFree(children)
        return found


def measure(program, runs):
    server = XServer()
    figures = []
    for _ in range(runs):
        began = time.monotonic()
        process = subprocess.Popen([program], cwd=os.path.dirname(program), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        while not server.start_window_shown():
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
