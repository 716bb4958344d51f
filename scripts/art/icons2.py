"""Interface icons, research lines and campaigns (64 x 64)."""
import math
from svglib import *
from icons1 import lemon_shape, cup_shape, coin_shape, star_shape, heart_path, heart_shape
from weather import sun_shape

BLUE = "#4F86F7"
SKYB = "#5AA9E6"


def I():
    return Doc(64, 64)


def cart():
    d = I()
    d.path("M4 12H13L19 42H50", None, sw=3.5)
    d.path(rounded_poly([(15, 18), (56, 18), (51, 36), (18.5, 36)], 3), d.shade(LEAF, 0.3, 0.12))
    d.line(30, 19, 31, 35, LEAF_D, sw=2)
    d.line(42, 19, 41, 35, LEAF_D, sw=2)
    d.g("translate(24 -4) scale(0.45)")
    lemon_shape(d, 31, 36, 23, 17, leaf=False)
    d.end()
    d.circle(23, 50, 5, "#5A5F6A")
    d.circle(46, 50, 5, "#5A5F6A")
    d.save("icon/cart")


def recipe():
    d = I()
    d.rect(10, 6, 40, 52, 6, d.shade(PAPER, 0.2, 0.08))
    d.rect(22, 3, 16, 8, 3, d.shade(WOOD, 0.3, 0.1))
    for k, c in enumerate((LEMON, "#FFFFFF", SKYB)):
        y = 20 + k * 11
        d.circle(19, y, 3.2, c, sw=2)
        d.line(26, y, 42, y, "#B9AE94", sw=3)
    d.g("translate(36 30) scale(0.5)")
    cup_shape(d, 14, 22, 36, 36, straw=True, slice_=False)
    d.end()
    d.save("icon/recipe")


def upgrade():
    d = I()
    d.path(rounded_poly([(32, 5), (57, 32), (43, 32), (43, 58), (21, 58), (21, 32), (7, 32)], 4), d.shade(LEAF, 0.35, 0.15))
    d.gloss(24, 24, 6, 3, 0.45, -40)
    d.save("icon/upgrade")


def megaphone():
    d = I()
    d.path(rounded_poly([(10, 24), (22, 24), (46, 10), (46, 52), (22, 38), (10, 38)], 3), d.shade(ORANGE, 0.3, 0.15))
    d.rect(44, 8, 8, 46, 4, d.shade(RED, 0.3, 0.15))
    d.path("M16 38L20 52H28L25 40", d.shade("#5A5F6A", 0.2, 0.1))
    d.path("M56 22Q61 31 56 40", None, sw=2.6)
    d.rect(8, 24, 8, 14, 3, d.shade("#FFFFFF", 0, 0.1))
    d.save("icon/megaphone")


def flask(d, x=0, y=0, col=PINK):
    d.g("translate(%s %s)" % (x, y))
    body = "M24 6H40V10H38V24L54 50Q56 58 48 58H16Q8 58 10 50L26 24V10H24Z"
    d.path(body, "#F2FAFF")
    d.path("M18.5 40H45.5L52 50.5Q53.5 55.5 48 55.5H16Q10.5 55.5 12 50.5Z", d.shade(col, 0.3, 0.15), ink=False)
    d.path(body, None)
    d.circle(28, 47, 2.6, "#FFFFFF", ink=False, opacity=0.8)
    d.circle(36, 51, 1.8, "#FFFFFF", ink=False, opacity=0.8)
    d.line(29, 14, 29, 22, "#FFFFFF", sw=2.4)
    d.end()


def research():
    d = I()
    flask(d)
    d.circle(48, 12, 4, None, LEAF, sw=2)
    d.circle(53, 24, 2.5, None, LEAF, sw=2)
    d.save("icon/research")


def mini_stand(d, x, y, s):
    d.g("translate(%s %s) scale(%s)" % (x, y, s))
    d.rect(8, 26, 48, 30, 4, d.shade(WOOD, 0.25, 0.12))
    for u in (20, 32, 44):
        d.line(u, 28, u, 54, WOOD_D, sw=2)
    d.rect(4, 22, 56, 8, 3, light(WOOD, 0.25))
    d.line(10, 22, 10, 10, sw=3.5)
    d.line(54, 22, 54, 10, sw=3.5)
    for i in range(4):
        d.path("M%s 4h14v8a7 5 0 0 1 -14 0z" % (4 + i * 14), LEMON if i % 2 == 0 else "#FFFFFF", sw=2.4)
    d.end()


def stand():
    d = I()
    mini_stand(d, 0, 2, 1.0)
    d.save("icon/stand")


