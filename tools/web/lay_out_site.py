#!/usr/bin/python3
"""Lays out the browser build's site: every file named after its content, the sprites made small.

    lay_out_site.py ENGINE_DIR SPRITES_DIR PAGE SITE [--cache DIR]

ENGINE_DIR holds what emscripten linked (mirelle.js, mirelle.wasm, mirelle.data), SPRITES_DIR
the content build's sprites, PAGE the page (index.html). SITE then holds index.html and, named
by a hash of their bytes, mirelle.<hash>.js/.wasm/.data and sprites/<hash>.png: a file's name
changes exactly when its bytes do, so the server lets browsers keep them for good and a reload
fetches nothing but the page (tools/web/serve.py). Identical sprites become one file.

The page learns the names from a JSON block (id "site-files") written into it:
{"engine": {"mirelle.wasm": "mirelle.<hash>.wasm", ...}, "sprites": {"body01.png": "sprites/<hash>.png", ...}}

A sprite is stored as a palette picture (pngquant) where that cannot be seen: only when the
palette copy is within kLeastPsnr of the original over all four channels (a root mean square
error under half a level of 255); otherwise, and where a palette would not be smaller, it is
the original recompressed without loss (optipng). The desktop's sprites are left as they are.
The work is kept in a cache outside the checkout, per sprite and per tool version, so only new
or changed sprites cost anything.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

kLeastPsnr = 54.0
kHashLength = 16
ENGINE_FILES = ("mirelle.js", "mirelle.wasm", "mirelle.data")
SITE_FILES_BLOCK = re.compile(r'(<script id="site-files" type="application/json">)[^<]*(</script>)')
# The page's own references to the engine's files: its script, the preloads of the engine and
# the content.
ENGINE_REFERENCE = re.compile(r'((?:src|href)=")(mirelle\.(?:js|wasm|data))(")')


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:kHashLength]


def tool_version(command):
    result = subprocess.run(command, capture_output=True, text=True, check=True)
    return (result.stdout + result.stderr).strip().splitlines()[0]


def psnr(original, candidate):
    """ImageMagick's peak signal-to-noise ratio of the two pictures, in dB (inf when equal)."""
    result = subprocess.run(["compare", "-metric", "PSNR", original, candidate, "null:"],
                            capture_output=True, text=True)
    if result.returncode not in (0, 1):
        raise RuntimeError("compare failed on %s: %s" % (original, result.stderr.strip()))
    figure = result.stderr.strip().split()[0]
    return float("inf") if figure == "inf" else float(figure)


def small_sprite(source, cached):
    """Writes the smallest invisible copy of `source` to `cached`; returns how it was made."""
    with tempfile.TemporaryDirectory() as scratch:
        palette = os.path.join(scratch, "palette.png")
        quantised = subprocess.run(["pngquant", "--quality=90-100", "--speed", "3", "--strip", "--skip-if-larger",
                                    "--output", palette, source], capture_output=True)
        if quantised.returncode == 0 and psnr(source, palette) >= kLeastPsnr:
            made, how = palette, "palette"
        else:
            made, how = os.path.join(scratch, "lossless.png"), "lossless"
            subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", "-out", made, source], check=True)
            if os.path.getsize(made) >= os.path.getsize(source):
                shutil.copyfile(source, made)
        shutil.copyfile(made, cached + ".part")
        os.replace(cached + ".part", cached)
    return how


def lay_out_sprites(sprites_dir, site, cache, jobs):
    recipe = "%s|%s|%s|psnr>=%g" % (tool_version(["pngquant", "--version"]), tool_version(["optipng", "-v"]),
                                    tool_version(["compare", "-version"]), kLeastPsnr)
    folder = os.path.join(cache, content_hash(recipe.encode()))
    os.makedirs(folder, exist_ok=True)
    names = sorted(n for n in os.listdir(sprites_dir) if n.endswith(".png"))

    def one(name):
        source = os.path.join(sprites_dir, name)
        with open(source, "rb") as f:
            cached = os.path.join(folder, content_hash(f.read()) + ".png")
        how = "cached" if os.path.isfile(cached) else small_sprite(source, cached)
        return name, cached, how

    urls, made = {}, {}
    os.makedirs(os.path.join(site, "sprites"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for name, cached, how in pool.map(one, names):
            with open(cached, "rb") as f:
                data = f.read()
            url = "sprites/%s.png" % content_hash(data)
            if not os.path.exists(os.path.join(site, url)):
                with open(os.path.join(site, url), "wb") as f:
                    f.write(data)
            urls[name] = url
            made[how] = made.get(how, 0) + 1
    return urls, made


def lay_out(engine_dir, sprites_dir, page, site, cache, jobs):
    staging = site + ".new"
    shutil.rmtree(staging, ignore_errors=True)
    os.makedirs(staging)
    engine = {}
    for name in ENGINE_FILES:
        with open(os.path.join(engine_dir, name), "rb") as f:
            data = f.read()
        stem, extension = os.path.splitext(name)
        engine[name] = "%s.%s%s" % (stem, content_hash(data), extension)
        with open(os.path.join(staging, engine[name]), "wb") as f:
            f.write(data)
    sprites, made = lay_out_sprites(sprites_dir, staging, cache, jobs)

    with open(page, encoding="utf-8") as f:
        html = f.read()
    files = json.dumps({"engine": engine, "sprites": sprites}, separators=(",", ":"), sort_keys=True)
    html, blocks = SITE_FILES_BLOCK.subn(lambda m: m.group(1) + files + m.group(2), html)
    named = sorted(m.group(2) for m in ENGINE_REFERENCE.finditer(html))
    html = ENGINE_REFERENCE.sub(lambda m: m.group(1) + engine[m.group(2)] + m.group(3), html)
    if blocks != 1 or named != sorted(ENGINE_FILES):
        sys.exit('lay_out_site: %s needs one <script id="site-files" type="application/json"> block and one '
                 'reference (src= or href=) to each of %s; found %d and %s'
                 % (page, ", ".join(ENGINE_FILES), blocks, ", ".join(named) or "none"))
    with open(os.path.join(staging, "index.html"), "w", encoding="utf-8") as f:
        f.write(html)

    shutil.rmtree(site, ignore_errors=True)
    os.replace(staging, site)
    summary = ", ".join("%d %s" % (count, how) for how, count in sorted(made.items()))
    print("lay_out_site: %d sprites as %d files (%s)" % (len(sprites), len(set(sprites.values())), summary))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("engine_dir")
    parser.add_argument("sprites_dir")
    parser.add_argument("page")
    parser.add_argument("site")
    default_cache = os.path.join(os.environ.get("MIRELLE_WEB_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "mirelle2d-web"), "sprites")
    parser.add_argument("--cache", default=default_cache, help="where made sprites are kept (default: %(default)s)")
    args = parser.parse_args()
    jobs = int(os.environ.get("JOBS") or min(4, os.cpu_count() or 1))
    lay_out(args.engine_dir, args.sprites_dir, args.page, args.site, args.cache, max(1, jobs))


if __name__ == "__main__":
    main()
