"""The five stands (170 x 170, three-quarter view, counter on the left face) and their add-ons."""
import math
from svglib import *
from icons1 import lemon_shape, cup_shape, heart_path

X0, Y0, W, D, H = 20, 96, 96, 40, 54   # left face origin, widths, height
KL, KR = 0.12, -0.3                     # slopes of the left and right faces


def Lm(u=0, v=0):
    return "matrix(1 %s 0 1 %s %s)" % (KL, X0 + u, Y0 + v + KL * u)


def Rm():
    return "matrix(1 %s 0 1 %s %s)" % (KR, X0 + W, Y0 + W * KL)


def lp(u, v):
    return (X0 + u, Y0 + v + KL * u)


def rp(u, v):
    return (X0 + W + u, Y0 + W * KL + v + KR * u)


def ground(d):
    d.ellipse(88, 156, 76, 12, INK, ink=False, opacity=0.18)


def box(d, front, side, planks=None):
    d.g(Lm())
    d.rect(0, 0, W, H, 3, d.shade(front, 0.2, 0.12))
    if planks:
        for u in range(16, W, 16):
            d.line(u, 3, u, H - 3, planks, sw=1.6)
    d.end()
    d.g(Rm())
    d.rect(0, 0, D, H, 3, d.shade(dark(side, 0.0), 0.1, 0.18))
    if planks:
        for u in range(13, D, 13):
            d.line(u, 3, u, H - 3, dark(planks, 0.15), sw=1.6)
    d.end()


def counter_top(d, col, over=5, thick=7):
    a, b, c = lp(-over, 0), lp(W + 2, 0), rp(D + over, 0)
    e = (c[0] - (b[0] - a[0]), c[1] - (b[1] - a[1]))
    top = [(a[0], a[1] - thick), (b[0], b[1] - thick), (c[0], c[1] - thick), (e[0], e[1] - thick)]
    d.poly(top, light(col, 0.3))
    d.poly([(a[0], a[1] - thick), (b[0], b[1] - thick), (b[0], b[1]), (a[0], a[1])], col)
    d.poly([(b[0], b[1] - thick), (c[0], c[1] - thick), (c[0], c[1]), (b[0], b[1])], dark(col, 0.2))
    return top


def posts(d, col, top_y=-50):
    for (x, y) in (lp(2, 0), lp(W - 2, 0), rp(D - 2, 0)):
        d.rect(x - 3, y + top_y, 6, -top_y, 2, d.shade_h(col, 0.2, 0.2))


def awning(d, c1, c2, u0=-8, u1=W + 8, v0=-62, v1=-44, n=7, roof=None):
    """Striped valance over the counter face, with a roof slope going back."""
    if roof is not None:
        a, b = lp(u0, v0), lp(u1, v0)
        c = rp(D + 10, v0 - 14 - (W + 8 - u1) * 0)
        e = (c[0] - (b[0] - a[0]), c[1] - (b[1] - a[1]))
        d.poly([a, b, (c[0], c[1] + 0), (e[0] + 4, e[1])], roof)
    d.g(Lm())
    wstep = (u1 - u0) / n
    for i in range(n):
        x = u0 + i * wstep
        col = c1 if i % 2 == 0 else c2
        d.path("M%s %sH%sV%sA%s %s 0 0 1 %s %sZ" % (x, v0, x + wstep, v1, wstep / 2, wstep / 2.6, x, v1),
               d.shade(col, 0.25, 0.1), ink=False)
    pth = "M%s %sH%s" % (u0, v0, u1) + "V%s" % v1
    for i in range(n, 0, -1):
        x = u0 + i * wstep
        pth += "A%s %s 0 0 1 %s %s" % (wstep / 2, wstep / 2.6, x - wstep, v1)
    d.path(pth + "Z", None)
    d.line(u0, v0 + 5, u1, v0 + 5, "#FFFFFF", sw=1.5, opacity=0.5)
    d.end()


