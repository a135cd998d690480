#!/usr/bin/env python3
"""Small helpers for taking pictures of the real program under Xvfb (tools/screenshots.sh uses them).

    xshot.py keys KEY...                 presses and releases each key in turn (X keysym names: Return, space,
                                         Right, ...; "KEY*N" holds the key for N tenths of a second), through
                                         the XTEST extension of the display in $DISPLAY
    xshot.py pointer X Y                 moves the mouse pointer to (X, Y) of the screen
    xshot.py grab XWD X Y W H OUT.png    cuts a rectangle out of Xvfb's screen file (Xvfb -fbdir) into a PNG

Only the Python standard library and the X client libraries the desktop already has are used.
"""

import ctypes
import ctypes.util
import struct
import sys
import time
import zlib


def x_libraries():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xshot: cannot open the display")
    return x11, xtst, display


def move_pointer(x, y):
    x11, xtst, display = x_libraries()
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def press_keys(names):
    x11, xtst, display = x_libraries()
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
    x11.XCloseDisplay(display)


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
    if len(sys.argv) >= 3 and sys.argv[1] == "keys":
        press_keys(sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "pointer":
        move_pointer(int(sys.argv[2]), int(sys.argv[3]))
    elif len(sys.argv) == 8 and sys.argv[1] == "grab":
        grab(sys.argv[2], *map(int, sys.argv[3:7]), sys.argv[7])
    else:
        sys.exit(__doc__)
