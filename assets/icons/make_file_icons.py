#!/usr/bin/env python3
"""Writes the icons of Zovuz's file types, one standalone SVG each, from the theme's drawings.

    python3 assets/icons/make_file_icons.py        (rewrites assets/icons/application-x-zovuz-*.svg)

Each icon is a sheet of paper with a folded corner and a small piece of cave on it, drawn with the theme's own
tiles: a collection shows a 3 x 3 piece of cave with a diamond, a recording the same sheet with the green replay
mark over it, and a game file of 0.9 an older, yellowed sheet with the older tiles. The names are the MIME types
with "/" as "-", where a desktop looks for them. The files are checked in; the build never runs this script.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "theme"))

import art_dog as dog  # noqa: E402
import art_objects as ob  # noqa: E402
import art_tiles as ti  # noqa: E402
from svgkit import Defs, group, path, polygon, rect  # noqa: E402

# The sheet: left, top, right, bottom, and the size of the folded corner.
LEFT, TOP, RIGHT, BOTTOM, FOLD = 14, 4, 86, 96, 18


def sheet(defs, paper, edge):
    outline = (f"M{LEFT},{TOP} L{RIGHT - FOLD},{TOP} L{RIGHT},{TOP + FOLD} L{RIGHT},{BOTTOM} "
               f"L{LEFT},{BOTTOM} Z")
    fold = f"M{RIGHT - FOLD},{TOP} L{RIGHT - FOLD},{TOP + FOLD} L{RIGHT},{TOP + FOLD} Z"
    return [path(outline, defs.lin([(0, paper[0]), (1, paper[1])]), stroke=edge, stroke_width=2.5,
                 stroke_linejoin="round"),
            path(fold, paper[2], stroke=edge, stroke_width=2, stroke_linejoin="round")]


def cave_piece(defs, cells, x, y, size):
    """A piece of cave: rows of drawing functions, each cell `size` units square, from (x, y)."""
    out = [rect(x - 1.5, y - 1.5, size * len(cells[0]) + 3, size * len(cells) + 3, "#000000", rx=2)]
    for row, drawings in enumerate(cells):
        for column, drawing in enumerate(drawings):
            out.append(group("".join(drawing(defs)),
                             transform=f"translate({x + column * size},{y + row * size}) scale({size / 100})"))
    return out


def dog_cell(defs):
    return [rect(0, 0, 100, 100, "#000000")] + dog.front(defs)


def collection(defs):
    earth, stone, steel = (lambda d: ti.earth(d, 0)), (lambda d: ti.stone(d, 0)), (lambda d: ti.steel(d, 0))
    return sheet(defs, ("#ffffff", "#dfe6f2", "#c4cede"), "#4a5670") + cave_piece(
        defs, [[steel, steel, steel], [earth, ob.diamond, stone], [dog_cell, earth, earth]], 22, 30, 18)


def recording(defs):
    earth, stone = (lambda d: ti.earth(d, 0)), (lambda d: ti.stone(d, 0))
    mark = group("".join(ob.mark_replay(defs)), transform="translate(46,52) scale(0.42)")
    return sheet(defs, ("#ffffff", "#dfe6f2", "#c4cede"), "#4a5670") + cave_piece(
        defs, [[earth, stone, earth], [dog_cell, earth, ob.diamond]], 22, 24, 18) + [mark]


def game_file(defs):
    earth, stone, steel = (lambda d: ti.earth(d, 6)), (lambda d: ti.stone(d, 6)), (lambda d: ti.steel(d, 6))
    return sheet(defs, ("#f6e8c0", "#dcc690", "#c8b07a"), "#6a5428") + cave_piece(
        defs, [[steel, steel, steel], [stone, earth, ob.diamond], [earth, dog_cell, earth]], 22, 30, 18)


ICONS = [
    ("application-x-zovuz-collection", "Sada komnat pro Zovuza", collection),
    ("application-x-zovuz-recording", "Záznam hry Zovuz", recording),
    ("application-x-zovuz-game", "Herní soubor Zovuza 0.9", game_file),
]


def icon(title, drawing):
    defs = Defs()
    body = "".join(drawing(defs))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="100" height="100" viewBox="0 0 100 100">\n'
            f"<title>{title}</title>\n" + defs.svg() + body + "\n</svg>\n")


def main():
    for name, title, drawing in ICONS:
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(icon(title, drawing))


if __name__ == "__main__":
    main()
