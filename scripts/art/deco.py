"""Decorations placed by the game off the paths. Each draw function puts the foot of the thing
at (x, y); the saved files are sized to their drawn size with the foot at the bottom centre."""
import math
import random
from svglib import *
import scenery
from icons1 import lemon_shape, heart_path, star_pts

NEON_P, NEON_C = "#FF4FD8", "#35E8FF"
NIGHT = "#3D2C5C"


def shadow(d, x, y, rx, ry=None):
    d.ellipse(x, y, rx, ry or rx * 0.22, INK, ink=False, opacity=0.16)


def tree(d, x, y, s=1.0):
    scenery.tree(d, x, y, 1.35 * s)


def bush(d, x, y, s=1.0):
    scenery.bush(d, x, y, 1.3 * s, berries=PINK)


def flowers(d, x, y, s=1.0):
    rng = random.Random(4)
    d.ellipse(x, y - 6, 26, 8, "#6AB85C")
    for i, (fx, fy) in enumerate(((-16, -14), (-6, -20), (5, -15), (15, -21), (20, -12), (-20, -8), (0, -10))):
        scenery.flower(d, x + fx, y + fy, [PINK, "#FFFFFF", LEMON, "#B48CD9", ORANGE][i % 5], 1.1)


def bench(d, x, y, s=1.0):
    shadow(d, x, y - 2, 44, 6)
    for lx in (x - 34, x + 30):
        d.rect(lx, y - 22, 5, 20, 2, "#5A5F6A")
    d.rect(x - 44, y - 28, 88, 8, 3, d.shade(WOOD, 0.3, 0.1))
    d.rect(x - 42, y - 50, 84, 8, 3, d.shade(WOOD, 0.3, 0.1))
    d.rect(x - 42, y - 40, 84, 8, 3, d.shade(WOOD, 0.3, 0.1))
    d.line(x - 32, y - 32, x - 32, y - 28, sw=3)
    d.line(x + 32, y - 32, x + 32, y - 28, sw=3)


def lamp(d, x, y, s=1.0, glow=False, col="#4A4F59"):
    shadow(d, x, y - 2, 12)
    if glow:
        d.circle(x, y - 100, 26, d.rad([("0%", "#FFF3A0", 0.7), ("100%", "#FFF3A0", 0.0)]), ink=False)
    d.rect(x - 7, y - 10, 14, 8, 3, col)
    d.rect(x - 3, y - 96, 6, 88, 2, d.shade_h(col, 0.3, 0.1))
    d.path("M%s %sQ%s %s %s %s" % (x, y - 94, x + 2, y - 108, x + 12, y - 108), None, col, sw=4)
    d.path("M%s %sh16l-3 -8h-10z" % (x + 5, y - 100), d.shade("#FFF3A0", 0.3, 0.05) if glow else "#FFF8D6", sw=2.4)
    d.rect(x + 3, y - 110, 20, 6, 3, col, sw=2.4)


def hydrant(d, x, y, s=1.0):
    shadow(d, x, y - 2, 16)
    d.rect(x - 12, y - 8, 24, 6, 2, dark(RED, 0.15))
    d.path("M%s %sV%sQ%s %s %s %sV%sZ" % (x - 9, y - 8, y - 34, x, y - 46, x + 9, y - 34, y - 8), d.shade(RED, 0.35, 0.15))
    d.rect(x - 15, y - 30, 30, 7, 3, RED)
    d.circle(x, y - 22, 4, dark(RED, 0.2), sw=2)
    d.rect(x - 3, y - 50, 6, 5, 1.5, RED, sw=2)


def trashcan(d, x, y, s=1.0):
    shadow(d, x, y - 2, 20)
    d.path(rounded_poly([(x - 17, y - 44), (x + 17, y - 44), (x + 14, y - 3), (x - 14, y - 3)], 4), d.shade("#4FAE57", 0.3, 0.15))
    for dx in (-8, 0, 8):
        d.line(x + dx, y - 38, x + dx * 0.85, y - 9, LEAF_D, sw=2)
    d.rect(x - 20, y - 52, 40, 9, 4, d.shade("#4FAE57", 0.3, 0.1))
    d.rect(x - 6, y - 57, 12, 6, 3, LEAF_D)


