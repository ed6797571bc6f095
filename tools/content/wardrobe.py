"""Garments (dresses, tops, bottom parts, shoes), drawn on the body canvas in light
neutral fabric so the game's tint colours them, each with its prints as second pictures.

A garment is a list of closed outlines built from the body's measurements plus a
margin, so it always covers the skin under it. Its prints are clipped to the same
outlines, which keeps them inside the garment whatever the pattern.
"""
from svg import Svg, CX, spline, symmetric, mirror, path, group, el, multiply
from body import LINE_W, arm_outline, on_both_arms, relaxed, LEG
import patterns as pat

BASE, SHADE, LINE = "#FFFFFF", "#E0D9E6", "#9A8CA3"
T = True


class Piece:
    """One garment: outlines, fold lines, and the prints offered as second pictures."""

    tile = None  # the body-canvas rectangle (x, y, w, h) its carousel tile shows, if not all of it
    weight = 1.0  # its lines' width against a garment's: small jewellery is drawn with finer lines

    def __init__(self, parts, folds=(), prints=(), box=(200, 480, 520, 1400), hem=None, opacity=None, overlays=()):
        self.parts, self.folds, self.prints, self.box, self.hem = list(parts), list(folds), list(prints), box, hem
        self.opacity = opacity  # sheer fabrics such as veils
        self.overlays = list(overlays)  # outlines sewn on over the piece (a collar), plain under its print

    def svg(self, colour=None):
        """The piece in light neutral fabric for the game's tint, or pre-coloured: every
        tone multiplied by colour ("RRGGBB..."), as the tint would show it."""
        base, shade, line = (multiply(c, colour) for c in (BASE, SHADE, LINE))
        svg = Svg()
        fill = svg.linear([(0, shade), (0.22, base), (0.78, base), (1, shade)], x1=self.box[0], x2=self.box[2],
                          units="userSpaceOnUse")
        fold = dict(fill="none", stroke=line, stroke_width=3 * self.weight, stroke_linecap="round", opacity=0.55)
        # Each overlay keeps its own outline: the loops of a bow show over its knot and its sash.
        over = [svg.shape([d], fill, line, LINE_W * self.weight * 0.6) for d in self.overlays]
        svg.add(group([svg.shape(self.parts, fill, line, LINE_W * self.weight), self.shading(svg, shade, line)] +
                      [path(d, **fold) for d in self.folds] + over + ([self.sheen(svg)] if colour else []),
                      opacity=self.opacity))
        return svg

    def shading(self, svg, shade, line):
        """The fabric's shade, clipped to the piece: a soft shadow inside every edge, deepest
        where the piece meets the body at its top, and wide soft shadows beside the folds.
        Every piece has it; the content build checks for the group's class."""
        x0, y0, x1, y1 = self.box
        top = svg.linear([(0, line, 0.35), (1, line, 0)], x1=0, y1=y0, x2=0, y2=y0 + min(60, (y1 - y0) / 3),
                         units="userSpaceOnUse")
        rim = dict(fill="none", stroke=shade, stroke_width=18 * self.weight, stroke_linejoin="round", opacity=0.7)
        folds = dict(fill="none", stroke=line, stroke_width=14 * self.weight, stroke_linecap="round", opacity=0.12)
        return group([path(d, **rim) for d in self.parts] + [path(d, **folds) for d in self.folds] +
                     [el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, fill=top)],
                     clip_path=svg.clip(*self.parts), class_="shading")

    def sheen(self, svg):
        """The light on the piece: a soft white band down its lit side. A tint cannot lighten
        white fabric, so it is drawn where white stays white: on the second pictures (which
        are not tinted) and on pre-coloured pieces."""
        x0, y0, x1, y1 = self.box
        band = svg.linear([(0, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.32), (1, "#FFFFFF", 0)],
                          x1=x0 + (x1 - x0) * 0.16, x2=x0 + (x1 - x0) * 0.42, units="userSpaceOnUse")
        return group([el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, fill=band)],
                     clip_path=svg.clip(*self.parts), class_="sheen")

    def print_svg(self, kind):
        svg = Svg()
        if self.overlays:
            edge = 2 * LINE_W * self.weight * 0.7
            cut = dict(mask=svg.mask_of([path(d, fill="#FFFFFF") for d in self.parts] +
                                        [path(d, fill="#000000", stroke="#000000", stroke_width=edge)
                                         for d in self.overlays]))
        else:
            cut = dict(clip_path=svg.clip(*self.parts))
        svg.add(group(print_shapes(kind, self), opacity=0.95, **cut), self.sheen(svg))
        return svg


