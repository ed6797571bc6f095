#!/usr/bin/env python3
"""Writes contact sheets per sprite category and dressed-girl previews from a built
content folder, composing sprites by the manifest's offsets exactly as a layer would.
sheet_faces.png shows each body's face bare and under each make-up look, at full size;
fresh_girls.png shows each body with hands and hair and no make-up, as a new game starts.
It also checks that each look hides the base face: a body with its base face and the
same body drawn without one must look alike under every look. In the same way every
dress must hide the whole play outfit, every top the tank and every bottom part the
shorts, the tank under the bare torso the game lays over it under a top or a dress.
Exit status 1 if anything shows.

    preview.py --content build/content --out build/content-preview
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

import body
import catalogue

CONVERT = "/usr/bin/convert"
MONTAGE = "/usr/bin/montage"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

# Drawing order of the dress-up stage, bottom to top; second pictures follow their layer.
LAYERS = ["veil_back", "shoes_back", "body", "torso", "makeup", "bottom", "tshirt", "shoes_front", "dress", "belt",
          "necklace", "bracelet", "purse", "hands", "hair", "earrings", "glasses", "hairacc", "veil_front"]

# (layer, sprite, tint, second picture) per outfit; tints are RRGGBBAA colour strings.
OUTFITS = [
    [("body", "body01", None, None), ("makeup", "Ui_face01", None, None), ("hands", "hands01", None, None),
     ("hair", "hair01", None, None)],
    [("body", "body02", None, None), ("makeup", "Ui_face03", None, None), ("hands", "hands02", None, None),
     ("hair", "hair02", None, None), ("dress", "dress01", "FFB3C8FF", "dress01_dots"),
     ("shoes_front", "shoesf02", None, "shoesf02_bow"), ("shoes_back", "shoesb02", None, None),
     ("hairacc", "hairacc01", "FF7FA8FF", "hairacc01_gems"), ("purse", "purse02", "FFD6E4FF", "purse02_gems")],
    [("body", "body04", None, None), ("makeup", "Ui_face05", None, "makeup05_liner"), ("hands", "hands04", None, None),
     ("hair", "hair03", None, None), ("tshirt", "tshirt01", "FFFFFFFF", "tshirt01_breton"),
     ("bottom", "bottom04", "7FA8E0FF", None), ("shoes_front", "shoesf01", None, "shoesf01_stripes"),
     ("shoes_back", "shoesb01", None, None), ("glasses", "glasses01", "404060FF", "glasses01_gems"),
     ("belt", "belt01", "6A4A3AFF", "belt01_gems")],
    [("body", "body06", None, None), ("makeup", "Ui_face09", None, "makeup09_stars"), ("hands", "hands06", None, None),
     ("hair", "hair10", None, None), ("tshirt", "tshirt02", "FFE08AFF", "tshirt02_dots"),
     ("bottom", "bottom07", "C8B3F0FF", "bottom07_stars"), ("shoes_front", "shoesf04", None, "shoesf04_buttons"),
     ("shoes_back", "shoesb04", None, None), ("earrings", "earrings05", "F6C453FF", "earrings05_gems"),
     ("bracelet", "bracelet02", "FF9AC8FF", "bracelet02_gems")],
    [("body", "body03", None, None), ("makeup", "Ui_face04", None, "makeup04_glitter"), ("hands", "hands03", None, None),
     ("hair", "hair06", None, None), ("dress", "dress03", "FFFFFFFF", "dress03_lace"),
     ("veil_front", "veilfr01", None, "veilfr01_gems"), ("veil_back", "veilbk01", None, None),
     ("shoes_front", "shoesf03", None, "shoesf03_stars"), ("shoes_back", "shoesb03", None, None),
     ("necklace", "necklace04", "FFFFFFFF", "necklace04_gems")],
    [("body", "body05", None, None), ("makeup", "Ui_face07", None, "makeup07_hearts"), ("hands", "hands05", None, None),
     ("hair", "hair04", None, None), ("dress", "dress05", "A8E0C8FF", "dress05_plaid"),
     ("shoes_front", "shoesf05", None, "shoesf05_hearts"), ("shoes_back", "shoesb05", None, None),
     ("hairacc", "hairacc04", "F6C453FF", "hairacc04_gems"), ("necklace", "necklace01", "FF7FA8FF", "necklace01_gems")],
    [("body", "body02", None, None), ("makeup", "Ui_face11", None, "makeup11_stars"), ("hands", "hands02", None, None),
     ("hair", "hair11_lilac", None, None), ("dress", "dress09", "FF8F80FF", "dress09_flowers"),
     ("shoes_front", "shoesf14", None, "shoesf14_flowers"), ("shoes_back", "shoesb14", None, None),
     ("earrings", "earrings07", "F2D28AFF", "earrings07_gems"), ("bracelet", "bracelet07", "F2D28AFF", "bracelet07_gems")],
    [("body", "body05", None, None), ("makeup", "Ui_face12", None, "makeup12_liner"), ("hands", "hands05", None, None),
     ("hair", "hair12", None, None), ("tshirt", "tshirt09", "5A6A9AFF", "tshirt09_stripes"),
     ("bottom", "bottom11", "7FA8E0FF", "bottom11_stars"), ("shoes_front", "shoesf11", None, "shoesf11_dots"),
     ("shoes_back", "shoesb11", None, None), ("glasses", "glasses07", "FF8F80FF", "glasses07_gems")],
    [("body", "body01", None, None), ("makeup", "Ui_face13", None, "makeup13_freckles"), ("hands", "hands01", None, None),
     ("hair", "hair13", None, None), ("dress", "dress10", "FFFFFFFF", "dress10_lace"),
     ("veil_front", "veilfr09", None, "veilfr09_gems"), ("veil_back", "veilbk09", None, None),
     ("shoes_front", "shoesf03", None, "shoesf03_stars"), ("shoes_back", "shoesb03", None, None),
     ("necklace", "necklace07", "F2D28AFF", "necklace07_gems")],
    [("body", "body04", None, None), ("makeup", "Ui_face15", None, "makeup15_hearts"), ("hands", "hands04", None, None),
     ("hair", "hair08", None, None), ("tshirt", "tshirt10", "FFB3C8FF", "tshirt10_hearts"),
     ("bottom", "bottom10", "C9A8F0FF", "bottom10_plaid"), ("shoes_front", "shoesf07", None, "shoesf07_dots"),
     ("shoes_back", "shoesb07", None, None), ("hairacc", "hairacc07", "FFB3C8FF", "hairacc07_gems"),
     ("purse", "purse07", "C9A8F0FF", "purse07_gems")],
    [("body", "body06", None, None), ("makeup", "Ui_face14", None, None), ("hands", "hands06", None, None),
     ("hair", "hair10_copper", None, None), ("dress", "dress11", "FFF4E0FF", "dress11_breton"),
     ("shoes_front", "shoesf05", None, "shoesf05_hearts"), ("shoes_back", "shoesb05", None, None),
     ("belt", "belt07", "FFFFFFFF", "belt07_gems"), ("bracelet", "bracelet08", "FFB3C8FF", "bracelet08_gems")],
    [("body", "body03", None, None), ("makeup", "Ui_face10", None, None), ("hands", "hands03", None, None),
     ("hair", "hair09_sky", None, None), ("tshirt", "tshirt11", "9FE3CFFF", "tshirt11_plaid"),
     ("bottom", "bottom12", "4A3A4AFF", "bottom12_dots"), ("shoes_front", "shoesf27", None, "shoesf06_flowers"),
     ("shoes_back", "shoesb27", None, None), ("hairacc", "hairacc08", "FF8F80FF", "hairacc08_gems"),
     ("earrings", "earrings08", "F2D28AFF", "earrings08_gems")],
]


# A new game starts with the make-up layer hidden: body, hands and hair only.
FRESH_HAIR = [("hair01", None), ("hair02", None), ("hair03", None), ("hair06", None), ("hair10", None),
              ("hair04_strawberry", None)]
FACE_BOX = (220, 215, 280, 240)  # x, y, width, height on the body canvas: brows, eyes, cheeks and mouth


def run(cmd):
    subprocess.run(cmd, check=True)


def placed(sprites, manifest, name, tint, origin=(0, 0), canvas=None):
    """ImageMagick arguments that put one sprite, tinted by multiplication, at its offset on
    a picture of `canvas` width (the body canvas by default) whose top-left corner is at
    `origin` of the sprite's own canvas; a sprite drawn finer is scaled to that width."""
    entry = manifest["sprites"][name]
    file = os.path.join(sprites, entry["file"])
    scale = (canvas or manifest["bodyCanvas"][0]) / entry["canvas"][0] if entry["category"] != "closeup" else 1
    x, y = ((v - o) * scale for v, o in zip(entry["offset"], origin))
    image = ["(", file]
    if tint and tint[:6] != "FFFFFF":
        image += ["(", "+clone", "-fill", "#" + tint[:6], "-colorize", "100", ")", "-compose", "multiply",
                  "-composite", file, "-compose", "copy_opacity", "-composite"]
    if scale != 1:
        image += ["-resize", "%g%%" % (scale * 100)]
    return image + [")", "-geometry", "%+d%+d" % (round(x), round(y)), "-compose", "over", "-composite"]