def map_icon():
    d = I()
    d.path("M6 14L22 8L42 14L58 8V50L42 56L22 50L6 56Z", d.shade("#BFE8FF", 0.3, 0.1))
    d.path("M22 8V50M42 14V56", None, sw=2.4)
    d.path("M10 40Q18 30 26 36T40 30T54 24", None, RED, sw=2.4, stroke_dasharray="4 4")
    d.path("M44 10Q36 10 36 18Q36 24 44 32Q52 24 52 18Q52 10 44 10Z", d.shade(RED, 0.3, 0.15), sw=2.6)
    d.circle(44, 18, 3, "#FFFFFF", sw=2)
    d.save("icon/map")


def stats():
    d = I()
    d.line(8, 8, 8, 56, sw=3)
    d.line(8, 56, 58, 56, sw=3)
    for k, (h, c) in enumerate(((18, SKYB), (30, LEAF), (24, LEMON), (40, PINK))):
        d.rect(14 + k * 11, 54 - h, 8, h, 2.5, d.shade(c, 0.3, 0.12), sw=2.4)
    d.path("M16 28L28 18L38 24L54 8", None, RED, sw=3)
    d.path("M48 8H54V14", None, RED, sw=3)
    d.save("icon/stats")


def trophy(d, cx=32, top=6, s=1.0):
    d.g("translate(%s %s) scale(%s)" % (cx - 32 * s, top - 6 * s, s))
    d.path("M18 12Q4 12 6 22Q8 32 22 32", None, sw=4)
    d.path("M46 12Q60 12 58 22Q56 32 42 32", None, sw=4)
    d.path("M18 12Q4 12 6 22Q8 32 22 32", None, LEMON_D, sw=1.5)
    d.path("M46 12Q60 12 58 22Q56 32 42 32", None, LEMON_D, sw=1.5)
    d.path("M16 6H48V18Q48 38 32 40Q16 38 16 18Z", d.shade(LEMON, 0.4, 0.15))
    d.rect(28, 40, 8, 8, 1, LEMON_D)
    d.rect(18, 48, 28, 10, 3, d.shade(WOOD, 0.3, 0.12))
    d.rect(24, 51, 16, 4, 1.5, LEMON, sw=1.5)
    d.path(rounded_poly([(32, 12), (34.5, 18), (40, 18.5), (36, 22.5), (37, 28), (32, 25), (27, 28), (28, 22.5), (24, 18.5), (29.5, 18)], 1),
           "#FFFFFF", sw=1.8)
    d.gloss(22, 14, 3, 6, 0.5, 0)
    d.end()


def goal():
    d = I()
    trophy(d)
    d.save("icon/goal")


def gear(d, cx, cy, r, col="#8A9099", teeth=8):
    pts = []
    for k in range(teeth * 2):
        a0 = math.radians(k * 180 / teeth - 90)
        rr = r if k % 2 == 0 else r * 0.78
        for da in (-0.16, 0.16):
            a = a0 + da * (math.pi / teeth) * 2.2
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.path(rounded_poly(pts, 1.5), d.shade(col, 0.35, 0.15))
    d.circle(cx, cy, r * 0.34, "#FFFFFF")


def settings():
    d = I()
    gear(d, 32, 32, 27)
    d.save("icon/settings")


def help_icon():
    d = I()
    d.circle(32, 32, 27, d.shade(SKYB, 0.3, 0.15))
    q = "M23 24Q23 14 32 14Q41 14 41 22Q41 27 36 30Q33 32 33 37"
    d.path(q, None, INK, sw=10)
    d.path(q, None, "#FFFFFF", sw=5)
    d.circle(33, 46, 4.5, "#FFFFFF", sw=2.6)
    d.save("icon/help")


def lock_shape(d, cx=32, cy=32, s=1.0):
    d.g("translate(%s %s) scale(%s)" % (cx - 32 * s, cy - 32 * s, s))
    d.path("M20 30V20Q20 8 32 8Q44 8 44 20V30", None, "#8A9099", sw=9)
    d.path("M20 30V20Q20 8 32 8Q44 8 44 20V30", None, "#C9CED6", sw=4)
    d.rect(12, 28, 40, 30, 7, d.shade(LEMON, 0.35, 0.15))
    d.circle(32, 40, 4.5, INK, ink=False)
    d.rect(30, 41, 4, 9, 2, INK, ink=False)
    d.end()


def lock():
    d = I()
    lock_shape(d)
    d.save("icon/lock")


def check():
    d = I()
    d.circle(32, 32, 27, d.shade(LEAF, 0.3, 0.15))
    p = "M19 33L28 42L46 22"
    d.path(p, None, INK, sw=11)
    d.path(p, None, "#FFFFFF", sw=6)
    d.save("icon/check")


