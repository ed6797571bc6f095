#!/usr/bin/env python3
"""Builds the game's content folder from the sources, offline and incrementally.

    build_content.py --out DIR [--jobs N]

Steps: regenerate the SVG sources under assets/art (only files whose text changed are
rewritten), rasterise every SVG into sprites/<name>.png (body-canvas pieces are trimmed
to their content and their offset recorded), draw the close-ups of the small paired pieces
(sprites/<name>_closeup.png, see CLOSE_UPS), write sprites/manifest.json, synthesise the
sounds with sox into sounds/<name>.wav, copy the fonts into fonts/ with fonts.json and draw
the desktop icon into icons/<size>.png.
Every output that is newer than its source is kept as it is.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import struct
import subprocess
import sys

import generate_art
import icons
from svg import BODY_W, BODY_H

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(REPO, "assets", "art")
SOUNDS = os.path.join(REPO, "assets", "sounds", "sounds.json")
CONVERT = "/usr/bin/convert"  # ImageMagick; /usr/local/bin may hold a viewer-only stand-in

# Folders under assets/art whose pictures are drawn on the girl's body canvas.
BODY_CATEGORIES = {"body", "hands", "makeup", "hair", "dress", "tshirt", "bottom", "shoes_front",
                   "shoes_back", "belt", "necklace", "glasses", "purse", "earrings", "hairacc",
                   "bracelet", "veil_front", "veil_back", "detail", "clear"}

# Font faces from Debian packages, in fallback order.
FONTS = {
    "regular": ["/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"],
    "fallback": ["/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
                 "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
                 "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"],
    "korean": ["/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"],
}


def fail(message):
    sys.exit("content: " + message)


def newer(out, *sources):
    """True when out exists and is at least as new as every source."""
    if not os.path.exists(out):
        return False
    t = os.path.getmtime(out)
    return all(os.path.getmtime(s) <= t for s in sources)


def png_size(file):
    with open(file, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        fail("%s is not a PNG; delete it and build again" % file)
    return list(struct.unpack(">II", head[16:24]))


def write_if_changed(file, text):
    if os.path.exists(file):
        with open(file, encoding="utf-8") as f:
            if f.read() == text:
                return False
    with open(file, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def run(cmd, **kw):
    done = subprocess.run(cmd, capture_output=True, **kw)
    if done.returncode != 0:
        fail("%s failed: %s" % (cmd[0], done.stderr.decode(errors="replace").strip()))
    return done


def sources():
    """(name, category, svg path) of every sprite source."""
    found = []
    for category in sorted(os.listdir(ART)):
        folder = os.path.join(ART, category)
        for file in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if file.endswith(".svg"):
                found.append((file[:-4], category, os.path.join(folder, file)))
    return found


def rasterise(name, category, svg, sprites, cache):
    """Renders one sprite unless it is up to date; returns its manifest entry."""
    png = os.path.join(sprites, name + ".png")
    meta = os.path.join(cache, name + ".json")
    if newer(png, svg) and newer(meta, svg):
        with open(meta) as f:
            return json.load(f)
    if category == "clear":
        run([CONVERT, "-size", "4x4", "xc:none", "png32:" + png])
        entry = {"canvas": [BODY_W, BODY_H], "offset": [0, 0]}
    elif category in BODY_CATEGORIES:
        raw = run(["rsvg-convert", svg]).stdout
        box = run([CONVERT, "png:-", "-trim", "-print", "%X %Y %W %H", "+repage", "png32:" + png],
                  input=raw).stdout.decode().split()
        x, y, w, h = (int(v) for v in box)
        if x < 0:
            fail("%s draws nothing; give it content or delete it" % svg)
        if [w, h] != [BODY_W, BODY_H]:
            fail("%s is %dx%d; body-canvas pieces must be %dx%d" % (svg, w, h, BODY_W, BODY_H))
        entry = {"canvas": [w, h], "offset": [x, y]}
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


# Earrings and bracelets are drawn on both ears or wrists, far apart on the body canvas; a
# carousel tile shows one of them up close instead: the right-hand one (x >= CX), framed to
# its own bounds and drawn again from the SVG at CLOSE_UP_PX on its longer side, so it stays
# sharp. A piece's prints (<name>_<print> in "detail") share its frame, so they line up.
CLOSE_UPS = {"earrings", "bracelet"}
CLOSE_UP_PX = 256
CLOSE_UP_MARGIN = 3  # body-canvas pixels around the piece, so antialiased edges are kept
ROOT_SIZE = re.compile(r'<svg([^>]*?) width="[^"]*" height="[^"]*" viewBox="[^"]*"')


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


def close_up_frame(members):
    """The canvas rectangle of the right-hand piece of every member SVG, with a margin."""
    half = (BODY_W // 2, 0, BODY_W - BODY_W // 2, BODY_H)
    boxes = []
    for svg in members:
        x, y, w, h = drawn_box(svg, half, half[2:])[1]
        if x >= 0:
            boxes.append((half[0] + x, y, half[0] + x + w, y + h))
    if not boxes:
        fail("%s draws nothing right of the centre line to show up close" % members[0])
    m = CLOSE_UP_MARGIN
    x0, y0 = max(0, min(b[0] for b in boxes) - m), max(0, min(b[1] for b in boxes) - m)
    x1, y1 = min(BODY_W, max(b[2] for b in boxes) + m), min(BODY_H, max(b[3] for b in boxes) + m)
    return x0, y0, x1 - x0, y1 - y0


def close_up_groups(found):
    """[(piece name, [(name, svg)] of the piece and its prints)] of every piece shown up close."""
    pieces = [(n, svg) for n, c, svg in found if c in CLOSE_UPS]
    return [(n, [(n, svg)] + [(p, s) for p, c, s in found if c == "detail" and p.startswith(n + "_")])
            for n, svg in pieces]


def draw_close_ups(piece, members, sprites, cache):
    """Draws the close-ups of one piece and its prints unless they are up to date; returns
    {close-up name: manifest entry}."""
    names = [n + "_closeup" for n, _ in members]
    svgs = [s for _, s in members]
    metas = [os.path.join(cache, n + ".json") for n in names]
    if all(newer(os.path.join(sprites, n + ".png"), *svgs) and newer(m, *svgs) for n, m in zip(names, metas)):
        entries = []
        for m in metas:
            with open(m) as f:
                entries.append(json.load(f))
        return dict(zip(names, entries))
    box = close_up_frame(svgs)
    zoom = CLOSE_UP_PX / max(box[2], box[3])
    canvas = [max(1, round(box[2] * zoom)), max(1, round(box[3] * zoom))]
    entries = {}
    for name, svg, meta in zip(names, svgs, metas):
        png, (x, y, w, h) = drawn_box(svg, box, canvas)
        if x < 0:  # a print with nothing on this side: an empty picture keeps the pair in step
            x, y, w, h = 0, 0, 1, 1
        run([CONVERT, "png:-", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "png32:" + os.path.join(sprites, name + ".png")],
            input=png)
        entry = {"file": name + ".png", "canvas": canvas, "offset": [x, y], "size": [w, h], "category": "closeup",
                 "closeUpOf": name[:-len("_closeup")]}
        with open(meta, "w") as f:
            json.dump(entry, f)
        entries[name] = entry
    return entries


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


def build_sprites(out, jobs):
    sprites, cache = os.path.join(out, "sprites"), os.path.join(out, ".cache")
    os.makedirs(sprites, exist_ok=True)
    os.makedirs(cache, exist_ok=True)
    found = sources()
    names = [n for n, _, _ in found]
    if len(set(names)) != len(names):
        fail("two SVGs under %s share a file name: %s" % (ART, sorted({n for n in names if names.count(n) > 1})))
    check_pairs(found)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        entries = dict(zip(names, pool.map(lambda s: rasterise(*s, sprites, cache), found)))
        for close_ups in pool.map(lambda g: draw_close_ups(*g, sprites, cache), close_up_groups(found)):
            entries.update(close_ups)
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
