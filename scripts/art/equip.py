"""Equipment pictures (160 x 160) for the upgrade menu."""
import math
from svglib import *
from icons1 import lemon_shape, cup_shape, coin_shape, star_shape
import deco

BLUE = "#4F86F7"


def E():
    d = Doc(160, 160)
    d.ellipse(80, 146, 60, 9, INK, ink=False, opacity=0.15)
    return d


def pro_badge(d):
    d.circle(134, 26, 20, d.shade(RED, 0.3, 0.15))
    star_shape(d, 134, 27, 14)


def parasol():
    d = E()
    d.rect(77, 40, 6, 104, 3, "#FFFFFF")
    d.rect(62, 136, 36, 10, 4, "#8A9099")
    cx, top, hw, by = 80, 12, 66, 62
    canopy = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (cx - hw, by, cx - hw + 12, top + 4, cx, top, cx + hw - 12, top + 4, cx + hw, by)
    d.path(canopy, "#FFFFFF")
    xs = [cx - hw, cx - 40, cx - 14, cx + 14, cx + 40, cx + hw]
    for i in (0, 2, 4):
        d.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (xs[i], by, xs[i] + (cx - xs[i]) * 0.3, top + 16, cx, top,
                                                   xs[i + 1] + (cx - xs[i + 1]) * 0.3, top + 16, xs[i + 1], by), d.shade(ORANGE, 0.3, 0.1), sw=2)
    d.path(canopy, None)
    for i in range(5):
        d.path("M%s %sQ%s %s %s %s" % (xs[i], by, (xs[i] + xs[i + 1]) / 2, by + 9, xs[i + 1], by), ORANGE if i % 2 == 0 else "#FFFFFF", sw=2.6)
    d.circle(cx, top - 1, 4, LEMON, sw=2.4)
    d.path("M30 48Q36 30 56 22", None, "#FFFFFF", sw=4, opacity=0.6)
    d.save("equip/parasol")


def ice_cube(d, x, y, s, rot):
    d.g("rotate(%s %s %s)" % (rot, x + s / 2, y + s / 2))
    d.rect(x, y, s, s, s * 0.22, d.lin([("0%", "#F4FDFF"), ("55%", "#A9E4FA"), ("100%", "#6FC8EE")], x2="100%"), sw=2.4)
    d.rect(x + s * 0.16, y + s * 0.16, s * 0.4, s * 0.2, 2, "#FFFFFF", ink=False, opacity=0.85)
    d.end()


def icemachine(name="equip/icemachine", pro=False):
    d = E()
    w = 96 if not pro else 112
    x = 80 - w / 2
    d.rect(x, 30, w, 114, 12, d.shade("#E4E8EE", 0.5, 0.15))
    d.rect(x + 8, 38, w - 16, 22, 6, d.shade(BLUE, 0.3, 0.15), sw=2.4)
    d.path("M%s 49l4 -5l4 5l-4 5z" % (x + 16), "#FFFFFF", sw=1.6)
    d.circle(x + w - 20, 49, 4, LEAF, sw=2)
    d.rect(x + 12, 70, w - 24, 60, 8, "#3B4E66")
    d.rect(x + 16, 74, w - 32, 52, 6, d.lin([("0%", "#5A7896"), ("100%", "#2E4055")]), ink=False)
    for (cx, cy, s, r) in ((x + 22, 100, 20, -10), (x + 42, 96, 22, 12), (x + 30, 80, 18, 5)) + (((x + 62, 98, 20, -6),) if pro else ()):
        ice_cube(d, cx, cy, s, r)
    if pro:
        d.rect(x + w - 12, 70, 6, 60, 3, "#C9CED6", sw=2)
        pro_badge(d)
    for (sx, sy) in ((x - 6, 34), (x + w + 4, 100)):
        d.path("M%s %sl2.5 6 6 2.5 -6 2.5 -2.5 6 -2.5 -6 -6 -2.5 6 -2.5z" % (sx, sy), "#FFFFFF", sw=1.8)
    d.save(name)


def neonsign():
    d = E()
    d.line(40, 8, 50, 34, sw=2.5)
    d.line(120, 8, 110, 34, sw=2.5)
    d.rect(10, 26, 140, 92, 22, "#FF4FD8", ink=False, opacity=0.2)
    d.rect(18, 34, 124, 76, 18, "#2A1E3A")
    d.rect(26, 42, 108, 60, 14, None, "#FF4FD8", sw=8, opacity=0.3)
    d.rect(26, 42, 108, 60, 14, None, "#FF4FD8", sw=3.5)
    d.rect(26, 42, 108, 60, 14, None, "#FFFFFF", sw=1.2)
    d.g("translate(80 74)")
    for sw_, op, col in ((9, 0.3, "#FFF36B"), (3.5, 1, "#FFF36B"), (1.2, 1, "#FFFFFF")):
        d.ellipse(0, 0, 30, 18, None, col, sw=sw_, opacity=op)
        d.path("M-30 0h-8M30 0h8", None, col, sw=sw_, opacity=op)
    for sw_, op, col in ((8, 0.3, "#4BFFB0"), (3, 1, "#4BFFB0")):
        d.path("M12 -17q10 -14 26 -12q-8 12 -26 12z", None, col, sw=sw_, opacity=op)
    d.end()
    d.rect(56, 118, 48, 10, 4, "#5A5F6A")
    d.save("equip/neonsign")


