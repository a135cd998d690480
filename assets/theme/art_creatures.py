"""The creatures and the growing things: firefly, butterfly, fly, amoeba, slime.

Creatures are drawn seen from above with the head up; the cave editor's
palette turns them to their starting heading and adds an arrow.
"""

import math

from svgkit import (circle, ellipse, line, path, polygon, rect, group, sparkle, smooth_closed,
                    blob_points, rng_for, fmt)

HEADING_ANGLE = {"up": 0, "right": 90, "down": 180, "left": -90}


def _heading_arrow(angle):
    return group([polygon([(50, 3), (62, 15), (38, 15)], "#ffffff", stroke="#000000", stroke_width=2,
                          stroke_linejoin="round")],
                 transform=f"rotate({angle},50,50)")


# --- firefly ----------------------------------------------------------------

def _firefly_body(defs, frame):
    glow = [0.55, 0.75, 1.0, 0.75][frame]
    wing = [0, 10, 18, 10][frame]
    out = [circle(50, 56, 30 + 10 * glow, defs.rad([(0, "#ffc040", 0.9 * glow), (0.5, "#ff7a10", 0.45 * glow),
                                                     (1, "#ff5a00", 0)]))]
    for side in (-1, 1):
        out.append(ellipse(50 + side * 17, 40, 16, 8, "#e8f4ff", opacity=0.75, stroke="#8aa0b8", stroke_width=1.5,
                           transform=f"rotate({side * (28 + wing)},{50 + side * 4},44)"))
        out.append(ellipse(50 + side * 15, 52, 13, 6.5, "#d8e8ff", opacity=0.6, stroke="#8aa0b8",
                           stroke_width=1.5, transform=f"rotate({side * (-12 - wing)},{50 + side * 4},50)"))
    out += [
        ellipse(50, 66, 12, 19, defs.rad([(0, "#ffffd0"), (0.5, "#ffe040"), (1, "#ff8a00")], cx=0.5, cy=0.6),
                stroke="#6a3000", stroke_width=2.5),
        line(40, 62, 60, 62, "#b86a00", 2), line(41, 70, 59, 70, "#b86a00", 2),
        ellipse(50, 42, 10, 9, "#3a2a40", stroke="#140a18", stroke_width=2.5),
        circle(50, 29, 8, "#2a1e30", stroke="#140a18", stroke_width=2.5),
        circle(46, 27, 2.6, "#ff5a3a"), circle(54, 27, 2.6, "#ff5a3a"),
        path("M46,23 Q40,12 34,10 M54,23 Q60,12 66,10", stroke="#140a18", stroke_width=2, stroke_linecap="round"),
        circle(34, 10, 2.2, "#ffe040"), circle(66, 10, 2.2, "#ffe040"),
        ellipse(46, 60, 3, 6, "#ffffff", opacity=0.75),
    ]
    return out


def firefly(defs, frame):
    return [rect(0, 0, 100, 100, "#000000")] + _firefly_body(defs, frame)


def firefly_facing(defs, heading):
    a = HEADING_ANGLE[heading]
    return [rect(0, 0, 100, 100, "#000000"),
            group(_firefly_body(defs, 2), transform=f"rotate({a},50,50)"),
            _heading_arrow(a)]


# --- butterfly --------------------------------------------------------------

