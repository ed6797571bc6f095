"""The girl's body: one front-on pose shared by every sprite.

Every piece of clothing is drawn from the measurements here (torso widths, arm and
leg lines), so garments fit the body by construction and line up when layered.
"""
import math

from svg import CX, Svg, spline, symmetric, mirror, path, group, el
import face
import makeup
import patterns
from face import EYE_Y, EYE_DX, MOUTH_Y

LINE_W = 4.5  # outline half-width used for every piece, body and clothes alike

# Right half of the torso, top (neck base) to bottom (crotch); x grows to the girl's left.
TORSO = [(CX, 512), (392, 518), (424, 536), (452, 552), (466, 578), (462, 618), (452, 664),
         (444, 712), (436, 748), (446, 800), (462, 852), (466, 890), (430, 918), (CX, 926)]
NECK = symmetric([(CX, 430), (388, 430), (386, 500), (396, 530), (CX, 540)])
HEAD = symmetric([(CX, 128), (446, 146), (500, 210), (514, 300), (498, 386), (456, 440),
                  (404, 470), (CX, 478)])
EAR = [(500, 300), (524, 292), (532, 322), (520, 354), (500, 360)]
# Right arm: shoulder to wrist; outer edge then inner edge.
ARM = [(446, 550), (474, 566), (490, 612), (498, 676), (510, 744), (526, 820), (536, 888, True),
       (506, 896, True), (490, 826), (474, 756), (462, 690), (452, 640)]
# Right leg: hip to ankle, outer edge then inner edge.
LEG = [(372, 860), (458, 850), (464, 930), (452, 1010), (438, 1090), (446, 1170), (432, 1240),
       (424, 1296, True), (390, 1298, True), (382, 1240), (376, 1170), (380, 1090), (370, 1000),
       (366, 930)]
# Right foot seen from the front: the ankle, the instep widening to the ball, the toes along
# the bottom, the big toe on the inner side. It stays inside every shoe's toe box.
FOOT = [(390, 1280), (426, 1280), (440, 1306), (450, 1332), (455, 1350), (451, 1362), (440, 1367),
        (427, 1371), (412, 1375), (397, 1376), (386, 1369), (382, 1344), (384, 1310)]
# Toe tips on the right foot, little toe to big toe: (x, bottom y, half width).
TOES = [(447, 1367, 5), (436, 1372, 5.5), (424, 1376, 6), (410, 1379, 6.5), (395, 1380, 8)]

# Landmarks other parts rely on.
WAIST_Y, HIP_Y, CROTCH_Y, KNEE_Y, ANKLE_Y = 748, 852, 926, 1090, 1296
SHOULDER = (462, 550)
WRIST = (519, 892)


# The stance is relaxed, not mirrored: the girl's right arm (on the viewer's left) hangs a
# little away from her body, turned RELAX_TURN degrees about its shoulder. Everything worn on
# the arms, the hands and the wrists is drawn round her left arm and turned with `relaxed` /
# RELAXED onto the right one, so sleeves and bracelets follow it.
RELAX_TURN, RELAX_PIVOT = 7.0, (258, 556)
RELAXED = "rotate(%g,%g,%g) matrix(-1,0,0,1,%g,0)" % (RELAX_TURN, *RELAX_PIVOT, 2 * CX)


def both(points):
    """The right-side points and their mirror image on the girl's right."""
    return [points, mirror(points)]


def relaxed(points):
    """Points drawn round the girl's left arm, mirrored onto her relaxed right arm."""
    a = math.radians(RELAX_TURN)
    px, py = RELAX_PIVOT

    def turn(p):
        x, y = p[0] - px, p[1] - py
        return (px + x * math.cos(a) - y * math.sin(a), py + x * math.sin(a) + y * math.cos(a), *p[2:])
    return [turn(p) for p in mirror(points)]


def on_both_arms(points):
    """Points drawn round the girl's left arm, and the same on her relaxed right arm."""
    return [points, relaxed(points)]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def torso_half_width(y):
    """Half width of the torso at height y, read off the outline."""
    pts = TORSO[1:-1]
    for p, q in zip(pts, pts[1:]):
        if p[1] <= y <= q[1]:
            t = (y - p[1]) / (q[1] - p[1]) if q[1] != p[1] else 0
            return p[0] + (q[0] - p[0]) * t - CX
    return pts[-1][0] - CX if y > pts[-1][1] else pts[0][0] - CX


