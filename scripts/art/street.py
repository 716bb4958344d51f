"""Path strips and the first street backdrop."""
import math
import random
from svglib import *
from scenery import *

ANG = math.degrees(math.atan(0.6))  # the diagonal of every path


def W2P(x, y):
    """World units (y up, centre 0,0) to view pixels."""
    return ((x + 3) * 80, (5 - y) * 80)


def sidewalk(name="street/sidewalk", base=SIDEWALK, joint="#B9B1A0", edge="#C9C2B2", seed=3):
    rng = random.Random(seed)
    d = Doc(1400, 90)
    d.rect(0, 0, 1400, 90, 0, d.lin([("0%", light(base, 0.3)), ("50%", base), ("100%", dark(base, 0.06))]), ink=False)
    # two rows of slabs, joints staggered
    for row, (y0, y1) in enumerate(((8, 45), (45, 82))):
        off = 0 if row == 0 else 26
        x = -off
        while x < 1400:
            w = 52
            if rng.random() < 0.25:
                d.rect(max(x, 0) + 3, y0 + 3, min(w, 1400 - x) - 6, y1 - y0 - 6, 3, "#FFFFFF", ink=False, opacity=0.22)
            x += w
            d.line(x, y0 + 2, x, y1 - 2, joint, sw=1.6)
    d.line(0, 45, 1400, 45, joint, sw=1.6)
    d.rect(0, 0, 1400, 8, 0, edge, ink=False)
    d.rect(0, 82, 1400, 8, 0, dark(edge, 0.08), ink=False)
    d.line(0, 1.5, 1400, 1.5, sw=3)
    d.line(0, 88.5, 1400, 88.5, sw=3)
    d.line(0, 8, 1400, 8, joint, sw=1.4)
    d.line(0, 82, 1400, 82, joint, sw=1.4)
    d.save(name)


def road(name="street/road", asphalt=ASPHALT, line="#FFFFFF", kerb="#CFCAC0", seed=5):
    rng = random.Random(seed)
    d = Doc(1400, 170)
    d.rect(0, 0, 1400, 170, 0, d.lin([("0%", light(asphalt, 0.12)), ("50%", asphalt), ("100%", dark(asphalt, 0.1))]), ink=False)
    for _ in range(40):
        x, y = rng.random() * 1400, 16 + rng.random() * 138
        d.ellipse(x, y, 3 + rng.random() * 5, 1.5 + rng.random() * 1.5, dark(asphalt, 0.2) if rng.random() < 0.5 else light(asphalt, 0.15),
                  ink=False, opacity=0.5)
    for x in range(10, 1400, 70):
        d.rect(x, 82, 38, 6, 3, line, ink=False)
    d.rect(0, 0, 1400, 10, 0, d.lin([("0%", light(kerb, 0.3)), ("100%", kerb)]), ink=False)
    d.rect(0, 160, 1400, 10, 0, d.lin([("0%", kerb), ("100%", dark(kerb, 0.1))]), ink=False)
    d.line(0, 10, 1400, 10, dark(asphalt, 0.3), sw=2)
    d.line(0, 160, 1400, 160, dark(asphalt, 0.3), sw=2)
    d.line(0, 1.5, 1400, 1.5, sw=3)
    d.line(0, 168.5, 1400, 168.5, sw=3)
    d.save(name)


def crosswalk(name="street/crosswalk", col="#FFFFFF"):
    # x runs across the road (170 = road width), y along it (90 = sidewalk width)
    d = Doc(170, 90)
    for i in range(7):
        x = 14 + i * 21
        d.rect(x, 6, 13, 78, 3, d.lin([("0%", col), ("100%", dark(col, 0.08))]), sw=2, stroke_opacity=0.5)
    d.save(name)


def corridor(name="street/corridor", wood=WOOD, seed=7):
    rng = random.Random(seed)
    d = Doc(520, 80)
    d.rect(0, 6, 520, 68, 0, dark(wood, 0.35), ink=False)
    x = 2
    i = 0
    while x < 520:
        w = 24
        col = [wood, light(wood, 0.12), mix(wood, WOOD_D, 0.2)][rng.randrange(3)]
        d.rect(x, 6, w - 3, 68, 2, d.lin([("0%", light(col, 0.25)), ("60%", col), ("100%", dark(col, 0.1))]), sw=1.6,
               stroke=WOOD_D)
        d.circle(x + 5, 14, 1.3, WOOD_D, ink=False)
        d.circle(x + 5, 66, 1.3, WOOD_D, ink=False)
        if rng.random() < 0.4:
            d.path("M%s %sq4 6 0 12" % (x + 12, 25 + rng.random() * 25), None, dark(col, 0.25), sw=1.2)
        x += w
        i += 1
    # side rails
    d.rect(0, 0, 520, 8, 3, d.shade(WOOD_D, 0.3, 0.1))
    d.rect(0, 72, 520, 8, 3, d.shade(WOOD_D, 0.2, 0.2))
    d.save(name)


# -- the neighbourhood backdrop --------------------------------------------------------------

