"""Screens, panels, buttons, icons, flags and particles in the game's pastel style.

These are UI sprites shown at their own size (reference screen 1080 x 1920); panels
leave their text areas plain, since every text is drawn by the game in the chosen
language. Category icons reuse the wardrobe's own outlines, scaled into a badge.
"""
import math

from svg import Svg, spline, path, group, el
import accessories
import body
import patterns as pat
import shoes
import wardrobe
import hair
import makeup

INK = "#7A5C8E"        # outline colour of the interface
PINK, PINK_DARK = "#FF9EC4", "#E86A9E"
LILAC, MINT, CREAM = "#C9B6F2", "#A8E6CF", "#FFF8FC"
SCREEN_W, SCREEN_H = 1080, 1920


def rounded(svg, x, y, w, h, r, top, bottom, line=INK, width=6):
    fill = svg.linear([(0, top), (1, bottom)], 0, 0, 0, 1)
    return el("rect", x=x, y=y, width=w, height=h, rx=r, fill=fill, stroke=line, stroke_width=width)


def gloss(x, y, w, h, r):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, fill="#FFFFFF", opacity=0.35)


def sparkles(svg, w, h, count, seed, color="#FFFFFF"):
    out = []
    for k in range(count):
        x = (seed * 97 + k * 263) % w
        y = (seed * 61 + k * 389) % h
        r = 8 + (k * 7) % 16
        out.append(group([makeup.sparkle(x, y, r, color)], opacity=0.7))
    return out


# ---- backgrounds -------------------------------------------------------------------------

def background(top, bottom, floor, scene, seed):
    svg = Svg(SCREEN_W, SCREEN_H)
    svg.add(el("rect", width=SCREEN_W, height=SCREEN_H, fill=svg.linear([(0, top), (1, bottom)], 0, 0, 0, 1)))
    svg.add(*scene(svg))
    svg.add(el("ellipse", cx=540, cy=1760, rx=700, ry=260, fill=floor))
    svg.add(el("ellipse", cx=540, cy=1700, rx=360, ry=60, fill="#FFFFFF", opacity=0.35))
    svg.add(*sparkles(svg, SCREEN_W, 1400, 22, seed))
    return svg


def loading_scene(svg):
    glow = svg.radial([(0, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)])
    return [el("circle", cx=540, cy=760, r=420, fill=glow),
            group([pat.heart(540, 760, 150, "#FFFFFF")], opacity=0.9),
            group([pat.heart(540, 760, 120, PINK)]),
            el("circle", cx=470, cy=690, r=24, fill="#FFFFFF", opacity=0.8)]


def room_scene(svg):
    window = [el("rect", x=640, y=260, width=320, height=420, rx=160, fill="#DFF3FF", stroke="#FFFFFF",
                 stroke_width=24), el("rect", x=792, y=260, width=16, height=420, fill="#FFFFFF"),
              el("rect", x=640, y=470, width=320, height=16, fill="#FFFFFF")]
    shelf = [el("rect", x=90, y=520, width=280, height=22, rx=11, fill="#FFFFFF", opacity=0.8),
             el("circle", cx=160, cy=480, r=40, fill=MINT), el("rect", x=230, y=430, width=70, height=90, rx=16,
                                                                fill=LILAC)]
    stripes = [el("rect", x=x, y=0, width=60, height=1500, fill="#FFFFFF", opacity=0.18)
               for x in range(0, SCREEN_W, 140)]
    return stripes + window + shelf


def boutique_scene(svg):
    curtain = svg.linear([(0, "#F7B8D2"), (0.5, "#FFD6E6"), (1, "#F7B8D2")])
    drapes = [path(spline([(x, 0), (x + 160, 0), (x + 120, 900), (x + 190, 1400), (x + 10, 1400), (x + 40, 700)]),
                   fill=curtain, stroke="#E99BBE", stroke_width=6) for x in (-40, 930)]
    rail = [el("rect", x=0, y=0, width=SCREEN_W, height=60, fill="#E6D4F5")]
    hangers = [group([path("M%d,170 q-60,40 -70,70 h140 q-10,-30 -70,-70 Z" % x, fill="none", stroke="#FFFFFF",
                           stroke_width=8, opacity=0.8)]) for x in (300, 540, 780)]
    mirror = [el("ellipse", cx=540, cy=820, rx=300, ry=520, fill="#FFFFFF", opacity=0.35, stroke="#FFFFFF",
                 stroke_width=18)]
    return rail + mirror + drapes + hangers