def with_torso(outfit):
    """The outfit and, under a top or a dress, the bare torso over the play top, as the game shows it."""
    by_layer = {layer: (sprite, tint, detail) for layer, sprite, tint, detail in outfit}
    if "tshirt" in by_layer or "dress" in by_layer:
        by_layer["torso"] = ("torso" + by_layer["body"][0][len("body"):], None, None)
    return by_layer


def outfit_picture(sprites, manifest, outfit, out):
    w, h = manifest["bodyCanvas"]
    by_layer = with_torso(outfit)
    cmd = [CONVERT, "-size", "%dx%d" % (w, h), "xc:#F4EEFB"]
    for layer in LAYERS:
        if layer in by_layer:
            sprite, tint, detail = by_layer[layer]
            cmd += placed(sprites, manifest, sprite, tint)
            if detail:
                cmd += placed(sprites, manifest, detail, None)
    run(cmd + ["-resize", "50%", out])


def face_sheet(sprites, manifest, out):
    """One row per body: the bare face, then the face under each make-up look."""
    w, h = manifest["bodyCanvas"]
    bodies = sorted(n for n, e in manifest["sprites"].items() if e["category"] == "body")
    looks = sorted(n for n, e in manifest["sprites"].items() if e["category"] == "makeup")
    x, y, cw, ch = FACE_BOX
    cells = []
    folder = out + ".cells"
    os.makedirs(folder, exist_ok=True)
    for body in bodies:
        for look in [None] + looks:
            cell = os.path.join(folder, "%s_%s.png" % (body, look or "bare"))
            cmd = [CONVERT, "-size", "%dx%d" % (w, h), "xc:#F4EEFB"] + placed(sprites, manifest, body, None)
            if look:
                cmd += placed(sprites, manifest, look, None)
            run(cmd + ["-crop", "%dx%d+%d+%d" % (cw, ch, x, y), "+repage", "-set", "label",
                       "%s %s" % (body, look or "(no make-up)"), cell])
            cells.append(cell)
    run([MONTAGE, "-font", FONT, "-pointsize", "14", "-label", "%l", "-background", "#E9E2F2",
         "-geometry", "+4+4", "-tile", "%dx" % (len(looks) + 1)] + cells + [out])
    for cell in cells:
        os.remove(cell)
    os.rmdir(folder)


