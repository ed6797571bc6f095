"""The close-ups of the carousel tiles: pictures a tile shows instead of an item's sprite,
which stays what the girl wears (sprites/<name>_closeup.png, category "closeup", with
"closeUpOf" naming the sprite). Two kinds:

- Earrings and bracelets are drawn on both ears or wrists, far apart on the body canvas, so a
  tile would show two dots. Their close-up is the right-hand piece alone (x >= the centre
  line), framed to its own bounds and drawn again from the SVG at ZOOMED_PX on its longer
  side, so it stays sharp. A piece's prints (<name>_<print> in "detail") share its frame.
- Shoes and veils are worn in two parts, the back part behind the body. A tile lies over the
  locked item's background, which the back strip passes under, so the tile shows the front
  drawn over its back part (a veil is mostly its back part): both on the body canvas at the
  category's scale, and every print of the category at that scale, so they line up.

    close_ups.build(found, sprites, cache, pool)   {close-up name: manifest entry}
"""
import json
import os
import re

from content_steps import CONVERT, fail, newer, run, write_if_changed
from svg import BODY_W, BODY_H, Svg, path, spline, symmetric
import body

ZOOMED = {"earrings", "bracelet"}
ZOOMED_PX = 256
ZOOMED_MARGIN = 3  # body-canvas pixels around the piece, so antialiased edges are kept
# Front category: (back category, scale of the tile's picture against the body canvas).
# Shoes are small and keep their pixels; a veil is most of the canvas and is halved.
LAYERED = {"shoes_front": ("shoes_back", 1.0), "veil_front": ("veil_back", 0.5)}
ROOT_SIZE = re.compile(r'<svg([^>]*?) width="[^"]*" height="[^"]*" viewBox="[^"]*"')


# A veil is white or pale and sheer: on its tile it lies over a head-and-shoulders silhouette
# in a dusky lilac, between its back and front parts as it lies round the girl's head.
SILHOUETTE = "#8F7FB0"


def silhouette_svg():
    svg = Svg()
    shoulders = spline(symmetric([(body.CX, 500), (400, 506), (452, 540), (480, 600), (486, 700), (body.CX, 700)]))
    svg.add(path(" ".join([spline(body.HEAD), spline(body.NECK), shoulders]), fill=SILHOUETTE, opacity=0.75))
    return svg.text()


def build(found, sprites, cache, pool):
    """Draws every close-up that is not up to date; `found` lists (name, category, svg)."""
    silhouette = os.path.join(cache, "veil_silhouette.svg")
    write_if_changed(silhouette, silhouette_svg())
    jobs = [lambda g=g: zoomed(g, sprites, cache) for g in zoomed_groups(found)]
    jobs += [lambda j=j: layered(*j, sprites, cache) for j in layered_jobs(found, silhouette)]
    entries = {}
    for done in pool.map(lambda job: job(), jobs):
        entries.update(done)
    return entries


def up_to_date(names, svgs, sprites, cache):
    """The recorded entries of close-ups newer than every source, or None."""
    metas = [os.path.join(cache, n + ".json") for n in names]
    if not all(newer(os.path.join(sprites, n + ".png"), *svgs) and newer(m, *svgs) for n, m in zip(names, metas)):
        return None
    entries = {}
    for name, meta in zip(names, metas):
        with open(meta) as f:
            entries[name] = json.load(f)
    return entries


def record(name, canvas, box, sprites, cache):
    entry = {"file": name + ".png", "canvas": canvas, "offset": box[:2], "size": box[2:], "category": "closeup",
             "closeUpOf": name[:-len("_closeup")]}
    with open(os.path.join(cache, name + ".json"), "w") as f:
        json.dump(entry, f)
    return {name: entry}


# Earrings and bracelets.

def reframed(svg, box, size):
    """The SVG's text drawing the canvas rectangle `box` (x, y, w, h) onto `size` pixels."""
    with open(svg, encoding="utf-8") as f:
        text = f.read()
    framed, count = ROOT_SIZE.subn(r'<svg\1 width="%d" height="%d" viewBox="%g %g %g %g"' % (*size, *box), text, 1)
    if count != 1:
        fail("%s has no root width, height and viewBox to frame a close-up with" % svg)
    return framed.encode()


