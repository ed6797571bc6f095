"""Shoes, seen from the front: a front part over the feet and a back part behind the body.

The front part is the toe box (or the straps of a sandal, or a boot's shaft down the leg)
with its sole; the back part is what shows of a shoe behind the ankle: the inside of the
heel counter or of a boot's opening, and the stem of a heel. Back parts stay inside the
width of their front part, so nothing sticks out beside the leg. Every outline is built for
the right foot and mirrored for the left one.
"""
from svg import Svg, spline, path, group, multiply
from body import LINE_W, LEG, both
from wardrobe import Piece, BASE, SHADE, LINE, T, print_shapes

SOLE = "#B8AEC0"   # soles and the inside of a shoe: a darker tone of the same colour
INSIDE = "#A89CB0"
TOE = [(462, 1352), (458, 1376), (440, 1386), (400, 1388), (382, 1380), (374, 1354)]


def leg_edges(y):
    """x of the inner and outer edge of the right leg at height y (knee to ankle)."""
    outer, inner = LEG[1:8], LEG[8:][::-1]

    def at(side):
        for p, q in zip(side, side[1:]):
            if min(p[1], q[1]) <= y <= max(p[1], q[1]):
                t = (y - p[1]) / (q[1] - p[1])
                return p[0] + (q[0] - p[0]) * t
        return side[-1][0]
    return at(inner), at(outer)


class Shoe(Piece):
    """A Piece whose trims (soles, toe caps) are drawn over it in a darker tone. Heels are
    drawn first, in the soles' tone with a finer line, so a slim stem still shows its fill."""

    def __init__(self, parts, trims, prints, box, inside=False, heels=()):
        super().__init__(parts, [], prints, box, (1376, 90))
        self.trims, self.inside, self.heels = trims, inside, list(heels)

    def svg(self, colour=None):
        svg = super().svg(colour)
        tone = multiply(INSIDE if self.inside else SOLE, colour)
        if self.heels:
            svg.add(svg.shape(self.heels, multiply(SOLE, colour), multiply(LINE, colour), LINE_W * 0.6))
        if self.trims:
            svg.add(svg.shape(self.trims, tone, multiply(LINE, colour), LINE_W))
        return svg

    def print_svg(self, kind):
        """The print on the upper only: the soles and their outlines are cut out of it."""
        svg = Svg()
        upper = [path(d, fill="#FFFFFF") for d in self.parts]
        soles = [path(d, fill="#000000", stroke="#000000", stroke_width=LINE_W * 2) for d in self.trims]
        svg.add(group(print_shapes(kind, self), mask=svg.mask_of(upper + soles), opacity=0.95))
        return svg


def mirrored(outline):
    return [spline(p) for p in both(outline)]


def toe_box(vamp, depth=10):
    """The toe box from its opening at height vamp over the instep down round the toes."""
    return [(376, vamp + depth), (398, vamp), (430, vamp + 2), (452, vamp + depth + 8)] + TOE[:1] + TOE[1:]


def sole(thick):
    """A crescent under the toes: its top edge follows the toe box, its bottom lies thick lower."""
    return [(376, 1370 - thick * 0.4, T), (400, 1380 - thick * 0.4), (440, 1378 - thick * 0.4), (462, 1366 - thick * 0.4, T),
            (464, 1372 + thick * 0.3), (442, 1388 + thick * 0.6), (400, 1390 + thick * 0.6), (374, 1378 + thick * 0.3)]


def flat_sole(thick):
    """A sandal's sole: a flat slab under the foot with rounded ends; the toes stand on it."""
    top, bottom = 1364, 1378 + thick
    return [(372, top + 2, T), (418, top), (466, top + 2, T), (470, (top + bottom) / 2), (464, bottom),
            (418, bottom + 1), (374, bottom), (368, (top + bottom) / 2)]


def shaft(top, flare=6):
    """A boot's shaft from height top down the leg to the foot, then round the toes."""
    samples = sorted({top} | {y for y in (top + 60, 1170, 1240) if y > top + 30})
    outer = [(leg_edges(y)[1] + 9 + (flare if y == top else 0), y) for y in samples]
    inner = [(leg_edges(y)[0] - 5 - (flare * 0.3 if y == top else 0), y) for y in samples]
    rim = ((inner[0][0] + outer[0][0]) / 2, top - 5)
    return ([outer[0] + (T,)] + outer[1:] + [(446, 1300), (458, 1330)] + TOE + [(377, 1320)] + inner[1:][::-1] +
            [inner[0] + (T,), rim])


