"""Accessories (belts, necklaces, glasses, purses, earrings, hair accessories, bracelets,
veils), each a tintable piece with one jewel-coloured second picture."""
import math

from svg import Svg, CX, spline, symmetric, mirror, path, group, el
from body import LINE_W, RELAXED, both, arm_outline, torso_half_width, EYE_Y, EYE_DX
from wardrobe import Piece, T, LINE, BASE, ribbon_bow
import patterns as pat


def ring(cx, cy, rx, ry, width):
    """Closed outlines of an elliptic band (outer, then inner drawn as a hole)."""
    return ("M%.1f,%.1f a%.1f,%.1f 0 1 0 %.1f,0 a%.1f,%.1f 0 1 0 %.1f,0 Z "
            "M%.1f,%.1f a%.1f,%.1f 0 1 1 %.1f,0 a%.1f,%.1f 0 1 1 %.1f,0 Z" % (
                cx - rx, cy, rx, ry, 2 * rx, rx, ry, -2 * rx,
                cx - rx + width, cy, rx - width, ry - width, 2 * (rx - width), rx - width, ry - width,
                -2 * (rx - width)))


def circle_d(x, y, r):
    return "M%.1f,%.1f A%g,%g 0 1 0 %.1f,%.1f A%g,%g 0 1 0 %.1f,%.1f Z" % (x - r, y, r, r, x + r, y, r, r, x - r, y)


def cord(points, width):
    """A closed outline around a polyline, width wide (for chains and straps)."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, len(points) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        left.append((x + ox, y + oy))
        right.append((x - ox, y - oy))
    return spline(left + right[::-1])


def arc(cx, cy, rx, ry, a0, a1, steps=12):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]


class Accessory(Piece):
    """A Piece whose second picture is a fixed set of shapes rather than a clipped print."""

    def __init__(self, parts, detail, folds=(), box=(200, 100, 520, 1100), tile=None, weight=1.0):
        super().__init__(parts, folds, ["gems"], box)
        self.detail, self.tile, self.weight = detail, tile, weight

    def print_svg(self, kind):
        svg = Svg()
        svg.add(self.sheen(svg), group(self.detail))
        return svg


# Belts: a band round the waist, its edges bowing down at the front as the waist is seen from
# a little above, with a buckle, studs or a bow that stand out of the band. Whole, a belt is a
# thin bar across its tile, so the tile shows the front of it up close, the band running out
# at both sides of the buckle.
BELT_BOW = 10  # how much lower the front of a belt is than its sides
BELT_TILE_W = 100  # body-canvas pixels of the band a tile shows round the buckle


def belt_line(y, u, margin=12):
    """The point at u (-1 left end, 0 front, 1 right end) of the belt's curve through height y."""
    return CX + u * (torso_half_width(y) + margin), y + BELT_BOW * (1 - u * u)


def belt_curve(y, u0=-1, u1=1, steps=12, margin=12):
    return [belt_line(y, u0 + (u1 - u0) * k / steps, margin) for k in range(steps + 1)]


def belt(top, height, detail, margin=12, extra=(), folds=(), focus=CX):
    """A band from height top down by height, with more outlines (a pendant, a tail) and its
    detail; its tile shows the band round x = focus (the buckle), all that hangs from it included."""
    upper, lower = belt_curve(top, margin=margin), belt_curve(top + height, margin=margin)
    outline = [(*upper[0], T)] + upper[1:-1] + [(*upper[-1], T), (*lower[-1], T)] + lower[-2:0:-1] + [(*lower[0], T)]
    box = (CX - 130, top, CX + 130, top + height + BELT_BOW)
    tile = (focus - BELT_TILE_W / 2, top - 40, BELT_TILE_W, height + 140)
    return Accessory([spline(outline)] + list(extra), detail, folds=folds, box=box, tile=tile)


def stitches(top, height, margin=12):
    """Light stitching along both edges of a band."""
    return [path(spline(belt_curve(y, -0.96, 0.96, margin=margin - 3), closed=False), fill="none", stroke="#FFFFFF",
                 stroke_width=2, stroke_dasharray="6 5", opacity=0.8) for y in (top + 4, top + height - 4)]


def front(top, height, u=0):
    """The middle of a band at u along it."""
    x, y = belt_line(top + height / 2, u)
    return x, y


def buckle(x, y, w, h, colour="#E8B84A"):
    """A frame buckle with its prong."""
    return [el("rect", x=x - w / 2, y=y - h / 2, width=w, height=h, rx=6, fill="none", stroke=colour, stroke_width=6),
            el("rect", x=x - 2.5, y=y - h / 2 + 4, width=5, height=h - 8, rx=2, fill=colour)]


def holes(top, height, us):
    return [el("circle", cx=x, cy=y, r=3, fill="#5E4B6E", opacity=0.75) for x, y in (front(top, height, u) for u in us)]


def belt_tail(x, y, width, length):
    """A strap end hanging down from a buckle or a ring."""
    return spline([(x - width / 2, y, T), (x + width / 2, y, T), (x + width / 2 + 3, y + length - 8),
                   (x, y + length, T), (x - width / 2 + 3, y + length - 8)])


