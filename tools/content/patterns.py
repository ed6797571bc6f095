"""Prints and trims for second pictures: drawn in fixed colours, clipped to a garment."""
import math

from svg import el, path, group

WHITE = "#FFFFFF"
# A soft edge round white dots and petals, so they read on white and cream fabric too.
EDGE, EDGE_W = "#B4A6BE", 1.6
LACE_EDGE = "#A292B0"
STAR_EDGE = "#D9962A"  # an amber edge, so gold stars read on cream, lemon and pastel fabric


def flower(x, y, r, petal="#FFFFFF", heart="#FFD25A"):
    """Five petals round a heart; the edge rings the flower, not the petals' overlaps."""
    centres = [(x + r * math.cos(a), y + r * math.sin(a)) for a in (math.radians(-90 + 72 * k) for k in range(5))]
    edges = [el("circle", cx=px, cy=py, r=r * 0.75, fill=petal, stroke=EDGE, stroke_width=EDGE_W) for px, py in centres]
    petals = [el("circle", cx=px, cy=py, r=r * 0.75 - EDGE_W / 2, fill=petal) for px, py in centres]
    return group(edges + petals + [el("circle", cx=x, cy=y, r=r * 0.6, fill=heart)])


def heart_d(x, y, s):
    """Path data of a heart s high above and below (x, y)."""
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" %
            (x, y + s, x - 1.6 * s, y - 0.2 * s, x - 0.7 * s, y - 1.5 * s, x, y - 0.5 * s,
             x + 0.7 * s, y - 1.5 * s, x + 1.6 * s, y - 0.2 * s, x, y + s))


def heart(x, y, s, color):
    return path(heart_d(x, y, s), fill=color)