def uncovered_faces(sprites, manifest):
    """(body, look, pixels) wherever some of the base face still shows under a look."""
    w, h = manifest["bodyCanvas"]
    bodies = sorted(n for n, e in manifest["sprites"].items() if e["category"] == "body")
    looks = sorted(n for n, e in manifest["sprites"].items() if e["category"] == "makeup")
    with tempfile.TemporaryDirectory() as folder:
        def bare(name, skin):
            svg = os.path.join(folder, name + ".svg")
            with open(svg, "w") as f:
                f.write(body.body_svg(skin, with_face=False).text())
            run(["rsvg-convert", svg, "-o", svg[:-4] + ".png"])

        def shows(name, look):
            a, b = (os.path.join(folder, "%s_%s_%s.png" % (name, look, k)) for k in "ab")
            run([CONVERT, "-size", "%dx%d" % (w, h), "xc:#F4EEFB", os.path.join(folder, name + ".png"), "-composite"]
                + placed(sprites, manifest, look, None) + [a])
            run([CONVERT, "-size", "%dx%d" % (w, h), "xc:#F4EEFB"] + placed(sprites, manifest, name, None)
                + placed(sprites, manifest, look, None) + [b])
            return name, look, compare(a, b)

        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            list(pool.map(bare, bodies, body.SKINS))
            results = list(pool.map(lambda pair: shows(*pair), [(n, l) for n in bodies for l in looks]))
    return [r for r in results if r[2]]