BELTS = [
    # a leather belt: frame buckle, holes, stitching
    belt(732, 26, buckle(*front(732, 26), 46, 40) + holes(732, 26, (0.3, 0.4, 0.5)) + stitches(732, 26)),
    # a wide sash buttoned twice
    belt(720, 50, pat.buttons(CX + 30, 738, 784, 24) + pat.buttons(CX - 30, 738, 784, 24) + stitches(720, 50)),
    # a jewelled band: three large gems
    belt(736, 24, [pat.gem(*front(736, 24, u), 12, c) for u, c in ((-0.34, "#7FD8FF"), (0, "#FF6F9C"), (0.34, "#B58CFF"))]
         + stitches(736, 24)),
    # a sash with a big bow and ribbon ends
    belt(728, 38, [pat.bow(*front(728, 38, 0.45), 26)],
         extra=[belt_tail(front(728, 38, 0.45)[0] - 8, 760, 12, 44), belt_tail(front(728, 38, 0.45)[0] + 10, 760, 12, 36)],
         focus=CX + 34),
    # studded with stars
    belt(734, 26, [pat.star(*front(734, 26, u / 4), 10.5, "#F6C453") for u in range(-3, 4)] + stitches(734, 26)),
    # a heart buckle
    belt(732, 28, [pat.heart(*front(732, 28), 20, "#FF4F7E")] + holes(732, 28, (0.35, 0.45)) + stitches(732, 28)),
    # a fine chain of links with a round pendant at the front
    belt(742, 14, [el("ellipse", cx=x, cy=y, rx=10, ry=7, fill="none", stroke="#E8B84A", stroke_width=4)
                   for x, y in (front(742, 14, u / 8) for u in range(-7, 8))] +
         [pat.gem(CX, 786, 9, "#FFFFFF")], margin=8,
         extra=["M%.1f,%.1f A16,16 0 1 0 %.1f,%.1f A16,16 0 1 0 %.1f,%.1f Z" % (CX - 16, 786, CX + 16, 786, CX - 16, 786)]),
    # a wide band with a gold plate buckle
    belt(724, 48, [el("rect", x=CX - 38, y=730, width=76, height=48, rx=10, fill="#F6C453", stroke="#B98A2A",
                      stroke_width=3), pat.gem(CX, 755, 10, "#FF6F9C")]),
    # a ring buckle on a wide sash, its end hanging down
    belt(726, 44, [el("circle", cx=CX + 40, cy=753, r=22, fill="none", stroke="#E8B84A", stroke_width=8)],
         extra=[belt_tail(CX + 40, 760, 22, 52)], focus=CX + 30),
    # a woven belt with a small buckle
    belt(734, 26, buckle(*front(734, 26, -0.25), 30, 36), folds=[
        "M%.1f,%.1f l8,-22" % (x - 4, y + 11) for x, y in (front(734, 26, u / 14) for u in range(-12, 13))],
         focus=front(734, 26, -0.25)[0]),
    # a sash with two flowers
    belt(728, 40, [pat.flower(*front(728, 40, u), 14, "#FFFFFF", "#F6C453") for u in (-0.3, 0.3)] + stitches(728, 40)),
    # a bow to one side and a gem buckle
    belt(732, 32, [pat.bow(*front(732, 32, -0.5), 21), pat.gem(*front(732, 32), 10, "#7FD8FF")] + stitches(732, 32),
         focus=CX - 30),
]

CHOKER_Y, NECK_HALF = 498, 26  # the height of a choker's sides and the neck's half width there
NECKLACE_WEIGHT = 0.45  # a necklace's lines are finer than a garment's, a chain or a choker is narrow


def necklace(parts, detail):
    return Accessory(parts, detail, weight=NECKLACE_WEIGHT)


def choker(width):
    """A band round the neck, its front a little lower as the neck is seen from a little above."""
    half, sag = NECK_HALF + 1, 7
    top = [(CX + half * u, CHOKER_Y - width / 2 + sag * (1 - u * u)) for u in (1, 0.5, 0, -0.5, -1)]
    bottom = [(x, y + width) for x, y in top[::-1]]
    return spline([(*top[0], T)] + top[1:-1] + [(*top[-1], T), (*bottom[0], T)] + bottom[1:-1] + [(*bottom[-1], T)])


BIB_DROPS = (18, 26, 34, 40, 34, 26, 18)  # the lengths of the bib necklace's drops, left to right
NECK_CURVE = lambda depth: arc(CX, 500, 56, depth, 0, 180, 16)
NECKLACES = [
    # a choker with a heart hanging from a ring
    necklace([choker(14), circle_d(CX, 518, 5)], [pat.heart(CX, 533, 11, "#FF4F7E")]),
    necklace([cord(NECK_CURVE(110), 6)], [pat.gem(CX, 616, 12, "#7FD8FF")]),
    necklace([cord(NECK_CURVE(96), 7), cord(NECK_CURVE(130), 7)],
              [pat.star(CX, 638, 14, "#F6C453"), pat.gem(CX, 602, 7, "#FF6F9C")]),
    necklace([spline([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)]) for x, y in arc(CX, 510, 54, 80, 10, 170, 14)],
              [pat.gem(CX, 592, 9, "#FFFFFF")]),
    # a ribbon choker tied in a big bow at the front, its ends hanging
    necklace([choker(10)] + ribbon_bow(CX, 506, 20),
             [el("circle", cx=CX + 3 * k, cy=504, r=2.5, fill="#FFFFFF", opacity=0.7) for k in (-7, 7)]),
    necklace([cord(NECK_CURVE(150), 5)], [pat.flower(CX, 656, 12, "#FFB3D0", "#F6C453")]),
    necklace([choker(10), cord([(CX, 506), (CX, 524)], 3)], [pat.star(CX, 534, 13, "#F6C453", line="#D9962A")]),
    necklace([spline([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)]) for x, y in arc(CX, 500, 62, 150, 8, 172, 22)],
              [pat.heart(CX, 664, 12, "#FF4F7E")]),
    # a wide velvet choker with a cameo
    necklace([choker(20), spline([(CX, 490), (CX + 14, 506), (CX, 522), (CX - 14, 506)])],
             [pat.gem(CX, 506, 9, "#FFE6F0"), el("ellipse", cx=CX, cy=506, rx=13, ry=15, fill="none", stroke="#F6C453",
                                                stroke_width=2)]),
    # two fine chains, a flower on the lower one
    necklace([cord(NECK_CURVE(84), 5), cord(NECK_CURVE(124), 5)], [pat.flower(CX, 628, 11, "#FFFFFF", "#FF8FB0")]),
    # a lariat: a chain with a drop down the front
    necklace([cord(NECK_CURVE(100), 7), cord([(CX, 598), (CX, 640), (CX, 684)], 7),
              spline([(CX, 682), (CX + 14, 700), (CX, 726), (CX - 14, 700)])],
             [pat.gem(CX, 704, 8, "#B58CFF"), el("circle", cx=CX, cy=600, r=6, fill="#F6C453", stroke="#B98A2A",
                                                stroke_width=1.5)]),
    # a bib: a fine chain with a fan of graduated drops hanging at the front
    necklace([cord(NECK_CURVE(78), 5)] +
              [spline([(x, y - 2, T), (x + 6, y + length * 0.6), (x, y + length, T), (x - 6, y + length * 0.6)])
               for (x, y), length in zip(arc(CX, 500, 56, 78, 38, 142, 6), BIB_DROPS)],
              [pat.gem(x, y + length * 0.6, 3.5, c)
               for (x, y), length, c in zip(arc(CX, 500, 56, 78, 38, 142, 6), BIB_DROPS,
                                            ("#7FD8FF", "#FF6F9C", "#B58CFF", "#FFFFFF", "#B58CFF", "#FF6F9C", "#7FD8FF"))]),
]

