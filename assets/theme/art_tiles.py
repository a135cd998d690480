"""The fourteen tile sets: earth, stone, steel wall and open exit of each.

Each set has its own palette and its own texture, so that a player tells the
sets apart at a glance: brown soil, desert sand, snow, volcanic rock, moss,
amethyst, red clay, sea bed, candy, coal with gold, starry night, autumn
leaves, gravel yard and chalk.
"""

import math

from svgkit import (clipped_polygon, circle, ellipse, line, path, polygon, polyline, rect, group,
                    smooth_closed, blob_points, sparkle, star_points, rng_for, fmt)

# name, earth top, earth bottom, stone light, stone mid, stone dark,
# steel light, steel mid, steel dark, exit glow
SETS = [
    dict(name="soil", earth=("#8a5530", "#5c3419"), stone=("#d7d7d2", "#9a9a94", "#55554f"),
         steel=("#aebccb", "#72859a", "#3a4656"), glow="#fff3b0"),
    dict(name="sand", earth=("#f0cd7e", "#cf9e4c"), stone=("#e8905a", "#b0542a", "#5e2410"),
         steel=("#e9a87a", "#c0683e", "#6e3218"), glow="#fff7d6"),
    dict(name="snow", earth=("#f4fbff", "#b8dcf2"), stone=("#c7ecff", "#6fb6e6", "#2b6b9c"),
         steel=("#dff4ff", "#8fc3e0", "#3f7599"), glow="#e8ffff"),
    dict(name="lava", earth=("#4a1f16", "#260d09"), stone=("#b4b4c0", "#6a6a76", "#2a2a32"),
         steel=("#6b5a58", "#3f3330", "#1c1412"), glow="#ffd27a"),
    dict(name="moss", earth=("#5f9132", "#3a641d"), stone=("#c4c9bf", "#8b927f", "#474d3c"),
         steel=("#c9a35a", "#8a6a2c", "#4a3612"), glow="#f4ffc0"),
    dict(name="amethyst", earth=("#6f4a96", "#3f2660"), stone=("#e9dcff", "#b9a3de", "#6a5494"),
         steel=("#d8a6ff", "#9150d0", "#4a1f7a"), glow="#ffe6ff"),
    dict(name="clay", earth=("#bb5638", "#833522"), stone=("#d9c6ae", "#a08a70", "#5c4a36"),
         steel=("#8c8e94", "#5a5d66", "#2c2e34"), glow="#fff0c8"),
    dict(name="seabed", earth=("#3fb3ad", "#227672"), stone=("#b8c6ff", "#6d7fd6", "#2f3c88"),
         steel=("#e2b66c", "#b07c34", "#5e3c12"), glow="#d8fff8"),
    dict(name="candy", earth=("#f8b4d2", "#e07aa8"), stone=("#ffffff", "#f2f2f2", "#b8b0b8"),
         steel=("#ffffff", "#f0e8ee", "#a898a4"), glow="#fff4fa"),
    dict(name="coal", earth=("#3a3640", "#1c1a20"), stone=("#e6dccb", "#b3a58d", "#6a5d48"),
         steel=("#ffe27a", "#d6a630", "#7a5608"), glow="#fffbe0"),
    dict(name="night", earth=("#253070", "#10163e"), stone=("#d0a486", "#926650", "#4e3222"),
         steel=("#eef2f8", "#a9b4c4", "#566276"), glow="#c8f0ff"),
    dict(name="autumn", earth=("#d8802c", "#a8541a"), stone=("#b4673a", "#7a3c1c", "#3e1c0a"),
         steel=("#c69868", "#92643a", "#4e3016"), glow="#fff0c0"),
    dict(name="gravel", earth=("#a7a39a", "#7c786f"), stone=("#7c8fae", "#46587a", "#1c2638"),
         steel=("#ffd84a", "#e0ae10", "#6a5000"), glow="#fffbd8"),
    dict(name="chalk", earth=("#efece4", "#cdc7b8"), stone=("#ffc6cf", "#e0899a", "#8a3a4c"),
         steel=("#7fd0a4", "#3f9a6c", "#1a5034"), glow="#f0fff4"),
]


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


# --- earth ------------------------------------------------------------------

def _scatter(rng, n, margin=4):
    return [(rng.uniform(margin, 100 - margin), rng.uniform(margin, 100 - margin)) for _ in range(n)]