def studio_scene(svg):
    beam = svg.linear([(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)], 0, 0, 0, 1)
    lights = [path("M%d,0 L%d,1700 L%d,1700 Z" % (x, x - 300, x + 300), fill=beam) for x in (300, 780)]
    stars = [pat.star(140 + 200 * k, 200 + (k % 2) * 90, 22, "#FFF2A8") for k in range(5)]
    return lights + stars


# ---- panels and popups -------------------------------------------------------------------

def panel(w, h, inner=()):
    svg = Svg(w, h)
    svg.add(el("rect", x=10, y=22, width=w - 20, height=h - 30, rx=60, fill="#5A3E6E", opacity=0.18),
            rounded(svg, 10, 10, w - 20, h - 30, 60, "#FFFFFF", "#FFEAF4"),
            el("rect", x=40, y=40, width=w - 80, height=h - 90, rx=40, fill="none", stroke=PINK,
               stroke_width=4, stroke_dasharray="14 12", opacity=0.8))
    svg.add(*[f(svg) for f in inner])
    return svg


def window(x, y, w, h, color=CREAM):
    return lambda svg: el("rect", x=x, y=y, width=w, height=h, rx=28, fill=color, stroke=LILAC, stroke_width=5)


def ribbon(w):
    """The pink title banner across the top of a panel."""
    def draw(svg):
        fill = svg.linear([(0, "#FFB7D5"), (1, PINK_DARK)], 0, 0, 0, 1)
        return group([path("M%d,70 h%d l40,50 l-40,50 h-%d l-40,-50 Z" % (150, w - 300, w - 300), fill=fill,
                           stroke=INK, stroke_width=6, stroke_linejoin="round"),
                      el("rect", x=170, y=84, width=w - 340, height=20, rx=10, fill="#FFFFFF", opacity=0.35)])
    return draw


def icon_at(x, y, size, draw):
    return lambda svg: group([draw(svg)], transform="translate(%d,%d) scale(%.3f)" % (x, y, size / 100))


# ---- buttons and badges ------------------------------------------------------------------

def badge(draw, size=160, top="#FFFFFF", bottom="#FFE1EE", pressed=False):
    svg = Svg(size, size)
    shift = 6 if pressed else 0
    svg.add(el("circle", cx=size / 2, cy=size / 2 + 8, r=size / 2 - 10, fill="#5A3E6E", opacity=0.2))
    if pressed:
        top, bottom = bottom, "#F6C5DA"
    svg.add(el("circle", cx=size / 2, cy=size / 2 + shift, r=size / 2 - 12,
               fill=svg.linear([(0, top), (1, bottom)], 0, 0, 0, 1), stroke=INK, stroke_width=6))
    svg.add(group([draw(svg)], transform="translate(%d,%d) scale(%.3f)" % (size * 0.19, size * 0.19 + shift,
                                                                         size * 0.62 / 100)))
    if not pressed:
        svg.add(el("ellipse", cx=size / 2, cy=size * 0.3, rx=size * 0.28, ry=size * 0.1, fill="#FFFFFF", opacity=0.5))
    return svg


def pill(w, h, pressed):
    svg = Svg(w, h)
    top, bottom = ("#FFB7D5", PINK_DARK) if not pressed else (PINK_DARK, "#D45A8C")
    shift = 6 if pressed else 0
    svg.add(el("rect", x=6, y=14, width=w - 12, height=h - 20, rx=(h - 20) / 2, fill="#5A3E6E", opacity=0.25))
    svg.add(rounded(svg, 6, 6 + shift, w - 12, h - 20, (h - 20) / 2, top, bottom))
    if not pressed:
        svg.add(gloss(30, 16, w - 60, (h - 20) * 0.32, (h - 20) * 0.16))
    return svg


def piece_icon(piece, tint=PINK):
    """A wardrobe piece fitted into a 100x100 box, filled with a fixed colour."""
    def draw(svg):
        x0, y0, x1, y1 = piece.box
        scale = 100 / max(x1 - x0, y1 - y0)
        fill = svg.linear([(0, "#FFFFFF"), (1, tint)], 0, 0, 0, 1)
        tx = -x0 * scale + (100 - (x1 - x0) * scale) / 2
        ty = -y0 * scale + (100 - (y1 - y0) * scale) / 2
        shape = svg.shape(piece.parts, fill, INK, 3 / scale)
        return group([shape], transform="translate(%.1f,%.1f) scale(%.4f)" % (tx, ty, scale))
    return draw