def lens(shape, ex):
    r = 46
    if shape == "round":
        return spline([(ex, EYE_Y - r), (ex + r, EYE_Y), (ex, EYE_Y + r), (ex - r, EYE_Y)])
    if shape == "square":
        return spline([(ex - 50, EYE_Y - 40, T), (ex + 50, EYE_Y - 40, T), (ex + 48, EYE_Y + 34, T),
                       (ex - 48, EYE_Y + 34, T)])
    if shape == "cat":
        s = 1 if ex > CX else -1
        return spline([(ex - 44 * s, EYE_Y - 30), (ex + 40 * s, EYE_Y - 40), (ex + 62 * s, EYE_Y - 58, T),
                       (ex + 48 * s, EYE_Y + 10), (ex, EYE_Y + 40), (ex - 42 * s, EYE_Y + 16)])
    if shape == "heart":
        return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" %
                (ex, EYE_Y + 44, ex - 80, EYE_Y, ex - 44, EYE_Y - 70, ex, EYE_Y - 28,
                 ex + 44, EYE_Y - 70, ex + 80, EYE_Y, ex, EYE_Y + 44))
    if shape == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 58 if i % 2 == 0 else 30
            pts.append((ex + rr * math.cos(a), EYE_Y + 4 + rr * math.sin(a), T))
        return spline(pts)
    if shape == "oval":
        return spline([(ex, EYE_Y - 34), (ex + 54, EYE_Y), (ex, EYE_Y + 34), (ex - 54, EYE_Y)])
    if shape == "wide":
        return spline([(ex - 52, EYE_Y - 24, T), (ex + 52, EYE_Y - 24, T), (ex + 50, EYE_Y + 22, T),
                       (ex - 50, EYE_Y + 22, T)])
    if shape == "big":
        return spline([(ex + 60 * math.cos(math.radians(45 * k)), EYE_Y + 56 * math.sin(math.radians(45 * k)))
                       for k in range(8)])
    if shape == "flower":
        return spline([(ex + (54 if k % 2 == 0 else 40) * math.cos(math.radians(30 * k)),
                        EYE_Y + (54 if k % 2 == 0 else 40) * math.sin(math.radians(30 * k))) for k in range(12)])
    if shape == "butterfly":
        s = 1 if ex > CX else -1
        return spline([(ex - 40 * s, EYE_Y - 34), (ex + 30 * s, EYE_Y - 52), (ex + 64 * s, EYE_Y - 40),
                       (ex + 52 * s, EYE_Y + 20), (ex + 10 * s, EYE_Y + 40), (ex - 36 * s, EYE_Y + 26)])
    if shape == "hex":
        return spline([(ex - 26, EYE_Y - 42, T), (ex + 26, EYE_Y - 42, T), (ex + 52, EYE_Y, T), (ex + 26, EYE_Y + 42, T),
                       (ex - 26, EYE_Y + 42, T), (ex - 52, EYE_Y, T)])
    return spline([(ex - 50, EYE_Y - 36), (ex + 50, EYE_Y - 36), (ex + 40, EYE_Y + 30), (ex, EYE_Y + 44),
                   (ex - 40, EYE_Y + 30)])


class Glasses(Accessory):
    """Frames are drawn as thick outlines with see-through lenses."""

    def __init__(self, shape, lens_color):
        self.outlines = [lens(shape, ex) for ex in (CX - EYE_DX, CX + EYE_DX)]
        bridge = cord([(CX - 24, EYE_Y - 10), (CX, EYE_Y - 18), (CX + 24, EYE_Y - 10)], 8)
        lenses = [path(o, fill=lens_color, opacity=0.4) for o in self.outlines]
        shine = [path("M%d,%d l20,-20" % (ex - 24, EYE_Y - 4), stroke="#FFFFFF", stroke_width=6,
                      stroke_linecap="round", opacity=0.85) for ex in (CX - EYE_DX, CX + EYE_DX)]
        super().__init__([bridge], lenses + shine, box=(220, 240, 500, 400))

    def svg(self):
        svg = super().svg()
        rims = [path(o, fill="none", stroke=LINE, stroke_width=14 + 2 * LINE_W, stroke_linejoin="round")
                for o in self.outlines]
        fills = [path(o, fill="none", stroke=BASE, stroke_width=14, stroke_linejoin="round") for o in self.outlines]
        svg.add(*(rims + fills))
        return svg


GLASSES = [Glasses("round", "#9FD8FF"), Glasses("cat", "#FF9AC8"), Glasses("heart", "#FF6F9C"),
           Glasses("square", "#B0A0FF"), Glasses("star", "#FFD24A"), Glasses("aviator", "#7A5A4A"),
           Glasses("oval", "#B8F0D8"), Glasses("hex", "#FFC08A"), Glasses("wide", "#5A4A6A"),
           Glasses("big", "#FFE08A"), Glasses("flower", "#FFB3D0"), Glasses("butterfly", "#C9B6F2")]

HAND_X, HAND_Y = 526, 930  # the right hand holds the purse's handle


def purse(body_pts, handle_top, detail):
    handle = cord(arc(HAND_X, HAND_Y + 30, 30, handle_top, 180, 360, 10), 9)
    return Accessory([handle, spline(body_pts)], detail, box=(440, 880, 620, 1120))


