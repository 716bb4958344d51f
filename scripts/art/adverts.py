"""The advert card of our own advert service (its stage, the turning sunburst, the countdown
ring), the report's note that no video could be shown, and the report's customer cards.
Everything stays inside its box, since the rasteriser has no clipping."""
import math
import random
from svglib import *
from weather import cloud_shape
import scenery

W, H, R = 400, 300, 14


def stage():
    """The sunny stage behind the stand and the mascot: sky, clouds, hills and a lawn."""
    d = Doc(W, H)
    d.rect(0, 0, W, H, R, d.lin([("0%", SKY_T), ("70%", SKY_H), ("100%", "#E8F7FF")]), ink=False)
    cloud_shape(d, 18, 150, 92, 36)
    cloud_shape(d, 300, 118, 84, 32)
    # far hills, then the lawn the stand and the mascot stand on (its bottom follows the
    # rounded corners)
    d.path("M0 214Q70 176 150 204Q240 168 330 200Q370 186 400 196V250H0Z", d.shade("#9ED98F", 0.2, 0.05), ink=False)
    lawn = "M0 238Q100 222 200 234Q300 222 400 236V%sQ%s %s %s %sH%sQ0 %s 0 %sZ" % (
        H - R, W, H, W - R, H, R, H, H - R)
    d.path(lawn, d.lin([("0%", light(GRASS, 0.15)), ("100%", dark(GRASS, 0.12))]), ink=False)
    d.path("M0 238Q100 222 200 234Q300 222 400 236", None, dark(GRASS, 0.25), sw=2.5)
    # where the mascot and the stand stand
    d.ellipse(96, 281, 54, 9, INK, ink=False, opacity=0.16)
    d.ellipse(292, 270, 84, 12, INK, ink=False, opacity=0.16)
    for x, y in ((30, 262), (176, 276), (372, 284)):
        scenery.flower_patch(d, x, y, random.Random(x), 3)
    d.rect(1.5, 1.5, W - 3, H - 3, R - 1, None)
    d.save("ad/card_stage")


def sunburst():
    """Lemon rays round a soft glow; drawn turning slowly behind the stand. No outline."""
    d = Doc(300, 300)
    cx = cy = 150
    d.circle(cx, cy, 148, d.rad([("0%", "#FFFBE0", 0.95), ("55%", "#FFF3A8", 0.55), ("100%", LEMON, 0.0)]), ink=False)
    n = 16
    for k in range(n):
        a = math.radians(k * 360 / n)
        a1, a2 = a - math.pi / n * 0.55, a + math.pi / n * 0.55
        r0, r1 = 30, 146
        pts = [(cx + r0 * math.cos(a1), cy + r0 * math.sin(a1)), (cx + r1 * math.cos(a1), cy + r1 * math.sin(a1)),
               (cx + r1 * math.cos(a2), cy + r1 * math.sin(a2)), (cx + r0 * math.cos(a2), cy + r0 * math.sin(a2))]
        d.poly([(round(x, 1), round(y, 1)) for x, y in pts], "#FFFFFF" if k % 2 else LEMON, ink=False,
               opacity=0.55 if k % 2 else 0.45)
    d.save("ad/card_burst")


def ring(name, fill, track):
    """The countdown ring, 80 x 80: a band between two ink circles; the fill is cut by the
    game as the seconds pass."""
    d = Doc(80, 80)
    if track:
        d.circle(40, 40, 37, PAPER, ink=False)
        d.circle(40, 40, 31, None, PAPER_E, sw=12)
        d.circle(40, 40, 37, None, sw=3)
        d.circle(40, 40, 25, None, sw=3)
        d.circle(40, 40, 23, "#FFFFFF", ink=False)
    else:
        d.circle(40, 40, 31, None, fill, sw=11)
        d.path("M40 11.5A28.5 28.5 0 0 1 68.5 40", None, light(fill, 0.45), sw=3.5, opacity=0.8)
    d.save(name)


def video_off():
    """A video screen that stays dark, with a red cross badge: no video today."""
    d = Doc(64, 64)
    d.rect(5, 12, 50, 38, 9, d.shade("#5A5F6A", 0.3, 0.15))
    d.rect(11, 18, 38, 26, 5, d.lin([("0%", "#7C8796"), ("100%", "#4A5260")]), sw=2.2)
    d.path("M16 24L26 24M16 30L22 30", None, "#A9B3C1", sw=2.2, opacity=0.8)
    d.circle(46, 44, 13, d.shade(RED, 0.3, 0.15), sw=2.5)
    p = "M41 39L51 49M51 39L41 49"
    d.path(p, None, INK, sw=7)
    d.path(p, None, "#FFFFFF", sw=3.5)
    d.save("icon/video_off")


def customer_token():
    """One customer of the day on the report: a white figure the game tints by outcome."""
    d = Doc(11, 15, sw=1.4)
    d.circle(5.5, 4, 3.1, "#FFFFFF")
    d.path("M1.2 14.2Q1.2 8.2 5.5 8.2Q9.8 8.2 9.8 14.2Z", "#FFFFFF")
    d.save("ui/customer_token")


if __name__ == "__main__":
    stage(); sunburst()
    ring("ad/ring_track", None, True); ring("ad/ring_fill", LEAF, False)
    video_off(); customer_token()