def glyph(d, fill="none", width=10):
    return lambda svg: path(d, fill=fill, stroke=INK if fill == "none" else INK, stroke_width=width,
                            stroke_linecap="round", stroke_linejoin="round")


def shapes(*items):
    return lambda svg: group([i(svg) if callable(i) else i for i in items])


# The first top laid out flat, both short sleeves alike, for the category's icon.
FLAT_TOP = wardrobe.Piece(wardrobe.TOPS[0].parts[:1] + wardrobe.sleeve_parts("short", body.both)[0],
                          box=wardrobe.TOPS[0].box)

CATEGORY_ICONS = {
    "skintone": shapes(*[el("circle", cx=x, cy=y, r=20, fill=c, stroke=INK, stroke_width=4)
                         for (x, y), c in zip([(30, 32), (70, 32), (30, 72), (70, 72)],
                                              ["#FFE9DE", "#F2C9A0", "#A87350", "#7A4E34"])]),
    "makeup": shapes(el("rect", x=38, y=44, width=24, height=46, rx=4, fill=LILAC, stroke=INK, stroke_width=4),
                     path("M40,46 L40,22 Q50,6 60,22 L60,46 Z", fill=PINK_DARK, stroke=INK, stroke_width=4)),
    "hair": piece_icon(wardrobe.Piece([hair.crown(), hair.spline(hair.curtain(820, 40, "round")),
                                       hair.spline(hair.mirror(hair.curtain(820, 40, "round")))],
                                      box=(150, 80, 570, 830)), "#D9A070"),
    "dress": piece_icon(wardrobe.DRESSES[0]), "tshirt": piece_icon(FLAT_TOP, "#9FD8FF"),
    "bottom": piece_icon(wardrobe.BOTTOMS[0], LILAC), "shoes": piece_icon(shoes.SHOES[2][0], PINK_DARK),
    "belt": shapes(el("rect", x=6, y=38, width=88, height=24, rx=8, fill="#C89A6A", stroke=INK, stroke_width=5),
                   el("rect", x=36, y=30, width=28, height=40, rx=6, fill="none", stroke="#F6C453", stroke_width=7)),
    "necklace": shapes(path("M18,16 Q50,80 82,16", fill="none", stroke="#F6C453", stroke_width=7),
                       pat.heart(50, 62, 14, PINK_DARK)),
    "glasses": shapes(glyph("M36,44 Q50,34 64,44", width=6),
                      *[el("circle", cx=x, cy=52, r=20, fill="#D9F0FF", stroke=INK, stroke_width=7) for x in (22, 78)]),
    "purse": piece_icon(accessories.PURSES[1]),
    "earrings": shapes(*[group([path("M%d,18 v18" % x, stroke=INK, stroke_width=5),
                                path(spline([(x, 34), (x + 14, 58), (x, 84), (x - 14, 58)]), fill="#B58CFF",
                                     stroke=INK, stroke_width=5)]) for x in (28, 72)]),
    "hairacc": piece_icon(accessories.HAIRACC[0]),
    "bracelet": shapes(el("ellipse", cx=50, cy=52, rx=38, ry=22, fill="none", stroke=INK, stroke_width=16),
                       el("ellipse", cx=50, cy=52, rx=38, ry=22, fill="none", stroke=MINT, stroke_width=8),
                       pat.gem(50, 74, 9, PINK_DARK)),
    "veil": piece_icon(accessories.VEILS[0][1], "#E6E0FF"),
}