def arm_outline(t0, t1, grow=0.0):
    """Right-arm band from fraction t0 to t1 of its length (0 shoulder, 1 wrist), widened by grow."""
    outer, inner = ARM[:7], ARM[7:][::-1]

    def at(side, t):
        idx = t * (len(side) - 1)
        i = min(int(idx), len(side) - 2)
        return lerp(side[i], side[i + 1], idx - i)
    steps = 6
    o = [at(outer, t0 + (t1 - t0) * k / steps) for k in range(steps + 1)]
    n = [at(inner, t0 + (t1 - t0) * k / steps) for k in range(steps + 1)]
    o = [(x + grow, y) for x, y in o]
    n = [(x - grow * 0.8, y) for x, y in n]
    return o + n[::-1]


class Skin:
    def __init__(self, name, base, shade, line, blush):
        self.name, self.base, self.shade, self.line, self.blush = name, base, shade, line, blush


SKINS = [
    Skin("porcelain", "#FFE9DE", "#F6CDBE", "#C98E82", "#FFB3B3"),
    Skin("peach", "#FCDCC6", "#F0BCA0", "#C0826A", "#FFA8A0"),
    Skin("honey", "#F2C9A0", "#E0A87C", "#A86F4E", "#F59A88"),
    Skin("tan", "#D9A478", "#C48658", "#8E5A3A", "#E88470"),
    Skin("cocoa", "#A87350", "#8E5C3C", "#5E3A26", "#D0705E"),
    Skin("ebony", "#7A4E34", "#643E28", "#3E2618", "#B45A4A"),
]


def mix(a, b, t):
    """The colour a fraction t of the way from a to b ("#RRGGBB")."""
    ca, cb = (tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)) for c in (a, b))
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def limb_fill(svg, skin):
    return svg.linear([(0, skin.shade), (0.3, skin.base), (0.75, skin.base), (1, skin.shade)])


# The play outfit every body wears under the clothes: a plain jersey tank top on two straps
# and soft shorts, so a girl with nothing chosen yet looks ready to play. Each piece is the
# body's own silhouette cut to a region (right halves below; x past the body just means "to
# the edge", y above the shoulder "over it"), so it fits by construction and takes the body's
# outline in its own line colour. The tank is tucked into the shorts.
# The shorts stay inside what every bottom part and dress covers, with a few pixels to spare:
# below the waistbands (y 726) and above the hems of the shortest shorts and skirts (y 946 over
# the thighs); preview.py checks it under each garment. The tank's straps would show round a
# strapless or off-shoulder neckline, so under a top or a dress the game draws the bare torso
# (`torso_svg`) over it.
BASE_OUTFIT = ("top", "shorts")
TOP_BASE, TOP_SHADE, TOP_LINE, TOP_TRIM = "#D3F2E4", "#A9DEC6", "#4F9A7A", "#FFFFFF"
SHORTS_BASE, SHORTS_SHADE, SHORTS_LINE, SHORTS_TRIM = "#B7C9F0", "#93A8DA", "#5E6FA8", "#FFFFFF"
T = True
OUTFIT_BANDS = {
    # the scoop neck, a strap up over the shoulder, the armhole down to the side, the tucked hem
    "top": [(CX, 604), (384, 600), (400, 580), (404, 548), (404, 490, T), (428, 490, T), (428, 540), (434, 574),
            (448, 602), (470, 618, T), (500, 630, T), (500, 824, T), (CX, 826)],
    "shorts": [(CX, 806), (424, 804), (496, 798, T), (496, 938, T), (404, 938, T), (372, 930), (CX, 944)],
}
# The binding that edges the tank's neck and armholes, a little inside them (right half).
TOP_BINDING = [[(CX, 614), (390, 610), (409, 588), (413, 548), (413, 500)],
               [(419, 500), (419, 542), (425, 578), (441, 608), (466, 626)]]


def hem_shadow(svg, y0, y1):
    """A soft shadow a hem casts on the skin below it, fading out downwards."""
    return svg.linear([(0, "#3A2030", 0.22), (1, "#3A2030", 0)], x1=0, y1=y0, x2=0, y2=y1, units="userSpaceOnUse")