def mailbox(d, x, y, s=1.0):
    shadow(d, x, y - 2, 14)
    d.rect(x - 3, y - 38, 6, 36, 2, WOOD_D)
    d.path("M%s %sV%sQ%s %s %s %sV%sZ" % (x - 16, y - 36, y - 54, x - 16, y - 66, x, y - 66, y - 36) + "", None, ink=False)
    d.path("M%s %sH%sV%sQ%s %s %s %sQ%s %s %s %sZ" % (x - 16, y - 36, x + 16, y - 56, x + 16, y - 68, x, y - 68, x - 16, y - 68, x - 16, y - 56),
           d.shade("#4F86F7", 0.35, 0.12))
    d.rect(x + 14, y - 66, 4, 14, 1, RED, sw=2)
    d.rect(x + 14, y - 66, 10, 6, 1.5, RED, sw=2)
    d.path("M%s %sh16" % (x - 8, y - 46), None, sw=2)


def skate_ramp(d, x, y, s=1.0):
    shadow(d, x, y - 2, 58, 7)
    d.path("M%s %sV%sQ%s %s %s %sZ" % (x + 56, y - 3, y - 70, x + 48, y - 6, x - 56, y - 3), d.shade("#8FB8DE", 0.3, 0.15))
    d.path("M%s %sV%sH%sV%sZ" % (x + 40, y - 3, y - 70, x + 56, y - 3), d.shade("#6F93B8", 0.1, 0.15))
    d.rect(x + 36, y - 74, 22, 6, 2, "#D9DDE3")
    d.path("M%s %sQ%s %s %s %s" % (x - 40, y - 6, x + 20, y - 12, x + 38, y - 60), None, "#FFFFFF", sw=2.5, opacity=0.6)
    d.rect(x - 2, y - 20, 14, 10, 3, PINK, ink=False, opacity=0.8)
    d.circle(x + 22, y - 30, 5, LEMON, ink=False, opacity=0.9)


def skateboard(d, x, y, s=1.0):
    shadow(d, x, y - 2, 28, 4)
    d.circle(x - 18, y - 6, 4.5, LEMON, sw=2.4)
    d.circle(x + 18, y - 6, 4.5, LEMON, sw=2.4)
    d.path("M%s %sQ%s %s %s %sH%sQ%s %s %s %sZ" % (x - 22, y - 12, x - 30, y - 12, x - 30, y - 20, x + 30, x + 30, y - 12, x + 22, y - 12),
           d.shade(PINK, 0.3, 0.15))
    d.path("M%s %sh24" % (x - 12, y - 16), None, "#FFFFFF", sw=2.5, opacity=0.7)


def fountain(d, x, y, s=1.0):
    shadow(d, x, y - 2, 58, 8)
    d.ellipse(x, y - 18, 56, 16, d.shade("#D9D4C7", 0.3, 0.1))
    d.ellipse(x, y - 22, 46, 11, d.lin([("0%", "#8FD3FF"), ("100%", "#4FB3F6")]))
    d.rect(x - 7, y - 56, 14, 36, 3, d.shade_h("#D9D4C7", 0.3, 0.15))
    d.ellipse(x, y - 56, 22, 6, d.shade("#D9D4C7", 0.3, 0.1))
    d.ellipse(x, y - 57, 17, 3.5, "#8FD3FF", ink=False)
    for sgn in (-1, 1):
        d.path("M%s %sQ%s %s %s %s" % (x, y - 62, x + sgn * 26, y - 90, x + sgn * 38, y - 28), None, "#FFFFFF", sw=5)
        d.path("M%s %sQ%s %s %s %s" % (x, y - 62, x + sgn * 26, y - 90, x + sgn * 38, y - 28), None, "#8FD3FF", sw=2.5)
    d.path("M%s %sV%s" % (x, y - 62, y - 92), None, "#FFFFFF", sw=6)
    d.path("M%s %sV%s" % (x, y - 62, y - 92), None, "#8FD3FF", sw=3)
    d.ellipse(x - 18, y - 24, 8, 2, "#FFFFFF", ink=False, opacity=0.6)


def planter(d, x, y, s=1.0):
    shadow(d, x, y - 2, 32, 5)
    scenery.bush(d, x, y - 26, 1.2, leaf="#4FAE57")
    for i, fx in enumerate((-16, 0, 14)):
        scenery.flower(d, x + fx, y - 46 + (i % 2) * 6, [PINK, LEMON, "#FFFFFF"][i], 1.0)
    d.path(rounded_poly([(x - 32, y - 28), (x + 32, y - 28), (x + 26, y - 3), (x - 26, y - 3)], 4), d.shade(ORANGE, 0.3, 0.15))
    d.rect(x - 34, y - 32, 68, 8, 3, d.shade(ORANGE, 0.4, 0.1))


