"""The photo's settings: backgrounds behind the girl on the capture screen.

Each setting fills the photo's rectangle (760 x 1500, the framed area of the 1080 x 1920
reference screen) and keeps its middle calm, since the girl stands there; the floor line
sits under her knees so her feet stand on it. A setting's tile (`<name>_tile`) is the same
scene cut to a square round the girl's head and shoulders' height, so it reads at tile size.
"""
from svg import Svg, el, path, group, spline
import patterns as pat

W, H = 760, 1500
FLOOR = 1180  # the horizon: the girl's feet stand below it
TILE_Y, TILE_SIDE = 330, 760  # the square a tile shows: the upper middle of the scene
OUTLINE = "#7A5C8E"


def backdrop(svg, top, bottom):
    return el("rect", width=W, height=H, fill=svg.linear([(0, top), (1, bottom)], 0, 0, 0, 1))


def floor(svg, near, far, y=FLOOR):
    return el("rect", x=0, y=y, width=W, height=H - y, fill=svg.linear([(0, far), (1, near)], 0, 0, 0, 1))


def glints(count, seed, box, color="#FFFFFF", size=(8, 20), opacity=0.8):
    """Four-pointed glints at spread, repeatable places inside box."""
    x0, y0, x1, y1 = box
    out = []
    for k in range(count):
        x = x0 + (seed * 131 + k * 277) % (x1 - x0)
        y = y0 + (seed * 71 + k * 193) % (y1 - y0)
        r = size[0] + (k * 7) % (size[1] - size[0])
        d = "M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" % (
            x, y - r, x, y, x + r, y, x, y, x, y + r, x, y, x - r, y, x, y, x, y - r)
        out.append(path(d, fill=color, opacity=opacity))
    return out


def studio(svg):
    beam = svg.linear([(0, "#FFFFFF", 0.75), (1, "#FFFFFF", 0)], 0, 0, 0, 1)
    return [backdrop(svg, "#DDF1FF", "#EBDDFF"),
            *[path("M%d,0 L%d,%d L%d,%d Z" % (x, x - 260, H, x + 260, H), fill=beam) for x in (200, 560)],
            el("ellipse", cx=380, cy=1420, rx=520, ry=170, fill="#CBD9F4"),
            el("ellipse", cx=380, cy=1400, rx=260, ry=50, fill="#FFFFFF", opacity=0.45),
            *[pat.star(90 + 145 * k, 150 + (k % 2) * 80, 20, "#FFF2A8") for k in range(5)],
            *glints(14, 4, (20, 40, 740, 1100))]


def bedroom(svg):
    wall = [backdrop(svg, "#FFE3EE", "#FFD1E1"),
            *[el("rect", x=x, y=0, width=46, height=FLOOR, fill="#FFFFFF", opacity=0.22) for x in range(10, W, 110)]]
    window = [el("rect", x=470, y=190, width=240, height=330, rx=120, fill=svg.linear([(0, "#BFE6FF"), (1, "#E9F7FF")],
                                                                                          0, 0, 0, 1),
                 stroke="#FFFFFF", stroke_width=20),
              el("rect", x=582, y=190, width=16, height=330, fill="#FFFFFF"),
              el("rect", x=470, y=370, width=240, height=14, fill="#FFFFFF"),
              el("circle", cx=530, cy=290, r=26, fill="#FFFFFF", opacity=0.9),
              path(spline([(440, 170), (500, 180), (470, 420), (500, 560), (430, 560)]), fill="#FFB3CF",
                   stroke="#E98AB0", stroke_width=5),
              path(spline([(740, 170), (680, 180), (710, 420), (680, 560), (750, 560)]), fill="#FFB3CF",
                   stroke="#E98AB0", stroke_width=5)]
    shelf = [el("rect", x=40, y=420, width=250, height=20, rx=10, fill="#FFFFFF"),
             el("circle", cx=95, cy=384, r=36, fill="#A8E6CF", stroke="#7CC7AE", stroke_width=4),
             el("rect", x=150, y=338, width=52, height=82, rx=12, fill="#C9B6F2", stroke="#A08CD6", stroke_width=4),
             el("rect", x=216, y=360, width=56, height=60, rx=10, fill="#FFE08A", stroke="#E0B850", stroke_width=4),
             group([pat.heart(120, 250, 34, "#FF9EC4")])]
    bed = [el("rect", x=-40, y=900, width=250, height=330, rx=40, fill="#FFFFFF", stroke="#E4C3D8", stroke_width=6),
           el("rect", x=-40, y=1010, width=250, height=220, rx=30, fill="#C9B6F2", opacity=0.85),
           *[el("circle", cx=x, cy=1060, r=8, fill="#FFFFFF", opacity=0.8) for x in range(10, 200, 40)]]
    rug = [el("rect", x=0, y=FLOOR, width=W, height=H - FLOOR, fill=svg.linear([(0, "#E8C7A8"), (1, "#F2D9C0")],
                                                                                   0, 0, 0, 1)),
           el("ellipse", cx=420, cy=1390, rx=330, ry=80, fill="#FFC2DA", stroke="#FF9EC4", stroke_width=10),
           el("ellipse", cx=420, cy=1390, rx=250, ry=50, fill="none", stroke="#FFFFFF", stroke_width=6,
              stroke_dasharray="16 12")]
    lamp = [el("rect", x=690, y=760, width=10, height=420, fill="#B79BD0"),
            path("M640,760 L750,760 L720,680 L670,680 Z", fill="#FFF2B8", stroke="#E0C070", stroke_width=5),
            el("ellipse", cx=695, cy=1180, rx=50, ry=12, fill="#B79BD0")]
    return wall + window + shelf + bed + rug + lamp