# The play outfit each garment category must hide: tops the tank, bottom parts the shorts,
# dresses both. The game hides the tank under the bare torso.
OUTFIT_COVER = {"dress": ("top", "shorts"), "tshirt": ("top",), "bottom": ("shorts",)}


def compare(a, b):
    """Pixels of a and b that differ by more than a step or two of edge rounding (2%)."""
    done = subprocess.run(["/usr/bin/compare", "-metric", "AE", "-fuzz", "2%", a, b, "null:"],
                          capture_output=True, text=True)
    if done.returncode > 1:
        raise RuntimeError("compare failed: " + done.stderr)
    return int(float(done.stderr.split()[0]))


def uncovered_outfit(sprites, manifest):
    """(body, garment, pieces, pixels) wherever some of the play outfit still shows past a garment
    that should hide it: the body drawn without those pieces and the body as built (under the
    bare torso where the tank is hidden) must look alike under the garment."""
    w, h = manifest["bodyCanvas"]
    bodies = sorted(n for n, e in manifest["sprites"].items() if e["category"] == "body")
    garments = sorted(n for n, e in manifest["sprites"].items() if e["category"] in OUTFIT_COVER)
    hides = {n: OUTFIT_COVER[manifest["sprites"][n]["category"]] for n in garments}
    with tempfile.TemporaryDirectory() as folder:
        def variant(name, skin, hidden):
            svg = os.path.join(folder, "%s_no_%s.svg" % (name, "_".join(hidden)))
            with open(svg, "w") as f:
                f.write(body.body_svg(skin, outfit=[p for p in body.BASE_OUTFIT if p not in hidden]).text())
            run(["rsvg-convert", svg, "-o", svg[:-4] + ".png"])

        def shows(name, garment):
            hidden = hides[garment]
            a, b = (os.path.join(folder, "%s_%s_%s.png" % (name, garment, k)) for k in "ab")
            bare = os.path.join(folder, "%s_no_%s.png" % (name, "_".join(hidden)))
            run([CONVERT, "-size", "%dx%d" % (w, h), "xc:#F4EEFB", bare, "-composite"]
                + placed(sprites, manifest, garment, None) + [a])
            torso = placed(sprites, manifest, "torso" + name[len("body"):], None) if "top" in hidden else []
            run([CONVERT, "-size", "%dx%d" % (w, h), "xc:#F4EEFB"] + placed(sprites, manifest, name, None) + torso
                + placed(sprites, manifest, garment, None) + [b])
            return name, garment, hidden, compare(a, b)

        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            jobs = [(n, s, hidden) for n, s in zip(bodies, body.SKINS) for hidden in set(OUTFIT_COVER.values())]
            list(pool.map(lambda job: variant(*job), jobs))
            results = list(pool.map(lambda pair: shows(*pair), [(n, g) for n in bodies for g in garments]))
    return [r for r in results if r[3]]