def shopping_bags(d, x, y, s=1.0):
    shadow(d, x, y - 2, 30, 4)
    for bx, w, h, col in ((x - 14, 28, 40, PINK), (x + 12, 24, 32, "#4FB3F6")):
        d.path("M%s %sQ%s %s %s %s" % (bx - 6, y - h - 2, bx, y - h - 14, bx + 6, y - h - 2), None, sw=2.6)
        d.rect(bx - w / 2, y - h - 3, w, h, 3, d.shade(col, 0.3, 0.15))
        d.rect(bx - w / 2 + 3, y - h + 2, 5, h - 10, 2, "#FFFFFF", ink=False, opacity=0.3)
    d.path(heart_path(x - 14, y - 24, 5), "#FFFFFF", sw=1.8)
    d.path(rounded_poly(star_pts(x + 12, y - 16, 6, 3), 1), LEMON, sw=1.8)


def palm(d, x, y, s=1.0, leaf="#4FAE57", trunk="#C8874A", ink=True):
    shadow(d, x, y - 2, 20)
    d.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (x - 7, y - 2, x - 6, y - 50, x + 6, y - 94, x + 14, y - 92, x + 4, y - 50, x + 7, y - 2),
           d.shade_h(trunk, 0.2, 0.15))
    for k in range(5):
        yy = y - 14 - k * 16
        d.path("M%s %sq6 -3 10 0" % (x - 5 + k * 1.8, yy), None, dark(trunk, 0.3), sw=1.6)
    cx, cy = x + 10, y - 96
    fill = d.shade(leaf, 0.3, 0.15)
    for ang, ln in ((-160, 44), (-120, 40), (-60, 40), (-20, 44), (20, 34), (160, 34)):
        a = math.radians(ang)
        ex, ey = cx + ln * math.cos(a), cy + ln * math.sin(a) + 14
        mx, my = cx + ln * 0.5 * math.cos(a), cy + ln * 0.5 * math.sin(a) - 8
        d.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(cx), f(cy), f(mx - 6 * math.sin(a)), f(my - 6), f(ex), f(ey), f(mx + 4 * math.sin(a)), f(my + 6), f(cx), f(cy)), fill)
    d.circle(cx - 4, cy + 4, 4, WOOD_D, sw=2)
    d.circle(cx + 3, cy + 5, 4, WOOD_D, sw=2)


def beach_umbrella(d, x, y, s=1.0, c1=RED, c2="#FFFFFF"):
    shadow(d, x, y - 2, 34, 6)
    d.line(x, y - 3, x + 6, y - 88, "#FFFFFF", sw=8)
    d.line(x, y - 3, x + 6, y - 88, WOOD_D, sw=3)
    cx, cy, hw = x + 6, y - 96, 46
    d.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (cx - hw, cy + 22, cx - hw + 6, cy - 10, cx, cy - 12, cx + hw - 6, cy - 10, cx + hw, cy + 22), c2)
    for a0, a1 in ((-1, -0.55), (-0.15, 0.25), (0.6, 1)):
        d.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (cx + hw * a0, cy + 22, cx + hw * a0 * 0.7, cy - 6, cx, cy - 12,
                                                          cx + hw * a1 * 0.75, cy - 6, cx + hw * a1, cy + 22, cx + hw * a0, cy + 22), c1, sw=2)
    d.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (cx - hw, cy + 22, cx - hw + 6, cy - 10, cx, cy - 12, cx + hw - 6, cy - 10, cx + hw, cy + 22), None)
    d.circle(cx, cy - 13, 3, LEMON, sw=2)


def beach_towel(d, x, y, s=1.0):
    d.path(rounded_poly([(x - 44, y - 10), (x + 26, y - 4), (x + 44, y - 38), (x - 26, y - 44)], 4), "#4FB3F6")
    d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x - 39, y - 18, x + 30, y - 12, x + 33, y - 18, x - 36, y - 24), "#FFFFFF", ink=False)
    d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x - 30, y - 32, x + 38, y - 26, x + 41, y - 32, x - 27, y - 38), LEMON, ink=False)
    d.path(rounded_poly([(x - 44, y - 10), (x + 26, y - 4), (x + 44, y - 38), (x - 26, y - 44)], 4), None)


