#!/usr/bin/env python3
"""Writes the carousel scene files of GameScene from the sprite manifest.

Each thumbnail shows every part of an item (front, print, back part) at one scale, so the
rectangles depend on where the parts sit on the body canvas; run this again after the art
changes:  python3 make_carousels.py [build/content/sprites/manifest.json]

    --factor N  every carousel holds its items N times over (a larger wardrobe, for the
                benchmarks; never for the game's own files)
    --out DIR   where the carousel files go (default: beside this script)
"""
import argparse
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[3]
SPACING = 230      # layout units between item centres; item 0 rests on the centre marker
BOX = 190          # the largest side of a thumbnail

PINK, WHITE, LILAC, MINT, SKY, PEACH, BLACK, GOLD = (
    "FFB3C8FF", "FFFFFFFF", "C9A8F0FF", "9FE3CFFF", "8FC8F0FF", "FFCBA4FF", "4A3A4AFF", "F2D28AFF")

# Category name, items as (sprite, tint, print), the back-part sprite prefix, how many of
# the first items a new player owns.
CATEGORIES = {
    "HairstylePanel": ([("hair01", "A8744CFF", None), ("hair01", "3B2A2AFF", None), ("hair02", "F2D28AFF", None),
                        ("hair03", "2A1E1EFF", None), ("hair04", "E86A8AFF", None), ("hair05", "FFF6E8FF", None),
                        ("hair06", "D9774AFF", None), ("hair06", "C9A8F0FF", None), ("hair07", "9FE3CFFF", None),
                        ("hair08", "8E3B2EFF", None), ("hair09", "8FC8F0FF", None), ("hair10", "7A6A5EFF", None)], None, 3),
    "Dresses": ([("dress01", PINK, "dress01_dots"), ("dress01", SKY, "dress01_flowers"), ("dress02", WHITE, "dress02_hearts"),
                 ("dress03", LILAC, "dress03_stars"), ("dress04", MINT, "dress04_stripes"), ("dress05", PEACH, "dress05_plaid"),
                 ("dress06", PINK, "dress06_flowers"), ("dress07", SKY, "dress07_lace"), ("dress08", WHITE, "dress08_bow"),
                 ("dress08", LILAC, "dress08_stars")], None, 2),
    "TShirt": ([("tshirt01", WHITE, "tshirt01_stripes"), ("tshirt02", PINK, "tshirt02_dots"), ("tshirt03", MINT, "tshirt03_bow"),
                ("tshirt04", SKY, "tshirt04_plaid"), ("tshirt05", LILAC, "tshirt05_flowers"), ("tshirt06", PEACH, "tshirt06_hearts"),
                ("tshirt07", WHITE, "tshirt07_stripes"), ("tshirt08", PINK, "tshirt08_buttons"), ("tshirt08", BLACK, "tshirt08_dots")], None, 2),
    "BottomParts": ([("bottom01", SKY, "bottom01_dots"), ("bottom02", PINK, "bottom02_plaid"), ("bottom03", WHITE, "bottom03_flowers"),
                     ("bottom04", BLACK, "bottom04_stripes"), ("bottom05", LILAC, "bottom05_dots"), ("bottom06", MINT, "bottom06_plaid"),
                     ("bottom07", PEACH, "bottom07_stars"), ("bottom08", SKY, "bottom08_flowers"), ("bottom08", PINK, "bottom08_stripes")], None, 2),
    "Shoes": ([("shoesf01", PINK, "shoesf01_stripes"), ("shoesf02", WHITE, "shoesf02_bow"), ("shoesf03", LILAC, "shoesf03_stars"),
               ("shoesf04", BLACK, "shoesf04_buttons"), ("shoesf05", SKY, "shoesf05_hearts"), ("shoesf06", MINT, "shoesf06_flowers"),
               ("shoesf07", PEACH, "shoesf07_dots"), ("shoesf08", GOLD, "shoesf08_stars"), ("shoesf08", PINK, "shoesf08_stars")], "shoesb", 2),
    "Belts": ([("belt0%d" % i, tint, "belt0%d_gems" % i) for i, tint in
               [(1, BLACK), (2, PINK), (3, GOLD), (4, WHITE), (5, LILAC), (6, SKY), (1, PEACH)]], None, 2),
    "Necklace": ([("necklace0%d" % i, tint, "necklace0%d_gems" % i) for i, tint in
                  [(1, GOLD), (2, WHITE), (3, PINK), (4, LILAC), (5, SKY), (6, GOLD), (3, MINT)]], None, 2),
    "Glasses": ([("glasses0%d" % i, tint, "glasses0%d_gems" % i) for i, tint in
                 [(1, BLACK), (2, PINK), (3, SKY), (4, GOLD), (5, LILAC), (6, WHITE), (2, MINT)]], None, 2),
    "Purses": ([("purse0%d" % i, tint, "purse0%d_gems" % i) for i, tint in
                [(1, PINK), (2, WHITE), (3, LILAC), (4, BLACK), (5, SKY), (6, PEACH), (1, MINT)]], None, 2),
    "Earings": ([("earrings0%d" % i, tint, "earrings0%d_gems" % i) for i, tint in
                 [(1, GOLD), (2, WHITE), (3, PINK), (4, SKY), (5, LILAC), (6, GOLD), (4, MINT)]], None, 2),
    "HairAccessories": ([("hairacc0%d" % i, tint, "hairacc0%d_gems" % i) for i, tint in
                         [(1, PINK), (2, WHITE), (3, LILAC), (4, GOLD), (5, SKY), (6, MINT), (1, PEACH)]], None, 2),
    "Bracelets": ([("bracelet0%d" % i, tint, "bracelet0%d_gems" % i) for i, tint in
                   [(1, GOLD), (2, PINK), (3, WHITE), (4, SKY), (5, LILAC), (6, MINT), (2, BLACK)]], None, 2),
    "HairAccessories3Front": ([("veilfr0%d" % i, tint, "veilfr0%d_gems" % i) for i, tint in
                               [(1, WHITE), (2, PINK), (3, WHITE), (4, LILAC), (5, SKY), (6, WHITE), (1, PEACH)]], "veilbk", 2),
}