PURSES = [
    purse([(470, 964, T), (582, 964, T), (596, 1060, T), (456, 1060, T)], 40,
          [el("rect", x=512, y=968, width=28, height=20, rx=4, fill="#E8B84A")]),
    purse([(526, 958), (586, 1000), (586, 1050), (526, 1080), (466, 1050), (466, 1000)], 36,
          [pat.flower(526, 1020, 14, "#FFFFFF", "#FF8FB0")]),
    purse([(526, 1090, T), (456, 1010), (476, 960), (526, 980, T), (576, 960), (596, 1010)], 40,
          [pat.gem(526, 1020, 9, "#FFFFFF")]),
    purse([(462, 960, T), (590, 960, T), (606, 1100, T), (446, 1100, T)], 40, [pat.bow(526, 990, 22)]),
    purse([(476, 968), (576, 968), (590, 1060), (526, 1090), (462, 1060)], 44,
          pat.buttons(526, 990, 1060, 30)),
    purse([(526, 950, T), (550, 1000, T), (604, 1006, T), (562, 1040, T), (576, 1096, T), (526, 1066, T),
           (476, 1096, T), (490, 1040, T), (448, 1006, T), (502, 1000, T)], 26, [pat.gem(526, 1030, 8, "#FF6F9C")]),
    purse([(526, 962), (584, 990), (596, 1040), (560, 1082), (492, 1082), (456, 1040), (468, 990)], 38,
          [pat.star(526, 1030, 14, "#F6C453")]),
    # a clutch on a long strap: the strap's ends reach the flap
    purse([(462, 958, T), (590, 958, T), (590, 1010, T), (462, 1010, T)], 70,
          [el("rect", x=462, y=958, width=128, height=18, fill="#FFFFFF", opacity=0.7), pat.gem(526, 974, 7, "#7FD8FF")]),
    # a round canteen bag
    purse([(526 + 58 * math.cos(math.radians(45 * k)), 1020 + 58 * math.sin(math.radians(45 * k))) for k in range(8)], 40,
          [pat.heart(526, 1022, 14, "#FF4F7E")]),
    # a bucket bag, wider at the top
    purse([(452, 956, T), (600, 956, T), (578, 1096, T), (474, 1096, T)], 34,
          [el("rect", x=452, y=978, width=148, height=12, fill="#F6C453", opacity=0.9)]),
    # a basket, half round
    purse([(452, 990, T), (600, 990, T), (590, 1046), (526, 1086), (462, 1046)], 64,
          [pat.flower(492 + 34 * k, 1030, 9, "#FFFFFF", "#F6C453") for k in range(3)]),
    # an envelope clutch: its flap is the jewel-coloured picture's line
    purse([(456, 972, T), (596, 972, T), (596, 1056, T), (456, 1056, T)], 52,
          [path("M456,972 L526,1018 L596,972", fill="none", stroke="#FFFFFF", stroke_width=5, opacity=0.8),
           pat.gem(526, 1018, 8, "#FF6F9C")]),
]

class Pair(Accessory):
    """A piece worn on both sides (earrings, bracelets): drawn once at the right ear or wrist,
    its shading and light fitted to that one, and mirrored onto the left. Its lines are finer
    than a garment's, as its tile shows it up close."""

    def __init__(self, parts, detail, box, folds=(), weight=0.45, onto=None):
        super().__init__(parts, detail, folds, box, weight=weight)
        self.onto = onto

    def svg(self, colour=None):
        return mirrored(super().svg(colour), self.onto)

    def print_svg(self, kind):
        return mirrored(super().print_svg(kind), self.onto)


def mirrored(svg, onto=None):
    """The drawing and its mirror image about the girl's centre line, or placed on the left
    by the transform `onto` (her relaxed right arm's, for a bracelet)."""
    svg.body = [group(svg.body), group(svg.body, transform=onto or "matrix(-1,0,0,1,%g,0)" % (2 * CX))]
    return svg


def bounds(points, margin):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def glint(x, y, r=4.5):
    """The small four-pointed sparkle of light on polished jewellery."""
    return pat.sparkle(x, y, r, line="#E8D9A8")


def earrings(drop, detail, folds=()):
    """An earring hanging from the right lobe (drop: its outline points), and its mirror image."""
    return Pair([spline(drop)], detail, bounds(drop, 6), folds)


def hoops(cy, rx, ry, width, detail):
    return Pair([ring(516, cy, rx, ry, width)], detail, (516 - rx - 4, cy - ry - 4, 516 + rx + 4, cy + ry + 4))


def small_gem(x, y, r, colour):
    return pat.gem(x, y, r, colour, edge=1.2)


EARRINGS = [
    # a faceted stud round a gem
    earrings([(516, 344), (528, 356), (516, 368), (504, 356)], [small_gem(516, 356, 5.5, "#7FD8FF"), glint(522, 348, 3.5)],
             ["M516,344 V350 M528,356 H522 M516,368 V362 M504,356 H510"]),
    # a drop on a fine loop, a gem at its widest
    earrings([(516, 362), (536, 386), (532, 408), (516, 418), (500, 408), (496, 386)],
             [el("circle", cx=516, cy=357, r=4, fill="none", stroke="#E8B84A", stroke_width=1.6),
              small_gem(516, 398, 6, "#FF6F9C"), glint(506, 378)]),
    # a slim bar with a heart hanging below
    earrings([(513, 352, T), (519, 352, T), (519, 398, T), (513, 398, T)],
             [pat.heart(516, 410, 12, "#FF4F7E"), el("ellipse", cx=510, cy=404, rx=3, ry=2, fill="#FFFFFF", opacity=0.8),
              glint(516, 360, 3)]),
    # a long teardrop
    earrings([(516, 352), (530, 376), (526, 430), (516, 448), (506, 430), (502, 376)],
             [small_gem(516, 424, 7, "#B58CFF"), glint(510, 372)], ["M516,360 L516,408"]),
    # a bar with a star below
    earrings([(513, 350, T), (519, 350, T), (519, 388, T), (513, 388, T)],
             [pat.star(516, 402, 15, "#F6C453", line="#D9962A"), glint(522, 396, 3.5)]),
    # a stud with a pearl drop
    earrings([(516, 348), (528, 360), (516, 372), (504, 360)],
             [pat.pearl(516, 386, 11), small_gem(516, 360, 3.5, "#F6C453")], ["M510,354 L522,366 M522,354 L510,366"]),
    # hoops with a gem at the lobe
    hoops(390, 24, 34, 6, [small_gem(516, 357, 5, "#FF6F9C"), glint(496, 372)]),
    # a fine bar, a gem and a flower
    earrings([(514, 352, T), (518, 352, T), (518, 438, T), (514, 438, T)],
             [pat.flower(516, 446, 9, "#FFB3D0", "#F6C453"), small_gem(516, 396, 4.5, "#7FD8FF")]),
    # tassels under a gold cap
    earrings([(512, 360, T), (520, 360, T), (536, 452, T), (496, 452, T)],
             [el("rect", x=509, y=352, width=14, height=12, rx=4, fill="#F6C453", stroke="#B98A2A", stroke_width=1.2),
              small_gem(516, 357, 3, "#FFFFFF")],
             ["M%d,372 L%d,448" % (516 + d, 516 + 2.2 * d) for d in (-6, -3, 0, 3, 6)]),
    # faceted triangles
    earrings([(516, 352, T), (546, 426, T), (486, 426, T)], [small_gem(516, 402, 6, "#7FD8FF"), glint(506, 380)],
             ["M516,352 L516,402 M546,426 L516,402 M486,426 L516,402"]),
    # big hoops
    hoops(404, 30, 48, 5, [small_gem(516, 452, 6, "#B58CFF"), glint(490, 380), glint(544, 430, 3)]),
    # crescent moons with a star
    earrings([(522, 352), (548, 392), (528, 436), (532, 392)], [pat.star(512, 392, 8, "#F6C453", line="#D9962A"),
                                                                 glint(540, 380, 3.5)]),
]