def heel_counter(top=1306):
    """The inside of the heel behind the ankle."""
    return [[(384, top + 20), (392, top, T), (428, top, T), (440, top + 20), (436, 1352), (388, 1352)]]


def heel(seat=1298, tip=1364, inner=370):
    """A heel as it shows from the front: the feet turn out a little, so the heel's stem
    slants out from behind the inner side of the foot, tapering from its seat under the
    foot's heel down to where the sole in front hides its tip. inner is the tip's innermost
    x and stays inside the sole's width."""
    stem = tip - seat
    return [(inner + 11, seat, T), (398, seat - 4), (400, seat + 18), (inner + 17, seat + stem * 0.4),
            (inner + 7, tip, T), (inner, tip, T), (inner + 3, seat + stem * 0.5), (inner + 8, seat + stem * 0.15)]


def opening(top):
    """The inside of a boot's opening: its back rim shows above the shaft's front edge."""
    x0, x1 = leg_edges(top)
    return [[(x0 - 3, top + 6), ((x0 + x1) / 2, top - 14), (x1 + 7, top + 6), ((x0 + x1) / 2, top + 16)]]


def strap(y, height=12, x0=384, x1=432):
    return [(x0, y, T), (x1, y, T), (x1 + 2, y + height, T), (x0 - 2, y + height, T)]


def t_bar(y0, y1, width=8, x=409):
    """A strap down the instep from the ankle strap to the toe strap."""
    return [(x - width / 2, y0, T), (x + width / 2, y0, T), (x + width / 2 + 1, y1, T), (x - width / 2 - 1, y1, T)]


def shoe(front, trims, back, prints, heel=None):
    top = min(p[1] for outline in front for p in outline)
    box = (250, top - 10, 470, 1410)
    return (Shoe([p for o in front for p in mirrored(o)], [p for o in trims for p in mirrored(o)], prints, box),
            Shoe([], [p for o in back for p in mirrored(o)], [], box, inside=True, heels=mirrored(heel) if heel else ()))


SHOES = [
    # sneakers: a high toe box over the instep, a thick white sole
    shoe([toe_box(1298, 14)], [sole(10)], heel_counter(1292), ["stripes"]),
    # ballet flats: a low opening and a thin sole
    shoe([toe_box(1330, 6)], [sole(3)], heel_counter(1318), ["bow"]),
    # pumps: the toe box of a flat on a heel
    shoe([toe_box(1322, 8)], [sole(2)], heel_counter(1312), ["stars"],
         heel(1296, 1338, inner=375)),
    # ankle-high lace-up boots
    shoe([shaft(1196)], [sole(6)], opening(1196), ["buttons"]),
    # knee boots
    shoe([shaft(1086, 10)], [sole(6)], opening(1086), ["hearts"]),
    # strappy heeled sandals: a T-bar from the ankle strap down to the toe strap
    shoe([strap(1344, 14, 380, 452), strap(1290, 10, 388, 428), t_bar(1296, 1346)], [flat_sole(3)],
         heel_counter(1330), ["flowers"], heel()),
    # mary janes: a flat with a strap over the instep
    shoe([toe_box(1326, 6), strap(1306, 12, 384, 436)], [sole(4)], heel_counter(1314), ["dots"]),
    # platform sneakers
    shoe([toe_box(1292, 14)], [sole(22)], heel_counter(1286), ["stars"]),
    # short ankle boots
    shoe([shaft(1234)], [sole(5)], opening(1234), ["dots"]),
    # flat sandals: a toe strap and an ankle strap joined by a T-bar
    shoe([strap(1340, 18, 378, 456), strap(1292, 10, 388, 428), t_bar(1298, 1342, 10)], [flat_sole(6)],
         heel_counter(1330), ["flowers"]),
    # high-top sneakers
    shoe([shaft(1262, 4)], [sole(12)], opening(1262), ["stars"]),
    # mary janes on a heel
    shoe([toe_box(1320, 8), strap(1298, 10, 386, 432)], [sole(2)], heel_counter(1310), ["hearts"],
         heel(1296, 1338, inner=375)),
]
