"""Accessories (belts, necklaces, glasses, purses, earrings, hair accessories, bracelets,
veils), each a tintable piece with one jewel-coloured second picture."""
import math

from svg import Svg, CX, spline, symmetric, mirror, path, group, el
from body import LINE_W, both, arm_outline, torso_half_width, EYE_Y, EYE_DX
from wardrobe import Piece, T, LINE, BASE
import patterns as pat


def ring(cx, cy, rx, ry, width):
    """Closed outlines of an elliptic band (outer, then inner drawn as a hole)."""
    return ("M%.1f,%.1f a%.1f,%.1f 0 1 0 %.1f,0 a%.1f,%.1f 0 1 0 %.1f,0 Z "
            "M%.1f,%.1f a%.1f,%.1f 0 1 1 %.1f,0 a%.1f,%.1f 0 1 1 %.1f,0 Z" % (
                cx - rx, cy, rx, ry, 2 * rx, rx, ry, -2 * rx,
                cx - rx + width, cy, rx - width, ry - width, 2 * (rx - width), rx - width, ry - width,
                -2 * (rx - width)))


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

    def __init__(self, parts, detail, folds=(), box=(200, 100, 520, 1100)):
        super().__init__(parts, folds, ["gems"], box)
        self.detail = detail

    def print_svg(self, kind):
        svg = Svg()
        svg.add(self.sheen(svg), group(self.detail))
        return svg


def belt(top, bottom, detail, margin=12):
    half_top, half_bottom = torso_half_width(top) + margin, torso_half_width(bottom) + margin
    right = [(CX, top), (CX + half_top, top, T), (CX + half_bottom, bottom, T), (CX, bottom)]
    return Accessory([spline(symmetric(right))], detail, box=(CX - 120, top, CX + 120, bottom))


BELTS = [
    belt(736, 762, [el("rect", x=CX - 20, y=731, width=40, height=36, rx=6, fill="none", stroke="#E8B84A",
                       stroke_width=7), el("rect", x=CX - 3, y=740, width=6, height=18, fill="#E8B84A")]),
    belt(720, 778, pat.buttons(CX + 40, 736, 780, 24) + pat.buttons(CX - 40, 736, 780, 24)),
    belt(740, 756, [pat.gem(CX + 60 * k, 748, 7, c) for k, c in ((-1, "#7FD8FF"), (0, "#FF6F9C"), (1, "#B58CFF"))]),
    belt(728, 770, [pat.bow(CX + 70, 750, 30)]),
    belt(738, 760, [pat.star(CX + 30 * k, 749, 8, "#F6C453") for k in range(-3, 4)]),
    belt(734, 764, [pat.heart(CX, 752, 14, "#FF4F7E")]),
    belt(744, 754, [pat.gem(CX + 26 * k, 749, 4, "#FFFFFF") for k in range(-4, 5)], margin=8),
    belt(724, 774, [el("rect", x=CX - 34, y=730, width=68, height=40, rx=10, fill="#F6C453", stroke="#B98A2A",
                       stroke_width=3), pat.gem(CX, 750, 9, "#FF6F9C")]),
    # a ring buckle on a wide sash
    belt(726, 772, [el("circle", cx=CX + 40, cy=749, r=20, fill="none", stroke="#E8B84A", stroke_width=8)]),
    # a chain of little links
    belt(742, 756, [el("ellipse", cx=CX + 22 * k, cy=749, rx=9, ry=6, fill="none", stroke="#E8B84A", stroke_width=3)
                    for k in range(-5, 6)], margin=8),
    belt(730, 768, [pat.flower(CX - 50, 749, 13, "#FFFFFF", "#F6C453"), pat.flower(CX + 50, 749, 13, "#FFFFFF", "#F6C453")]),
    belt(734, 766, [pat.bow(CX - 74, 750, 22), pat.gem(CX, 750, 8, "#7FD8FF")]),
]