def blossom(x, y, r, turn=0.0):
    """Five petals r long round (x, y), each narrowing towards the heart so that a notch parts
    it from the next: the petals' outlines, a crease between two and a vein down each as fold
    lines, and a light on each."""
    petals, veins, lights = [], [], []
    for k in range(5):
        notch = math.radians(-54 + 72 * k + turn)
        veins.append("M%.1f,%.1f L%.1f,%.1f" % (x + 0.3 * r * math.cos(notch), y + 0.3 * r * math.sin(notch),
                                                x + 0.8 * r * math.cos(notch), y + 0.8 * r * math.sin(notch)))
        a = math.radians(-90 + 72 * k + turn)
        along, across = (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))

        def at(u, v):
            return x + r * (u * along[0] + v * across[0]), y + r * (u * along[1] + v * across[1])
        petals.append(spline([at(0.1, 0), at(0.5, 0.4), at(0.88, 0.34), at(1.0, 0), at(0.88, -0.34), at(0.5, -0.4)]))
        veins.append("M%.1f,%.1f L%.1f,%.1f" % (*at(0.4, 0), *at(0.78, 0)))
        lights.append(el("ellipse", cx=at(0.72, -0.16)[0], cy=at(0.72, -0.16)[1], rx=r * 0.13, ry=r * 0.08,
                         fill="#FFFFFF", opacity=0.75, transform="rotate(%.1f %.1f %.1f)" % (
                             math.degrees(a), *at(0.72, -0.16))))
    return petals, veins, lights


def flower_heart(x, y, r):
    """A flower's golden heart: a disc ringed with fine dots of pollen."""
    return group([el("circle", cx=x, cy=y, r=r, fill="#F6C453", stroke="#D99A2B", stroke_width=1.5)] +
                 [el("circle", cx=x + 0.62 * r * math.cos(math.radians(45 * k)), cy=y + 0.62 * r * math.sin(
                     math.radians(45 * k)), r=max(0.9, r * 0.12), fill="#C97A1E") for k in range(8)] +
                 [el("circle", cx=x - 0.3 * r, cy=y - 0.3 * r, r=r * 0.25, fill="#FFFFFF", opacity=0.8)])


def leaf(x, y, angle, length, colour="#7CC98A", line="#4E9A5E"):
    """A pointed leaf from (x, y) at angle (degrees) with its midrib."""
    a = math.radians(angle)
    ux, uy, vx, vy = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
    tip = (x + length * ux, y + length * uy)
    c1 = (x + 0.5 * length * ux + 0.32 * length * vx, y + 0.5 * length * uy + 0.32 * length * vy)
    c2 = (x + 0.5 * length * ux - 0.32 * length * vx, y + 0.5 * length * uy - 0.32 * length * vy)
    d = "M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (x, y, *c1, *tip, *c2, x, y)
    rib = "M%.1f,%.1f L%.1f,%.1f" % (x, y, x + 0.8 * length * ux, y + 0.8 * length * uy)
    return group([path(d, fill=colour, stroke=line, stroke_width=1.5, stroke_linejoin="round"),
                  path(rib, fill="none", stroke=line, stroke_width=1.2, stroke_linecap="round")])


def flower_clip(x, y, r=32):
    """A five-petal flower clip: the petals are the tinted piece, a vein down each, and a
    golden heart."""
    petals, veins, lights = blossom(x, y, r)
    return Accessory(petals, lights + [flower_heart(x, y, r * 0.3)], veins, box=(x - r, y - r, x + r, y + r),
                     weight=0.7)


# The flower crown: three large flowers on a fine vine over the top of the head, two buds at
# its ends and leaves between them; its tile shows the three flowers.
CROWN_ARC = (CX, 300, 180, 214)  # the ellipse over the head the vine follows
CROWN_FLOWERS = ((239, 34, 12), (270, 40, 0), (301, 34, -12), (216, 17, 30), (324, 17, -30))  # angle, size, turn
CROWN_LEAVES = ((224, 1), (251, -1), (289, 1), (316, -1))  # angle on the arc, pointing along it (+1 clockwise)


def crown_point(angle):
    return arc(*CROWN_ARC, angle, angle, 1)[0]


def crown_leaf(angle, way):
    """A leaf on the vine at angle, pointing along it and a little out from the head."""
    t = math.radians(angle)
    along = math.degrees(math.atan2(CROWN_ARC[3] * math.cos(t) * way, -CROWN_ARC[2] * math.sin(t) * way))
    return leaf(*crown_point(angle), along - 16 * way, 30)


def top_knot(x, y):
    """The knot of a headband tied at the top: two plump ends and the knot between them."""
    return [spline([(x - 12, y - 8), (x - 44, y - 22), (x - 52, y + 4), (x - 12, y + 12)]),
            spline([(x + 12, y - 8), (x + 44, y - 22), (x + 52, y + 4), (x + 12, y + 12)]),
            spline([(x - 14, y - 14), (x + 14, y - 14), (x + 16, y + 16), (x - 16, y + 16)])]


