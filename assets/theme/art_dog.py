"""Zovuz, the hero: a friendly golden dog with floppy brown ears and a red collar.

One head and one body are drawn here and combined into every pose: front
(the normal pose), left, right, back, the three idle poses (happy panting,
drowsy, asleep), the active-dog icon, the numbered dogs and the dead dog.
"""

from svgkit import circle, ellipse, line, path, polygon, rect, group, star_points, digit

OUTLINE = "#3e230e"
W = 2.6  # outline width

NORMAL = dict(fur_light="#ffd08a", fur="#e7a352", fur_dark="#b06e2c", cream="#fff3dc", ear_light="#8a5228",
              ear_dark="#5a2f10", nose="#1e1410", collar="#e0303a", tag="#ffd23a", tongue="#ff7a96",
              outline=OUTLINE)
GHOST = dict(fur_light="#f2f2f6", fur="#c4c4cc", fur_dark="#8a8a94", cream="#ffffff", ear_light="#9a9aa4",
             ear_dark="#6a6a74", nose="#3a3a44", collar="#8a8a94", tag="#c8c8d0", tongue="#e8a8b8",
             outline="#3a3a44")


def _fur(defs, p):
    return defs.rad([(0, p["fur_light"]), (0.6, p["fur"]), (1, p["fur_dark"])], cx=0.4, cy=0.3, r=0.8)


def _ear(defs, p, side, lift):
    """A floppy ear hanging from the side of the head; side -1 is the viewer's left."""
    d = "M-20,-18 C-32,-20 -40,-6 -36,12 C-34,20 -26,21 -23,13 C-21,5 -20,-6 -14,-14Z"
    t = f"translate(50,40) scale({side},1) rotate({-lift},-20,-16)"
    return path(d, defs.lin([(0, p["ear_light"]), (1, p["ear_dark"])], 0, 0, 1, 1), stroke=p["outline"],
                stroke_width=W, stroke_linejoin="round", transform=t)


def _eyes(p, style):
    out = []
    for x in (39, 61):
        if style == "open":
            out += [ellipse(x, 38, 4.6, 5.6, "#120a06"), circle(x + 1.4, 36, 1.8, "#ffffff"),
                    circle(x - 1.4, 40.5, 0.8, "#ffffff", opacity=0.7)]
        elif style == "half":
            out += [ellipse(x, 39.5, 4.6, 4, "#120a06"), circle(x + 1.4, 39.6, 1.4, "#ffffff"),
                    path(f"M{x - 6},37.6 Q{x},35 {x + 6},37.6", p["fur_light"], stroke=p["outline"],
                         stroke_width=2.2, stroke_linecap="round")]
        elif style == "closed":
            out.append(path(f"M{x - 5},38 Q{x},42.5 {x + 5},38", stroke=p["outline"], stroke_width=2.6,
                            stroke_linecap="round"))
        elif style == "happy":
            out.append(path(f"M{x - 5},40 Q{x},33 {x + 5},40", stroke=p["outline"], stroke_width=2.8,
                            stroke_linecap="round"))
        elif style == "x":
            out += [line(x - 4, 34, x + 4, 42, p["outline"], 2.8), line(x + 4, 34, x - 4, 42, p["outline"], 2.8)]
    if style in ("open", "half"):
        out += [path("M33,29 Q38,26 43,28.5", stroke=p["fur_dark"], stroke_width=2.2, stroke_linecap="round"),
                path("M57,28.5 Q62,26 67,29", stroke=p["fur_dark"], stroke_width=2.2, stroke_linecap="round")]
    return out


def _mouth(p, style):
    o = p["outline"]
    if style == "open":
        return [path("M42,55 Q50,52 58,55 Q57,66 50,67 Q43,66 42,55Z", "#5a1a1a", stroke=o, stroke_width=2.2),
                path("M45,60 Q50,58 55,60 Q56,72 50,73 Q44,72 45,60Z", p["tongue"], stroke=o, stroke_width=1.8),
                line(50, 61, 50, 69, "#c8506a", 1.4)]
    if style == "calm":
        return [path("M50,52.5 L50,55.5 M50,55.5 Q46,59 42.5,56.5 M50,55.5 Q54,59 57.5,56.5", stroke=o,
                     stroke_width=2, stroke_linecap="round")]
    if style == "dead":
        return [path("M43,57 Q50,54 57,57", stroke=o, stroke_width=2, stroke_linecap="round"),
                path("M52,56 Q52,65 56.5,65 Q61,65 60,57", p["tongue"], stroke=o, stroke_width=1.8)]
    return [path("M50,52.5 L50,55.5 M50,55.5 Q46,60 42,57 M50,55.5 Q54,60 58,57", stroke=o, stroke_width=2,
                 stroke_linecap="round"),
            path("M46.6,58.4 C46.6,65.5 53.4,65.5 53.4,58.4 Q50,60 46.6,58.4Z", p["tongue"], stroke=o,
                 stroke_width=1.6),
            line(50, 59.6, 50, 63, "#c8506a", 1.2)]


