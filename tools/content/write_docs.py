#!/usr/bin/env python3
"""Rewrites docs/content.md from the art catalogue, so the list of sprite names the
scene writers pick from is always the list the build produces.

    write_docs.py   (run after changing the generators; commit the result)
"""
import os

import build_content
import generate_art
import catalogue

REPO = build_content.REPO
HAIR_NAMES = ["long straight, side-swept fringe", "chin-length bob", "high ponytail", "twin tails", "top bun",
              "long waves", "pixie cut", "side braid", "space buns", "big curls", "shoulder-length lob",
              "side ponytail", "long straight, blunt fringe"]
CATEGORY_TITLES = [
    ("body", "Bodies (skin tones)"), ("hands", "Hands (skin tones)"),
    ("eyelids", "Closed eyes for the blink (skin tones)"),
    ("torso", "Bare torsos drawn over the play top under a top or a dress (skin tones)"), ("makeup", "Make-up looks"),
    ("hair", "Hair"), ("dress", "Dresses (\"Dresses\")"), ("tshirt", "T-shirts and tops (\"TShirt\")"),
    ("bottom", "Bottom parts (\"BottomParts\")"), ("shoes_front", "Shoes, front parts (\"Shoes\")"),
    ("shoes_back", "Shoes, back parts (back-layer carousel)"), ("belt", "Belts (\"Belts\")"),
    ("necklace", "Necklaces (\"Necklace\")"), ("glasses", "Glasses (\"Glasses\")"), ("purse", "Purses (\"Purses\")"),
    ("earrings", "Earrings (\"Earings\")"), ("hairacc", "Hair accessories (\"HairAccessories\")"),
    ("bracelet", "Bracelets (\"Bracelets\")"), ("veil_front", "Veils, front parts (\"HairAccessories3Front\")"),
    ("veil_back", "Veils, back parts (back-layer carousel)"), ("clear", "Clear picture"),
    ("bg", "Backgrounds (1080 x 1920)"),
    ("photo", "Photo settings (760 x 1500) and their tiles"), ("ui", "Panels, popups, buttons and badges"), ("icon", "Icons (160 x 160)"),
    ("flag", "Flags"), ("particle", "Particles (64 x 64)")]

