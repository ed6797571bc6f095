"""Where the face sits on the body canvas, and the shapes both faces share.

The body carries a plain base face (so a girl without make-up still has one) and every
make-up look draws its own face over it. Both are built from the outlines here, so a
look's opaque shapes (the white of the eye, the lash line, the brow stroke, the lips)
lie over the base features and hide them whole.
"""
from svg import CX, spline

EYE_Y, EYE_DX, MOUTH_Y = 322, 64, 414
LASH = "#3A2430"
BROW_W = 7  # stroke width of a make-up brow; the base brow is drawn thinner inside it


def eye_centres():
    """(centre x, side) of both eyes; side is +1 for the eye at larger x (outer corner at +x)."""
    return [(CX + EYE_DX, 1), (CX - EYE_DX, -1)]


def sclera_points(ex, side):
    """Anchor points of the white of the eye, from its inner corner over the top."""
    return [(ex - 34 * side, EYE_Y - 4), (ex, EYE_Y - 38), (ex + 36 * side, EYE_Y - 8),
            (ex + 30 * side, EYE_Y + 24), (ex, EYE_Y + 38), (ex - 28 * side, EYE_Y + 22)]


def sclera(ex, side):
    """Outline of the white of the eye."""
    return spline(sclera_points(ex, side))


def sclera_arc(ex, side, first, last):
    """The outline of the white of the eye from its point first to its point last
    (indices into sclera_points, first < last < 6), as an open curve."""
    pts = sclera_points(ex, side)
    segments = spline(pts).split(" C")[1:]
    return "M%s,%s C%s" % (pts[first][0], pts[first][1], " C".join(segments[first:last]))


def lower_lid(ex, side):
    """The bottom of the white of the eye, from its outer corner round towards the inner one."""
    return sclera_arc(ex, side, 2, 5)


def lash(ex, side, k=1.0):
    """The upper lash line as a filled shape; k draws its outer flick longer."""
    return spline([(ex - 40 * side, EYE_Y + 2), (ex - 20 * side, EYE_Y - 34), (ex + 14 * side, EYE_Y - 40),
                   (ex + 38 * side, EYE_Y - 22), (ex + (44 + 10 * k) * side, EYE_Y - 30 - 8 * k),
                   (ex + 40 * side, EYE_Y - 8), (ex + 12 * side, EYE_Y - 30), (ex - 22 * side, EYE_Y - 26),
                   (ex - 36 * side, EYE_Y + 4)])


def brow(ex, side):
    """Centre line of the brow, drawn as a round-capped stroke."""
    return "M%s,%s q%s,%s %s,%s" % (ex - 30 * side, EYE_Y - 58, 30 * side, -20, 62 * side, -2)


def lower_lash(ex, side):
    """The soft line under a make-up eye."""
    return "M%s,%s q%s,10 %s,-2" % (ex - 20 * side, EYE_Y + 38, 20 * side, 36 * side)


def base_smile():
    """Centre line of the base face's closed smile. It is short and sits low enough to lie
    inside every make-up mouth: the closed lips, the open smile and the narrow smirk stroke."""
    return "M%s,%s q11,7 22,0" % (CX - 11, MOUTH_Y + 4.5)