def fresh_girls(sprites, manifest, out):
    bodies = sorted(n for n, e in manifest["sprites"].items() if e["category"] == "body")
    pictures = []
    for i, body in enumerate(bodies):
        hair, tint = FRESH_HAIR[i % len(FRESH_HAIR)]
        pictures.append(out[:-4] + "_%s.png" % body)
        outfit_picture(sprites, manifest, [("body", body, None, None), ("hands", "hands" + body[4:], None, None),
                                           ("hair", hair, tint, None)], pictures[-1])
    run([CONVERT] + pictures + ["+append", out])
    for picture in pictures:
        os.remove(picture)


# A carousel tile on a phone 540 pixels wide: 214 layout units of the 1080-wide screen, the
# thumbnail 206 of them, on the tile's lilac (item_bg under the tile's tint).
PHONE_TILE, PHONE_BOX, TILE_COLOUR = 107, 103, "#EADDF6"


def item_cell(sprites, manifest, item, out, size=170, box=170, background="#E9E2F2", label=True):
    """One carousel item as the player sees it: tinted, with its second picture, framed to
    the bounds of both; small pieces by their close-ups, as their tiles show them."""
    sprite, tint, second = item
    if sprite + "_closeup" in manifest["sprites"]:
        sprite, second = sprite + "_closeup", second and second + "_closeup"
    entry = manifest["sprites"][sprite]
    # A tile rectangle is the canvas the tile shows: pictures are cut to it.
    ox, oy, w, h = entry.get("tile", [0, 0] + entry["canvas"])
    names = [sprite] + ([second] if second else [])
    boxes = [(max(e["offset"][0], ox), max(e["offset"][1], oy), min(e["offset"][0] + e["size"][0], ox + w),
              min(e["offset"][1] + e["size"][1], oy + h)) for e in (manifest["sprites"][n] for n in names)]
    x0, y0 = min(b[0] for b in boxes) - ox, min(b[1] for b in boxes) - oy
    x1, y1 = max(b[2] for b in boxes) - ox, max(b[3] for b in boxes) - oy
    canvas = entry["canvas"][0]
    cmd = [CONVERT, "-size", "%dx%d" % (w, h), "xc:" + background] + placed(sprites, manifest, sprite, tint,
                                                                           (ox, oy), canvas)
    if second:
        cmd += placed(sprites, manifest, second, None, (ox, oy), canvas)
    run(cmd + ["-crop", "%dx%d+%d+%d" % (x1 - x0, y1 - y0, x0, y0), "+repage", "-resize", "%dx%d" % (box, box),
               "-background", background, "-gravity", "center", "-extent", "%dx%d" % (size, size)] +
        (["-set", "label", "%s %s" % (item[0], tint[:6])] if label else []) + [out])


def tile_sheet(sprites, manifest, out):
    """sheet_tiles.png: every carousel item at the size of its tile on a 540-pixel-wide phone,
    one row of tiles per category, to judge what reads at a glance."""
    folder = out[:-4] + "_cells"
    os.makedirs(folder, exist_ok=True)
    rows = []
    for category, (items, _) in catalogue.CAROUSELS.items():
        cells = [os.path.join(folder, "%s_%03d.png" % (category, i)) for i in range(len(items))]
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            list(pool.map(lambda job: item_cell(sprites, manifest, *job, size=PHONE_TILE, box=PHONE_BOX,
                                                background=TILE_COLOUR, label=False), zip(items, cells)))
        row = os.path.join(folder, category + ".png")
        run([MONTAGE, "-background", "#FFFFFF", "-geometry", "+3+3", "-tile", "%dx" % len(items)] + cells + [row])
        run([CONVERT, row, "-gravity", "west", "-background", "#FFFFFF", "-splice", "190x0", "-font", FONT,
             "-pointsize", "16", "-annotate", "+8+0", category, row])
        rows.append(row)
        for cell in cells:
            os.remove(cell)
    run([CONVERT, "-background", "#FFFFFF"] + rows + ["-append", out])
    for row in rows:
        os.remove(row)
    os.rmdir(folder)