def print_shapes(kind, piece):
    box = piece.box
    if kind == "lace":
        y, half = piece.hem
        return [pat.lace(y, CX - half - 30, CX + half + 30)]
    # Shoes carry their buttons and bows on each foot, everything else down the centre front.
    feet = box[1] > 1000
    centres = (414, 306) if feet else (CX,)
    if kind == "buttons":
        end = TOE_TOP if feet else min(box[3], box[1] + 330)
        return [b for x in centres for b in pat.buttons(x, box[1] + 30, end, 40 if feet else 46)]
    if kind == "bow":
        return [pat.bow(x, 1336 if feet else 660, 16 if feet else 26) for x in centres]
    draw = {"dots": pat.dots, "stripes": pat.sailor_stripes, "breton": pat.breton, "flowers": pat.flowers, "hearts": pat.hearts,
            "stars": pat.stars, "plaid": pat.plaid, "sparkle": pat.sparkles}[kind]
    # A toe box is a few motifs wide: a closer grid puts some whole ones on every shoe.
    return draw(box, FOOT_STEPS[kind]) if feet and kind in FOOT_STEPS else draw(box)


FOOT_STEPS = {"dots": 28, "stars": 34, "hearts": 34, "flowers": 38}
TOE_TOP = 1350  # a shoe's buttons end above the toes, where the sole begins to show


# Necklines: right half of the top edge, from the centre front out to the shoulder.
NECKS = {
    "round": [(CX, 566), (394, 560), (418, 538, T), (452, 550)],
    "v": [(CX, 624, T), (414, 540, T), (452, 550)],
    "square": [(CX, 600, T), (410, 600, T), (416, 540, T), (452, 550)],
    "strap": [(CX, 610), (412, 604), (430, 596, T), (436, 548, T), (452, 548, T), (462, 600, T)],
    "strapless": [(CX, 614), (420, 604), (468, 606, T)],
    "off": [(CX, 600), (430, 588), (478, 584, T)],
    "halter": [(CX, 494), (390, 492, T), (394, 512), (430, 556), (466, 612, T)],
    "high": [(CX, 540), (392, 530, T), (424, 536, T), (452, 550)],
}
# Seams a neckline adds to the fold lines: the halter's band round the neck.
NECK_SEAMS = {"halter": ["M334,512 Q360,518 386,512"]}
# Where a neckline's prints begin: the halter's band stays plain, no motif cut by its seam.
PRINT_TOP = {"halter": 534}
SLEEVES = {"none": None, "cap": (0.0, 0.16, 6), "short": (0.0, 0.32, 6), "puff": (0.0, 0.26, 16),
           "long": (0.0, 0.97, 5), "offpuff": (0.06, 0.3, 14), "elbow": (0.0, 0.55, 6),
           "flutter": ()}
FLUTTER_SCALLOPS = 3  # a flutter sleeve is gathered into a flounce round the upper arm


def ribbon_bow(x, y, s):
    """A bow of ribbon as outlines of a piece: two loops, a knot, and two tails cut in a V."""
    loop = lambda k: spline([(x + 0.3 * s * k, y - 0.2 * s), (x + 0.9 * s * k, y - 0.75 * s), (x + 1.5 * s * k, y - 0.5 * s),
                             (x + 1.45 * s * k, y + 0.35 * s), (x + 0.9 * s * k, y + 0.45 * s), (x + 0.3 * s * k, y + 0.2 * s)])
    tail = lambda k: spline([(x + 0.1 * s * k, y + 0.1 * s, T), (x + 0.5 * s * k, y + 0.3 * s, T),
                             (x + 0.95 * s * k, y + 1.45 * s, T), (x + 0.7 * s * k, y + 1.25 * s, T),
                             (x + 0.5 * s * k, y + 1.5 * s, T), (x + 0.05 * s * k, y + 0.5 * s, T)])
    knot = spline([(x - 0.32 * s, y - 0.3 * s), (x + 0.32 * s, y - 0.3 * s), (x + 0.36 * s, y + 0.3 * s),
                   (x - 0.36 * s, y + 0.3 * s)])
    return [tail(-1), tail(1), loop(-1), loop(1), knot]