def butterfly(x, y, s):
    """A butterfly clip: two pairs of wings, tinted, with spots, a body and antennae."""
    wing = lambda k, top: spline([(x + 3 * k, y - 2), (x + s * k * (0.9 if top else 0.7), y - s * (0.95 if top else -0.2)),
                                 (x + s * k * (1.15 if top else 0.95), y - s * (0.45 if top else -0.65)),
                                 (x + 3 * k, y + (2 if top else 10))])
    spots = [el("circle", cx=x + s * k * 0.62, cy=y - s * 0.5, r=s * 0.16, fill="#FFFFFF", opacity=0.75) for k in (-1, 1)]
    spots += [el("circle", cx=x + s * k * 0.55, cy=y + s * 0.38, r=s * 0.1, fill="#FFFFFF", opacity=0.75) for k in (-1, 1)]
    body = el("ellipse", cx=x, cy=y + 4, rx=4.5, ry=s * 0.42, fill="#5E4B6E")
    antennae = [path("M%.1f,%.1f q%.1f,-12 %.1f,-18" % (x + 1.5 * k, y - s * 0.3, 4 * k, 10 * k), fill="none",
                     stroke="#5E4B6E", stroke_width=2, stroke_linecap="round") for k in (-1, 1)]
    veins = ["M%.1f,%.1f L%.1f,%.1f" % (x + 4 * k, y, x + s * k * 0.8, y - s * 0.7) for k in (-1, 1)]
    return Accessory([wing(k, top) for k in (-1, 1) for top in (True, False)], spots + [body] + antennae, veins,
                     box=(x - s * 1.2, y - s, x + s * 1.2, y + s * 0.8), weight=0.7)


def flower_crown():
    flowers = [blossom(*crown_point(a), r, turn) for a, r, turn in CROWN_FLOWERS]
    return Accessory([cord(arc(*CROWN_ARC, 208, 332, 20), 6)] + [p for petals, _, _ in flowers for p in petals],
                     [crown_leaf(a, way) for a, way in CROWN_LEAVES] +
                     [light for _, _, lights in flowers for light in lights] +
                     [flower_heart(*crown_point(a), r * 0.3) for a, r, _ in CROWN_FLOWERS],
                     [v for _, veins, _ in flowers for v in veins], box=(160, 60, 560, 250), weight=0.6,
                     tile=(CX - 124, 30, 248, 130))


HAIRACC = [
    Accessory([spline([(478, 118), (540, 80), (550, 150), (478, 132)]),
               spline([(478, 118), (420, 76), (410, 150), (478, 132)])], [pat.gem(478, 124, 10, "#FF6F9C")],
              box=(400, 60, 560, 170)),
    # a padded headband knotted at the top
    Accessory([cord(arc(CX, 300, 182, 218, 200, 340, 20), 26)] + top_knot(CX, 86),
              [pat.gem(CX + 56 * k, 94 + abs(k) * 10, 5, "#FFFFFF") for k in (-2, -1, 1, 2)],
              top_knot(CX, 86)[2:] + ["M%.1f,%.1f q%d,-4 %d,-16" % (CX + 18 * k, 80, 14 * k, 30 * k) for k in (-1, 1)],
              box=(160, 60, 560, 250)),
    flower_clip(478, 128),
    Accessory([spline([(300, 110, T), (316, 50, T), (338, 92, T), (CX, 36, T), (382, 92, T), (404, 50, T),
                       (420, 110, T), (CX, 100)])], [pat.gem(CX, 76, 9, "#FF6F9C"), pat.gem(316, 66, 5, "#7FD8FF"),
                                                     pat.gem(404, 66, 5, "#7FD8FF")], box=(290, 30, 430, 115)),
    Accessory([spline([(440 + 20 * k, 110 + 14 * k, T), (452 + 20 * k, 104 + 14 * k, T),
                       (470 + 20 * k, 124 + 14 * k, T), (458 + 20 * k, 130 + 14 * k, T)]) for k in range(3)],
              [pat.star(452 + 20 * k, 110 + 14 * k, 10, "#F6C453") for k in range(3)], box=(430, 90, 520, 170)),
    # a butterfly clip over the right temple
    butterfly(470, 118, 42),
    Accessory([cord(arc(CX, 300, 182, 218, 200, 340, 20), 16),
               spline([(CX + 118, 92), (CX + 170, 56), (CX + 178, 118)]), spline([(CX + 118, 92), (CX + 64, 50), (CX + 58, 112)])],
              [pat.gem(CX + 118, 92, 9, "#FFFFFF")], box=(160, 40, 560, 250)),
    # three puffy heart clips up the left temple, each with a gem
    Accessory([pat.heart_d(238 + 20 * k, 206 - 42 * k, 17 - 2 * k) for k in range(3)],
              [shape for k in range(3) for shape in (
                  el("ellipse", cx=229 + 20 * k, cy=196 - 42 * k, rx=5 - 0.5 * k, ry=3.5, fill="#FFFFFF", opacity=0.75,
                     transform="rotate(-30 %d %d)" % (229 + 20 * k, 196 - 42 * k)),
                  pat.gem(238 + 20 * k, 206 - 42 * k, 4.5, "#FF6F9C", edge=1.5))],
              box=(200, 100, 300, 240), weight=0.8),
    # cat ears on a band
    Accessory([cord(arc(CX, 300, 182, 218, 200, 340, 20), 14),
               spline([(256, 130, T), (262, 50, T), (318, 96, T)]), spline([(464, 130, T), (458, 50, T), (402, 96, T)])],
              [path("M268,110 L272,72 L304,98 Z", fill="#FFB3D0"), path("M452,110 L448,72 L416,98 Z", fill="#FFB3D0")],
              box=(160, 40, 560, 250)),
    # a beret over the right side, gathered in pleats round its stalk, on a band
    Accessory([spline([(300, 100), (380, 48), (480, 50), (548, 98), (528, 128), (420, 118), (312, 126)]),
               spline([(312, 112, T), (528, 114, T), (526, 132), (420, 126), (314, 130)])],
              [el("circle", cx=424, cy=46, r=8, fill="#F6C453", stroke="#B98A2A", stroke_width=1.5)],
              ["M424,54 Q%d,%d %d,%d" % (424 + dx * 0.4, 80, 424 + dx, 108) for dx in (-100, -56, -14, 30, 72, 108)],
              box=(290, 30, 560, 140)),
    # two slim barrettes over the left temple
    Accessory([spline([(222 + 12 * k, 170 - 34 * k, T), (280 + 12 * k, 150 - 34 * k, T), (282 + 12 * k, 162 - 34 * k, T),
                       (224 + 12 * k, 182 - 34 * k, T)]) for k in range(2)],
              [pat.gem(252 + 12 * k, 166 - 34 * k, 5, "#7FD8FF") for k in range(2)], box=(210, 100, 300, 190)),
    # a crown of flowers with leaves between them
    flower_crown(),
]


