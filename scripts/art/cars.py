"""Cars on the diagonal road (112 x 72) and the subway train and entrance."""
import math
from svglib import *

C, S = math.cos(math.atan(0.6)), math.sin(math.atan(0.6))


def P(o, a, b, up):
    """Point at o + a along the car (toward the lower right), b across it (toward the upper right), up in height."""
    # the across-axis is drawn a little flatter than the road diagonal so the car fits its box
    return (o[0] + a * C + b * 0.86, o[1] + a * S - b * 0.4 - up)


def face(d, pts, fill, **kw):
    d.path(rounded_poly(pts, 2.5), fill, **kw)


def car(name, body, kind="hatch", down=False, roof=None):
    """down: driving down-right, the front is the visible end; otherwise driving up-left, the back is."""
    d = Doc(112, 78)
    L, Wd = (68, 22) if kind != "van" else (64, 22)
    lo, hi = 12, 11 if kind != "van" else 16
    o = (16, 40 if kind != "van" else 43)  # upper-left end, near side, ground
    # shadow
    g = [P(o, -2, -3, -2), P(o, L + 2, -3, -2), P(o, L + 2, Wd + 2, -2), P(o, -2, Wd + 2, -2)]
    d.poly(g, INK, ink=False, opacity=0.18)
    # wheels on the near side
    for a in (14, L - 14):
        cx, cy = P(o, a, 0, 2)
        d.ellipse(cx, cy, 6, 6.5, "#3B3F46")
        d.ellipse(cx, cy, 2.6, 2.8, "#C9CED6", sw=1.8)
    side_col, end_col, top_col = body, dark(body, 0.18), light(body, 0.25)
    # lower body: near side, end, top
    face(d, [P(o, 0, 0, 4), P(o, L, 0, 4), P(o, L, 0, lo + 4), P(o, 0, 0, lo + 4)], d.shade(side_col, 0.2, 0.12))
    face(d, [P(o, L, 0, 4), P(o, L, Wd, 4), P(o, L, Wd, lo + 4), P(o, L, 0, lo + 4)], end_col)
    face(d, [P(o, 0, 0, lo + 4), P(o, L, 0, lo + 4), P(o, L, Wd, lo + 4), P(o, 0, Wd, lo + 4)], top_col)
    # cabin position: set back from the front
    if kind == "van":
        c0, c1 = (4, L - 4)
    elif down:
        c0, c1 = (12, 46) if kind != "sedan" else (18, 48)
    else:
        c0, c1 = (24, 58) if kind != "sedan" else (22, 52)
    b0, b1 = 3, Wd - 3
    z0, z1 = lo + 4, lo + 4 + hi
    glass = "#8FD3FF"
    # cabin near side (windows), cabin end, roof
    face(d, [P(o, c0, b0, z0), P(o, c1, b0, z0), P(o, c1 - 3, b0, z1), P(o, c0 + 4, b0, z1)], side_col)
    face(d, [P(o, c0 + 3, b0, z0 + 2), P(o, (c0 + c1) / 2 - 1, b0, z0 + 2), P(o, (c0 + c1) / 2 - 1, b0, z1 - 2), P(o, c0 + 5.5, b0, z1 - 2)],
         glass, sw=2)
    face(d, [P(o, (c0 + c1) / 2 + 1, b0, z0 + 2), P(o, c1 - 3, b0, z0 + 2), P(o, c1 - 4.5, b0, z1 - 2), P(o, (c0 + c1) / 2 + 1, b0, z1 - 2)],
         glass, sw=2)
    face(d, [P(o, c1, b0, z0), P(o, c1, b1, z0), P(o, c1 - 3, b1, z1), P(o, c1 - 3, b0, z1)], end_col)
    face(d, [P(o, c1 - 0.5, b0 + 2, z0 + 2), P(o, c1 - 0.5, b1 - 2, z0 + 2), P(o, c1 - 2.5, b1 - 2, z1 - 2), P(o, c1 - 2.5, b0 + 2, z1 - 2)],
         mix(glass, "#FFFFFF", 0.2), sw=2)
    face(d, [P(o, c0 + 4, b0, z1), P(o, c1 - 3, b0, z1), P(o, c1 - 3, b1, z1), P(o, c0 + 4, b1, z1)], roof or top_col)
    if kind == "taxi":
        x0, y0 = P(o, (c0 + c1) / 2 - 5, Wd / 2 - 4, z1)
        d.path("M%s %sl8 4.8l6.9 -4.1l0 -5l-6.9 4.1l-8 -4.8z" % (f(x0), f(y0)), LEMON_D, sw=2)
        d.path("M%s %sl8 -4.8l6.9 4.1l-8 4.8z" % (f(x0), f(y0 - 5)), light(LEMON, 0.4), sw=2)
    # lights on the visible end
    for b in (5, Wd - 5):
        lx, ly = P(o, L, b, 9.5)
        if down:
            d.ellipse(lx + 0.5, ly, 3.2, 2.6, "#FFF6B0", sw=1.8)
        else:
            d.rect(lx - 2, ly - 2, 4.5, 4, 1.2, RED, sw=1.6)
    bx, by = P(o, L, Wd / 2, 5)
    if down:
        # grille and bumper
        gx, gy = P(o, L, Wd / 2 - 5, 7)
        d.path("M%s %sl8.6 -4v3l-8.6 4z" % (f(gx), f(gy)), dark(body, 0.45), sw=1.6)
    d.path("M%s %sL%s %s" % tuple(map(f, P(o, L + 0.5, 1, 5) + P(o, L + 0.5, Wd - 1, 5))), None, "#D9DDE3", sw=3.2)
    # a soft shine on the side
    sx, sy = P(o, 8, 0, lo)
    ex, ey = P(o, L - 20, 0, lo)
    d.line(sx, sy, ex, ey, "#FFFFFF", sw=2, opacity=0.5)
    if kind == "van":
        sx, sy = P(o, 6, 0, 10)
        ex, ey = P(o, L - 6, 0, 10)
        d.line(sx, sy, ex, ey, LEMON, sw=3.4)
    d.save(name)