def waist_sash(bow_x=420):
    """A sash round the waist of a dress, tied in a bow at one side."""
    band = spline([(296, 736, T), (424, 736, T), (446, 740, T), (444, 764, T), (424, 762, T), (296, 762, T),
                   (274, 764, T), (276, 740, T)])
    return [band] + ribbon_bow(bow_x, 750, 26)


def peter_pan_collar():
    """A round collar in two flaps that meet at the centre front of a round neckline."""
    right = [(CX + 1, 568, T), (394, 562), (418, 540, T), (436, 552), (438, 576), (418, 598), (390, 604), (CX + 3, 592)]
    return [spline(right), spline(mirror(right))]


def sleeve_parts(kind, pair=on_both_arms):
    """The sleeves' outlines on both arms, and their fold lines; laid out flat with `both` (an icon's)."""
    sleeve = SLEEVES[kind]
    if sleeve is None:
        return [], []
    if kind == "flutter":
        return flutter_sleeves()
    return [spline(p) for p in pair(arm_outline(*sleeve))], []


def flutter_sleeves():
    """Ruffles off the shoulders round the upper arms, hanging from under a neckline frill:
    narrow where they are sewn on, flaring over the arm to a hem in scallops, with a gather
    above each notch."""
    top, hem_y, inner, outer = 592, 668, 450, 524
    scallop = (outer - inner) / (2 * FLUTTER_SCALLOPS)
    hem = [(outer - j * scallop, hem_y + (9 if j % 2 else 0), not j % 2) for j in range(2 * FLUTTER_SCALLOPS + 1)]
    right = [(inner - 2, top, T), (496, top - 4), (512, 626)] + hem + [(inner - 4, 632)]
    gathers = [[(486 + (inner - 486) * j / FLUTTER_SCALLOPS, 624), (outer - 2 * j * scallop, hem_y - 4)]
               for j in range(1, FLUTTER_SCALLOPS)]
    lines = ["M%.1f,%.1f L%.1f,%.1f" % (*a, *b) for g in gathers for a, b in (g, relaxed(g))]
    return [spline(p) for p in on_both_arms(right)], lines


def bodice_side(looseness=0):
    """Right side seam from the armpit to the waist."""
    m = looseness
    return [(474 + m, 620), (462 + m, 664), (452 + m, 712), (446 + m, 748)]


def flounce(hem, half, depth=44, top_half=None):
    """A gathered ruffle sewn on at a hem: a band from depth above the hem (where the piece
    is top_half wide each side) down past it, flaring a little wider than the hem, its lower
    edge in soft scallops; returns its outline and its gathers and seam as fold lines."""
    top_half = half if top_half is None else top_half
    count = max(4, round(2 * half / 34))
    step = 2 * (half + 10) / count
    bottom = []
    for k in range(count + 1):
        x = CX + half + 10 - k * step
        bottom.append((x, hem + 10, T))
        if k < count:
            bottom.append((x - step / 2, hem + 20))
    top = [(CX - top_half + 2, hem - depth, T), (CX + top_half - 2, hem - depth, T)]
    outline = spline(top + bottom)
    gathers = ["M%.1f,%.1f l%.1f,%d" % (CX + half - k * step, hem - depth + 8, (k - count / 2) * 0.6, depth - 4)
               for k in range(1, count)]
    seam = "M%.1f,%.1f H%.1f" % (CX - top_half + 6, hem - depth + 4, CX + top_half - 6)
    return outline, gathers + [seam]


def neck_frill(neck, depth=38, reach=136):
    """A gathered frill along a neckline from arm to arm (an off-shoulder bardot), its lower
    edge in scallops; returns its outline and its gathers as fold lines."""
    line = mirror(NECKS[neck])[:-1] + NECKS[neck]

    def neck_y(x):
        for (x0, y0, *_), (x1, y1, *_) in zip(line, line[1:]):
            if min(x0, x1) <= x <= max(x0, x1) and x0 != x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return line[0][1] if x < CX else line[-1][1]
    count = 8
    step = 2 * reach / count
    top = [(CX - reach + k * step, neck_y(CX - reach + k * step) - 6) for k in range(count + 1)]
    bottom = []
    for k in range(count, -1, -1):
        x = CX - reach + k * step
        bottom.append((x, neck_y(x) + depth, T))
        if k:
            bottom.append((x - step / 2, neck_y(x - step / 2) + depth + 9))
    outline = spline([(*top[0], T)] + top[1:-1] + [(*top[-1], T)] + bottom)
    gathers = ["M%.1f,%.1f l0,%d" % (x, y + 10, depth - 12) for x, y in top[1:-1]]
    return outline, gathers