def counter_items(d, lemons=True):
    # pitcher on the counter
    px, py = lp(18, -7)
    d.path("M%s %sh14q2 0 2 2v3q4 5 4 12q0 6-6 6h-12q-6 0-6-6q0-7 4-12v-3q0-2 2-2z" % (px - 7, py - 27),
           d.lin([("0%", "#FFFFFF"), ("100%", "#DDEFF7")]), sw=2.5)
    d.path("M%s %sh20q1 3 1 9q0 4-4 4h-14q-4 0-4-4q0-6 1-9z" % (px - 10, py - 14), d.shade(LEMON, 0.3, 0.1), ink=False)
    d.path("M%s %sq7-1 7 5t-5 6" % (px + 8, py - 22), None, sw=2.5)
    # two cups
    for k in range(2):
        cx, cy = lp(40 + k * 13, -7)
        d.path(rounded_poly([(cx - 5, cy - 14), (cx + 5, cy - 14), (cx + 4, cy), (cx - 4, cy)], 1.5), "#FFFFFF", sw=2.2)
        d.rect(cx - 4.6, cy - 10, 9.2, 3.5, 0, PINK, ink=False)
    if lemons:
        bx, by = lp(74, -7)
        d.path("M%s %sq0 9 13 9t13-9z" % (bx - 13, by - 9), d.shade("#8FD3FF", 0.3, 0.15), sw=2.5)
        for dx, dy in ((-6, -11), (5, -12), (0, -15)):
            d.ellipse(bx + dx, by + dy, 5.5, 4.2, d.shade(LEMON, 0.4, 0.1), sw=2)


def lemon_sign(d, u, v, w=30, h=22, board=PAPER):
    d.g(Lm(u, v))
    d.rect(0, 0, w, h, 5, board)
    d.end()
    cx, cy = lp(u + w / 2, v + h / 2)
    d.g("translate(%s %s) scale(0.42)" % (cx - 31 * 0.42, cy - 36 * 0.42))
    lemon_shape(d, 31, 36, 23, 17)
    d.end()


def wood():
    d = Doc(170, 170)
    ground(d)
    posts(d, WOOD_D, -58)
    box(d, WOOD, dark(WOOD, 0.12), planks=WOOD_D)
    lemon_sign(d, 33, 16)
    counter_top(d, light(WOOD, 0.1))
    counter_items(d)
    awning(d, LEMON, "#FFFFFF", roof=LEMON_D)
    d.save("stand/wood")


def cool():
    d = Doc(170, 170)
    ground(d)
    posts(d, "#2BB3A3", -58)
    box(d, "#4FD1C5", "#2BB3A3")
    d.g(Lm())
    for u in (0,):
        d.rect(4, 36, W - 8, 8, 3, PINK, ink=False)
        d.rect(4, 20, W - 8, 4, 2, "#FFFFFF", ink=False, opacity=0.8)
    d.end()
    lemon_sign(d, 8, 8, 26, 22)
    counter_top(d, "#FFFFFF")
    counter_items(d, lemons=False)
    # cooler box on the counter
    cx, cy = lp(72, -7)
    d.rect(cx - 14, cy - 20, 30, 20, 4, d.shade("#4F86F7", 0.3, 0.1), sw=2.5)
    d.rect(cx - 16, cy - 25, 34, 7, 3, "#FFFFFF", sw=2.5)
    d.rect(cx - 4, cy - 14, 10, 4, 2, "#FFFFFF", sw=1.8)
    # snowflake-ish sparkle
    d.path("M%s %sl2 5 5 2-5 2-2 5-2-5-5-2 5-2z" % (cx + 24, cy - 34), "#BFE8FF", sw=1.8)
    awning(d, PINK, "#FFFFFF", roof=dark(PINK, 0.15))
    d.save("stand/cool")