def _butterfly_body(defs, frame):
    spread = [1.0, 0.72, 0.44, 0.18][frame]
    upper = defs.rad([(0, "#fff6a0"), (0.55, "#ffd21a"), (1, "#ff7a00")], cx=0.35, cy=0.4, r=0.8)
    lower = defs.rad([(0, "#ffe070"), (1, "#ff4a6a")], cx=0.3, cy=0.3, r=0.9)
    wings = []
    wing_up = "M0,-2 C10,-30 38,-40 44,-26 C48,-14 30,-2 0,4Z"
    wing_low = "M0,2 C22,2 38,12 34,28 C30,40 12,34 0,10Z"
    for side in (-1, 1):
        t = f"translate(50,48) scale({fmt(side * spread)},1)"
        wings.append(group([
            path(wing_up, upper, stroke="#4a1a00", stroke_width=3 / max(spread, 0.3)),
            path(wing_low, lower, stroke="#4a1a00", stroke_width=3 / max(spread, 0.3)),
            circle(28, -22, 6, "#6a1a9a", stroke="#ffffff", stroke_width=1.5),
            circle(22, 20, 4.5, "#3a1a70"),
            circle(40, -30, 2.4, "#ffffff"),
        ], transform=t))
    out = wings + [
        ellipse(50, 52, 5, 22, defs.lin([(0, "#5a3a2a"), (1, "#1a0e08")], 0, 0, 1, 0), stroke="#100604",
                stroke_width=2),
        circle(50, 28, 6.5, "#2a1a12", stroke="#100604", stroke_width=2),
        path("M47,24 Q40,10 32,6 M53,24 Q60,10 68,6", stroke="#100604", stroke_width=2.2, stroke_linecap="round"),
        circle(32, 6, 3, "#ff4a6a"), circle(68, 6, 3, "#ff4a6a"),
        circle(47.5, 27, 1.8, "#ffffff"), circle(52.5, 27, 1.8, "#ffffff"),
    ]
    return out


def butterfly(defs, frame):
    return [rect(0, 0, 100, 100, "#000000")] + _butterfly_body(defs, frame)


def butterfly_facing(defs, heading):
    a = HEADING_ANGLE[heading]
    return [rect(0, 0, 100, 100, "#000000"),
            group(_butterfly_body(defs, 0), transform=f"rotate({a},50,50) translate(50,52) scale(0.86) translate(-50,-52)"),
            _heading_arrow(a)]


# --- fly --------------------------------------------------------------------