def drawn_box(svg, box, size):
    """Renders `box` of the SVG at `size`; returns the PNG and its content's x, y, w, h (x < 0: nothing)."""
    png = run(["rsvg-convert"], input=reframed(svg, box, size)).stdout
    found = run([CONVERT, "png:-", "-trim", "-print", "%X %Y %w %h", "null:"], input=png).stdout.decode().split()
    return png, [int(v) for v in found]


def right_hand_frame(svgs):
    """The canvas rectangle of the right-hand piece of every SVG, with a margin."""
    half = (BODY_W // 2, 0, BODY_W - BODY_W // 2, BODY_H)
    boxes = []
    for svg in svgs:
        x, y, w, h = drawn_box(svg, half, half[2:])[1]
        if x >= 0:
            boxes.append((half[0] + x, y, half[0] + x + w, y + h))
    if not boxes:
        fail("%s draws nothing right of the centre line to show up close" % svgs[0])
    m = ZOOMED_MARGIN
    x0, y0 = max(0, min(b[0] for b in boxes) - m), max(0, min(b[1] for b in boxes) - m)
    x1, y1 = min(BODY_W, max(b[2] for b in boxes) + m), min(BODY_H, max(b[3] for b in boxes) + m)
    return x0, y0, x1 - x0, y1 - y0


def zoomed_groups(found):
    """[(name, svg) of a zoomed piece and of each of its prints] for every zoomed piece."""
    pieces = [(n, svg) for n, c, svg in found if c in ZOOMED]
    return [[(n, svg)] + [(p, s) for p, c, s in found if c == "detail" and p.startswith(n + "_")] for n, svg in pieces]


def zoomed(members, sprites, cache):
    names = [n + "_closeup" for n, _ in members]
    svgs = [s for _, s in members]
    done = up_to_date(names, svgs, sprites, cache)
    if done is not None:
        return done
    box = right_hand_frame(svgs)
    zoom = ZOOMED_PX / max(box[2], box[3])
    canvas = [max(1, round(box[2] * zoom)), max(1, round(box[3] * zoom))]
    entries = {}
    for name, svg in zip(names, svgs):
        png, content = drawn_box(svg, box, canvas)
        out = os.path.join(sprites, name + ".png")
        if content[0] < 0:  # a print with nothing on this side: an empty picture keeps the pair in step
            content = [0, 0, 1, 1]
        x, y, w, h = content
        run([CONVERT, "png:-", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "png32:" + out], input=png)
        entries.update(record(name, canvas, content, sprites, cache))
    return entries


# Shoes and veils.

def layered_jobs(found, silhouette):
    """[(close-up name, [svg drawn first, ...], scale)] of every front part and every print of one;
    a veil's front lies over the silhouette, which lies over its back part."""
    jobs = []
    for front_category, (back_category, scale) in LAYERED.items():
        backs = {n[6:8]: svg for n, c, svg in found if c == back_category}
        fronts = [(n, svg) for n, c, svg in found if c == front_category]
        for name, svg in fronts:
            if name[6:8] not in backs:
                fail("%s has no back part to draw its tile with" % svg)
            under = [backs[name[6:8]]] + ([silhouette] if front_category == "veil_front" else [])
            jobs.append((name + "_closeup", under + [svg], scale))
        jobs += [(p + "_closeup", [s], scale) for p, c, s in found
                 if c == "detail" and any(p.startswith(f + "_") for f, _ in fronts)]
    return jobs


def trimmed(layers, out, what):
    """The PNG files `layers`, drawn one over the other and trimmed, into `out`; returns x, y, w, h."""
    args = layers[:1] + sum([[layer, "-composite"] for layer in layers[1:]], [])
    box = run([CONVERT] + args + ["-trim", "-print", "%X %Y %w %h", "+repage", "png32:" + out]).stdout.decode().split()
    x, y, w, h = (int(v) for v in box)
    if x < 0:
        fail("%s draws nothing to show on a carousel tile" % what)
    return [x, y, w, h]


def layered(name, svgs, scale, sprites, cache):
    done = up_to_date([name], svgs, sprites, cache)
    if done is not None:
        return done
    layers = [os.path.join(cache, "%s.layer%d.png" % (name, i)) for i in range(len(svgs))]
    for svg, layer in zip(svgs, layers):
        run(["rsvg-convert", "-z", "%g" % scale, svg, "-o", layer])
    box = trimmed(layers, os.path.join(sprites, name + ".png"), svgs[-1])
    for layer in layers:
        os.remove(layer)
    return record(name, [round(BODY_W * scale), round(BODY_H * scale)], box, sprites, cache)
