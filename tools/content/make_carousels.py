#!/usr/bin/env python3
"""Writes the carousel scene files of GameScene from the sprite manifest.

Each thumbnail shows every part of an item (front, print, back part) at one scale, so the
rectangles depend on where the parts sit on the body canvas; run this again after the art
changes:  python3 tools/content/make_carousels.py [build/content/sprites/manifest.json]

    --factor N  every carousel holds its items N times over (a larger wardrobe, for the
                benchmarks; never for the game's own files)
    --out DIR   where the carousel files go (default: assets/scenes/GameScene/carousels)

tests/content/CarouselGeneratorTest.cpp fails when the committed files drift from what this
script writes.
"""
import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "assets/scenes/GameScene"
SPACING = 230      # layout units between item centres; item 0 rests on the centre marker
BOX = 206          # the largest side of a thumbnail: the 214-unit tile less a small margin

sys.path.insert(0, str(ROOT / "tools/content"))
from catalogue import CAROUSELS  # noqa: E402  (the item lists live beside the art they name)

# Category name: the back-part sprite prefix of the paired categories.
BACK_PREFIX = {"Shoes": "shoesb", "HairAccessories3Front": "veilbk"}

# An open carousel must not hide what its category dresses: the panel of the categories
# worn on the legs and feet slides down from the top of the screen (over the head) instead
# of up from the bottom.
TOP_PANELS = {"Shoes", "BottomParts", "Dresses"}
TOP_PLACE = {"edge": 1, "y": -170, "slide": "slideTop"}

# The file of each category and the back-layer class of the paired ones.
FILES = {name: name[0].lower() + name[1:] for name in CAROUSELS}
BACK_CLASS = {"shoesb": ("ShoesBackground", "shoes", "ShoesBack"), "veilbk": ("ClothesBackground", "veil", "VeilBack")}


def box(part):
    (x, y), (w, h) = part["offset"], part["size"]
    return x, y, x + w, y + h