def star(x, y, r, color, line=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f,%.1f" % (x + rr * math.cos(a), y + rr * math.sin(a)))
    return el("polygon", points=" ".join(pts), fill=color, stroke=line, stroke_width=2 if line else None,
              stroke_linejoin="round")


def grid(box, step, draw, stagger=True):
    x0, y0, x1, y1 = box
    out, row = [], 0
    y = y0
    while y <= y1 + step:
        x = x0 + (step / 2 if stagger and row % 2 else 0)
        while x <= x1 + step:
            out.append(draw(x, y))
            x += step
        y += step
        row += 1
    return out


def dots(box, step=40, r=7, color=WHITE):
    return grid(box, step, lambda x, y: el("circle", cx=x, cy=y, r=r, fill=color, stroke=EDGE, stroke_width=EDGE_W,
                                           opacity=0.9))


def stripes(box, step=44, width=16, color=WHITE, vertical=False):
    x0, y0, x1, y1 = box
    if vertical:
        return [el("rect", x=x, y=y0, width=width, height=y1 - y0, fill=color, opacity=0.85)
                for x in range(int(x0), int(x1), step)]
    return [el("rect", x=x0, y=y, width=x1 - x0, height=width, fill=color, opacity=0.85)
            for y in range(int(y0), int(y1), step)]


def sailor_stripes(box, step=44):
    """White bands, each edged with a thin navy line, so the stripes read on white fabric too."""
    x0, y0, x1, y1 = box
    return stripes(box, step, 16) + stripes((x0, y0 + 18, x1, y1), step, 4, "#5A6A9A")


def breton(box, step=44):
    """Navy bands on the fabric itself: stripes that read on white and cream, where white bands
    would not."""
    return stripes(box, step, 12, "#3E4E86")


def plaid(box):
    return (stripes(box, 60, 14, "#3B3F6B") + stripes(box, 60, 14, "#3B3F6B", vertical=True) +
            stripes((box[0] + 26, box[1] + 26, box[2], box[3]), 60, 4, WHITE) +
            stripes((box[0] + 26, box[1] + 26, box[2], box[3]), 60, 4, WHITE, vertical=True))


def flowers(box, step=70):
    return grid(box, step, lambda x, y: flower(x, y, 9))


def hearts(box, step=56):
    return grid(box, step, lambda x, y: heart(x, y, 9, "#FF5C8A"))


def stars(box, step=60):
    return grid(box, step, lambda x, y: star(x, y, 11, "#FFD24A", STAR_EDGE))


def lace(y, x0, x1):
    """A white scalloped trim just inside a hem at height y, between x0 and x1: a band
    pierced with eyelets over a row of scallops. Its grey-lilac edge keeps it readable on
    white and pale fabric; on dark fabric the white trim itself reads."""
    r, band = 14, 14
    base = y - 6  # the scallops hang from here to base + r, down to the middle of the hem
    d = "M%.1f,%.1f V%.1f " % (x0, base - band, base)
    count = int((x1 - x0) / (2 * r)) + 1
    d += "a%d,%d 0 0 0 %d,0 " % (r, r, 2 * r) * count
    d += "V%.1f Z" % (base - band)
    eyelets = ([(x0 + r + 2 * r * k, base + r * 0.45, 3.6) for k in range(count)] +
               [(x0 + 2 * r * k, base - band / 2, 2.6) for k in range(count + 1)])
    holes = [el("circle", cx=x, cy=cy, r=rr, fill=LACE_EDGE, opacity=0.75) for x, cy, rr in eyelets]
    return group([path(d, fill=WHITE, stroke=LACE_EDGE, stroke_width=3, stroke_linejoin="round")] + holes)


def buttons(x, y0, y1, step=46, color="#F6C453"):
    return [group([el("circle", cx=x, cy=y, r=8, fill=color, stroke="#B98A2A", stroke_width=2),
                   el("circle", cx=x - 2, cy=y - 2, r=2.5, fill=WHITE, opacity=0.8)])
            for y in range(int(y0), int(y1), step)]


def bow(x, y, s, color="#FF6F9C", line="#B8446A"):
    wing = "M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
    right = wing % (x, y, x + 1.6 * s, y - 1.4 * s, x + 1.8 * s, y + 1.2 * s, x, y)
    left = wing % (x, y, x - 1.6 * s, y - 1.4 * s, x - 1.8 * s, y + 1.2 * s, x, y)
    tails = "M%.1f,%.1f l%.1f,%.1f l%.1f,%.1f Z M%.1f,%.1f l%.1f,%.1f l%.1f,%.1f Z" % (
        x, y, 0.6 * s, 1.6 * s, 0.5 * s, -0.3 * s, x, y, -0.6 * s, 1.6 * s, -0.5 * s, -0.3 * s)
    style = dict(fill=color, stroke=line, stroke_width=3, stroke_linejoin="round")
    return group([path(tails, **style), path(right, **style), path(left, **style),
                  el("circle", cx=x, cy=y, r=s * 0.32, **style)])


def pearl(x, y, r):
    """A white pearl with the prints' soft edge, so it reads on white and cream pieces too,
    shaded towards its lower side with a bright shine up on its lit side."""
    return group([el("circle", cx=x, cy=y, r=r, fill="#E9E1EF", stroke=EDGE, stroke_width=EDGE_W),
                  el("circle", cx=x - r * 0.15, cy=y - r * 0.15, r=r * 0.78, fill=WHITE),
                  el("circle", cx=x - r * 0.38, cy=y - r * 0.38, r=max(1.2, r * 0.22), fill=WHITE, stroke="#F4F0F8",
                     stroke_width=0.8)])


def sparkle(x, y, r, color="#FFFFFF", line="#C9A23A"):
    """A four-pointed glint with a gold edge, for party pieces."""
    d = ("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" %
         (x, y - r, x + r * 0.15, y - r * 0.15, x + r, y, x + r * 0.15, y + r * 0.15, x, y + r,
          x - r * 0.15, y + r * 0.15, x - r, y, x - r * 0.15, y - r * 0.15, x, y - r))
    return path(d, fill=color, stroke=line, stroke_width=1.4, stroke_linejoin="round")


def sparkles(box, step=46):
    """Glints of two sizes scattered over a piece, with a few fine dots of glitter between."""
    def draw(x, y):
        k = int(x * 7 + y * 3) % 3
        return group([sparkle(x, y, 10 if k else 6), el("circle", cx=x + 17, cy=y + 12, r=2.2, fill="#FFE9A8")])
    return grid(box, step, draw)


def gem(x, y, r, color, edge=2.5):
    return group([el("circle", cx=x, cy=y, r=r, fill=color, stroke="#FFFFFF", stroke_width=edge),
                  el("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.3, fill="#FFFFFF", opacity=0.85)])
