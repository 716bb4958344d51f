"""The main menu's street in its two variants (sunny day and sunset), the front-facing
stand with room for the lemon behind its counter, and the small pictures of the menu's
panels (ribbon, warning, damaged slot, locked season card, thumbnails, birds, glow)."""
import math
import random
from svglib import *
import scenery
from icons1 import lemon_shape, cup_shape, coin_shape, star_shape
from icons2 import lock_shape
from weather import sun_shape

# The street's geometry, shared by both variants and by the game's placement of the
# stand (x 262..472, y 516..716) and the walkers (feet near y 730).
GROUND = 640       # where the houses stand
WALK_TOP = 656     # back edge of the sidewalk
KERB = 748         # front edge of the sidewalk
LAMP_X, LAMP_TOP = 156, 566

DAY = {
    "sky": [("0%", SKY_T), ("60%", SKY_H), ("100%", "#FFF3C4")],
    "burst": "#FFFFFF", "burst_op": 0.32,
    "far_hill": "#A8DDA0", "near_hill": "#8CCF7E",
    "grass": GRASS, "walk": SIDEWALK, "joint": "#BDB5A3", "kerb": "#CFCAC0",
    "road": ASPHALT, "dash": "#FFFFFF",
    "walls": ["#FFE7A3", "#BFEBD0", "#FFD0DA", "#CFE3FF", "#FFE0B8"],
    "roofs": [RED, "#4F86F7", "#8C5A2B", ORANGE, "#6B4C9A"],
    "window": "#BFE8FF", "lit": None,
    "leaf": LEAF, "trunk": WOOD_D, "hedge": "#5DA84E", "shade": 0.0,
}

EVENING = {
    "sky": [("0%", "#35275E"), ("38%", "#7A3F7E"), ("70%", "#E0607A"), ("100%", "#FFB26B")],
    "burst": "#FFD6A0", "burst_op": 0.18,
    "far_hill": "#8A5C86", "near_hill": "#6F5A8C",
    "grass": "#5E9A63", "walk": "#B9AFC2", "joint": "#9C90A8", "kerb": "#AEA4BA",
    "road": "#4D4A5E", "dash": "#FFE08A",
    "walls": ["#E8C07A", "#8FBFA6", "#D99AAE", "#9DB0DA", "#E3B48C"],
    "roofs": ["#B23A48", "#3E5FB0", "#6B4222", "#D9801A", "#4E3775"],
    "window": "#3C3358", "lit": "#FFE08A",
    "leaf": "#4E9A5A", "trunk": "#6E4526", "hedge": "#467F4C", "shade": 0.2,
}


def house(d, x, w, h, wall, roof, P, rng, door=None, windows=2):
    scenery.house(d, x, GROUND, w, h, wall, roof, door=door, windows=windows)
    if P["lit"]:
        # evening: the same windows, some lit
        ww = w * 0.2
        for wx in ([x + w * 0.1, x + w * 0.7] if windows == 2 else [x + w * 0.1]):
            col = P["lit"] if rng.random() < 0.75 else P["window"]
            d.rect(wx, GROUND - h * 0.7, ww, h * 0.32, 2, col, sw=2.4)
            d.line(wx + ww / 2, GROUND - h * 0.7, wx + ww / 2, GROUND - h * 0.38, sw=1.6)
            d.line(wx, GROUND - h * 0.54, wx + ww, GROUND - h * 0.54, sw=1.6)
        d.circle(x + w / 2, GROUND - h - h * 0.62 * 0.38, min(w, h * 0.62) * 0.1, P["lit"], sw=2)


def far_house(d, x, yb, w, h, wall, roof):
    d.rect(x, yb - h, w, h, 2, wall, sw=2)
    d.path("M%s %sL%s %sL%s %sZ" % (x - 3, yb - h + 1, x + w / 2, yb - h - h * 0.6, x + w + 3, yb - h + 1), roof, sw=2)
    d.rect(x + w * 0.3, yb - h * 0.7, w * 0.4, h * 0.35, 1.5, "#FFFFFF", sw=1.5, opacity=0.8)


