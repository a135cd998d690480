"""Small helpers for writing the theme as SVG Tiny 1.2 that QSvgRenderer draws.

Only plain shapes, paths, strokes and linear/radial gradients are produced.
Every picture is drawn in its own local 100 x 100 box; a transparent frame
rectangle pins the element's bounds to that box, so the renderer maps the
whole box (not just the painted part) onto the target cell.
"""

import math
import random


def fmt(v):
    """Short decimal text for a coordinate."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(v)}"')
    return " ".join(out)


class Defs:
    """Gradient definitions, shared between pictures when equal."""

    def __init__(self):
        self.items = []
        self.keys = {}

    def _add(self, key, make):
        if key not in self.keys:
            gid = f"g{len(self.items)}"
            self.keys[key] = gid
            self.items.append(make(gid))
        return f"url(#{self.keys[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = f' stop-opacity="{fmt(op)}"' if op != 1 else ""
            out.append(f'<stop offset="{fmt(off)}" stop-color="{col}"{extra}/>')
        return "".join(out)

    def lin(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0):
        key = ("lin", tuple(map(tuple, stops)), x1, y1, x2, y2)
        return self._add(key, lambda gid: (
            f'<linearGradient id="{gid}" {attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2))}>'
            f'{self._stops(stops)}</linearGradient>'))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        key = ("rad", tuple(map(tuple, stops)), cx, cy, r, fx, fy)
        return self._add(key, lambda gid: (
            f'<radialGradient id="{gid}" {attrs(cx=float(cx), cy=float(cy), r=float(r), fx=float(fx), fy=float(fy))}>'
            f'{self._stops(stops)}</radialGradient>'))

    def svg(self):
        return "<defs>\n" + "\n".join(self.items) + "\n</defs>\n"


# --- shapes -----------------------------------------------------------------

def rect(x, y, w, h, fill, rx=None, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, ry=rx, fill=fill, **kw)}/>'


def circle(cx, cy, r, fill, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>'


def path(d, fill="none", **kw):
    return f'<path {attrs(d=d, fill=fill, **kw)}/>'


def line(x1, y1, x2, y2, stroke, width, **kw):
    kw.setdefault("stroke_linecap", "round")
    a = attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **kw)
    return f"<line {a}/>"


def polygon(points, fill, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f'<polygon {attrs(points=pts, fill=fill, **kw)}/>'


def polyline(points, stroke, width, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    kw.setdefault("stroke_linecap", "round")
    kw.setdefault("stroke_linejoin", "round")
    a = attrs(points=pts, fill="none", stroke=stroke, stroke_width=width, **kw)
    return f"<polyline {a}/>"


def group(body, transform=None, **kw):
    return f'<g {attrs(transform=transform, **kw)}>' + "".join(body) + "</g>"


def smooth_closed(points, tension=1.0):
    """Closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    p = [(float(x), float(y)) for x, y in points]
    d = f"M{fmt(p[0][0])},{fmt(p[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = p[i - 1], p[i], p[(i + 1) % n], p[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d += (f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} "
              f"{fmt(p2[0])},{fmt(p2[1])}")
    return d + "Z"


def blob_points(cx, cy, rx, ry, n, jitter, rng, phase=0.0):
    pts = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        k = 1 + rng.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def star_points(cx, cy, r_out, r_in, n, phase=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = phase + math.pi * i / n
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def sparkle(cx, cy, r, fill, thin=0.22):
    """A four-pointed glint."""
    w = r * thin
    d = (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + w)},{fmt(cy - w)} {fmt(cx + r)},{fmt(cy)} "
         f"Q{fmt(cx + w)},{fmt(cy + w)} {fmt(cx)},{fmt(cy + r)} "
         f"Q{fmt(cx - w)},{fmt(cy + w)} {fmt(cx - r)},{fmt(cy)} "
         f"Q{fmt(cx - w)},{fmt(cy - w)} {fmt(cx)},{fmt(cy - r)}Z")
    return path(d, fill)


def rng_for(name):
    """A generator seeded by the picture's name, so the file is reproducible."""
    return random.Random(sum(ord(c) * (i + 7) for i, c in enumerate(name)))


# --- digits drawn as strokes (no fonts) -------------------------------------

# Each digit lives in a 10 x 16 box; the strokes are drawn with round caps.
DIGIT_PATHS = {
    "0": "M5,1 C1,1 1,4.5 1,8 C1,11.5 1,15 5,15 C9,15 9,11.5 9,8 C9,4.5 9,1 5,1Z",
    "1": "M2.5,4 L6,1 L6,15",
    "2": "M1.5,4.5 C1.5,2 3,1 5,1 C7.5,1 8.8,2.6 8.8,4.6 C8.8,7.5 5,10 1.5,15 L9,15",
    "3": "M1.5,2.5 C3,1 7,0.5 8.2,3 C9.2,5.3 7,7.6 4.2,7.6 C7.5,7.6 9.3,9.6 9,12 "
         "C8.6,15 4,16.2 1.2,13.6",
    "4": "M7,15 L7,1 L1,11 L9.5,11",
    "5": "M8.5,1 L2.2,1 L1.6,7.3 C3.8,5.6 8.8,5.8 8.8,10.4 C8.8,15.6 2.8,16 1.2,13.4",
    "6": "M8,2 C6.5,0.6 1.3,0.5 1.2,8.8 C1.1,13 2.6,15 5.1,15 C7.8,15 9,13 9,10.6 "
         "C9,8 7.4,6.4 5.1,6.4 C3,6.4 1.5,8 1.3,9.5",
    "7": "M1,1 L9,1 L4,15",
    "8": "M5,7.6 C2.2,7.6 1.6,5.8 1.6,4.4 C1.6,2.2 3.2,1 5,1 C6.8,1 8.4,2.2 8.4,4.4 "
         "C8.4,5.8 7.8,7.6 5,7.6 C2,7.6 1,9.4 1,11.2 C1,13.6 2.8,15 5,15 C7.2,15 9,13.6 9,11.2 "
         "C9,9.4 8,7.6 5,7.6Z",
    "9": "M2,14 C3.5,15.4 8.7,15.5 8.8,7.2 C8.9,3 7.4,1 4.9,1 C2.2,1 1,3 1,5.4 "
         "C1,8 2.6,9.6 4.9,9.6 C7,9.6 8.5,8 8.7,6.5",
    "?": "M1.6,4.5 C1.6,2 3.2,1 5,1 C7.3,1 8.6,2.4 8.6,4.4 C8.6,7.2 5,7.8 5,10.6 M5,14.6 L5,14.7",
}


def digit(ch, x, y, height, stroke, width, **kw):
    """Digit ch with its 10 x 16 box scaled to the given height at (x, y)."""
    s = height / 16.0
    a = attrs(d=DIGIT_PATHS[ch], fill="none", stroke=stroke, stroke_width=width / s, stroke_linecap="round",
              stroke_linejoin="round", transform=f"translate({fmt(float(x))},{fmt(float(y))}) scale({fmt(s)})",
              **kw)
    return f"<path {a}/>"


def clip_polygon(points, x0=0.0, y0=0.0, x1=100.0, y1=100.0):
    """The part of a polygon inside a rectangle (Sutherland-Hodgman), so that
    stripes and bands end exactly at the picture's edge."""

    def clip(pts, inside, cross):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = [(float(x), float(y)) for x, y in points]
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = clip(pts, inside, cross)
    return pts


def clipped_polygon(points, fill, box=(0, 0, 100, 100), **kw):
    pts = clip_polygon(points, *box)
    return polygon(pts, fill, **kw) if len(pts) >= 3 else ""