def dress(neck, sleeves, hem, flare, prints, folds=True, ruffle=False, frill=False, collar=False, sash=False):
    right = NECKS[neck] + bodice_side() + [(456, 800), (CX + flare * 0.8, (800 + hem) / 2),
                                           (CX + flare, hem, T), (CX + flare * 0.5, hem + 8), (CX, hem + 10)]
    lines = ["M%d,%d q6,%d 2,%d" % (CX + 40 * k, 800, (hem - 800) / 2, hem - 810) for k in (-1, 1)] if folds else []
    # The skirt runs straight from its middle to the hem, so its width at the ruffle's seam is read off that line.
    seam_t = 1 - 44 / ((hem - 800) / 2)
    ruffles = flounce(hem, flare, top_half=flare * (0.8 + 0.2 * seam_t)) if ruffle else None
    frills = neck_frill(neck) if frill else None
    arms, arm_folds = sleeve_parts(sleeves)
    return Piece([spline(symmetric(right))] + arms + ([ruffles[0]] if ruffles else []) +
                 ([frills[0]] if frills else []),
                 lines + ["M300,752 q60,10 120,0"] + NECK_SEAMS.get(neck, []) + (ruffles[1] if ruffles else []) +
                 (frills[1] if frills else []) + arm_folds,
                 prints, (CX - flare - 20, PRINT_TOP.get(neck, 500), CX + flare + 20, hem + 40), (hem, flare),
                 overlays=(peter_pan_collar() if collar else []) + (waist_sash() if sash else []))


def tie_knot(x, y):
    """The knot of a top tied at the front: the knot and its two ends hanging from it; returns
    their outlines and their creases as fold lines."""
    knot = spline([(x - 14, y - 12), (x + 14, y - 12), (x + 16, y + 12), (x - 16, y + 12)])
    ends = [spline([(x + 4 * k, y + 6, T), (x + 30 * k, y + 44, T), (x + 16 * k, y + 52, T), (x + 2 * k, y + 14, T)])
            for k in (-1, 1)]
    creases = ["M%.1f,%.1f q%d,14 %d,28" % (x + 8 * k, y - 10, 4 * k, 0) for k in (-1, 1)]
    return ends + [knot], creases


def top(neck, sleeves, hem, prints, loose=0, ruffle=False, tie=False, collar=False):
    right = NECKS[neck] + bodice_side(loose) + [(458 + loose, 800), (466 + loose, hem, T), (CX, hem + 6)]
    if hem < 760:
        # A crop top's sides end at its hem.
        right = NECKS[neck] + [p for p in bodice_side(loose) if p[1] < hem - 12] + [(450 + loose, hem, T), (CX, hem + 6)]
    # The prints' box takes in the sleeves too.
    half = (466 if hem >= 760 else 450) + loose - CX
    ruffles = flounce(hem, half, 30) if ruffle else None
    arms, arm_folds = sleeve_parts(sleeves)
    knot, creases = tie_knot(CX + 24, hem - 4) if tie else ([], [])
    return Piece([spline(symmetric(right))] + arms + ([ruffles[0]] if ruffles else []) + knot,
                 NECK_SEAMS.get(neck, []) + (ruffles[1] if ruffles else []) + arm_folds + creases, prints,
                 (180 - loose, PRINT_TOP.get(neck, 500), 540 + loose, max(hem, 900) + 10), (hem, 100 + loose),
                 overlays=peter_pan_collar() if collar else ())


def skirt(hem, flare, prints, pleats=0, scallop=False, ruffle=False):
    right = [(CX, 726), (448, 728, T), (454, 780), (470, 850), (CX + flare * 0.9, (850 + hem) / 2),
             (CX + flare, hem, T)]
    if scallop:
        right += [(CX + flare * 0.75, hem - 14), (CX + flare * 0.5, hem + 4, T), (CX + flare * 0.25, hem - 14),
                  (CX, hem + 4, T)]
    else:
        right += [(CX + flare * 0.5, hem + 8), (CX, hem + 10)]
    folds = ["M%d,770 L%d,%d" % (CX + 22 * k, CX + 22 * k * flare / 100, hem - 10) for k in range(-pleats, pleats + 1)
             if pleats and k]
    seam_t = 1 - 44 / ((hem - 850) / 2)
    ruffles = flounce(hem, flare, top_half=flare * (0.9 + 0.1 * seam_t)) if ruffle else None
    return Piece([spline(symmetric(right))] + ([ruffles[0]] if ruffles else []),
                 folds + ["M276,760 H444"] + (ruffles[1] if ruffles else []), prints,
                 (CX - flare - 20, 720, CX + flare + 20, hem + 40), (hem, flare))