def close():
    d = I()
    d.circle(32, 32, 27, d.shade(RED, 0.3, 0.15))
    p = "M22 22L42 42M42 22L22 42"
    d.path(p, None, INK, sw=11)
    d.path(p, None, "#FFFFFF", sw=6)
    d.save("icon/close")


def arrow(name, left):
    d = I()
    pts = [(8, 32), (32, 8), (32, 22), (56, 22), (56, 42), (32, 42), (32, 56)]
    if not left:
        pts = [(64 - x, y) for x, y in pts]
    d.path(rounded_poly(pts, 4), d.shade(LEMON, 0.35, 0.15))
    d.save(name)


def plusminus():
    d = I()
    d.path(rounded_poly([(24, 8), (40, 8), (40, 24), (56, 24), (56, 40), (40, 40), (40, 56), (24, 56), (24, 40), (8, 40), (8, 24), (24, 24)], 4),
           d.shade(LEAF, 0.35, 0.15))
    d.save("icon/plus")
    d = I()
    d.rect(8, 24, 48, 16, 5, d.shade(RED, 0.35, 0.15))
    d.save("icon/minus")


def calendar():
    d = I()
    d.rect(8, 12, 48, 44, 7, "#FFFFFF")
    d.path("M8 26V19Q8 12 15 12H49Q56 12 56 19V26Z", d.shade(RED, 0.3, 0.12))
    d.rect(8, 12, 48, 44, 7, None)
    for x in (20, 44):
        d.rect(x - 3, 6, 6, 12, 3, "#8A9099")
    for r in range(3):
        for c in range(4):
            col = LEMON if (r, c) == (1, 2) else "#D9D4C7"
            d.rect(14 + c * 10, 31 + r * 8, 6, 5, 1.5, col, ink=(r, c) == (1, 2), sw=1.5)
    d.save("icon/calendar")


def thermometer():
    d = I()
    d.rect(24, 4, 16, 42, 8, "#FFFFFF")
    d.circle(32, 48, 11, d.shade(RED, 0.3, 0.15))
    d.rect(29, 16, 6, 30, 3, RED, ink=False)
    d.circle(28.5, 45, 3, "#FFFFFF", ink=False, opacity=0.6)
    for y in (12, 19, 26, 33):
        d.line(40, y, 46, y, sw=2.2)
    d.save("icon/thermometer")


def play_badge(d, cx, cy, r):
    d.circle(cx, cy, r, d.shade(RED, 0.3, 0.15))
    d.path(rounded_poly([(cx - r * 0.3, cy - r * 0.45), (cx + r * 0.5, cy), (cx - r * 0.3, cy + r * 0.45)], 2), "#FFFFFF", sw=2)


def video():
    d = I()
    d.rect(6, 12, 52, 40, 9, d.shade("#5A5F6A", 0.3, 0.15))
    d.rect(12, 18, 40, 28, 5, d.lin([("0%", "#8FD3FF"), ("100%", "#4FB3F6")]), sw=2.2)
    play_badge(d, 32, 32, 11)
    d.save("icon/video")


def speaker(d, x=0):
    d.path(rounded_poly([(8 + x, 24), (18 + x, 24), (32 + x, 12), (32 + x, 52), (18 + x, 40), (8 + x, 40)], 3), d.shade("#8A9099", 0.35, 0.15))


def sound():
    d = I()
    speaker(d)
    d.path("M40 24Q45 32 40 40", None, sw=3.2)
    d.path("M46 17Q56 32 46 47", None, sw=3.2)
    d.save("icon/sound")


def music():
    d = I()
    d.path("M22 46V14L52 8V40", None, sw=4.5)
    d.path("M22 14L52 8V16L22 22Z", INK)
    d.ellipse(16, 46, 8, 6, d.shade(PINK, 0.3, 0.12), transform="rotate(-20 16 46)")
    d.ellipse(46, 40, 8, 6, d.shade(PINK, 0.3, 0.12), transform="rotate(-20 46 40)")
    d.save("icon/music")


def save():
    d = I()
    d.path(rounded_poly([(8, 8), (48, 8), (56, 16), (56, 56), (8, 56)], 6), d.shade(BLUE, 0.3, 0.15))
    d.rect(18, 8, 26, 16, 2, "#E4E8EE", sw=2.4)
    d.rect(35, 11, 5, 9, 1.5, "#5A5F6A", ink=False)
    d.rect(16, 34, 32, 22, 3, "#FFFFFF", sw=2.4)
    d.line(21, 42, 43, 42, "#B9C4D2", sw=2.2)
    d.line(21, 49, 43, 49, "#B9C4D2", sw=2.2)
    d.save("icon/save")