def cars():
    models = [(RED, "hatch", None), ("#4F86F7", "sedan", None), (LEMON, "taxi", None), (LEAF, "van", "#FFFFFF")]
    for i, (col, kind, roof) in enumerate(models, 1):
        car("car/car_%d" % i, col, kind, down=False, roof=roof)
        car("car/car_%d_down" % i, col, kind, down=True, roof=roof)


def train():
    d = Doc(640, 110)
    body = "#E4E8EE"
    for k in range(2):
        x = 6 + k * 318
        d.rect(x, 10, 310, 84, 16, d.shade(body, 0.5, 0.12))
        d.rect(x, 70, 310, 10, 0, LEMON, ink=False)
        d.rect(x, 80, 310, 5, 0, LEMON_D, ink=False)
        for wx in range(x + 22, x + 290, 48):
            d.rect(wx, 24, 34, 30, 6, d.lin([("0%", "#CFEFFF"), ("100%", "#6FC8EE")]), sw=2.6)
            d.path("M%s %sl10 -10" % (wx + 6, wx * 0 + 40), None, "#FFFFFF", sw=2.4, opacity=0.7)
        d.rect(x, 10, 310, 84, 16, None)
        for wx in (x + 30, x + 250):
            d.circle(wx, 96, 9, "#3B3F46")
            d.circle(wx + 26, 96, 9, "#3B3F46")
    d.rect(314, 40, 12, 30, 3, "#8A9099")
    # front window and light on the leading end (right)
    d.rect(612, 26, 20, 30, 8, "#8FD3FF", sw=2.6)
    d.circle(620, 78, 4, "#FFF6B0", sw=2)
    d.save("street/subway_train")


def entrance():
    d = Doc(140, 120)
    d.ellipse(70, 108, 66, 10, INK, ink=False, opacity=0.15)
    # dark stairwell framed by walls, seen from the front
    d.rect(14, 58, 112, 50, 10, d.shade("#B9B1A0", 0.3, 0.1))
    d.rect(26, 64, 88, 44, 6, "#3B3F46")
    for k in range(4):
        y = 72 + k * 9
        d.rect(30 + k * 3, y, 80 - k * 6, 6, 2, mix("#8A9099", "#3B3F46", k / 4), ink=False)
    d.line(20, 56, 20, 40, sw=3)
    d.line(120, 56, 120, 40, sw=3)
    d.path("M20 42Q70 30 120 42", None, LEAF, sw=5)
    d.path("M20 42Q70 30 120 42", None, sw=1.2, opacity=0.5)
    # round sign with a train front pictogram on a post
    d.rect(64, 20, 12, 38, 3, "#8A9099")
    d.circle(70, 20, 17, "#4F86F7")
    d.rect(61, 9, 18, 20, 5, "#FFFFFF", sw=2)
    d.rect(64, 12, 12, 7, 2, "#4F86F7", ink=False)
    d.circle(65, 24, 1.6, "#4F86F7", ink=False)
    d.circle(75, 24, 1.6, "#4F86F7", ink=False)
    d.line(63, 33, 60, 36, "#FFFFFF", sw=2)
    d.line(77, 33, 80, 36, "#FFFFFF", sw=2)
    d.save("street/subway_entrance")


if __name__ == "__main__":
    cars(); train(); entrance()