def trouser_details():
    """What makes trousers and shorts tailored: the fly's stitching down from a button at the
    waistband, a slanted pocket at each hip and the belt loops along the waistband."""
    button = "M%.1f,742 a6,6 0 1 0 12,0 a6,6 0 1 0 -12,0" % (CX + 6)
    fly = "M%.1f,762 V820 Q%.1f,838 %.1f,842" % (CX + 10, CX + 10, CX - 4)
    pockets = ["M%.1f,766 Q%.1f,790 %.1f,812" % (CX + 66 * k, CX + 76 * k, CX + 98 * k) for k in (-1, 1)]
    loops = ["M%.1f,730 V760 M%.1f,730 V760" % (CX + k * 58 - 4, CX + k * 58 + 4) for k in (-1, 1)]
    return [button, fly] + pockets + loops


def trousers(hem, outer_hem, inner_hem, prints, loose=6, wide=False):
    """Both legs joined at the crotch; outer_hem/inner_hem are the hem's x on the right leg.
    Wide legs fall from the hip straight out to the hem instead of following the leg."""
    leg = [(466 + loose, 860), (470 + loose, 930), (458 + loose, 1010)]
    if hem > 1010:
        leg += [(446 + loose, 1090), (max(outer_hem, 450 + loose), 1170)]
    if wide:
        leg = [(max(x, 466 + loose + (outer_hem - 466 - loose) * (y - 860) / (hem - 860)), y) for x, y in leg]
    right = ([(CX, 726), (448, 728, T), (462, 790)] + [p for p in leg if p[1] < hem] +
             [(outer_hem, hem, T), (inner_hem, hem, T)] +
             [p for p in [(372 - loose * 0.3, 1170), (374 - loose * 0.5, 1090), (364 - loose * 0.5, 1000)]
              if p[1] < hem - 40] + [(CX + 2, 944)])
    folds = ["M%d,%d v%d" % (x, 960, hem - 1000) for x in (414, 306)] if hem > 1100 else []
    folds += trouser_details()
    # The prints' box reaches past the widest point of the legs, a flare's hem included.
    half = max(outer_hem, 470 + loose) - CX + 20
    return Piece([spline(symmetric(right))], folds + ["M276,760 H444"], prints, (CX - half, 720, CX + half, hem + 10),
                 (hem, outer_hem - CX))