# Bracelets: a band round the right wrist is seen as the front half of a ring, its top and
# bottom edges bowing down towards the viewer, so even one bracelet alone on its tile reads as
# a bangle and not as a patch of the sleeve. Everything is drawn round the right wrist and
# turned onto the left one with her relaxed arm.
WRIST_OUTER = ((526, 820), (536, 888))  # the arm's outline beside the wrist, outer side
WRIST_INNER = ((490, 826), (506, 896))  # and inner side
BRACELET_BOX = (478, 836, 548, 904)  # round the right wrist


def wrist_edges(y, grow):
    """The x of the wrist's inner and outer outline at height y, widened by grow each side."""
    def along(edge):
        (x0, y0), (x1, y1) = edge
        return x0 + (y - y0) * (x1 - x0) / (y1 - y0)
    return along(WRIST_INNER) - grow, along(WRIST_OUTER) + grow


def wrist_arc(y, grow, steps=10, a0=0, a1=180):
    """Points of the front half of the ring round the right wrist at height y (its sides at y,
    its front lower by a third of its radius), from angle a0 (outer side) to a1 (inner side)."""
    inner, outer = wrist_edges(y, grow)
    cx, r = (inner + outer) / 2, (outer - inner) / 2
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             y + r * 0.34 * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]


def band(y, height, grow):
    """The outline points of a band round the right wrist from height y down by height."""
    top, bottom = wrist_arc(y, grow), wrist_arc(y + height, grow)
    return [(*top[0], T)] + top[1:-1] + [(*top[-1], T), (*bottom[-1], T)] + bottom[-2:0:-1] + [(*bottom[0], T)]


def on_arc(y, grow, angles):
    """Points of the ring at height y at the given angles (90: the front)."""
    return [wrist_arc(y, grow, 1, a, a)[0] for a in angles]


def shine(y, height, grow):
    """A thin light line along the upper part of a band: the polish of a bangle."""
    return path(spline(wrist_arc(y + height * 0.3, grow - 2, 8, 25, 155), closed=False), fill="none",
                stroke="#FFFFFF", stroke_width=2.2, stroke_linecap="round", opacity=0.75)


def outline(shape):
    """Path data of one outline round the right wrist: a band's points, or a bead as (x, y, r)."""
    if len(shape) == 3 and not isinstance(shape[0], tuple):
        return circle_d(*shape)
    return spline(shape)


def bracelet(shapes, detail):
    """A bracelet of outlines round the right wrist, mirrored onto the left, with its second picture."""
    return Pair([outline(shape) for shape in shapes], detail, BRACELET_BOX, weight=0.55, onto=RELAXED)


def beads(y, grow, count, r):
    """Round beads, (x, y, r), side by side along the front of the ring."""
    return [(x, by, r) for x, by in on_arc(y, grow, [180 * (k + 0.5) / count for k in range(count)])]


FRONT = 90  # the angle of the ring's front
BRACELETS = [
    # a polished bangle with one gem
    bracelet([band(852, 13, 5)], [shine(852, 13, 5), pat.gem(*on_arc(858, 5, [FRONT])[0], 6, "#7FD8FF")]),
    # a band high on the wrist with a heart charm hanging from its front, above the hand
    bracelet([band(842, 10, 4)], [shine(842, 10, 4)] + [
        shape for x, y in on_arc(852, 4, [FRONT]) for shape in (
            el("circle", cx=x, cy=y + 3, r=3, fill="none", stroke="#E8B84A", stroke_width=2),
            pat.heart(x, y + 12, 8, "#FF4F7E"))]),
    # a strand of pearls
    bracelet(beads(862, 6, 6, 5.5), [pat.pearl(x, y, 5) for x, y, _ in beads(862, 6, 6, 5)]),
    # a watch: a slim strap and a round face
    bracelet([band(856, 8, 3)] + beads(860, 6, 1, 11),
             [shape for x, y in on_arc(860, 6, [FRONT]) for shape in (
                 el("circle", cx=x, cy=y, r=8, fill="#FFFFFF", stroke="#9A8CA3", stroke_width=2),
                 path("M%g,%g L%g,%g L%g,%g" % (x, y - 5, x, y, x + 4, y + 2), fill="none", stroke="#5E4B6E",
                      stroke_width=1.8, stroke_linecap="round"))]),
    # a band with three stars
    bracelet([band(852, 12, 5)], [shine(852, 12, 5)] + [pat.star(x, y, 6, "#F6C453") for x, y in on_arc(858, 5, (45, 90, 135))]),
    # a band with a big flower
    bracelet([band(854, 9, 4)], [shine(854, 9, 4), pat.flower(*on_arc(859, 4, [FRONT])[0], 7, "#FFB3D0", "#F6C453")]),
    # a cuff set with a diagonal of three gems
    bracelet([band(848, 22, 6)], [shine(848, 22, 6)] + [pat.gem(x, y + dy, 4, "#FF6F9C")
                                                        for (x, y), dy in zip(on_arc(859, 6, (60, 90, 120)), (-6, 0, 6))]),
    # a ribbon tied in a bow
    bracelet([band(850, 6, 3)], [pat.bow(*on_arc(853, 3, [FRONT])[0], 9)]),
    # a wide cuff with two engraved rims and a row of gems
    bracelet([band(846, 24, 7)], [shine(846, 24, 7)] + [
        path(spline(wrist_arc(846 + dy, 5, 8, 10, 170), closed=False), fill="none", stroke="#9A8CA3", stroke_width=1.6,
             opacity=0.8) for dy in (5, 19)] + [pat.gem(x, y, 3.5, "#7FD8FF") for x, y in on_arc(858, 7, (50, 90, 130))]),
    # a fine chain of links high on the wrist, its charms hanging above the hand
    bracelet(beads(848, 5, 9, 3.2),
             [shape for (x, y), charm in zip(on_arc(849, 5, (50, 90, 130)), ("heart", "gem", "star")) for shape in (
                 el("circle", cx=x, cy=y + 3.5, r=2, fill="none", stroke="#E8B84A", stroke_width=1.4),
                 pat.heart(x, y + 11, 6.5, "#FF4F7E") if charm == "heart" else
                 small_gem(x, y + 10, 4.5, "#7FD8FF") if charm == "gem" else
                 pat.star(x, y + 11, 7, "#F6C453", line="#D9962A"))]),
    # two slim bangles stacked
    bracelet([band(848, 6, 4), band(862, 6, 6)], [shine(848, 6, 4), shine(862, 6, 6)] +
             [pat.gem(x, y, 3, "#FFFFFF") for x, y in on_arc(851, 4, [FRONT]) + on_arc(865, 6, [FRONT])]),
    # round beads in three colours
    bracelet(beads(862, 6, 6, 6),
             [el("circle", cx=x, cy=y, r=5, fill=c, opacity=0.9) for (x, y, _), c in
              zip(beads(862, 6, 6, 6), ["#FFB3D0", "#B8F0D8", "#FFE08A"] * 2)]),
]


