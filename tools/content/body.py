"""The girl's body: one front-on pose shared by every sprite.

Every piece of clothing is drawn from the measurements here (torso widths, arm and
leg lines), so garments fit the body by construction and line up when layered.
"""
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
FOOT = [(388, 1282), (426, 1282), (444, 1318), (452, 1352), (432, 1370), (398, 1370), (382, 1346),
        (382, 1310)]

# Landmarks other parts rely on.
WAIST_Y, HIP_Y, CROTCH_Y, KNEE_Y, ANKLE_Y = 748, 852, 926, 1090, 1296
SHOULDER = (462, 550)
WRIST = (519, 892)


def both(points):
    """The right-side points and their mirror image on the girl's right."""
    return [points, mirror(points)]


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


# The underwear every body wears under the clothes: a bandeau top and briefs in a very
# light pastel, so a girl with nothing chosen yet looks dressed. Each piece is the body's
# own silhouette cut to a band (right halves below; x past the body just means "to the
# edge"), so it fits like a swimsuit and takes the body's outline in its own line colour.
# The bands stay inside what every garment covers, with a few pixels to spare: the bandeau
# below the point of the V neck (y 624) and above the hem of the shortest crop top (y 690),
# the briefs below the waistbands (y 726) and above the hems of the shortest shorts and
# skirts (y 946 over the thighs); preview.py checks it under each garment.
UNDERWEAR = ("top", "briefs")
UW_BASE, UW_SHADE, UW_LINE = "#FFF9FC", "#F0DFEA", "#B89CB2"
UW_BOW, UW_BOW_LINE = "#FFC4D6", "#D68AA6"
UW_BANDS = {
    "top": [(CX, 626), (420, 622), (496, 614, True), (496, 684, True), (420, 686), (CX, 688)],
    "briefs": [(CX, 808), (424, 806), (496, 798, True), (496, 872, True), (452, 896), (404, 924), (CX, 942)],
}


def underwear_piece(svg, piece):
    band = spline(symmetric(UW_BANDS[piece]))
    fill = svg.linear([(0, UW_SHADE), (0.25, UW_BASE), (0.75, UW_BASE), (1, UW_SHADE)],
                      x1=262, x2=458, units="userSpaceOnUse")
    soft = dict(fill="none", stroke=UW_LINE, stroke_width=3, stroke_linecap="round", opacity=0.45)
    if piece == "top":
        # A small bow in the middle of the front.
        extras = [patterns.bow(CX, 654, 9, UW_BOW, UW_BOW_LINE)]
    else:
        # A waistband seam and a small bow at the front.
        extras = [path(spline([(286, 824), (CX, 826), (434, 824)], closed=False), **soft),
                  patterns.bow(CX, 818, 8, UW_BOW, UW_BOW_LINE)]
    inside = svg.clip(*trunk_parts())
    return group([
        svg.shape(trunk_parts(), fill, UW_LINE, LINE_W, clip_path=svg.clip(band)),
        group([path(band, fill="none", stroke=UW_LINE, stroke_width=LINE_W, stroke_linejoin="round")] + extras,
              clip_path=inside)])


def trunk_parts():
    """Outlines of the legs, feet and torso, drawn as one silhouette."""
    return ([spline(p) for p in both(LEG)] + [spline(p) for p in both(FOOT)] +
            [spline(symmetric(TORSO))])


def body_svg(skin, with_face=True, underwear=UNDERWEAR):
    """The body with its base face and the underwear pieces named in `underwear`
    (the preview leaves pieces out to check that the clothes cover them)."""
    svg = Svg()
    fill = limb_fill(svg, skin)
    trunk = svg.linear([(0, skin.shade), (0.25, skin.base), (0.75, skin.base), (1, skin.shade)],
                       x1=262, x2=458, units="userSpaceOnUse")
    head = svg.radial([(0, skin.base), (0.75, skin.base), (1, skin.shade)], cy=0.45, r=0.6)
    arms = [spline(p) for p in both(ARM)]
    svg.add(svg.shape(arms, fill, skin.line, LINE_W))
    svg.add(svg.shape(trunk_parts(), trunk, skin.line, LINE_W))
    svg.add(svg.shape([spline(NECK)], fill, skin.line, LINE_W))
    # The chin casts a soft shadow on the neck.
    svg.add(path(spline(symmetric([(CX, 440), (392, 440), (390, 470), (CX, 492)])), fill=skin.shade, opacity=0.8))
    svg.add(svg.shape([spline(p, closed=False) + "Z" for p in both(EAR)] + [spline(HEAD)], head, skin.line, LINE_W))
    svg.add(body_details(skin))
    for piece in underwear:
        svg.add(underwear_piece(svg, piece))
    if with_face:
        svg.add(base_face(svg, skin))
    return svg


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


# The right hand hangs relaxed beside the thigh, its back to the viewer: a palm, four fingers
# curling slightly towards the body and the thumb in front on the inner side.
PALM = [(503, 882), (537, 882), (549, 908), (550, 930), (526, 938), (501, 930), (497, 906)]
FINGERS = [(506, 30, 11, -3), (517, 38, 12, -3), (529, 40, 12, -2), (541, 32, 11, -1)]  # x, length, width, lean
THUMB = (500, 902, 34, 13, -8)  # x, top, length, width, lean


def hands_svg(skin):
    svg = Svg()
    fill = svg.linear([(0, skin.base), (1, skin.shade)], x1=0, y1=880, x2=0, y2=980, units="userSpaceOnUse")
    crease = dict(fill="none", stroke=skin.line, stroke_width=2.5, stroke_linecap="round", opacity=0.6)
    parts = [spline(PALM)] + [finger(x, 920, n, w, lean) for x, n, w, lean in FINGERS]
    parts.append(finger(*THUMB))
    lines = ["M%.1f,932 l%.1f,%d" % ((a + b) / 2, -1.5, min(n, m) - 16)
             for (a, n, _, _), (b, m, _, _) in zip(FINGERS, FINGERS[1:])] + ["M507,906 q-2,12 -6,22"]
    right = group([svg.shape(parts, fill, skin.line, LINE_W)] + [path(d, **crease) for d in lines])
    svg.add(right, group([right], transform="translate(720,0) scale(-1,1)"))
    return svg
