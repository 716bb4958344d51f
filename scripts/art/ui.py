"""Announcements, flags, the lemon emblem and mascot, menu backdrops and season cards."""
import math
import random
from svglib import *
from icons1 import lemon_shape, cup_shape, coin_shape, star_shape, heart_shape, heart_path
from icons2 import trophy, flask, lock_shape
import scenery
import deco
from weather import cloud_shape, sun_shape

BLUE = "#4F86F7"


def burst(d, cx, cy, r, col="#FFE98A", n=16, op=0.8):
    d.circle(cx, cy, r, d.rad([("0%", "#FFFBE0"), ("100%", col, 0.0)]), ink=False)
    for k in range(n):
        a = math.radians(k * 360 / n)
        a1, a2 = a - math.pi / n * 0.5, a + math.pi / n * 0.5
        d.path("M%s %sL%s %sL%s %sZ" % (f(cx), f(cy), f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)), f(cx + r * math.cos(a2)),
                                          f(cy + r * math.sin(a2))), col, ink=False, opacity=op * 0.5)


def sparkle(d, x, y, r, col="#FFFFFF"):
    d.path(rounded_poly(star_pts(x, y, r, r * 0.32, n=4), 1), col, sw=2)


def A():
    d = Doc(160, 160)
    burst(d, 80, 80, 78)
    return d


def announcements():
    d = A()
    trophy(d, 80, 18, 1.9)
    sparkle(d, 28, 40, 9)
    sparkle(d, 134, 56, 7, LEMON)
    d.save("announce/trophy")

    d = A()
    # a full pitcher with a heart and stars
    body = "M52 40L104 40Q110 40 110 46L110 52Q124 72 124 96Q124 132 100 132L58 132Q34 132 34 96Q34 72 48 52L48 46Q48 40 52 40Z"
    d.path("M48 46L36 36Q33 33 38 32H54", None, sw=3)
    d.path(body, d.lin([("0%", "#FFFFFF"), ("100%", "#DDEFF7")]))
    d.path("M40 74L118 74Q120 84 120 96Q120 128 100 128L58 128Q38 128 38 96Q38 84 40 74Z", d.shade(LEMON, 0.3, 0.12), ink=False)
    d.path(body, None)
    d.path("M110 58Q140 58 140 84Q140 108 118 112", None, sw=4)
    heart_shape(d, 79, 100, 16)
    for (x, y, r) in ((30, 30, 10), (132, 30, 8), (140, 130, 9)):
        star_shape(d, x, y, r)
    d.save("announce/perfect_recipe")

    d = A()
    tag(d, 80, 84, 1.6, LEMON)
    percent(d, 86, 84, 1.0)
    d.path("M30 128L50 144L70 128", None, LEAF, sw=6)
    d.path("M50 104V144", None, LEAF, sw=6)
    d.save("announce/discount")

    d = A()
    tag(d, 86, 92, 1.4, PINK)
    # a happy customer face on the tag
    d.circle(92, 92, 16, "#FFDFC4", sw=2.6)
    d.ellipse(87, 89, 2, 2.6, INK, ink=False)
    d.ellipse(97, 89, 2, 2.6, INK, ink=False)
    d.path("M85 97Q92 103 99 97", None, sw=2.4)
    d.path("M76 86Q78 74 92 74Q106 74 108 86Q100 80 92 82Q84 80 76 86Z", "#7A4A2A", sw=2.4)
    heart_shape(d, 128, 36, 14)
    coin_shape(d, 36, 130, 14)
    d.save("announce/customer_price")

    d = A()
    for k, x in enumerate((34, 64, 94)):
        d.g("translate(%s 56) scale(0.9)" % (x - 14))
        cup_shape(d, 14, 22, 36, 36, straw=(k == 1), slice_=(k == 1))
        d.end()
    plus(d, 126, 44, 22)
    d.save("announce/cups_plus")

    d = A()
    postcard_mini(d, 20, 40, 120, 84)
    pin(d, 112, 46, 1.2)
    sparkle(d, 30, 30, 9, LEMON)
    d.save("announce/new_location")

    d = A()
    postcard_mini(d, 20, 40, 120, 84, dark_=True)
    d.circle(80, 82, 28, "#2A1E3A", sw=3)
    qm = "M70 76Q70 64 80 64Q90 64 90 72Q90 77 85 80Q81 82 81 87"
    d.path(qm, None, INK, sw=10)
    d.path(qm, None, LEMON, sw=5.5)
    d.circle(81, 97, 4.5, LEMON, sw=2.6)
    sparkle(d, 132, 30, 9, LEMON)
    sparkle(d, 24, 132, 7)
    d.save("announce/secret_location")

    d = A()
    d.g("translate(28 20) scale(1.6)")
    flask(d, 0, 0, col=LEAF)
    d.end()
    d.circle(122, 118, 22, d.shade(LEAF, 0.3, 0.15))
    d.path("M110 118L119 127L134 110", None, INK, sw=9)
    d.path("M110 118L119 127L134 110", None, "#FFFFFF", sw=4.5)
    d.save("announce/research_done")

    d = A()
    # second season: two suns rising over hills, with a ribbon
    d.path("M10 120Q50 86 90 108Q124 88 150 110V140Q80 150 10 140Z", d.shade(GRASS, 0.2, 0.1))
    sun_shape(d, 56, 72, 22, rays=10, ray_in=1.2, ray_out=1.55)
    sun_shape(d, 106, 60, 26, rays=10, ray_in=1.2, ray_out=1.55)
    ribbon(d, 80, 126, 120)
    for k, x in enumerate((64, 96)):
        star_shape(d, x, 126, 9)
    d.save("announce/season2")


