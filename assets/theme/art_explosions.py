"""Sixteen explosion frames, four kinds of four stages each.

A blast starts on the first frame of its kind and shows the other three in the
following ticks before it leaves its result, so each kind runs from a flash to
what the block turns into:
  kind 0 (a firefly)   fire, burning out to smoke           -> empty cells
  kind 1 (a dog)       a violet puff with little stars      -> empty cells
  kind 2 (a fly)       dust and flying rock that clots      -> stones
  kind 3 (a butterfly) a cyan sparkle that settles in a gem -> diamonds
The peak frames reach the cell's edges, so a 3 x 3 block reads as one blast.
"""

import math

from svgkit import (circle, ellipse, path, polygon, rect, sparkle, smooth_closed, blob_points,
                    star_points, rng_for)


def _burst(cx, cy, r_out, r_in, n, fill, rng, **kw):
    pts = []
    for i in range(2 * n):
        r = (r_out if i % 2 == 0 else r_in) * rng.uniform(0.85, 1.1)
        a = 2 * math.pi * i / (2 * n) + 0.2
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return polygon(pts, fill, **kw)


def _puff(cx, cy, r, fill, rng, **kw):
    return path(smooth_closed(blob_points(cx, cy, r, r, 7, 0.18, rng)), fill, **kw)


def _fire(defs, stage, rng):
    hot = defs.rad([(0, "#ffffff"), (0.3, "#fff27a"), (0.7, "#ff8a1a"), (1, "#d0200a")])
    smoke = defs.rad([(0, "#6a5a52"), (1, "#2a2420")])
    out = []
    if stage == 0:
        out += [_burst(50, 50, 40, 16, 8, "#ff7a1a", rng), _burst(50, 50, 28, 12, 8, "#ffe04a", rng),
                circle(50, 50, 12, "#ffffff")]
    elif stage == 1:
        out += [_burst(50, 50, 44, 34, 11, "#e0300a", rng), circle(50, 50, 40, hot)]
        for a in range(0, 360, 60):
            x, y = 50 + 30 * math.cos(math.radians(a)), 50 + 30 * math.sin(math.radians(a))
            out.append(circle(x, y, 12, "#ffd04a", opacity=0.8))
    elif stage == 2:
        for x, y, r in ((30, 34, 22), (70, 36, 20), (36, 70, 20), (70, 68, 22), (50, 50, 22)):
            out.append(_puff(x, y, r, smoke, rng))
        for x, y, r in ((40, 44, 14), (62, 58, 13), (52, 34, 9)):
            out.append(_puff(x, y, r, hot, rng))
    else:
        for x, y, r in ((28, 30, 13), (70, 40, 11), (44, 70, 12), (76, 74, 8)):
            out.append(_puff(x, y, r, smoke, rng, opacity=0.7))
        out += [circle(56, 56, 3, "#ff8a1a"), circle(32, 60, 2, "#ffd04a"), circle(66, 24, 2, "#ff8a1a")]
    return out


def _poof(defs, stage, rng):
    cloud = defs.rad([(0, "#ffffff"), (0.5, "#e8c8ff"), (1, "#9a6ad8")], cx=0.4, cy=0.35)
    out = []
    if stage == 0:
        out += [polygon(star_points(50, 50, 44, 14, 8), "#d8b8ff"), polygon(star_points(50, 50, 26, 10, 8), "#ffffff"),
                circle(50, 50, 8, "#ffffff")]
    elif stage == 1:
        for x, y, r in ((27, 27, 20), (73, 27, 20), (27, 73, 20), (73, 73, 20), (50, 50, 28), (50, 16, 13),
                        (50, 84, 13), (16, 50, 13), (84, 50, 13)):
            out.append(_puff(x, y, r, cloud, rng, stroke="#7a4ab8", stroke_width=2))
        out += [polygon(star_points(34, 40, 9, 4, 5), "#fff06a"), polygon(star_points(66, 62, 9, 4, 5), "#fff06a")]
    elif stage == 2:
        for x, y, r in ((30, 32, 18), (70, 34, 16), (34, 70, 16), (68, 68, 18)):
            out.append(_puff(x, y, r, cloud, rng, stroke="#7a4ab8", stroke_width=2, opacity=0.85))
        out += [polygon(star_points(50, 50, 12, 5, 5), "#fff06a", stroke="#a07a00", stroke_width=1.5),
                polygon(star_points(20, 52, 7, 3, 5), "#fff06a"), polygon(star_points(82, 50, 7, 3, 5), "#fff06a")]
    else:
        for x, y, r in ((36, 40, 10), (66, 60, 9)):
            out.append(_puff(x, y, r, cloud, rng, opacity=0.55))
        out += [polygon(star_points(50, 30, 7, 3, 5), "#fff06a"), polygon(star_points(28, 68, 5, 2.2, 5), "#fff06a"),
                polygon(star_points(74, 40, 5, 2.2, 5), "#fff06a")]
    return out