def pavilion():
    d = Doc(170, 170)
    ground(d)
    # tent poles
    for (x, y) in (lp(-6, 0), lp(W + 6, 0), rp(D + 6, 0)):
        d.rect(x - 2.5, y - 78, 5, 78, 2, "#FFFFFF")
    # table with a cloth
    box(d, "#FFFFFF", "#E9E4F2")
    d.g(Lm())
    for i in range(6):
        d.rect(3 + i * 16, 3, 8, H - 6, 2, PINK, ink=False, opacity=0.85)
    d.path("M0 12Q%s 20 %s 12" % (W / 2, W), None, dark(PINK, 0.2), sw=2)
    d.end()
    counter_top(d, "#FFFFFF", over=6, thick=5)
    counter_items(d)
    # peaked roof
    a, b = lp(-14, -74), lp(W + 14, -74)
    c = rp(D + 14, -74)
    apex = (92, 6)
    d.poly([a, apex, c, b], "#FFFFFF")
    d.poly([a, apex, b], d.shade("#FFFFFF", 0.0, 0.08))
    # stripes on the front roof face
    for t in (0.2, 0.6):
        t2 = t + 0.2
        p1 = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        p2 = (a[0] + (b[0] - a[0]) * t2, a[1] + (b[1] - a[1]) * t2)
        d.poly([p1, apex, p2], d.shade(PINK, 0.2, 0.1), ink=False)
    d.poly([b, apex, c], dark("#FFFFFF", 0.12))
    d.poly([a, apex, b], None)
    # scalloped edge
    n = 6
    for i in range(n):
        p1 = (a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n)
        p2 = (a[0] + (b[0] - a[0]) * (i + 1) / n, a[1] + (b[1] - a[1]) * (i + 1) / n)
        d.path("M%s %sQ%s %s %s %s" % (p1[0], p1[1], (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2 + 10, p2[0], p2[1]),
               PINK if i % 2 == 0 else "#FFFFFF")
    # flag on top
    d.line(apex[0], apex[1], apex[0], apex[1] - 2, sw=3)
    d.path("M%s %sL%s %sL%s %sZ" % (apex[0], apex[1] - 1, apex[0] + 14, apex[1] + 3, apex[0], apex[1] + 7), LEMON, sw=2.2,
           transform="translate(0 -6)")
    d.save("stand/pavilion")


def lemonhouse():
    d = Doc(170, 170)
    ground(d)
    # a lemon lying on its side, hollowed into a little shop
    d.path("M10 112Q4 104 12 98", None, INK, sw=3)
    body = "M18 150Q4 118 20 84Q38 40 88 38Q140 38 156 84Q168 120 152 150Z"
    d.path("M152 92Q166 94 166 104Q164 110 156 108Z", d.shade(LEMON_D, 0.2, 0.1))
    d.path(body, d.shade(LEMON, 0.4, 0.15))
    d.path("M30 90Q44 58 78 52", None, "#FFFFFF", sw=5, opacity=0.6)
    for (x, y) in ((60, 70), (116, 66), (136, 104), (40, 122), (100, 58)):
        d.circle(x, y, 1.6, LEMON_D, ink=False)
    # leaf roof and stem
    d.path("M86 40Q84 30 90 24", None, WOOD_D, sw=4)
    d.path("M90 26Q104 8 128 14Q116 34 90 26Z", d.shade(LEAF, 0.3, 0.1))
    d.path("M92 25Q108 18 124 15", None, LEAF_D, sw=1.6)
    # serving window with a little awning
    d.path("M28 100Q30 86 44 86H96Q104 86 104 96V112H28Z", "#6B3E1F")
    d.rect(26, 110, 82, 10, 3, d.shade(WOOD, 0.3, 0.1))
    for i, col in enumerate((LEAF, "#FFFFFF", LEAF, "#FFFFFF", LEAF)):
        d.path("M%s 80h16v8a8 5 0 0 1-16 0z" % (26 + i * 16), d.shade(col, 0.2, 0.1), sw=2.2)
    # round door
    d.path("M118 150V118Q118 104 130 104Q142 104 142 118V150Z", d.shade(WOOD, 0.2, 0.15))
    d.circle(136, 130, 2, LEMON, sw=1.5)
    d.circle(130, 114, 4.5, "#BFE8FF", sw=2)
    # items in the window
    px, py = 48, 110
    d.path("M%s %sh12q2 0 2 2v2q3 4 3 10q0 4-4 4h-12q-4 0-4-4q0-6 3-10v-2q0-2 2-2z" % (px - 6, py - 22),
           d.lin([("0%", "#FFFFFF"), ("100%", "#DDEFF7")]), sw=2.2)
    d.path("M%s %sh17q1 2 1 7q0 3-3 3h-13q-3 0-3-3q0-5 1-7z" % (px - 8.5, py - 12), LEMON, ink=False)
    for k in range(2):
        d.path(rounded_poly([(70 + k * 12 - 5, 96), (70 + k * 12 + 5, 96), (70 + k * 12 + 4, 110), (70 + k * 12 - 4, 110)], 1.5),
               "#FFFFFF", sw=2)
    d.save("stand/lemonhouse")


def foodtruck():
    d = Doc(170, 170)
    d.ellipse(88, 152, 80, 12, INK, ink=False, opacity=0.18)
    # side facing left-front, long body; cab on the right
    body = [(8, 62), (124, 76), (124, 146), (8, 132)]
    d.path(rounded_poly(body, 6), d.shade("#FFFFFF", 0.0, 0.1))
    d.path(rounded_poly([(124, 76), (162, 64), (162, 134), (124, 146)], 5), "#E4E7EC")
    # cab window on the end face
    d.path(rounded_poly([(130, 82), (156, 74), (156, 98), (130, 106)], 3), "#8FD3FF")
    d.path("M134 86L142 83", None, "#FFFFFF", sw=2)
    # lemon-yellow band
    d.g("matrix(1 0.12 0 1 8 62)")
    d.rect(0, 48, 116, 14, 0, LEMON, ink=False)
    d.rect(0, 56, 116, 6, 0, LEMON_D, ink=False)
    # serving hatch
    d.rect(12, 12, 70, 30, 4, "#6B3E1F")
    d.rect(8, 40, 78, 7, 3, d.shade(WOOD, 0.3, 0.1))
    d.end()
    d.path(rounded_poly(body, 6), None)
    # hatch flap held open
    d.path(rounded_poly([(16, 58), (92, 67), (100, 44), (22, 34)], 3), d.shade(LEMON, 0.3, 0.1))
    d.line(24, 62, 30, 40, sw=2)
    d.line(86, 70, 94, 48, sw=2)
    # items in the hatch
    px, py = 34, 102
    d.path("M%s %sh12q2 0 2 2v2q3 4 3 10q0 4-4 4h-12q-4 0-4-4q0-6 3-10v-2q0-2 2-2z" % (px - 6, py - 22),
           d.lin([("0%", "#FFFFFF"), ("100%", "#DDEFF7")]), sw=2.2)
    d.path("M%s %sh17q1 2 1 7q0 3-3 3h-13q-3 0-3-3q0-5 1-7z" % (px - 8.5, py - 12), LEMON, ink=False)
    for k in range(2):
        x = 56 + k * 12
        d.path(rounded_poly([(x - 5, 90), (x + 5, 91), (x + 4, 105), (x - 4, 104)], 1.5), "#FFFFFF", sw=2)
    # big lemon on the roof
    d.g("translate(52 22) scale(0.75)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()
    # wheels
    for (x, y) in ((34, 138), (104, 147), (150, 136)):
        d.circle(x, y, 11, "#3B3F46")
        d.circle(x, y, 4.5, "#C9CED6", sw=2)
    d.save("stand/foodtruck")


def parasol():
    d = Doc(170, 170)
    # stands at the right end of the stand and leans over it, so its pole stays clear of the counter
    d.ellipse(160, 152, 10, 3.5, INK, ink=False, opacity=0.2)
    d.g("rotate(-13 160 150)")
    d.rect(157.5, 40, 5, 110, 2, "#FFFFFF")
    cx, top, hw, by = 160, 10, 40, 44
    canopy = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (cx - hw, by, cx - hw + 8, top + 2, cx, top, cx + hw - 8, top + 2, cx + hw, by)
    d.path(canopy, "#FFFFFF")
    d.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (cx - hw, by, cx - hw + 8, top + 2, cx, top, cx - 22, top + 8, cx - 24, by),
           d.shade(ORANGE, 0.3, 0.1), sw=2)
    d.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (cx, top, cx + 8, top + 8, cx + 9, by, cx - 9, by, cx - 8, top + 8, cx, top),
           d.shade(ORANGE, 0.3, 0.1), sw=2)
    d.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (cx, top, cx + 22, top + 8, cx + 24, by, cx + hw, by, cx + hw - 8, top + 2, cx, top),
           d.shade(ORANGE, 0.3, 0.1), sw=2)
    d.path(canopy, None)
    xs = [cx - hw, cx - 24, cx - 9, cx + 9, cx + 24, cx + hw]
    for i in range(5):
        d.path("M%s %sQ%s %s %s %s" % (xs[i], by, (xs[i] + xs[i + 1]) / 2, by + 6, xs[i + 1], by),
               ORANGE if i % 2 == 0 else "#FFFFFF", sw=2.4)
    d.circle(cx, top - 1, 3, LEMON, sw=2)
    d.path("M%s %sQ%s %s %s %s" % (cx - 30, by - 14, cx - 24, by - 26, cx - 12, by - 30), None, "#FFFFFF", sw=3, opacity=0.6)
    d.end()
    d.save("stand/parasol")


