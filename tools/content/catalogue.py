"""The wardrobe as the player sees it: the items of every carousel, in carousel order.

An item is (sprite, tint, second picture). Most pieces are drawn light and take their
colour from the tint, so one drawing makes several items. Hair, shoes and veils are
pre-coloured instead: every colour is its own sprite, shown with a white tint, because
- a hair sprite must show a natural colour under the reset's white tint, and
- a shoe or veil front finds its back part by the characters at positions 6 and 7 of its
  name, so each colour needs its own front and back pair.
generate_art.py draws the pre-coloured sprites listed here and make_carousels.py writes
the carousel scene files from these lists; the first items of each list keep their place,
since the first items are the free ones and saved designs and tests name them.
"""
import accessories
import hair
import shoes
import wardrobe

WHITE_TINT = "FFFFFFFF"
PINK, WHITE, LILAC, MINT, SKY, PEACH, BLACK, GOLD = (
    "FFB3C8FF", "FFFFFFFF", "C9A8F0FF", "9FE3CFFF", "8FC8F0FF", "FFCBA4FF", "4A3A4AFF", "F2D28AFF")
CORAL, LEMON, NAVY, ROSE, DENIM, SAGE, PLUM, CREAM = (
    "FF8F80FF", "FFF0A0FF", "5A6A9AFF", "E87A9AFF", "7FA8E0FF", "B8D8A8FF", "A0709AFF", "FFF4E0FF")
# The tints offered in turn when a shape needs more colours.
PALETTE = [CORAL, SKY, LEMON, LILAC, MINT, ROSE, NAVY, PEACH, DENIM, SAGE, PLUM, PINK, CREAM, BLACK, GOLD, WHITE]

HAIR_COLOURS = {
    "chestnut": "A8744CFF", "espresso": "3B2A2AFF", "black": "2A1E1EFF", "honey": "F2D28AFF",
    "platinum": "FFF6E8FF", "copper": "D9774AFF", "auburn": "8E3B2EFF", "ash": "7A6A5EFF",
    "strawberry": "E86A8AFF", "lilac": "C9A8F0FF", "mint": "9FE3CFFF", "sky": "8FC8F0FF",
}
# Every style's own natural colour: its plain sprite name (hair01 ...) is drawn in it.
HAIR_BASE = ["chestnut", "honey", "black", "copper", "platinum", "auburn", "espresso", "honey", "ash",
             "espresso", "chestnut", "black", "honey", "auburn", "chestnut", "honey", "copper", "black", "ash",
             "espresso", "platinum", "auburn", "chestnut"]
HAIR = [(1, "chestnut"), (1, "espresso"), (2, "honey"), (3, "black"), (4, "copper"), (4, "strawberry"),
        (5, "platinum"), (5, "lilac"), (6, "auburn"), (6, "honey"), (7, "espresso"), (7, "mint"), (8, "honey"),
        (8, "auburn"), (9, "ash"), (9, "sky"), (10, "espresso"), (10, "copper"), (11, "chestnut"), (11, "black"),
        (11, "lilac"), (12, "black"), (12, "strawberry"), (13, "honey"), (13, "chestnut"), (13, "sky"),
        (2, "platinum"), (3, "copper"),
        (14, "auburn"), (14, "lilac"), (15, "chestnut"), (15, "platinum"), (16, "honey"), (16, "espresso"),
        (17, "copper"), (17, "mint"), (18, "black"), (18, "strawberry"), (19, "ash"), (19, "honey"),
        (20, "espresso"), (20, "sky"), (21, "platinum"), (21, "lilac"), (22, "auburn"), (22, "black"),
        (23, "chestnut"), (23, "mint")]


def hair_sprite(style, colour):
    name = "hair%02d" % style
    return name if HAIR_BASE[style - 1] == colour else "%s_%s" % (name, colour)


def hair_sprites():
    """(sprite, style, colour string) of every hair sprite, each once."""
    seen = {}
    for style, colour in [(i + 1, c) for i, c in enumerate(HAIR_BASE)] + HAIR:
        seen.setdefault(hair_sprite(style, colour), (hair.STYLES[style - 1], HAIR_COLOURS[colour]))
    return [(name, s, c) for name, (s, c) in seen.items()]


