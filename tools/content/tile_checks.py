"""Checks that every carousel tile reads at a glance, run by the content build:

- its picture (the close-up where there is one, the part in its tile rectangle) covers at least MIN_COVER of the tile, so
  nothing shows as a speck;
- no piece shows in nearly the colour of its tile (a white piece on a white tile): its
  tinted fabric differs from every tile colour by at least MIN_CONTRAST.

    tile_checks.check(entries, sprites, cache)   fails the build naming the items
"""
import json
import os
import re

import catalogue
import screens
from content_steps import CONVERT, fail, newer, run

TILE, BOX = 214, 206  # a tile and the largest side of its thumbnail, in layout units (make_carousels.py)
# Share of the tile a thumbnail must cover. The thinnest pieces, belts and headbands (a band
# across the tile), cover about 10 %; anything below 8 % reads as a speck on a phone.
MIN_COVER = 0.08
MIN_CONTRAST = 24  # colour distance (0-255 per channel, Euclidean) between a piece and its tile
TEMPLATES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                         "assets", "scenes", "GameScene", "carousels", "templates.json")
# Categories drawn pre-coloured: their colour is in the art, not in the tint.
PRE_COLOURED = ("HairstylePanel", "Shoes", "HairAccessories3Front")


def shown_box(entry):
    """The part of a picture its tile shows, x, y, width and height in the picture's pixels:
    all of it, or what lies inside its tile rectangle."""
    (x, y), (w, h) = entry["offset"], entry["size"]
    if "tile" not in entry:
        return 0, 0, w, h
    tx, ty, tw, th = entry["tile"]
    x0, y0 = max(x, tx), max(y, ty)
    x1, y1 = max(x0, min(x + w, tx + tw)), max(y0, min(y + h, ty + th))
    return x0 - x, y0 - y, x1 - x0, y1 - y0


def alpha_mean(png, box, cache):
    """Mean opacity of the box of a picture, 0..1, kept beside the build's other records."""
    record = os.path.join(cache, os.path.basename(png)[:-4] + ".cover")
    crop = ["-crop", "%dx%d+%d+%d" % (box[2], box[3], box[0], box[1]), "+repage"]
    if newer(record, png):
        with open(record) as f:
            kept = f.read().split(" ", 1)
        if len(kept) == 2 and kept[1] == crop[1]:  # the same part of the picture
            return float(kept[0])
    value = float(run([CONVERT, png] + crop + ["-alpha", "extract", "-format", "%[fx:mean]", "info:"]).stdout.decode())
    with open(record, "w") as f:
        f.write("%r %s" % (value, crop[1]))
    return value


def rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def tile_colours():
    """The colours a thumbnail lies on: the panel's tinted tile and the locked tile."""
    text = open(TEMPLATES, encoding="utf-8").read()
    tint = rgb(re.search(r'"sprite": "item_bg", "color": "([0-9A-F]{8})"', text).group(1))
    panel = [[round(c * t / 255) for c, t in zip(rgb(top), tint)] for top in screens.ITEM_BG]
    return panel + [rgb(c) for c in screens.ITEM_BG_LOCKED]


def check(entries, sprites, cache, pool):
    items = {(sprite, tint, category) for category, (listed, _) in catalogue.CAROUSELS.items()
             for sprite, tint, _ in listed}
    pictures = sorted({s + "_closeup" if s + "_closeup" in entries else s for s, _, _ in items})
    boxes = {n: shown_box(entries[n]) for n in pictures}
    means = dict(zip(pictures, pool.map(lambda n: alpha_mean(os.path.join(sprites, n + ".png"), boxes[n], cache),
                                        pictures)))
    specks = []
    for name in pictures:
        w, h = boxes[name][2:]
        scale = BOX / max(w, h)
        cover = means[name] * (w * scale) * (h * scale) / TILE ** 2
        if cover < MIN_COVER:
            specks.append("%s (%.0f %%)" % (name, cover * 100))
    if specks:
        fail("these thumbnails cover less than %d %% of their tile; give them a close-up or a larger frame: %s"
             % (MIN_COVER * 100, ", ".join(specks)))
    tiles = tile_colours()
    pale = sorted({"%s %s" % (s, t) for s, t, c in items if c not in PRE_COLOURED
                   and min(sum((a - b) ** 2 for a, b in zip(rgb(t[:6]), tile)) ** 0.5 for tile in tiles) < MIN_CONTRAST})
    if pale:
        fail("these pieces show in nearly the colour of their tile; tint the tile or the piece: %s" % ", ".join(pale))