def boombox():
    d = Doc(170, 170)
    # sits on the ground at the front right of the stand
    x, y = 118, 128
    d.ellipse(x + 22, y + 29, 26, 4, INK, ink=False, opacity=0.2)
    d.path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (x + 8, y + 2, x + 8, y - 10, x + 22, y - 10, x + 36, y - 10, x + 36, y + 2), None,
           sw=3.5)
    d.rect(x, y, 44, 28, 6, d.shade("#5A5F6A", 0.3, 0.15))
    d.circle(x + 11, y + 15, 8, "#3B3F46", sw=2.5)
    d.circle(x + 33, y + 15, 8, "#3B3F46", sw=2.5)
    d.circle(x + 11, y + 15, 3.5, PINK, sw=1.8)
    d.circle(x + 33, y + 15, 3.5, PINK, sw=1.8)
    d.rect(x + 18, y + 5, 8, 4, 1.5, "#8FD3FF", sw=1.5)
    # music notes
    d.path("M%s %sV%sl7-2V%s" % (x + 6, y - 8, y - 22, y - 12), None, sw=2.4)
    d.ellipse(x + 4, y - 8, 3, 2.2, INK, ink=False)
    d.ellipse(x + 11, y - 12, 3, 2.2, INK, ink=False)
    d.path("M%s %sV%s" % (x + 42, y - 10, y - 26), None, sw=2.4)
    d.path("M%s %sq5 2 4 7" % (x + 42, y - 26), None, sw=2.4)
    d.ellipse(x + 40, y - 10, 3, 2.2, INK, ink=False)
    d.save("stand/boombox")