def sandcastle(d, x, y, s=1.0):
    sand = "#F4D9A0"
    shadow(d, x, y - 2, 36, 6)
    fill = d.shade(sand, 0.3, 0.15)
    d.rect(x - 34, y - 26, 68, 24, 4, fill)
    for tx in (x - 28, x + 14):
        d.rect(tx, y - 46, 14, 22, 2, fill)
        for k in range(3):
            d.rect(tx - 1 + k * 5.5, y - 51, 4.5, 6, 1, fill, sw=2)
    d.rect(x - 12, y - 56, 24, 32, 2, fill)
    for k in range(4):
        d.rect(x - 13 + k * 6.8, y - 62, 5, 7, 1, fill, sw=2)
    d.path("M%s %sV%sQ%s %s %s %sV%sZ" % (x - 6, y - 2, y - 14, x, y - 22, x + 6, y - 14, y - 2), dark(sand, 0.35), sw=2)
    d.line(x, y - 62, x, y - 76, sw=2)
    d.path("M%s %sl12 4l-12 4z" % (x, y - 76), RED, sw=2)


def surfboard(d, x, y, s=1.0):
    shadow(d, x, y - 2, 14, 3)
    d.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (x, y - 108, x + 16, y - 80, x + 14, y - 30, x + 10, y - 4, x, y - 4, x - 10, y - 4, x - 14, y - 30),
           d.shade_h("#FFFFFF", 0, 0.1))
    d.path("M%s %sQ%s %s %s %s" % (x - 14, y - 30, x - 16, y - 80, x, y - 108), None)
    d.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (x - 13, y - 56, x, y - 60, x + 14, y - 56, x + 13.5, y - 46, x, y - 50, x - 13.5, y - 46),
           ORANGE, ink=False)
    d.path("M%s %sV%s" % (x, y - 100, y - 10), None, "#4FB3F6", sw=2)


def pumpkin(d, x, y, s=1.0):
    shadow(d, x, y - 2, 26, 5)
    d.path("M%s %sQ%s %s %s %s" % (x, y - 40, x - 2, y - 48, x + 4, y - 50), None, LEAF_D, sw=4.5)
    col = "#FF8A1C"
    for dx, rx in ((-12, 14), (12, 14), (0, 14)):
        d.ellipse(x + dx, y - 21, rx, 19, d.shade(col, 0.3, 0.15))
    d.path("M%s %sl6 -6l6 6z" % (x - 16, y - 24), "#FFE066", sw=2)
    d.path("M%s %sl6 -6l6 6z" % (x + 4, y - 24), "#FFE066", sw=2)
    d.path("M%s %sq14 10 28 0l-4 6l-4 -3l-4 4l-4 -4l-4 3z" % (x - 14, y - 14), "#FFE066", sw=2)


def ghost(d, x, y, s=1.0):
    shadow(d, x, y - 2, 18, 4)
    d.path("M%s %sV%sQ%s %s %s %sQ%s %s %s %sV%sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        x - 22, y - 14, y - 40, x - 22, y - 66, x, y - 66, x + 22, y - 66, x + 22, y - 40, y - 14,
        x + 16, y - 4, x + 11, y - 14, x + 5, y - 4, x, y - 14, x - 5, y - 4, x - 11, y - 14, x - 16, y - 4, x - 22, y - 14),
        d.lin([("0%", "#FFFFFF"), ("100%", "#D9D2F0")]), opacity=0.95)
    d.ellipse(x - 7, y - 44, 3.5, 5, INK, ink=False)
    d.ellipse(x + 7, y - 44, 3.5, 5, INK, ink=False)
    d.ellipse(x, y - 32, 4, 5, INK, ink=False)
    d.ellipse(x - 13, y - 36, 3.5, 2, PINK, ink=False, opacity=0.5)


def gravestone(d, x, y, s=1.0):
    shadow(d, x, y - 2, 26, 5)
    d.ellipse(x, y - 5, 24, 5, "#4E6B3A")
    d.path("M%s %sV%sQ%s %s %s %sQ%s %s %s %sV%sZ" % (x - 20, y - 6, y - 40, x - 20, y - 60, x, y - 60, x + 20, y - 60, x + 20, y - 40, y - 6),
           d.shade("#A7A9B8", 0.3, 0.15))
    d.path("M%s %sh16M%s %sv-14" % (x - 8, y - 40, x, y - 33), None, "#6F7185", sw=3)
    d.path("M%s %sQ%s %s %s %s" % (x - 14, y - 14, x - 10, y - 20, x - 4, y - 16), None, "#5DBB63", sw=2.5)


