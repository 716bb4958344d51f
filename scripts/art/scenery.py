"""Shared scenery pieces (houses, trees, bushes, flowers, fences) used by backdrops and decorations."""
import math
import random
from svglib import *


def house(d, x, yb, w, h, wall, roof, door=None, trim="#FFFFFF", chimney=True, windows=2):
    """Front-facing house standing on yb, body w x h, gable roof above it."""
    rh = h * 0.62
    if chimney:
        d.rect(x + w * 0.68, yb - h - rh * 0.85, w * 0.12, rh * 0.6, 2, d.shade("#C86B4A", 0.2, 0.1))
    d.rect(x, yb - h, w, h, 4, d.shade(wall, 0.25, 0.12))
    d.path(rounded_poly([(x - w * 0.1, yb - h + 2), (x + w / 2, yb - h - rh), (x + w * 1.1, yb - h + 2)], 5),
           d.shade(roof, 0.25, 0.1))
    d.path("M%s %sL%s %s" % (x + w * 0.05, yb - h - 2, x + w * 0.45, yb - h - rh + 6), None, "#FFFFFF", sw=2, opacity=0.35)
    # round attic window
    d.circle(x + w / 2, yb - h - rh * 0.38, min(w, rh) * 0.1, "#BFE8FF", sw=2)
    door = door or dark(wall, 0.35)
    dw = w * 0.2
    dx = x + w * 0.4
    d.path("M%s %sV%sQ%s %s %s %sV%sZ" % (dx, yb, yb - h * 0.52, dx + dw / 2, yb - h * 0.62, dx + dw, yb - h * 0.52, yb), door, sw=2.4)
    d.circle(dx + dw * 0.75, yb - h * 0.25, 1.2, LEMON, ink=False)
    ww = w * 0.2
    for wx in ([x + w * 0.1, x + w * 0.7] if windows == 2 else [x + w * 0.1]):
        d.rect(wx, yb - h * 0.7, ww, h * 0.32, 2, "#BFE8FF", sw=2.4)
        d.line(wx + ww / 2, yb - h * 0.7, wx + ww / 2, yb - h * 0.38, sw=1.6)
        d.line(wx, yb - h * 0.54, wx + ww, yb - h * 0.54, sw=1.6)
        d.rect(wx - 2, yb - h * 0.38, ww + 4, 3, 1.5, trim, sw=1.6)


def tree(d, x, yb, s=1.0, leaf=LEAF, trunk=WOOD_D):
    """Round cartoon tree, trunk foot at (x, yb); about 70 s px tall."""
    d.ellipse(x, yb, 16 * s, 4 * s, INK, ink=False, opacity=0.15)
    d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x - 5 * s, yb, x - 3.5 * s, yb - 30 * s, x + 3.5 * s, yb - 30 * s, x + 5 * s, yb),
           d.shade_h(trunk, 0.25, 0.1))
    blobs = [(-11, -40, 15), (11, -42, 14), (0, -56, 18)]
    fill = d.shade(leaf, 0.3, 0.15)
    for bx, by, r in blobs:
        d.circle(x + bx * s, yb + by * s, r * s, fill)
    # cover the inner outlines so the crown reads as one shape
    for bx, by, r in blobs:
        d.circle(x + bx * s, yb + by * s, (r - 2.2) * s, fill, ink=False)
    d.gloss(x - 7 * s, yb - 62 * s, 7 * s, 4 * s, 0.35)
    d.path("M%s %sQ%s %s %s %s" % (x + 6 * s, yb - 36 * s, x + 12 * s, yb - 34 * s, x + 16 * s, yb - 38 * s), None,
           dark(leaf, 0.3), sw=1.6 * min(1, s) + 0.4)