def boombox():
    d = E()
    d.path("M38 60Q38 28 80 28Q122 28 122 60", None, sw=6)
    d.path("M38 60Q38 28 80 28Q122 28 122 60", None, "#8A9099", sw=2.5)
    d.rect(14, 56, 132, 84, 16, d.shade("#5A5F6A", 0.3, 0.15))
    for cx in (46, 114):
        d.circle(cx, 104, 26, "#3B3F46")
        d.circle(cx, 104, 17, "#2A2D33", sw=2)
        d.circle(cx, 104, 8, d.shade(PINK, 0.3, 0.1), sw=2)
    d.rect(62, 66, 36, 18, 4, "#8FD3FF", sw=2.4)
    for k in range(3):
        d.rect(64 + k * 12, 90, 8, 6, 2, LEMON if k == 1 else "#C9CED6", sw=1.8)
    d.path("M140 20V42l12 -4V16z", None, sw=3)
    d.ellipse(136, 42, 5, 3.6, INK, ink=False)
    d.ellipse(148, 38, 5, 3.6, INK, ink=False)
    d.save("equip/boombox")


def juicer(name="equip/juicer", pro=False):
    d = E()
    body = BLUE if not pro else "#C9CED6"
    # glass jug on the right
    d.path("M100 86H140V132Q140 142 130 142H110Q100 142 100 132Z", d.lin([("0%", "#FFFFFF"), ("100%", "#DDEFF7")]))
    d.path("M102 106H138V132Q138 140 130 140H110Q102 140 102 132Z", d.shade(LEMON, 0.3, 0.1), ink=False)
    d.path("M100 86H140V132Q140 142 130 142H110Q100 142 100 132Z", None)
    d.path("M140 96Q152 96 152 110Q152 122 140 122", None, sw=3)
    # the press: base, bowl, ribbed cone with a lemon half
    d.rect(14, 112, 84, 32, 10, d.shade(body, 0.3, 0.15))
    d.path("M20 112Q20 88 56 88Q92 88 92 112Z", d.shade("#FFFFFF", 0, 0.1))
    d.path("M56 64Q44 76 40 92H72Q68 76 56 64Z", d.shade("#FFFFFF", 0, 0.12))
    for dx in (-8, 0, 8):
        d.line(56 + dx * 0.3, 80, 56 + dx * 1.2, 90, "#C9CED6", sw=2)
    # half a lemon pressed down on the cone, cut face down
    d.path("M56 36Q53 30 57 27", None, sw=3)
    d.path("M26 74Q26 38 56 38Q86 38 86 74Z", d.shade(LEMON, 0.4, 0.12))
    d.ellipse(56, 74, 30, 5, "#FFF3A8", stroke=LEMON_D, stroke_width=2)
    d.path("M36 60Q38 48 50 44", None, "#FFFFFF", sw=3.5, opacity=0.6)
    d.path("M92 118H102", None, sw=4)
    d.path("M97 118V128", None, LEMON, sw=4)
    if pro:
        d.rect(22, 120, 30, 12, 4, "#2A2D33", sw=2)
        d.circle(70, 128, 6, RED, sw=2)
        d.path("M100 30L92 46H100L95 60L110 40H102L108 30Z", LEMON, sw=2.2)
        pro_badge(d)
    else:
        d.circle(36, 128, 5, "#FFFFFF", sw=2)
    d.save(name)


def filling(name="equip/filling", pro=False):
    d = E()
    w = 100 if not pro else 124
    x = 80 - w / 2
    # tank with lemonade
    d.rect(x + 8, 14, w - 16, 70, 14, d.lin([("0%", "#FFFFFF"), ("100%", "#DDEFF7")]))
    d.rect(x + 12, 36, w - 24, 44, 10, d.shade(LEMON, 0.3, 0.1), ink=False)
    d.rect(x + 8, 14, w - 16, 70, 14, None)
    for (cx, cy) in ((x + 30, 56), (x + w - 34, 62)):
        d.circle(cx, cy, 8, "#FFF3A8", stroke=LEMON_D, stroke_width=2)
    d.rect(x, 80, w, 20, 6, d.shade("#8A9099", 0.4, 0.15))
    taps = [80] if not pro else [80 - 30, 80 + 30]
    for tx in taps:
        d.rect(tx - 8, 98, 16, 12, 3, "#C9CED6")
        d.rect(tx - 14, 92, 10, 6, 2, RED, sw=2)
        d.rect(tx - 2.5, 110, 5, 12, 2, LEMON, ink=False, opacity=0.9)
        d.g("translate(%s 108) scale(0.6)" % (tx - 32 * 0.6))
        cup_shape(d, 14, 22, 36, 36, straw=False, slice_=False)
        d.end()
    d.rect(x - 4, 134, w + 8, 10, 4, d.shade("#5A5F6A", 0.3, 0.1))
    if pro:
        pro_badge(d)
    d.save(name)


def till():
    d = E()
    d.rect(30, 18, 56, 30, 6, "#3B3F46")
    d.rect(36, 24, 44, 18, 3, d.lin([("0%", "#7CFFB2"), ("100%", "#2E9E5A")]), sw=2)
    d.rect(52, 46, 12, 12, 2, "#8A9099")
    d.path(rounded_poly([(14, 58), (146, 58), (152, 104), (8, 104)], 8), d.shade(RED, 0.3, 0.15))
    for r in range(3):
        for c in range(5):
            d.rect(26 + c * 18, 64 + r * 12, 12, 8, 2.5, "#FFFFFF" if (r + c) % 3 else LEMON, sw=2)
    d.rect(4, 104, 152, 36, 8, d.shade("#E4E8EE", 0.3, 0.12))
    d.rect(60, 114, 40, 8, 4, "#8A9099", sw=2)
    coin_shape(d, 124, 36, 14)
    coin_shape(d, 138, 18, 10)
    d.save("equip/till")


if __name__ == "__main__":
    parasol(); icemachine(); neonsign(); boombox(); juicer(); filling(); till()
    juicer("equip/juicer_pro", pro=True); filling("equip/filling_pro", pro=True); icemachine("equip/icemachine_pro", pro=True)