DRESSES = [
    dress("strap", "none", 1080, 200, ["dots", "flowers", "lace"], ruffle=True),
    dress("round", "puff", 990, 190, ["hearts", "buttons", "lace"], collar=True),
    dress("strapless", "none", 1372, 250, ["stars", "flowers", "lace", "sparkle"]),
    dress("round", "short", 1060, 150, ["stripes", "dots", "buttons"], ruffle=True),
    dress("halter", "none", 990, 215, ["plaid", "hearts"]),
    dress("v", "long", 1180, 185, ["flowers", "dots", "buttons"], ruffle=True),
    dress("off", "offpuff", 1150, 205, ["stripes", "lace", "stars"]),
    dress("square", "cap", 1366, 300, ["stars", "flowers", "lace", "bow", "sparkle"]),
    dress("v", "puff", 1040, 175, ["dots", "flowers", "stars"], ruffle=True),
    dress("high", "long", 1372, 235, ["lace", "stars", "flowers", "sparkle"]),
    dress("strap", "none", 962, 245, ["hearts", "breton", "dots"], ruffle=True),
    # a sash tied in a bow at the waist
    dress("square", "short", 1200, 165, ["plaid", "buttons", "flowers"], sash=True),
    # off the shoulders: a frill from arm to arm over flutter sleeves round the upper arms
    dress("off", "flutter", 1080, 210, ["flowers", "dots", "stars"], ruffle=True, frill=True),
    dress("halter", "none", 1372, 265, ["stars", "lace", "sparkle"]),
    dress("high", "short", 1000, 160, ["dots", "buttons", "plaid"]),
    dress("square", "puff", 1120, 235, ["hearts", "flowers", "lace"], ruffle=True),
    dress("v", "elbow", 1060, 170, ["stripes", "dots", "flowers"]),
    dress("strapless", "none", 1000, 235, ["hearts", "stars", "sparkle"], ruffle=True),
    # long sleeves under a round collar
    dress("round", "long", 1250, 205, ["plaid", "flowers", "buttons"], collar=True),
    dress("strap", "none", 1300, 180, ["breton", "flowers", "dots"], folds=False),
    dress("off", "offpuff", 1000, 240, ["hearts", "dots", "lace"], ruffle=True),
    dress("high", "cap", 1150, 190, ["stars", "plaid", "buttons"]),
    dress("halter", "none", 1060, 185, ["flowers", "stripes", "dots"], ruffle=True),
]
TOPS = [
    top("round", "short", 856, ["breton", "hearts", "stars"]),
    top("round", "short", 700, ["dots", "flowers"], ruffle=True),
    top("strap", "none", 840, ["stripes", "bow", "dots"], ruffle=True),
    top("round", "long", 866, ["plaid", "stars", "buttons"]),
    top("off", "offpuff", 820, ["flowers", "lace", "dots"]),
    top("halter", "none", 690, ["hearts", "stars"]),
    top("high", "long", 890, ["breton", "hearts", "buttons"], loose=10),
    top("v", "cap", 846, ["flowers", "buttons", "dots"], ruffle=True),
    top("v", "long", 880, ["stripes", "dots", "stars"], loose=8),
    top("strapless", "none", 800, ["hearts", "flowers", "dots", "sparkle"], ruffle=True),
    top("square", "puff", 830, ["plaid", "buttons", "lace"]),
    top("halter", "none", 860, ["breton", "stars", "flowers"]),
    top("round", "puff", 840, ["dots", "hearts", "lace"], collar=True),
    # a V-neck top tied in a knot at the front
    top("v", "short", 740, ["stripes", "stars"], tie=True),
    top("off", "none", 800, ["flowers", "dots"], ruffle=True),
    top("high", "none", 850, ["breton", "buttons"]),
    top("square", "long", 870, ["flowers", "plaid", "dots"], loose=6),
    top("strap", "none", 704, ["hearts", "dots"]),
    top("round", "elbow", 880, ["stripes", "stars", "buttons"], loose=12),
    top("halter", "none", 800, ["flowers", "lace", "sparkle"], ruffle=True),
    top("off", "long", 860, ["stripes", "hearts"], loose=6),
    top("square", "none", 720, ["dots", "flowers", "lace"], ruffle=True),
    top("v", "puff", 800, ["plaid", "stars", "buttons"]),
]
BOTTOMS = [
    skirt(960, 185, ["dots", "hearts"], ruffle=True),
    skirt(1060, 190, ["plaid", "stripes"], pleats=4),
    skirt(1300, 215, ["flowers", "lace"]),
    trousers(1300, 438, 382, ["stripes", "stars"]),
    trousers(956, 478, 362, ["dots", "flowers"]),
    trousers(1310, 482, 372, ["plaid", "hearts"], loose=8),
    skirt(1040, 175, ["stars", "dots"], scallop=True),
    trousers(1150, 474, 368, ["stripes", "flowers"], loose=14),
    skirt(1180, 200, ["dots", "flowers", "stripes"], ruffle=True),
    skirt(1000, 165, ["plaid", "hearts", "stars"], pleats=3, ruffle=True),
    trousers(1240, 452, 384, ["stripes", "stars", "dots"], loose=4),
    trousers(1300, 500, 374, ["plaid", "dots", "hearts"], loose=20, wide=True),
    skirt(980, 200, ["dots", "stars"], pleats=3),
    skirt(1370, 240, ["flowers", "lace", "stripes"], ruffle=True),
    skirt(1120, 160, ["plaid", "dots"]),
    trousers(1010, 470, 370, ["stripes", "hearts"], loose=10),
    trousers(1200, 500, 372, ["dots", "flowers"], loose=16, wide=True),
    trousers(1320, 440, 386, ["plaid", "stars"], loose=2),
    skirt(1060, 230, ["hearts", "flowers", "dots"], scallop=True),
    trousers(966, 490, 358, ["dots", "stripes", "stars"], loose=18),
    skirt(1250, 190, ["stars", "dots", "plaid"], pleats=4),
    trousers(1100, 460, 374, ["hearts", "flowers"], loose=6),
    skirt(1000, 215, ["flowers", "hearts", "lace"], ruffle=True),
]
