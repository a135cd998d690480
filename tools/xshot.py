#!/usr/bin/env python3
"""Small helpers for taking pictures of the real program under Xvfb (tools/screenshots.sh uses them).

    xshot.py window TITLE [SECONDS]      prints "X Y WIDTH HEIGHT" of the shown top-level window of that title,
                                         waiting for it up to SECONDS (default 10); fails when none appears
    xshot.py keys KEY...                 presses and releases each key in turn (X keysym names: Return, space,
                                         Right, ...; "KEY*N" holds the key for N tenths of a second), through
                                         the XTEST extension of the display in $DISPLAY
    xshot.py pointer X Y                 moves the mouse pointer to (X, Y) of the screen
    xshot.py grab XWD X Y W H OUT.png    cuts a rectangle out of Xvfb's screen file (Xvfb -fbdir) into a PNG

Only the Python standard library and the X client libraries (libX11, and libXtst for the keys) are used.
"""

import ctypes
import ctypes.util
import struct
import sys
import time
import zlib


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
    """The X server of $DISPLAY, through libX11."""

    def __init__(self):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the display")
        self.root = x11.XDefaultRootWindow(self.display)
        self.net_wm_name = x11.XInternAtom(self.display, b"_NET_WM_NAME", 0)
        self.utf8_string = x11.XInternAtom(self.display, b"UTF8_STRING", 0)
        self._xtst = None

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def title(self, window):
        kind, size_format = ctypes.c_ulong(), ctypes.c_int()
        count, left, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.x11.XGetWindowProperty(self.display, window, self.net_wm_name, 0, 1024, 0, self.utf8_string,
                                       ctypes.byref(kind), ctypes.byref(size_format), ctypes.byref(count),
                                       ctypes.byref(left), ctypes.byref(data)) != 0 or not data:
            return ""
        text = ctypes.string_at(data, count.value).decode("utf-8", "replace")
        self.x11.XFree(data)
        return text

    def shown_windows(self):
        """(title, x, y, width, height) of every shown top-level window."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return []
        shown = []
        for i in range(count.value):
            attributes = XWindowAttributes()
            if (self.x11.XGetWindowAttributes(self.display, children[i], ctypes.byref(attributes))
                    and attributes.map_state == IS_VIEWABLE):
                shown.append((self.title(children[i]), attributes.x, attributes.y, attributes.width,
                              attributes.height))
        if children:
            self.x11.XFree(children)
        return shown

    def find_window(self, title, size=None):
        for shown in self.shown_windows():
            if shown[0] == title and (size is None or shown[3:] == size):
                return shown[1:]
        return None

    def xtst(self):
        if self._xtst is None:
            xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
            xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
            xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                  ctypes.c_ulong]
            self._xtst = xtst
        return self._xtst


def wait_for_window(title, seconds):
    server = XServer()
    deadline = time.monotonic() + seconds
    while True:
        found = server.find_window(title)
        if found or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    server.close()
    if not found:
        sys.exit('xshot: no window "%s" appeared' % title)
    print("%d %d %d %d" % found)


def move_pointer(x, y):
    server = XServer()
    server.xtst().XTestFakeMotionEvent(server.display, -1, x, y, 0)
    server.x11.XFlush(server.display)
    server.close()


def press_keys(names):
    server = XServer()
    x11, xtst, display = server.x11, server.xtst(), server.display
    for item in names:
        name, _, tenths = item.partition("*")
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
        if code == 0:
            sys.exit("xshot: unknown key " + name)
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        x11.XFlush(display)
        time.sleep(int(tenths or 1) / 10.0)
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
        x11.XFlush(display)
        time.sleep(0.3)
    server.close()


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def grab(xwd_path, x, y, w, h, out_path):
    with open(xwd_path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line, ncolors = header[0], header[11], header[12], header[19]
    byte_order = header[7]
    if bits_per_pixel != 32:
        sys.exit("xshot: only 32-bit screens are read (run Xvfb with depth 24)")
    start = header_size + ncolors * 12
    rows = []
    for row in range(y, y + h):
        line = data[start + row * bytes_per_line + x * 4: start + row * bytes_per_line + (x + w) * 4]
        pixels = bytearray()
        for i in range(0, len(line), 4):
            b, g, r = (line[i], line[i + 1], line[i + 2]) if byte_order == 0 else (line[i + 3], line[i + 2],
                                                                                   line[i + 1])
            pixels += bytes((r, g, b))
        rows.append(bytes(pixels))
    with open(out_path, "wb") as f:
        f.write(png(w, h, rows))


if __name__ == "__main__":
    if len(sys.argv) in (3, 4) and sys.argv[1] == "window":
        wait_for_window(sys.argv[2], float(sys.argv[3]) if len(sys.argv) == 4 else 10)
    elif len(sys.argv) >= 3 and sys.argv[1] == "keys":
        press_keys(sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "pointer":
        move_pointer(int(sys.argv[2]), int(sys.argv[3]))
    elif len(sys.argv) == 8 and sys.argv[1] == "grab":
        grab(sys.argv[2], *map(int, sys.argv[3:7]), sys.argv[7])
    else:
        sys.exit(__doc__)
