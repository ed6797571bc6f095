"""The game's desktop icon, drawn from its own sprites: the girl's head with her hair and a
make-up look, on the game's pink tile, at every size the hicolor icon theme uses.

    icons.build_icons(content_folder)   writes <content>/icons/<N>.png for each size
"""
import json
import os
import subprocess

from preview import CONVERT, placed

SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
# The girl on the tile: sprite, tint (RRGGBBAA or None), bottom layer first.
PORTRAIT = [("hair02", "3B2A2AFF"), ("body01", None), ("Ui_face03", None), ("hair02", "3B2A2AFF")]
HEAD_BOX = (150, 90, 420, 420)  # x, y, width, height on the body canvas: the head and the top of the hair
TILE = "#FF8FB8"
MASTER = 512


def build_icons(content):
    sprites = os.path.join(content, "sprites")
    with open(os.path.join(sprites, "manifest.json")) as f:
        manifest = json.load(f)
    folder = os.path.join(content, "icons")
    os.makedirs(folder, exist_ok=True)
    sources = [os.path.join(sprites, manifest["sprites"][name]["file"]) for name, _ in PORTRAIT]
    master = os.path.join(folder, "%d.png" % MASTER)
    stale = not os.path.exists(master) or any(os.path.getmtime(s) > os.path.getmtime(master) for s in sources)
    if stale:
        draw_master(sprites, manifest, master)
    for size in SIZES:
        out = os.path.join(folder, "%d.png" % size)
        if size != MASTER and (stale or not os.path.exists(out)):
            subprocess.run([CONVERT, master, "-filter", "Lanczos", "-resize", "%dx%d" % (size, size),
                            "png32:" + out], check=True)
    return len(SIZES)


def draw_master(sprites, manifest, out):
    w, h = manifest["bodyCanvas"]
    x, y, bw, bh = HEAD_BOX
    girl = [CONVERT, "-size", "%dx%d" % (w, h), "xc:none"]
    # The first hair draws the back of the hair behind the head; only its part outside the head shows.
    for name, tint in PORTRAIT:
        girl += placed(sprites, manifest, name, tint)
    girl += ["-crop", "%dx%d+%d+%d" % (bw, bh, x, y), "+repage", "-resize", "%dx%d" % ((MASTER * 86 // 100,) * 2)]
    radius = MASTER // 5
    tile = ["(", "-size", "%dx%d" % (MASTER, MASTER), "xc:none", "-fill", TILE, "-draw",
            "roundrectangle 8,8 %d,%d %d,%d" % (MASTER - 9, MASTER - 9, radius, radius), ")"]
    cmd = girl[:1] + tile + ["("] + girl[1:] + [")", "-gravity", "south", "-geometry", "+0+0", "-compose", "over",
                                                "-composite"]
    # The head is cut off at the tile's rounded edge, as an app icon is.
    cmd += ["(", "-size", "%dx%d" % (MASTER, MASTER), "xc:none", "-fill", "white", "-draw",
            "roundrectangle 8,8 %d,%d %d,%d" % (MASTER - 9, MASTER - 9, radius, radius), ")",
            "-compose", "dst-in", "-composite", "png32:" + out]
    subprocess.run(cmd, check=True)