def bare_tree(d, x, y, s=1.0, col="#5A4036"):
    shadow(d, x, y - 2, 24)
    d.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        x - 9, y - 2, x - 4, y - 40, x - 24, y - 74, x - 18, y - 78, x - 2, y - 56, x + 2, y - 96, x + 8, y - 96, x + 6, y - 58,
        x + 28, y - 84, x + 32, y - 78, x + 6, y - 36, x + 9, y - 2), d.shade_h(col, 0.25, 0.1))
    d.path("M%s %sL%s %s" % (x - 12, y - 64, x - 32, y - 70), None, col, sw=4)
    d.path("M%s %sL%s %s" % (x + 18, y - 70, x + 22, y - 98), None, col, sw=3.5)


def jukebox(d, x, y, s=1.0):
    shadow(d, x, y - 2, 30, 5)
    d.path("M%s %sV%sQ%s %s %s %sQ%s %s %s %sV%sZ" % (x - 26, y - 3, y - 56, x - 26, y - 86, x, y - 86, x + 26, y - 86, x + 26, y - 56, y - 3),
           d.shade(WOOD, 0.3, 0.15))
    d.path("M%s %sV%sQ%s %s %s %sQ%s %s %s %sV%sZ" % (x - 18, y - 50, y - 58, x - 18, y - 78, x, y - 78, x + 18, y - 78, x + 18, y - 58, y - 50),
           d.lin([("0%", "#FFF3A0"), ("100%", ORANGE)]))
    for k in range(3):
        d.path("M%s %sQ%s %s %s %s" % (x - 16 + k * 2, y - 56 - k * 6, x, y - 66 - k * 6, x + 16 - k * 2, y - 56 - k * 6), None, PINK, sw=2.5)
    d.rect(x - 18, y - 44, 36, 12, 3, "#2A1E3A")
    for k in range(4):
        d.circle(x - 12 + k * 8, y - 38, 2, [NEON_P, NEON_C, LEMON, LEAF][k], ink=False)
    d.rect(x - 18, y - 26, 36, 18, 3, dark(WOOD, 0.3))
    for k in range(5):
        d.line(x - 14 + k * 7, y - 23, x - 14 + k * 7, y - 11, "#2A1E1E", sw=2)


def neon_palm(d, x, y, s=1.0):
    d.circle(x + 8, y - 90, 40, d.rad([("0%", NEON_P, 0.35), ("100%", NEON_P, 0.0)]), ink=False)
    d.path("M%s %sQ%s %s %s %s" % (x, y - 4, x - 2, y - 50, x + 8, y - 92), None, NEON_C, sw=7, opacity=0.35)
    d.path("M%s %sQ%s %s %s %s" % (x, y - 4, x - 2, y - 50, x + 8, y - 92), None, NEON_C, sw=3.5)
    d.path("M%s %sQ%s %s %s %s" % (x, y - 4, x - 2, y - 50, x + 8, y - 92), None, "#FFFFFF", sw=1.2)
    cx, cy = x + 8, y - 92
    for ang, ln in ((-165, 34), (-125, 32), (-55, 32), (-15, 34), (25, 26), (155, 26)):
        a = math.radians(ang)
        ex, ey = cx + ln * math.cos(a), cy + ln * math.sin(a) + 12
        mx, my = cx + ln * 0.5 * math.cos(a), cy + ln * 0.5 * math.sin(a) - 7
        p = "M%s %sQ%s %s %s %s" % (f(cx), f(cy), f(mx), f(my), f(ex), f(ey))
        d.path(p, None, NEON_P, sw=7, opacity=0.35)
        d.path(p, None, NEON_P, sw=3.5)
        d.path(p, None, "#FFFFFF", sw=1.2)
    d.rect(x - 10, y - 6, 20, 5, 2, "#2A1E3A", sw=2)