NECK_CURVE = lambda depth: arc(CX, 500, 56, depth, 0, 180, 16)
NECKLACES = [
    Accessory([cord(arc(CX, 470, 34, 46, 20, 160), 14)], [pat.heart(CX, 518, 10, "#FF4F7E")]),
    Accessory([cord(NECK_CURVE(110), 6)], [pat.gem(CX, 616, 12, "#7FD8FF")]),
    Accessory([cord(NECK_CURVE(96), 7), cord(NECK_CURVE(130), 7)],
              [pat.star(CX, 638, 14, "#F6C453"), pat.gem(CX, 602, 7, "#FF6F9C")]),
    Accessory([spline([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)]) for x, y in arc(CX, 510, 54, 80, 10, 170, 14)],
              [pat.gem(CX, 592, 9, "#FFFFFF")]),
    Accessory([spline(symmetric([(CX, 548), (400, 534), (444, 556), (430, 600), (CX, 590)]))],
              [pat.bow(CX, 560, 16)]),
    Accessory([cord(NECK_CURVE(150), 5)], [pat.flower(CX, 656, 12, "#FFB3D0", "#F6C453")]),
    Accessory([cord(arc(CX, 470, 36, 44, 20, 160), 10)], [pat.star(CX, 524, 12, "#F6C453")]),
    Accessory([spline([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)]) for x, y in arc(CX, 500, 62, 150, 8, 172, 22)],
              [pat.heart(CX, 664, 12, "#FF4F7E")]),
    # a wide velvet choker with a cameo
    Accessory([cord(arc(CX, 468, 35, 44, 18, 162), 20)], [pat.gem(CX, 512, 11, "#FFE6F0")]),
    # two fine chains, a flower on the lower one
    Accessory([cord(NECK_CURVE(84), 5), cord(NECK_CURVE(124), 5)], [pat.flower(CX, 628, 11, "#FFFFFF", "#FF8FB0")]),
    # a lariat: a chain with a drop down the front
    Accessory([cord(NECK_CURVE(100), 6), cord([(CX, 598), (CX, 640), (CX, 690)], 6)], [pat.gem(CX, 700, 10, "#B58CFF")]),
    # round beads all the way round, a star at the front
    Accessory([spline([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)], tension=1.6)
               for x, y in arc(CX, 500, 58, 104, 10, 170, 18)], [pat.star(CX, 622, 13, "#F6C453")]),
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

LOBE = (516, 356)


def earrings(drop, detail):
    parts = [spline(p) for p in both(drop)]
    return Accessory(parts, detail + [group(detail, transform="translate(720,0) scale(-1,1)")],
                     box=(160, 330, 560, 480))


EARRINGS = [
    earrings([(516, 346), (526, 356), (516, 366), (506, 356)], [pat.gem(516, 356, 6, "#7FD8FF")]),
    earrings([(514, 350), (540, 380), (516, 420), (492, 382)], [pat.gem(516, 400, 6, "#FF6F9C")]),
    earrings([(512, 352, T), (520, 352, T), (520, 400, T), (512, 400, T)], [pat.heart(516, 410, 11, "#FF4F7E")]),
    earrings([(516, 352), (534, 372), (516, 450), (498, 372)], [pat.gem(516, 420, 8, "#B58CFF")]),
    earrings([(512, 350, T), (520, 350, T), (520, 390, T), (512, 390, T)], [pat.star(516, 402, 14, "#F6C453")]),
    earrings([(516, 350), (530, 364), (516, 378), (502, 364)],
             [pat.pearl(516, 389, 10)]),  # the drop hangs from the stud
    Accessory([ring(x, 390, 24, 34, 7) for x in (516, 204)], [pat.gem(x, 356, 5, "#FF6F9C") for x in (516, 204)],
              box=(160, 330, 560, 480)),
    earrings([(513, 352, T), (519, 352, T), (519, 440, T), (513, 440, T)],
             [pat.flower(516, 446, 9, "#FFB3D0", "#F6C453"), pat.gem(516, 396, 5, "#7FD8FF")]),
    # tassels
    earrings([(512, 352, T), (520, 352, T), (534, 452, T), (498, 452, T)], [pat.gem(516, 360, 5, "#F6C453")]),
    # triangles
    earrings([(516, 352, T), (544, 424, T), (488, 424, T)], [pat.gem(516, 400, 6, "#7FD8FF")]),
    # big hoops
    Accessory([ring(x, 404, 30, 48, 6) for x in (516, 204)], [pat.gem(x, 450, 6, "#B58CFF") for x in (516, 204)],
              box=(160, 330, 560, 480)),
    # crescent moons
    earrings([(522, 352), (548, 392), (528, 436), (532, 392)], [pat.star(512, 392, 8, "#F6C453")]),
]

