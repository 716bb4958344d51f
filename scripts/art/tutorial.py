"""The tutorial: the lemon helper as a rig of parts (body, two arms, eyes and mouths that
the game swaps and turns), a pointing hand, a gift box and a picture of a busy street."""
import math
from svglib import *
from icons1 import lemon_shape, cup_shape

# The helper's box is 160 x 200 (the main menu's mascot box), feet at y 192. Every face
# part shares the box, so the game draws them at the body's rectangle.
W, H = 160, 200
CX, CY = 80, 104          # the middle of the lemon
SHOULDER_L = (20, 112)    # where the arms turn (in the box)
SHOULDER_R = (140, 112)
ARM_W, ARM_H = 30, 64     # an arm's own box, hanging down, the shoulder at (15, 6)


def body():
    d = Doc(W, H)
    d.ellipse(80, 192, 50, 7, INK, ink=False, opacity=0.15)
    for x in (66, 94):
        d.path("M%s 160V182" % x, None, INK, sw=6)
        d.path("M%s 176Q%s 170 %s 170Q%s 170 %s 182Q%s 190 %s 190Q%s 190 %s 182Z" % (x - 10, x - 10, x, x + 14, x + 16, x + 16, x + 6, x - 10, x - 10),
               d.shade(RED, 0.3, 0.15))
    d.g("translate(%s %s)" % (CX, CY))
    d.path("M-68 0Q-70 -14 -62 -20Q-56 -62 0 -66Q56 -62 62 -20Q70 -14 68 0Q70 14 62 20Q56 62 0 66Q-56 62 -62 20Q-70 14 -68 0Z",
           d.shade(LEMON, 0.45, 0.15))
    d.path("M-44 -34Q-30 -54 -4 -56", None, "#FFFFFF", sw=6, opacity=0.6)
    for (x, y) in ((-40, 30), (30, -40), (44, 24), (-20, 48), (-48, -10)):
        d.circle(x, y, 2.2, LEMON_D, ink=False)
    d.ellipse(-36, 12, 8, 5, PINK, ink=False, opacity=0.55)
    d.ellipse(36, 12, 8, 5, PINK, ink=False, opacity=0.55)
    d.end()
    d.path("M80 40Q78 30 84 24", None, WOOD_D, sw=4)
    d.path("M84 26Q100 6 124 14Q110 34 84 26Z", d.shade(LEAF, 0.3, 0.1))
    d.path("M86 25Q104 18 120 15", None, LEAF_D, sw=1.6)
    d.save("tut/lemon_body")


def face_doc():
    d = Doc(W, H)
    d.g("translate(%s %s)" % (CX, CY))
    return d


def eyes():
    # open, looking at the player
    d = face_doc()
    for s in (-1, 1):
        d.ellipse(20 * s, -8, 8, 11, "#FFFFFF", sw=2.6)
        d.ellipse(20 * s + 2, -6, 4.5, 6.5, INK, ink=False)
        d.circle(20 * s + 4, -9, 1.8, "#FFFFFF", ink=False)
    d.end()
    d.save("tut/lemon_eyes_open")
    # closed (a blink)
    d = face_doc()
    for s in (-1, 1):
        d.path("M%s -6Q%s -1 %s -6" % (20 * s - 8, 20 * s, 20 * s + 8), None, sw=3)
    d.end()
    d.save("tut/lemon_eyes_closed")
    # happy arcs
    d = face_doc()
    for s in (-1, 1):
        d.path("M%s -4Q%s -16 %s -4" % (20 * s - 8, 20 * s, 20 * s + 8), None, sw=3.4)
    d.end()
    d.save("tut/lemon_eyes_happy")
    # looking up and aside (thinking)
    d = face_doc()
    for s in (-1, 1):
        d.ellipse(20 * s, -8, 8, 11, "#FFFFFF", sw=2.6)
        d.ellipse(20 * s + 3, -13, 4.5, 6, INK, ink=False)
        d.circle(20 * s + 5, -15, 1.6, "#FFFFFF", ink=False)
    d.end()
    d.save("tut/lemon_eyes_up")


def mouths():
    d = face_doc()
    d.path("M-16 14Q0 34 16 14Q0 20 -16 14Z", "#8C2F3A", sw=2.6)
    d.end()
    d.save("tut/lemon_mouth_smile")
    # open, speaking
    d = face_doc()
    d.path("M-13 14Q0 12 13 14Q12 32 0 32Q-12 32 -13 14Z", "#8C2F3A", sw=2.6)
    d.path("M-7 27Q0 22 7 27Q4 31 0 31Q-4 31 -7 27Z", PINK, ink=False)
    d.end()
    d.save("tut/lemon_mouth_open")
    # a wide grin
    d = face_doc()
    d.path("M-22 12Q0 16 22 12Q18 38 0 38Q-18 38 -22 12Z", "#8C2F3A", sw=2.6)
    d.path("M-18 14Q0 17 18 14L17 19Q0 21 -17 19Z", "#FFFFFF", ink=False)
    d.path("M-9 32Q0 26 9 32Q5 36 0 36Q-5 36 -9 32Z", PINK, ink=False)
    d.end()
    d.save("tut/lemon_mouth_grin")
    # a small "o" (wondering)
    d = face_doc()
    d.ellipse(0, 22, 6, 7, "#8C2F3A", sw=2.6)
    d.end()
    d.save("tut/lemon_mouth_o")


