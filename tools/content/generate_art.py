#!/usr/bin/env python3
"""Writes every SVG source of the game's art under assets/art/<category>/<name>.svg.

The art is parametric: the pose lives in body.py, and each category module turns a
short table of variants into drawings. Files whose text did not change are left alone,
so the rasteriser only redoes what really changed.
"""
import os
import sys

import accessories
import body
from catalogue import hair_sprites, paired_sprites
import hair
import makeup
import photo_settings
import screens
import shoes
import wardrobe

CLEAR = ('<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1440" viewBox="0 0 720 1440"/>\n')


# (art folder, name prefix, pieces) of the garments and accessories drawn from a table.
PIECES = (("dress", "dress", wardrobe.DRESSES), ("tshirt", "tshirt", wardrobe.TOPS),
          ("bottom", "bottom", wardrobe.BOTTOMS), ("belt", "belt", accessories.BELTS),
          ("necklace", "necklace", accessories.NECKLACES), ("glasses", "glasses", accessories.GLASSES),
          ("purse", "purse", accessories.PURSES), ("earrings", "earrings", accessories.EARRINGS),
          ("hairacc", "hairacc", accessories.HAIRACC), ("bracelet", "bracelet", accessories.BRACELETS))


def catalogue():
    """(category, name, svg text) of every piece of art."""
    items = [("clear", "clear_texture", CLEAR)]
    for i, skin in enumerate(body.SKINS, 1):
        items.append(("body", "body%02d" % i, body.body_svg(skin).text()))
        items.append(("hands", "hands%02d" % i, body.hands_svg(skin).text()))
        items.append(("eyelids", "eyelids%02d" % i, body.eyelids_svg(skin).text()))
        items.append(("torso", "torso%02d" % i, body.torso_svg(skin).text()))
    for i, look in enumerate(makeup.LOOKS, 1):
        items.append(("makeup", "Ui_face%02d" % i, makeup.makeup_svg(look).text()))
        if look.detail:
            items.append(("detail", "makeup%02d_%s" % (i, look.detail), makeup.detail_svg(look.detail).text()))
    for name, style, colour in hair_sprites():
        items.append(("hair", name, hair.hair_svg(style, colour).text()))
    for category, prefix, pieces in PIECES:
        for i, piece in enumerate(pieces, 1):
            items += garment(category, "%s%02d" % (prefix, i), piece)
    # Front and back parts share the characters at positions 6 and 7 ("01" in shoesf01/shoesb01):
    # that is how the purchase dialog finds the back picture of a front item, so every
    # colour is its own pre-coloured pair.
    for category, carousel in (("shoes", "Shoes"), ("veil", "HairAccessories3Front")):
        seconds = set()
        for front_name, back_name, (front, back), colour, second in paired_sprites(carousel):
            items.append((category + "_front", front_name, front.svg(colour).text()))
            items.append((category + "_back", back_name, back.svg(colour).text()))
            if second not in seconds:
                seconds.add(second)
                items.append(("detail", second, front.print_svg(second.split("_", 1)[1]).text()))
    items += screens.catalogue()
    items += photo_settings.catalogue()
    return items


def shape_counts():
    """The number of distinct shapes per category, colourways not counted."""
    return {"dresses": len(wardrobe.DRESSES), "tops": len(wardrobe.TOPS), "bottoms": len(wardrobe.BOTTOMS),
            "shoes": len(shoes.SHOES), "belts": len(accessories.BELTS), "necklaces": len(accessories.NECKLACES),
            "glasses": len(accessories.GLASSES), "purses": len(accessories.PURSES),
            "earrings": len(accessories.EARRINGS), "hair accessories": len(accessories.HAIRACC),
            "bracelets": len(accessories.BRACELETS), "veils": len(accessories.VEILS), "hairstyles": len(hair.STYLES)}


def tile_frames():
    """{name: (x, y, w, h)}: the body-canvas rectangle a piece's tile shows, for the pieces
    that choose one (a belt's buckle); its prints share it."""
    return {"%s%02d" % (prefix, i): piece.tile for _, prefix, pieces in PIECES
            for i, piece in enumerate(pieces, 1) if piece.tile}


def garment(category, name, piece):
    """The piece itself and one second picture per print it offers."""
    out = [(category, name, piece.svg().text())]
    out += [("detail", "%s_%s" % (name, kind), piece.print_svg(kind).text()) for kind in piece.prints]
    return out


def write_all(root):
    wanted = set()
    for category, name, text in catalogue():
        folder = os.path.join(root, category)
        os.makedirs(folder, exist_ok=True)
        file = os.path.join(folder, name + ".svg")
        wanted.add(file)
        old = open(file, encoding="utf-8").read() if os.path.exists(file) else None
        if old != text:
            with open(file, "w", encoding="utf-8") as f:
                f.write(text)
    for folder, _, files in os.walk(root):
        for f in files:
            path = os.path.join(folder, f)
            if f.endswith(".svg") and path not in wanted:
                os.remove(path)


if __name__ == "__main__":
    write_all(sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets", "art"))