def home():
    d = I()
    d.rect(14, 28, 36, 28, 4, d.shade(LEMON, 0.3, 0.12))
    d.path(rounded_poly([(6, 32), (32, 8), (58, 32)], 4), d.shade(RED, 0.3, 0.15))
    d.rect(42, 10, 7, 14, 2, "#8A9099")
    d.path("M26 56V42Q26 38 30 38H34Q38 38 38 42V56Z", d.shade(WOOD, 0.2, 0.1), sw=2.6)
    d.save("icon/home")


def fullscreen():
    """A screen with its corners pointing outwards (the window fills the display)."""
    d = I()
    d.rect(6, 10, 52, 38, 6, d.shade(SKYB, 0.3, 0.12))
    d.rect(27, 48, 10, 6, 1.5, "#8A9099", sw=2.4)
    d.rect(18, 53, 28, 6, 3, d.shade("#8A9099", 0.2, 0.1), sw=2.4)
    for x, y, dx, dy in ((14, 18, 1, 1), (50, 18, -1, 1), (14, 40, 1, -1), (50, 40, -1, -1)):
        d.path("M%d %dV%dH%d" % (x, y + 8 * dy, y, x + 8 * dx), None, "#FFFFFF", sw=4, stroke_linecap="round")
    d.save("icon/fullscreen")


# -- research lines ---------------------------------------------------------------------

def r_productivity():
    d = I()
    gear(d, 26, 36, 20, col="#8A9099")
    gear(d, 46, 18, 13, col=LEMON_D, teeth=7)
    d.path("M44 44L52 36L60 44", None, LEAF, sw=4)
    d.line(52, 36, 52, 58, LEAF, sw=4)
    d.save("research/productivity")


def r_negotiation():
    d = I()
    skin, skin2 = "#F1C27D", "#C68642"
    # sleeves from both sides
    d.path(rounded_poly([(2, 30), (16, 24), (22, 38), (8, 44)], 3), d.shade(BLUE, 0.25, 0.12))
    d.path(rounded_poly([(62, 30), (48, 24), (42, 38), (56, 44)], 3), d.shade(ORANGE, 0.25, 0.12))
    # the right hand underneath, the left hand wrapped over it
    d.path("M44 26Q36 22 28 28L24 34Q30 40 38 38L46 36Z", d.shade(skin2, 0.2, 0.1))
    d.path("M16 26Q22 22 30 24L40 28Q43 30 41 33Q39 35 36 33L30 31", d.shade(skin, 0.25, 0.1))
    d.path("M18 36Q16 30 20 27", None, sw=0.1, opacity=0)
    d.path("M16 26L20 38Q24 44 30 42L40 38Q43 36 41 34L34 31", d.shade(skin, 0.25, 0.1))
    for k in range(3):
        d.path("M%s %sq4 -1 6 1" % (27 + k * 4, 36 + k * 0.5), None, dark(skin, 0.35), sw=1.8)
    coin_shape(d, 32, 12, 9)
    d.save("research/negotiation")


def r_marketing():
    d = I()
    d.g("translate(-2 6) scale(0.82)")
    megaphone_body(d)
    d.end()
    heart_shape(d, 50, 14, 9)
    d.path(rounded_poly(star_pts_(56, 36, 7, 3.2), 1), LEMON, sw=2)
    d.save("research/marketing")


def megaphone_body(d):
    d.path(rounded_poly([(10, 24), (22, 24), (46, 10), (46, 52), (22, 38), (10, 38)], 3), d.shade(ORANGE, 0.3, 0.15))
    d.rect(44, 8, 8, 46, 4, d.shade(RED, 0.3, 0.15))
    d.path("M16 38L20 52H28L25 40", d.shade("#5A5F6A", 0.2, 0.1))
    d.rect(8, 24, 8, 14, 3, "#FFFFFF")


def star_pts_(cx, cy, ro, ri):
    from svglib import star_pts
    return star_pts(cx, cy, ro, ri)


def r_sales():
    d = I()
    d.g("translate(-6 4) scale(0.8)")
    cup_shape(d, 14, 22, 36, 36, straw=True, slice_=True)
    d.end()
    coin_shape(d, 46, 42, 12)
    d.path("M44 8L52 16L60 8", None, LEAF, sw=4, transform="rotate(180 52 12)")
    d.line(52, 8, 52, 24, LEAF, sw=4)
    d.save("research/sales")


# -- campaigns --------------------------------------------------------------------------