def outfit_piece(svg, piece):
    """One piece of the play outfit: jersey shaded at its sides; on the tank a soft binding at
    the neck and armholes and a fold or two, on the shorts an elastic waistband with a
    drawstring, side stripes and a soft shadow on the skin under the hem."""
    band = spline(symmetric(OUTFIT_BANDS[piece]))
    base, shade, line, trim = ((TOP_BASE, TOP_SHADE, TOP_LINE, TOP_TRIM) if piece == "top" else
                               (SHORTS_BASE, SHORTS_SHADE, SHORTS_LINE, SHORTS_TRIM))
    fill = svg.linear([(0, shade), (0.22, base), (0.78, base), (1, shade)], x1=262, x2=458, units="userSpaceOnUse")
    soft = dict(fill="none", stroke=line, stroke_width=2.5, stroke_linecap="round", opacity=0.55)
    if piece == "top":
        binding = [path(spline(side, closed=False), fill="none", stroke=line, stroke_width=2.2,
                        stroke_linecap="round", opacity=0.45) for half in TOP_BINDING for side in (half, mirror(half))]
        # the jersey's light across the chest and soft folds where it gathers into the shorts
        extras = binding + [
            path("M326,640 q34,12 68,0", fill="none", stroke="#FFFFFF", stroke_width=7, opacity=0.4,
                 stroke_linecap="round"),
            path("M318,770 q6,16 2,34 M404,768 q-6,18 -2,36", **soft)]
        # the shadow the tank's edges cast on the skin round them
        under = path(band, fill="none", stroke="#3A2030", stroke_width=10, stroke_linejoin="round", opacity=0.1)
    else:
        stripes = [path("M%d,820 L%d,934" % (x, x + 6 * (1 if x > CX else -1)), fill="none", stroke=trim,
                        stroke_width=7, stroke_linecap="round", opacity=0.9) for x in (440, 280)]
        extras = [path("M250,830 H470", fill="none", stroke=line, stroke_width=2.5, opacity=0.7),
                  path("M354,834 q-10,22 -16,34 M366,834 q10,22 16,34", fill="none", stroke=trim, stroke_width=3.5,
                       stroke_linecap="round"),
                  el("circle", cx=354, cy=834, r=3.5, fill=trim), el("circle", cx=366, cy=834, r=3.5, fill=trim),
                  path("M360,876 V930", **soft)] + stripes
        under = path("M250,934 H470 V946 H250 Z", fill=hem_shadow(svg, 934, 946))
    inside = svg.clip(*trunk_parts())
    edge = [path(band, fill="none", stroke=line, stroke_width=LINE_W, stroke_linejoin="round")]
    if piece == "top":
        # The tank lies wholly inside the silhouette, which keeps the skin's outline round it
        # (the tank's own line runs just inside): the body is then the same with and without
        # it wherever the tank is not, and the bare torso can be laid over it seamlessly.
        lining = [path(d, fill="none", stroke=line, stroke_width=LINE_W * 1.2) for d in trunk_parts()]
        return group([group([path(d, fill=fill) for d in trunk_parts()] + [under] + lining + edge + extras,
                            clip_path=svg.clip(band))], clip_path=inside)
    return group([
        group([under], clip_path=inside),
        svg.shape(trunk_parts(), fill, line, LINE_W, clip_path=svg.clip(band)),
        group(edge + extras, clip_path=inside)])


def trunk_parts():
    """Outlines of the legs, feet and torso, drawn as one silhouette."""
    toes = [spline([(x - r, y - 6), (x, y - 12), (x + r, y - 6), (x, y)]) for x, y, r in TOES]
    return ([spline(p) for p in both(LEG)] + [spline(p) for p in both(FOOT)] + toes + [spline(mirror(t)) for t in
            [[(x - r, y - 6), (x, y - 12), (x + r, y - 6), (x, y)] for x, y, r in TOES]] +
            [spline(symmetric(TORSO))])


