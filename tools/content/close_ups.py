"""What the carousel tiles show of pieces too small or too spread out to read whole.

- Earrings and bracelets are drawn on both ears or wrists, far apart on the body canvas, so a
  tile would show two dots. They are drawn ZOOMED times finer than the body canvas (their
  canvas is ZOOMED times as large; a layer scales it down like any canvas), and their manifest
  entry carries "tile": the rectangle of that canvas round the right-hand piece (x >= the
  centre line), which the tile's Image shows as its source rectangle. A piece's prints
  (<name>_<print> in "detail") share its rectangle.
- A belt is a thin band across the whole body: drawn ZOOMED times finer too, its tile shows
  the rectangle round its buckle that its drawing chooses (generate_art.tile_frames()); other
  pieces may choose one too (the flower crown's three flowers).
- Shoes and veils are worn in two parts, the back part behind the body. A tile lies over the
  locked item's background, which the back strip passes under, so the tile shows a close-up
  (sprites/<name>_closeup.png, category "closeup", with "closeUpOf" naming the sprite): the
  front drawn over its back part, both on the body canvas at the category's scale, and every
  print of the category at that scale, so they line up.

    close_ups.zoom_of(name, category)               how many times finer a sprite is drawn
    close_ups.frame_tiles(found, entries, sprites, cache, pool, frames)
                                                    adds "tile" to the zoomed pieces' entries
    close_ups.build(found, sprites, cache, pool)    {close-up name: manifest entry}
"""
import json
import os

from content_steps import CONVERT, UNSTAMPED, fail, newer, run, write_if_changed
from svg import BODY_W, BODY_H, Svg, path, spline, symmetric
import body

# The smallest earring, a stud, is some 34 body-canvas pixels across with its margin, a bracelet
# some 60, the part of a belt its tile shows 100: drawn 6, 4 and 2 times finer, each fills a
# tile of 206 layout units without being scaled up. A layer scaling them down to the girl
# blends blocks of that many pixels, and their strokes are all wider than that.
ZOOMED = {"earrings": 6, "bracelet": 4, "belt": 2}
ZOOMED_MARGIN = 3  # body-canvas pixels around the piece, so antialiased edges are kept
# Front category: (back category, scale of the tile's picture against the body canvas).
# Shoes are small and keep their pixels; a veil is most of the canvas and is halved.
LAYERED = {"shoes_front": ("shoes_back", 1.0), "veil_front": ("veil_back", 0.5)}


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
    jobs = [lambda j=j: layered(*j, sprites, cache) for j in layered_jobs(found, silhouette)]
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

def zoom_of(name, category):
    """How many times finer than the body canvas a sprite is drawn: its piece's zoom for a print."""
    if category == "detail":
        category = next((c for c in ZOOMED if name.startswith(c)), category)
    return ZOOMED.get(category, 1)


def right_hand_box(entry, sprites):
    """The canvas box (x0, y0, x1, y1) of what a sprite draws right of the centre line, or None."""
    centre = entry["canvas"][0] // 2
    x, y = entry["offset"]
    skip = max(0, centre - x)
    if skip >= entry["size"][0]:
        return None
    found = run([CONVERT, os.path.join(sprites, entry["file"]), "-crop", "+%d+0" % skip, "+repage", "-trim",
                 "-print", "%X %Y %w %h", "null:"]).stdout.decode().split()
    fx, fy, fw, fh = (int(v) for v in found)
    if fx < 0:
        return None
    return x + skip + fx, y + fy, x + skip + fx + fw, y + fy + fh


def tile_frame(name, category, svg, members, entries, sprites, cache):
    """The "tile" rectangle of a zoomed piece and its prints, kept in the cache until they change."""
    record = os.path.join(cache, name + ".tile")
    pngs = [os.path.join(sprites, entries[m]["file"]) for m in members]
    if newer(record, *pngs):
        with open(record) as f:
            return json.load(f)
    boxes = [b for b in (right_hand_box(entries[m], sprites) for m in members) if b]
    if not boxes:
        fail("%s draws nothing right of the centre line to show on its tile" % svg)
    m = ZOOMED_MARGIN * ZOOMED[category]
    w, h = entries[name]["canvas"]
    x0, y0 = max(0, min(b[0] for b in boxes) - m), max(0, min(b[1] for b in boxes) - m)
    x1, y1 = min(w, max(b[2] for b in boxes) + m), min(h, max(b[3] for b in boxes) + m)
    frame = [x0, y0, x1 - x0, y1 - y0]
    with open(record, "w") as f:
        json.dump(frame, f)
    return frame


def chosen_frame(rect, entry):
    """A body-canvas rectangle its drawing chose, on the sprite's finer canvas."""
    zoom = entry["canvas"][0] // BODY_W
    x, y, w, h = (round(v * zoom) for v in rect)
    x0, y0 = max(0, x), max(0, y)
    return [x0, y0, min(entry["canvas"][0], x + w) - x0, min(entry["canvas"][1], y + h) - y0]


def frame_tiles(found, entries, sprites, cache, pool, chosen):
    """Gives every zoomed piece, every piece whose drawing chose a rectangle (`chosen`, {name:
    body-canvas rectangle}) and their prints their "tile" rectangle: the chosen one, or the
    one round the right-hand piece."""
    groups = [(n, c, svg, [n] + [p for p, pc, _ in found if pc == "detail" and p.startswith(n + "_")])
              for n, c, svg in found if c in ZOOMED or n in chosen]
    frames = pool.map(lambda g: chosen_frame(chosen[g[0]], entries[g[0]]) if g[0] in chosen else
                      tile_frame(*g, entries, sprites, cache), groups)
    for (_, _, _, members), frame in zip(groups, frames):
        for member in members:
            entries[member]["tile"] = frame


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
    box = run([CONVERT] + args + ["-trim", "-print", "%X %Y %w %h", "+repage"] + UNSTAMPED + ["png32:" + out]).stdout.decode().split()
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
