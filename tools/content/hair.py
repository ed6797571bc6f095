"""Hair styles, drawn in light neutral tones so the game's tint gives them their colour.

The hair layer lies above the body, so no shape may cover the face: each style is a
cap whose lower edge hides under the fringe, two curtains whose inner edges frame the
cheeks, the fringe itself and optional extras (buns, tails, braids). Everything lies on the body canvas around the head of body.py.
"""
import math

from svg import Svg, CX, spline, symmetric, mirror, path, group, el, multiply
from body import LINE_W, mix


BASE, SHADE, LINE = "#F8F5F2", "#DAD0C8", "#A39388"

CROWN = [(CX, 88), (436, 96), (500, 140), (532, 214), (540, 290)]
T = True  # marks the pointed tip of a lock


def crown():
    """The hair cap; its lower edge hides under every fringe."""
    return spline(symmetric(CROWN + [(536, 300), (514, 290), (480, 170), (CX, 150)]))


def curtain(length, width, ends):
    """Right-side hair falling beside the face; its inner edge frames the cheek."""
    if length <= 400:
        return [(476, 150), (526, 214), (534, 320), (518, 392, T), (506, 320), (494, 250)]
    outer = [(470, 120), (530, 190), (544 + width * 0.3, 330), (544 + width * 0.5, (330 + length) / 2),
             (534 + width * 0.6, length - 40)]
    if ends == "blunt":
        tip = [(530 + width * 0.6, length, T), (470, length - 6, T)]
    else:
        tip = [(514 + width * 0.5, length), (486, length - 20)]
    inner = [(458 + (length > 560) * 4, (470 + length) / 2), (476, 476), (500, 420), (510, 340), (502, 262),
             (480, 190)]
    return outer + tip + inner if length > 480 else outer[:3] + tip + inner[2:]


LOCKS = {
    "side": [(232, 214), (262, 254, T), (300, 196), (338, 236, T), (376, 184), (420, 212, T), (456, 176),
             (488, 226, T), (500, 200)],
    "blunt": [(214, 236), (250, 250, T), (290, 238), (330, 252, T), (CX, 242), (390, 252, T), (430, 238),
              (470, 250, T), (506, 236)],
    "split": [(236, 228), (290, 180), (CX, 152, T), (430, 180), (484, 228)],
    "short": [(220, 214), (258, 230, T), (300, 206), (340, 224, T), (380, 200), (424, 222, T), (466, 198),
              (500, 220)],
}


def fringe(kind):
    """Closed outline of the fringe: over the crown, then its locks from left to right."""
    top = [(516, 284, T), (536, 200), (496, 122), (430, 94), (CX, 88), (290, 94), (224, 122), (184, 200),
           (204, 284, T)]
    return [spline(top + LOCKS[kind])]


def strands(length, colour, straight=True):
    """A few strand lines on the cap and, for long straight hair, down the curtains."""
    line = dict(fill="none", stroke=colour, stroke_width=3, stroke_linecap="round", opacity=0.5)
    marks = ["M300,120 q-40,30 -56,90", "M420,120 q40,30 56,90"]
    if length > 480 and straight:
        marks += ["M526,340 q12,%d 4,%d" % ((length - 400) / 2, length - 420),
                  "M194,340 q-12,%d -4,%d" % ((length - 400) / 2, length - 420)]
    return [path(m, **line) for m in marks]


def extras(kind):
    """Closed outlines of tails, buns and braids."""
    if kind == "ponytail":
        return [spline([(470, 120), (540, 110), (590, 170), (600, 300), (580, 440), (600, 560),
                        (560, 620), (540, 520), (548, 400), (540, 260), (510, 170)])]
    if kind == "twintails":
        tail = [(500, 170), (560, 160), (600, 220), (606, 340), (590, 480), (610, 600), (570, 660),
                (548, 560), (560, 420), (540, 280), (510, 220)]
        return [spline(tail), spline(mirror(tail))]
    if kind == "sidetail":
        return [spline([(470, 130), (540, 150), (580, 230), (590, 360), (570, 520), (590, 640), (552, 700),
                        (530, 600), (544, 460), (536, 300), (500, 200)])]
    if kind == "bun":
        return [spline([(CX, 12), (416, 20), (440, 60), (420, 104), (CX, 114), (300, 104), (280, 60),
                        (304, 20)])]
    if kind == "spacebuns":
        bun = [(470, 40), (520, 34), (556, 70), (556, 120), (520, 150), (476, 140), (452, 100)]
        return [spline(bun), spline(mirror(bun))]
    if kind == "braid":
        # Lobes crossing left and right down the shoulder, narrowing to a tie and a tuft.
        lobes = []
        for k in range(8):
            x, y = 522 + 3 * k, 392 + 40 * k
            w, side = 30 - 1.6 * k, 1 if k % 2 else -1
            lobes.append(spline([(x - side * 4, y - 24), (x + w * side, y + 2), (x + side * 6, y + 30),
                                 (x - w * 0.7 * side, y + 6)]))
        tie = spline([(534, 712, T), (556, 712, T), (558, 726, T), (532, 726, T)])
        tuft = spline([(536, 724), (556, 724), (566, 770), (546, 790, T), (528, 768)])
        return lobes + [tuft, tie]
    if kind == "curls":
        # A cloud of round curls round the head and down to the shoulders.
        return curls([(CX, 70, 56), (CX + 90, 84, 54), (CX + 160, 128, 52), (CX + 200, 200, 50), (CX + 212, 282, 50),
                      (CX + 208, 364, 50), (CX + 196, 444, 50), (CX + 180, 520, 46), (CX + 140, 560, 40)])
    return []


