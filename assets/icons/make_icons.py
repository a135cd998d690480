#!/usr/bin/env python3
"""Writes the desktop icons of the four programs, one standalone SVG each, from the theme's drawings.

    python3 assets/icons/make_icons.py        (rewrites assets/icons/zovuz*.svg)

Each icon is the theme's app_icon, Zovuz with a diamond, on a background of its edition's own colour, so that the
four programs are told apart in a menu. The files are checked in; the build never runs this script.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "theme"))

import art_dog as dog  # noqa: E402
from art_objects import _gem  # noqa: E402
from svgkit import Defs, group, rect  # noqa: E402

# program, its name in the menus, background gradient (top, bottom)
PROGRAMS = [
    ("zovuz09999b", "Zovuz 0.9999 beta4", ("#4a3a7a", "#1a1230")),
    ("zovuz0999b", "Zovuz 0.999 beta3", ("#2f6a3a", "#0f2614")),
    ("zovuz099b", "Zovuz 0.99 beta2", ("#2a5a7a", "#0c2030")),
    ("zovuz09b", "Zovuz 0.9 beta", ("#7a4a2a", "#2a140a")),
]


def icon(name, colours):
    defs = Defs()
    head = group(dog._head(defs, dog.NORMAL), transform="translate(46,46) scale(1.08) translate(-50,-40)")
    body = "".join([rect(2, 2, 96, 96, defs.lin([(0, colours[0]), (1, colours[1])]), rx=18),
                    head,
                    group(_gem(defs), transform="translate(58,56) scale(0.4)")])
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="100" height="100" viewBox="0 0 100 100">\n'
            f"<title>{name}</title>\n" + defs.svg() + body + "\n</svg>\n")


def main():
    for program, name, colours in PROGRAMS:
        with open(os.path.join(HERE, program + ".svg"), "w", encoding="utf-8") as f:
            f.write(icon(name, colours))


if __name__ == "__main__":
    main()