def flower_bed(y, count, seed):
    out = []
    for k in range(count):
        x = (seed * 53 + k * 97) % W
        petal = ("#FFFFFF", "#FFB3CF", "#FFE08A", "#C9B6F2")[k % 4]
        out.append(pat.flower(x, y + (k * 37) % 60, 14 + k % 3 * 3, petal=petal))
    return out


def garden(svg):
    hedge = [el("rect", x=0, y=760, width=W, height=FLOOR - 760, fill="#8FD3A8"),
             *[el("circle", cx=x, cy=770, r=70, fill="#8FD3A8") for x in range(0, W + 80, 110)],
             *[el("circle", cx=x + 30, cy=800, r=30, fill="#A8E6BC", opacity=0.8) for x in range(0, W, 150)]]
    arch = [path("M110,1180 L110,560 Q380,260 650,560 L650,1180", fill="none", stroke="#FFFFFF", stroke_width=26),
            path("M110,1180 L110,560 Q380,260 650,560 L650,1180", fill="none", stroke="#E6D4F5", stroke_width=10),
            *[pat.flower(x, y, 16, petal="#FFB3CF") for x, y in
              ((118, 620), (160, 500), (240, 420), (330, 385), (430, 385), (520, 420), (600, 500), (642, 620),
               (112, 760), (648, 760), (110, 900), (650, 900))]]
    lawn = [floor(svg, "#B6EBC3", "#9EDDB0"),
            el("ellipse", cx=380, cy=1380, rx=300, ry=70, fill="#F5EBDD"),
            el("ellipse", cx=380, cy=1380, rx=220, ry=40, fill="#FFF8EE")]
    return ([backdrop(svg, "#C8ECFF", "#F0FAFF"), el("circle", cx=620, cy=150, r=70, fill="#FFF2A8"),
             *[group([el("ellipse", cx=x, cy=y, rx=70, ry=28, fill="#FFFFFF"),
                      el("ellipse", cx=x + 40, cy=y - 18, rx=46, ry=30, fill="#FFFFFF")], opacity=0.9)
               for x, y in ((140, 190), (420, 110))]]
            + hedge + lawn + arch + flower_bed(1200, 14, 3) + flower_bed(1430, 10, 7))