def flower_clip(x, y, r=20):
    """A five-petal flower clip: the petals are the tinted piece, with a crease into each
    notch between two, and a gold jewel at the heart."""
    angles = [math.radians(-90 + 72 * k) for k in range(5)]
    petal = 0.64 * r
    petals = [spline([(x + r * math.cos(a) + petal * math.cos(b), y + r * math.sin(a) + petal * math.sin(b))
                      for b in [math.radians(45 * k) for k in range(8)]]) for a in angles]
    notches = [a + math.pi / 5 for a in angles]
    creases = ["M%.1f,%.1f L%.1f,%.1f" % (x + 0.5 * r * math.cos(a), y + 0.5 * r * math.sin(a),
                                          x + 0.9 * r * math.cos(a), y + 0.9 * r * math.sin(a)) for a in notches]
    shine = [el("ellipse", cx=x + 1.15 * r * math.cos(a), cy=y + 1.15 * r * math.sin(a) - 2, rx=3.5, ry=2.2,
                fill="#FFFFFF", opacity=0.7) for a in angles]
    return Accessory(petals, shine + [pat.gem(x, y, 9, "#F6C453")], creases,
                     box=(x - 2 * r, y - 2 * r, x + 2 * r, y + 2 * r))


HAIRACC = [
    Accessory([spline([(478, 118), (540, 80), (550, 150), (478, 132)]),
               spline([(478, 118), (420, 76), (410, 150), (478, 132)])], [pat.gem(478, 124, 10, "#FF6F9C")],
              box=(400, 60, 560, 170)),
    Accessory([cord(arc(CX, 300, 182, 218, 200, 340, 20), 22)], [pat.gem(CX + 60 * k, 88 + abs(k) * 8, 6, "#FFFFFF")
                                                                   for k in (-2, -1, 0, 1, 2)], box=(160, 70, 560, 250)),
    flower_clip(478, 128),
    Accessory([spline([(300, 110, T), (316, 50, T), (338, 92, T), (CX, 36, T), (382, 92, T), (404, 50, T),
                       (420, 110, T), (CX, 100)])], [pat.gem(CX, 76, 9, "#FF6F9C"), pat.gem(316, 66, 5, "#7FD8FF"),
                                                     pat.gem(404, 66, 5, "#7FD8FF")], box=(290, 30, 430, 115)),
    Accessory([spline([(440 + 20 * k, 110 + 14 * k, T), (452 + 20 * k, 104 + 14 * k, T),
                       (470 + 20 * k, 124 + 14 * k, T), (458 + 20 * k, 130 + 14 * k, T)]) for k in range(3)],
              [pat.star(452 + 20 * k, 110 + 14 * k, 10, "#F6C453") for k in range(3)], box=(430, 90, 520, 170)),
    Accessory([spline([(240, 110), (330, 56), (440, 50), (520, 90), (500, 124), (360, 110), (250, 136)])],
              [pat.pearl(360, 56, 12)],
              box=(230, 40, 530, 140)),
    Accessory([cord(arc(CX, 300, 182, 218, 200, 340, 20), 16),
               spline([(CX + 118, 92), (CX + 170, 56), (CX + 178, 118)]), spline([(CX + 118, 92), (CX + 64, 50), (CX + 58, 112)])],
              [pat.gem(CX + 118, 92, 9, "#FFFFFF")], box=(160, 40, 560, 250)),
    Accessory([spline([(226 + 18 * k, 206 - 40 * k, T), (244 + 18 * k, 196 - 40 * k, T), (258 + 18 * k, 214 - 40 * k, T),
                       (240 + 18 * k, 224 - 40 * k, T)]) for k in range(3)],
              [pat.heart(240 + 18 * k, 210 - 40 * k, 7, "#FF4F7E") for k in range(3)], box=(210, 100, 280, 240)),
    # cat ears on a band
    Accessory([cord(arc(CX, 300, 182, 218, 200, 340, 20), 14),
               spline([(256, 130, T), (262, 50, T), (318, 96, T)]), spline([(464, 130, T), (458, 50, T), (402, 96, T)])],
              [path("M268,110 L272,72 L304,98 Z", fill="#FFB3D0"), path("M452,110 L448,72 L416,98 Z", fill="#FFB3D0")],
              box=(160, 40, 560, 250)),
    # a beret over the right side
    Accessory([spline([(300, 96), (380, 46), (480, 50), (546, 100), (520, 134), (420, 120), (316, 124)])],
              [el("circle", cx=420, cy=44, r=9, fill="#F6C453")], box=(290, 30, 560, 140)),
    # two slim barrettes over the left temple
    Accessory([spline([(222 + 12 * k, 170 - 34 * k, T), (280 + 12 * k, 150 - 34 * k, T), (282 + 12 * k, 162 - 34 * k, T),
                       (224 + 12 * k, 182 - 34 * k, T)]) for k in range(2)],
              [pat.gem(252 + 12 * k, 166 - 34 * k, 5, "#7FD8FF") for k in range(2)], box=(210, 100, 300, 190)),
    # a band of pompoms
    Accessory([spline([(x, y - 20), (x + 20, y), (x, y + 20), (x - 20, y)], tension=1.8)
               for x, y in arc(CX, 300, 180, 214, 210, 330, 7)],
              [el("circle", cx=x, cy=y, r=7, fill="#F6C453") for x, y in arc(CX, 300, 180, 214, 210, 330, 7)],
              box=(160, 70, 560, 250)),
]


