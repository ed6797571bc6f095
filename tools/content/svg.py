"""Small SVG writer shared by every art generator.

Shapes are smooth Catmull-Rom outlines through a list of points, so a garment is
described by a dozen anchor points that follow the body instead of hand-tuned Bezier
handles. A point written as (x, y, True) is a corner: the curve arrives and leaves
straight there.
"""

BODY_W, BODY_H = 720, 1440
CX = BODY_W / 2


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def multiply(tone, colour):
    """tone ("#RRGGBB") multiplied channel by channel by colour ("RRGGBB..."); tone itself
    when colour is None."""
    if colour is None:
        return tone
    a = [int(tone[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02X%02X%02X" % tuple(round(x * y / 255) for x, y in zip(a, b))


def spline(points, closed=True, tension=1.0):
    """Path data of a smooth curve through points (Catmull-Rom turned into cubic Beziers)."""
    pts = [(p[0], p[1], len(p) > 2 and p[2]) for p in points]
    n = len(pts)
    d = ["M%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1]))]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        if p1[2]:
            p0 = p1
        if p2[2]:
            p3 = p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append("C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (*c1, *c2, p2[0], p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def mirror(points, cx=CX):
    """Mirror image of points about the vertical line x = cx (order reversed)."""
    return [(2 * cx - p[0], p[1], *p[2:]) for p in reversed(points)]


def symmetric(right, cx=CX):
    """A closed outline from its right half, listed top to bottom."""
    return right + mirror(right[1:-1], cx)


def attrs(**kw):
    return "".join(' %s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v) if isinstance(v, float) else v)
                   for k, v in kw.items() if v is not None)


def el(tag, children=None, **kw):
    if not children:
        return "<%s%s/>" % (tag, attrs(**kw))
    inner = "".join(children) if isinstance(children, list) else children
    return "<%s%s>%s</%s>" % (tag, attrs(**kw), inner, tag)


def path(d, **kw):
    return el("path", d=d, **kw)


def group(children, **kw):
    return el("g", list(children), **kw)


class Svg:
    """One SVG document; gradients, clips and masks get ids unique within it."""

    def __init__(self, width=BODY_W, height=BODY_H):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self.count = 0

    def uid(self, prefix):
        self.count += 1
        return "%s%d" % (prefix, self.count)

    def add(self, *items):
        self.body.extend(items)

    def linear(self, stops, x1=0, y1=0, x2=1, y2=0, units=None):
        gid = self.uid("g")
        self.defs.append(el("linearGradient", [self.stop(*s) for s in stops], id=gid,
                            x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        self.defs.append(el("radialGradient", [self.stop(*s) for s in stops], id=gid,
                            cx=cx, cy=cy, r=r, fx=fx, fy=fy))
        return "url(#%s)" % gid

    @staticmethod
    def stop(offset, color, opacity=1):
        return el("stop", offset=offset, stop_color=color, stop_opacity=opacity)

    def clip(self, *paths_d):
        cid = self.uid("c")
        self.defs.append(el("clipPath", [path(d) for d in paths_d], id=cid))
        return "url(#%s)" % cid

    def mask(self, keep, cut):
        """A mask showing the path data in keep minus the path data in cut."""
        mid = self.uid("m")
        shapes = [path(d, fill="#fff") for d in keep] + [path(d, fill="#000") for d in cut]
        self.defs.append(el("mask", shapes, id=mid, maskUnits="userSpaceOnUse",
                            x=0, y=0, width=self.width, height=self.height))
        return "url(#%s)" % mid

    def outside(self, d):
        """A clip to everything on the canvas outside the outline d."""
        frame = "M0,0 H%d V%d H0 Z " % (self.width, self.height)
        cid = self.uid("c")
        self.defs.append(el("clipPath", [path(frame + d, clip_rule="evenodd")], id=cid))
        return "url(#%s)" % cid

    def mask_of(self, shapes):
        """A mask from SVG elements: white shows, black hides."""
        mid = self.uid("m")
        self.defs.append(el("mask", list(shapes), id=mid, maskUnits="userSpaceOnUse",
                            x=0, y=0, width=self.width, height=self.height))
        return "url(#%s)" % mid

    def shape(self, parts, fill, line, width=5.0, **kw):
        """Outlined shape: strokes of all parts first, fills on top, so a union of
        overlapping parts shows one silhouette line and no seams."""
        under = [path(d, fill="none", stroke=line, stroke_width=width * 2, stroke_linejoin="round",
                      stroke_linecap="round") for d in parts]
        over = [path(d, fill=fill) for d in parts]
        return group(under + over, **kw)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs>%s</svg>\n' % (self.width, self.height, self.width, self.height,
                                               "".join(self.defs), "".join(self.body)))