def stage(svg):
    velvet = svg.linear([(0, "#B0457A"), (0.5, "#D9679C"), (1, "#B0457A")])
    light = svg.radial([(0, "#FFF6D8", 0.85), (1, "#FFF6D8", 0)])
    curtains = [path(spline([(x, -10), (x + 200, -10), (x + 150, 700), (x + 220, FLOOR), (x - 20, FLOOR),
                             (x + 40, 600)]), fill=velvet, stroke="#8E2F5E", stroke_width=6)
                for x in (-70, 610)]
    valance = [path("M0,0 H760 V90 Q700,150 633,90 Q570,150 507,90 Q443,150 380,90 Q317,150 253,90 "
                    "Q190,150 127,90 Q63,150 0,90 Z", fill="#C2507F", stroke="#8E2F5E", stroke_width=6),
               *[el("circle", cx=x, cy=104, r=10, fill="#F6C453") for x in range(63, W, 127)]]
    boards = [floor(svg, "#E0A872", "#C98A56"),
              *[el("line", x1=x, y1=FLOOR, x2=(x - 380) * 1.6 + 380, y2=H, stroke="#B97A4A", stroke_width=4)
                for x in range(20, W, 80)],
              el("rect", x=0, y=FLOOR, width=W, height=16, fill="#8E5A3A")]
    return ([backdrop(svg, "#3E2A5A", "#6A3E78"), el("ellipse", cx=380, cy=760, rx=360, ry=640, fill=light)]
            + boards + [el("ellipse", cx=380, cy=1330, rx=300, ry=90, fill="#FFF6D8", opacity=0.45)]
            + curtains + valance + glints(16, 9, (80, 160, 680, 1000), "#FFE9A8"))


def beach(svg):
    sea = svg.linear([(0, "#7FD4E8"), (1, "#B8EEF5")], 0, 0, 0, 1)
    sand = svg.linear([(0, "#FBE3B8"), (1, "#F7D49A")], 0, 0, 0, 1)
    waves = [path("M0,%d q47,-22 95,0 t95,0 t95,0 t95,0 t95,0 t95,0 t95,0 t95,0 V%d H0 Z" % (y, y + 40),
                  fill="#FFFFFF", opacity=0.5) for y in (900, 1010)]
    palm = [path("M640,1240 Q600,900 660,560", fill="none", stroke="#B98A5A", stroke_width=30,
                 stroke_linecap="round"),
            *[path(spline([(660, 560), (660 + dx * 0.5, 560 + dy * 0.5 - 50), (660 + dx, 560 + dy),
                           (660 + dx * 0.5, 560 + dy * 0.5 + 10)]), fill="#7CC98F", stroke="#4E9A64",
                   stroke_width=5)
              for dx, dy in ((-200, 60), (-150, -90), (40, -140), (160, -40), (120, 120))]]
    shore = [path("M0,1080 Q200,1050 380,1090 T760,1070 V1500 H0 Z", fill=sand),
             path("M0,1080 Q200,1050 380,1090 T760,1070", fill="none", stroke="#FFFFFF", stroke_width=14,
                  opacity=0.8)]
    things = [group([pat.star(140, 1360, 34, "#FF9E8A", "#D96A5A")]),
              path("M560,1390 q30,-50 60,0 q-30,16 -60,0 Z", fill="#FFB3CF", stroke="#E98AB0", stroke_width=4),
              el("line", x1=110, y1=1250, x2=110, y2=990, stroke="#B98A5A", stroke_width=8),
              path("M-20,1010 Q110,860 240,1010 Z", fill="#FF9EC4", stroke="#E86A9E", stroke_width=6),
              path("M60,1010 Q110,880 160,1010 Z", fill="#FFFFFF", stroke="#E86A9E", stroke_width=4)]
    return ([backdrop(svg, "#9FDCFF", "#E4F6FF"), el("circle", cx=150, cy=220, r=80, fill="#FFE79A"),
             el("circle", cx=150, cy=220, r=110, fill="#FFE79A", opacity=0.35),
             el("rect", x=0, y=820, width=W, height=300, fill=sea)]
            + waves + shore + palm + things
            + [group([el("ellipse", cx=x, cy=y, rx=60, ry=22, fill="#FFFFFF")], opacity=0.85)
               for x, y in ((420, 200), (600, 320))])