def arcade_cabinet(d, x, y, s=1.0, col="#4F86F7"):
    shadow(d, x, y - 2, 26, 5)
    d.path(rounded_poly([(x - 22, y - 3), (x - 22, y - 52), (x - 26, y - 62), (x - 22, y - 92), (x + 22, y - 92), (x + 22, y - 3)], 3),
           d.shade(col, 0.3, 0.15))
    d.rect(x - 20, y - 96, 40, 12, 3, NEON_P)
    d.rect(x - 16, y - 80, 32, 24, 3, "#1C1630")
    d.rect(x - 13, y - 77, 26, 18, 2, d.lin([("0%", "#2E6F8E"), ("100%", "#1C3A55")]), ink=False)
    d.path(rounded_poly(star_pts(x - 4, y - 68, 5, 2.5), 1), LEMON, ink=False)
    d.circle(x + 7, y - 64, 2.2, NEON_C, ink=False)
    d.path(rounded_poly([(x - 24, y - 54), (x + 24, y - 54), (x + 26, y - 44), (x - 26, y - 44)], 2), dark(col, 0.2))
    d.line(x - 10, y - 50, x - 10, y - 57, sw=2.4)
    d.circle(x - 10, y - 58, 3, RED, sw=1.8)
    d.circle(x + 5, y - 49, 2.6, LEMON, sw=1.6)
    d.circle(x + 13, y - 49, 2.6, LEAF, sw=1.6)
    d.rect(x - 6, y - 30, 12, 8, 2, "#1C1630", sw=2)


def school_sign(d, x, y, s=1.0):
    shadow(d, x, y - 2, 44, 6)
    for px in (x - 36, x + 32):
        d.rect(px, y - 46, 6, 44, 2, "#8A9099")
    d.rect(x - 46, y - 76, 92, 40, 8, d.shade(LEAF_D, 0.3, 0.15))
    d.rect(x - 40, y - 70, 80, 28, 4, "#2E6B34", sw=2)
    # pictogram: two children walking, an apple and a pencil
    d.circle(x - 22, y - 62, 4, "#FFFFFF", ink=False)
    d.path("M%s %sl-5 14h10z" % (x - 22, y - 58), "#FFFFFF", ink=False)
    d.circle(x - 8, y - 60, 3.4, "#FFFFFF", ink=False)
    d.path("M%s %sl-4 12h8z" % (x - 8, y - 57), "#FFFFFF", ink=False)
    d.circle(x + 12, y - 55, 7, RED, sw=1.8)
    d.path("M%s %sq2 -5 6 -6" % (x + 12, y - 61), None, LEAF, sw=2)
    d.path("M%s %sl14 -14l4 4l-14 14l-5 1z" % (x + 22, y - 46), LEMON, sw=1.6)


def bike_rack(d, x, y, s=1.0):
    shadow(d, x, y - 2, 48, 6)
    for k in range(4):
        bx = x - 36 + k * 24
        d.path("M%s %sV%sQ%s %s %s %sV%s" % (bx - 8, y - 3, y - 32, bx - 8, y - 42, bx, y - 42, y * 0 + y - 3), None, "#8A9099", sw=5)
        d.path("M%s %sV%sQ%s %s %s %sV%s" % (bx - 8, y - 3, y - 32, bx - 8, y - 42, bx, y - 42, y - 3), None, INK, sw=1.2, opacity=0.0)
    d.rect(x - 48, y - 6, 96, 5, 2, "#8A9099")
    # one bike parked
    bx = x - 10
    for wx in (bx - 16, bx + 18):
        d.circle(wx, y - 14, 11, None, sw=3.5)
        d.circle(wx, y - 14, 2, INK, ink=False)
    d.path("M%s %sL%s %sL%s %sL%s %sZM%s %sL%s %s" % (bx - 16, y - 14, bx - 2, y - 30, bx + 12, y - 30, bx + 2, y - 14, bx + 18, y - 14, bx + 10, y - 36),
           None, PINK, sw=3)
    d.path("M%s %sh8M%s %sh6" % (bx - 6, y - 32, bx + 7, y - 37), None, sw=3)


def goal_post(d, x, y, s=1.0):
    shadow(d, x, y - 2, 58, 6)
    # net behind
    d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x - 52, y - 80, x + 52, y - 80, x + 44, y - 64, x - 44, y - 64), "#FFFFFF", opacity=0.5, sw=1.5)
    for k in range(1, 9):
        xx = x - 52 + k * 104 / 9
        d.line(xx, y - 80, x - 44 + k * 88 / 9, y - 10, "#FFFFFF", sw=1.2, opacity=0.8)
    for k in range(1, 6):
        yy = y - 80 + k * 12
        d.line(x - 50, yy, x + 50, yy, "#FFFFFF", sw=1.2, opacity=0.8)
    d.rect(x - 56, y - 84, 8, 82, 3, "#FFFFFF")
    d.rect(x + 48, y - 84, 8, 82, 3, "#FFFFFF")
    d.rect(x - 56, y - 86, 112, 8, 3, "#FFFFFF")


