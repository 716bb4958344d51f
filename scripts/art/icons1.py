"""Supply, money and in-day control icons (64 x 64)."""
from svglib import *


def lemon_shape(d, cx, cy, rx, ry, rot=-28, leaf=True):
    """A lemon: an ellipse with a nub at each end, turned a little."""
    d.g("rotate(%s %s %s)" % (rot, cx, cy))
    L, R = cx - rx, cx + rx
    p = ("M{a} {cy}Q{b} {n1} {c} {t1}C{d} {t2} {e} {t2} {g} {t1}Q{h} {n1} {i} {cy}Q{h} {n2} {g} {b1}C{e} {b2} {d} {b2} {c} {b1}"
         "Q{b} {n2} {a} {cy}Z").format(a=f(L - 5.0), b=f(L - 0.5), c=f(L + 3.0), d=f(L + rx * 0.35), e=f(R - rx * 0.35), g=f(R - 3.0),
                                     h=f(R + 0.5), i=f(R + 5.0), cy=f(cy), n1=f(cy - 3.5), n2=f(cy + 3.5), t1=f(cy - ry * 0.6),
                                     t2=f(cy - ry * 1.08), b1=f(cy + ry * 0.6), b2=f(cy + ry * 1.08))
    d.path(p, d.shade(LEMON, 0.45, 0.12))
    d.gloss(cx - rx * 0.35, cy - ry * 0.45, rx * 0.35, ry * 0.18, 0.6, 0)
    d.path("M%s %sQ%s %s %s %s" % (cx - rx * 0.2, cy + ry * 0.62, cx + rx * 0.35, cy + ry * 0.6, cx + rx * 0.62, cy + ry * 0.25),
           None, LEMON_D, sw=d.sw * 0.8, opacity=0.9)
    d.end()
    if leaf:
        lx, ly = cx + rx * 0.45, cy - ry * 0.95
        d.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            lx, ly, lx + 4, ly - 12, lx + 14, ly - 14, lx + 20, ly - 12, lx + 16, ly - 4, lx + 8, ly + 1, lx, ly), d.shade(LEAF))
        d.path("M%s %sQ%s %s %s %s" % (lx + 2, ly - 1, lx + 9, ly - 8, lx + 16, ly - 11), None, LEAF_D, sw=1.5)


def lemon():
    d = Doc(64, 64)
    lemon_shape(d, 31, 36, 23, 17)
    d.save("icon/lemon")


def sugar():
    d = Doc(64, 64)

    def cube(x, y, s):
        top = [(x, y), (x + s * 0.5, y - s * 0.28), (x + s, y), (x + s * 0.5, y + s * 0.28)]
        left = [(x, y), (x + s * 0.5, y + s * 0.28), (x + s * 0.5, y + s * 0.28 + s * 0.62), (x, y + s * 0.62)]
        right = [(x + s * 0.5, y + s * 0.28), (x + s, y), (x + s, y + s * 0.62), (x + s * 0.5, y + s * 0.28 + s * 0.62)]
        d.path(rounded_poly(left, 3), "#EDE9F2")
        d.path(rounded_poly(right, 3), "#CFCBDD")
        d.path(rounded_poly(top, 3), "#FFFFFF")
        for gx, gy in ((0.32, 0.0), (0.55, 0.08), (0.5, -0.12), (0.7, 0.0)):
            d.circle(x + s * gx, y + s * gy, 1.1, "#D6D2E2", ink=False)
        for gx, gy in ((0.2, 0.35), (0.3, 0.62), (0.7, 0.45), (0.8, 0.7)):
            d.circle(x + s * gx, y + s * gy, 1.0, "#BDB8CF", ink=False)

    cube(6, 33, 26)
    cube(32, 33, 26)
    cube(19, 18, 26)
    d.path("M50 8l2 5 5 2-5 2-2 5-2-5-5-2 5-2z", WHITE, sw=2)
    d.save("icon/sugar")


def ice():
    d = Doc(64, 64)

    def cube(x, y, s, rot):
        d.g("rotate(%s %s %s)" % (rot, x + s / 2, y + s / 2))
        d.rect(x, y, s, s, 7, d.lin([("0%", "#F4FDFF"), ("55%", "#A9E4FA"), ("100%", "#6FC8EE")], x2="100%"))
        d.rect(x + 5, y + 5, s * 0.42, s * 0.22, 3, "#FFFFFF", ink=False, opacity=0.85)
        d.path("M%s %sL%s %s" % (x + s - 6, y + s * 0.45, x + s - 6, y + s - 7), None, "#FFFFFF", sw=2.5)
        d.end()

    cube(8, 24, 30, -10)
    cube(28, 12, 26, 12)
    d.path("M14 14l1.8 4.2 4.2 1.8-4.2 1.8-1.8 4.2-1.8-4.2-4.2-1.8 4.2-1.8z", WHITE, sw=1.8)
    d.save("icon/ice")