def _head(defs, p, eyes="open", mouth="smile", ear_lift=0):
    return [
        _ear(defs, p, -1, ear_lift), _ear(defs, p, 1, ear_lift),
        ellipse(50, 40, 27, 24, _fur(defs, p), stroke=p["outline"], stroke_width=W),
        ellipse(44, 24, 9, 4, "#ffffff", opacity=0.35, transform="rotate(-12,44,24)"),
        ellipse(50, 52, 14.5, 10.5, p["cream"], stroke=p["outline"], stroke_width=1.4, stroke_opacity=0.35),
        circle(32, 49, 4, "#ff8a8a", opacity=0.35), circle(68, 49, 4, "#ff8a8a", opacity=0.35),
    ] + _eyes(p, eyes) + _mouth(p, mouth) + [
        path("M43.5,45.5 Q50,41.5 56.5,45.5 Q56.5,50.5 50,53 Q43.5,50.5 43.5,45.5Z", p["nose"]),
        ellipse(47.8, 45.3, 2.4, 1.2, "#ffffff", opacity=0.75),
    ]


def _tail(p, d):
    return [path(d, stroke=p["outline"], stroke_width=10, stroke_linecap="round"),
            path(d, stroke=p["fur"], stroke_width=5.4, stroke_linecap="round")]


def _front_body(defs, p, tail_side=1):
    tail = "M64,88 C80,88 88,76 86,62" if tail_side > 0 else "M36,88 C20,88 12,76 14,62"
    out = _tail(p, tail)
    out += [
        path("M29,97 C25,80 32,63 50,62 C68,63 75,80 71,97Z", _fur(defs, p), stroke=p["outline"], stroke_width=W),
        ellipse(50, 81, 11, 13, p["cream"]),
        ellipse(39, 94, 9, 4.6, p["cream"], stroke=p["outline"], stroke_width=2),
        ellipse(61, 94, 9, 4.6, p["cream"], stroke=p["outline"], stroke_width=2),
        path("M37,92 L37,96 M41,92 L41,96 M59,92 L59,96 M63,92 L63,96", stroke=p["outline"], stroke_width=1.2),
        path("M33,65 Q50,74 67,65", stroke=p["outline"], stroke_width=8.5, stroke_linecap="round"),
        path("M33,65 Q50,74 67,65", stroke=p["collar"], stroke_width=5, stroke_linecap="round"),
        circle(50, 73, 4.6, p["tag"], stroke=p["outline"], stroke_width=1.8),
    ]
    return out


def front(defs, p=NORMAL, eyes="open", mouth="smile", ear_lift=0, tail_side=1):
    return [rect(0, 0, 100, 100, "#000000")] + _front_body(defs, p, tail_side) + _head(defs, p, eyes, mouth, ear_lift)


def mix_cream(p):
    """The far paws, a shade darker than the near ones."""
    return "#d8c4a0" if p is NORMAL else p["cream"]


def side_left(defs, p=NORMAL):
    """Walking to the left; the right-facing dog is this one mirrored."""
    o = p["outline"]
    fur = _fur(defs, p)
    out = [rect(0, 0, 100, 100, "#000000")]
    out += _tail(p, "M78,62 C90,58 94,44 88,32")
    # far legs, darker, a step apart from the near ones
    for x, lean in ((34, 3), (70, -3)):
        out += [path(f"M{x},66 L{x + lean},88", stroke=o, stroke_width=11, stroke_linecap="round"),
                path(f"M{x},66 L{x + lean},88", stroke=p["fur_dark"], stroke_width=6.5, stroke_linecap="round"),
                ellipse(x + lean - 2, 91, 6, 3.4, mix_cream(p), stroke=o, stroke_width=2)]
    out.append(ellipse(57, 64, 27, 16, fur, stroke=o, stroke_width=W))
    out.append(ellipse(54, 73, 16, 5, p["cream"]))
    for x, lean in ((42, -4), (76, 4)):
        out += [path(f"M{x},68 L{x + lean},90", stroke=o, stroke_width=11, stroke_linecap="round"),
                path(f"M{x},68 L{x + lean},90", stroke=p["fur"], stroke_width=6.5, stroke_linecap="round"),
                ellipse(x + lean - 2, 93, 7, 4, p["cream"], stroke=o, stroke_width=2)]
    # head
    out += [
        path("M38,52 Q44,62 52,54", stroke=o, stroke_width=8.5, stroke_linecap="round"),
        path("M38,52 Q44,62 52,54", stroke=p["collar"], stroke_width=5, stroke_linecap="round"),
        circle(45, 61, 4, p["tag"], stroke=o, stroke_width=1.8),
        circle(35, 38, 21, fur, stroke=o, stroke_width=W),
        ellipse(30, 24, 8, 3.6, "#ffffff", opacity=0.35, transform="rotate(-12,30,24)"),
        path("M33,38 C20,36 8,38 6,46 C4,54 12,58 22,57 C30,56 34,50 33,38Z", p["cream"], stroke=o, stroke_width=W,
             stroke_linejoin="round"),
        ellipse(7, 44, 5, 4.2, p["nose"]), ellipse(5.6, 42.6, 1.8, 1.1, "#ffffff", opacity=0.75),
        path("M9,52 Q16,55 24,52", stroke=o, stroke_width=2, stroke_linecap="round"),
        path("M16,54 C15,61 21,62 22,55", p["tongue"], stroke=o, stroke_width=1.6),
        ellipse(28, 33, 4.2, 5.2, "#120a06"), circle(27, 31.4, 1.6, "#ffffff"),
        path("M22,25 Q27,22 32,24", stroke=p["fur_dark"], stroke_width=2.2, stroke_linecap="round"),
        path("M40,20 C52,18 58,32 54,48 C52,55 44,55 43,48 C42,40 41,31 37,25Z",
             defs.lin([(0, p["ear_light"]), (1, p["ear_dark"])], 0, 0, 1, 1), stroke=o, stroke_width=W,
             stroke_linejoin="round"),
    ]
    return out