def pine(d, x, yb, s=1.0, leaf="#3E9E5A"):
    d.rect(x - 3 * s, yb - 10 * s, 6 * s, 10 * s, 1.5, WOOD_D)
    d.path(rounded_poly([(x - 16 * s, yb - 8 * s), (x, yb - 60 * s), (x + 16 * s, yb - 8 * s)], 4 * s), d.shade(leaf, 0.25, 0.15))
    d.path("M%s %sL%s %s" % (x - 3 * s, yb - 50 * s, x - 9 * s, yb - 20 * s), None, "#FFFFFF", sw=2, opacity=0.3)


def bush(d, x, yb, s=1.0, leaf="#4FAE57", berries=None):
    fill = d.shade(leaf, 0.3, 0.15)
    pts = [(-12, -9, 10), (10, -9, 10), (0, -15, 12)]
    d.ellipse(x, yb, 22 * s, 4 * s, INK, ink=False, opacity=0.15)
    d.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        x - 21 * s, yb, x - 24 * s, yb - 16 * s, x - 10 * s, yb - 19 * s, x - 3 * s, yb - 30 * s, x + 8 * s, yb - 21 * s,
        x + 24 * s, yb - 20 * s, x + 21 * s, yb, x, yb + 1 * s, x - 21 * s, yb), fill)
    d.gloss(x - 8 * s, yb - 18 * s, 5 * s, 2.5 * s, 0.35)
    if berries:
        for bx, by in ((-10, -8), (6, -14), (12, -6), (-2, -20)):
            d.circle(x + bx * s, yb + by * s, 2.2 * s, berries, sw=1.4)


def flower(d, x, y, col=PINK, s=1.0):
    d.line(x, y, x, y + 8 * s, LEAF_D, sw=1.6)
    p = ""
    for k in range(5):
        a = math.radians(k * 72 - 90)
        px, py, r = x + 3.2 * s * math.cos(a), y + 3.2 * s * math.sin(a), 2.4 * s
        p += "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0" % (f(round(px - r, 1)), f(round(py, 1)), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))
    d.path(p, col, sw=1.2)
    d.circle(x, y, 1.8 * s, LEMON, ink=False)


def flower_patch(d, x, y, rng, n=6, cols=(PINK, "#FFFFFF", LEMON, "#B48CD9")):
    d.ellipse(x, y + 6, 24, 8, "#6AB85C", ink=False, opacity=0.8)
    for i in range(n):
        flower(d, x - 18 + rng.random() * 36, y - 2 + rng.random() * 8, cols[i % len(cols)], 0.9)


def grass_tuft(d, x, y, col="#5DA84E"):
    d.path("M%s %sQ%s %s %s %sM%s %sQ%s %s %s %sM%s %sQ%s %s %s %s" % (
        x - 4, y, x - 6, y - 6, x - 7, y - 8, x, y, x, y - 7, x + 1, y - 10, x + 4, y, x + 6, y - 5, x + 8, y - 7), None, col, sw=2)


def fence(d, x0, x1, yb, col="#FFFFFF", h=18):
    d.rect(x0, yb - h * 0.7, x1 - x0, 4, 2, col, sw=2)
    d.rect(x0, yb - h * 0.35, x1 - x0, 4, 2, col, sw=2)
    x = x0 + 2
    while x < x1 - 4:
        d.path("M%s %sV%sL%s %sL%s %sV%sZ" % (x, yb, yb - h + 4, x + 3.5, yb - h, x + 7, yb - h + 4, yb), col, sw=2)
        x += 12


def cloud(d, x, y, s=1.0, col="#FFFFFF", op=None):
    kw = {"opacity": op} if op else {}
    pth = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        x - 30 * s, y, x - 34 * s, y - 14 * s, x - 16 * s, y - 14 * s, x - 12 * s, y - 30 * s, x + 6 * s, y - 24 * s,
        x + 20 * s, y - 32 * s, x + 26 * s, y - 14 * s, x + 40 * s, y - 10 * s, x + 32 * s, y)
    d.path(pth, d.lin([("0%", col), ("100%", mix(col, "#B9D7EE", 0.5))]), **kw)