def tag(d, cx, cy, s, col):
    d.g("translate(%s %s) scale(%s)" % (cx, cy, s))
    d.path(rounded_poly([(-44, 0), (-24, -30), (40, -30), (40, 30), (-24, 30)], 6), d.shade(col, 0.35, 0.12), sw=3 / s)
    d.circle(-24, 0, 6, "#FFFFFF", sw=3 / s)
    d.path("M-24 -6Q-36 -30 -50 -36", None, sw=2.5 / s)
    d.end()


def percent(d, cx, cy, s):
    d.g("translate(%s %s) scale(%s)" % (cx, cy, s))
    for sw_, col in ((9, INK), (4.5, "#FFFFFF")):
        d.path("M14 -20L-14 20", None, col, sw=sw_)
        d.circle(-12, -13, 7, None, col, sw=sw_)
        d.circle(12, 13, 7, None, col, sw=sw_)
    d.end()


def plus(d, cx, cy, r):
    w = r * 0.36
    pts = [(cx - w, cy - r), (cx + w, cy - r), (cx + w, cy - w), (cx + r, cy - w), (cx + r, cy + w), (cx + w, cy + w), (cx + w, cy + r),
           (cx - w, cy + r), (cx - w, cy + w), (cx - r, cy + w), (cx - r, cy - w), (cx - w, cy - w)]
    d.path(rounded_poly(pts, 3), d.shade(LEAF, 0.35, 0.15))


def pin(d, x, y, s):
    d.g("translate(%s %s) scale(%s)" % (x, y, s))
    d.path("M0 -24Q-16 -24 -16 -8Q-16 4 0 20Q16 4 16 -8Q16 -24 0 -24Z", d.shade(RED, 0.3, 0.15), sw=3 / s)
    d.circle(0, -8, 6, "#FFFFFF", sw=2.4 / s)
    d.end()


def ribbon(d, cx, cy, w):
    d.path("M%s %sl-14 -8l6 14l-6 14l14 -8z" % (cx - w / 2 + 4, cy - 6), dark(RED, 0.2))
    d.path("M%s %sl14 -8l-6 14l6 14l-14 -8z" % (cx + w / 2 - 4, cy - 6), dark(RED, 0.2))
    d.rect(cx - w / 2 + 4, cy - 14, w - 8, 24, 6, d.shade(RED, 0.3, 0.15))


def postcard_mini(d, x, y, w, h, dark_=False):
    d.rect(x, y, w, h, 8, PAPER, transform="rotate(-4 %s %s)" % (x + w / 2, y + h / 2))
    d.g("rotate(-4 %s %s)" % (x + w / 2, y + h / 2))
    sky = ("#241A3D", "#6B4C9A") if dark_ else (SKY_T, SKY_H)
    d.rect(x + 8, y + 8, w - 16, h - 16, 4, d.lin([("0%", sky[0]), ("100%", sky[1])]), sw=2)
    d.path("M%s %sQ%s %s %s %sQ%s %s %s %sV%sH%sZ" % (x + 8, y + h - 26, x + w * 0.3, y + h - 42, x + w * 0.5, y + h - 30, x + w * 0.75, y + h - 18,
                                                   x + w - 8, y + h - 32, y + h - 8, x + 8), "#3A2E55" if dark_ else GRASS, sw=2)
    d.end()


