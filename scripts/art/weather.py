"""Weather effects, weather icons and particles."""
import math
from svglib import *
from scenery import cloud
from icons1 import lemon_shape, coin_shape, star_pts


CLOUD_BUMPS = ((0.2, 0.62, 0.34), (0.44, 0.44, 0.44), (0.7, 0.52, 0.36), (0.86, 0.7, 0.26))


def cloud_shape(d, x, y, w, h, top="#FFFFFF", bottom="#D5E6F3", bumps=CLOUD_BUMPS):
    """Cartoon cloud: a flat base with round bumps (centre x, centre y as fractions of the box,
    radius as a fraction of its height), lit from the top left with one gradient over all parts."""
    fill = d.lin([("0%", top), ("55%", mix(top, bottom, 0.35)), ("100%", bottom)], x1="0", y1=f(y), x2="0", y2=f(y + h), user=True)
    base_h = h * 0.5
    shapes = [(x + w * bx, y + h * by, h * r) for bx, by, r in bumps]
    for cx, cy, rr in shapes:
        d.circle(cx, cy, rr, fill)
    d.rect(x, y + h - base_h, w, base_h, base_h / 2, fill)
    k = d.sw * 0.75
    for cx, cy, rr in shapes:
        d.circle(cx, cy, rr - k, fill, ink=False)
    d.rect(x + k, y + h - base_h + k, w - 2 * k, base_h - 2 * k, base_h / 2 - k, fill, ink=False)
    cx, cy, rr = shapes[1]
    d.path("M%s %sA%s %s 0 0 1 %s %s" % (f(cx - rr * 0.72), f(cy - rr * 0.05), f(rr * 0.72), f(rr * 0.72), f(cx - rr * 0.05), f(cy - rr * 0.72)),
           None, "#FFFFFF", sw=d.sw, opacity=0.85)


def clouds():
    d = Doc(160, 80)
    cloud_shape(d, 6, 8, 148, 66)
    d.save("weather/cloud_1")
    d = Doc(120, 60)
    cloud_shape(d, 5, 6, 110, 48, bumps=((0.26, 0.6, 0.36), (0.52, 0.45, 0.45), (0.8, 0.66, 0.3)))
    d.save("weather/cloud_2")
    d = Doc(200, 90)
    cloud_shape(d, 6, 8, 188, 76, bumps=((0.14, 0.66, 0.3), (0.32, 0.5, 0.42), (0.55, 0.42, 0.42), (0.76, 0.55, 0.36), (0.9, 0.72, 0.24)))
    d.save("weather/cloud_3")
    d = Doc(220, 100)
    cloud_shape(d, 6, 8, 208, 86, top="#8E9AAF", bottom="#5D667A",
                bumps=((0.16, 0.62, 0.34), (0.36, 0.46, 0.46), (0.6, 0.44, 0.44), (0.82, 0.6, 0.34)))
    d.save("weather/dark_cloud")


def raindrop():
    d = Doc(12, 24, sw=2)
    d.path("M6 2Q10.5 13 10.5 16.5Q10.5 21.5 6 21.5Q1.5 21.5 1.5 16.5Q1.5 13 6 2Z",
           d.lin([("0%", "#DDF3FF"), ("100%", "#4FB3F6")]), INK, sw=1.6, stroke_opacity=0.6, fill_opacity=0.9)
    d.path("M4.2 15.5Q4.2 13.5 5.2 12", None, "#FFFFFF", sw=1.4)
    d.save("weather/raindrop")


def sun_shape(d, cx, cy, r, rays=12, ray_in=1.2, ray_out=1.62):
    for k in range(rays):
        a = math.radians(k * 360 / rays - 90)
        a1, a2 = a - math.pi / rays * 0.45, a + math.pi / rays * 0.45
        p1 = (cx + r * ray_in * math.cos(a1), cy + r * ray_in * math.sin(a1))
        p2 = (cx + r * ray_out * math.cos(a), cy + r * ray_out * math.sin(a))
        p3 = (cx + r * ray_in * math.cos(a2), cy + r * ray_in * math.sin(a2))
        d.path(rounded_poly([p1, p2, p3], r * 0.08), ORANGE if k % 2 else LEMON_D)
    d.circle(cx, cy, r, d.rad([("0%", "#FFF6B0"), ("55%", LEMON), ("100%", LEMON_D)], cx="38%", cy="35%", r="70%"))
    d.gloss(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.16, 0.55)


def sun():
    d = Doc(160, 160)
    d.circle(80, 80, 78, d.rad([("0%", "#FFF3A0", 0.55), ("60%", "#FFE066", 0.2), ("100%", "#FFE066", 0.0)]), ink=False)
    sun_shape(d, 80, 80, 40)
    # a friendly face
    d.ellipse(68, 76, 3.5, 5, INK, ink=False)
    d.ellipse(92, 76, 3.5, 5, INK, ink=False)
    d.path("M66 90Q80 102 94 90", None, sw=3.5)
    d.ellipse(60, 88, 5, 3, PINK, ink=False, opacity=0.5)
    d.ellipse(100, 88, 5, 3, PINK, ink=False, opacity=0.5)
    d.save("weather/sun")