def body_svg(skin, with_face=True, outfit=BASE_OUTFIT):
    """The body with its base face and the play outfit pieces named in `outfit`
    (the preview leaves pieces out to check that the clothes cover them)."""
    svg = Svg()
    fill = limb_fill(svg, skin)
    trunk = svg.linear([(0, skin.shade), (0.25, skin.base), (0.75, skin.base), (1, skin.shade)],
                       x1=262, x2=458, units="userSpaceOnUse")
    head = svg.radial([(0, skin.base), (0.75, skin.base), (1, skin.shade)], cy=0.45, r=0.6)
    arms = [spline(p) for p in on_both_arms(ARM)]
    svg.add(svg.shape(arms, fill, skin.line, LINE_W))
    svg.add(group([skin_shading(svg, skin, "arms")], clip_path=svg.clip(*arms)))
    svg.add(svg.shape(trunk_parts(), trunk, skin.line, LINE_W))
    svg.add(group([skin_shading(svg, skin, "trunk")], clip_path=svg.clip(*trunk_parts())))
    svg.add(svg.shape([spline(NECK)], fill, skin.line, LINE_W))
    # The chin casts a soft shadow on the neck, deepest right under the jaw.
    chin = svg.linear([(0, skin.shade, 1), (1, skin.shade, 0.35)], x1=0, y1=0, x2=0, y2=1)
    svg.add(path(spline(symmetric([(CX, 436), (394, 436), (392, 472), (CX, 500)])), fill=chin))
    head_parts = [spline(p, closed=False) + "Z" for p in both(EAR)] + [spline(HEAD)]
    svg.add(svg.shape(head_parts, head, skin.line, LINE_W))
    svg.add(group([skin_shading(svg, skin, "head")], clip_path=svg.clip(spline(HEAD))))
    svg.add(body_details(skin))
    for piece in outfit:
        svg.add(outfit_piece(svg, piece))
    if with_face:
        svg.add(base_face(svg, skin))
    return svg


def torso_svg(skin):
    """The body without the play top, only where the top lies (its region and a margin round
    it): drawn over the body while a top or a dress is worn, so no strap of the tank shows
    round a strapless or off-shoulder neckline. Outside the top the body looks the same with
    and without it, so the picture lines up with the body beneath without a seam."""
    bare = body_svg(skin, with_face=False, outfit=[p for p in BASE_OUTFIT if p != "top"])
    svg = Svg()
    svg.defs, svg.count = bare.defs, bare.count
    region = spline(symmetric(OUTFIT_BANDS["top"]))
    grown = dict(fill="#fff", stroke="#fff", stroke_linejoin="round")
    near_top = svg.mask_of([path(region, stroke_width=2 * TOP_MARGIN, **grown)])
    # Half the skin's outline round the silhouette, where it is opaque: its soft outer edge is
    # left out, since drawn twice it would darken.
    on_body = svg.mask_of([path(d, stroke_width=LINE_W, **grown) for d in trunk_parts()])
    svg.add(group([group(bare.body, mask=near_top)], mask=on_body))
    return svg


TOP_MARGIN = 10  # pixels round the play top that the bare torso covers as well: its line and shadow


def inside_every(svg, outlines, shape):
    """shape, clipped to where every outline covers."""
    for d in outlines:
        shape = group([shape], clip_path=svg.clip(d))
    return shape


def eye_area(svg, white, lashes, by):
    """A mask over the white of the eye and the part that every lash line covers, shrunk
    by `by` pixels all round."""
    edge = dict(fill="none", stroke="#000", stroke_width=2 * by)
    return svg.mask_of([
        path(white, fill="#fff"), path(white, **edge),
        inside_every(svg, lashes, path(lashes[0], fill="#fff")),
        group([path(d, **edge) for d in lashes], clip_path=svg.outside(white))])