def ad_flyer():
    d = I()
    d.rect(16, 10, 36, 46, 4, "#FFFFFF", transform="rotate(8 34 33)")
    d.rect(10, 8, 36, 46, 4, d.shade(LEMON, 0.5, 0.08), transform="rotate(-6 28 31)")
    d.g("rotate(-6 28 31)")
    d.g("translate(12 8) scale(0.5)")
    cup_shape(d, 14, 22, 36, 36, straw=True, slice_=False)
    d.end()
    for y in (42, 48):
        d.line(16, y, 40, y, LEMON_D, sw=3)
    d.end()
    d.save("ad/flyer")


def ad_socialmedia():
    d = I()
    d.rect(16, 4, 32, 56, 7, d.shade("#5A5F6A", 0.3, 0.15))
    d.rect(20, 10, 24, 42, 3, "#FFFFFF", sw=2)
    d.rect(28, 6, 8, 2, 1, "#8A9099", ink=False)
    heart_shape(d, 32, 28, 8)
    d.line(24, 42, 40, 42, "#D9D4C7", sw=2.4)
    d.line(24, 47, 36, 47, "#D9D4C7", sw=2.4)
    d.path(heart_path(52, 14, 6), PINK, sw=2)
    d.path(heart_path(10, 22, 4.5), RED, sw=1.8)
    d.path(heart_path(54, 38, 4), PINK, sw=1.8)
    d.save("ad/socialmedia")


def ad_newspaper():
    d = I()
    d.path(rounded_poly([(8, 12), (50, 12), (50, 52), (14, 52), (8, 46)], 4), "#FFFFFF")
    d.rect(50, 18, 8, 34, 3, "#E4E8EE")
    d.rect(13, 17, 32, 7, 2, INK, ink=False)
    d.rect(13, 28, 14, 14, 2, d.shade(LEMON, 0.3, 0.1), sw=2)
    for y in (30, 35, 40):
        d.line(31, y, 45, y, "#B9C4D2", sw=2.2)
    for y in (46,):
        d.line(13, y, 45, y, "#B9C4D2", sw=2.2)
    d.save("ad/newspaper")


def ad_radio():
    d = I()
    d.line(20, 18, 44, 6, sw=3)
    d.circle(44, 6, 2.5, RED, sw=1.6)
    d.rect(6, 18, 52, 36, 8, d.shade(ORANGE, 0.3, 0.15))
    d.circle(22, 36, 10, "#5A5F6A")
    d.circle(22, 36, 4, "#8A9099", sw=2)
    d.rect(38, 26, 14, 8, 2, "#BFE8FF", sw=2)
    d.circle(41, 44, 3, "#FFFFFF", sw=2)
    d.circle(50, 44, 3, "#FFFFFF", sw=2)
    d.save("ad/radio")


def ad_tv():
    d = I()
    d.line(24, 4, 32, 14, sw=3)
    d.line(42, 4, 32, 14, sw=3)
    d.rect(6, 14, 52, 38, 8, d.shade(BLUE, 0.3, 0.15))
    d.rect(12, 19, 36, 28, 5, d.lin([("0%", "#FFF3A0"), ("100%", LEMON_D)]), sw=2.2)
    d.g("translate(19 20) scale(0.34)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()
    d.circle(53, 26, 2.5, "#FFFFFF", sw=1.6)
    d.circle(53, 35, 2.5, "#FFFFFF", sw=1.6)
    d.line(16, 52, 12, 58, sw=3)
    d.line(48, 52, 52, 58, sw=3)
    d.save("ad/tv")


def ad_video():
    d = I()
    d.rect(4, 14, 40, 36, 8, d.shade(RED, 0.3, 0.15))
    d.path(rounded_poly([(44, 26), (60, 16), (60, 48), (44, 38)], 3), d.shade(RED, 0.2, 0.2))
    d.circle(16, 26, 5, "#FFFFFF", sw=2)
    d.circle(31, 26, 5, "#FFFFFF", sw=2)
    d.rect(10, 36, 28, 8, 2, "#FFFFFF", sw=2)
    d.save("ad/video")


if __name__ == "__main__":
    cart(); recipe(); upgrade(); megaphone(); research(); stand(); map_icon(); stats(); goal(); settings(); help_icon()
    lock(); check(); close(); arrow("icon/arrow_left", True); arrow("icon/arrow_right", False); plusminus(); calendar()
    thermometer(); video(); sound(); music(); save(); home(); fullscreen()
    r_productivity(); r_negotiation(); r_marketing(); r_sales()
    ad_flyer(); ad_socialmedia(); ad_newspaper(); ad_radio(); ad_tv(); ad_video()