# The file of each category and the back-layer class of the paired ones.
FILES = {name: name[0].lower() + name[1:] for name in CATEGORIES}
BACK_CLASS = {"shoesb": ("ShoesBackground", "shoes", "ShoesBack"), "veilbk": ("ClothesBackground", "veil", "VeilBack")}


def box(part):
    (x, y), (w, h) = part["offset"], part["size"]
    return x, y, x + w, y + h


def union(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def placed(part, whole, scale):
    """Size and centre offset (layout units, y up) of a part inside the thumbnail box."""
    x0, y0, x1, y1 = box(part)
    cx, cy = (whole[0] + whole[2]) / 2, (whole[1] + whole[3]) / 2
    size = [round((x1 - x0) * scale, 1), round((y1 - y0) * scale, 1)]
    offset = [round(((x0 + x1) / 2 - cx) * scale, 1), round(-((y0 + y1) / 2 - cy) * scale, 1)]
    return size, offset


def pivot_for(size, offset):
    """A pivot that keeps the node's anchored position on the slot centre while its rectangle sits at `offset`."""
    return [round(0.5 - offset[0] / size[0], 4), round(0.5 - offset[1] / size[1], 4)]


def back_sprite(prefix, front):
    return prefix + front[6:8]


def item_line(n, sprite, tint, second, back, sprites, unlocked, price):
    parts = [sprites[sprite]] + ([sprites[second]] if second else []) + ([sprites[back]] if back else [])
    whole = union([box(p) for p in parts])
    scale = BOX / max(whole[2] - whole[0], whole[3] - whole[1])
    size, offset = placed(sprites[sprite], whole, scale)
    args = {"n": "%02d" % n, "x": n * SPACING, "sprite": sprite, "color": tint, "size": size, "pivot": pivot_for(size, offset)}
    if price:
        args["price"] = price
    entry = {"template": "Item", "args": args}
    if second:
        second_size, second_offset = placed(sprites[second], whole, scale)
        entry["template"] = "ItemWithPrint"
        args.update({"second": second, "secondSize": second_size,
                     "secondPos": [round(second_offset[0] - offset[0], 1), round(second_offset[1] - offset[1], 1)]})
    if unlocked:
        entry["components"] = [{"type": "Unlocker"}]
    back_entry = None
    if back:
        back_size, back_offset = placed(sprites[back], whole, scale)
        back_entry = {"template": "BackItem", "args": {"n": "%02d" % n, "x": n * SPACING, "sprite": back, "color": tint,
                                                       "size": back_size, "pivot": pivot_for(back_size, back_offset)}}
    return entry, back_entry


def veil_price():
    """The veil carousel keeps the price texts of its scene file (the price manager writes
    every other carousel's labels): they show the make-up price, which the veil costs."""
    managers = json.loads((HERE.parent / "managers.json").read_text())

    def find(node):
        for component in node.get("components", []):
            if component.get("type") == "CenaManager":
                return component["makeUp"]
        for child in node.get("children", []):
            found = find(child)
            if found is not None:
                return found
        return None

    for node in managers["nodes"]:
        price = find(node)
        if price is not None:
            return str(price)
    raise SystemExit("managers.json has no CenaManager with a makeUp price")


def carousel(name, items, back_prefix, owned, sprites):
    entries, backs = [], []
    price = veil_price() if name == "HairAccessories3Front" else None
    for n, (sprite, tint, second) in enumerate(items):
        back = back_sprite(back_prefix, sprite) if back_prefix else None
        entry, back_entry = item_line(n, sprite, tint, second, back, sprites, n < owned, price)
        entries.append(entry)
        if back_entry:
            backs.append(back_entry)
    backgrounds = [{"template": "Background", "args": {"n": "%02d" % n, "x": n * SPACING}} for n in range(len(items))]
    children = []
    if name == "HairstylePanel":
        children.append({"template": "HairPreview"})
    children.append({"template": "CentreMarker"})
    if back_prefix:
        cls, field, node = BACK_CLASS[back_prefix]
        follow = {"type": cls, field: "..", "frontPanel": "../Viewport/Content", "panel": "./Content", "scrollContent": "./Content"}
        children.append({"template": "BackStrip", "args": {"name": node}, "components": [follow],
                         "children": [{"name": "Content", "rect": {"anchor": [0.5, 0.5]}, "children": backs}]})
    children.append({"template": "Strip", "children": [{"name": "Content", "rect": {"anchor": [0.5, 0.5]}, "children":
                     [{"name": "BgHolder", "rect": {"anchor": [0.5, 0.5]}, "children": backgrounds}] + entries}]})
    args = {"name": name, "hairPreview": "./HairPreview" if name == "HairstylePanel" else None}
    return {"imports": ["templates.json"], "nodes": [{"template": "Carousel", "args": args, "children": children}]}


def write_compact(path, doc):
    """One line per item, so that a carousel reads as its list of items."""
    node = doc["nodes"][0]
    lines = ['{"imports": ["templates.json"], "nodes": [', ' {"template": "Carousel", "args": %s, "children": [' % json.dumps(node["args"])]
    children = []
    for child in node["children"]:
        if "children" not in child:
            children.append("  " + json.dumps(child))
            continue
        head = dict(child)
        content = head.pop("children")[0]
        inner = content["children"]
        rows = []
        for entry in inner:
            if entry.get("name") == "BgHolder":
                rows.append('    {"name": "BgHolder", "rect": {"anchor": [0.5, 0.5]}, "children": [\n' +
                            ",\n".join("      " + json.dumps(b) for b in entry["children"]) + "]}")
            else:
                rows.append("    " + json.dumps(entry))
        children.append("  " + json.dumps(head)[:-1] + ', "children": [{"name": "Content", "rect": {"anchor": [0.5, 0.5]}, "children": [\n'
                        + ",\n".join(rows) + "]}]}")
    lines.append(",\n".join(children))
    lines.append(" ]}]}")
    path.write_text("\n".join(lines) + "\n")
    json.loads(path.read_text())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("manifest", nargs="?", default=str(ROOT / "build/content/sprites/manifest.json"))
    parser.add_argument("--factor", type=int, default=1)
    parser.add_argument("--out", default=str(HERE))
    options = parser.parse_args()
    if options.factor < 1:
        sys.exit("make_carousels: --factor wants a whole number of at least 1")
    sprites = json.loads(pathlib.Path(options.manifest).read_text())["sprites"]
    out = pathlib.Path(options.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, (items, back_prefix, owned) in CATEGORIES.items():
        write_compact(out / (FILES[name] + ".json"), carousel(name, items * options.factor, back_prefix, owned, sprites))


if __name__ == "__main__":
    main()