def night_lights(svg):
    bokeh = []
    colours = ("#FFD6F0", "#FFE9A8", "#C9E4FF", "#E6C9FF")
    for k in range(26):
        x, y = (k * 173) % W, 120 + (k * 311) % 900
        bokeh.append(el("circle", cx=x, cy=y, r=22 + (k * 13) % 40, fill=colours[k % 4], opacity=0.35))
    towers = []
    for k, (x, w, h) in enumerate(((0, 110, 420), (100, 90, 560), (180, 130, 360), (300, 80, 500), (370, 120, 300),
                                   (480, 100, 620), (570, 90, 400), (650, 120, 520))):
        top = FLOOR - h
        towers.append(el("rect", x=x, y=top, width=w, height=h, fill="#3A3366" if k % 2 else "#463C78"))
        for wy in range(top + 30, FLOOR - 20, 46):
            for wx in range(x + 16, x + w - 20, 32):
                if (wx * 7 + wy * 3 + k) % 5:
                    towers.append(el("rect", x=wx, y=wy, width=14, height=20, rx=3, fill="#FFE9A8",
                                     opacity=0.75))
    string = [path("M-10,260 Q190,380 380,280 T770,290", fill="none", stroke="#FFFFFF", stroke_width=3,
                   opacity=0.7),
              *[el("circle", cx=x, cy=y, r=11, fill=c) for x, y, c in
                ((60, 305, "#FFB3CF"), (150, 340, "#FFE08A"), (240, 345, "#A8E6CF"), (330, 300, "#C9B6F2"),
                 (430, 270, "#FFB3CF"), (530, 300, "#FFE08A"), (620, 320, "#A8E6CF"), (710, 295, "#C9B6F2"))]]
    street = [floor(svg, "#5B4E8C", "#40376E"),
              el("ellipse", cx=380, cy=1380, rx=320, ry=80, fill="#FFD6F0", opacity=0.25)]
    return ([backdrop(svg, "#1E1A44", "#6A4E9A"), el("circle", cx=610, cy=150, r=54, fill="#FFF6D8"),
             el("circle", cx=632, cy=136, r=48, fill="#2A2456")]
            + glints(18, 5, (10, 20, 750, 600), "#FFFFFF", (5, 12), 0.9) + towers + bokeh + street + string)


def blossom_park(svg):
    trunk = "#B08468"
    trees = []
    for x, y, s in ((80, 620, 1.0), (690, 560, 1.1)):
        trees.append(path("M%d,%d Q%d,%d %d,%d" % (x, FLOOR + 20, x + 30 * s, y + 200, x, y), fill="none",
                          stroke=trunk, stroke_width=34 * s, stroke_linecap="round"))
        trees += [el("circle", cx=x + dx * s, cy=y + dy * s, r=r * s, fill=c) for dx, dy, r, c in
                  ((-90, -40, 120, "#FFC8DC"), (60, -80, 130, "#FFD6E6"), (0, 60, 110, "#FFB8D0"),
                   (110, 40, 90, "#FFC8DC"), (-40, -150, 90, "#FFE0EC"))]
    petals = []
    for k in range(34):
        x, y = (k * 211 + 37) % W, 60 + (k * 367 + 91) % 1380
        petals.append(el("ellipse", cx=x, cy=y, rx=11, ry=7, fill="#FF9EC4" if k % 3 else "#FFFFFF", opacity=0.8,
                         transform="rotate(%d %d %d)" % ((k * 47) % 180, x, y)))
    bench = [el("rect", x=250, y=1040, width=260, height=22, rx=10, fill="#FFFFFF", stroke="#C8B4D8", stroke_width=4),
             el("rect", x=250, y=1100, width=260, height=22, rx=10, fill="#FFFFFF", stroke="#C8B4D8", stroke_width=4),
             el("rect", x=270, y=1120, width=16, height=70, fill="#C8B4D8"),
             el("rect", x=474, y=1120, width=16, height=70, fill="#C8B4D8")]
    return ([backdrop(svg, "#FFE9F2", "#E6F4FF"),
             el("rect", x=0, y=900, width=W, height=FLOOR - 900, fill="#CDEBD5"),
             path("M0,920 Q190,860 380,910 T760,900 V960 H0 Z", fill="#BFE3C8")]
            + bench + [floor(svg, "#C6EDD0", "#B2E2BF"),
                       path("M300,1500 Q360,1300 380,%d Q400,1300 460,1500 Z" % FLOOR, fill="#F5EBDD")]
            + trees + petals)