def union(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def placed(part_box, whole, scale):
    """Size and centre offset (layout units, y up) of a part's box inside the thumbnail box."""
    x0, y0, x1, y1 = part_box
    cx, cy = (whole[0] + whole[2]) / 2, (whole[1] + whole[3]) / 2
    size = [round((x1 - x0) * scale, 1), round((y1 - y0) * scale, 1)]
    offset = [round(((x0 + x1) / 2 - cx) * scale, 1), round(-((y0 + y1) / 2 - cy) * scale, 1)]
    return size, offset


def pivot_for(size, offset):
    """A pivot that keeps the node's anchored position on the slot centre while its rectangle sits at `offset`."""
    return [round(0.5 - offset[0] / size[0], 4), round(0.5 - offset[1] / size[1], 4)]


def check_pairs(name, items):
    """The purchase dialog finds a front item's back part by characters 6 and 7 of its name,
    so no two items of a paired carousel may share them."""
    keys = [sprite[6:8] for sprite, _, _ in items]
    clash = sorted({k for k in keys if keys.count(k) > 1})
    if clash:
        sys.exit("make_carousels: %s lists several items paired by %s" % (name, ", ".join(clash)))


def back_sprite(prefix, front):
    return prefix + front[6:8]


def close_up(name, sprites):
    """The close-up the content build drew for the tile of a piece or print, or None."""
    return name + "_closeup" if name + "_closeup" in sprites else None


def cut_to_tile(part_box, entry):
    """A picture's box as the tile shows it: within the entry's "tile" rectangle, if it has one."""
    if "tile" not in entry:
        return part_box
    x, y, w, h = entry["tile"]
    x0, y0 = max(part_box[0], x), max(part_box[1], y)
    x1, y1 = max(x0, min(part_box[2], x + w)), max(y0, min(part_box[3], y + h))
    return x0, y0, x1, y1


def framed_boxes(sprite, second, back, sprites):
    """The boxes of an item's pictures on the canvas its tile is framed on. A piece with a
    close-up is framed by its close-ups (a piece and its prints share one canvas); one with a
    tile rectangle by what lies inside it; a back part, drawn inside the front's close-up,
    keeps its own picture, scaled to that canvas."""
    if second and bool(close_up(sprite, sprites)) != bool(close_up(second, sprites)):
        sys.exit("make_carousels: %s and its print %s must both have a close-up or neither" % (sprite, second))
    front = close_up(sprite, sprites)
    scale = sprites[front]["canvas"][0] / sprites[sprite]["canvas"][0] if front else 1
    boxes = {name: cut_to_tile(box(sprites[close_up(name, sprites) or name]), sprites[name])
             for name in (sprite, second) if name}
    if back:
        boxes[back] = tuple(v * scale for v in box(sprites[back]))
    return boxes


def item_line(n, sprite, tint, second, back, sprites, unlocked, price):
    shown = framed_boxes(sprite, second, back, sprites)
    whole = union(list(shown.values()))
    scale = BOX / max(whole[2] - whole[0], whole[3] - whole[1])
    size, offset = placed(shown[sprite], whole, scale)
    args = {"n": "%02d" % n, "x": n * SPACING, "sprite": sprite, "color": tint, "size": size, "pivot": pivot_for(size, offset)}
    if close_up(sprite, sprites):
        args["closeUp"] = close_up(sprite, sprites)
    if "tile" in sprites[sprite]:
        args["sourceRect"] = sprites[sprite]["tile"]
    if price:
        args["price"] = price
    entry = {"template": "Item", "args": args}
    if second:
        second_size, second_offset = placed(shown[second], whole, scale)
        entry["template"] = "ItemWithPrint"
        args.update({"second": second, "secondSize": second_size,
                     "secondPos": [round(second_offset[0] - offset[0], 1), round(second_offset[1] - offset[1], 1)]})
        if close_up(second, sprites):
            args["secondCloseUp"] = close_up(second, sprites)
        if "tile" in sprites[second]:
            args["secondSourceRect"] = sprites[second]["tile"]
    if unlocked:
        entry["components"] = [{"type": "Unlocker"}]
    back_entry = None
    if back:
        back_size, back_offset = placed(shown[back], whole, scale)
        back_entry = {"template": "BackItem", "args": {"n": "%02d" % n, "x": n * SPACING, "sprite": back, "color": tint,
                                                       "size": back_size, "pivot": pivot_for(back_size, back_offset)}}
    return entry, back_entry


def veil_price():
    """The veil carousel keeps the price texts of its scene file (the price manager writes
    every other carousel's labels): they show the make-up price, which the veil costs."""
    managers = json.loads((SCENE / "managers.json").read_text())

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
    if name in TOP_PANELS:
        args.update(TOP_PLACE)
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


# The make-up panel: a grid of square tiles, each showing the face under one look, five
# to a row so that the grid sits inside the panel (main.json sizes it) with room round it.
MAKEUP_TILE = 132      # 44 dp at a 360 dp-wide phone, in layout units of the 1080-wide screen
MAKEUP_PITCH = (150, 140)
MAKEUP_COLUMNS = 5
MAKEUP_FREE = 2        # looks owned from the first start
MAKEUP_MARGIN = 8      # layout units between a tile's edge and the widest look


def makeup_tile(n, look, second, rows, face):
    name = "MakeUp%02d" % n
    col, row = (n - 1) % MAKEUP_COLUMNS, (n - 1) // MAKEUP_COLUMNS
    x = (col - (MAKEUP_COLUMNS - 1) / 2) * MAKEUP_PITCH[0]
    y = ((rows - 1) / 2 - row) * MAKEUP_PITCH[1]
    (x0, y0, x1, y1), (width, height) = face
    scale = (MAKEUP_TILE - 2 * MAKEUP_MARGIN) / max(x1 - x0, y1 - y0)
    # The picture is the whole body canvas, placed so that the faces' box sits on the tile centre.
    picture = {"name": "Image", "rect": {"anchor": [0.5, 0.5], "size": [round(width * scale, 1), round(height * scale, 1)],
                                         "pos": [round((width / 2 - (x0 + x1) / 2) * scale, 1),
                                                 round(((y0 + y1) / 2 - height / 2) * scale, 1)]},
               "components": [{"type": "Image", "sprite": look, "raycastTarget": False}], "children": []}
    if second:
        picture["children"].append({"name": "Image", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                                    "components": [{"type": "Image", "sprite": second, "raycastTarget": False}]})
    if n <= MAKEUP_FREE:
        picture["components"].append({"type": "Unlocker"})
    lock = {"name": "Lock", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [48, 48]},
            "components": [{"type": "Image", "sprite": "lock", "fitToContent": True, "preserveAspect": True,
                            "raycastTarget": False}]}
    return {"name": name, "rect": {"anchor": [0.5, 0.5], "pos": [round(x, 1), round(y, 1)], "size": [MAKEUP_TILE] * 2},
            "components": [{"type": "Image", "sprite": "item_bg", "fitToContent": True},
                           {"type": "Button", "onClick": [{"target": "Managers", "call": "GameManager.setMakeUp",
                                                           "arg": "MainCustomGirl/MakeUpPanel/makeUpContent/%s/Image/Image" % name}]}],
            "children": [{"name": "Image", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [picture, lock]}]}


def makeup_panel(sprites):
    """The makeUpContent node: one tile per make-up look of the manifest, in name order."""
    looks = sorted(n for n, e in sprites.items() if e["category"] == "makeup")
    rows = -(-len(looks) // MAKEUP_COLUMNS)
    seconds = {look: [s for s in sprites if s.startswith("makeup%s_" % look[len("Ui_face"):])] for look in looks}
    face = (union([box(sprites[s]) for look in looks for s in [look] + seconds[look]]), sprites[looks[0]]["canvas"])
    tiles = [makeup_tile(n, look, (seconds[look] or [None])[0], rows, face) for n, look in enumerate(looks, 1)]
    content = {"name": "makeUpContent", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
               "children": [{"name": "BgHolder", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}] + tiles}
    return {"nodes": [content]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("manifest", nargs="?", default=str(ROOT / "build/content/sprites/manifest.json"))
    parser.add_argument("--factor", type=int, default=1)
    parser.add_argument("--out", default=str(SCENE / "carousels"))
    options = parser.parse_args()
    if options.factor < 1:
        sys.exit("make_carousels: --factor wants a whole number of at least 1")
    sprites = json.loads(pathlib.Path(options.manifest).read_text())["sprites"]
    out = pathlib.Path(options.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, (items, owned) in CAROUSELS.items():
        back_prefix = BACK_PREFIX.get(name)
        if back_prefix:
            check_pairs(name, items)
        write_compact(out / (FILES[name] + ".json"), carousel(name, items * options.factor, back_prefix, owned, sprites))
    (out / "makeUp.json").write_text("\n".join(json.dumps(node) for node in [makeup_panel(sprites)]) + "\n")


if __name__ == "__main__":
    main()