def cup_shape(d, x, y, w, h, straw=True, slice_=True):
    """Paper cup of lemonade, mouth at y, width w at the top."""
    b = w * 0.14
    body = rounded_poly([(x, y), (x + w, y), (x + w - b, y + h), (x + b, y + h)], 3)
    if straw:
        d.path("M%s %sL%s %sL%s %s" % (x + w * 0.55, y + 2, x + w * 0.7, y - h * 0.42, x + w * 0.92, y - h * 0.42), None,
               INK, sw=d.sw + 3.2)
        d.path("M%s %sL%s %sL%s %s" % (x + w * 0.55, y + 2, x + w * 0.7, y - h * 0.42, x + w * 0.92, y - h * 0.42), None,
               PINK, sw=d.sw + 0.4 - 0.6)
    d.path(body, d.shade_h(WHITE, 0, 0.1))
    d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x + w * 0.04, y + h * 0.3, x + w * 0.96, y + h * 0.3, x + w * 0.93, y + h * 0.55,
                                       x + w * 0.07, y + h * 0.55), PINK, ink=False)
    d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x + w * 0.04, y + h * 0.3, x + w * 0.96, y + h * 0.3, x + w * 0.93, y + h * 0.55,
                                       x + w * 0.07, y + h * 0.55), None, sw=d.sw * 0.6, opacity=0.35)
    d.path(body, None)
    d.rect(x - 2, y - 3, w + 4, 6, 3, PAPER)
    if slice_:
        cx, cy, r = x + w * 0.12, y - 1, w * 0.28
        d.path("M%s %sA%s %s 0 0 1 %s %sZ" % (cx - r, cy, r, r, cx + r, cy), LEMON)
        d.path("M%s %sA%s %s 0 0 1 %s %sZ" % (cx - r * 0.62, cy - 0.5, r * 0.62, r * 0.62, cx + r * 0.62, cy - 0.5), "#FFF3A8",
               sw=1.2, stroke=LEMON_D)
        for ang in (-150, -90, -30):
            import math
            a = math.radians(ang)
            d.line(cx, cy - 0.5, cx + r * 0.6 * math.cos(a), cy - 0.5 + r * 0.6 * math.sin(a), LEMON_D, sw=1.2)


def cup():
    d = Doc(64, 64)
    cup_shape(d, 14, 22, 36, 36)
    d.save("icon/cup")


def coin_shape(d, cx, cy, r):
    d.circle(cx, cy, r, d.shade(LEMON, 0.35, 0.2))
    d.circle(cx, cy, r * 0.72, None, LEMON_D, sw=d.sw * 0.8)
    # dollar sign drawn as strokes
    s = r * 0.36
    d.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %s" % (
        cx + s * 0.9, cy - s * 0.75, cx + s * 0.4, cy - s * 1.25, cx - s, cy - s * 1.2, cx - s * 0.9, cy - s * 0.45,
        cx - s * 0.8, cy + s * 0.05, cx + s * 0.9, cy - s * 0.1, cx + s * 0.9, cy + s * 0.55,
        cx + s * 0.9, cy + s * 1.3, cx - s * 0.5, cy + s * 1.3, cx - s * 1.0, cy + s * 0.8), None, "#B8860B", sw=d.sw * 1.05)
    d.line(cx, cy - s * 1.6, cx, cy + s * 1.6, "#B8860B", sw=d.sw * 1.05)
    d.gloss(cx - r * 0.4, cy - r * 0.45, r * 0.32, r * 0.16, 0.6)


def coin():
    d = Doc(64, 64)
    coin_shape(d, 32, 32, 26)
    d.save("icon/coin")


def star_shape(d, cx, cy, r, col=LEMON):
    d.path(rounded_poly(star_pts(cx, cy, r, r * 0.5), 3.5), d.shade(col, 0.4, 0.15))
    d.gloss(cx - r * 0.3, cy - r * 0.25, r * 0.22, r * 0.12, 0.55)


def star():
    d = Doc(64, 64)
    star_shape(d, 32, 34, 28)
    d.save("icon/star")


def heart_path(cx, cy, s):
    return ("M{cx} {b}C{l2} {m1} {l} {m2} {l} {t1}C{l} {t0} {l3} {t} {cx} {t2}"
            "C{r3} {t} {r} {t0} {r} {t1}C{r} {m2} {r2} {m1} {cx} {b}Z").format(
        cx=cx, b=cy + s * 0.95, l=cx - s, r=cx + s, l2=cx - s * 0.5, r2=cx + s * 0.5, l3=cx - s * 0.45, r3=cx + s * 0.45,
        m1=cy + s * 0.55, m2=cy + s * 0.15, t1=cy - s * 0.3, t0=cy - s * 0.8, t=cy - s * 0.95, t2=cy - s * 0.45)


def heart_shape(d, cx, cy, s, col=PINK):
    d.path(heart_path(cx, cy, s), d.shade(col, 0.3, 0.15))
    d.gloss(cx - s * 0.5, cy - s * 0.35, s * 0.22, s * 0.13, 0.6, -40)


def heart():
    d = Doc(64, 64)
    heart_shape(d, 32, 32, 26)
    d.save("icon/heart")


def ctrl(name, shapes):
    d = Doc(64, 64)
    fill = d.shade(PAPER, 0.6, 0.1)
    for s in shapes:
        if s[0] == "tri":
            _, x, y, w, h = s
            d.path(rounded_poly([(x, y), (x + w, y + h / 2), (x, y + h)], 4), fill)
        elif s[0] == "bar":
            _, x, y, w, h = s
            d.rect(x, y, w, h, 4, fill)
    d.save(name)


def controls():
    ctrl("icon/play", [("tri", 20, 12, 32, 40)])
    ctrl("icon/pause", [("bar", 15, 13, 12, 38), ("bar", 37, 13, 12, 38)])
    ctrl("icon/speed_normal", [("tri", 22, 14, 24, 36)])
    ctrl("icon/speed_fast", [("tri", 3, 17, 20, 30), ("tri", 22, 17, 20, 30), ("tri", 41, 17, 20, 30)])
    ctrl("icon/skip", [("tri", 6, 15, 22, 34), ("tri", 26, 15, 22, 34), ("bar", 48, 15, 9, 34)])


if __name__ == "__main__":
    lemon(); sugar(); ice(); cup(); coin(); star(); heart(); controls()