def base_face(svg, skin):
    """The face a girl has before any make-up: soft brows, brown eyes and a small smile.

    Each part lies inside what every make-up look paints opaquely at the same place, so a
    look covers it whole: the eye inside the white of the look's eye and the part of the
    lash line that all the looks share (a pixel smaller all round, so no soft edge shows
    beside a look's), the brow inside the thicker brow stroke and the smile
    inside the smallest make-up mouth."""
    parts = []
    lash_lens = sorted({look.lash_len for look in makeup.LOOKS})
    for ex, side in face.eye_centres():
        white = face.sclera(ex, side)
        iris = svg.linear([(0, "#2A1A22"), (0.35, "#5C3A28"), (1, "#E8D2C0")], x1=0, y1=0, x2=0, y2=1.4)
        lashes = [face.lash(ex, side, k) for k in lash_lens]
        parts += [
            path(face.brow(ex, side), fill="none", stroke=mix(skin.line, "#3A2420", 0.5),
                 stroke_width=face.BROW_W - 2, stroke_linecap="round"),
            group([path(white, fill="#FFFFFF"),
                   group([el("ellipse", cx=ex + 2 * side, cy=EYE_Y + 6, rx=27, ry=33, fill=iris),
                          el("ellipse", cx=ex + 2 * side, cy=EYE_Y + 8, rx=12, ry=15, fill="#2A1A22"),
                          el("ellipse", cx=ex, cy=EYE_Y - 30, rx=40, ry=12, fill=face.LASH, opacity=0.25),
                          path(face.lower_lid(ex, side), fill="none", stroke=face.LASH, stroke_width=8,
                               stroke_linecap="round", opacity=0.4)],
                         clip_path=svg.clip(white)),
                   el("circle", cx=ex + 10 * side, cy=EYE_Y - 8, r=9, fill="#FFFFFF"),
                   el("circle", cx=ex - 10 * side, cy=EYE_Y + 20, r=4.5, fill="#FFFFFF", opacity=0.9),
                   path(lashes[0], fill=face.LASH)],
                  mask=eye_area(svg, white, lashes, 1.0)),
        ]
    parts.append(path(face.base_smile(), fill="none", stroke=mix(skin.line, "#6A2434", 0.5), stroke_width=3,
                      stroke_linecap="round"))
    return group(parts)


def skin_shading(svg, skin, part):
    """The second tone of the skin: the shadow the hair casts on the forehead and temples,
    the inner side of the arms and the legs, and the toes of the feet."""
    deep = mix(skin.shade, skin.line, 0.25)
    if part == "head":
        fade = svg.linear([(0, deep, 0.9), (0.55, skin.shade, 0.55), (1, skin.shade, 0)], x1=0, y1=0, x2=0, y2=1)
        temples = svg.linear([(0, skin.shade, 0.8), (0.18, skin.shade, 0), (0.82, skin.shade, 0), (1, skin.shade, 0.8)])
        return group([path("M200,150 H520 V300 H200 Z", fill=fade),
                      path("M200,180 H520 V440 H200 Z", fill=temples)])
    if part == "arms":
        # The inner side of each arm, where it turns away from the light.
        inner = [spline(p[7:] + p[:1], closed=False) for p in (ARM,)]
        band = dict(fill="none", stroke=deep, stroke_width=16, stroke_linecap="round", opacity=0.45)
        return group([path(d, **band) for d in inner] +
                     [group([path(d, **band) for d in inner], transform=RELAXED)])
    # The inner thighs and calves, and the toes with their nails.
    inner = dict(fill="none", stroke=deep, stroke_width=14, stroke_linecap="round", opacity=0.35)
    legs = [path(spline(LEG[9:], closed=False), **inner)]
    toes = []
    for (x, y, r), (nx, _, nr) in zip(TOES, TOES[1:]):
        toes.append(path("M%.1f,%.1f l%.1f,-9" % ((x - r + nx + nr) / 2, y - 1, 0.5), fill="none", stroke=skin.line,
                         stroke_width=2.2, stroke_linecap="round", opacity=0.7))
    toes += [el("ellipse", cx=x, cy=y - r * 0.75, rx=r * 0.5, ry=r * 0.42, fill=mix(skin.base, "#FFFFFF", 0.45),
                opacity=0.8) for x, y, r in TOES]
    ankle = path("M438,1296 q6,8 2,16", fill="none", stroke=skin.line, stroke_width=2.5, stroke_linecap="round",
                 opacity=0.5)
    right = group(legs + toes + [ankle])
    return group([right, group([right], transform="translate(720,0) scale(-1,1)")])


def body_details(skin):
    soft = dict(fill="none", stroke=skin.line, stroke_width=3, stroke_linecap="round", opacity=0.55)
    knees = [path("M%d,1086 q12,8 24,0" % x, **soft) for x in (396, 300)]
    nose = path("M356,372 q6,6 12,2", fill="none", stroke=skin.line, stroke_width=3.5,
                stroke_linecap="round", opacity=0.8)
    navel = path("M360,790 v10", **soft)
    collar = [path("M372,548 q30,8 52,0", **soft), path("M348,548 q-30,8 -52,0", **soft)]
    return group(knees + [nose, navel] + collar)