def lemon_tree(d, x, yb, P):
    d.ellipse(x + 6, yb + 2, 60, 9, INK, ink=False, opacity=0.15)
    d.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (x - 12, yb, x - 6, yb - 80, x - 20, yb - 140, x + 4, yb - 140, x + 10, yb - 80, x + 14, yb),
           d.shade_h(P["trunk"], 0.25, 0.1))
    d.path("M%s %sQ%s %s %s %s" % (x - 2, yb - 120, x + 20, yb - 130, x + 34, yb - 150), None, P["trunk"], sw=7)
    blobs = [(-46, -170, 46), (28, -176, 48), (-6, -214, 54), (56, -140, 30), (-58, -126, 30)]
    fill = d.shade(P["leaf"], 0.3, 0.15)
    for bx, by, r in blobs:
        d.circle(x + bx, yb + by, r, fill)
    for bx, by, r in blobs:
        d.circle(x + bx, yb + by, r - 2.4, fill, ink=False)
    d.gloss(x - 22, yb - 246, 18, 9, 0.3)
    for (lx, ly, rot) in ((-40, -180, 20), (10, -220, -10), (40, -160, 30), (-10, -150, 0), (-62, -130, 40), (60, -130, -20), (22, -196, 10)):
        d.g("translate(%s %s) scale(0.5) rotate(%s 31 36)" % (x + lx - 15, yb + ly - 18, rot))
        lemon_shape(d, 31, 36, 23, 17, leaf=False)
        d.end()


def street_lamp(d, x, yb, P, lit):
    d.ellipse(x, yb, 14, 3.5, INK, ink=False, opacity=0.16)
    col = "#4A4F59"
    d.rect(x - 8, yb - 12, 16, 10, 3, col)
    d.rect(x - 3.5, yb - 150, 7, 140, 2, d.shade_h(col, 0.3, 0.1))
    d.path("M%s %sQ%s %s %s %s" % (x - 14, yb - 152, x, yb - 170, x + 14, yb - 152), None, col, sw=4)
    head = "#FFF3A0" if lit else "#FFF8E6"
    d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x - 12, yb - 140, x - 8, yb - 158, x + 8, yb - 158, x + 12, yb - 140), d.shade(head, 0.3, 0.05), sw=2.6)
    d.rect(x - 14, yb - 142, 28, 5, 2.5, col, sw=2)
    d.rect(x - 10, yb - 162, 20, 5, 2.5, col, sw=2)


def bench(d, x, yb, P):
    d.ellipse(x, yb, 40, 5, INK, ink=False, opacity=0.15)
    for u in (-30, 26):
        d.rect(x + u, yb - 22, 5, 22, 2, "#4A4F59", sw=2)
    d.rect(x - 38, yb - 28, 76, 8, 3, d.shade(WOOD, 0.3, 0.1), sw=2.4)
    d.rect(x - 38, yb - 44, 76, 8, 3, d.shade(WOOD, 0.3, 0.1), sw=2.4)