VEIL_SCALLOPS = 5  # scallops on each half of a scalloped veil's hem


def veil_hem(length, width, u):
    """The point of a veil's hem at u (1 its right corner, 0 the middle of its back)."""
    return CX + width * u, length + 18 * (1 - u * u)


def veil(length, width, front, detail, scallops=False):
    """A veil falling from the back of the head, its hem plain or in scallops above a seam
    (a lace edge), under its headpiece."""
    if scallops:
        step = 1 / (2 * VEIL_SCALLOPS)
        hem = [(*veil_hem(length, width, 1 - j * step), not j % 2) for j in range(2 * VEIL_SCALLOPS)]
        hem = [(x, y + (12 if not corner else 0), corner) for x, y, corner in hem] + [veil_hem(length, width, 0)]
        edge = [spline([veil_hem(length - 12, width - 6, u * k) for u in (0.97, 0.75, 0.5, 0.25, 0)], closed=False)
                for k in (-1, 1)]
    else:
        hem = [(CX + width, length, T), (CX + width * 0.5, length + 14), (CX, length + 18)]
        edge = []
    back = spline(symmetric([(CX, 70), (440, 84), (520, 160), (540 + width * 0.3, 420)] + hem))
    folds = ["M%d,200 q%d,%d %d,%d" % (CX + 120 * k, 40 * k, (length - 200) / 2, 90 * k, length - 220) for k in (-1, 1)]
    back_piece = Piece([back], folds + edge, [], (CX - width - 20, 60, CX + width + 20, length + 20), opacity=0.82)
    return Accessory(front, detail, box=(200, 40, 520, 220)), back_piece


VEILS = [
    veil(900, 240, [cord(arc(CX, 300, 180, 214, 200, 340, 20), 20)],
         [pat.flower(CX + 70 * k, 96 + abs(k) * 14, 12, "#FFFFFF", "#FFD25A") for k in (-2, -1, 0, 1, 2)]),
    veil(640, 200, [spline([(300, 110, T), (330, 60, T), (CX, 90, T), (390, 60, T), (420, 110, T), (CX, 100)])],
         [pat.gem(CX, 84, 8, "#7FD8FF")], scallops=True),
    veil(1200, 300, [cord(arc(CX, 300, 184, 218, 205, 335, 20), 14)],
         [pat.pearl(CX + 28 * k, 84 + abs(k) * 2.2 * abs(k), 6)
          for k in range(-5, 6)]),
    veil(1400, 320, [spline([(CX - 60, 104), (CX, 60), (CX + 60, 104), (CX, 118)])],
         [pat.flower(CX, 92, 18, "#FFE6F0", "#F6C453")], scallops=True),
    veil(520, 190, [cord(arc(CX, 300, 182, 216, 200, 340, 20), 12),
                    spline([(CX + 110, 110), (CX + 150, 80), (CX + 160, 130)])],
         [pat.bow(CX + 130, 106, 24, "#FFFFFF", "#D8CFE0")]),
    veil(1050, 260, [spline([(290, 106), (CX, 72), (430, 106), (CX, 96)])],
         [pat.star(CX + 40 * k, 88 + abs(k) * 6, 8, "#F6C453") for k in (-1, 0, 1)], scallops=True),
    veil(760, 230, [cord(arc(CX, 300, 182, 216, 200, 340, 20), 18)],
         [pat.heart(CX + 60 * k, 90 + abs(k) * 10, 9, "#FF4F7E") for k in (-2, -1, 0, 1, 2)]),
    veil(1300, 280, [spline([(CX - 90, 108), (CX - 40, 64), (CX + 40, 64), (CX + 90, 108), (CX, 96)])],
         [pat.gem(CX + 30 * k, 84, 6, "#B58CFF") for k in (-1, 0, 1)], scallops=True),
    # a cathedral veil under a band of pearls
    veil(1480, 340, [cord(arc(CX, 300, 182, 216, 200, 340, 20), 16)],
         [pat.pearl(CX + 40 * k, 86 + abs(k) * 8, 7) for k in range(-3, 4)]),
    # a short veil behind a comb of stars
    veil(580, 250, [spline([(CX - 70, 110, T), (CX + 70, 110, T), (CX + 60, 84), (CX, 72), (CX - 60, 84)])],
         [pat.star(CX + 34 * k, 92, 9, "#F6C453") for k in (-1, 0, 1)], scallops=True),
    # a waist-long veil under a crown of flowers
    veil(980, 220, [spline([(x, y - 12), (x + 12, y), (x, y + 12), (x - 12, y)]) for x, y in arc(CX, 300, 180, 214, 215, 325, 6)],
         [el("circle", cx=x, cy=y, r=5, fill="#F6C453") for x, y in arc(CX, 300, 180, 214, 215, 325, 6)]),
    # a wide veil under a big bow at the back of the head
    veil(860, 300, [spline([(CX, 96), (CX - 70, 56), (CX - 84, 120), (CX, 108), (CX + 84, 120), (CX + 70, 56)])],
         [pat.gem(CX, 100, 9, "#FFFFFF")], scallops=True),
]