CONTROL_ICONS = {
    "next": glyph("M30,50 H72 M54,30 L74,50 L54,70", width=12),
    "back": glyph("M70,50 H28 M46,30 L26,50 L46,70", width=12),
    "load": shapes(path("M14,30 h28 l8,10 h36 v44 h-72 Z", fill="#FFE08A", stroke=INK, stroke_width=6,
                        stroke_linejoin="round"), glyph("M50,48 v22 M40,60 l10,10 l10,-10", width=7)),
    "reset": glyph("M72,40 A26,26 0 1 0 74,60 M72,20 V40 H52", width=10),
    "cancel": glyph("M30,30 L70,70 M70,30 L30,70", width=12),
    "camera": shapes(el("rect", x=12, y=30, width=76, height=52, rx=12, fill=LILAC, stroke=INK, stroke_width=6),
                     path("M34,30 l6,-10 h20 l6,10", fill=LILAC, stroke=INK, stroke_width=6),
                     el("circle", cx=50, cy=56, r=16, fill="#FFFFFF", stroke=INK, stroke_width=6)),
    "save": shapes(path("M50,86 C10,60 14,24 34,22 C44,21 50,30 50,34 C50,30 56,21 66,22 C86,24 90,60 50,86 Z",
                        fill=PINK, stroke=INK, stroke_width=6, stroke_linejoin="round"),
                   glyph("M38,52 l9,9 l16,-18", width=7)),
    "delete": shapes(el("rect", x=26, y=32, width=48, height=56, rx=8, fill="#FFFFFF", stroke=INK, stroke_width=6),
                     glyph("M18,28 H82 M40,28 V18 H60 V28 M42,44 V76 M58,44 V76", width=6)),
    "share": shapes(glyph("M30,50 L68,28 M30,50 L68,72", width=6),
                    *[el("circle", cx=x, cy=y, r=12, fill=MINT, stroke=INK, stroke_width=5)
                      for x, y in ((28, 50), (70, 28), (70, 72))]),
    # The two share buttons of the photo panel: a picture app's rounded camera and a bird.
    "instagram": shapes(el("rect", x=14, y=14, width=72, height=72, rx=22, fill="#F7A1C4", stroke=INK, stroke_width=6),
                        el("circle", cx=50, cy=52, r=17, fill="#FFE08A", stroke=INK, stroke_width=6),
                        el("circle", cx=70, cy=30, r=5, fill=INK)),
    "twitter": shapes(path("M12,46 C26,54 40,56 52,50 C56,36 70,28 82,36 L94,32 L86,44 C88,64 70,82 44,82 "
                           "C30,82 20,76 10,68 C24,68 32,64 38,60 C26,58 16,54 12,46 Z", fill="#8FD0F7", stroke=INK,
                           stroke_width=5, stroke_linejoin="round"),
                      path("M34,60 C44,60 52,56 56,48", fill="none", stroke=INK, stroke_width=4,
                           stroke_linecap="round"),
                      el("circle", cx=72, cy=42, r=4, fill=INK)),
    "sound": shapes(path("M16,40 h16 l20,-18 v56 l-20,-18 h-16 Z", fill="#FFFFFF", stroke=INK, stroke_width=6,
                         stroke_linejoin="round"), glyph("M64,36 q10,14 0,28 M74,26 q18,24 0,48", width=6)),
    "language": shapes(el("circle", cx=50, cy=50, r=36, fill="#9FD8FF", stroke=INK, stroke_width=6),
                       glyph("M14,50 H86 M50,14 Q28,50 50,86 M50,14 Q72,50 50,86", width=4)),
    "privacy": shapes(path("M50,12 L82,24 V48 C82,68 68,82 50,90 C32,82 18,68 18,48 V24 Z", fill=MINT, stroke=INK,
                           stroke_width=6, stroke_linejoin="round"), glyph("M36,50 l10,10 l18,-20", width=7)),
    "exit": shapes(el("rect", x=20, y=14, width=44, height=72, rx=6, fill="#FFE08A", stroke=INK, stroke_width=6),
                   el("circle", cx=54, cy=52, r=4, fill=INK), glyph("M60,50 H90 M78,38 L90,50 L78,62", width=7)),
    "web": shapes(el("rect", x=12, y=18, width=76, height=64, rx=10, fill="#FFFFFF", stroke=INK, stroke_width=6),
                  path("M12,38 H88", stroke=INK, stroke_width=6),
                  *[el("circle", cx=x, cy=28, r=4, fill=c) for x, c in ((24, PINK), (36, "#F6C453"), (48, MINT))],
                  path("M50,74 C26,60 28,46 38,46 C44,46 50,52 50,54 C50,52 56,46 62,46 C72,46 74,60 50,74 Z",
                       fill=PINK, stroke=INK, stroke_width=5, stroke_linejoin="round")),
    "frame": shapes(el("rect", x=14, y=14, width=72, height=72, rx=6, fill="#FFE6F1", stroke=INK, stroke_width=6),
                    el("rect", x=28, y=28, width=44, height=44, rx=3, fill="#D8F0FF", stroke=INK, stroke_width=4),
                    path("M30,70 L44,52 L54,62 L60,56 L70,70 Z", fill=MINT, stroke=INK, stroke_width=3,
                         stroke_linejoin="round")),
    "download": shapes(path("M14,62 V80 H86 V62", fill="none", stroke=INK, stroke_width=8, stroke_linecap="round",
                            stroke_linejoin="round"),
                       path("M40,14 H60 V44 H74 L50,68 L26,44 H40 Z", fill=MINT, stroke=INK, stroke_width=6,
                            stroke_linejoin="round")),
}