def ballroom(svg):
    gold = "#F6C453"
    columns = []
    for x in (40, 620):
        columns += [el("rect", x=x, y=140, width=100, height=FLOOR - 140, fill="#FFF8EE", stroke="#E8D3B0",
                       stroke_width=5),
                    *[el("rect", x=x + 18 + 22 * k, y=170, width=8, height=FLOOR - 200, fill="#F0E2C8")
                      for k in range(3)],
                    el("rect", x=x - 14, y=110, width=128, height=40, rx=8, fill="#FFF8EE", stroke="#E8D3B0",
                       stroke_width=5)]
    chandelier = [el("line", x1=380, y1=0, x2=380, y2=140, stroke=gold, stroke_width=6),
                  path("M250,160 Q380,280 510,160", fill="none", stroke=gold, stroke_width=10),
                  *[el("circle", cx=x, cy=y, r=12, fill="#FFF6D8", stroke=gold, stroke_width=4) for x, y in
                    ((250, 150), (315, 200), (380, 218), (445, 200), (510, 150))],
                  *[path("M%d,%d l-8,26 l8,14 l8,-14 Z" % (x, y + 14), fill="#E6F4FF", stroke="#B8D0E8",
                         stroke_width=2) for x, y in ((280, 180), (345, 212), (415, 212), (480, 180))]]
    windows = [el("rect", x=x, y=300, width=150, height=560, rx=75, fill=svg.linear([(0, "#C9D8FF"),
                                                                                     (1, "#F0E6FF")], 0, 0, 0, 1),
                  stroke=gold, stroke_width=8) for x in (190, 420)]
    parquet = [floor(svg, "#F2D5B0", "#E3BC92"),
               *[path("M%d,%d l40,20 l-40,20 l-40,-20 Z" % (x, y), fill="#EBC9A0", opacity=0.7)
                 for y in range(FLOOR + 20, H, 60) for x in range((y // 60 % 2) * 40, W + 40, 80)]]
    return ([backdrop(svg, "#F6E8FF", "#FFE9F0")] + windows + columns + parquet
            + [el("ellipse", cx=380, cy=1380, rx=300, ry=70, fill="#FFFFFF", opacity=0.4)] + chandelier
            + glints(12, 2, (160, 240, 600, 900), "#FFFFFF"))


# In the order of the capture screen's choices; the first is free. Names never change:
# saved designs and look codes hold them.
SETTINGS = [
    ("photo_bg01", "studio", studio),
    ("photo_bg02", "bedroom", bedroom),
    ("photo_bg03", "garden", garden),
    ("photo_bg04", "stage", stage),
    ("photo_bg05", "beach", beach),
    ("photo_bg06", "night lights", night_lights),
    ("photo_bg07", "blossom park", blossom_park),
    ("photo_bg08", "ballroom", ballroom),
]


def scene_svg(draw):
    svg = Svg(W, H)
    svg.add(*draw(svg))
    return svg.text()


def tile_svg(draw):
    """The same scene cut to its upper middle square, rounded, in the interface's outline."""
    svg = Svg(W, H)
    r, top, side = 96, TILE_Y, TILE_SIDE
    clip = svg.clip("M%d,%d H%d A%d,%d 0 0 1 %d,%d V%d A%d,%d 0 0 1 %d,%d H%d A%d,%d 0 0 1 %d,%d V%d "
                    "A%d,%d 0 0 1 %d,%d Z" % (r, top, side - r, r, r, side, top + r, top + side - r, r, r, side - r,
                                              top + side, r, r, r, 0, top + side - r, top + r, r, r, r, top))
    svg.add(group(draw(svg), clip_path=clip),
            el("rect", x=12, y=TILE_Y + 12, width=TILE_SIDE - 24, height=TILE_SIDE - 24, rx=90, fill="none",
               stroke="#FFFFFF", stroke_width=24),
            el("rect", x=4, y=TILE_Y + 4, width=TILE_SIDE - 8, height=TILE_SIDE - 8, rx=96, fill="none",
               stroke=OUTLINE, stroke_width=10))
    return svg.text().replace('width="%d" height="%d" viewBox="0 0 %d %d"' % (W, H, W, H),
                              'width="240" height="240" viewBox="0 %d %d %d"' % (TILE_Y, TILE_SIDE, TILE_SIDE), 1)


def chosen_ring():
    """The ring round the tile of the setting shown."""
    svg = Svg(280, 280)
    svg.add(el("rect", x=10, y=10, width=260, height=260, rx=70, fill="none", stroke="#FFFFFF", stroke_width=16),
            el("rect", x=10, y=10, width=260, height=260, rx=70, fill="none", stroke="#FF7EB3", stroke_width=9))
    return svg.text()


def catalogue():
    items = [("ui", "photo_tile_chosen", chosen_ring())]
    for name, _, draw in SETTINGS:
        items.append(("photo", name, scene_svg(draw)))
        items.append(("photo", name + "_tile", tile_svg(draw)))
    return items