def pennant_flags(d, x, y, s=1.0):
    # hangs from two points at the top; the foot is the middle of the string
    d.path("M%s %sQ%s %s %s %s" % (x - 78, y - 44, x, y - 10, x + 78, y - 44), None, sw=2)
    cols = [RED, LEMON, "#4FB3F6", LEAF, PINK, ORANGE, "#B48CD9"]
    for k in range(7):
        t = (k + 0.5) / 7
        px = (1 - t) ** 2 * (x - 78) + 2 * t * (1 - t) * x + t * t * (x + 78)
        py = (1 - t) ** 2 * (y - 44) + 2 * t * (1 - t) * (y - 10) + t * t * (y - 44)
        d.path("M%s %sL%s %sL%s %sZ" % (f(px - 9), f(py - 1), f(px + 9), f(py - 1), f(px), f(py + 18)), cols[k], sw=2)


def boat(d, x, y, s=1.0, col="#FFFFFF", sail=True):
    d.ellipse(x, y - 4, 56, 5, "#2E86C1", ink=False, opacity=0.35)
    if sail:
        d.line(x + 2, y - 22, x + 2, y - 74, sw=3)
        d.path("M%s %sL%s %sL%s %sZ" % (x + 6, y - 72, x + 6, y - 26, x + 40, y - 26), d.shade("#FFFFFF", 0, 0.08))
        d.path("M%s %sL%s %sL%s %sZ" % (x - 2, y - 64, x - 2, y - 28, x - 28, y - 28), d.shade(PINK, 0.2, 0.1))
    d.path("M%s %sH%sL%s %sQ%s %s %s %sH%sQ%s %s %s %sZ" % (x - 54, y - 26, x + 54, x + 44, y - 8, x + 42, y - 2, x + 32, y - 2, x - 32, x - 42, y - 2, x - 46, y - 8),
           d.shade(col, 0.2, 0.12))
    d.rect(x - 50, y - 22, 98, 5, 2, "#4F86F7", ink=False)
    for k in range(3):
        d.circle(x - 26 + k * 18, y - 12, 3, "#BFE8FF", sw=1.8)


def buoy(d, x, y, s=1.0):
    d.ellipse(x, y - 6, 18, 4, "#2E86C1", ink=False, opacity=0.35)
    d.path("M%s %sQ%s %s %s %sH%sQ%s %s %s %sZ" % (x - 14, y - 10, x - 16, y - 22, x - 10, y - 30, x + 10, x + 16, y - 22, x + 14, y - 10),
           d.shade(RED, 0.3, 0.15))
    d.rect(x - 14, y - 24, 28, 7, 2, "#FFFFFF", sw=2)
    d.rect(x - 5, y - 46, 10, 17, 3, d.shade(RED, 0.3, 0.1))
    d.circle(x, y - 50, 4, LEMON, sw=2)
    d.path("M%s %sq6 -4 12 0t12 0" % (x - 24, y - 6), None, "#FFFFFF", sw=2.5)


def lighthouse(d, x, y, s=1.0):
    shadow(d, x, y - 2, 26, 5)
    d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x - 20, y - 4, x - 12, y - 86, x + 12, y - 86, x + 20, y - 4), d.shade_h("#FFFFFF", 0, 0.12))
    for k in range(2):
        y0 = y - 20 - k * 36
        d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x - 18.4 + k * 3.5, y0, x - 16.5 + k * 3.5, y0 - 16, x + 16.5 - k * 3.5, y0 - 16, x + 18.4 - k * 3.5, y0),
               RED, sw=2.2)
    d.rect(x - 16, y - 92, 32, 7, 2, "#5A5F6A")
    d.rect(x - 10, y - 108, 20, 16, 3, "#FFF3A0")
    d.path("M%s %sQ%s %s %s %sZ" % (x - 13, y - 108, x, y - 124, x + 13, y - 108), RED)
    d.path("M%s %sL%s %sL%s %sZ" % (x + 10, y - 104, x + 40, y - 112, x + 40, y - 92), "#FFF3A0", ink=False, opacity=0.5)
    d.path("M%s %sv12a4 4 0 0 0 8 0v-12z" % (x - 4, y - 16), "#3B3F46", sw=2)