def ground_base(d, sky=(SKY_T, SKY_H), grass=GRASS, horizon=210):
    d.rect(0, 0, 480, horizon + 20, 0, d.lin([("0%", sky[0]), ("100%", sky[1])], y2="100%"), ink=False)
    d.rect(0, horizon, 480, 800 - horizon, 0, d.lin([("0%", light(grass, 0.12)), ("40%", grass), ("100%", dark(grass, 0.12))]),
           ink=False)


def mow_stripes(d, col, op=0.12):
    # soft diagonal mowing bands along the path direction
    p = ""
    for k in range(-6, 12):
        y0 = 560 + k * 80
        p += "M0 %sL480 %sL480 %sL0 %sZ" % (y0, y0 - 288, y0 - 248, y0 + 40)
    d.path(p, col, ink=False, opacity=op)


def bg_nachbarschaft():
    rng = random.Random(11)
    d = Doc(480, 800)
    ground_base(d, horizon=150)
    cloud(d, 300, 100, 0.7, op=0.9)
    # distant hills behind the houses
    d.path("M0 170Q90 120 190 150Q290 110 380 140Q440 120 480 135V260H0Z", d.shade("#9ED98F", 0.2, 0.05), ink=False)
    mow_stripes(d, "#FFFFFF", 0.07)
    # trees and houses in the free wedges (paths lie on top of this picture)
    tree(d, 205, 150, 1.0)
    house(d, 248, 165, 74, 52, "#FFE7A3", "#E5484D", door="#5AA9E6")
    tree(d, 345, 130, 0.85, leaf="#4FAE57")
    tree(d, 455, 175, 0.8)
    house(d, 392, 258, 70, 50, "#BFE8FF", "#8C5A2B", door=RED, windows=2)
    house(d, 8, 318, 76, 56, "#FFD1DC", "#4F86F7", door="#FFFFFF")
    tree(d, 100, 300, 0.75, leaf="#4FAE57")
    fence(d, 0, 60, 326)
    # ground details below the near sidewalk, clear of the corridor and the stand
    flower_patch(d, 40, 640, rng)
    bush(d, 28, 700, 1.0, berries=PINK)
    bush(d, 150, 680, 0.8)
    flower_patch(d, 230, 720, rng, 5)
    for (x, y) in ((120, 610), (60, 560), (300, 760), (200, 620), (440, 540), (460, 740), (20, 760), (260, 300), (160, 380)):
        grass_tuft(d, x, y)
    # stepping stones, a little pond at the lower right edge
    d.ellipse(440, 770, 34, 14, d.lin([("0%", "#8FD3FF"), ("100%", "#4FB3F6")]))
    d.ellipse(432, 766, 12, 3, "#FFFFFF", ink=False, opacity=0.6)
    # a flower bed between the two sidewalks
    for i, x in enumerate((30, 150, 270)):
        y = 464 - 0.6 * x
        flower(d, x, y, [PINK, LEMON, "#FFFFFF"][i % 3])
        flower(d, x + 12, y - 4, ["#B48CD9", PINK, LEMON][i % 3])
    d.save("street/bg_nachbarschaft")


def layout_preview(out, bg="street/bg_nachbarschaft", side="street/sidewalk", rd="street/road", cw="street/crosswalk",
                   cor="street/corridor", stand="stand/wood"):
    """The backdrop with every path strip where the scene puts it (for checking only)."""
    def on_line(x, y, ang, w, h):
        px, py = W2P(x, y)
        return "translate(%s %s) rotate(%s) translate(%s %s)" % (f(px), f(py), f(ang), -w / 2, -h / 2)
    layers = [(bg, "")]
    layers.append((side, on_line(0, 0.0, -ANG, 1400, 90)))
    layers.append((side, on_line(0, 2.0, -ANG, 1400, 90)))
    layers.append((rd, on_line(0, 2.1, ANG, 1400, 170)))
    layers.append((cw, on_line(1.75, 1.05, ANG + 90, 170, 90)))
    layers.append((cw, on_line(0.0833, 2.05, ANG + 90, 170, 90)))
    sx, sy = W2P(-1.8, -1.08)
    layers.append((cor, "translate(%s %s) rotate(%s) translate(0 -40)" % (f(sx), f(sy), f(ANG))))
    px, py = W2P(1.8, -3.25)
    layers.append((stand, "translate(%s %s)" % (f(px - 40), f(py - 120))))
    for k, (x, y) in enumerate(((-2.2, -1.32), (0.5, 0.3), (-1, 1.4), (1.2, -2.3))):
        qx, qy = W2P(x, y)
        for part in ("leg_back", "arm_back", "leg_front", "torso", "head", "hair", "arm_front"):
            from npc import RIG
            rx, ry, w, h, _, _ = RIG[part]
            layers.append(("NPC_SPRITES/look%d/%s" % (k, part), "translate(%s %s)" % (f(qx - 30 + rx), f(qy - 88 + ry))))
    compose(out, 480, 800, layers)


if __name__ == "__main__":
    sidewalk(); road(); crosswalk(); corridor(); bg_nachbarschaft()
    layout_preview("/tmp/layout.svg")