def bracelet(t0, t1, grow, detail):
    return Accessory([spline(p) for p in both(arm_outline(t0, t1, grow))], detail, box=(160, 840, 560, 900))


WRISTS = [(521, 870), (199, 870)]
BRACELETS = [
    bracelet(0.9, 0.96, 6, [pat.gem(x + 12, y, 5, "#7FD8FF") for x, y in WRISTS]),
    bracelet(0.86, 0.97, 7, [pat.heart(x + 14, y + 4, 8, "#FF4F7E") for x, y in WRISTS]),
    bracelet(0.92, 0.97, 5, [pat.pearl(x + dx, y + 6, 5)
                             for x, y in WRISTS for dx in (-10, 0, 10)]),
    bracelet(0.84, 0.98, 8, [el("circle", cx=x + 14, cy=y - 4, r=12, fill="#FFFFFF", stroke="#9A8CA3",
                                stroke_width=3) for x, y in WRISTS]),
    bracelet(0.9, 0.95, 5, [pat.star(x + 14, y + 6, 9, "#F6C453") for x, y in WRISTS]),
    bracelet(0.88, 0.96, 6, [pat.flower(x + 12, y, 8, "#FFB3D0", "#F6C453") for x, y in WRISTS]),
    bracelet(0.8, 0.97, 7, [pat.gem(x + dx, y + dy, 4, "#FF6F9C") for x, y in WRISTS for dx, dy in ((6, -14), (12, 0), (16, 14))]),
    bracelet(0.93, 0.96, 4, [pat.bow(x + 14, y, 10) for x, y in WRISTS]),
    # a wide cuff with a row of gems
    bracelet(0.82, 0.97, 9, [pat.gem(x + 12, y + dy, 4, "#7FD8FF") for x, y in WRISTS for dy in (-12, 0, 12)]),
    # a thin chain with hanging charms
    bracelet(0.92, 0.95, 3, [shape for x, y in WRISTS for shape in (pat.heart(x + 16, y + 14, 6, "#FF4F7E"),
                                                                     pat.star(x + 8, y + 18, 6, "#F6C453"))]),
    # two bangles
    Accessory([spline(p) for t0, t1 in ((0.86, 0.89), (0.92, 0.95)) for p in both(arm_outline(t0, t1, 5))],
              [pat.gem(x + 14, y + dy, 4, "#FFFFFF") for x, y in WRISTS for dy in (-10, 8)], box=(160, 840, 560, 900)),
    # round beads
    bracelet(0.9, 0.97, 7, [el("circle", cx=x + dx, cy=y + 4, r=5, fill=c) for x, y in WRISTS
                            for dx, c in ((2, "#FFB3D0"), (12, "#B8F0D8"), (22, "#FFE08A"))]),
]