def finger(x, y0, length, width, lean):
    """A finger hanging from (x, y0): a rounded band leaning lean pixels sideways at its tip."""
    r = width / 2
    return ("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f Z" %
            (x - r, y0, x + r, y0, x + r + lean, y0 + length, r, r, x - r + lean, y0 + length))


# The right hand hangs relaxed beside the thigh, its back to the viewer: a palm, four slim
# fingers of different lengths curling slightly towards the body, and the thumb in front on
# the inner side. Its outline is finer than the body's and stops at the wrist, so the hand
# grows out of the arm instead of sitting on it like a mitten.
PALM = [(507, 880), (535, 880), (546, 904), (548, 928), (526, 936), (502, 930), (499, 906)]
FINGERS = [(506, 30, 9.5, -3), (517, 40, 10, -4), (528, 42, 10, -3), (539, 33, 9, -2)]  # x, length, width, lean
THUMB = (501, 900, 32, 11, -7)  # x, top, length, width, lean
HAND_LINE_W = 3.2


def hands_svg(skin):
    svg = Svg()
    fill = svg.linear([(0, skin.base), (1, skin.shade)], x1=0, y1=880, x2=0, y2=980, units="userSpaceOnUse")
    crease = dict(fill="none", stroke=skin.line, stroke_width=2.4, stroke_linecap="round", opacity=0.75)
    parts = [spline(PALM)] + [finger(x, 920, n, w, lean) for x, n, w, lean in FINGERS]
    parts.append(finger(*THUMB))
    # Creases between the fingers, from the knuckles down to the shorter finger's tip.
    lines = ["M%.1f,926 l%.1f,%d" % ((a + b) / 2, -2.5, min(n, m) - 4)
             for (a, n, _, _), (b, m, _, _) in zip(FINGERS, FINGERS[1:])] + ["M508,904 q-2,14 -7,24"]
    nails = [el("ellipse", cx=x + lean * 0.9, cy=920 + n - 6, rx=w * 0.3, ry=w * 0.38,
                fill=mix(skin.base, "#FFFFFF", 0.35), opacity=0.6) for x, n, w, lean in FINGERS]
    # The outline fades in below the wrist.
    fade = svg.linear([(0, "#FFFFFF", 0), (1, "#FFFFFF", 1)], x1=0, y1=886, x2=0, y2=906, units="userSpaceOnUse")
    below_wrist = svg.mask_of([path("M480,886 H570 V1000 H480 Z", fill=fade)])
    outline = group([path(d, fill="none", stroke=skin.line, stroke_width=HAND_LINE_W * 2, stroke_linejoin="round")
                     for d in parts], mask=below_wrist)
    right = group([outline] + [path(d, fill=fill) for d in parts] + [path(d, **crease) for d in lines] + nails)
    svg.add(right, group([right], transform=RELAXED))
    return svg


def eyelids_svg(skin):
    """Both eyes closed, drawn over the open eyes of any face for the blink: a lid in the
    skin's tones over the white of the eye and every make-up lash line, its lashes curving
    down along the closed lid."""
    svg = Svg()
    lid = svg.linear([(0, skin.shade), (0.55, skin.base), (1, skin.base)], x1=0, y1=0, x2=0, y2=1)
    k = max(look.lash_len for look in makeup.LOOKS)
    parts = []
    for ex, side in face.eye_centres():
        cover = [face.sclera(ex, side), face.lash(ex, side, k)]
        shut = ("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (ex - 38 * side, EYE_Y + 4, ex, EYE_Y + 30, ex + 42 * side,
                                                     EYE_Y - 4))
        lashes = ["M%.1f,%.1f l%.1f,9" % (ex + dx * side, EYE_Y + y, 5 * side) for dx, y in ((18, 12), (30, 6), (40, 0))]
        parts += [group([path(d, fill=lid, stroke=lid, stroke_width=10, stroke_linejoin="round") for d in cover]),
                  path(shut, fill="none", stroke=face.LASH, stroke_width=6, stroke_linecap="round")] + [
                  path(d, fill="none", stroke=face.LASH, stroke_width=4, stroke_linecap="round") for d in lashes]
    svg.add(*parts)
    return svg