# The dice and keep pins of the dress-up screen and the export control of the capture screen.
PIN = shapes(path("M50,58 L50,88", stroke=INK, stroke_width=7, stroke_linecap="round"),
             path("M30,20 H70 L62,40 L76,58 H24 L38,40 Z", fill="#FFFFFF", stroke=INK, stroke_width=6,
                  stroke_linejoin="round"))
EXTRA_ICONS = {
    "dice": shapes(el("rect", x=16, y=16, width=68, height=68, rx=14, fill="#FFFFFF", stroke=INK, stroke_width=6),
                   *[el("circle", cx=x, cy=y, r=7, fill=PINK_DARK) for x, y in ((34, 34), (50, 50), (66, 66),
                                                                                 (66, 34), (34, 66))]),
    "pin": PIN,
    # Undo and redo: an arrow turning back, and the same turning forward.
    "undo": glyph("M30,40 H60 A20,20 0 0 1 60,80 H42 M44,22 L26,40 L44,58", width=10),
    "redo": glyph("M70,40 H40 A20,20 0 0 0 40,80 H58 M56,22 L74,40 L56,58", width=10),
    # The girl's idle life: a sparkle with the arcs of a gentle sway.
    "motion": shapes(group([pat.star(50, 50, 24, "#FFE08A", INK)]),
                     glyph("M18,30 Q10,50 18,70 M82,30 Q90,50 82,70", width=6),
                     glyph("M30,20 Q24,50 30,80 M70,20 Q76,50 70,80", width=4)),
    "export": shapes(el("rect", x=14, y=12, width=72, height=60, rx=8, fill="#FFFFFF", stroke=INK, stroke_width=6),
                     el("circle", cx=50, cy=34, r=10, fill=PINK, stroke=INK, stroke_width=4),
                     path("M30,64 Q50,40 70,64", fill=LILAC, stroke=INK, stroke_width=4),
                     glyph("M50,66 V92 M40,82 L50,92 L60,82", width=7)),
}


def sound_off_mark():
    svg = Svg(160, 160)
    svg.add(path("M34,34 L126,126", stroke="#FFFFFF", stroke_width=26, stroke_linecap="round"),
            path("M34,34 L126,126", stroke="#F0506E", stroke_width=14, stroke_linecap="round"))
    return svg


def coin(size=96):
    svg = Svg(size, size)
    gold = svg.radial([(0, "#FFF3A8"), (0.7, "#F6C453"), (1, "#D9962A")], cx=0.4, cy=0.35)
    c = size / 2
    svg.add(el("circle", cx=c, cy=c + 3, r=c - 4, fill="#B07A1E"),
            el("circle", cx=c, cy=c, r=c - 4, fill=gold, stroke="#B07A1E", stroke_width=4),
            el("circle", cx=c, cy=c, r=c * 0.62, fill="none", stroke="#FFF3A8", stroke_width=3, opacity=0.8),
            group([pat.star(c, c, c * 0.42, "#FFF8D0", "#D9962A")]))
    return svg


def lock_button():
    """The carousel's lock: a finger-sized button (132 units) with the lock drawn in its
    upper right corner, so the picture keeps its place while the whole square takes taps."""
    inner = lock()
    svg = Svg(132, 132)
    svg.defs, svg.count = inner.defs, inner.count
    svg.add(group(inner.body, transform="translate(42,6) scale(0.875)"))
    return svg


def lock(size=96):
    svg = Svg(size, size)
    svg.add(path("M30,44 V32 a18,18 0 0 1 36,0 V44", fill="none", stroke=INK, stroke_width=14, stroke_linecap="round"),
            path("M30,44 V32 a18,18 0 0 1 36,0 V44", fill="none", stroke="#D8CCE8", stroke_width=7,
                 stroke_linecap="round"),
            rounded(svg, 16, 42, 64, 48, 12, "#FFD36E", "#F0A830", INK, 5),
            el("circle", cx=48, cy=62, r=6, fill=INK), el("rect", x=45, y=62, width=6, height=14, rx=3, fill=INK))
    return svg


