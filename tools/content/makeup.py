"""Make-up looks: the whole face (eyes, brows, lashes, lips, blush) on the body canvas.

A look is drawn over the body's plain base face and must hide it: its eyes, lash lines
and brows follow the outlines in face.py, and its mouth must cover face.base_smile()
(preview.py checks both). A look keeps its own colours (make-up is never tinted); decorations such as freckles or
glitter are separate second pictures.
"""
from svg import Svg, CX, path, group, el
import face
from face import EYE_Y, EYE_DX, MOUTH_Y, LASH, BROW_W, sclera as sclera_outline, lash as lash_outline, brow, \
    lower_lash, eye_centres


class Look:
    def __init__(self, iris, shadow, lips, brow="#6B4536", blush="#FF8FA3", lash_len=1.0,
                 shadow_alpha=0.45, smile="smile", detail=None, blush_alpha=0.55):
        self.iris, self.shadow, self.lips, self.brow, self.blush = iris, shadow, lips, brow, blush
        self.blush_alpha = blush_alpha
        self.lash_len, self.shadow_alpha, self.smile, self.detail = lash_len, shadow_alpha, smile, detail


LOOKS = [
    # The look a new game starts with: bare of colour (no blush, shadow or lipstick), so the
    # girl looks the same before and after the make-up layer first shows.
    Look("#6A4530", "#F4B8C8", "#9A5A5E", shadow_alpha=0, blush_alpha=0, smile="natural"),
    Look("#4F8A5B", "#F7C9A8", "#E7837A", detail="freckles"),
    Look("#3E6FB0", "#B9C8F5", "#F27AA0", lash_len=1.2),
    Look("#8C55B8", "#D9B3F2", "#D0609A", detail="glitter", smile="open"),
    Look("#5A3A28", "#C98E6A", "#B8505A", lash_len=1.35, shadow_alpha=0.6, detail="liner"),
    Look("#2F9AA0", "#9FE3DA", "#FF8C8C", smile="open"),
    Look("#B0612E", "#FFC37A", "#F56A6A", detail="hearts"),
    Look("#3A3A6A", "#A8A0D8", "#C24A7A", lash_len=1.3, shadow_alpha=0.55, smile="smirk"),
    Look("#C0407A", "#FFB0DA", "#FF5E9A", detail="stars", smile="open"),
    Look("#7A5236", "#F4B8C8", "#F0808F", shadow_alpha=0.25),
    Look("#3E78C8", "#A8D8FF", "#F27AA0", detail="stars", smile="open"),
    Look("#6A2A7A", "#B070C0", "#8A2A5A", lash_len=1.35, shadow_alpha=0.6, detail="liner", smile="smirk"),
    Look("#8A6A30", "#FFC8A0", "#E86A6A", detail="freckles"),
    Look("#6A7A8A", "#C8D0E0", "#D08A8A", lash_len=1.2, blush="#FFB0B0"),
    Look("#E05AA0", "#FF9AD0", "#FF4F8A", detail="hearts", smile="open", shadow_alpha=0.6),
]


def eye(svg, ex, side, look):
    """One eye centred at ex; side is +1 for the eye at larger x (its outer corner at +x)."""
    shadow = svg.radial([(0, look.shadow, look.shadow_alpha), (1, look.shadow, 0)], cy=0.6)
    iris = svg.linear([(0, "#2A1A22"), (0.35, look.iris), (1, "#FFFFFF")], x1=0, y1=0, x2=0, y2=1.4)
    sclera = sclera_outline(ex, side)
    clip = svg.clip(sclera)
    lash = lash_outline(ex, side, look.lash_len)
    parts = [
        el("ellipse", cx=ex + 2 * side, cy=EYE_Y - 22, rx=56, ry=36, fill=shadow),
        path(sclera, fill="#FFFFFF"),
        group([el("ellipse", cx=ex + 2 * side, cy=EYE_Y + 6, rx=27, ry=33, fill=iris),
               el("ellipse", cx=ex + 2 * side, cy=EYE_Y + 8, rx=12, ry=15, fill="#2A1A22"),
               el("ellipse", cx=ex, cy=EYE_Y - 30, rx=40, ry=12, fill=LASH, opacity=0.25)],
              clip_path=clip),
        el("circle", cx=ex + 10 * side, cy=EYE_Y - 8, r=9, fill="#FFFFFF"),
        el("circle", cx=ex - 10 * side, cy=EYE_Y + 20, r=4.5, fill="#FFFFFF", opacity=0.9),
        path(lash, fill=LASH),
        path(lower_lash(ex, side), fill="none", stroke=LASH, stroke_width=3, stroke_linecap="round", opacity=0.5),
        path(brow(ex, side), fill="none", stroke=look.brow, stroke_width=BROW_W, stroke_linecap="round"),
    ]
    return group(parts)