HEAD = """# Game content

Everything the game shows or plays is made here from sources in this repository: SVG art
under `assets/art/` (written by the generators in `tools/content/`), sound recipes in
`assets/sounds/sounds.json`, fonts from Debian packages, and the language and privacy
resources under `assets/resources/`. Nothing is downloaded.

## Building

- `cmake --build --preset default --target content` (part of the default build) runs
  `tools/content/build_content.py --out <MIRELLE_CONTENT_DIR>` (default `build/content`).
  It regenerates the SVGs (only changed files are rewritten), rasterises them with
  `rsvg-convert`, trims body-canvas pieces with ImageMagick, writes `sprites/manifest.json`,
  synthesises `sounds/*.wav` with `sox` (mono, 16-bit, 44.1 kHz, peak at -1 dB) and copies the
  fonts with `fonts/fonts.json`. Outputs newer than their sources are kept.
- `python3 tools/content/preview.py --content build/content --out build/content-preview`
  writes a contact sheet per sprite category (`sheet_<category>.png`), an item sheet per
  carousel (`sheet_items_<Category>.png`: every item as the player sees it, tinted and with
  its second picture, in carousel order) and twelve dressed-girl previews (`outfit01.png`
  ... and `dressed_girls.png`), composed by the manifest offsets with tints multiplied in,
  in the layer order below. `sheet_faces.png` shows each body's face at full
  size bare and under each make-up look; `fresh_girls.png` shows each body with hands and
  hair and no make-up, as a new game starts.
  `sheet_tiles.png` shows every carousel item at the size of its tile on a phone 540 pixels
  wide, one row per category.
- The content build fails on a wearable piece without its shading layer, on a thumbnail that
  covers less than 8 % of its tile and on a piece in nearly its tile's colour (a white piece
  on a white tile); the checks are in `tools/content/tile_checks.py`.
- After changing a generator, run `python3 tools/content/write_docs.py` to refresh this file.

## How the sprites fit together

Every piece of the girl is drawn on one body canvas of 720 x 1440 px; the manifest gives
each trimmed PNG its `offset` on that canvas, so a layer the size of the canvas draws it
in place. Suggested drawing order of a stage, bottom to top (second pictures right above
their layer): veil back, shoes back, body, bare torso, make-up, bottom part, t-shirt, shoes front, dress,
belt, necklace, bracelets, purse, hands, hair, earrings, glasses, hair accessory, veil front.
A long dress falls over the shoes; trousers tuck into them.
The hands are their own layer so that they hold the purse and sit over sleeves.

Earrings and bracelets are drawn on both ears or wrists, far apart, so a tile would show
them tiny. They are drawn once on the right and mirrored, with finer lines than a garment,
six (earrings) and four (bracelets) times finer than the body canvas (an earring's canvas is
4320 x 8640; a layer scales them to the girl like any canvas), and their manifest entry
carries `tile`, the rectangle of that canvas round the right-hand piece (x, y, width, height,
y down), which the tile's Image shows as its `sourceRect`: one of the pair up close, a piece
and its prints sharing that rectangle (`tools/content/close_ups.py`). A belt is a thin band
across the body: drawn twice as fine, its tile shows the rectangle round its buckle that
its drawing chooses (`Accessory.tile` in `tools/content/accessories.py`); the flower crown's
tile shows its three flowers that way.
Other tiles show a close-up (`<name>_closeup`, category `closeup`) as the Image's `closeUp`,
while the item's sprite stays what is worn. Shoes and veils are worn in two parts and the back strip passes under the locked item's
background, so their close-up is the front drawn over its back part on the body canvas (shoes
at full scale, veils at half), with every print of the category at the same scale. A veil's
front lies over a dusky head-and-shoulders silhouette, so a white or sheer veil reads on its tile.

A new game starts with the make-up layer hidden, so each body carries a plain base face:
brows, brown eyes and a small closed smile. Every make-up look draws its whole face over
it at the same places, and what a look paints opaquely (the white of the eyes, the lash
lines, the brows, the lips) covers the base face whole. A new look must keep that: its
mouth must cover the base smile (`face.base_smile()` in `tools/content/face.py`), and
`preview.py` reports any base face that still shows under a look and exits with status 1.

Each body also wears a play outfit, a plain jersey tank top on two straps in soft mint,
tucked into soft periwinkle shorts with a drawstring and white side stripes, so a girl with
nothing chosen yet looks ready to play. Its straps would show round a strapless or
off-shoulder neckline, so `torsoNN` is the same skin tone's bare torso where the tank lies:
the dress-up and capture stages lay it over the body while a top or a dress is worn (the
`SkinToneLayer` of the layer after the body). The tank lies inside the body's silhouette,
which keeps the skin's outline round it, so the bare torso matches the body beneath to the
pixel. Every dress covers the shorts, and so does every bottom part: the shorts lie below the
waistbands and above the hems of the shortest shorts and skirts (`OUTFIT_BANDS` in
`tools/content/body.py`). A new garment must keep that: a neckline or hem that would show
the outfit is reported by `preview.py` (body with and without the outfit under each
garment, the bare torso laid over the tank), which then exits with status 1.

The girl stands at ease, not mirrored: her right arm (on the viewer's left) hangs a little
away from her body. Whatever is worn on the arms, hands and wrists is drawn round her left
arm and turned onto the right one with `body.relaxed` (points) or `body.RELAXED` (an SVG
transform), so sleeves and bracelets follow the arm.

The body's skin has a second tone: the shadow the hair casts on the forehead and temples,
the chin's shadow on the neck, the inner side of the arms and legs; hands have slim
fingers and nails, feet have toes. `eyelidsNN` are the same skin tone's closed eyes, drawn
over the open eyes of every make-up look for the blink; the hair carries a lighter edge
inside its outline so dark hair stays apart from dark skin.

Each category offers at least a set number of distinct shapes, colourways not counted:
16 dresses, tops and bottom parts each, 12 of every accessory (shoes and veils too) and 20
hairstyles; the content build fails on a category under its minimum (`MIN_SHAPES` in
`tools/content/build_content.py`).

Every wearable piece carries its shading (`Piece.shading` in `tools/content/wardrobe.py`, a
group of class `shading`: a soft shadow inside its edges, deepest where it meets the body at
its top, and soft shadows beside its folds); the content build fails on a piece without it.
Its light is a sheen down the lit side, drawn where white stays white: on the second
pictures and on pre-coloured pieces (shoes and veils shine). Twenty-two garments wear a gathered
ruffle at the hem (`flounce`), more a lace trim as a print; party pieces (dress03, dress08,
dress10, dress14, dress18, tshirt10, tshirt20) come in a sparkle print as well; pearls are shaded with a shine.
A piece's `overlays` are outlines sewn on over it, each with its own line and kept plain
under its print: the round collars of dress02, dress19 and tshirt13 and the sash tied in a
bow on dress12. Trousers and shorts carry a fly, a button, slanted pockets and belt loops as
fold lines; six veils end in a scalloped hem over a seam.

Tintable pieces (every garment and accessory but shoes and veils) are drawn in white and
light grey; the tint multiplies them. Second pictures (prints, trims, jewels, make-up
extras) keep their own colours and are not meant to be tinted. Make-up looks carry their
own colours. Hair, shoes and veils are pre-coloured, one sprite per colour, shown with a
white tint: a hair sprite shows a natural colour under the reset's white tint, and each
shoe and veil colour is a front and back pair of its own.

Shoes and veils pair front and back by the characters at positions 6 and 7 of the names:
`shoesf01` / `shoesb01`, `veilfr01` / `veilbk01`; the content build fails when two parts of
one category share them or a front has no back. Lay out each back-layer carousel in the
same order as its front carousel.

The carousels' items (sprite, tint, second picture, in order) are listed in
`tools/content/catalogue.py`; `make_carousels.py` writes the carousel files and the
make-up panel (`carousels/makeUp.json`, one tile per look) from it and the manifest.

The photo's settings (`tools/content/photo_settings.py`) are scenes behind the girl on the
capture screen: studio, bedroom, garden, stage, beach, night lights, blossom park and
ballroom, `photo_bg01` ... `photo_bg08`, each the size of the framed photo with its floor line
under her knees and a calm middle. `photo_bgNN_tile` is the same scene cut to a rounded
square round her shoulders' height, the close-up of its tile (`designs/photoSettings.json`,
written by hand); `photo_tile_chosen` rings the tile of the setting shown. The names are
kept by saved designs and look codes: never rename one, add a new setting at the end.

## Defaults for a fresh design

- body `body01`, hands `hands01`, hair `hair01`, make-up `Ui_face01`;
  every dress-up layer shows `clear_texture`.

## Skin tones (body / hands pairs)

| Tone | Body | Hands |
|---|---|---|
"""