def item_sheets(sprites, manifest, out_dir):
    """sheet_items_<category>.png: every carousel item of a category, in carousel order."""
    for category, (items, _) in catalogue.CAROUSELS.items():
        folder = os.path.join(out_dir, "cells_" + category)
        os.makedirs(folder, exist_ok=True)
        cells = [os.path.join(folder, "%03d.png" % i) for i in range(len(items))]
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            list(pool.map(lambda job: item_cell(sprites, manifest, *job), zip(items, cells)))
        run([MONTAGE, "-font", FONT, "-pointsize", "11", "-label", "%l", "-background", "#FFFFFF",
             "-geometry", "+4+4", "-tile", "8x"] + cells + [os.path.join(out_dir, "sheet_items_%s.png" % category)])
        for cell in cells:
            os.remove(cell)
        os.rmdir(folder)


def contact_sheet(sprites, names, out):
    run([MONTAGE, "-font", FONT, "-pointsize", "12", "-label", "%t", "-background", "#E9E2F2",
         "-geometry", "180x180+6+6", "-tile", "8x"] + [os.path.join(sprites, n + ".png") for n in names] + [out])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    sprites = os.path.join(args.content, "sprites")
    with open(os.path.join(sprites, "manifest.json")) as f:
        manifest = json.load(f)
    os.makedirs(args.out, exist_ok=True)
    categories = {}
    for name, entry in manifest["sprites"].items():
        categories.setdefault(entry["category"], []).append(name)
    for category, names in sorted(categories.items()):
        contact_sheet(sprites, sorted(names), os.path.join(args.out, "sheet_%s.png" % category))
    item_sheets(sprites, manifest, args.out)
    pictures = []
    for i, outfit in enumerate(OUTFITS, 1):
        pictures.append(os.path.join(args.out, "outfit%02d.png" % i))
        outfit_picture(sprites, manifest, outfit, pictures[-1])
    rows = [pictures[i:i + 6] for i in range(0, len(pictures), 6)]
    run([CONVERT] + sum([["("] + row + ["+append", ")"] for row in rows], []) +
        ["-append", os.path.join(args.out, "dressed_girls.png")])
    face_sheet(sprites, manifest, os.path.join(args.out, "sheet_faces.png"))
    tile_sheet(sprites, manifest, os.path.join(args.out, "sheet_tiles.png"))
    fresh_girls(sprites, manifest, os.path.join(args.out, "fresh_girls.png"))
    print("preview: %d contact sheets, %d item sheets, the face sheet, fresh girls and %d outfits in %s"
          % (len(categories), len(catalogue.CAROUSELS), len(OUTFITS), args.out))
    uncovered = uncovered_faces(sprites, manifest)
    for name, look, pixels in uncovered:
        print("preview: %d pixels of the base face of %s show under %s" % (pixels, name, look))
    if not uncovered:
        print("preview: every make-up look hides the base face of every body")
    showing = uncovered_outfit(sprites, manifest)
    for name, garment, pieces, pixels in showing:
        print("preview: %d pixels of the play outfit (%s) of %s show under %s"
              % (pixels, " and ".join(pieces), name, garment))
    if not showing:
        print("preview: every dress, top and bottom part hides the play outfit of every body")
    if uncovered or showing:
        sys.exit(1)


if __name__ == "__main__":
    main()
