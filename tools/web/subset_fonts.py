#!/usr/bin/python3
"""Subsets the game's fonts to the characters its texts use, for the browser build.

Reads fonts/fonts.json of the content build, collects every character of the language files,
the privacy policy and the scenes (plus printable ASCII, punctuation and the Arabic
presentation forms the shaper turns Arabic text into), and writes each font cut down to them
into OUT/ with a fonts.json naming the new files. Run with Debian's python3 (python3-fonttools).
A text with a character no longer in the fonts would show it as missing: any text the game
shows comes from these files.
"""
import argparse
import json
import os
import sys

from fontTools import subset

# Always kept: printable ASCII, Latin-1, general punctuation, Arabic and its presentation
# forms (the shaper's output), Eastern Arabic digits.
ALWAYS = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x0600, 0x06FF), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)]


def text_files(assets):
    for folder in ("resources", "scenes", "samples"):
        for root, _, files in os.walk(os.path.join(assets, folder)):
            for name in files:
                if name.endswith((".xml", ".json")):
                    yield os.path.join(root, name)


def characters(assets):
    chars = set()
    for low, high in ALWAYS:
        chars.update(range(low, high + 1))
    for path in text_files(assets):
        with open(path, encoding="utf-8") as f:
            chars.update(ord(c) for c in f.read() if ord(c) >= 0x20)
    return chars


def subset_font(source, target, chars):
    options = subset.Options()
    options.font_number = 0  # a collection's first face, the one the game opens
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["DSIG"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=chars)
    subsetter.subset(font)
    subset.save_font(font, target, options)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("fonts", help="the content build's fonts folder (with fonts.json)")
    parser.add_argument("assets", help="the repository's assets folder")
    parser.add_argument("out", help="where the subset fonts and their fonts.json go")
    args = parser.parse_args()
    with open(os.path.join(args.fonts, "fonts.json"), encoding="utf-8") as f:
        listing = json.load(f)
    chars = characters(args.assets)
    os.makedirs(args.out, exist_ok=True)
    out_listing = {}
    for role, files in listing.items():
        out_listing[role] = []
        for name in files:
            stem = os.path.splitext(name)[0]
            target = stem + ".ttf"
            source = os.path.join(args.fonts, name)
            if not os.path.isfile(source):
                sys.exit("subset_fonts: %s is missing (fonts.json names it)" % source)
            subset_font(source, os.path.join(args.out, target), chars)
            out_listing[role].append(target)
    with open(os.path.join(args.out, "fonts.json"), "w", encoding="utf-8") as f:
        json.dump(out_listing, f, indent=1)
        f.write("\n")
    total = sum(os.path.getsize(os.path.join(args.out, n)) for files in out_listing.values() for n in files)
    print("subset_fonts: %d characters, %d fonts, %d bytes in %s" % (len(chars), sum(map(len, out_listing.values())), total, args.out))


if __name__ == "__main__":
    main()