def shimmer():
    d = Doc(480, 120)
    for k, (y, op) in enumerate(((30, 0.22), (60, 0.3), (90, 0.2))):
        p = "M0 %s" % y
        for x in range(0, 480, 60):
            p += "Q%s %s %s %s" % (x + 15, y - 8, x + 30, y) + "T%s %s" % (x + 60, y)
        p += "L480 %sQ%s %s 0 %sZ" % (y + 12, 240, y + 18, y + 12)
        d.path(p, "#FFFFFF", ink=False, opacity=op)
    d.save("weather/heat_shimmer")


def glare():
    d = Doc(200, 200)
    d.circle(100, 100, 98, d.rad([("0%", "#FFFFFF", 0.75), ("25%", "#FFF6C8", 0.45), ("100%", "#FFE9A0", 0.0)]), ink=False)
    for k in range(8):
        a = k * 45
        d.add('<ellipse cx="100" cy="100" rx="96" ry="3" fill="#FFFFFF" opacity="0.18" transform="rotate(%s 100 100)"/>' % a)
    d.circle(100, 100, 14, "#FFFFFF", ink=False, opacity=0.8)
    d.save("weather/glare")


def leaf():
    d = Doc(24, 24, sw=2)
    d.path("M3 21Q3 6 20 3Q21 18 3 21Z", d.shade(ORANGE, 0.25, 0.1), sw=2)
    d.path("M4 20Q10 13 17 6", None, dark(ORANGE, 0.35), sw=1.4)
    d.save("weather/leaf")


def weather_icons():
    d = Doc(64, 64)
    sun_shape(d, 32, 32, 15, rays=10, ray_in=1.25, ray_out=1.85)
    d.save("weather_icon/sunny")
    d = Doc(64, 64)
    cloud_shape(d, 12, 10, 44, 24, top="#F0F4F8", bottom="#B9C4D2")
    cloud_shape(d, 4, 26, 52, 30)
    d.save("weather_icon/cloudy")
    d = Doc(64, 64)
    sun_shape(d, 40, 24, 12, rays=10, ray_in=1.25, ray_out=1.8)
    cloud_shape(d, 4, 30, 46, 26)
    d.path("M44 50Q48 44 56 44Q55 52 44 50Z", d.shade(LEAF, 0.3, 0.1), sw=2.2)
    d.save("weather_icon/mild")
    d = Doc(64, 64)
    cloud_shape(d, 6, 6, 52, 30, top="#C9D2DE", bottom="#7F8BA0")
    for x, y in ((16, 44), (30, 50), (44, 44), (22, 58), (38, 60)):
        d.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (x, y - 7, x + 3.5, y - 1, x + 3.5, y + 0.5, x + 3.5, y + 3, x, y + 3,
                                                              x - 3.5, y + 3, x - 3.5, y + 0.5), d.lin([("0%", "#DDF3FF"), ("100%", "#4FB3F6")]), sw=2)
    d.save("weather_icon/rainy")
    d = Doc(64, 64)
    sun_shape(d, 26, 26, 13, rays=10, ray_in=1.25, ray_out=1.8)
    # thermometer
    d.rect(44, 10, 10, 36, 5, "#FFFFFF")
    d.circle(49, 50, 8, RED)
    d.rect(47, 22, 4, 26, 2, RED, ink=False)
    for y in (16, 22, 28, 34):
        d.line(44, y, 47, y, sw=1.6)
    d.path("M6 54Q12 50 18 54T30 54", None, ORANGE, sw=2.6)
    d.path("M10 60Q16 56 22 60T34 60", None, ORANGE, sw=2.6)
    d.save("weather_icon/hot")


def fx():
    d = Doc(32, 32, sw=2)
    d.path(rounded_poly(star_pts(16, 16, 15, 4.5, n=4), 1.5), d.rad([("0%", "#FFFFFF"), ("100%", LEMON)]), sw=2)
    d.save("fx/sparkle")
    d = Doc(32, 32, sw=2)
    coin_shape(d, 16, 16, 13.5)
    d.save("fx/coin")
    d = Doc(32, 32, sw=2)
    d.circle(16, 16, 13.5, LEMON)
    d.circle(16, 16, 10, "#FFF3A8", stroke=LEMON_D, stroke_width=1.4)
    for k in range(8):
        a = math.radians(k * 45)
        d.line(16, 16, 16 + 9 * math.cos(a), 16 + 9 * math.sin(a), LEMON_D, sw=1.3)
    d.circle(16, 16, 1.8, "#FFFFFF", ink=False)
    d.save("fx/lemon_slice")
    d = Doc(16, 10, sw=1.5)
    d.rect(1.5, 1.5, 13, 7, 2, PINK, sw=1.5)
    d.save("fx/confetti_1")
    d = Doc(12, 12, sw=1.5)
    d.path(rounded_poly([(6, 1.5), (10.5, 10.5), (1.5, 10.5)], 1.2), "#4FB3F6", sw=1.5)
    d.save("fx/confetti_2")
    d = Doc(40, 40, sw=2)
    d.g("translate(0 1) scale(0.62)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()
    d.save("fx/lemon")


if __name__ == "__main__":
    clouds(); raindrop(); sun(); shimmer(); glare(); leaf(); weather_icons(); fx()
