#!/usr/bin/env python3
"""Builds the game's content folder from the sources, offline and incrementally.

    build_content.py --out DIR [--jobs N]

Steps: regenerate the SVG sources under assets/art (only files whose text changed are
rewritten), rasterise every SVG into sprites/<name>.png (body-canvas pieces are trimmed
to their content and their offset recorded), frame the tiles of earrings, bracelets and belts,
draw the other carousel tiles' close-ups (sprites/<name>_closeup.png, see close_ups.py),
write sprites/manifest.json, synthesise the sounds with sox into sounds/<name>.wav, copy the fonts into fonts/ with fonts.json (and
fonts/system.json, the same list by the font packages' own paths, which the installed game
uses instead of copies) and draw the desktop icon into icons/<size>.png.
Every output that is newer than its source is kept as it is.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import sys

import close_ups
import tile_checks
import generate_art
import icons
from content_steps import CONVERT, UNSTAMPED, fail, newer, png_size, run, write_if_changed
from svg import BODY_W, BODY_H

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(REPO, "assets", "art")
SOUNDS = os.path.join(REPO, "assets", "sounds", "sounds.json")

# Folders under assets/art whose pictures are drawn on the girl's body canvas.
BODY_CATEGORIES = {"body", "hands", "eyelids", "torso", "makeup", "hair", "dress", "tshirt", "bottom", "shoes_front",
                   "shoes_back", "belt", "necklace", "glasses", "purse", "earrings", "hairacc",
                   "bracelet", "veil_front", "veil_back", "detail", "clear"}

ROOT_SIZE = re.compile(r'<svg([^>]*?) width="[^"]*" height="[^"]*" viewBox="[^"]*"')

# Font faces from Debian packages, in fallback order. The checkout and the web build read the
# copies in fonts/; the installed game depends on these packages and reads their files.
FONTS = {
    "regular": ["/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"],
    "fallback": ["/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
                 "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
                 "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"],
    "korean": ["/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"],
}


def sources():
    """(name, category, svg path) of every sprite source."""
    found = []
    for category in sorted(os.listdir(ART)):
        folder = os.path.join(ART, category)
        for file in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if file.endswith(".svg"):
                found.append((file[:-4], category, os.path.join(folder, file)))
    return found


def trimmed(svg, png, render=None, frame=None):
    """Renders a body-canvas SVG (or the `render` arguments' picture of it) trimmed to its
    content into png; returns the canvas and offset of the content on the canvas. `frame`
    is (x, y, w, h, zoom) when the render is only that rectangle of a canvas drawn zoom times finer."""
    raw = run(render or ["rsvg-convert", svg]).stdout
    box = run([CONVERT, "png:-", "-trim", "-print", "%X %Y %W %H", "+repage"] + UNSTAMPED + ["png32:" + png],
              input=raw).stdout.decode().split()
    x, y, w, h = (int(v) for v in box)
    if x < 0:
        fail("%s draws nothing; give it content or delete it" % svg)
    if frame:
        fx, fy, _, _, zoom = frame
        return {"canvas": [BODY_W * zoom, BODY_H * zoom], "offset": [fx * zoom + x, fy * zoom + y]}
    if [w, h] != [BODY_W, BODY_H]:
        fail("%s is %dx%d; body-canvas pieces must be %dx%d" % (svg, w, h, BODY_W, BODY_H))
    return {"canvas": [w, h], "offset": [x, y]}


def zoomed(svg, png, offset, size, zoom):
    """Draws a piece again zoom times finer, only round the content found at the body canvas' scale
    (drawing the whole canvas that fine and trimming it costs many times more)."""
    m = 2  # body-canvas pixels round it, for antialiased edges
    x, y = max(0, offset[0] - m), max(0, offset[1] - m)
    w, h = min(BODY_W, offset[0] + size[0] + m) - x, min(BODY_H, offset[1] + size[1] + m) - y
    with open(svg, encoding="utf-8") as f:
        text = f.read()
    framed, count = ROOT_SIZE.subn(r'<svg\1 width="%d" height="%d" viewBox="%g %g %g %g"' % (w * zoom, h * zoom, x, y, w, h),
                                   text, 1)
    if count != 1:
        fail("%s has no root width, height and viewBox to draw it finer with" % svg)
    framed_svg = png + ".framed.svg"
    with open(framed_svg, "w", encoding="utf-8") as f:
        f.write(framed)
    entry = trimmed(svg, png, ["rsvg-convert", framed_svg], (x, y, w, h, zoom))
    os.remove(framed_svg)
    return entry


def rasterise(name, category, svg, sprites, cache):
    """Renders one sprite unless it is up to date; returns its manifest entry."""
    png = os.path.join(sprites, name + ".png")
    meta = os.path.join(cache, name + ".json")
    zoom = close_ups.zoom_of(name, category)
    if newer(png, svg) and newer(meta, svg):
        with open(meta) as f:
            kept = json.load(f)
        if category not in BODY_CATEGORIES or kept["canvas"] == [BODY_W * zoom, BODY_H * zoom] or category == "clear":
            return kept
    if category == "clear":
        run([CONVERT, "-size", "4x4", "xc:none"] + UNSTAMPED + ["png32:" + png])
        entry = {"canvas": [BODY_W, BODY_H], "offset": [0, 0]}
    elif category in BODY_CATEGORIES:
        entry = trimmed(svg, png)
        if zoom > 1:
            entry = zoomed(svg, png, entry["offset"], png_size(png), zoom)
    else:
        run(["rsvg-convert", svg, "-o", png])
        entry = {"canvas": png_size(png), "offset": [0, 0]}
    entry = {"file": name + ".png", **entry, "size": png_size(png), "category": category}
    with open(meta, "w") as f:
        json.dump(entry, f)
    return entry


# Front and back categories whose parts pair by the characters at positions 6 and 7 of
# their names (shoesf01 / shoesb01): the purchase dialog finds a back part that way.
PAIRED = [("shoes_front", "shoes_back"), ("veil_front", "veil_back")]


def check_pairs(found):
    """Fails unless every front part has exactly one back part and no two parts of one
    category share their pairing characters."""
    for front, back in PAIRED:
        keys = {}
        for category in (front, back):
            names = [n for n, c, _ in found if c == category]
            pairs = [n[6:8] for n in names]
            clash = sorted({n for n in names if len(n) < 8 or pairs.count(n[6:8]) > 1})
            if clash:
                fail("%s parts collide by the characters at positions 6 and 7 (or are too short): %s"
                     % (category, ", ".join(clash)))
            keys[category] = set(pairs)
        if keys[front] != keys[back]:
            fail("%s and %s do not pair one to one; unmatched: %s" % (
                front, back, ", ".join(sorted(keys[front] ^ keys[back]))))


# Categories of wearable pieces: each must carry its shading (the group Piece.shading writes).
SHADED = {"dress", "tshirt", "bottom", "shoes_front", "shoes_back", "belt", "necklace", "glasses", "purse",
          "earrings", "hairacc", "bracelet", "veil_front", "veil_back"}


def check_shading(found):
    """Fails on a wearable piece drawn flat, without its shading layer."""
    flat = sorted(n for n, c, svg in found if c in SHADED and 'class="shading"' not in open(svg, encoding="utf-8").read())
    if flat:
        fail("pieces without a shading layer (class=\"shading\", wardrobe.Piece.shading): %s" % ", ".join(flat))


# The fewest distinct shapes each category offers (its colourways come on top): a wardrobe
# of a few shapes in many colours reads as padded.
MIN_SHAPES = {"dresses": 16, "tops": 16, "bottoms": 16, "shoes": 12, "belts": 12, "necklaces": 12, "glasses": 12,
              "purses": 12, "earrings": 12, "hair accessories": 12, "bracelets": 12, "veils": 12, "hairstyles": 20}


def check_shape_counts(shapes=None):
    """Fails on a category with fewer distinct shapes than its minimum."""
    shapes = generate_art.shape_counts() if shapes is None else shapes
    short = ["%s has %d shapes, at least %d wanted" % (c, shapes.get(c, 0), n) for c, n in MIN_SHAPES.items()
             if shapes.get(c, 0) < n]
    if short:
        fail("too few shapes: " + "; ".join(short))


def build_sprites(out, jobs):
    sprites, cache = os.path.join(out, "sprites"), os.path.join(out, ".cache")
    os.makedirs(sprites, exist_ok=True)
    os.makedirs(cache, exist_ok=True)
    found = sources()
    names = [n for n, _, _ in found]
    if len(set(names)) != len(names):
        fail("two SVGs under %s share a file name: %s" % (ART, sorted({n for n in names if names.count(n) > 1})))
    check_pairs(found)
    check_shading(found)
    check_shape_counts()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        entries = dict(zip(names, pool.map(lambda s: rasterise(*s, sprites, cache), found)))
        close_ups.frame_tiles(found, entries, sprites, cache, pool, generate_art.tile_frames())
        entries.update(close_ups.build(found, sprites, cache, pool))
        tile_checks.check(entries, sprites, cache, pool)
    for file in os.listdir(sprites):
        if file.endswith(".png") and file[:-4] not in entries:
            os.remove(os.path.join(sprites, file))
    manifest = {"version": 1, "bodyCanvas": [BODY_W, BODY_H], "sprites": dict(sorted(entries.items()))}
    write_if_changed(os.path.join(sprites, "manifest.json"), json.dumps(manifest, indent=1) + "\n")
    return len(entries)


def build_sounds(out):
    folder = os.path.join(out, "sounds")
    os.makedirs(folder, exist_ok=True)
    with open(SOUNDS) as f:
        recipes = json.load(f)
    for name, recipe in recipes.items():
        wav = os.path.join(folder, name + ".wav")
        if newer(wav, SOUNDS):
            continue
        # Mono 16-bit 44.1 kHz. A recipe may chain several parts with ":", so the peak is
        # normalised just below full scale in a second pass over the whole sound.
        raw = wav + ".raw.wav"
        run(["sox", "-n", "-r", "44100", "-b", "32", "-c", "1", raw] + recipe)
        run(["sox", raw, "-b", "16", wav, "gain", "-n", "-1"])
        os.remove(raw)
    return len(recipes)


def build_fonts(out):
    folder = os.path.join(out, "fonts")
    os.makedirs(folder, exist_ok=True)
    listing = {}
    for role, files in FONTS.items():
        for src in files:
            if not os.path.exists(src):
                fail("font %s is missing; run tools/setup-deps.sh" % src)
            dst = os.path.join(folder, os.path.basename(src))
            if not newer(dst, src) or os.path.getsize(dst) != os.path.getsize(src):
                shutil.copy2(src, dst)
        listing[role] = [os.path.basename(f) for f in files]
    write_if_changed(os.path.join(folder, "fonts.json"), json.dumps(listing, indent=1) + "\n")
    write_if_changed(os.path.join(folder, "system.json"), json.dumps(FONTS, indent=1) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="content folder to fill")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    if not os.path.exists(CONVERT):
        fail("ImageMagick's %s is missing; run tools/setup-deps.sh" % CONVERT)
    generate_art.write_all(ART)
    count = build_sprites(args.out, args.jobs)
    sounds = build_sounds(args.out)
    build_fonts(args.out)
    icon_sizes = icons.build_icons(args.out)
    print("content: %d sprites, %d sounds, fonts, %d icon sizes in %s" % (count, sounds, icon_sizes, args.out))


if __name__ == "__main__":
    main()