# A carousel tile's colours, top to bottom (tile_checks.py reads them too).
ITEM_BG, ITEM_BG_LOCKED = ("#FFFFFF", "#FFE6F1"), ("#E8E2EE", "#CFC6DA")


def item_background(locked):
    svg = Svg(240, 240)
    top, bottom = ITEM_BG_LOCKED if locked else ITEM_BG
    svg.add(rounded(svg, 8, 8, 224, 224, 40, top, bottom, LILAC if not locked else "#A89CB8", 6))
    if locked:
        svg.add(*[path("M%d,8 l-60,224" % x, stroke="#FFFFFF", stroke_width=10, opacity=0.35)
                  for x in range(70, 320, 60)])
    return svg


def price_tag():
    svg = Svg(200, 80)
    svg.add(path("M30,8 H184 a10,10 0 0 1 10,10 V62 a10,10 0 0 1 -10,10 H30 L6,40 Z",
                 fill=svg.linear([(0, "#FFF3A8"), (1, "#F6C453")], 0, 0, 0, 1), stroke=INK, stroke_width=5,
                 stroke_linejoin="round"), el("circle", cx=30, cy=40, r=7, fill="#FFFFFF", stroke=INK, stroke_width=4))
    return svg


def day_mark(state):
    svg = Svg(160, 200)
    colors = {"open": ("#FFFFFF", "#FFE6F1"), "today": ("#FFF3A8", "#F6C453"), "done": ("#D8F5E6", MINT)}[state]
    svg.add(rounded(svg, 8, 8, 144, 184, 30, *colors))
    svg.add(group([coin(96).body[i] for i in range(len(coin(96).body))], transform="translate(32,40)"))
    svg.defs += coin(96).defs
    if state == "done":
        svg.add(path("M40,100 l28,28 l52,-60", fill="none", stroke="#3FA06E", stroke_width=16, stroke_linecap="round",
                     stroke_linejoin="round"))
    return svg


# ---- flags ---------------------------------------------------------------------------------

def bands(colors, vertical=False):
    n = len(colors)
    if vertical:
        return [el("rect", x=160 * k / n, y=0, width=160 / n + 1, height=110, fill=c) for k, c in enumerate(colors)]
    return [el("rect", x=0, y=110 * k / n, width=160, height=110 / n + 1, fill=c) for k, c in enumerate(colors)]


FLAGS = {
    "eng": [el("rect", width=160, height=110, fill="#1F3F8F"),
            path("M0,0 L160,110 M160,0 L0,110", stroke="#FFFFFF", stroke_width=22),
            path("M0,0 L160,110 M160,0 L0,110", stroke="#D7263D", stroke_width=8),
            path("M80,0 V110 M0,55 H160", stroke="#FFFFFF", stroke_width=30),
            path("M80,0 V110 M0,55 H160", stroke="#D7263D", stroke_width=16)],
    "srb": bands(["#C6363C", "#0C4076", "#FFFFFF"]) + [el("rect", x=42, y=30, width=30, height=40, rx=8,
                                                          fill="#C6363C", stroke="#EDB92E", stroke_width=4)],
    "ru": bands(["#FFFFFF", "#1C57A5", "#D52B1E"]),
    "zh": [el("rect", width=160, height=110, fill="#DE2910"), pat.star(34, 32, 18, "#FFDE00")] +
          [pat.star(x, y, 6, "#FFDE00") for x, y in ((64, 14), (74, 28), (74, 46), (64, 58))],
    "jp": [el("rect", width=160, height=110, fill="#FFFFFF"), el("circle", cx=80, cy=55, r=30, fill="#BC002D")],
    "el": [el("rect", width=160, height=110, fill="#0D5EAF")] +
          [el("rect", x=0, y=110 * k / 9, width=160, height=110 / 9, fill="#FFFFFF") for k in (1, 3, 5, 7)] +
          [el("rect", width=62, height=61, fill="#0D5EAF"), el("rect", x=24, y=0, width=13, height=61, fill="#FFFFFF"),
           el("rect", x=0, y=24, width=62, height=13, fill="#FFFFFF")],
    "ar": bands(["#00732F", "#FFFFFF", "#000000"]) + [el("rect", width=40, height=110, fill="#FF0000")],
    "pl": bands(["#FFFFFF", "#DC143C"]),
    "tr": [el("rect", width=160, height=110, fill="#E30A17"), el("circle", cx=62, cy=55, r=28, fill="#FFFFFF"),
           el("circle", cx=70, cy=55, r=22, fill="#E30A17"), pat.star(102, 55, 14, "#FFFFFF")],
    "ko": [el("rect", width=160, height=110, fill="#FFFFFF"), path("M56,55 a24,24 0 0 1 48,0 Z", fill="#CD2E3A"),
           path("M56,55 a24,24 0 0 0 48,0 Z", fill="#0047A0"), el("circle", cx=68, cy=55, r=12, fill="#CD2E3A"),
           el("circle", cx=92, cy=55, r=12, fill="#0047A0")] +
          [el("rect", x=x, y=y, width=22, height=5, fill="#000000", transform="rotate(%d %d %d)" % (a, x + 11, y + 2))
           for x, y, a in ((18, 18, -34), (120, 18, 34), (18, 88, 34), (120, 88, -34))],
    "es": bands(["#AA151B", "#F1BF00", "#F1BF00", "#AA151B"]),
    "fr": bands(["#002395", "#FFFFFF", "#ED2939"], vertical=True),
    "de": bands(["#000000", "#DD0000", "#FFCE00"]),
    "it": bands(["#009246", "#FFFFFF", "#CE2B37"], vertical=True),
    "pt": [el("rect", width=64, height=110, fill="#006600"), el("rect", x=64, width=96, height=110, fill="#FF0000"),
           el("circle", cx=64, cy=55, r=24, fill="#FFCC00"), el("circle", cx=64, cy=55, r=14, fill="#FFFFFF",
                                                                stroke="#FF0000", stroke_width=4)],
}


