"""Feeds the content build's checks one fault each and expects each to refuse it, naming the
piece; exits 1 with what went wrong otherwise. Run by ContentChecksTest.cpp:

    python3 tests/content/content_checks.py
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "content"))
import build_content  # noqa: E402
import catalogue  # noqa: E402
import tile_checks  # noqa: E402
from content_steps import CONVERT  # noqa: E402

problems = []


def refused(what, expected, check, *args):
    """The check, run on args, must stop the build with a message holding every expected word."""
    try:
        check(*args)
    except SystemExit as stop:
        message = str(stop.code)
        missing = [word for word in expected if word not in message]
        if missing:
            problems.append("%s: the message lacks %s: %s" % (what, missing, message))
        return
    problems.append("%s: not refused" % what)


def picture(folder, name, width, height, drawn):
    """A PNG of width x height, transparent but for an opaque rectangle `drawn` (x, y, w, h)."""
    x, y, w, h = drawn
    subprocess.run([CONVERT, "-size", "%dx%d" % (width, height), "xc:none", "-fill", "#808080", "-draw",
                    "rectangle %d,%d %d,%d" % (x, y, x + w - 1, y + h - 1), "png32:" + os.path.join(folder, name + ".png")],
                   check=True)
    return {"file": name + ".png", "canvas": [width, height], "offset": [0, 0], "size": [width, height]}


def tiles(entries, sprites, cache, items):
    catalogue.CAROUSELS = {"Belts": (items, 0)}
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        tile_checks.check(entries, sprites, cache, pool)


with tempfile.TemporaryDirectory() as root:
    flat = os.path.join(root, "belt99.svg")
    with open(flat, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10"/></svg>')
    shaded = os.path.join(root, "belt98.svg")
    with open(shaded, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg"><g class="shading"/></svg>')
    refused("a piece drawn flat", ["belt99"], build_content.check_shading,
            [("belt99", "belt", flat), ("belt98", "belt", shaded)])

    counts = dict(build_content.MIN_SHAPES)
    counts["dresses"] -= 1
    refused("a category under its minimum", ["dresses", str(counts["dresses"])], build_content.check_shape_counts,
            counts)
    try:
        build_content.check_shape_counts(dict(build_content.MIN_SHAPES))
    except SystemExit as stop:
        problems.append("every category at its minimum: refused: %s" % stop.code)

    sprites, cache = os.path.join(root, "sprites"), os.path.join(root, "cache")
    os.makedirs(sprites)
    os.makedirs(cache)
    entries = {
        "wide": picture(sprites, "wide", 200, 80, (0, 0, 200, 80)),
        "line": picture(sprites, "line", 200, 80, (0, 38, 200, 4)),  # a thin line across a wide picture
        # A pair drawn far apart: whole, the tile shows two specks; its tile rectangle shows one up close.
        "pair": picture(sprites, "pair", 400, 40, (0, 10, 20, 20)),
    }
    subprocess.run([CONVERT, os.path.join(sprites, "pair.png"), "-fill", "#808080", "-draw", "rectangle 380,10 399,29",
                    "png32:" + os.path.join(sprites, "pair.png")], check=True)
    tiles(entries, sprites, cache, [("wide", "FF8FB0FF", None)])
    refused("a thumbnail that is a speck", ["line"], tiles, entries, sprites, cache,
            [("wide", "FF8FB0FF", None), ("line", "FF8FB0FF", None)])
    refused("a pair far apart", ["pair"], tiles, entries, sprites, cache, [("pair", "FF8FB0FF", None)])
    entries["pair"]["tile"] = [376, 6, 24, 28]  # the picture is unchanged: what the build kept must not be used
    try:
        tiles(entries, sprites, cache, [("pair", "FF8FB0FF", None)])
    except SystemExit as stop:
        problems.append("one of a pair through its tile rectangle: refused: %s" % stop.code)

    tile = tile_checks.tile_colours()[0]
    same = "%02X%02X%02XFF" % tuple(tile)
    refused("a piece in its tile's colour", ["wide " + same], tiles, entries, sprites, cache, [("wide", same, None)])

if problems:
    sys.exit("\n".join(problems))
print("content checks: every fault refused")