# -- flags -------------------------------------------------------------------------------

def flag(name, body):
    d = Doc(96, 64)
    d.rect(4, 4, 88, 56, 8, "#FFFFFF", ink=False)
    body(d)
    d.rect(4, 4, 88, 56, 8, None, INK, sw=3)
    d.rect(10, 9, 36, 5, 2.5, "#FFFFFF", ink=False, opacity=0.35)
    d.save(name)


def stripes_h(d, cols):
    h = 56 / len(cols)
    for k, c in enumerate(cols):
        if k == 0:
            d.path("M4 %sV12Q4 4 12 4H84Q92 4 92 12V%sZ" % (4 + h, 4 + h), c, ink=False)
        elif k == len(cols) - 1:
            d.path("M4 %sV52Q4 60 12 60H84Q92 60 92 52V%sZ" % (4 + k * h, 4 + k * h), c, ink=False)
        else:
            d.rect(4, 4 + k * h, 88, h, 0, c, ink=False)


def stripes_v(d, cols):
    w = 88 / len(cols)
    for k, c in enumerate(cols):
        x = 4 + k * w
        if k == 0:
            d.path("M%s 4H12Q4 4 4 12V52Q4 60 12 60H%sZ" % (x + w, x + w), c, ink=False)
        elif k == len(cols) - 1:
            d.path("M%s 4H84Q92 4 92 12V52Q92 60 84 60H%sZ" % (x, x), c, ink=False)
        else:
            d.rect(x, 4, w, 56, 0, c, ink=False)


def flags():
    def en(d):
        navy, red = "#1F3A8A", "#D0312D"
        d.rect(4, 4, 88, 56, 8, navy, ink=False)
        for sw_, col in ((14, "#FFFFFF"), (5, red)):
            d.path("M8 8L88 56M88 8L8 56", None, col, sw=sw_)
        d.rect(4, 24, 88, 16, 0, "#FFFFFF", ink=False)
        d.rect(40, 4, 16, 56, 0, "#FFFFFF", ink=False)
        d.rect(4, 27, 88, 10, 0, red, ink=False)
        d.rect(43, 4, 10, 56, 0, red, ink=False)
    flag("ui/flag_en", en)
    flag("ui/flag_de", lambda d: stripes_h(d, ["#2A2A2A", "#D0312D", "#FFCE00"]))
    flag("ui/flag_in", lambda d: stripes_h(d, ["#D0312D", "#FFFFFF"]))

    def es(d):
        stripes_h(d, ["#C8102E", "#FFC400", "#FFC400", "#C8102E"])
        d.rect(4, 18, 88, 28, 0, "#FFC400", ink=False)
    flag("ui/flag_es", es)
    flag("ui/flag_it", lambda d: stripes_v(d, ["#009246", "#FFFFFF", "#CE2B37"]))
    flag("ui/flag_pl", lambda d: stripes_h(d, ["#FFFFFF", "#DC143C"]))
    flag("ui/flag_fr", lambda d: stripes_v(d, ["#0055A4", "#FFFFFF", "#EF4135"]))


# -- emblem and mascot ---------------------------------------------------------------------

