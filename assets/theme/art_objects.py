"""Pictures shared by every tile set: diamond, walls, magic wall, magic stone,
growing walls, the recording marks and the fallbacks."""

from svgkit import (clipped_polygon, circle, ellipse, line, path, polygon, rect, group, sparkle, smooth_closed,
                    blob_points, star_points, rng_for, digit)


# --- diamond ----------------------------------------------------------------

def _gem(defs, cx=50, cy=52, w=40, scale=1.0):
    """A brilliant-cut gem seen from the side: crown above the girdle, pavilion below."""
    k = scale
    top, girdle, tip = cy - 26 * k, cy - 8 * k, cy + 34 * k
    tw, gw = 22 * k, w * k

    def p(x, y):
        return (cx + x, y)

    outline = "#0b3a66"
    out = [
        # pavilion
        polygon([p(-gw, girdle), p(gw, girdle), p(0, tip)], defs.lin([(0, "#3fb8ff"), (1, "#0a5ab8")]),
                stroke=outline, stroke_width=3, stroke_linejoin="round"),
        polygon([p(-gw, girdle), p(-gw * 0.35, girdle), p(0, tip)], "#8fdcff"),
        polygon([p(gw * 0.35, girdle), p(gw, girdle), p(0, tip)], "#1670d0"),
        polygon([p(-gw * 0.35, girdle), p(gw * 0.35, girdle), p(0, tip)], "#4cc4ff"),
        # crown
        polygon([p(-tw, top), p(tw, top), p(gw, girdle), p(-gw, girdle)], "#bff0ff",
                stroke=outline, stroke_width=3, stroke_linejoin="round"),
        polygon([p(-tw, top), p(-tw * 0.3, top), p(-gw * 0.35, girdle), p(-gw, girdle)], "#e8fbff"),
        polygon([p(tw * 0.3, top), p(tw, top), p(gw, girdle), p(gw * 0.35, girdle)], "#7fd6ff"),
        polygon([p(-tw * 0.3, top), p(tw * 0.3, top), p(gw * 0.35, girdle), p(-gw * 0.35, girdle)], "#a8e8ff"),
    ]
    facets = (f"M{cx - tw * 0.3},{top} L{cx - gw * 0.62},{girdle} M{cx + tw * 0.3},{top} L{cx + gw * 0.62},{girdle} "
              f"M{cx - gw * 0.62},{girdle} L{cx},{tip} M{cx + gw * 0.62},{girdle} L{cx},{tip}")
    out.append(path(facets, stroke="#ffffff", stroke_width=1.4 * k, opacity=0.45))
    out.append(polygon([p(-gw, girdle), p(gw, girdle), p(0, tip)], "none", stroke=outline, stroke_width=3,
                       stroke_linejoin="round"))
    out.append(polygon([p(-tw, top), p(tw, top), p(gw, girdle), p(-gw, girdle)], "none", stroke=outline,
                       stroke_width=3, stroke_linejoin="round"))
    out.append(sparkle(cx - 12 * k, top + 6 * k, 9 * k, "#ffffff"))
    return out


def diamond(defs):
    return [rect(0, 0, 100, 100, "#000000")] + _gem(defs) + [sparkle(80, 78, 6, "#dff8ff")]


def diamond_icon(defs):
    """The status-bar icon: the gem alone on a transparent ground, filling the box."""
    return _gem(defs, cx=50, cy=46, w=36, scale=1.3)


# --- walls ------------------------------------------------------------------

BRICK_ROWS = [  # (y, [x spans]) -- two rows per half cell, staggered so walls tile
    (0, [(0, 48), (50, 98)]),
    (25, [(0, 23), (25, 73), (75, 100)]),
    (50, [(0, 48), (50, 98)]),
    (75, [(0, 23), (25, 73), (75, 100)]),
]

BRICK_TINTS = ["#b8512e", "#a4462a", "#c25a34", "#ad4c2c", "#9c4226", "#bd5630", "#a94a2a", "#b4502e",
               "#c0582f", "#a0442a"]


def _bricks(defs, rows, tint, mortar="#3a2a24", hi_alpha=0.35):
    out = [rect(0, 0, 100, 25 * len(rows), mortar)]
    n = 0
    for y, spans in rows:
        for x0, x1 in spans:
            col = tint(n)
            n += 1
            out.append(rect(x0 + 1, y + 1.5, x1 - x0 - 1, 22, col))
            out.append(rect(x0 + 1, y + 1.5, x1 - x0 - 1, 4, "#ffffff", opacity=hi_alpha))
            out.append(rect(x0 + 1, y + 19.5, x1 - x0 - 1, 4, "#000000", opacity=0.25))
    return out


def wall(defs):
    return _bricks(defs, BRICK_ROWS, lambda n: BRICK_TINTS[n % len(BRICK_TINTS)])


MAGIC_TINTS = ["#7a3cd8", "#5a4ae0", "#9a48e8", "#4a66e8", "#8a3ad0"]


def magic_wall(defs):
    """The cave editor's picture: bricks charged with a violet shine."""
    out = _bricks(defs, BRICK_ROWS, lambda n: MAGIC_TINTS[n % len(MAGIC_TINTS)], mortar="#1c1238", hi_alpha=0.4)
    out += [sparkle(24, 14, 9, "#ffffff"), sparkle(74, 62, 11, "#fff4a0"), sparkle(40, 86, 6, "#d8f0ff"),
            sparkle(86, 30, 5, "#ffffff")]
    return out