def fly(defs, frame):
    out = [rect(0, 0, 100, 100, "#000000")]
    angles = [(-34, -8), (-72, -52)][frame]
    for side in (-1, 1):
        for k, a in enumerate(angles):
            out.append(ellipse(50 + side * 20, 46 + k * 8, 20, 8.5, "#cfe6ff", opacity=0.55 - 0.15 * k,
                               stroke="#8ab0d8", stroke_width=1.5,
                               transform=f"rotate({side * -a},{50 + side * 4},{48 + k * 6})"))
    body = defs.lin([(0, "#4ae0a8"), (0.5, "#1a8a7a"), (1, "#0a3a40")], 0, 0, 1, 1)
    for side in (-1, 1):
        for k in range(3):
            y = 52 + k * 9
            out.append(path(f"M{50 + side * 8},{y} l{side * 14},{-4 + k * 6} l{side * 4},{8}",
                            stroke="#0a1a1c", stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round"))
    out += [
        ellipse(50, 68, 13, 19, body, stroke="#042024", stroke_width=2.5),
        line(39, 64, 61, 64, "#0a3a40", 2), line(40, 73, 60, 73, "#0a3a40", 2),
        ellipse(50, 46, 12, 10, body, stroke="#042024", stroke_width=2.5),
        circle(50, 32, 11, "#1a2a2a", stroke="#042024", stroke_width=2.5),
        circle(41, 29, 8, defs.rad([(0, "#ff9a7a"), (0.6, "#d01a1a"), (1, "#6a0000")], cx=0.4, cy=0.35),
               stroke="#2a0000", stroke_width=1.5),
        circle(59, 29, 8, defs.rad([(0, "#ff9a7a"), (0.6, "#d01a1a"), (1, "#6a0000")], cx=0.4, cy=0.35),
               stroke="#2a0000", stroke_width=1.5),
        circle(38.5, 26.5, 2.4, "#ffffff", opacity=0.85), circle(56.5, 26.5, 2.4, "#ffffff", opacity=0.85),
        ellipse(45, 62, 3, 7, "#c0fff0", opacity=0.5),
    ]
    if frame == 1:
        out += [path("M12,30 q-6,10 0,20 M88,30 q6,10 0,20", stroke="#8ab0d8", stroke_width=2, opacity=0.7)]
    return out


# --- amoeba -----------------------------------------------------------------

def amoeba(defs, frame):
    rng = rng_for("amoeba")
    out = [rect(0, 0, 100, 100, defs.rad([(0, "#5adf3a"), (1, "#1f7a14")], r=0.75))]
    cells = [(24, 24, 15), (72, 22, 14), (48, 54, 17), (22, 78, 14), (78, 76, 15), (86, 48, 8), (12, 50, 8),
             (50, 88, 7), (48, 11, 7)]
    for n, (x, y, r) in enumerate(cells):
        phase = (frame + n) % 4
        k = [1.0, 1.08, 1.14, 1.06][phase]
        dx = [0, 1.5, 0, -1.5][phase]
        pts = blob_points(x + dx, y, r * k, r * (2.1 - k), 7, 0.12, rng, phase=n)
        out.append(path(smooth_closed(pts), defs.rad([(0, "#c8ff7a"), (0.7, "#6ada2a"), (1, "#2a9a10")],
                                                        cx=0.4, cy=0.35), stroke="#0f4a08", stroke_width=2.4))
        out.append(circle(x + dx + r * 0.15, y + r * 0.15, r * 0.28, "#2a7a10", opacity=0.8))
        out.append(circle(x + dx - r * 0.35, y - r * 0.35, r * 0.18, "#ffffff", opacity=0.7))
    bubble = [(36, 38), (62, 38), (34, 64), (66, 60)][frame]
    out.append(circle(bubble[0], bubble[1], 4, "none", stroke="#eaffc0", stroke_width=1.8))
    return out


# --- slime ------------------------------------------------------------------

def slime(defs, frame):
    """Sticky blue-grey mud filling the cell, dripping through at the bottom."""
    body = defs.lin([(0, "#8a9ac8"), (0.6, "#4a5a92"), (1, "#2a3266")])
    drip = [(22, 4), (50, 6), (78, 3)]
    drip_len = [[0, 2, 4, 2], [3, 5, 2, 0], [1, 0, 3, 5]]
    bottom = "M98.7,78"
    for n, (x, base) in enumerate(reversed(drip)):
        L = base + drip_len[2 - n][frame]
        bottom += (f" L{x + 9},78 C{x + 8},{78 + L} {x + 6},{84 + L} {x},{84 + L}"
                   f" C{x - 6},{84 + L} {x - 8},{78 + L} {x - 9},78")
    bottom += " L1.3,78"
    out = [rect(0, 0, 100, 100, "#000000"),
           path("M0,0 L100,0 L100,78 L98.7,78" + bottom[len("M98.7,78"):] + " L0,78Z", body),
           path(bottom, stroke="#161c40", stroke_width=2.5, stroke_linejoin="round")]
    wobble = [0, 2, 0, -2][frame]
    out.append(path(f"M6,{12 + wobble} Q28,{6 - wobble} 50,{12 + wobble} T94,{12 + wobble}", stroke="#c8d4ff",
                    stroke_width=2.4, stroke_linecap="round", opacity=0.55))
    bubbles = [(26, 36, 6), (68, 50, 8), (44, 64, 4), (82, 26, 5)]
    for n, (x, y, r) in enumerate(bubbles):
        k = [1, 1.2, 0.8, 0.5][(frame + n) % 4]
        out += [circle(x, y, r * k, "#5a6aa8", stroke="#c8d4ff", stroke_width=1.5),
                circle(x - r * k * 0.35, y - r * k * 0.35, r * k * 0.3, "#ffffff", opacity=0.8)]
    for x, base in drip:
        out.append(circle(x - 3, 80 + base * 0.5, 1.8, "#e0e8ff", opacity=0.7))
    return out
