"""Path strip variants for locations whose ground is not a suburban street."""
import random
from svglib import *
from street import sidewalk, road, corridor


def boardwalk(name="street/sidewalk_boardwalk", wood="#D9A86C", seed=9):
    rng = random.Random(seed)
    d = Doc(1400, 90)
    d.rect(0, 0, 1400, 90, 0, dark(wood, 0.4), ink=False)
    x = 0
    while x < 1400:
        col = [wood, light(wood, 0.1), mix(wood, WOOD, 0.4)][rng.randrange(3)]
        d.rect(x + 1, 4, 20, 82, 2, d.lin([("0%", light(col, 0.25)), ("60%", col), ("100%", dark(col, 0.1))]), WOOD_D, sw=1.4)
        d.circle(x + 5, 12, 1.2, WOOD_D, ink=False)
        d.circle(x + 5, 78, 1.2, WOOD_D, ink=False)
        x += 22
    d.line(0, 1.5, 1400, 1.5, sw=3)
    d.line(0, 88.5, 1400, 88.5, sw=3)
    d.save(name)


def neon_sidewalk(name="street/sidewalk_neon"):
    d = Doc(1400, 90)
    d.rect(0, 0, 1400, 90, 0, d.lin([("0%", "#4A3A7A"), ("100%", "#2E2352")]), ink=False)
    for x in range(0, 1400, 45):
        d.line(x, 8, x, 82, "#6B5AA8", sw=1.6)
    d.line(0, 45, 1400, 45, "#6B5AA8", sw=1.6)
    for y, col in ((6, "#35E8FF"), (84, "#FF4FD8")):
        d.line(0, y, 1400, y, col, sw=6, opacity=0.3)
        d.line(0, y, 1400, y, col, sw=2.5)
    d.line(0, 1.5, 1400, 1.5, sw=3)
    d.line(0, 88.5, 1400, 88.5, sw=3)
    d.save(name)


def gravel(name="street/sidewalk_gravel", base="#E3D2A8", seed=13):
    rng = random.Random(seed)
    d = Doc(1400, 90)
    d.rect(0, 0, 1400, 90, 0, d.lin([("0%", light(base, 0.3)), ("50%", base), ("100%", dark(base, 0.08))]), ink=False)
    for _ in range(160):
        x, y = rng.random() * 1400, 10 + rng.random() * 70
        d.ellipse(x, y, 1.5 + rng.random() * 2, 1 + rng.random() * 1.5, dark(base, 0.25) if rng.random() < 0.6 else "#FFFFFF",
                  ink=False, opacity=0.6)
    d.rect(0, 0, 1400, 7, 0, "#6AB85C", ink=False)
    d.rect(0, 83, 1400, 7, 0, "#5DA84E", ink=False)
    d.line(0, 1.5, 1400, 1.5, sw=3)
    d.line(0, 88.5, 1400, 88.5, sw=3)
    d.save(name)


def carpet(name="street/corridor_carpet", col="#E5484D"):
    d = Doc(520, 80)
    d.rect(0, 4, 520, 72, 0, d.lin([("0%", light(col, 0.2)), ("50%", col), ("100%", dark(col, 0.15))]), ink=False)
    d.rect(0, 10, 520, 5, 0, LEMON, ink=False)
    d.rect(0, 65, 520, 5, 0, LEMON_D, ink=False)
    for x in range(26, 520, 52):
        d.path("M%s 40l8 -10l8 10l-8 10z" % (x - 8), LEMON, ink=False, opacity=0.55)
    d.line(0, 2.5, 520, 2.5, sw=3)
    d.line(0, 77.5, 520, 77.5, sw=3)
    d.save(name)


if __name__ == "__main__":
    boardwalk()
    neon_sidewalk()
    gravel()
    sidewalk("street/sidewalk_tiles", base="#ECE6DA", joint="#C7BCA8", edge="#D6CEBE", seed=21)
    sidewalk("street/sidewalk_night", base="#8E86A8", joint="#6A6288", edge="#7D7598", seed=23)
    road("street/road_night", asphalt="#3E3A52", line="#FFE066", kerb="#7D7598", seed=25)
    carpet()