def flag(shapes_):
    svg = Svg(176, 126)
    clip = svg.clip("M24,8 H152 A16,16 0 0 1 168,24 V102 A16,16 0 0 1 152,118 H24 A16,16 0 0 1 8,102 V24 "
                    "A16,16 0 0 1 24,8 Z")
    svg.add(group([group(shapes_, transform="translate(8,8)")], clip_path=clip))
    svg.add(el("rect", x=8, y=8, width=160, height=110, rx=16, fill="none", stroke=INK, stroke_width=5))
    svg.add(el("rect", x=20, y=14, width=136, height=24, rx=12, fill="#FFFFFF", opacity=0.3))
    return svg


# ---- particles ---------------------------------------------------------------------------

def focus_ring(size=200, width=12):
    """The keyboard focus: a bright rounded outline, stretched over the focused button."""
    svg = Svg(size, size)
    inset = width
    svg.add(el("rect", x=inset, y=inset, width=size - 2 * inset, height=size - 2 * inset, rx=size // 4,
               fill="none", stroke="#FFFFFF", stroke_width=width + 8))
    svg.add(el("rect", x=inset, y=inset, width=size - 2 * inset, height=size - 2 * inset, rx=size // 4,
               fill="none", stroke="#8A4FD8", stroke_width=width))
    return svg


def particle(draw):
    svg = Svg(64, 64)
    svg.add(draw)
    return svg


PARTICLES = {
    "sparkle": makeup.sparkle(32, 32, 28, "#FFF6B0"),
    "heart": pat.heart(32, 34, 16, "#FF6F9C"),
    "star": pat.star(32, 33, 26, "#FFD24A", "#FFFFFF"),
    "confetti_pink": el("rect", x=22, y=12, width=20, height=40, rx=4, fill="#FF9EC4", transform="rotate(25 32 32)"),
    "confetti_mint": el("rect", x=22, y=12, width=20, height=40, rx=4, fill="#7FE0B8", transform="rotate(-30 32 32)"),
    "confetti_lilac": el("circle", cx=32, cy=32, r=16, fill="#B9A0F5"),
}