def _earth_texture(i, s, rng):
    top, bottom = s["earth"]
    light, dark = mix(top, "#ffffff", 0.25), mix(bottom, "#000000", 0.35)
    out = []
    name = s["name"]
    if name == "soil":
        for x, y in _scatter(rng, 16):
            out.append(ellipse(x, y, rng.uniform(2.5, 5), rng.uniform(1.8, 3.2), dark))
            out.append(ellipse(x - 0.8, y - 0.8, 1.2, 0.9, light))
        for x, y in _scatter(rng, 5, 10):
            out.append(ellipse(x, y, 4.5, 3.4, "#b59a7c", stroke="#4a2f18", stroke_width=1.5))
            out.append(ellipse(x - 1.2, y - 1.2, 1.6, 1.1, "#e6d6c0"))
    elif name == "sand":
        for y in range(12, 100, 22):
            d = f"M2,{y} " + " ".join(f"Q{x + 8},{y - 5} {x + 16},{y}" for x in range(2, 98, 16))
            out.append(path(d, stroke=dark, stroke_width=2.6, opacity=0.55))
            out.append(path(d, stroke=light, stroke_width=1.4, transform="translate(0,-2.5)", opacity=0.8))
        for x, y in _scatter(rng, 26):
            out.append(circle(x, y, rng.uniform(0.8, 1.6), rng.choice([dark, "#fff2c8", "#b8823a"])))
    elif name == "snow":
        for x, y in _scatter(rng, 14):
            out.append(circle(x, y, rng.uniform(1, 2.2), "#9ccbea"))
        for x, y in _scatter(rng, 6, 12):
            r = rng.uniform(5, 7.5)
            for k in range(3):
                a = math.pi * k / 3 + 0.3
                out.append(line(x - math.cos(a) * r, y - math.sin(a) * r, x + math.cos(a) * r,
                                y + math.sin(a) * r, "#ffffff", 1.8))
            out.append(circle(x, y, 1.6, "#7fb8e0"))
    elif name == "lava":
        for _ in range(4):
            x, y = rng.uniform(4, 96), rng.uniform(4, 96)
            pts = [(x, y)]
            for _ in range(4):
                x = min(96, max(4, x + rng.uniform(-18, 18)))
                y = min(96, max(4, y + rng.uniform(-18, 18)))
                pts.append((x, y))
            out.append(polyline(pts, "#ff4b10", 4.2, opacity=0.55))
            out.append(polyline(pts, "#ffb040", 1.8))
        for x, y in _scatter(rng, 14):
            out.append(circle(x, y, rng.uniform(0.8, 1.8), rng.choice(["#ff8a2a", "#6a2a1c", "#ffd060"])))
    elif name == "moss":
        for x, y in _scatter(rng, 18):
            out.append(circle(x, y, rng.uniform(1.2, 2.6), rng.choice([dark, "#7fae3a"])))
        for x, y in _scatter(rng, 9, 8):
            for dx in (-3, 0, 3):
                out.append(path(f"M{fmt(x + dx)},{fmt(y + 4)} Q{fmt(x + dx * 0.6)},{fmt(y - 1)} "
                                f"{fmt(x + dx * 1.8)},{fmt(y - 6)}", stroke="#a8df52",
                                stroke_width=1.8, stroke_linecap="round"))
    elif name == "amethyst":
        for x, y in _scatter(rng, 16):
            out.append(circle(x, y, rng.uniform(1, 2.4), dark))
        for x, y in _scatter(rng, 7, 10):
            h = rng.uniform(7, 11)
            w = h * 0.45
            out.append(polygon([(x, y - h), (x + w, y - h * 0.3), (x + w * 0.6, y + h * 0.5),
                                (x - w * 0.6, y + h * 0.5), (x - w, y - h * 0.3)], "#c9a2ff",
                               stroke="#3a1f5e", stroke_width=1.2))
            out.append(polygon([(x, y - h), (x + w, y - h * 0.3), (x, y)], "#f0e2ff"))
    elif name == "clay":
        for x, y in _scatter(rng, 22):
            a = rng.uniform(0, math.pi)
            out.append(line(x, y, x + math.cos(a) * 5, y + math.sin(a) * 5, dark, 2.2))
        for x, y in _scatter(rng, 12):
            out.append(circle(x, y, rng.uniform(1, 1.8), "#efb096"))
    elif name == "seabed":
        for x, y in _scatter(rng, 18):
            out.append(circle(x, y, rng.uniform(1, 2), rng.choice([dark, "#8ee0d8"])))
        for x, y in _scatter(rng, 4, 12):
            out.append(path(f"M{fmt(x - 6)},{fmt(y + 3)} Q{fmt(x)},{fmt(y - 9)} {fmt(x + 6)},{fmt(y + 3)}Z",
                            "#ffd9c2", stroke="#9a5a48", stroke_width=1.2))
            for dx in (-3, 0, 3):
                out.append(line(x, y + 3, x + dx, y - 3, "#c98a70", 1))
        for x, y in _scatter(rng, 4, 8):
            out.append(circle(x, y, 2.6, "none", stroke="#d8fffb", stroke_width=1.1))
    elif name == "candy":
        colours = ["#ffffff", "#5ad0ff", "#ffe14a", "#7ee07a", "#b07aff", "#ff5a7a"]
        for x, y in _scatter(rng, 26):
            a = rng.uniform(0, math.pi)
            out.append(line(x, y, x + math.cos(a) * 5, y + math.sin(a) * 5, rng.choice(colours), 2.6))
    elif name == "coal":
        for x, y in _scatter(rng, 10, 8):
            out.append(polygon(blob_points(x, y, 5, 4, 5, 0.3, rng), "#121014"))
            out.append(circle(x - 1.5, y - 1.5, 1, "#6a6470"))
        for x, y in _scatter(rng, 7, 8):
            out.append(polygon(star_points(x, y, 3.6, 1.6, 4), "#ffd23a", stroke="#8a6008", stroke_width=0.8))
    elif name == "night":
        for x, y in _scatter(rng, 22):
            out.append(circle(x, y, rng.uniform(0.6, 1.3), rng.choice(["#8090d0", "#ffffff", "#4a58a0"])))
        for x, y in _scatter(rng, 5, 10):
            out.append(polygon(star_points(x, y, 4.2, 1.7, 5), "#fff1a0"))
    elif name == "autumn":
        for x, y in _scatter(rng, 16):
            out.append(circle(x, y, rng.uniform(1, 2), dark))
        for x, y in _scatter(rng, 8, 9):
            a = rng.uniform(0, 360)
            col = rng.choice(["#e6402a", "#ffd03a", "#8a2a10", "#ffb020"])
            out.append(group([path("M0,-7 Q6,-2 0,7 Q-6,-2 0,-7Z", col, stroke="#5a2408", stroke_width=0.9),
                              line(0, -6, 0, 8, "#5a2408", 0.9)],
                             transform=f"translate({fmt(x)},{fmt(y)}) rotate({fmt(a)})"))
    elif name == "gravel":
        for x, y in _scatter(rng, 20, 5):
            col = rng.choice(["#c9c5bc", "#8d887e", "#6a655c", "#b5a48c"])
            out.append(polygon(blob_points(x, y, 4.4, 3.4, 6, 0.25, rng), col, stroke="#57534b",
                               stroke_width=1))
    elif name == "chalk":
        for _ in range(3):
            y = rng.uniform(10, 90)
            out.append(path(f"M1,{fmt(y)} C30,{fmt(y + rng.uniform(-14, 14))} 60,{fmt(y + rng.uniform(-14, 14))} "
                            f"98,{fmt(y + rng.uniform(-8, 8))}", stroke="#b7ae9c", stroke_width=1.4))
        for x, y in _scatter(rng, 14):
            out.append(circle(x, y, rng.uniform(0.8, 1.8), "#a59c8a"))
        for x, y in _scatter(rng, 3, 14):
            out.append(path(f"M{fmt(x)},{fmt(y)} m-5,0 a5,5 0 1,1 5,5 a3,3 0 1,1 -3,-3 a1.4,1.4 0 1,1 1.4,1.4",
                            stroke="#9a8f7a", stroke_width=1.4))
    return out


