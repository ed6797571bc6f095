#!/usr/bin/env python3
"""Writes contact sheets per sprite category and dressed-girl previews from a built
content folder, composing sprites by the manifest's offsets exactly as a layer would.

    preview.py --content build/content --out build/content-preview
"""
import argparse
import json
import os
import subprocess

CONVERT = "/usr/bin/convert"
MONTAGE = "/usr/bin/montage"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

# Drawing order of the dress-up stage, bottom to top; second pictures follow their layer.
LAYERS = ["veil_back", "shoes_back", "body", "makeup", "bottom", "tshirt", "dress", "belt", "shoes_front",
          "necklace", "bracelet", "purse", "hands", "hair", "earrings", "glasses", "hairacc", "veil_front"]

# (layer, sprite, tint, second picture) per outfit; tints are RRGGBBAA colour strings.
OUTFITS = [
    [("body", "body01", None, None), ("makeup", "Ui_face01", None, None), ("hands", "hands01", None, None),
     ("hair", "hair01", "A8744CFF", None)],
    [("body", "body02", None, None), ("makeup", "Ui_face03", None, None), ("hands", "hands02", None, None),
     ("hair", "hair02", "3B2A2AFF", None), ("dress", "dress01", "FFB3C8FF", "dress01_dots"),
     ("shoes_front", "shoesf02", "FFFFFFFF", "shoesf02_bow"), ("shoes_back", "shoesb02", "FFFFFFFF", None),
     ("hairacc", "hairacc01", "FF7FA8FF", "hairacc01_gems"), ("purse", "purse02", "FFD6E4FF", "purse02_gems")],
    [("body", "body04", None, None), ("makeup", "Ui_face05", None, "makeup05_liner"), ("hands", "hands04", None, None),
     ("hair", "hair03", "2A1E1EFF", None), ("tshirt", "tshirt01", "FFFFFFFF", "tshirt01_stripes"),
     ("bottom", "bottom04", "7FA8E0FF", None), ("shoes_front", "shoesf01", "FF8FA8FF", "shoesf01_stripes"),
     ("shoes_back", "shoesb01", "FF8FA8FF", None), ("glasses", "glasses01", "404060FF", "glasses01_gems"),
     ("belt", "belt01", "6A4A3AFF", "belt01_gems")],
    [("body", "body06", None, None), ("makeup", "Ui_face09", None, "makeup09_stars"), ("hands", "hands06", None, None),
     ("hair", "hair10", "5A3A2AFF", None), ("tshirt", "tshirt02", "FFE08AFF", "tshirt02_dots"),
     ("bottom", "bottom07", "C8B3F0FF", "bottom07_stars"), ("shoes_front", "shoesf04", "F0F0F0FF", "shoesf04_buttons"),
     ("shoes_back", "shoesb04", "F0F0F0FF", None), ("earrings", "earrings05", "F6C453FF", "earrings05_gems"),
     ("bracelet", "bracelet02", "FF9AC8FF", "bracelet02_gems")],
    [("body", "body03", None, None), ("makeup", "Ui_face04", None, "makeup04_glitter"), ("hands", "hands03", None, None),
     ("hair", "hair06", "F2D28AFF", None), ("dress", "dress03", "FFFFFFFF", "dress03_lace"),
     ("veil_front", "veilfr01", "FFFFFFFF", "veilfr01_gems"), ("veil_back", "veilbk01", "FFFFFFFF", None),
     ("shoes_front", "shoesf03", "FFFFFFFF", "shoesf03_stars"), ("shoes_back", "shoesb03", "FFFFFFFF", None),
     ("necklace", "necklace04", "FFFFFFFF", "necklace04_gems")],
    [("body", "body05", None, None), ("makeup", "Ui_face07", None, "makeup07_hearts"), ("hands", "hands05", None, None),
     ("hair", "hair04", "E86A8AFF", None), ("dress", "dress05", "A8E0C8FF", "dress05_plaid"),
     ("shoes_front", "shoesf05", "6A4A3AFF", "shoesf05_hearts"), ("shoes_back", "shoesb05", "6A4A3AFF", None),
     ("hairacc", "hairacc04", "F6C453FF", "hairacc04_gems"), ("necklace", "necklace01", "FF7FA8FF", "necklace01_gems")],
]


def run(cmd):
    subprocess.run(cmd, check=True)


def placed(sprites, manifest, name, tint):
    """ImageMagick arguments that put one sprite, tinted by multiplication, at its offset."""
    entry = manifest["sprites"][name]
    file = os.path.join(sprites, entry["file"])
    x, y = entry["offset"]
    image = ["(", file]
    if tint and tint[:6] != "FFFFFF":
        image += ["(", "+clone", "-fill", "#" + tint[:6], "-colorize", "100", ")", "-compose", "multiply",
                  "-composite", file, "-compose", "copy_opacity", "-composite"]
    return image + [")", "-geometry", "+%d+%d" % (x, y), "-compose", "over", "-composite"]


def outfit_picture(sprites, manifest, outfit, out):
    w, h = manifest["bodyCanvas"]
    by_layer = {layer: (sprite, tint, detail) for layer, sprite, tint, detail in outfit}
    cmd = [CONVERT, "-size", "%dx%d" % (w, h), "xc:#F4EEFB"]
    for layer in LAYERS:
        if layer in by_layer:
            sprite, tint, detail = by_layer[layer]
            cmd += placed(sprites, manifest, sprite, tint)
            if detail:
                cmd += placed(sprites, manifest, detail, None)
    run(cmd + ["-resize", "50%", out])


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
    pictures = []
    for i, outfit in enumerate(OUTFITS, 1):
        pictures.append(os.path.join(args.out, "outfit%02d.png" % i))
        outfit_picture(sprites, manifest, outfit, pictures[-1])
    run([CONVERT] + pictures + ["+append", os.path.join(args.out, "dressed_girls.png")])
    print("preview: %d contact sheets and %d outfits in %s" % (len(categories), len(OUTFITS), args.out))


if __name__ == "__main__":
    main()