def catalogue():
    items = []

    def add(category, name, svg):
        items.append((category, name, svg.text()))

    add("bg", "bg_loading", background("#FFD6E8", "#D9C8FF", "#F3C2DC", loading_scene, 1))
    add("bg", "bg_main", background("#FFE6F0", "#FFD3E2", "#F2BFD4", room_scene, 2))
    add("bg", "bg_dressup", background("#F3E6FF", "#E0CCF8", "#D4B8F0", boutique_scene, 3))
    add("bg", "bg_capture", background("#D8F0FF", "#E9D8FF", "#C8D8F5", studio_scene, 4))
    black = Svg(SCREEN_W, SCREEN_H)
    black.add(el("rect", width=SCREEN_W, height=SCREEN_H, fill="#000000"))
    add("bg", "black_screen", black)
    frame = Svg(960, 1280)
    frame.add(path("M0,0 H960 V1280 H0 Z M60,60 V1220 H900 V60 Z", fill=frame.linear([(0, "#FFFFFF"), (1, "#FFE6F1")],
                                                                                          0, 0, 1, 1),
                   fill_rule="evenodd", stroke=INK, stroke_width=8))
    frame.add(*[group([pat.heart(x, y, 20, PINK)]) for x, y in ((30, 30), (930, 30), (30, 1250), (930, 1250))])
    frame.add(*[group([makeup.sparkle(x, 30, 12, "#F6C453")]) for x in range(150, 900, 120)])
    add("ui", "capture_frame", frame)

    add("ui", "panel_load", panel(1000, 1640, [ribbon(1000)]))
    add("ui", "load_slot", panel(440, 360, [window(40, 40, 360, 250)]))
    add("ui", "load_slot_empty", panel(440, 360, [window(40, 40, 360, 250, "#F1ECF6"),
                                                  icon_at(170, 115, 100, CONTROL_ICONS["camera"])]))
    add("ui", "popup_daily", panel(960, 1100, [ribbon(960), window(60, 760, 840, 200)]))
    for state in ("open", "today", "done"):
        add("ui", "day_mark_" + state, day_mark(state))
    # The box of a back part (shoes, veils) is a sprite of its own, shown only for them.
    # The boxes of a back part (shoes, veils) and of the price are sprites of their own: the
    # first shows only for those items, the second stands beside it or alone at mid-height.
    add("ui", "popup_purchase", panel(900, 1060, [ribbon(900), window(80, 220, 460, 560)]))
    for name, (w, h) in (("purchase_back_box", (240, 300)), ("purchase_price_box", (240, 220))):
        box = Svg(w, h)
        box.add(window(2.5, 2.5, w - 5, h - 5)(box))
        add("ui", name, box)
    add("ui", "popup_exit", panel(860, 620, [icon_at(380, 60, 100, CONTROL_ICONS["exit"])]))
    add("ui", "popup_continue", panel(860, 900, [icon_at(380, 60, 100, CONTROL_ICONS["load"]),
                                                 window(330, 320, 200, 360)]))
    add("ui", "notice_saved", panel(820, 320, [icon_at(60, 100, 110, CONTROL_ICONS["save"])]))
    add("ui", "notice_noroom", panel(820, 320, [icon_at(60, 100, 110, CONTROL_ICONS["delete"])]))
    add("ui", "notice_failed", panel(820, 320, [icon_at(60, 100, 110, CONTROL_ICONS["cancel"])]))
    add("ui", "popup_delete", panel(860, 620, [icon_at(380, 60, 100, CONTROL_ICONS["delete"])]))
    add("ui", "panel_privacy", panel(980, 1640, [ribbon(980), window(60, 230, 860, 1180)]))
    add("ui", "panel_language", panel(980, 1500, [ribbon(980)]))

    for name, draw in CATEGORY_ICONS.items():
        add("icon", "icon_" + name, badge(draw))
    for name, draw in CONTROL_ICONS.items():
        add("icon", "icon_" + name, badge(draw))
    add("icon", "icon_sound_off", sound_off_mark())
    for name, draw in EXTRA_ICONS.items():
        add("icon", "icon_" + name, badge(draw))
    add("icon", "icon_pin_kept", badge(PIN, top="#FFC2DA", bottom=PINK))
    add("ui", "coin", coin())
    add("ui", "lock", lock())
    add("ui", "lock_button", lock_button())
    add("ui", "item_bg", item_background(False))
    add("ui", "item_bg_locked", item_background(True))
    add("ui", "price_tag", price_tag())
    add("ui", "button_round", badge(lambda svg: group([])))
    add("ui", "button_round_pressed", badge(lambda svg: group([]), pressed=True))
    add("ui", "button_wide", pill(480, 150, False))
    add("ui", "button_wide_pressed", pill(480, 150, True))
    add("ui", "button_small", pill(300, 120, False))
    add("ui", "button_small_pressed", pill(300, 120, True))
    add("ui", "focus_ring", focus_ring())
    for suffix, shapes_ in FLAGS.items():
        add("flag", "flag_" + suffix, flag(shapes_))
    for name, draw in PARTICLES.items():
        add("particle", "particle_" + name, particle(draw))
    add("particle", "particle_coin", coin(64))
    return items