def earth(defs, i):
    s = SETS[i]
    rng = rng_for(f"earth{i}")
    body = [rect(0, 0, 100, 100, defs.lin([(0, s["earth"][0]), (1, s["earth"][1])]))]
    body += _earth_texture(i, s, rng)
    return body


# --- stone ------------------------------------------------------------------

def stone(defs, i):
    s = SETS[i]
    light, mid, dark = s["stone"]
    rng = rng_for(f"stone{i}")
    name = s["name"]
    outline = mix(dark, "#000000", 0.45)
    body = [rect(0, 0, 100, 100, "#000000")]
    shape_pts = blob_points(50, 53, 42, 40, 9, 0.07, rng, phase=0.3)
    if name in ("seabed", "candy", "autumn", "gravel"):
        shape_pts = blob_points(50, 52, 42, 42, 10, 0.015, rng)
    shape = smooth_closed(shape_pts)
    fill = defs.rad([(0, light), (0.55, mid), (1, dark)], cx=0.4, cy=0.35, r=0.75, fx=0.32, fy=0.28)
    body.append(path(shape, fill, stroke=outline, stroke_width=3.2))
    if name == "soil":
        body += [path("M30,60 q8,6 16,2 M58,34 q6,8 2,16", stroke=outline, stroke_width=2, opacity=0.6),
                 circle(66, 66, 4, dark, opacity=0.5), circle(40, 74, 2.5, dark, opacity=0.5)]
    elif name == "sand":
        for y in (40, 55, 70):
            body.append(path(f"M16,{y} Q50,{y - 8} 84,{y}", stroke=mix(mid, "#ffffff", 0.35),
                             stroke_width=3, opacity=0.7))
    elif name == "snow":
        body += [path("M30,50 L46,40 L58,52 L72,44", stroke="#ffffff", stroke_width=2.2, opacity=0.8),
                 path("M40,72 L54,64 L66,74", stroke="#ffffff", stroke_width=1.8, opacity=0.6)]
    elif name == "lava":
        body += [polyline([(28, 48), (42, 56), (50, 46), (64, 60), (74, 54)], "#ff5a14", 3.4),
                 polyline([(28, 48), (42, 56), (50, 46), (64, 60), (74, 54)], "#ffd060", 1.4),
                 polyline([(44, 72), (54, 78), (62, 70)], "#ff7a2a", 2.2)]
    elif name == "moss":
        body.append(path("M14,44 C22,18 44,10 62,14 C74,17 84,28 88,42 C78,34 70,40 60,34 C50,42 40,34 30,42 "
                         "C24,38 18,44 14,44Z", defs.lin([(0, "#9fd84a"), (1, "#4a8a1c")]),
                         stroke="#2c5010", stroke_width=2))
    elif name == "amethyst":
        body += [polygon([(36, 60), (46, 40), (54, 60)], "#f6e8ff", opacity=0.7),
                 polygon([(54, 64), (62, 48), (70, 66)], "#d6c0ff", opacity=0.7)]
    elif name == "clay":
        body += [path("M22,52 Q50,44 80,54", stroke=outline, stroke_width=1.8, opacity=0.5),
                 path("M28,70 Q52,64 74,72", stroke=outline, stroke_width=1.8, opacity=0.5)]
    elif name == "seabed":
        body.append(path("M24,62 Q50,76 78,60", stroke="#dfe6ff", stroke_width=2, opacity=0.6))
    elif name == "candy":
        # a peppermint: curved red wedges turning around the middle
        for k in range(6):
            a = math.radians(k * 60)
            b = a + math.radians(26)
            x1, y1 = 50 + 36 * math.cos(a), 52 + 36 * math.sin(a)
            x2, y2 = 50 + 36 * math.cos(b), 52 + 36 * math.sin(b)
            body.append(path(f"M50,52 Q{fmt(50 + 22 * math.cos(a - 0.5))},{fmt(52 + 22 * math.sin(a - 0.5))} "
                             f"{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)} "
                             f"Q{fmt(50 + 18 * math.cos(b - 0.3))},{fmt(52 + 18 * math.sin(b - 0.3))} 50,52Z",
                             "#e8283c"))
        body.append(circle(50, 52, 7, "#ffffff", stroke="#e8283c", stroke_width=2))
    elif name == "coal":
        body += [path("M28,46 q10,-6 18,2 q8,-8 18,-2", stroke="#d4a22a", stroke_width=2.6),
                 circle(62, 68, 3, "#e0b43a")]
    elif name == "night":
        body += [circle(38, 44, 7, dark, stroke=outline, stroke_width=1.5, opacity=0.7),
                 circle(64, 66, 9, dark, stroke=outline, stroke_width=1.5, opacity=0.7),
                 circle(62, 34, 4, dark, opacity=0.7)]
    elif name == "autumn":
        body.append(path("M18,46 Q50,30 82,46 Q80,24 50,14 Q20,24 18,46Z", "#d9b07a", stroke=outline,
                         stroke_width=2))
    elif name == "gravel":
        for x, y in ((50, 20), (20, 52), (80, 52), (50, 84)):
            body.append(circle(x, y, 3.4, dark, stroke=outline, stroke_width=1))
        body.append(path("M14,52 Q50,62 86,52", stroke=outline, stroke_width=2, opacity=0.6))
    elif name == "chalk":
        body += [path("M26,44 C40,54 50,36 66,50 S78,66 74,74", stroke="#ffffff", stroke_width=2, opacity=0.7),
                 path("M34,70 C44,64 52,76 62,70", stroke=mid, stroke_width=1.6, opacity=0.8)]
    body.append(ellipse(36, 32, 11, 7, "#ffffff", opacity=0.45, transform="rotate(-25,36,32)"))
    body.append(ellipse(33, 30, 4, 2.6, "#ffffff", opacity=0.8, transform="rotate(-25,33,30)"))
    return body