def arm(name, side):
    """An arm hanging from the shoulder at (15, 6), bending a little outward, with a glove."""
    d = Doc(ARM_W, ARM_H)
    s = side  # 1: the right arm bends right, -1: the left one left
    hx = 15 + 3 * s
    d.path("M15 6Q%s 30 %s 50" % (15 + 10 * s, hx), None, INK, sw=6)
    d.circle(hx, 53, 9.5, "#FFFFFF")
    d.path("M%s 48Q%s 53 %s 58" % (hx - 5 * s, hx - 2 * s, hx - 5 * s), None, sw=1.6, opacity=0.5)
    d.save(name)


def finger():
    """A white-gloved hand pointing up, 64 x 64, fingertip at (32, 4)."""
    d = Doc(64, 64)
    d.path("M26 30V10Q26 3 32 3Q38 3 38 10V28", "#FFFFFF", sw=3)
    d.path("M38 26Q38 22 42 22Q46 22 46 27V30Q46 26 50 26Q54 26 54 31V44Q54 58 40 60H30Q18 60 14 50L9 38Q7 33 11 31Q15 29 18 33L22 39V30",
           "#FFFFFF", sw=3)
    d.path("M38 28V34M46 30V36", None, sw=2.2, opacity=0.7)
    d.path("M30 8Q32 6 34 8", None, "#D9D4C7", sw=2)
    d.gloss(22, 50, 6, 3, 0.5)
    d.save("tut/finger")


def gift():
    """A gift box with a lemon-yellow ribbon, 120 x 120."""
    d = Doc(120, 120)
    d.ellipse(60, 112, 44, 6, INK, ink=False, opacity=0.15)
    d.rect(18, 52, 84, 58, 8, d.shade(PINK, 0.3, 0.15))
    d.rect(12, 38, 96, 22, 7, d.shade(PINK, 0.4, 0.1))
    d.rect(52, 38, 16, 72, 3, d.shade(LEMON, 0.4, 0.1))
    d.path("M60 38Q40 10 28 20Q20 30 40 36Z", d.shade(LEMON, 0.4, 0.1))
    d.path("M60 38Q80 10 92 20Q100 30 80 36Z", d.shade(LEMON, 0.4, 0.1))
    d.circle(60, 36, 7, LEMON_D)
    d.gloss(32, 46, 12, 4, 0.4)
    for (x, y, r) in ((10, 16, 4), (106, 12, 3), (110, 50, 2.5)):
        d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x, y - r * 2, x + r * 0.6, y, x, y + r * 2, x - r * 0.6, y), LEMON, sw=1.6)
        d.path("M%s %sL%s %sL%s %sL%s %sZ" % (x - r * 2, y, x, y - r * 0.6, x + r * 2, y, x, y + r * 0.6), LEMON, sw=1.6)
    d.save("tut/gift")


def street():
    """The neighbourhood street of a busy day, laid out as the street scene lays it out: the
    backdrop, the paths, the stand, three customers queueing, one at the counter and two
    passing by. (Speech bubbles are the game's own, drawn over it.)"""
    from street import W2P, ANG
    from npc import RIG, ORDER
    def on_line(x, y, ang, w, h):
        px, py = W2P(x, y)
        return "translate(%s %s) rotate(%s) translate(%s %s)" % (f(px), f(py), f(ang), -w / 2, -h / 2)
    layers = [("street/bg_nachbarschaft", "")]
    layers.append(("street/sidewalk", on_line(0, 0.0, -ANG, 1400, 90)))
    layers.append(("street/sidewalk", on_line(0, 2.0, -ANG, 1400, 90)))
    layers.append(("street/road", on_line(0, 2.1, ANG, 1400, 170)))
    layers.append(("street/crosswalk", on_line(1.75, 1.05, ANG + 90, 170, 90)))
    layers.append(("street/crosswalk", on_line(0.0833, 2.05, ANG + 90, 170, 90)))
    sx, sy = W2P(-1.8, -1.08)
    layers.append(("street/corridor", "translate(%s %s) rotate(%s) translate(0 -40)" % (f(sx), f(sy), f(ANG))))
    # people further up the screen first
    def corridor(t):
        return (-1.8 + t, -1.08 - 0.6 * t)
    people = [(-1.6, 2.0 + 0.6 * -1.6, 5, False), (0.9, 0.6 * 0.9, 2, True),
              (corridor(1.35)[0], corridor(1.35)[1], 4, False), (corridor(1.9)[0], corridor(1.9)[1], 6, False),
              (corridor(2.45)[0], corridor(2.45)[1], 0, False), (corridor(3.0)[0], corridor(3.0)[1], 3, False)]
    # the stand is drawn under the people, as the scene orders them
    px, py = W2P(2.36, -3.66)
    layers.append(("stand/wood", "translate(%s %s)" % (f(px - 85), f(py - 153))))
    for (x, y, look, left) in sorted(people, key=lambda p: -p[1]):
        qx, qy = W2P(x, y)
        layers.append(("npc/shadow", "translate(%s %s)" % (f(qx - 24), f(qy - 7))))
        flip = "translate(%s 0) scale(-1 1) translate(%s 0) " % (f(qx), f(-qx)) if left else ""
        for part in ORDER:
            rx, ry, w, h, _, _ = RIG[part]
            layers.append(("NPC_SPRITES/look%d/%s" % (look, part), flip + "translate(%s %s)" % (f(qx - 30 + rx), f(qy - 88 + ry))))
    out = os.path.join(ROOT, "tut", "street.svg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    compose(out, 480, 800, layers)


if __name__ == "__main__":
    body(); eyes(); mouths(); finger(); gift()
    arm("tut/lemon_arm_r", 1)
    arm("tut/lemon_arm_l", -1)
    street()