def side_right(defs, p=NORMAL):
    return [group(side_left(defs, p), transform="translate(100,0) scale(-1,1)")]


def back(defs, p=NORMAL):
    o = p["outline"]
    fur = _fur(defs, p)
    out = [rect(0, 0, 100, 100, "#000000"),
           path("M29,97 C25,80 32,63 50,62 C68,63 75,80 71,97Z", fur, stroke=o, stroke_width=W),
           path("M50,66 L50,84", stroke=p["fur_dark"], stroke_width=2, opacity=0.6)]
    for x in (38, 62):
        out += [ellipse(x, 94, 9, 4.6, p["cream"], stroke=o, stroke_width=2),
                ellipse(x, 94.5, 3.4, 2.4, "#e88a9a")]
    out += _tail(p, "M54,84 C64,84 80,76 82,58")
    out += [path("M33,62 Q50,70 67,62", stroke=o, stroke_width=8.5, stroke_linecap="round"),
            path("M33,62 Q50,70 67,62", stroke=p["collar"], stroke_width=5, stroke_linecap="round"),
            ellipse(50, 38, 27, 24, fur, stroke=o, stroke_width=W),
            ellipse(50, 44, 20, 14, p["fur_dark"], opacity=0.25),
            path("M44,20 Q50,15 56,20 M46,24 Q50,20 54,24", stroke=p["fur_dark"], stroke_width=2,
                 stroke_linecap="round"),
            _ear(defs, p, -1, 0), _ear(defs, p, 1, 0)]
    return out


def idle(defs, n):
    """Idle pose n (1 happy panting, 2 drowsy, 3 asleep)."""
    if n == 1:
        return front(defs, eyes="happy", mouth="open", ear_lift=14, tail_side=-1)
    if n == 2:
        return front(defs, eyes="half", mouth="calm")
    return front(defs, eyes="closed", mouth="calm", ear_lift=-4)


def active_icon(defs):
    """The steered dog in the dog panel: the head large, on a golden halo."""
    head = group(_head(defs, NORMAL), transform="translate(50,54) scale(1.22) translate(-50,-42)")
    return [rect(0, 0, 100, 100, "#000000"),
            circle(50, 50, 50, defs.rad([(0, "#fff2a0"), (0.6, "#ffb020", 0.7), (1, "#ff8000", 0)])),
            head,
            polygon(star_points(88, 12, 10, 4, 5), "#fff06a", stroke="#a06a00", stroke_width=1.5)]


def numbered(defs, n):
    """A dog that waits for its turn, wearing its number on a blue badge."""
    return front(defs) + [
        circle(78, 78, 20, defs.rad([(0, "#9ab8ff"), (1, "#1a3ab8")], cx=0.4, cy=0.35), stroke="#ffffff",
               stroke_width=3.6),
        digit(str(n), 70.2, 65.5, 25, "#ffffff", 5.6),
    ]


def dead(defs):
    head = group(_head(defs, GHOST, eyes="x", mouth="dead"),
                 transform="translate(50,56) scale(1.1) translate(-50,-42)")
    return [rect(0, 0, 100, 100, "#000000"),
            ellipse(50, 10, 22, 6, "none", stroke="#ffe04a", stroke_width=4.5),
            head]


def app_icon(defs):
    """The program's icon: Zovuz with a diamond."""
    from art_objects import _gem
    head = group(_head(defs, NORMAL), transform="translate(46,46) scale(1.08) translate(-50,-40)")
    return [rect(2, 2, 96, 96, defs.lin([(0, "#4a3a7a"), (1, "#1a1230")]), rx=18),
            head,
            group(_gem(defs), transform="translate(58,56) scale(0.4)")]