def pond(d, x, y, s=1.0):
    d.ellipse(x, y - 26, 58, 24, d.shade("#B9B1A0", 0.2, 0.1))
    d.ellipse(x, y - 27, 50, 19, d.lin([("0%", "#8FD3FF"), ("100%", "#4FB3F6")]))
    d.ellipse(x - 18, y - 34, 14, 3, "#FFFFFF", ink=False, opacity=0.6)
    d.ellipse(x + 20, y - 22, 9, 5, "#5DBB63", sw=2)
    d.path("M%s %sl5 2" % (x + 20, y - 22), None, sw=1.6)
    d.circle(x + 14, y - 26, 2.5, PINK, sw=1.4)
    for k, (bx, by) in enumerate(((x - 52, y - 18), (x + 54, y - 30), (x - 44, y - 40))):
        d.path("M%s %sq-2 -14 -6 -18M%s %sq1 -12 5 -16" % (bx, by, bx, by), None, LEAF_D, sw=2)


def kite(d, x, y, s=1.0):
    # the foot is the end of the string
    d.path("M%s %sQ%s %s %s %s" % (x, y - 2, x - 14, y - 30, x + 6, y - 44), None, sw=1.5)
    d.path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (x + 6, y - 44, x + 16, y - 36, x + 6, y - 30, x - 4, y - 24, x + 4, y - 16), None, sw=1.6)
    for bx, by in ((x + 10, y - 36), (x + 1, y - 27)):
        d.path("M%s %sl4 -3l1 5z" % (bx, by), RED, sw=1.4)
    top, left, right, bot = (x + 18, y - 78), (x - 6, y - 62), (x + 30, y - 56), (x + 6, y - 44)
    d.poly([top, left, bot, right], LEMON)
    d.poly([top, left, (x + 12, y - 58)], ORANGE, sw=2)
    d.poly([bot, right, (x + 12, y - 58)], ORANGE, sw=2)
    d.line(top[0], top[1], bot[0], bot[1], sw=1.6)
    d.line(left[0], left[1], right[0], right[1], sw=1.6)


def balloons(d, x, y, s=1.0):
    cols = [(RED, x - 14, y - 74), ("#4FB3F6", x + 12, y - 80), (LEMON, x, y - 92)]
    for col, bx, by in cols:
        d.path("M%s %sQ%s %s %s %s" % (x, y - 2, (x + bx) / 2 + 4, (y + by) / 2, bx, by + 16), None, sw=1.5)
    for col, bx, by in cols:
        d.ellipse(bx, by, 12, 14, d.rad([("0%", light(col, 0.5)), ("60%", col), ("100%", dark(col, 0.15))], cx="35%", cy="30%", r="75%"))
        d.path("M%s %sl-3 5h6z" % (bx, by + 13), col, sw=2)
        d.ellipse(bx - 4, by - 5, 3, 4.5, "#FFFFFF", ink=False, opacity=0.6)


DECO = {
    "tree": (tree, 96, 110), "bush": (bush, 70, 48), "flowers": (flowers, 60, 40), "bench": (bench, 100, 60),
    "lamp": (lamp, 56, 120, 18), "hydrant": (hydrant, 40, 56), "trashcan": (trashcan, 48, 64), "mailbox": (mailbox, 44, 74),
    "skate_ramp": (skate_ramp, 124, 84), "skateboard": (skateboard, 68, 26), "fountain": (fountain, 124, 100),
    "planter": (planter, 76, 76), "shopping_bags": (shopping_bags, 64, 64), "palm": (palm, 100, 120),
    "beach_umbrella": (beach_umbrella, 110, 116, 49), "beach_towel": (beach_towel, 96, 52), "sandcastle": (sandcastle, 80, 80),
    "surfboard": (surfboard, 40, 112), "pumpkin": (pumpkin, 60, 54), "ghost": (ghost, 56, 70), "gravestone": (gravestone, 56, 64),
    "bare_tree": (bare_tree, 80, 104), "jukebox": (jukebox, 64, 90), "neon_palm": (neon_palm, 84, 120),
    "arcade_cabinet": (arcade_cabinet, 60, 100), "school_sign": (school_sign, 100, 80), "bike_rack": (bike_rack, 104, 56),
    "goal_post": (goal_post, 124, 90), "pennant_flags": (pennant_flags, 164, 52), "boat": (boat, 116, 80), "buoy": (buoy, 52, 56),
    "lighthouse": (lighthouse, 84, 126), "pond": (pond, 124, 56), "kite": (kite, 70, 82, 30), "balloons": (balloons, 56, 112),
}


def build():
    for name, entry in DECO.items():
        fn, w, h = entry[:3]
        x = entry[3] if len(entry) > 3 else w / 2
        d = Doc(w, h)
        fn(d, x, h)
        d.save("deco/" + name)


if __name__ == "__main__":
    build()