def neon_sign():
    d = Doc(170, 170)
    # glowing board above the awning
    cx, cy = 66, 14
    d.rect(cx - 34, cy - 11, 68, 24, 12, "#FF4FD8", ink=False, opacity=0.22)
    d.rect(cx - 30, cy - 8, 60, 18, 9, "#2A1E3A", sw=3)
    d.rect(cx - 26, cy - 5, 52, 12, 6, None, "#FF4FD8", sw=2.5)
    d.rect(cx - 26, cy - 5, 52, 12, 6, None, "#FFFFFF", sw=0.8, opacity=0.8)
    d.g("translate(%s %s)" % (cx, cy + 1))
    d.ellipse(0, 0, 10, 6.5, None, "#FFF36B", sw=2.4)
    d.path("M-10 0h-3M10 0h3", None, "#FFF36B", sw=2)
    d.path("M4 -6q4 -6 10 -5q-3 5 -10 5z", None, "#4BFFB0", sw=1.8)
    d.end()
    d.line(cx - 20, cy + 10, cx - 20, cy + 36, sw=2)
    d.line(cx + 20, cy + 10, cx + 20, cy + 38, sw=2)
    d.save("stand/neon_sign")


def closed_sign():
    d = Doc(170, 170)
    # an easel board in front of the counter
    x, y = 52, 92
    d.line(x + 8, y + 40, x + 2, y + 64, sw=4)
    d.line(x + 48, y + 40, x + 54, y + 64, sw=4)
    d.rect(x, y, 56, 46, 8, d.shade(RED, 0.25, 0.12))
    d.rect(x + 5, y + 5, 46, 36, 5, "#FFFFFF", sw=2.2)
    d.g("translate(%s %s) scale(0.5)" % (x + 12, y + 9))
    cup_shape(d, 14, 22, 36, 36, slice_=False)
    d.end()
    d.path("M%s %sL%s %sM%s %sL%s %s" % (x + 12, y + 10, x + 44, y + 36, x + 44, y + 10, x + 12, y + 36), None, INK, sw=8)
    d.path("M%s %sL%s %sM%s %sL%s %s" % (x + 12, y + 10, x + 44, y + 36, x + 44, y + 10, x + 12, y + 36), None, RED, sw=4.5)
    d.save("stand/closed_sign")


