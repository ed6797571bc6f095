"""The girl's body: one front-on pose shared by every sprite.

Every piece of clothing is drawn from the measurements here (torso widths, arm and
leg lines), so garments fit the body by construction and line up when layered.
"""
from svg import CX, Svg, spline, symmetric, mirror, path, group, el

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
HAND = [(504, 882), (536, 882), (548, 914), (550, 946), (540, 970), (522, 978), (506, 968),
        (498, 936)]
THUMB = [(500, 906), (486, 920), (486, 944), (500, 950)]

# Landmarks other parts rely on.
WAIST_Y, HIP_Y, CROTCH_Y, KNEE_Y, ANKLE_Y = 748, 852, 926, 1090, 1296
SHOULDER = (462, 550)
WRIST = (519, 892)
EYE_Y, EYE_DX, MOUTH_Y = 322, 64, 414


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


def limb_fill(svg, skin):
    return svg.linear([(0, skin.shade), (0.3, skin.base), (0.75, skin.base), (1, skin.shade)])


def body_svg(skin):
    svg = Svg()
    fill = limb_fill(svg, skin)
    trunk = svg.linear([(0, skin.shade), (0.25, skin.base), (0.75, skin.base), (1, skin.shade)],
                       x1=262, x2=458, units="userSpaceOnUse")
    face = svg.radial([(0, skin.base), (0.75, skin.base), (1, skin.shade)], cy=0.45, r=0.6)
    arms = [spline(p) for p in both(ARM)]
    legs = [spline(p) for p in both(LEG)] + [spline(p) for p in both(FOOT)]
    svg.add(svg.shape(arms, fill, skin.line, LINE_W))
    svg.add(svg.shape(legs + [spline(symmetric(TORSO))], trunk, skin.line, LINE_W))
    svg.add(svg.shape([spline(NECK)], fill, skin.line, LINE_W))
    # The chin casts a soft shadow on the neck.
    svg.add(path(spline(symmetric([(CX, 440), (392, 440), (390, 470), (CX, 492)])), fill=skin.shade, opacity=0.8))
    svg.add(svg.shape([spline(p, closed=False) + "Z" for p in both(EAR)] + [spline(HEAD)], face, skin.line, LINE_W))
    svg.add(body_details(skin))
    return svg


def body_details(skin):
    soft = dict(fill="none", stroke=skin.line, stroke_width=3, stroke_linecap="round", opacity=0.55)
    knees = [path("M%d,1086 q12,8 24,0" % x, **soft) for x in (396, 300)]
    nose = path("M356,372 q6,6 12,2", fill="none", stroke=skin.line, stroke_width=3.5,
                stroke_linecap="round", opacity=0.8)
    navel = path("M360,790 v10", **soft)
    collar = [path("M372,548 q30,8 52,0", **soft), path("M348,548 q-30,8 -52,0", **soft)]
    return group(knees + [nose, navel] + collar)


def hands_svg(skin):
    svg = Svg()
    fill = svg.linear([(0, skin.base), (1, skin.shade)], x1=0, y1=0, x2=0, y2=1)
    parts = []
    for hand, thumb in ((HAND, THUMB), (mirror(HAND), mirror(THUMB))):
        parts.append(spline(hand))
        parts.append(spline(thumb, closed=False) + "Z")
    svg.add(svg.shape(parts, fill, skin.line, LINE_W))
    knuckle = dict(fill="none", stroke=skin.line, stroke_width=2.5, stroke_linecap="round", opacity=0.5)
    svg.add(path("M520,950 q10,4 20,0", **knuckle), path("M200,950 q-10,4 -20,0", **knuckle))
    return svg