# --- steel wall and exit ----------------------------------------------------

def _rivet(cx, cy, r, light, dark):
    return [circle(cx, cy, r, dark), circle(cx - r * 0.25, cy - r * 0.25, r * 0.7, light),
            circle(cx - r * 0.35, cy - r * 0.4, r * 0.25, "#ffffff", opacity=0.8)]


def _steel_block(defs, s, rng):
    light, mid, dark = s["steel"]
    name = s["name"]
    out = [rect(0, 0, 100, 100, dark),
           polygon([(0, 0), (100, 0), (92, 8), (8, 8), (8, 92), (0, 100)], light),
           rect(8, 8, 84, 84, defs.lin([(0, mix(mid, light, 0.35)), (1, mid)], 0, 0, 1, 1))]
    if name == "soil":
        out += _rivet(17, 17, 4, light, dark) + _rivet(83, 17, 4, light, dark)
        out += _rivet(17, 83, 4, light, dark) + _rivet(83, 83, 4, light, dark)
        out.append(line(24, 30, 76, 30, mix(mid, light, 0.6), 2))
        out.append(line(24, 70, 76, 70, dark, 2))
    elif name == "sand":
        for k in range(-3, 6):
            x = 8 + k * 18
            out.append(clipped_polygon([(x - 1.5, 92), (x + 1.5, 92), (x + 23.5, 8), (x + 20.5, 8)], dark,
                                       box=(8, 8, 92, 92), opacity=0.35))
        out.append(rect(8, 8, 84, 84, "none", stroke=dark, stroke_width=2))
        out.append(path("M38,50 L50,34 L62,50 L50,66Z", mix(mid, light, 0.5), stroke=dark, stroke_width=2))
    elif name == "snow":
        out += [line(20, 20, 80, 80, "#ffffff", 3, opacity=0.7), line(80, 20, 20, 80, "#ffffff", 3, opacity=0.7),
                line(50, 14, 50, 86, "#ffffff", 3, opacity=0.7), line(14, 50, 86, 50, "#ffffff", 3, opacity=0.7),
                circle(50, 50, 8, light, stroke=dark, stroke_width=2)]
    elif name == "lava":
        for x, y in ((18, 18), (82, 18), (18, 82), (82, 82), (50, 18), (50, 82), (18, 50), (82, 50)):
            out += [circle(x, y, 4.6, "#2a0a04"), circle(x, y, 3, "#ff7a1a"), circle(x - 0.8, y - 0.8, 1.2, "#ffe08a")]
    elif name == "moss":
        out += [rect(8, 8, 84, 84, "none", stroke=dark, stroke_width=2)]
        for y in (28, 50, 72):
            out.append(line(8, y, 92, y, dark, 2.4))
        for x, y in ((20, 18), (80, 39), (30, 61), (70, 82)):
            out.append(circle(x, y, 2.6, mix(dark, "#000000", 0.2)))
        out.append(path("M8,92 C16,78 26,86 30,92Z", "#6fae2a"))
        out.append(path("M92,8 C84,16 90,24 92,26Z", "#6fae2a"))
    elif name == "amethyst":
        out = [rect(0, 0, 100, 100, dark),
               polygon([(0, 0), (100, 0), (50, 50)], light), polygon([(0, 0), (50, 50), (0, 100)], mid),
               polygon([(100, 0), (100, 100), (50, 50)], mix(mid, dark, 0.5)),
               polygon([(0, 100), (50, 50), (100, 100)], dark),
               polygon([(30, 30), (70, 30), (70, 70), (30, 70)], defs.lin([(0, light), (1, mid)], 0, 0, 1, 1),
                       stroke=mix(dark, "#000000", 0.3), stroke_width=2),
               sparkle(40, 40, 7, "#ffffff")]
    elif name == "clay":
        out += [rect(8, 44, 84, 12, dark), rect(44, 8, 12, 84, dark), rect(8, 46, 84, 4, light, opacity=0.5),
                rect(46, 8, 4, 84, light, opacity=0.5)]
        out += _rivet(50, 50, 5, light, dark)
    elif name == "seabed":
        out += [circle(50, 50, 27, dark), circle(50, 50, 22, defs.rad([(0, "#bff6ff"), (1, "#2a8aa0")],
                                                                         cx=0.4, cy=0.35, r=0.7)),
                path("M38,40 Q46,32 56,34", stroke="#ffffff", stroke_width=3, opacity=0.8)]
        for k in range(8):
            a = math.pi * k / 4
            out += _rivet(50 + math.cos(a) * 32, 50 + math.sin(a) * 32, 3, light, dark)
    elif name == "candy":
        for k in range(-4, 6):
            x = 8 + k * 22
            out.append(clipped_polygon([(x, 92), (x + 14, 92), (x + 34, 8), (x + 20, 8)], "#e8283c",
                                       box=(8, 8, 92, 92)))
        out.append(rect(0, 0, 100, 8, light))
        out.append(rect(0, 0, 8, 100, light))
        out.append(rect(92, 0, 8, 100, dark))
        out.append(rect(0, 92, 100, 8, dark))
    elif name == "coal":
        out += _rivet(17, 17, 4.4, light, dark) + _rivet(83, 17, 4.4, light, dark)
        out += _rivet(17, 83, 4.4, light, dark) + _rivet(83, 83, 4.4, light, dark)
        out += [polygon(star_points(50, 50, 16, 7, 4), mix(light, "#ffffff", 0.5), stroke=dark, stroke_width=2)]
    elif name == "night":
        out += [rect(20, 20, 60, 60, "none", stroke=dark, stroke_width=2, rx=6),
                circle(30, 30, 4, "#40ff90"), circle(70, 30, 4, "#ff4060"),
                line(30, 64, 70, 64, dark, 3), line(30, 72, 58, 72, dark, 3)]
    elif name == "autumn":
        for x in (8, 36, 64):
            out.append(rect(x, 8, 28, 84, defs.lin([(0, mix(mid, light, 0.4)), (1, mix(mid, dark, 0.2))], 0, 0, 1, 0),
                            stroke=dark, stroke_width=2))
            out.append(path(f"M{x + 8},20 q6,14 0,30 q-5,14 2,32", stroke=dark, stroke_width=1.4, opacity=0.5))
        for x in (22, 50, 78):
            out += [circle(x, 16, 2.2, "#3a2a1a"), circle(x, 84, 2.2, "#3a2a1a")]
    elif name == "gravel":
        for k in range(-4, 6):
            x = 8 + k * 24
            out.append(clipped_polygon([(x, 92), (x + 12, 92), (x + 36, 8), (x + 24, 8)], "#1e1e1e",
                                       box=(8, 8, 92, 92)))
        out.append(rect(0, 0, 100, 8, light))
        out.append(rect(0, 0, 8, 100, light))
        out.append(rect(92, 0, 8, 100, dark))
        out.append(rect(0, 92, 100, 8, dark))
    elif name == "chalk":
        out += [path("M14,30 C30,40 40,20 60,36 S86,40 88,60", stroke=light, stroke_width=3, opacity=0.7),
                path("M12,70 C28,60 44,80 62,66 S82,70 90,82", stroke=dark, stroke_width=2, opacity=0.5),
                rect(8, 8, 84, 84, "none", stroke=dark, stroke_width=2)]
    return out


def steel(defs, i):
    return _steel_block(defs, SETS[i], rng_for(f"steel{i}"))


def exit_open(defs, i):
    """The steel wall of the set with a glowing arched doorway in it."""
    s = SETS[i]
    light, mid, dark = s["steel"]
    body = _steel_block(defs, s, rng_for(f"steel{i}"))
    door = "M24,94 L24,44 C24,24 38,14 50,14 C62,14 76,24 76,44 L76,94Z"
    inner = "M31,94 L31,46 C31,30 41,21 50,21 C59,21 69,30 69,46 L69,94Z"
    body += [path(door, mix(dark, "#000000", 0.4)),
             path(inner, defs.rad([(0, "#ffffff"), (0.45, s["glow"]), (1, mix(s["glow"], "#ff9a20", 0.55))],
                                  cx=0.5, cy=0.6, r=0.65)),
             polygon(star_points(50, 52, 13, 5.5, 5), "#ffffff", opacity=0.9),
             rect(20, 90, 60, 8, mix(mid, light, 0.3), stroke=dark, stroke_width=2, rx=2)]
    return body
