"""The content build's shared steps: running a tool, telling an output up to date, failing
with a message that says what to do."""
import os
import struct
import subprocess
import sys

CONVERT = "/usr/bin/convert"  # ImageMagick; /usr/local/bin may hold a viewer-only stand-in
# ImageMagick stamps the PNGs it writes with the time (tIME, date:create, date:modify). Without
# the stamps a sprite's bytes depend on its drawing alone: the same sources give the same files,
# so what is keyed by a sprite's bytes (the browser build's small sprites, browsers' caches) holds.
UNSTAMPED = ["-define", "png:exclude-chunks=date,time"]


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