def mouth(look):
    y = MOUTH_Y
    line = dict(fill="none", stroke="#8A3A4A", stroke_width=3.5, stroke_linecap="round")
    if look.smile == "open":
        shape = "M%d,%d q22,4 44,0 q-4,24 -22,26 q-18,-2 -22,-26 Z" % (CX - 22, y - 4)
        return group([path(shape, fill=look.lips), path("M%d,%d q11,8 22,0" % (CX - 11, y + 14), fill="#FFD0D8"),
                      path(shape, **line)])
    if look.smile == "natural":
        # The base face's own smile, a little fuller, in a plain lip colour.
        return path(face.base_smile(), fill="none", stroke=look.lips, stroke_width=6, stroke_linecap="round")
    if look.smile == "smirk":
        return group([path("M%d,%d q18,14 40,-6" % (CX - 20, y + 2), fill="none", stroke=look.lips,
                           stroke_width=9, stroke_linecap="round"),
                      path("M%d,%d q18,14 40,-6" % (CX - 20, y + 2), **line)])
    lips = "M%d,%d q10,-8 20,0 q10,-8 20,0 q-8,16 -20,16 q-12,0 -20,-16 Z" % (CX - 20, y)
    return group([path(lips, fill=look.lips), path("M%d,%d q20,8 40,0" % (CX - 20, y + 1), **line),
                  el("ellipse", cx=CX + 6, cy=y + 8, rx=5, ry=2.5, fill="#FFFFFF", opacity=0.6)])


def makeup_svg(look):
    svg = Svg()
    if look.blush_alpha:
        blush = svg.radial([(0, look.blush, look.blush_alpha), (1, look.blush, 0)])
        svg.add(el("ellipse", cx=CX - 98, cy=392, rx=40, ry=22, fill=blush),
                el("ellipse", cx=CX + 98, cy=392, rx=40, ry=22, fill=blush))
    svg.add(*[eye(svg, ex, side, look) for ex, side in eye_centres()], mouth(look))
    return svg


def sparkle(x, y, r, color):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        x, y - r, x, y, x + r, y, x, y, x, y + r, x, y, x - r, y, x, y, x, y - r)
    return path(d, fill=color)


def heart(x, y, s, color):
    d = "M%s,%s c%s,%s %s,%s %s,%s c%s,%s %s,%s %s,%s Z" % (
        x, y + s * 0.9, -s * 1.4, -s * 0.9, -s * 0.6, -s * 2, 0, -s * 1.1,
        s * 0.6, -s * 0.9, s * 1.4, s * 0.2, 0, s * 1.1 + s * 0.9 - s * 0.9)
    return path(d, fill=color)


def star(x, y, r, color):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f,%.1f" % (x + rr * math.cos(a), y + rr * math.sin(a)))
    return el("polygon", points=" ".join(pts), fill=color, stroke="#FFFFFF", stroke_width=2,
              stroke_linejoin="round")


def detail_svg(kind):
    svg = Svg()
    if kind == "freckles":
        dots = [(-120, 376), (-104, 392), (-86, 378), (-70, 396), (-96, 366), (-60, 382)]
        svg.add(*[el("circle", cx=CX + s * dx, cy=y, r=3.6, fill="#B5734F", opacity=0.75)
                  for dx, y in dots for s in (1, -1)])
    elif kind == "glitter":
        spots = [(-104, 266, 9), (-126, 292, 6), (-84, 250, 5), (-118, 352, 7)]
        svg.add(*[sparkle(CX + s * dx, y, r, c) for dx, y, r in spots for s, c in ((1, "#FFF3A0"), (-1, "#FFE6FF"))])
    elif kind == "liner":
        for s in (1, -1):
            ex = CX + s * EYE_DX
            svg.add(path("M%s,%s q%s,-4 %s,-30 q%s,22 %s,32 Z" % (ex + 30 * s, EYE_Y - 14, 20 * s, 30 * s,
                                                                   -8 * s, -30 * s), fill="#2A1A22"))
    elif kind == "hearts":
        svg.add(heart(CX + 112, 378, 14, "#FF4F7E"), heart(CX - 118, 384, 9, "#FF7FA0"))
    elif kind == "stars":
        svg.add(star(CX + 110, 370, 16, "#FFD34F"), star(CX - 122, 362, 10, "#7FD8FF"),
                star(CX + 132, 344, 7, "#FF9AD0"))
    return svg