def magic_overlay(defs, frame):
    """Upper half of a working magic wall; frame 5 is the worn-out wall."""
    rows = BRICK_ROWS[:2]
    if frame == 5:
        greys = ["#6a625e", "#5e5854", "#726a64", "#645c58", "#5a5450"]
        out = _bricks(defs, rows, lambda n: greys[n % len(greys)], mortar="#2a2624", hi_alpha=0.15)
        out += [path("M12,6 L20,16 L16,22", stroke="#2a2624", stroke_width=1.8),
                path("M62,30 L70,38 L66,46", stroke="#2a2624", stroke_width=1.8)]
        return out
    cycle = ["#7a3cd8", "#4a66e8", "#3aa8e8", "#5a4ae0", "#9a48e8", "#c048d8"]
    out = _bricks(defs, rows, lambda n: cycle[(n + frame) % len(cycle)], mortar="#1c1238", hi_alpha=0.4)
    band_x = frame * 25 - 10
    out.append(clipped_polygon([(band_x, 0), (band_x + 16, 0), (band_x + 6, 50), (band_x - 10, 50)], "#ffffff",
                               box=(0, 0, 100, 50), opacity=0.35))
    spots = [(20, 14, 62, 34), (64, 34, 18, 36), (84, 14, 40, 34), (40, 30, 86, 38), (12, 36, 56, 14)]
    x, y, x2, y2 = spots[frame]
    out += [sparkle(x, y, 10, "#ffffff"), sparkle(x2, y2, 6, "#fff4a0")]
    return out


def _arrow(x, y, angle, size, fill="#ffffff"):
    return polygon([(0, -size), (size * 0.8, size * 0.4), (0, size * 0.05), (-size * 0.8, size * 0.4)], fill,
                   stroke="#202020", stroke_width=2, stroke_linejoin="round",
                   transform=f"translate({x},{y}) rotate({angle})")


def growing_wall(defs, vertical):
    out = wall(defs)
    if vertical:
        out += [rect(43, 20, 14, 60, "#ffffff", opacity=0.85, stroke="#202020", stroke_width=2),
                _arrow(50, 22, 0, 17), _arrow(50, 78, 180, 17)]
    else:
        out += [rect(20, 43, 60, 14, "#ffffff", opacity=0.85, stroke="#202020", stroke_width=2),
                _arrow(22, 50, -90, 17), _arrow(78, 50, 90, 17)]
    return out


# --- magic stone ------------------------------------------------------------

def magic_stone(defs):
    rng = rng_for("magic_stone")
    shape = smooth_closed(blob_points(50, 53, 42, 40, 9, 0.06, rng, phase=0.3))
    return [rect(0, 0, 100, 100, "#000000"),
            path(shape, defs.rad([(0, "#d8a8ff"), (0.5, "#7a2ec8"), (1, "#2a0a58")], cx=0.4, cy=0.35, r=0.75,
                                 fx=0.32, fy=0.28), stroke="#14042e", stroke_width=3.2),
            circle(50, 55, 20, defs.rad([(0, "#fff6b0", 0.9), (1, "#ffb020", 0)])),
            polygon(star_points(50, 55, 17, 7, 5), "#ffe24a", stroke="#8a4a00", stroke_width=2,
                    stroke_linejoin="round"),
            polygon(star_points(50, 55, 8, 3.4, 5), "#fffbe0"),
            ellipse(36, 32, 10, 6, "#ffffff", opacity=0.45, transform="rotate(-25,36,32)")]


# --- marks and fallbacks ----------------------------------------------------

def mark_record(defs):
    return [circle(50, 50, 44, defs.rad([(0, "#ff8a8a"), (0.6, "#e01010"), (1, "#8a0000")], cx=0.42, cy=0.38,
                                         r=0.65, fx=0.35, fy=0.3), stroke="#3a0000", stroke_width=6),
            ellipse(38, 34, 14, 9, "#ffffff", opacity=0.6, transform="rotate(-30,38,34)")]


def mark_replay(defs):
    return [polygon([(14, 8), (92, 50), (14, 92)], defs.lin([(0, "#a8ff7a"), (1, "#1a9a1a")], 0, 0, 1, 1),
                    stroke="#0a3a0a", stroke_width=7, stroke_linejoin="round"),
            polygon([(24, 24), (54, 40), (24, 44)], "#ffffff", opacity=0.5)]


def record_box(defs):
    """The picture of the record toggle on the start panel: a small tape recorder."""
    return [rect(6, 18, 88, 64, defs.lin([(0, "#5a5a64"), (1, "#2a2a30")]), rx=10, stroke="#101014",
                 stroke_width=4),
            circle(32, 46, 14, "#d8d8e0", stroke="#101014", stroke_width=3),
            circle(68, 46, 14, "#d8d8e0", stroke="#101014", stroke_width=3),
            circle(32, 46, 4, "#2a2a30"), circle(68, 46, 4, "#2a2a30"),
            line(32, 60, 68, 60, "#101014", 3),
            circle(50, 72, 7, "#ff2a2a", stroke="#5a0000", stroke_width=2)]


def empty(defs):
    return [rect(0, 0, 100, 100, "#000000")]


def unknown(defs):
    """What the cave editor draws for a letter that has no picture."""
    return [rect(0, 0, 100, 100, "#202024"),
            rect(4, 4, 92, 92, "none", stroke="#ff40c0", stroke_width=4, stroke_dasharray="10,8"),
            digit("?", 28, 16, 68, "#ff40c0", 12)]