def sprite_table(items):
    by_category = {}
    for category, name, _ in items:
        by_category.setdefault(category, []).append(name)
    details = {}
    for name in by_category.get("detail", []):
        details.setdefault(name.rsplit("_", 1)[0], []).append(name)
    lines = []
    for category, title in CATEGORY_TITLES:
        names = by_category.get(category, [])
        if not names:
            continue
        lines += ["", "### %s (%d)" % (title, len(names)), ""]
        if category in ("hair", "bg", "photo", "ui", "icon", "flag", "particle", "clear", "body", "hands", "eyelids", "torso", "shoes_back",
                        "veil_back"):
            lines.append(", ".join("`%s`" % n for n in names))
            continue
        lines += ["| Sprite | Second pictures |", "|---|---|"]
        for n in names:
            key = "makeup%s" % n[len("Ui_face"):] if n.startswith("Ui_face") else n
            lines.append("| `%s` | %s |" % (n, ", ".join("`%s`" % d for d in details.get(key, [])) or "none"))
    return lines


def main():
    items = generate_art.catalogue()
    tones = ["porcelain", "peach", "honey", "tan", "cocoa", "ebony"]
    text = HEAD + "\n".join("| %s | `body%02d` | `hands%02d` |" % (t, i, i) for i, t in enumerate(tones, 1))
    text += "\n\n## Hair styles and colours\n\n"
    text += "\n".join("- `hair%02d`: %s, in %s" % (i, n, catalogue.HAIR_BASE[i - 1]) for i, n in enumerate(HAIR_NAMES, 1))
    text += ("\n\nEach style's plain name is drawn in its own natural colour; `hairNN_<colour>` is the "
             "style in another colour: " + ", ".join("%s `%s`" % kv for kv in catalogue.HAIR_COLOURS.items()) + ".")
    text += "\n\n## Sprite names by category\n" + "\n".join(sprite_table(items))
    text += """

## Sounds

`click.wav`, `shutter.wav`, `buy.wav`, `add_money.wav`, `popout.wav` in `sounds/`.

## Fonts

`fonts/fonts.json` lists the faces of each font in fallback order: `regular` is Comfortaa
Bold (rounded; Latin), `fallback` is Noto Sans Bold (Latin, Cyrillic, Greek, Serbian,
Polish, Turkish), Noto Sans Arabic Bold and Noto Sans CJK Bold (a collection; face 0 is
the Japanese face, which also covers simplified Chinese), and `korean` is NanumSquareRound
Bold.

## Language files and privacy policy

`assets/resources/XML/Language/Language_<suffix>.xml` for `_eng`, `_srb` (Latin script),
`_ru`, `_zh`, `_jp`, `_el`, `_ar` (logical order, unshaped), `_pl`, `_tr`, `_ko`, `_es`,
`_fr`, `_de`, `_it`, `_pt`: nine child elements in order: loading text, load button, daily
reward, exit question, buy question, saved notice, no-room notice, languages title, rate
us. `assets/resources/privacy_policy.xml` holds the policy as named strings; its link and
e-mail address use the placeholder domain `mirelle2d.example` until the game has its own.
"""
    with open(os.path.join(REPO, "docs", "content.md"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