def curls(circles):
    """Round curls at (x, y, radius) on the right side of the head and their mirror images."""
    out = []
    for x, y, r in circles:
        for cx in ([x] if x == CX else [x, 2 * CX - x]):
            out.append(spline([(cx, y - r), (cx + r, y), (cx, y + r), (cx - r, y)]))
    return out


# Curls down the cheeks, over the curtains, so no smooth hair shows inside the cloud.
CHEEK_CURLS = [(CX + 176, 236, 30), (CX + 178, 300, 32), (CX + 172, 366, 34), (CX + 158, 432, 36), (CX + 128, 486, 36),
               (CX + 170, 500, 38)]


class Style:
    def __init__(self, length, width, fringe, extra=None, ends="round"):
        self.length, self.width, self.fringe, self.extra, self.ends = length, width, fringe, extra, ends


STYLES = [
    Style(820, 40, "side"),                    # long and straight, side-swept fringe (the default)
    Style(470, 10, "blunt", ends="blunt"),     # chin-length bob
    Style(380, 0, "split", extra="ponytail"),  # high ponytail
    Style(380, 0, "blunt", extra="twintails"),  # twin tails
    Style(380, 0, "side", extra="bun"),        # top bun
    Style(900, 70, "split"),                   # long waves
    Style(360, 0, "short"),                    # pixie cut
    Style(420, 0, "side", extra="braid"),      # side braid
    Style(520, 20, "blunt", extra="spacebuns"),  # space buns over shoulder-length hair
    Style(560, 60, "split", extra="curls"),    # big curls
    Style(640, 30, "side", ends="blunt"),      # shoulder-length lob
    Style(380, 0, "short", extra="sidetail"),  # side ponytail over the shoulder
    Style(900, 40, "blunt", ends="blunt"),     # long and straight with a blunt fringe
    Style(640, 40, "blunt", extra="twintails"),  # twin tails over long hair
    Style(820, 50, "split", extra="bun"),      # long hair with a bun on top
    Style(760, 60, "blunt", extra="braid"),    # long hair with a side braid
    Style(560, 30, "short", extra="ponytail"),  # ponytail with a short fringe
    Style(470, 10, "split", ends="blunt"),     # bob parted in the middle
    Style(900, 70, "side", extra="spacebuns"),  # long waves with space buns
    Style(700, 30, "short", extra="sidetail"),  # side ponytail over long hair
    Style(560, 40, "side", extra="spacebuns"),  # space buns with a side-swept fringe
    Style(640, 50, "blunt", extra="curls"),    # curls with a blunt fringe
    Style(900, 40, "split", extra="ponytail"),  # long hair parted in the middle, a high ponytail
]


def rimmed(parts, fill, line, rim):
    """Parts drawn as one silhouette, like Svg.shape, with a light band between the outline
    and the fill; every stroke lies under every fill, so overlaps inside show no line."""
    def strokes(colour, width):
        return [path(d, fill="none", stroke=colour, stroke_width=width, stroke_linejoin="round") for d in parts]
    return group(strokes(line, LINE_W * 2 + 4) + strokes(rim, LINE_W * 2 - 2) + [path(d, fill=fill) for d in parts])


def hair_svg(style, colour):
    """One style in one colour ("RRGGBB..."): the art carries its colour, so it needs no tint."""
    base, shade, line = (multiply(c, colour) for c in (BASE, SHADE, LINE))
    svg = Svg()
    fill = svg.linear([(0, base), (0.6, base), (1, shade)], x1=0, y1=0, x2=0, y2=1)
    side = curtain(style.length, style.width, style.ends)
    behind = extras(style.extra) if style.extra in ("ponytail", "twintails", "bun", "spacebuns", "sidetail", "curls") else []
    on_top = curls(CHEEK_CURLS) if style.extra == "curls" else [e for e in extras(style.extra) if e not in behind]
    # A lighter edge just inside the outline keeps dark hair apart from dark skin and its line.
    rim = mix(base, "#FFFFFF", 0.3)
    for parts in (behind + [crown(), spline(side), spline(mirror(side))], on_top, fringe(style.fringe)):
        if parts:
            svg.add(rimmed(parts, fill, line, rim))
    svg.add(*strands(style.length, line, straight=style.extra != "curls"))
    if style.extra == "curls":
        swirl = dict(fill="none", stroke=line, stroke_width=3, stroke_linecap="round", opacity=0.55)
        for x, y in [(CX + 200, 200), (CX + 208, 364), (CX + 180, 520), (CX + 160, 128), (CX + 178, 300),
                     (CX + 158, 432)]:
            for cx in (x, 2 * CX - x):
                svg.add(path("M%d,%d a16,16 0 1 1 14,-14" % (cx - 8, y + 6), **swirl))
    shine = svg.linear([(0, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)])
    svg.add(path("M290,128 q70,-26 150,0 l-8,14 q-66,-20 -134,0 Z", fill=shine, opacity=0.8))
    return svg