def backdrop(P, name, x0=0, y0=0, w=480, h=800):
    rng = random.Random(91)
    d = Doc(w, h, x0=x0, y0=y0)
    d.rect(0, 0, 480, 800, 0, d.lin(P["sky"]), ink=False)
    # soft rays around the title
    cx, cy, r, n = 240, 110, 560, 22
    for k in range(n):
        a = math.radians(k * 360 / n)
        a1, a2 = a - math.pi / n * 0.5, a + math.pi / n * 0.5
        d.path("M%s %sL%s %sL%s %sZ" % (cx, cy, f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)), f(cx + r * math.cos(a2)),
                                          f(cy + r * math.sin(a2))), P["burst"], ink=False, opacity=P["burst_op"] * 0.5)
    d.circle(cx, cy, 190, d.rad([("0%", "#FFFFFF", 0.55), ("100%", "#FFFFFF", 0.0)]), ink=False)
    if P["lit"]:
        # the setting sun behind the hills
        d.circle(330, 560, 120, d.rad([("0%", "#FFF3B0", 0.8), ("100%", "#FFB26B", 0.0)]), ink=False)
        d.circle(330, 560, 54, d.rad([("0%", "#FFF6C8"), ("60%", "#FFD27A"), ("100%", "#FF8A5B")], cx="40%", cy="35%", r="70%"), sw=3)
    # far hills with a few tiny houses
    d.path("M0 556Q90 500 190 536Q290 492 380 528Q440 506 480 516V660H0Z", d.shade(P["far_hill"], 0.15, 0.05))
    for k, (x, yb, s) in enumerate(((206, 538, 1.0), (232, 534, 0.8), (402, 528, 0.9), (430, 524, 1.1), (62, 526, 0.9))):
        far_house(d, x, yb, 16 * s, 13 * s, P["walls"][k % 5], P["roofs"][(k + 2) % 5])
    d.path("M0 600Q120 560 250 588Q380 556 480 576V660H0Z", d.shade(P["near_hill"], 0.15, 0.06))
    # the row of houses behind the sidewalk
    house(d, 6, 96, 82, P["walls"][0], P["roofs"][0], P, rng)
    house(d, 176, 108, 94, P["walls"][1], P["roofs"][1], P, rng, door="#5AA9E6")
    house(d, 300, 84, 72, P["walls"][2], P["roofs"][2], P, rng, windows=1)
    house(d, 394, 92, 88, P["walls"][3], P["roofs"][3], P, rng)
    # hedge and grass strip between the houses and the sidewalk
    d.rect(0, GROUND - 6, 480, WALK_TOP - GROUND + 8, 0, d.shade(P["grass"], 0.2, 0.1), ink=False)
    for x in range(-10, 480, 34):
        d.circle(x + 17, GROUND + 2, 14, P["hedge"], sw=2.4)
    d.rect(0, GROUND + 2, 480, WALK_TOP - GROUND - 2, 0, P["hedge"], ink=False)
    scenery.fence(d, 0, 480, WALK_TOP - 2, "#FFFFFF" if not P["lit"] else "#E6D9EE", 20)
    # the sidewalk: big slabs, side view
    d.rect(0, WALK_TOP, 480, KERB - WALK_TOP, 0, d.lin([("0%", light(P["walk"], 0.12)), ("100%", P["walk"])]), ink=False)
    d.line(0, WALK_TOP, 480, WALK_TOP, sw=3)
    for x in range(0, 500, 64):
        d.line(x + 20, WALK_TOP + 2, x + 6, KERB - 2, P["joint"], sw=2)
    d.line(0, WALK_TOP + 44, 480, WALK_TOP + 44, P["joint"], sw=2)
    d.rect(-4, KERB, 488, 12, 0, d.shade(P["kerb"], 0.3, 0.1))
    d.rect(-4, KERB + 12, 488, 800 - KERB - 12 + 4, 0, d.shade(P["road"], 0.1, 0.1))
    for x in range(10, 480, 70):
        d.rect(x, 786, 36, 6, 3, P["dash"], ink=False, opacity=0.9)
    # the things in front: lemon tree, lamp, bench, flowers
    lemon_tree(d, 74, 724, P)
    street_lamp(d, LAMP_X, 722, P, bool(P["lit"]))
    bench(d, 222, 700, P)
    for (x, y) in ((182, 642), (274, 644), (456, 650)):
        scenery.flower_patch(d, x, y, rng, 5)
    if not P["lit"]:
        d.circle(0, 0, 1, "#FFFFFF", ink=False, opacity=0)
    d.save(name)


def dusk():
    d = Doc(480, 800)
    d.rect(0, 440, 480, 360, 0, d.lin([("0%", "#3A2460", 0.0), ("40%", "#3A2460", 0.18), ("100%", "#2A1A4A", 0.32)]), ink=False)
    d.save("ui/menu_dusk")


# -- the stand, drawn straight on, in two layers around the lemon behind the counter --

SW, SH = 210, 200