def veil(length, width, front, detail):
    back = spline(symmetric([(CX, 70), (440, 84), (520, 160), (540 + width * 0.3, 420),
                             (CX + width, length, T), (CX + width * 0.5, length + 14), (CX, length + 18)]))
    back_piece = Piece([back], ["M%d,200 q%d,%d %d,%d" % (CX + 120 * k, 40 * k, (length - 200) / 2, 90 * k,
                                                          length - 220) for k in (-1, 1)], [],
                       (CX - width - 20, 60, CX + width + 20, length + 20), opacity=0.82)
    return Accessory(front, detail, box=(200, 40, 520, 220)), back_piece


VEILS = [
    veil(900, 240, [cord(arc(CX, 300, 180, 214, 200, 340, 20), 20)],
         [pat.flower(CX + 70 * k, 96 + abs(k) * 14, 12, "#FFFFFF", "#FFD25A") for k in (-2, -1, 0, 1, 2)]),
    veil(640, 200, [spline([(300, 110, T), (330, 60, T), (CX, 90, T), (390, 60, T), (420, 110, T), (CX, 100)])],
         [pat.gem(CX, 84, 8, "#7FD8FF")]),
    veil(1200, 300, [cord(arc(CX, 300, 184, 218, 205, 335, 20), 14)],
         [pat.pearl(CX + 28 * k, 84 + abs(k) * 2.2 * abs(k), 6)
          for k in range(-5, 6)]),
    veil(1400, 320, [spline([(CX - 60, 104), (CX, 60), (CX + 60, 104), (CX, 118)])],
         [pat.flower(CX, 92, 18, "#FFE6F0", "#F6C453")]),
    veil(520, 190, [cord(arc(CX, 300, 182, 216, 200, 340, 20), 12),
                    spline([(CX + 110, 110), (CX + 150, 80), (CX + 160, 130)])],
         [pat.bow(CX + 130, 106, 24, "#FFFFFF", "#D8CFE0")]),
    veil(1050, 260, [spline([(290, 106), (CX, 72), (430, 106), (CX, 96)])],
         [pat.star(CX + 40 * k, 88 + abs(k) * 6, 8, "#F6C453") for k in (-1, 0, 1)]),
    veil(760, 230, [cord(arc(CX, 300, 182, 216, 200, 340, 20), 18)],
         [pat.heart(CX + 60 * k, 90 + abs(k) * 10, 9, "#FF4F7E") for k in (-2, -1, 0, 1, 2)]),
    veil(1300, 280, [spline([(CX - 90, 108), (CX - 40, 64), (CX + 40, 64), (CX + 90, 108), (CX, 96)])],
         [pat.gem(CX + 30 * k, 84, 6, "#B58CFF") for k in (-1, 0, 1)]),
    # a cathedral veil under a band of pearls
    veil(1480, 340, [cord(arc(CX, 300, 182, 216, 200, 340, 20), 16)],
         [pat.pearl(CX + 40 * k, 86 + abs(k) * 8, 7) for k in range(-3, 4)]),
    # a short veil behind a comb of stars
    veil(580, 250, [spline([(CX - 70, 110, T), (CX + 70, 110, T), (CX + 60, 84), (CX, 72), (CX - 60, 84)])],
         [pat.star(CX + 34 * k, 92, 9, "#F6C453") for k in (-1, 0, 1)]),
    # a waist-long veil under a crown of flowers
    veil(980, 220, [spline([(x, y - 12), (x + 12, y), (x, y + 12), (x - 12, y)]) for x, y in arc(CX, 300, 180, 214, 215, 325, 6)],
         [el("circle", cx=x, cy=y, r=5, fill="#F6C453") for x, y in arc(CX, 300, 180, 214, 215, 325, 6)]),
    # a wide veil under a big bow at the back of the head
    veil(860, 300, [spline([(CX, 96), (CX - 70, 56), (CX - 84, 120), (CX, 108), (CX + 84, 120), (CX + 70, 56)])],
         [pat.gem(CX, 100, 9, "#FFFFFF")]),
]