# Shoes and veils: (shape number, colour string) in carousel order. Item n is drawn as the
# pair shoesf<n>/shoesb<n> (veilfr<n>/veilbk<n>); a shape's print or jewels are one
# picture shared by all its colours, named after the shape's first item.
SHOES = [(1, PINK), (2, WHITE), (3, LILAC), (4, BLACK), (5, SKY), (6, MINT), (7, PEACH), (8, GOLD), (8, PINK), (8, BLACK),
         (9, CORAL), (9, DENIM), (9, BLACK), (10, GOLD), (10, ROSE), (10, WHITE),
         (1, SKY), (1, WHITE), (2, ROSE), (2, LEMON), (3, BLACK), (3, MINT), (4, CORAL), (4, CREAM), (5, PLUM),
         (5, GOLD), (6, PINK), (6, NAVY), (7, LILAC), (7, SAGE), (11, WHITE), (11, PINK), (12, BLACK), (12, ROSE),
         (11, MINT), (12, LILAC)]
VEILS = [(1, WHITE), (2, PINK), (3, WHITE), (4, LILAC), (5, SKY), (6, WHITE), (1, PEACH), (1, LILAC), (7, ROSE), (7, WHITE),
         (7, LEMON), (8, CREAM), (8, LILAC), (8, MINT), (2, WHITE), (2, SKY), (3, PEACH), (3, GOLD), (4, WHITE),
         (4, PINK), (5, CREAM), (5, LILAC), (6, GOLD), (6, MINT), (9, WHITE), (10, PINK), (11, WHITE), (12, LILAC),
         (9, CREAM), (9, PINK), (10, WHITE), (10, SKY), (11, PEACH), (11, LILAC), (12, WHITE), (12, MINT)]
PAIRED = {"Shoes": ("shoesf", "shoesb", SHOES, shoes.SHOES),
          "HairAccessories3Front": ("veilfr", "veilbk", VEILS, accessories.VEILS)}


def paired_sprites(category):
    """(front, back, shape pieces (front, back), colour, second picture) per item, in carousel order."""
    front, back, items, shapes = PAIRED[category]
    first = {}
    out = []
    for n, (shape, colour) in enumerate(items, 1):
        first.setdefault(shape, "%s%02d" % (front, n))
        piece = shapes[shape - 1]
        second = "%s_%s" % (first[shape], piece[0].prints[0])
        out.append(("%s%02d" % (front, n), "%s%02d" % (back, n), piece, colour, second))
    return out


def tinted(prefix, pieces, start, extra_palette=()):
    """The items of a tinted category: the items of start (sprite, tint, print) first,
    then more colours and prints of each shape until every shape has at least three."""
    items = list(start)
    palette = list(extra_palette) + PALETTE
    for i, piece in enumerate(pieces, 1):
        sprite = "%s%02d" % (prefix, i)
        used = [(t, p) for s, t, p in items if s == sprite]
        prints = [sprite + "_" + k for k in piece.prints]
        k = len(used)
        while len(used) < 3:
            tint = next(t for t in palette[(i + k) % len(palette):] + palette if t not in [u[0] for u in used])
            second = prints[k % len(prints)] if prints else None
            used.append((tint, second))
            items.append((sprite, tint, second))
            k += 1
    return items


def accessory_start(prefix, tints):
    return [("%s%02d" % (prefix, i), tint, "%s%02d_gems" % (prefix, i)) for i, tint in tints]


# Party pieces in their sparkle, after the rest of their carousel.
PARTY_DRESSES = [("dress03", ROSE, "dress03_sparkle"), ("dress08", NAVY, "dress08_sparkle"),
                 ("dress10", LILAC, "dress10_sparkle")]
PARTY_TOPS = [("tshirt10", PLUM, "tshirt10_sparkle")]

