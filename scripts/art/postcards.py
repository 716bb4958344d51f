"""Location title pictures, postcard style (400 x 220). Everything stays inside the picture
window, since the rasteriser has no clipping."""
import math
import random
from svglib import *
import scenery
import deco
from backdrops import put, block, shop, spooky_house, moon, crowd, stars
from weather import cloud_shape, sun_shape
from icons1 import lemon_shape
from icons2 import lock_shape

X0, Y0, X1, Y1, R = 16, 16, 384, 204, 10
NEON_P, NEON_C = deco.NEON_P, deco.NEON_C


def frame(d):
    d.rect(3, 3, 394, 214, 14, d.shade("#FFFFFF", 0, 0.05))


def window(d, sky, ground, hy, ground2=None):
    d.rect(X0, Y0, X1 - X0, Y1 - Y0, R, d.lin([("0%", sky[0]), ("100%", sky[1])]), ink=False)
    g = d.lin([("0%", ground), ("100%", ground2 or dark(ground, 0.12))])
    d.path("M%s %sH%sV%sQ%s %s %s %sH%sQ%s %s %s %sZ" % (X0, hy, X1, Y1 - R, X1, Y1, X1 - R, Y1, X0 + R, X0, Y1, X0, Y1 - R), g, ink=False)


def stamp(d, dark_=False):
    d.rect(332, 24, 44, 50, 4, PAPER, sw=2, stroke_dasharray="3 3")
    d.rect(337, 29, 34, 40, 3, "#2A1E3A" if dark_ else SKY_H, sw=2)
    d.g("translate(338 34) scale(0.52)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()


def close(d, dark_=False, stamp_=True):
    d.rect(X0, Y0, X1 - X0, Y1 - Y0, R, None)
    if stamp_:
        stamp(d, dark_)


def card(name, sky, ground, hy, content, ground2=None, dark_=False, stamp_=True):
    d = Doc(400, 220)
    frame(d)
    window(d, sky, ground, hy, ground2)
    content(d)
    close(d, dark_, stamp_)
    d.save("location/" + name)


def road_band(d, y, h=26, col=ASPHALT, line="#FFFFFF"):
    d.rect(X0 + 1.5, y, X1 - X0 - 3, h, 0, d.lin([("0%", light(col, 0.1)), ("100%", dark(col, 0.1))]), ink=False)
    d.line(X0 + 1.5, y, X1 - 1.5, y, sw=2)
    d.line(X0 + 1.5, y + h, X1 - 1.5, y + h, sw=2)
    for x in range(X0 + 12, X1 - 30, 40):
        d.rect(x, y + h / 2 - 1.5, 20, 3, 1.5, line, ink=False)


def c_nachbarschaft(d):
    cloud_shape(d, 40, 30, 70, 26)
    scenery.house(d, 40, 142, 70, 50, "#FFD1DC", "#4F86F7")
    scenery.tree(d, 140, 142, 0.8)
    scenery.house(d, 170, 142, 76, 56, "#FFE7A3", RED, door="#5AA9E6")
    scenery.house(d, 270, 142, 64, 46, "#BFE8FF", WOOD_D, door=RED)
    scenery.tree(d, 355, 142, 0.7)
    scenery.fence(d, 24, 150, 150)
    road_band(d, 160)
    scenery.bush(d, 60, 200, 0.6, berries=PINK)


def c_skatepark(d):
    for x, w, h, c in ((30, 40, 60, "#B9C4D2"), (74, 36, 80, "#A7B5C6"), (260, 50, 66, "#C9D2DE"), (314, 40, 54, "#A7B5C6")):
        block(d, x, 120, w, h, c, win="#E8F4FF")
    for x in range(X0 + 2, X1 - 14, 12):
        d.line(x, 96, x + 12, 122, "#8A9099", sw=1, opacity=0.6)
    d.line(X0 + 1.5, 96, X1 - 1.5, 96, "#6B6F76", sw=2.5)
    put(d, deco.skate_ramp, 120, 190, 0.9)
    put(d, deco.skate_ramp, 290, 186, 0.8)
    put(d, deco.skateboard, 200, 196, 1.0)
    d.circle(200, 160, 14, PINK, ink=False, opacity=0.35)


def c_innenstadt(d):
    block(d, 30, 160, 60, 100, "#F3B27A", roof=dark("#F3B27A", 0.3))
    block(d, 94, 160, 50, 120, "#9CC3E6", roof=dark("#9CC3E6", 0.3))
    d.rect(150, 40, 40, 120, 3, d.shade("#E8D7B0", 0.25, 0.12))
    d.path(rounded_poly([(146, 42), (170, 22), (194, 42)], 3), d.shade("#4FAE57", 0.2, 0.1))
    d.circle(170, 62, 11, "#FFFFFF")
    d.line(170, 62, 170, 55, sw=2)
    d.line(170, 62, 175, 65, sw=2)
    block(d, 196, 160, 56, 104, "#F2A2B3", roof=dark("#F2A2B3", 0.3))
    block(d, 256, 160, 60, 84, "#BFD9A6", roof=dark("#BFD9A6", 0.3))
    put(d, deco.fountain, 340, 196, 0.7)
    put(d, deco.planter, 60, 198, 0.55)


def c_mall(d):
    d.rect(40, 60, 320, 100, 4, d.shade("#F6F1E6", 0.3, 0.1))
    d.rect(40, 52, 320, 14, 4, d.shade(PINK, 0.2, 0.1))
    for x in range(52, 350, 36):
        d.rect(x, 78, 26, 36, 3, d.lin([("0%", "#DDF3FF"), ("100%", "#8FD3FF")]), sw=2)
    d.rect(160, 112, 80, 48, 4, d.lin([("0%", "#DDF3FF"), ("100%", "#6FC8EE")]))
    d.line(200, 112, 200, 160, sw=2)
    d.path("M150 116Q200 88 250 116Z", d.shade(LEMON, 0.3, 0.1))
    put(d, deco.shopping_bags, 90, 198, 0.8)
    put(d, deco.planter, 300, 198, 0.65)


def sea(d, y0, y1):
    d.rect(X0 + 1.5, y0, X1 - X0 - 3, y1 - y0, 0, d.lin([("0%", "#4FB3F6"), ("100%", "#2E86C1")]), ink=False)
    for k in range(3):
        y = y0 + 8 + k * (y1 - y0 - 10) / 3
        for x in range(X0 + 10 + (k * 23) % 40, X1 - 40, 70):
            d.path("M%s %sq7 -4 14 0t14 0" % (x, f(y)), None, "#FFFFFF", sw=1.8, opacity=0.6)


def c_beach(d):
    sea(d, 92, 136)
    sun_shape(d, 70, 56, 18, rays=10, ray_in=1.25, ray_out=1.7)
    put(d, deco.boat, 240, 118, 0.45)
    d.path("M%s 136Q100 130 200 137T%s 134V142H%sZ" % (X0 + 1.5, X1 - 1.5, X0 + 1.5), "#FFFFFF", ink=False, opacity=0.8)
    put(d, deco.palm, 60, 196, 0.72)
    put(d, deco.beach_umbrella, 200, 196, 0.62)
    put(d, deco.beach_towel, 270, 198, 0.6)
    put(d, deco.sandcastle, 340, 198, 0.6)


def c_halloween(d):
    rng = random.Random(61)
    for _ in range(18):
        d.circle(X0 + 10 + rng.random() * 340, 26 + rng.random() * 70, 1 + rng.random(), "#FFFFFF", ink=False, opacity=0.8)
    moon(d, 300, 60, 22)
    spooky_house(d, 120, 170, 80, 60, "#6B5A8E", rng)
    put(d, deco.bare_tree, 60, 196, 0.8)
    put(d, deco.pumpkin, 240, 198, 0.8)
    put(d, deco.gravestone, 300, 196, 0.7)
    put(d, deco.ghost, 350, 160, 0.6)


def c_retro(d):
    d.circle(200, 120, 60, d.lin([("0%", "#FFE066"), ("100%", "#FF4F9A")]), ink=False)
    for k in range(5):
        d.rect(140, 88 + k * 9, 120, 2 + k, 0, "#B23A9A", ink=False)
    d.rect(X0 + 1.5, 120, X1 - X0 - 3, 82.5, 0, d.lin([("0%", "#3A1F6B"), ("100%", "#1C1238")]), ink=False)
    for k in range(7):
        y = 122 + k * k * 1.7
        d.line(X0 + 1.5, y, X1 - 1.5, y, NEON_C, sw=1.4, opacity=0.6)
    for k in range(-9, 10):
        x1 = 200 + k * 40
        x1c = max(X0 + 2, min(X1 - 2, x1))
        y1 = 202 if x1 == x1c else 122 + (202 - 122) * (x1c - 200) / (x1 - 200) if x1 != 200 else 202
        d.line(200 + k * 6, 122, x1c, y1, NEON_P, sw=1.4, opacity=0.6)
    put(d, deco.neon_palm, 70, 196, 0.8)
    put(d, deco.neon_palm, 330, 190, 0.7)


def c_school(d):
    cloud_shape(d, 300, 30, 60, 22)
    d.rect(60, 80, 260, 80, 4, d.shade("#D9735B", 0.2, 0.12))
    d.rect(56, 74, 268, 10, 3, "#FFFFFF")
    for x in range(72, 310, 30):
        if 168 < x < 220:
            continue
        d.rect(x, 92, 20, 22, 2, "#BFE8FF", sw=2)
        d.rect(x, 124, 20, 22, 2, "#BFE8FF", sw=2)
    d.rect(170, 36, 46, 124, 3, d.shade("#E0876E", 0.2, 0.12))
    d.path(rounded_poly([(164, 40), (193, 20), (222, 40)], 3), d.shade("#4F86F7", 0.2, 0.1))
    d.circle(193, 60, 10, "#FFFFFF")
    d.path("M180 160V124Q193 110 206 124V160Z", d.shade(WOOD, 0.2, 0.1))
    d.line(350, 160, 350, 60, sw=2.5)
    d.path("M350 62h22v14h-22z", LEMON, sw=2)
    put(d, deco.bike_rack, 90, 198, 0.6)
    put(d, deco.school_sign, 300, 198, 0.55)


def c_street(d):
    rows = [(24, 64, 100, "#F2A2B3", RED), (92, 66, 114, "#BFE8FF", "#4F86F7"), (162, 60, 104, "#F7D774", LEAF),
             (226, 60, 118, "#B7A7E0", ORANGE), (290, 70, 100, "#BFD9A6", PINK)]
    for x, w, h, wall, aw in rows:
        shop(d, x, 162, w, h, wall, aw)
    put(d, deco.lamp, 60, 200, 0.5)
    put(d, deco.bench, 200, 200, 0.55)
    put(d, deco.shopping_bags, 330, 200, 0.6)


def c_subway(d):
    block(d, 30, 150, 50, 100, "#A7B5C6", win="#E8F4FF")
    block(d, 320, 150, 50, 110, "#A7B5C6", win="#E8F4FF")
    d.rect(110, 80, 180, 70, 4, d.shade("#E4E8EE", 0.3, 0.1))
    d.path("M100 84Q200 30 300 84Z", d.shade(LEAF, 0.2, 0.12))
    for x in range(122, 280, 30):
        d.rect(x, 96, 20, 30, 3, d.lin([("0%", "#DDF3FF"), ("100%", "#8FD3FF")]), sw=2)
    # elevated rail with a short train
    d.rect(X0 + 1.5, 150, X1 - X0 - 3, 8, 0, "#8A9099", ink=False)
    d.line(X0 + 1.5, 150, X1 - 1.5, 150, sw=2)
    for x in range(40, 380, 70):
        d.rect(x, 158, 8, 44, 1, "#8A9099", ink=False)
    d.rect(60, 122, 220, 28, 8, d.shade("#E4E8EE", 0.5, 0.12))
    d.rect(60, 140, 220, 5, 0, LEMON, ink=False)
    for x in range(72, 270, 28):
        d.rect(x, 127, 18, 11, 3, "#8FD3FF", sw=1.8)
    d.rect(60, 122, 220, 28, 8, None)
    d.circle(350, 110, 13, "#4F86F7", sw=2.4)
    d.rect(343, 102, 14, 14, 3, "#FFFFFF", sw=1.6)


def c_park(d):
    cloud_shape(d, 50, 30, 70, 26)
    d.path("M%s 130Q100 96 200 120Q300 94 %s 116V140H%sZ" % (X0 + 1.5, X1 - 1.5, X0 + 1.5), d.shade("#A5DE8E", 0.2, 0.05), ink=False)
    for x, yb, s in ((50, 150, 0.8), (110, 146, 0.6), (300, 150, 0.85), (350, 146, 0.6)):
        scenery.tree(d, x, yb, s)
    put(d, deco.pond, 200, 196, 0.9)
    put(d, deco.kite, 250, 100, 0.7)
    scenery.flower_patch(d, 80, 186, random.Random(3), 5)
    put(d, deco.bench, 330, 200, 0.55)


def c_football(d):
    d.path("M%s 130L40 50H%sV130Z" % (X0 + 1.5, X1 - 1.5), d.shade("#D9DDE3", 0.2, 0.12), ink=False)
    crowd(d, 50, 60, 320, 5, random.Random(62))
    d.rect(X0 + 1.5, 40, X1 - X0 - 3, 10, 0, "#4F86F7", ink=False)
    for x in (60, 340):
        d.line(x, 40, x, 22, sw=2.5)
        d.rect(x - 10, 16, 20, 9, 2, "#FFF6B0", sw=2)
    d.line(X0 + 1.5, 130, X1 - 1.5, 130, "#FFFFFF", sw=3)
    d.path("M150 202Q200 160 250 202", None, "#FFFFFF", sw=3)
    put(d, deco.goal_post, 90, 196, 0.6)
    d.circle(220, 180, 9, "#FFFFFF", sw=2.4)
    d.path("M216 176l4 3l4 -3l-1 5l-3 2l-3 -2z", INK, ink=False)


def c_marina(d):
    sea(d, 80, 160)
    put(d, deco.boat, 130, 150, 0.8)
    put(d, deco.boat, 250, 140, 0.55, col="#FFE7A3")
    put(d, deco.lighthouse, 340, 160, 0.95)
    put(d, deco.buoy, 60, 150, 0.7)
    d.rect(X0 + 1.5, 160, X1 - X0 - 3, 10, 0, d.shade("#9E9484", 0.2, 0.1), ink=False)
    d.line(X0 + 1.5, 160, X1 - 1.5, 160, sw=2)
    for x in (80, 200, 320):
        d.rect(x - 5, 150, 10, 12, 3, "#5A5F6A", sw=2)


def c_arcade(d):
    rng = random.Random(63)
    for _ in range(14):
        d.circle(X0 + 10 + rng.random() * 340, 24 + rng.random() * 40, 1 + rng.random(), "#FFFFFF", ink=False, opacity=0.8)
    d.rect(40, 66, 320, 100, 4, d.shade("#3A2E66", 0.15, 0.1))
    d.line(40, 66, 360, 66, NEON_C, sw=3)
    d.line(40, 66, 360, 66, NEON_C, sw=8, opacity=0.25)
    for k, c in enumerate((NEON_P, NEON_C, LEMON, NEON_P, NEON_C, LEMON)):
        x = 70 + k * 46
        d.rect(x, 80, 26, 16, 5, None, c, sw=2.5)
        d.rect(x, 80, 26, 16, 5, None, c, sw=7, opacity=0.25)
    for x in range(60, 350, 40):
        d.rect(x, 110, 26, 30, 3, d.lin([("0%", "#5A3F9A"), ("100%", NEON_P)]), sw=2)
    put(d, deco.arcade_cabinet, 110, 198, 0.62)
    put(d, deco.arcade_cabinet, 160, 198, 0.62, col=RED)
    put(d, deco.neon_palm, 300, 196, 0.6)


def c_locked(d):
    d.path("M%s 150Q120 120 200 140Q290 118 %s 138V%sH%sZ" % (X0 + 1.5, X1 - 1.5, Y1 - R, X0 + 1.5), "#B9B9C2", ink=False)
    for x, yb in ((80, 150), (300, 146)):
        d.circle(x, yb - 30, 22, "#A8A8B3", ink=False)
    d.rect(X0, Y0, X1 - X0, Y1 - Y0, R, "#FFFFFF", ink=False, opacity=0.3)
    lock_shape(d, 200, 110, 1.6)


def c_secret(d):
    rng = random.Random(64)
    for _ in range(24):
        d.circle(X0 + 10 + rng.random() * 340, 24 + rng.random() * 170, 1 + rng.random() * 1.3, "#FFFFFF", ink=False, opacity=0.8)
    d.circle(200, 110, 56, d.rad([("0%", LEMON, 0.45), ("100%", LEMON, 0.0)]), ink=False)
    q = "M182 92Q182 70 200 70Q218 70 218 86Q218 96 208 102Q200 106 200 116"
    d.path(q, None, INK, sw=16)
    d.path(q, None, LEMON, sw=9)
    d.circle(200, 136, 7.5, LEMON, sw=3)
    for (x, y, r) in ((120, 60, 9), (290, 150, 7), (300, 54, 6)):
        d.path(rounded_poly(star_pts(x, y, r, r * 0.32, n=4), 1), "#FFFFFF", sw=2)


CARDS = [
    ("nachbarschaft", (SKY_T, SKY_H), GRASS, 140, c_nachbarschaft),
    ("skatepark", (SKY_T, SKY_H), "#C9CCD2", 120, c_skatepark),
    ("innenstadt", (SKY_T, SKY_H), "#E6DCC6", 160, c_innenstadt),
    ("mall", (SKY_T, SKY_H), "#EDE7DA", 160, c_mall),
    ("beach", (SKY_T, SKY_H), "#F4D9A0", 136, c_beach),
    ("halloween", ("#241A3D", "#6B4C9A"), "#4E6B3A", 160, c_halloween),
    ("retro", ("#2B1B5A", "#FF7FA8"), "#3A1F6B", 120, c_retro),
    ("school", (SKY_T, SKY_H), GRASS, 160, c_school),
    ("street", (SKY_T, SKY_H), "#DED6C6", 162, c_street),
    ("subway", (SKY_T, SKY_H), "#CFCAC0", 150, c_subway),
    ("park", (SKY_T, SKY_H), "#86D06F", 130, c_park),
    ("football", (SKY_T, SKY_H), "#5DBB63", 130, c_football),
    ("marina", (SKY_T, SKY_H), "#CDBB9C", 160, c_marina),
    ("arcade", ("#140F2B", "#3A2A6A"), "#261D45", 166, c_arcade),
]

if __name__ == "__main__":
    for name, sky, ground, hy, fn in CARDS:
        card(name, sky, ground, hy, fn, dark_=name in ("halloween", "retro", "arcade"))
    card("locked", ("#C9CCD6", "#E4E6EC"), "#B9B9C2", 150, c_locked, stamp_=False)
    card("secret", ("#140F2B", "#3A2A6A"), "#261D45", 204, c_secret, dark_=True, stamp_=False)