PITCHER = "M16 6H42Q46 6 46 10V14Q56 26 56 46V60Q56 70 46 70H14Q4 70 4 60V46Q4 26 14 14V10Q14 6 16 6Z"


def pitcher():
    # glass (drawn over the fill), own 60 x 72 box; the fill spans y 18..68 so a vertical cut maps to the level
    d = Doc(60, 72)
    d.path(PITCHER, "#DDF3FF", ink=False, opacity=0.45)
    d.path("M14 10L8 5Q6 3.5 9 3H16", None, sw=3)
    d.path(PITCHER, None)
    d.path("M46 24Q58 22 58 34Q58 44 54 46", None, sw=3)
    d.rect(10, 24, 4, 34, 2, "#FFFFFF", ink=False, opacity=0.8)
    d.rect(10, 62, 3, 3, 1.5, "#FFFFFF", ink=False, opacity=0.8)
    d.save("stand/pitcher_glass")
    d = Doc(60, 72)
    d.path("M11 18H49Q54.5 30 54.5 46V60Q54.5 68.5 46 68.5H14Q5.5 68.5 5.5 60V46Q5.5 30 11 18Z",
           d.lin([("0%", "#FFE86B"), ("100%", LEMON_D)]), ink=False)
    d.rect(6, 18, 48, 4, 2, "#FFF7C2", ink=False, opacity=0.9)
    for (x, y, r) in ((38, 36, 2.5), (22, 50, 2), (42, 56, 1.6)):
        d.circle(x, y, r, "#FFFFFF", ink=False, opacity=0.7)
    d.ellipse(28, 42, 7, 7, "#FFF3A8", stroke=LEMON_D, stroke_width=1.5, opacity=0.9)
    d.save("stand/pitcher_fill")


if __name__ == "__main__":
    wood(); cool(); pavilion(); lemonhouse(); foodtruck()
    parasol(); boombox(); neon_sign(); closed_sign(); pitcher()
