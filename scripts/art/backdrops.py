"""The other location backdrops (480 x 800). All share the path geometry of the neighbourhood:
free ground is the top triangle (x 140-430 above y 160), the right wedge (x 375-480, y 150-275),
the left wedge (x 0-120, y 190-330), the middle right between road and corridor
(x 260-480, y 420-600) and the bottom left (x 0-260, y 600-712)."""
import math
import random
from svglib import *
import scenery
import deco
from street import ground_base, mow_stripes
from weather import cloud_shape, sun_shape

NEON_P, NEON_C = deco.NEON_P, deco.NEON_C


def put(d, fn, x, y, s=1.0, **kw):
    d.g("translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))
    fn(d, 0, 0, **kw)
    d.end()


def block(d, x, yb, w, h, col, win="#BFE8FF", rows=None, cols=None, roof=None, lit=None, rng=None):
    """Flat-roofed city block with a grid of windows."""
    d.rect(x, yb - h, w, h, 3, d.shade(col, 0.25, 0.12))
    if roof:
        d.rect(x - 3, yb - h - 6, w + 6, 8, 3, roof)
    cols = cols or max(2, int(w // 18))
    rows = rows or max(2, int(h // 22))
    ww, wh = w / cols * 0.55, h / rows * 0.5
    paths = {}
    for r in range(rows - (1 if h > 60 else 0)):
        for c in range(cols):
            wx = x + (c + 0.22) * w / cols
            wy = yb - h + 8 + r * (h - 10) / rows
            colw = win
            if lit is not None and rng is not None:
                colw = lit if rng.random() < 0.55 else win
            paths[colw] = paths.get(colw, "") + "M%s %sh%sv%sh%sz" % (f(wx), f(wy), f(ww), f(wh), f(-ww))
    # all windows of one colour in one path keeps the file small
    for colw, p in paths.items():
        d.path(p, colw, sw=2)


def shop(d, x, yb, w, h, wall, aw1, aw2="#FFFFFF", window="#BFE8FF", sign=None):
    d.rect(x, yb - h, w, h, 3, d.shade(wall, 0.25, 0.12))
    d.rect(x - 2, yb - h - 6, w + 4, 8, 3, dark(wall, 0.2))
    # shop window and door
    d.rect(x + 6, yb - h * 0.48, w * 0.5, h * 0.4, 3, window, sw=2.4)
    d.path("M%s %sl%s %s" % (x + 10, yb - h * 0.2, w * 0.14, -h * 0.22), None, "#FFFFFF", sw=2, opacity=0.7)
    d.rect(x + w * 0.66, yb - h * 0.5, w * 0.24, h * 0.5, 3, dark(wall, 0.35), sw=2.4)
    # striped awning
    n = 5
    sw_ = w / n
    for i in range(n):
        d.path("M%s %sh%sv%sa%s %s 0 0 1 %s 0z" % (f(x + i * sw_), f(yb - h * 0.66), f(sw_), f(10), f(sw_ / 2), f(sw_ / 3), f(-sw_)),
               aw1 if i % 2 == 0 else aw2, sw=2)
    if sign:
        d.rect(x + w * 0.2, yb - h * 0.92, w * 0.6, h * 0.16, 4, sign, sw=2.2)
    # upstairs windows
    for k in range(2):
        d.rect(x + w * (0.15 + 0.45 * k), yb - h * 0.9 + (h * 0.2 if sign else 0), w * 0.25, h * 0.14, 2, window, sw=2) if not sign else None


def stars(d, rng, n, y0, y1, col="#FFFFFF"):
    for _ in range(n):
        x, y = rng.random() * 480, y0 + rng.random() * (y1 - y0)
        r = 1 + rng.random() * 1.4
        d.path("M%s %sl%s %sl%s %sl%s %sz" % (f(x), f(y - r * 2), f(r * 0.6), f(r * 1.4), f(r * 1.4), f(r * 0.6), f(-r * 2), f(0)), col,
               ink=False, opacity=0.9) if r > 2 else d.circle(x, y, r, col, ink=False, opacity=0.85)


def tiles(d, col, y0=200, step=40, op=0.5):
    """A diagonal grid of paving joints over the whole ground (one path keeps the file small)."""
    p = ""
    for k in range(-14, 26):
        c = k * step
        p += "M0 %sL480 %s" % (f(y0 + c), f(y0 + c - 288))
        p += "M0 %sL480 %s" % (f(y0 + c - 400), f(y0 + c - 112))
    d.path(p, None, col, sw=1.5, opacity=op)


def sky_clouds(d, rng, n=2, top="#FFFFFF"):
    for k in range(n):
        x = 160 + rng.random() * 260
        y = 78 + rng.random() * 40
        cloud_shape(d, x - 40, y - 16, 80, 30, top=top)


# -- season 1 -------------------------------------------------------------------------------

def bg_skatepark():
    rng = random.Random(31)
    d = Doc(480, 800)
    ground_base(d, grass="#C9CCD2", horizon=150)
    sky_clouds(d, rng, 1)
    # low city line behind a chain fence
    for x, w, h, c in ((140, 50, 70, "#B9C4D2"), (192, 40, 90, "#A7B5C6"), (236, 60, 60, "#C9D2DE"), (300, 44, 84, "#B9C4D2"), (348, 56, 66, "#A7B5C6")):
        block(d, x, 168, w, h, c, win="#E8F4FF")
    d.rect(0, 150, 480, 650, 0, d.lin([("0%", "#D9DCE2"), ("100%", "#AEB3BC")]), ink=False)
    # chain-link fence along the top
    d.rect(120, 118, 360, 40, 0, "#FFFFFF", ink=False, opacity=0.15)
    for x in range(120, 480, 12):
        d.line(x, 118, x + 12, 158, "#8A9099", sw=1.2, opacity=0.7)
        d.line(x + 12, 118, x, 158, "#8A9099", sw=1.2, opacity=0.7)
    d.line(120, 118, 480, 118, "#6B6F76", sw=3)
    for x in range(130, 480, 70):
        d.line(x, 116, x, 160, "#6B6F76", sw=3)
    # painted shapes on the concrete
    for (x, y, r, c) in ((60, 660, 30, PINK), (200, 690, 22, "#4FB3F6"), (380, 500, 26, LEMON), (30, 250, 24, LEAF), (440, 200, 20, ORANGE)):
        d.circle(x, y, r, c, ink=False, opacity=0.35)
        d.circle(x, y, r * 0.55, "#FFFFFF", ink=False, opacity=0.25)
    tiles(d, "#B3B8C0", 200, 64, 0.6)
    # a bowl at the bottom left: coping rim, painted inside, shaded toward the bottom
    d.ellipse(120, 672, 104, 36, "#E4E8EE")
    d.ellipse(120, 674, 92, 28, d.lin([("0%", "#8FA3B8"), ("100%", "#D9E2EA")]))
    d.ellipse(120, 680, 60, 14, "#FFFFFF", ink=False, opacity=0.25)
    d.path("M40 664Q120 640 200 664", None, "#FFFFFF", sw=2.5, opacity=0.7)
    put(d, deco.skate_ramp, 410, 548, 1.0)
    put(d, deco.skate_ramp, 440, 262, 0.75)
    put(d, deco.skateboard, 300, 470, 0.9)
    put(d, deco.trashcan, 250, 705, 0.75)
    for (x, y) in ((282, 520), (300, 534)):
        d.path("M%s %sl7 -22l7 22z" % (x, y), ORANGE, sw=2)
        d.rect(x - 2, y - 2, 18, 4, 2, ORANGE, sw=2)
    scenery.tree(d, 170, 150, 0.8)
    scenery.tree(d, 420, 150, 0.85)
    scenery.tree(d, 40, 330, 0.8)
    d.save("street/bg_skatepark")


def bg_innenstadt():
    rng = random.Random(32)
    d = Doc(480, 800)
    ground_base(d, grass="#E6DCC6", horizon=170)
    block(d, 140, 175, 60, 110, "#F3B27A", roof=dark("#F3B27A", 0.3))
    block(d, 204, 175, 56, 140, "#9CC3E6", roof=dark("#9CC3E6", 0.3))
    # clock tower in the middle
    d.rect(266, 45, 40, 130, 3, d.shade("#E8D7B0", 0.25, 0.12))
    d.path(rounded_poly([(262, 48), (286, 10), (310, 48)], 3), d.shade("#4FAE57", 0.2, 0.1))
    d.circle(286, 70, 13, "#FFFFFF")
    d.line(286, 70, 286, 61, sw=2.4)
    d.line(286, 70, 292, 73, sw=2.4)
    for k in range(3):
        d.rect(274, 96 + k * 22, 24, 14, 6, "#BFE8FF", sw=2.2)
    block(d, 312, 175, 58, 120, "#F2A2B3", roof=dark("#F2A2B3", 0.3))
    block(d, 374, 175, 70, 96, "#BFD9A6", roof=dark("#BFD9A6", 0.3))
    block(d, 392, 268, 88, 90, "#F7D774", roof=dark("#F7D774", 0.3))
    block(d, 0, 330, 96, 100, "#B7A7E0", roof=dark("#B7A7E0", 0.3))
    tiles(d, "#C7BCA8", 200, 40, 0.55)
    put(d, deco.fountain, 360, 560, 0.85)
    put(d, deco.planter, 60, 690, 0.8)
    put(d, deco.bench, 170, 690, 0.75)
    put(d, deco.planter, 450, 460, 0.6)
    d.save("street/bg_innenstadt")


def bg_mall():
    rng = random.Random(33)
    d = Doc(480, 800)
    ground_base(d, grass="#EDE7DA", horizon=170)
    # the mall front across the top
    d.rect(120, 60, 360, 120, 4, d.shade("#F6F1E6", 0.3, 0.1))
    d.rect(120, 52, 360, 14, 4, d.shade(PINK, 0.2, 0.1))
    for x in range(134, 470, 38):
        d.rect(x, 80, 28, 44, 3, d.lin([("0%", "#DDF3FF"), ("100%", "#8FD3FF")]), sw=2.4)
        d.line(x + 6, 110, x + 18, 88, "#FFFFFF", sw=2, opacity=0.7)
    # big glass entrance with a round canopy
    d.rect(240, 116, 96, 62, 4, d.lin([("0%", "#DDF3FF"), ("100%", "#6FC8EE")]))
    d.line(288, 116, 288, 178, sw=2.4)
    d.path("M230 120Q288 88 346 120Z", d.shade(LEMON, 0.3, 0.1))
    d.g("translate(273 92) scale(0.45)")
    from icons1 import lemon_shape
    lemon_shape(d, 31, 36, 23, 17, leaf=True)
    d.end()
    for x in (160, 430):
        d.line(x, 52, x, 18, sw=3)
        d.path("M%s 20h20l-5 7l5 7h-20z" % x, [LEAF, "#4FB3F6"][x > 300], sw=2)
    block(d, 392, 276, 88, 92, "#F6F1E6", win="#8FD3FF", roof=PINK)
    block(d, 0, 330, 100, 96, "#F6F1E6", win="#8FD3FF", roof="#4FB3F6")
    # polished floor: big tiles with soft reflections
    tiles(d, "#D6CDBB", 180, 60, 0.7)
    for (x, y) in ((330, 520), (90, 680), (200, 250)):
        d.ellipse(x, y, 40, 8, "#FFFFFF", ink=False, opacity=0.35)
    put(d, deco.planter, 300, 470, 0.7)
    put(d, deco.planter, 460, 600, 0.7)
    put(d, deco.shopping_bags, 400, 560, 0.8)
    put(d, deco.bench, 100, 690, 0.7)
    put(d, deco.fountain, 200, 700, 0.55)
    d.save("street/bg_mall")


def sea_band(d, y0, y1, top="#4FB3F6", bottom="#2E86C1", rng=None):
    d.rect(0, y0, 480, y1 - y0, 0, d.lin([("0%", top), ("100%", bottom)]), ink=False)
    for k in range(5):
        y = y0 + 10 + k * (y1 - y0 - 14) / 5
        x0 = (k * 37) % 60
        for x in range(-60 + x0, 480, 90):
            d.path("M%s %sq8 -5 16 0t16 0" % (x, f(y)), None, "#FFFFFF", sw=2, opacity=0.6)


def bg_beach():
    rng = random.Random(34)
    d = Doc(480, 800)
    sand = "#F4D9A0"
    ground_base(d, grass=sand, horizon=150)
    sea_band(d, 128, 205)
    d.path("M0 205Q60 196 120 206T240 204T360 206T480 202V216H0Z", "#FFFFFF", ink=False, opacity=0.8)
    d.rect(0, 212, 480, 588, 0, d.lin([("0%", "#FBE7BC"), ("40%", sand), ("100%", "#E6C485")]), ink=False)
    put(d, deco.boat, 330, 160, 0.55)
    sun_shape(d, 420, 98, 18, rays=10, ray_in=1.25, ray_out=1.7)
    for _ in range(40):
        x, y = rng.random() * 480, 220 + rng.random() * 500
        d.ellipse(x, y, 2 + rng.random() * 2, 1.2, "#D9B877", ink=False, opacity=0.6)
    for (x, y, c) in ((120, 640, "#FF9FB2"), (250, 700, "#FFFFFF"), (420, 520, "#FFB36B")):
        d.path("M%s %sq6 -10 12 0z" % (x, y), c, sw=2)
    put(d, deco.palm, 440, 270, 0.8)
    put(d, deco.palm, 40, 320, 0.75)
    put(d, deco.beach_umbrella, 350, 540, 0.75)
    put(d, deco.beach_towel, 420, 590, 0.7)
    put(d, deco.sandcastle, 90, 690, 0.75)
    put(d, deco.surfboard, 200, 680, 0.6)
    d.save("street/bg_beach")


def moon(d, x, y, r):
    d.circle(x, y, r * 1.8, d.rad([("0%", "#FFF6C8", 0.35), ("100%", "#FFF6C8", 0.0)]), ink=False)
    d.circle(x, y, r, d.rad([("0%", "#FFFBE6"), ("100%", "#F2DE8A")], cx="38%", cy="35%", r="70%"))
    d.circle(x + r * 0.3, y - r * 0.2, r * 0.18, "#E8D27A", ink=False)
    d.circle(x - r * 0.3, y + r * 0.35, r * 0.12, "#E8D27A", ink=False)


def spooky_house(d, x, yb, w, h, col, rng):
    rh = h * 0.7
    d.rect(x, yb - h, w, h, 3, d.shade(col, 0.15, 0.12))
    d.path(rounded_poly([(x - 6, yb - h + 2), (x + w * 0.5, yb - h - rh), (x + w + 6, yb - h + 2)], 3), d.shade(dark(col, 0.35), 0.1, 0.1))
    d.rect(x + w * 0.68, yb - h - rh * 0.9, 8, rh * 0.5, 1.5, dark(col, 0.4))
    for k, wx in enumerate((x + w * 0.14, x + w * 0.62)):
        d.rect(wx, yb - h * 0.72, w * 0.24, h * 0.3, 2, "#FFD75E" if rng.random() < 0.7 else "#2A1E3A", sw=2.2)
    d.circle(x + w * 0.5, yb - h - rh * 0.35, w * 0.08, "#FFD75E", sw=2)
    d.path("M%s %sV%sQ%s %s %s %sV%sZ" % (x + w * 0.4, yb, yb - h * 0.45, x + w * 0.5, yb - h * 0.55, x + w * 0.6, yb - h * 0.45, yb), "#2A1E3A", sw=2.2)


def bg_halloween():
    rng = random.Random(35)
    d = Doc(480, 800)
    ground_base(d, sky=("#241A3D", "#6B4C9A"), grass="#4E6B3A", horizon=160)
    stars(d, rng, 26, 72, 150)
    moon(d, 400, 110, 26)
    d.path("M0 175Q90 140 200 165Q300 135 400 160Q450 150 480 158V230H0Z", "#3A2E55", ink=False)
    spooky_house(d, 240, 168, 70, 52, "#6B5A8E", rng)
    put(d, deco.bare_tree, 190, 160, 0.8)
    put(d, deco.bare_tree, 355, 150, 0.7)
    spooky_house(d, 400, 262, 64, 50, "#7A5C8E", rng)
    spooky_house(d, 10, 320, 70, 56, "#5F5287", rng)
    d.rect(0, 220, 480, 580, 0, d.lin([("0%", "#4E6B3A"), ("100%", "#2F4226")]), ink=False, opacity=0.6)
    # mist over the ground
    for (x, y) in ((100, 640), (340, 520), (220, 700)):
        d.ellipse(x, y, 90, 14, "#FFFFFF", ink=False, opacity=0.12)
    put(d, deco.pumpkin, 300, 470, 0.8)
    put(d, deco.pumpkin, 100, 300, 0.6)
    put(d, deco.gravestone, 60, 690, 0.8)
    put(d, deco.gravestone, 130, 700, 0.65)
    put(d, deco.ghost, 430, 600, 0.7)
    put(d, deco.pumpkin, 200, 705, 0.7)
    put(d, deco.bare_tree, 460, 540, 0.7)
    d.save("street/bg_halloween")


def bg_retro():
    rng = random.Random(36)
    d = Doc(480, 800)
    d.rect(0, 0, 480, 200, 0, d.lin([("0%", "#2B1B5A"), ("55%", "#B23A9A"), ("100%", "#FF9F6B")]), ink=False)
    stars(d, rng, 14, 72, 120)
    # striped sunset sun
    d.circle(300, 176, 56, d.lin([("0%", "#FFE066"), ("100%", "#FF4F9A")]), ink=False)
    for k in range(5):
        d.rect(240, 146 + k * 10, 120, 3 + k, 0, "#B23A9A", ink=False)
    d.path("M120 200L170 150L210 185L260 140L320 196L380 150L430 185L480 160V205H120Z", "#3A1F6B", ink=False)
    d.rect(0, 196, 480, 604, 0, d.lin([("0%", "#3A1F6B"), ("100%", "#1C1238")]), ink=False)
    # neon grid floor
    for k in range(0, 13):
        y = 200 + k * k * 4.2
        d.line(0, y, 480, y, NEON_C, sw=1.6, opacity=0.45)
    for k in range(-8, 9):
        d.line(300 + k * 20, 200, 300 + k * 140, 800, NEON_P, sw=1.6, opacity=0.45)
    put(d, deco.neon_palm, 440, 270, 0.8)
    put(d, deco.neon_palm, 180, 160, 0.6)
    put(d, deco.neon_palm, 50, 320, 0.7)
    put(d, deco.jukebox, 330, 540, 0.8)
    put(d, deco.neon_palm, 120, 700, 0.75)
    d.circle(440, 560, 22, None, NEON_C, sw=3)
    d.circle(440, 560, 22, None, NEON_C, sw=8, opacity=0.25)
    d.path(rounded_poly([(40, 650), (64, 610), (88, 650)], 3), None, NEON_P, sw=3)
    d.path(rounded_poly([(40, 650), (64, 610), (88, 650)], 3), None, NEON_P, sw=8, opacity=0.25)
    d.save("street/bg_retro")


# -- season 2 -------------------------------------------------------------------------------

def bg_school():
    rng = random.Random(37)
    d = Doc(480, 800)
    ground_base(d, horizon=170)
    sky_clouds(d, rng, 1)
    # school building with a bell tower and a flag
    d.rect(150, 92, 290, 84, 4, d.shade("#D9735B", 0.2, 0.12))
    d.rect(146, 86, 298, 10, 3, "#FFFFFF")
    for x in range(162, 430, 34):
        if 264 < x < 330:
            continue
        d.rect(x, 104, 22, 24, 2, "#BFE8FF", sw=2.2)
        d.rect(x, 140, 22, 24, 2, "#BFE8FF", sw=2.2)
    d.rect(270, 40, 54, 136, 3, d.shade("#E0876E", 0.2, 0.12))
    d.path(rounded_poly([(264, 44), (297, 14), (330, 44)], 3), d.shade("#4F86F7", 0.2, 0.1))
    d.circle(297, 66, 12, "#FFFFFF")
    d.line(297, 66, 297, 58, sw=2.2)
    d.line(297, 66, 303, 68, sw=2.2)
    d.path("M282 176V128Q297 112 312 128V176Z", d.shade(WOOD, 0.2, 0.1))
    d.line(460, 176, 460, 80, sw=3)
    d.path("M460 82h24v16h-24z", LEMON, sw=2)
    d.rect(392, 276, 88, 84, 3, d.shade("#D9735B", 0.2, 0.12))
    for x in (402, 436):
        d.rect(x, 206, 24, 22, 2, "#BFE8FF", sw=2.2)
    put(d, deco.school_sign, 60, 320, 0.8)
    mow_stripes(d, "#FFFFFF", 0.07)
    # playground corner: sandbox and a ball court line
    d.rect(40, 640, 110, 60, 8, d.shade("#F4D9A0", 0.2, 0.1))
    d.rect(30, 630, 130, 10, 4, d.shade(WOOD, 0.3, 0.1))
    d.path("M70 672q8 -14 18 0z", "#E6C485", sw=2)
    d.rect(100, 660, 14, 10, 2, RED, sw=2)
    d.path("M290 460a70 40 0 0 0 140 0", None, "#FFFFFF", sw=4, opacity=0.8)
    put(d, deco.bike_rack, 380, 560, 0.7)
    put(d, deco.tree, 230, 700, 0.6)
    scenery.flower_patch(d, 200, 640, rng, 5)
    d.save("street/bg_school")


def bg_street():
    rng = random.Random(38)
    d = Doc(480, 800)
    ground_base(d, grass="#DED6C6", horizon=170)
    rows = [(136, 60, 96, "#F2A2B3", RED), (198, 62, 110, "#BFE8FF", "#4F86F7"), (262, 58, 100, "#F7D774", LEAF),
             (322, 56, 116, "#B7A7E0", ORANGE), (380, 66, 100, "#BFD9A6", PINK)]
    for x, w, h, wall, aw in rows:
        shop(d, x, 176, w, h, wall, aw)
    shop(d, 394, 274, 86, 100, "#FFD1A8", "#4FB3F6")
    shop(d, 0, 330, 96, 104, "#C9E3F6", RED)
    tiles(d, "#C7BCA8", 190, 36, 0.5)
    put(d, deco.lamp, 300, 470, 0.7)
    put(d, deco.bench, 400, 560, 0.7)
    put(d, deco.hydrant, 470, 480, 0.8)
    put(d, deco.trashcan, 40, 690, 0.8)
    put(d, deco.planter, 130, 690, 0.8)
    put(d, deco.shopping_bags, 220, 700, 0.7)
    put(d, deco.lamp, 20, 640, 0.65)
    d.save("street/bg_street")


def bg_subway():
    rng = random.Random(39)
    d = Doc(480, 800)
    ground_base(d, grass="#CFCAC0", horizon=170)
    for x, w, h, c in ((130, 60, 120, "#A7B5C6"), (194, 50, 90, "#C9D2DE"), (380, 60, 130, "#A7B5C6"), (444, 40, 100, "#C9D2DE")):
        block(d, x, 176, w, h, c, win="#E8F4FF", roof=dark(c, 0.3))
    # station hall with a round roof
    d.rect(244, 96, 134, 80, 4, d.shade("#E4E8EE", 0.3, 0.1))
    d.path("M236 100Q311 40 386 100Z", d.shade(LEAF, 0.2, 0.12))
    for x in range(254, 370, 26):
        d.rect(x, 112, 18, 34, 3, d.lin([("0%", "#DDF3FF"), ("100%", "#8FD3FF")]), sw=2.2)
    d.rect(290, 150, 42, 26, 3, "#3B3F46")
    d.circle(311, 78, 11, "#4F86F7", sw=2.4)
    d.rect(305, 71, 12, 12, 3, "#FFFFFF", sw=1.6)
    # elevated rail over the right edge
    d.rect(380, 226, 100, 14, 2, "#8A9099")
    for x in (396, 452):
        d.rect(x, 240, 10, 36, 2, "#8A9099")
    block(d, 0, 330, 96, 110, "#B9C4D2", win="#E8F4FF", roof="#8A9099")
    tiles(d, "#B3ACA0", 200, 44, 0.6)
    put(d, deco.lamp, 290, 470, 0.7)
    # painted guide line toward the entrance the game puts in the middle right
    d.path("M250 600Q300 560 380 540", None, LEMON, sw=6, opacity=0.7)
    put(d, deco.bench, 110, 690, 0.75)
    put(d, deco.trashcan, 200, 700, 0.7)
    put(d, deco.planter, 440, 600, 0.65)
    d.save("street/bg_subway")


def bg_park():
    rng = random.Random(40)
    d = Doc(480, 800)
    ground_base(d, grass="#86D06F", horizon=150)
    sky_clouds(d, rng, 2)
    d.path("M0 165Q100 118 220 150Q320 118 480 140V260H0Z", d.shade("#A5DE8E", 0.2, 0.05), ink=False)
    for x, yb, s in ((160, 150, 0.7), (205, 158, 0.9), (260, 150, 0.75), (310, 160, 0.85), (360, 140, 0.7), (405, 140, 0.6)):
        scenery.tree(d, x, yb, s, leaf=[LEAF, "#4FAE57", "#6CC46A"][int(x) % 3])
    scenery.pine(d, 430, 262, 1.0)
    scenery.tree(d, 460, 268, 0.8)
    scenery.tree(d, 40, 322, 0.9)
    scenery.pine(d, 95, 316, 0.8)
    mow_stripes(d, "#FFFFFF", 0.08)
    put(d, deco.pond, 370, 560, 0.9)
    put(d, deco.bench, 120, 690, 0.7)
    put(d, deco.kite, 300, 470, 0.8)
    scenery.flower_patch(d, 40, 650, rng, 7)
    scenery.flower_patch(d, 230, 700, rng, 6)
    scenery.bush(d, 470, 640, 0.8, berries=PINK)
    for (x, y) in ((160, 620), (280, 740), (420, 470), (60, 560), (180, 330)):
        scenery.grass_tuft(d, x, y)
    d.save("street/bg_park")


def crowd(d, x0, y0, w, rows, rng):
    cols = [RED, "#FFFFFF", LEMON, "#4FB3F6", PINK, ORANGE, LEAF]
    heads = {}
    for r in range(rows):
        y = y0 + r * 12
        d.rect(x0 - 4, y + 4, w + 8, 8, 2, "#8A9099" if r % 2 else "#9EA5AF", ink=False)
        for k in range(int(w / 9)):
            c = cols[rng.randrange(len(cols))]
            cx = x0 + k * 9 + (r % 2) * 4
            heads[c] = heads.get(c, "") + "M%s %sa3.2 3.2 0 1 0 6.4 0a3.2 3.2 0 1 0 -6.4 0" % (f(cx - 3.2), f(y + 2))
    for c, p in heads.items():
        d.path(p, c, ink=False)


def bg_football():
    rng = random.Random(41)
    d = Doc(480, 800)
    ground_base(d, grass="#5DBB63", horizon=170)
    # stadium stand with its roof and floodlights
    d.path("M110 176L130 70H480V176Z", d.shade("#D9DDE3", 0.2, 0.12))
    crowd(d, 140, 84, 330, 7, rng)
    d.rect(120, 58, 360, 12, 3, d.shade("#4F86F7", 0.2, 0.1))
    for x in (150, 400):
        d.line(x, 58, x, 20, sw=3)
        d.rect(x - 12, 10, 24, 12, 3, "#FFF6B0", sw=2.4)
    d.rect(392, 270, 88, 70, 3, d.shade("#D9DDE3", 0.2, 0.12))
    crowd(d, 400, 208, 76, 4, rng)
    put(d, deco.pennant_flags, 60, 300, 0.7)
    # pitch stripes and lines
    for k in range(-6, 10):
        y0 = 640 + k * 90
        d.path("M0 %sL480 %sL480 %sL0 %sZ" % (y0, y0 - 288, y0 - 243, y0 + 45), "#FFFFFF", ink=False, opacity=0.08)
    d.path("M0 740L480 452", None, "#FFFFFF", sw=4, opacity=0.85)
    d.path("M300 520a60 36 -31 0 1 120 -60", None, "#FFFFFF", sw=4, opacity=0.85)
    put(d, deco.goal_post, 110, 705, 0.75)
    d.line(460, 580, 460, 545, sw=2.5)
    d.path("M460 546l16 6l-16 6z", RED, sw=2)
    d.save("street/bg_football")


def bg_marina():
    rng = random.Random(42)
    d = Doc(480, 800)
    ground_base(d, grass="#CDBB9C", horizon=140)
    sea_band(d, 120, 215)
    put(d, deco.boat, 230, 172, 0.6)
    put(d, deco.boat, 330, 200, 0.7, col="#FFE7A3")
    # quay edge with bollards
    d.rect(0, 212, 480, 14, 0, d.shade("#9E9484", 0.2, 0.1))
    d.rect(0, 226, 480, 574, 0, d.lin([("0%", "#D9C8A8"), ("100%", "#B9A684")]), ink=False)
    tiles(d, "#A89878", 220, 48, 0.55)
    for x in (160, 300, 440):
        d.rect(x - 6, 200, 12, 16, 4, "#5A5F6A")
    # a water inlet at the left wedge
    d.path("M0 220H120Q110 270 60 300Q30 320 0 320Z", d.lin([("0%", "#4FB3F6"), ("100%", "#2E86C1")]))
    put(d, deco.buoy, 50, 290, 0.7)
    put(d, deco.lighthouse, 440, 272, 0.72)
    put(d, deco.buoy, 340, 520, 0.7)
    for (x, y) in ((420, 600), (440, 575)):
        d.rect(x - 18, y - 30, 36, 30, 3, d.shade(WOOD, 0.3, 0.12))
        d.line(x - 18, y - 15, x + 18, y - 15, WOOD_D, sw=2)
    d.path("M60 700a30 14 0 1 1 60 0a30 14 0 1 1 -60 0", None, "#C8874A", sw=5)
    d.path("M70 700a20 8 0 1 1 40 0", None, "#C8874A", sw=4)
    put(d, deco.lamp, 200, 700, 0.65)
    d.save("street/bg_marina")


def bg_arcade():
    rng = random.Random(43)
    d = Doc(480, 800)
    ground_base(d, sky=("#140F2B", "#3A2A6A"), grass="#261D45", horizon=170)
    stars(d, rng, 20, 72, 140)
    # arcade hall with neon outlines
    d.rect(130, 70, 350, 106, 4, d.shade("#3A2E66", 0.15, 0.1))
    d.rect(150, 78, 150, 26, 12, "#1C1630", sw=3)
    for k, c in enumerate((NEON_P, NEON_C, LEMON, NEON_P, NEON_C)):
        x = 168 + k * 28
        d.rect(x, 84, 18, 14, 4, None, c, sw=2.5)
        d.rect(x, 84, 18, 14, 4, None, c, sw=7, opacity=0.25)
    d.path(rounded_poly(star_pts_local(400, 92, 16, 7), 2), None, LEMON, sw=3)
    d.path(rounded_poly(star_pts_local(400, 92, 16, 7), 2), None, LEMON, sw=8, opacity=0.3)
    for x in range(150, 470, 40):
        d.rect(x, 116, 28, 36, 3, d.lin([("0%", "#5A3F9A"), ("100%", NEON_P)]), sw=2.2)
    d.rect(290, 130, 60, 46, 3, "#1C1630")
    d.line(130, 70, 480, 70, NEON_C, sw=3)
    d.line(130, 70, 480, 70, NEON_C, sw=9, opacity=0.25)
    block(d, 392, 274, 88, 90, "#3A2E66", win="#5A3F9A", lit=NEON_C, rng=rng)
    block(d, 0, 330, 96, 100, "#3A2E66", win="#5A3F9A", lit=NEON_P, rng=rng)
    # neon floor lines
    for k in range(-8, 14):
        c = k * 56
        d.line(0, 200 + c, 480, 200 + c - 288, NEON_P if k % 2 else NEON_C, sw=1.6, opacity=0.25)
    put(d, deco.arcade_cabinet, 300, 500, 0.75)
    put(d, deco.arcade_cabinet, 350, 520, 0.75, col=RED)
    put(d, deco.arcade_cabinet, 400, 540, 0.75, col=LEAF)
    put(d, deco.neon_palm, 60, 700, 0.75)
    put(d, deco.jukebox, 180, 700, 0.7)
    d.save("street/bg_arcade")


def star_pts_local(cx, cy, ro, ri):
    return star_pts(cx, cy, ro, ri)


ALL = [bg_skatepark, bg_innenstadt, bg_mall, bg_beach, bg_halloween, bg_retro, bg_school, bg_street, bg_subway, bg_park,
       bg_football, bg_marina, bg_arcade]

if __name__ == "__main__":
    for fn in ALL:
        fn()