def logo():
    d = Doc(200, 200)
    burst(d, 100, 100, 96, n=20)
    d.circle(100, 100, 70, d.shade(LEAF, 0.3, 0.15))
    d.circle(100, 100, 60, None, "#FFFFFF", sw=3, opacity=0.6)
    d.g("translate(34 36) scale(2.1)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()
    sparkle(d, 156, 48, 10)
    sparkle(d, 44, 156, 7)
    d.save("ui/logo_lemon")


def mascot_body(d, pose):
    """A friendly lemon with arms and legs, in a 160 x 200 box, feet at y 192."""
    # legs and shoes
    for x in (66, 94):
        d.path("M%s 160V182" % x, None, INK, sw=6)
        d.path("M%s 176Q%s 170 %s 170Q%s 170 %s 182Q%s 190 %s 190Q%s 190 %s 182Z" % (x - 10, x - 10, x, x + 14, x + 16, x + 16, x + 6, x - 10, x - 10),
               d.shade(RED, 0.3, 0.15))
    # back arm first for the waving pose
    arms = {"idle": [((16, 112), (6, 126), (8, 142)), ((144, 112), (154, 126), (152, 142))],
            "wave": [((16, 112), (6, 126), (8, 142)), ((144, 96), (162, 82), (164, 56))],
            "point": [((16, 112), (6, 126), (8, 142)), ((144, 104), (158, 100), (166, 96))]}[pose]
    # body
    d.g("translate(80 104)")
    d.path("M-68 0Q-70 -14 -62 -20Q-56 -62 0 -66Q56 -62 62 -20Q70 -14 68 0Q70 14 62 20Q56 62 0 66Q-56 62 -62 20Q-70 14 -68 0Z",
           d.shade(LEMON, 0.45, 0.15))
    d.path("M-44 -34Q-30 -54 -4 -56", None, "#FFFFFF", sw=6, opacity=0.6)
    for (x, y) in ((-40, 30), (30, -40), (44, 24), (-20, 48)):
        d.circle(x, y, 2.2, LEMON_D, ink=False)
    # face
    d.ellipse(-20, -8, 8, 11, "#FFFFFF", sw=2.6)
    d.ellipse(20, -8, 8, 11, "#FFFFFF", sw=2.6)
    d.ellipse(-18, -6, 4.5, 6.5, INK, ink=False)
    d.ellipse(22, -6, 4.5, 6.5, INK, ink=False)
    d.circle(-16, -9, 1.8, "#FFFFFF", ink=False)
    d.circle(24, -9, 1.8, "#FFFFFF", ink=False)
    d.ellipse(-36, 12, 8, 5, PINK, ink=False, opacity=0.55)
    d.ellipse(36, 12, 8, 5, PINK, ink=False, opacity=0.55)
    d.path("M-16 14Q0 34 16 14Q0 20 -16 14Z", "#8C2F3A", sw=2.6)
    d.end()
    # leaf on top
    d.path("M80 40Q78 30 84 24", None, WOOD_D, sw=4)
    d.path("M84 26Q100 6 124 14Q110 34 84 26Z", d.shade(LEAF, 0.3, 0.1))
    d.path("M86 25Q104 18 120 15", None, LEAF_D, sw=1.6)
    # arms over the body's edge, white-gloved hands
    for (a, b, c) in arms:
        d.path("M%s %sQ%s %s %s %s" % (a[0], a[1], b[0], b[1], c[0], c[1]), None, INK, sw=6)
    for (a, b, c) in arms:
        d.circle(c[0], c[1], 9, "#FFFFFF")
    if pose == "point":
        d.path("M168 94L173 92.5", None, INK, sw=9)
        d.path("M168 94L172.5 92.7", None, "#FFFFFF", sw=4)
    if pose == "wave":
        d.path("M150 44Q152 36 158 33M172 42Q175 50 172 56", None, sw=2.6)


def mascots():
    for name, pose in (("ui/mascot", "idle"), ("ui/mascot_wave", "wave"), ("ui/mascot_point", "point")):
        d = Doc(180, 200)
        d.g("translate(5 0)")
        d.ellipse(80, 192, 50, 7, INK, ink=False, opacity=0.15)
        mascot_body(d, pose)
        d.end()
        d.save(name)


# -- backdrops of the menus ---------------------------------------------------------------

def menu_bg():
    rng = random.Random(51)
    d = Doc(480, 800)
    d.rect(0, 0, 480, 800, 0, d.lin([("0%", SKY_T), ("55%", SKY_H), ("100%", "#FFF3C4")]), ink=False)
    burst(d, 240, 250, 330, col="#FFFFFF", n=24, op=0.35)
    cloud_shape(d, 30, 120, 120, 48)
    cloud_shape(d, 330, 80, 110, 44)
    cloud_shape(d, 360, 330, 90, 36)
    d.path("M0 560Q120 490 250 540Q360 490 480 530V800H0Z", d.shade("#9ED98F", 0.2, 0.05))
    d.path("M0 620Q140 570 260 610Q380 580 480 610V800H0Z", d.shade(GRASS, 0.2, 0.1))
    # a lemon tree on the left, a stand on the right
    d.rect(62, 500, 18, 130, 6, d.shade_h(WOOD_D, 0.25, 0.1))
    for bx, by, r in ((40, 470, 44), (110, 470, 40), (74, 420, 50)):
        d.circle(bx, by, r, d.shade(LEAF, 0.3, 0.15))
    for bx, by, r in ((40, 470, 44), (110, 470, 40), (74, 420, 50)):
        d.circle(bx, by, r - 2.5, d.shade(LEAF, 0.3, 0.15), ink=False)
    for (x, y) in ((40, 440), (90, 410), (116, 480), (60, 490), (70, 380)):
        d.g("translate(%s %s) scale(0.42) rotate(20 31 36)" % (x - 13, y - 15))
        lemon_shape(d, 31, 36, 23, 17, leaf=False)
        d.end()
    d.ellipse(372, 616, 80, 10, INK, ink=False, opacity=0.15)
    d.g("translate(296 476)")
    wood_mini(d)
    d.end()
    for x, y in ((180, 700), (420, 730), (300, 660)):
        scenery.flower_patch(d, x, y, rng, 5)
    d.save("ui/menu_bg")


def management_bg():
    d = Doc(480, 800)
    d.rect(0, 0, 480, 800, 0, d.lin([("0%", "#FFF6D6"), ("100%", "#FFE9A8")]), ink=False)
    # soft diagonal stripes and lemon slices, low contrast so panels read on top
    for k in range(-10, 20):
        d.path("M%s 0L%s 0L%s 800L%s 800Z" % (k * 60, k * 60 + 26, k * 60 + 26 - 480, k * 60 - 480), "#FFFFFF", ink=False, opacity=0.25)
    rng = random.Random(52)
    for _ in range(14):
        x, y, r = rng.random() * 480, rng.random() * 800, 14 + rng.random() * 12
        d.circle(x, y, r, LEMON, ink=False, opacity=0.25)
        d.circle(x, y, r * 0.72, "#FFFFFF", ink=False, opacity=0.25)
    d.rect(0, 720, 480, 80, 0, d.lin([("0%", "#9ED98F", 0.0), ("100%", "#9ED98F", 0.5)]), ink=False)
    d.save("ui/management_bg")


def dayend_bg():
    d = Doc(480, 800)
    d.rect(0, 0, 480, 800, 0, d.lin([("0%", "#5B4B9A"), ("45%", "#FF8A65"), ("75%", "#FFD27A"), ("100%", "#FFE9A8")]), ink=False)
    d.circle(240, 520, 90, d.rad([("0%", "#FFF6B0"), ("60%", "#FFD93B"), ("100%", ORANGE)]), ink=False)
    burst(d, 240, 520, 360, col="#FFF3C4", n=20, op=0.35)
    cloud_shape(d, 40, 200, 130, 46, top="#FFD7C2", bottom="#E8A08A")
    cloud_shape(d, 320, 300, 120, 40, top="#FFD7C2", bottom="#E8A08A")
    d.path("M0 560Q120 520 240 548Q360 520 480 552V800H0Z", d.shade("#6FB15F", 0.15, 0.1))
    d.path("M0 640Q140 610 260 636Q380 612 480 640V800H0Z", d.shade("#5C9E50", 0.15, 0.12))
    for x, yb, s in ((60, 600, 0.9), (420, 606, 1.0), (110, 610, 0.7)):
        scenery.tree(d, x, yb, s, leaf="#4E9A52")
    d.save("ui/dayend_bg")


def season_card(name, season):
    d = Doc(300, 380)
    d.rect(4, 4, 292, 372, 16, d.shade(PAPER, 0.2, 0.06))
    d.rect(4, 4, 292, 56, 16, d.shade(LEMON, 0.35, 0.1))
    d.rect(4, 44, 292, 16, 0, LEMON, ink=False)
    d.line(4, 60, 296, 60, sw=3)
    d.rect(4, 4, 292, 372, 16, None)
    # picture window, text goes below it
    px, py, pw, ph = 20, 76, 260, 200
    if season == 1:
        d.rect(px, py, pw, ph, 10, d.lin([("0%", SKY_T), ("100%", SKY_H)]))
        sun_shape(d, 230, 120, 22, rays=10, ray_in=1.2, ray_out=1.6)
        cloud_shape(d, 40, 96, 70, 28)
        d.path("M%s 220Q90 196 150 214Q210 190 %s 210V%sH%sZ" % (px + 1.5, px + pw - 1.5, py + ph - 1.5, px + 1.5), d.shade(GRASS, 0.2, 0.1), ink=False)
        scenery.house(d, 46, 232, 62, 44, "#FFE7A3", RED, door="#5AA9E6")
        scenery.tree(d, 130, 236, 0.8)
        d.g("translate(160 140) scale(0.72)")
        wood_mini(d)
        d.end()
    else:
        d.rect(px, py, pw, ph, 10, d.lin([("0%", "#FF9F6B"), ("100%", "#FFE1A8")]))
        sun_shape(d, 150, 170, 30, rays=12, ray_in=1.2, ray_out=1.5)
        from backdrops import block
        for x, w, h, c in ((30, 44, 110, "#B7A7E0"), (78, 40, 80, "#9CC3E6"), (196, 44, 100, "#F2A2B3"), (244, 30, 70, "#BFD9A6")):
            block(d, x, 262, w, h, c, win="#FFF3C4")
        d.rect(px + 1.5, 240, pw - 3, 34.5, 0, d.shade("#6B6F76", 0.2, 0.1), ink=False)
        for x in range(34, 270, 34):
            d.rect(x, 255, 18, 4, 2, "#FFFFFF", ink=False)
        d.g("translate(118 172) scale(0.5)")
        lemon_house_mini(d)
        d.end()
    d.rect(px, py, pw, ph, 10, None)
    # season number as stars
    for k in range(season):
        star_shape(d, 150 - (season - 1) * 18 + k * 36, 330, 16)
    d.save(name)


def wood_mini(d):
    # a compact wooden stand drawn straight on
    d.rect(20, 80, 110, 60, 5, d.shade(WOOD, 0.25, 0.12))
    for u in range(40, 130, 22):
        d.line(u, 84, u, 136, WOOD_D, sw=2)
    d.rect(12, 72, 126, 12, 4, light(WOOD, 0.25))
    d.line(24, 72, 24, 24, sw=4)
    d.line(126, 72, 126, 24, sw=4)
    for i in range(6):
        d.path("M%s 10h22v12a11 8 0 0 1 -22 0z" % (9 + i * 22), LEMON if i % 2 == 0 else "#FFFFFF", sw=2.6)
    d.g("translate(52 92) scale(0.7)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()


def lemon_house_mini(d):
    d.path("M18 150Q4 118 20 84Q38 40 88 38Q140 38 156 84Q168 120 152 150Z", d.shade(LEMON, 0.4, 0.15), sw=5)
    d.path("M86 40Q84 30 90 24", None, WOOD_D, sw=6)
    d.path("M90 26Q104 8 128 14Q116 34 90 26Z", d.shade(LEAF, 0.3, 0.1), sw=5)
    d.path("M28 100Q30 86 44 86H96Q104 86 104 96V112H28Z", "#6B3E1F", sw=5)
    d.rect(26, 110, 82, 10, 3, d.shade(WOOD, 0.3, 0.1), sw=5)
    d.path("M118 150V118Q118 104 130 104Q142 104 142 118V150Z", d.shade(WOOD, 0.2, 0.15), sw=5)


def paper_texture():
    rng = random.Random(53)
    d = Doc(256, 256)
    d.rect(0, 0, 256, 256, 0, PAPER, ink=False)
    for _ in range(70):
        x, y = rng.random() * 256, rng.random() * 256
        a = rng.random() * 180
        l = 6 + rng.random() * 14
        d.line(x, y, x + l * math.cos(math.radians(a)), y + l * math.sin(math.radians(a)), PAPER_E, sw=1.2, opacity=0.6)
    for _ in range(30):
        d.circle(rng.random() * 256, rng.random() * 256, 1 + rng.random() * 2, "#FFFFFF", ink=False, opacity=0.6)
    d.save("ui/paper_texture")


if __name__ == "__main__":
    announcements(); flags(); logo(); mascots(); menu_bg(); management_bg(); dayend_bg()
    season_card("ui/season1_card", 1); season_card("ui/season2_card", 2); paper_texture()