def stand_back():
    d = Doc(SW, SH)
    # back wall between the posts
    d.rect(22, 64, 166, 80, 4, d.shade(light(WOOD, 0.35), 0.2, 0.1))
    for u in range(44, 188, 24):
        d.line(u, 66, u, 142, light(WOOD_D, 0.2), sw=1.6)
    # a shelf with lemon jars
    d.rect(26, 82, 158, 6, 2, WOOD_D, sw=2)
    for k, x in enumerate((34, 150, 168)):
        d.rect(x, 66, 14, 16, 3, "#DDEFF7", sw=2)
        d.circle(x + 7, 75, 4, LEMON, sw=1.5)
    # posts
    for x in (14, 186):
        d.rect(x, 34, 10, 110, 3, d.shade_h(WOOD_D, 0.3, 0.1))
    # awning: a roof band and scalloped stripes
    d.rect(4, 22, 202, 16, 5, d.shade(WOOD, 0.3, 0.1))
    n = 7
    wseg = 202 / n
    for i in range(n):
        x = 4 + i * wseg
        col = LEMON if i % 2 == 0 else "#FFFFFF"
        d.path("M%s 36h%sv14a%s %s 0 0 1 -%s 0z" % (f(x), f(wseg), f(wseg / 2), f(wseg * 0.36), f(wseg)), d.shade(col, 0.3, 0.1), sw=2.6)
    # the sign on top: a lemon on a board
    d.rect(62, 0, 86, 26, 8, d.shade(PAPER, 0.2, 0.05))
    d.g("translate(85 -10) scale(0.62)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()
    d.save("ui/menu_stand_back")


def stand_front():
    d = Doc(SW, SH)
    d.ellipse(105, 194, 100, 6, INK, ink=False, opacity=0.18)
    # counter front with planks and a big lemon
    d.rect(10, 134, 190, 56, 5, d.shade(WOOD, 0.25, 0.12))
    for u in range(30, 200, 24):
        d.line(u, 138, u, 186, WOOD_D, sw=2)
    d.circle(105, 162, 19, PAPER, sw=2.6)
    d.g("translate(90 145) scale(0.5)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()
    # counter top
    d.rect(4, 124, 202, 13, 4, d.shade(light(WOOD, 0.3), 0.3, 0.1))
    # pitcher, cups and a lemon bowl on the counter
    body = "M26 90H52Q56 90 56 94V96Q64 104 64 114Q64 126 54 126H30Q20 126 20 114Q20 104 28 96V94Q28 90 26 90Z"
    d.path("M56 98Q70 98 70 110Q70 120 60 121", None, sw=3)
    d.path(body, "#EAF6FB")
    d.path("M22 106H62Q63 110 63 114Q63 124 54 124H30Q21 124 21 114Q21 110 22 106Z", d.shade(LEMON, 0.3, 0.1), ink=False)
    d.path(body, None)
    d.gloss(32, 104, 4, 8, 0.6, rot=0)
    d.path("M120 124Q120 106 142 106Q164 106 164 124Z", d.shade("#FF8A5B", 0.3, 0.15))
    for k, x in enumerate((128, 140, 152)):
        d.g("translate(%s 96) scale(0.32)" % (x - 10))
        lemon_shape(d, 31, 36, 23, 17, leaf=False)
        d.end()
    for k in range(3):
        d.g("translate(%s %s) scale(0.5)" % (172, 100 - k * 4))
        cup_shape(d, 0, 0, 28, 46, straw=(k == 2), slice_=False)
        d.end()
    # price board leaning at the side
    d.rect(182, 150, 24, 36, 4, "#3B3F46", sw=2.4)
    coin_shape(d, 194, 166, 7)
    d.save("ui/menu_stand_front")


def string_lights():
    d = Doc(210, 60)
    d.path("M18 10Q105 42 192 10", None, INK, sw=2)
    for k in range(9):
        t = (k + 0.5) / 9
        x = 18 + (192 - 18) * t
        y = 10 + 4 * 32 * t * (1 - t) * 0.5 * 2
        d.circle(x, y + 6, 9, d.rad([("0%", "#FFF3B0", 0.9), ("100%", "#FFD27A", 0.0)]), ink=False)
        d.circle(x, y + 5, 3.6, "#FFE98A", sw=1.6)
    d.save("ui/string_lights")


def glow():
    d = Doc(120, 120)
    d.circle(60, 60, 60, d.rad([("0%", "#FFFBE0", 0.95), ("35%", "#FFE98A", 0.55), ("100%", "#FFD27A", 0.0)]), ink=False)
    d.save("ui/glow")


def birds():
    for name, up in (("ui/bird_up", True), ("ui/bird_down", False)):
        d = Doc(34, 20)
        if up:
            p = "M3 12Q9 2 17 11Q25 2 31 12"
        else:
            p = "M3 6Q9 16 17 10Q25 16 31 6"
        d.path(p, None, INK, sw=3)
        d.save(name)


def ribbon():
    d = Doc(400, 58)
    body = PINK
    # folded ends behind the band
    d.path("M30 16H4L16 32L4 48H30Z", dark(body, 0.25))
    d.path("M370 16H396L384 32L396 48H370Z", dark(body, 0.25))
    d.path("M30 16L44 8V40L30 48Z", dark(body, 0.45), sw=2.4)
    d.path("M370 16L356 8V40L370 48Z", dark(body, 0.45), sw=2.4)
    d.rect(40, 4, 320, 42, 8, d.shade(body, 0.3, 0.15))
    d.path("M48 11H352", None, "#FFFFFF", sw=1.6, opacity=0.6, stroke_dasharray="6 5")
    d.path("M48 39H352", None, "#FFFFFF", sw=1.6, opacity=0.6, stroke_dasharray="6 5")
    d.save("ui/ribbon")


def warning():
    d = Doc(64, 64)
    d.path(rounded_poly([(32, 6), (60, 56), (4, 56)], 7), d.shade(ORANGE, 0.35, 0.15))
    d.path("M32 22V38", None, INK, sw=10)
    d.path("M32 22V38", None, "#FFFFFF", sw=5)
    d.circle(32, 47, 4.5, "#FFFFFF", sw=2.6)
    d.save("ui/warning")


def slot_damaged():
    d = Doc(64, 64)
    # a torn save disk with a red badge
    d.path("M10 10H46L54 18V54H10Z", d.shade("#8A9099", 0.3, 0.12))
    d.rect(18, 10, 24, 14, 2, "#FFFFFF", sw=2.4)
    d.rect(16, 34, 32, 20, 3, PAPER, sw=2.4)
    d.path("M26 10L34 24L28 34L36 44L32 54", None, INK, sw=3)
    d.circle(50, 50, 11, d.shade(RED, 0.3, 0.15))
    d.path("M50 44V51", None, "#FFFFFF", sw=3.4)
    d.circle(50, 55.5, 1.6, "#FFFFFF", ink=False)
    d.save("ui/slot_damaged")


def arrow_down():
    d = Doc(64, 64)
    pts = [(32, 56), (8, 32), (22, 32), (22, 8), (42, 8), (42, 32), (56, 32)]
    d.path(rounded_poly(pts, 4), d.shade(LEMON, 0.35, 0.15))
    d.save("icon/arrow_down")


def season_locked():
    g1, g2 = "#E4E2DC", "#C9C6BE"
    d = Doc(300, 380)
    d.rect(4, 4, 292, 372, 16, d.shade(g1, 0.2, 0.06))
    d.rect(4, 4, 292, 56, 16, d.shade("#D5D2CA", 0.3, 0.1))
    d.rect(4, 44, 292, 16, 0, "#D5D2CA", ink=False)
    d.line(4, 60, 296, 60, sw=3)
    d.rect(4, 4, 292, 372, 16, None)
    px, py, pw, ph = 20, 76, 260, 200
    d.rect(px, py, pw, ph, 10, d.lin([("0%", "#B9B6C2"), ("100%", "#DAD7DF")]))
    for x, w, h in ((30, 44, 110), (78, 40, 80), (196, 44, 100), (244, 30, 70)):
        d.rect(x, 262 - h, w, h, 3, g2, sw=2.4)
    d.rect(px + 1.5, 240, pw - 3, 34.5, 0, "#9A9AA2", ink=False)
    d.circle(150, 176, 58, "#FFFFFF", ink=False, opacity=0.5)
    lock_shape(d, 150, 172, 1.7)
    d.rect(px, py, pw, ph, 10, None)
    for k in range(2):
        star_shape(d, 132 + k * 36, 330, 16, col="#C9C6BE")
    d.save("ui/season2_card_locked")


if __name__ == "__main__":
    backdrop(DAY, "ui/menu_day")
    backdrop(EVENING, "ui/menu_evening")
    # the options panel's pictures of the two variants: the street part of each
    backdrop(DAY, "ui/menu_thumb_day", 0, 440, 480, 200)
    backdrop(EVENING, "ui/menu_thumb_evening", 0, 440, 480, 200)
    dusk()
    stand_back()
    stand_front()
    string_lights()
    glow()
    birds()
    ribbon()
    warning()
    slot_damaged()
    arrow_down()
    season_locked()