CAROUSELS = {
    "HairstylePanel": ([(hair_sprite(s, c), WHITE_TINT, None) for s, c in HAIR], 3),
    "Dresses": (tinted("dress", wardrobe.DRESSES, [
        ("dress01", PINK, "dress01_dots"), ("dress01", SKY, "dress01_flowers"), ("dress02", WHITE, "dress02_hearts"),
        ("dress03", LILAC, "dress03_stars"), ("dress04", MINT, "dress04_stripes"), ("dress05", PEACH, "dress05_plaid"),
        ("dress06", PINK, "dress06_flowers"), ("dress07", SKY, "dress07_lace"), ("dress08", WHITE, "dress08_bow"),
        ("dress08", LILAC, "dress08_stars")]) + PARTY_DRESSES, 2),
    "TShirt": (tinted("tshirt", wardrobe.TOPS, [
        ("tshirt01", WHITE, "tshirt01_breton"), ("tshirt02", PINK, "tshirt02_dots"), ("tshirt03", MINT, "tshirt03_bow"),
        ("tshirt04", SKY, "tshirt04_plaid"), ("tshirt05", LILAC, "tshirt05_flowers"), ("tshirt06", PEACH, "tshirt06_hearts"),
        ("tshirt07", WHITE, "tshirt07_breton"), ("tshirt08", PINK, "tshirt08_buttons"), ("tshirt08", BLACK, "tshirt08_dots")])
        + PARTY_TOPS, 2),
    "BottomParts": (tinted("bottom", wardrobe.BOTTOMS, [
        ("bottom01", SKY, "bottom01_dots"), ("bottom02", PINK, "bottom02_plaid"), ("bottom03", WHITE, "bottom03_flowers"),
        ("bottom04", BLACK, "bottom04_stripes"), ("bottom05", LILAC, "bottom05_dots"), ("bottom06", MINT, "bottom06_plaid"),
        ("bottom07", PEACH, "bottom07_stars"), ("bottom08", SKY, "bottom08_flowers"), ("bottom08", PINK, "bottom08_stripes")]), 2),
    "Shoes": ([(f, WHITE_TINT, second) for f, _, _, _, second in paired_sprites("Shoes")], 2),
    "Belts": (tinted("belt", accessories.BELTS, accessory_start("belt", [
        (1, BLACK), (2, PINK), (3, GOLD), (4, WHITE), (5, LILAC), (6, SKY), (1, PEACH)])), 2),
    "Necklace": (tinted("necklace", accessories.NECKLACES, accessory_start("necklace", [
        (1, GOLD), (2, WHITE), (3, PINK), (4, LILAC), (5, SKY), (6, GOLD), (3, MINT)]), [GOLD, WHITE]), 2),
    "Glasses": (tinted("glasses", accessories.GLASSES, accessory_start("glasses", [
        (1, BLACK), (2, PINK), (3, SKY), (4, GOLD), (5, LILAC), (6, WHITE), (2, MINT)])), 2),
    "Purses": (tinted("purse", accessories.PURSES, accessory_start("purse", [
        (1, PINK), (2, WHITE), (3, LILAC), (4, BLACK), (5, SKY), (6, PEACH), (1, MINT)])), 2),
    "Earings": (tinted("earrings", accessories.EARRINGS, accessory_start("earrings", [
        (1, GOLD), (2, WHITE), (3, PINK), (4, SKY), (5, LILAC), (6, GOLD), (4, MINT)]), [GOLD, WHITE]), 2),
    "HairAccessories": (tinted("hairacc", accessories.HAIRACC, accessory_start("hairacc", [
        (1, PINK), (2, WHITE), (3, LILAC), (4, GOLD), (5, SKY), (6, MINT), (1, PEACH)])), 2),
    "Bracelets": (tinted("bracelet", accessories.BRACELETS, accessory_start("bracelet", [
        (1, GOLD), (2, PINK), (3, WHITE), (4, SKY), (5, LILAC), (6, MINT), (2, BLACK)]), [GOLD, WHITE]), 2),
    "HairAccessories3Front": ([(f, WHITE_TINT, second) for f, _, _, _, second in paired_sprites("HairAccessories3Front")], 2),
}