def _rock_chip(x, y, r, rng, fill="#8a7e70"):
    return polygon(blob_points(x, y, r, r * 0.8, 5, 0.3, rng), fill, stroke="#2a241c", stroke_width=1.5)


def _rubble(defs, stage, rng):
    dust = defs.rad([(0, "#d8c8a8"), (1, "#7a6a54")], cx=0.4, cy=0.4)
    out = []
    if stage == 0:
        out += [_burst(50, 50, 42, 20, 9, "#b8a890", rng), circle(50, 50, 18, "#f0e6d0")]
        for a in range(20, 380, 45):
            out.append(_rock_chip(50 + 36 * math.cos(math.radians(a)), 50 + 36 * math.sin(math.radians(a)), 5, rng))
    elif stage == 1:
        for x, y, r in ((27, 27, 22), (73, 27, 22), (27, 73, 22), (73, 73, 22), (50, 50, 28)):
            out.append(_puff(x, y, r, dust, rng))
        for x, y in ((20, 20), (80, 22), (50, 10), (12, 56), (88, 60), (30, 86), (72, 86), (50, 50)):
            out.append(_rock_chip(x, y, 6, rng))
    elif stage == 2:
        for x, y, r in ((34, 36, 20), (66, 38, 18), (40, 68, 18), (66, 66, 20)):
            out.append(_puff(x, y, r, dust, rng, opacity=0.8))
        for x, y in ((36, 40), (62, 36), (40, 62), (64, 62), (50, 50)):
            out.append(_rock_chip(x, y, 8, rng))
    else:
        out.append(_puff(50, 54, 40, dust, rng, opacity=0.45))
        out.append(path(smooth_closed(blob_points(50, 54, 28, 26, 8, 0.08, rng)),
                        defs.rad([(0, "#d0d0c8"), (0.6, "#9a9a90"), (1, "#55554c")], cx=0.4, cy=0.35),
                        stroke="#2a2a24", stroke_width=3, opacity=0.9))
        for x, y in ((18, 24), (84, 30), (22, 84), (80, 84)):
            out.append(_rock_chip(x, y, 4, rng))
    return out


def _sparkles(defs, stage, rng):
    glow = defs.rad([(0, "#ffffff"), (0.4, "#a8f4ff"), (1, "#1a8ad8", 0)])
    out = []
    if stage == 0:
        out += [circle(50, 50, 46, glow), polygon(star_points(50, 50, 46, 8, 4), "#ffffff"),
                polygon(star_points(50, 50, 30, 6, 4, phase=math.pi / 4), "#c8f8ff")]
    elif stage == 1:
        out.append(circle(50, 50, 50, glow, opacity=0.8))
        for a in range(0, 360, 45):
            x, y = 50 + 34 * math.cos(math.radians(a)), 50 + 34 * math.sin(math.radians(a))
            out.append(sparkle(x, y, 11, "#ffffff"))
        out += [sparkle(50, 50, 16, "#e8fcff")]
        for a in range(22, 382, 90):
            out.append(circle(50 + 20 * math.cos(math.radians(a)), 50 + 20 * math.sin(math.radians(a)), 4, "#ff8af0"))
    elif stage == 2:
        out.append(circle(50, 50, 36, glow, opacity=0.8))
        for a in range(0, 360, 60):
            x, y = 50 + 20 * math.cos(math.radians(a)), 50 + 20 * math.sin(math.radians(a))
            out.append(sparkle(x, y, 9, "#ffffff"))
        out.append(circle(50, 50, 6, "#ff8af0"))
    else:
        out.append(circle(50, 52, 34, glow, opacity=0.7))
        gem = [(32, 36), (68, 36), (80, 48), (50, 84), (20, 48)]
        out += [polygon(gem, "#8ae4ff", stroke="#ffffff", stroke_width=3, opacity=0.85, stroke_linejoin="round"),
                polygon([(32, 36), (68, 36), (80, 48), (20, 48)], "#e0faff", opacity=0.9),
                sparkle(30, 30, 10, "#ffffff"), sparkle(80, 74, 7, "#ffffff")]
    return out


KINDS = [_fire, _poof, _rubble, _sparkles]


def explosion(defs, frame):
    kind, stage = divmod(frame, 4)
    rng = rng_for(f"explosion{frame}")
    return [rect(0, 0, 100, 100, "#000000")] + KINDS[kind](defs, stage, rng)
