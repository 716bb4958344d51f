"""Speech bubble, emotion pictures that sit inside it, patience bar, shadow."""
import math
from svglib import *
from icons1 import heart_path, star_pts


def bubble():
    d = Doc(56, 52)
    body = ("M14 3H42Q53 3 53 14V29Q53 40 42 40H24L13 50L15 40H14Q3 40 3 29V14Q3 3 14 3Z")
    d.path(body, d.lin([("0%", "#FFFFFF"), ("70%", "#FFFFFF"), ("100%", "#EEF1F5")]))
    d.path("M9 13Q10 8 15 7", None, "#D8DEE8", sw=2)
    d.save("bubble/bubble")


def face(name, col, mouth, brows=None, extra=None, tears=False, blush=False):
    d = Doc(40, 40)
    d.circle(20, 21, 16.5, d.rad([("0%", light(col, 0.45)), ("70%", col), ("100%", dark(col, 0.12))], cx="38%", cy="32%", r="70%"))
    mouth(d)
    if brows:
        brows(d)
    if tears:
        d.path("M10 22Q8 27 10 29Q12.5 29 12 25Z", "#8FD3FF", sw=1.6)
    if blush:
        d.ellipse(10.5, 25, 3, 1.8, PINK, ink=False, opacity=0.6)
        d.ellipse(29.5, 25, 3, 1.8, PINK, ink=False, opacity=0.6)
    if extra:
        extra(d)
    d.save(name)


def eyes(d, y=18, r=2.2, happy=False):
    if happy:
        d.path("M11 %sQ14 %s 17 %s" % (y + 1, y - 3, y + 1), None, sw=2.6)
        d.path("M23 %sQ26 %s 29 %s" % (y + 1, y - 3, y + 1), None, sw=2.6)
    else:
        d.ellipse(14, y, r, r * 1.25, INK, ink=False)
        d.ellipse(26, y, r, r * 1.25, INK, ink=False)


def emotions():
    # 0 very unhappy: red-orange, deep frown, angled brows, tear
    face("bubble/emotion_0", "#FF8A65",
         lambda d: (eyes(d, 20), d.path("M12 31Q20 23 28 31", None, sw=2.8)),
         brows=lambda d: (d.path("M10 13L17 15.5", None, sw=2.4), d.path("M30 13L23 15.5", None, sw=2.4)),
         tears=True)
    # 1 unhappy: pale orange, flat wobbly mouth
    face("bubble/emotion_1", "#FFC36B",
         lambda d: (eyes(d, 19), d.path("M13 29Q20 26 27 29", None, sw=2.6)))
    # 2 happy: lemon, smile
    face("bubble/emotion_2", LEMON,
         lambda d: (eyes(d, 18), d.path("M12 25Q20 33 28 25", None, sw=2.8)), blush=True)

    # 3 delighted: green, open laughing mouth, closed happy eyes, hearts
    def delighted(d):
        eyes(d, 18, happy=True)
        d.path("M11 24Q20 24 29 24Q28 34 20 34Q12 34 11 24Z", "#8C2F3A", sw=2.4)
        d.path("M15 30Q20 27.5 25 30Q22.5 33 20 33Q17.5 33 15 30Z", PINK, ink=False)

    def hearts(d):
        d.path(heart_path(33, 7, 5.2), PINK, sw=1.8)
        d.path(heart_path(6, 9, 3.6), PINK, sw=1.6)
    face("bubble/emotion_3", "#7ED47F", delighted, extra=hearts, blush=True)

    # 4 being served: pitcher and three dots
    d = Doc(40, 40)
    body = "M9 12L24 12Q26 12 26 14L26 16Q30 22 30 29Q30 36 24 36L10 36Q4 36 4 29Q4 22 8 16L8 14Z"
    d.path("M9 12L5 9.5Q4 9 5 8.2L9.5 8.2", None, sw=2.5)
    d.path(body, d.lin([("0%", "#FFFFFF"), ("100%", "#DDEFF7")]))
    d.path("M6.3 21L27.7 21Q28.5 24 28.5 29Q28.5 34.5 24 34.5L10 34.5Q5.5 34.5 5.5 29Q5.5 24 6.3 21Z",
           d.shade(LEMON, 0.3, 0.1), ink=False)
    d.path(body, None)
    d.path("M26 17Q34 16 34 23Q34 29 28.5 30", None, sw=3)
    d.rect(9, 22, 2.6, 9, 1.3, "#FFFFFF", ink=False, opacity=0.85)
    d.circle(17, 28, 3, "#FFF3A8", sw=1.5, stroke=LEMON_D)
    for i, x in enumerate((19, 27, 35)):
        d.circle(x - 3, 5, 2.6, [INK, "#6F6262", "#A89C9C"][i], ink=False)
    d.save("bubble/emotion_4")

    # 5 closed: a hanging board with a cross
    d = Doc(40, 40)
    d.path("M12 13L20 5L28 13", None, sw=2.4)
    d.circle(20, 5, 2, INK, ink=False)
    d.rect(4, 12, 32, 22, 5, d.shade(WOOD, 0.3, 0.15))
    d.line(6, 19, 34, 19, WOOD_D, sw=1.5)
    d.line(6, 27, 34, 27, WOOD_D, sw=1.5)
    d.path("M13 16L27 30M27 16L13 30", None, INK, sw=6.5)
    d.path("M13 16L27 30M27 16L13 30", None, RED, sw=3.5)
    d.save("bubble/emotion_5")

    # 6 waited too long: an alarm clock with sweat drop
    d = Doc(40, 40)
    d.path("M6 10Q7 4 13 5", None, sw=3.5)
    d.path("M34 10Q33 4 27 5", None, sw=3.5)
    d.line(11, 33, 9, 37, sw=3)
    d.line(29, 33, 31, 37, sw=3)
    d.circle(20, 22, 14, d.shade(ORANGE, 0.25, 0.15))
    d.circle(20, 22, 10.5, "#FFFFFF", sw=2)
    for a in range(0, 360, 90):
        r = math.radians(a)
        d.line(20 + 8.3 * math.cos(r), 22 + 8.3 * math.sin(r), 20 + 9.5 * math.cos(r), 22 + 9.5 * math.sin(r), sw=1.6)
    d.line(20, 22, 20, 14.5, sw=2.4)
    d.line(20, 22, 25.5, 24.5, sw=2.4)
    d.circle(20, 22, 1.6, INK, ink=False)
    d.path("M35 18Q32.5 23 35 24.5Q37.5 23 35 18Z", "#8FD3FF", sw=1.5)
    d.save("bubble/emotion_6")

    # 7 too expensive: price tag with a red cross
    d = Doc(40, 40)
    d.path(rounded_poly([(4, 20), (14, 9), (33, 9), (33, 31), (14, 31)], 3.5), d.shade(LEMON, 0.35, 0.12))
    d.circle(12.5, 20, 2.6, "#FFFFFF", sw=2)
    d.path("M12.5 17.5Q7 10 3 6", None, sw=1.8)
    # coin-ish mark on the tag
    d.circle(23.5, 20, 6, None, LEMON_D, sw=2)
    d.path("M24 20m0 0", None)
    d.path("M19 27L37 9M37 27L19 9", None, INK, sw=6.5, transform="translate(-1 6) scale(0.8) translate(8 0)")
    d.path("M19 27L37 9M37 27L19 9", None, RED, sw=3.5, transform="translate(-1 6) scale(0.8) translate(8 0)")
    d.save("bubble/emotion_7")

    # 8 question mark shape
    d = Doc(40, 40)
    q = "M13 13Q13 5 20.5 5Q28 5 28 12.5Q28 17 23.5 19.5Q21 21 21 25"
    d.path(q, None, INK, sw=9.5)
    d.path(q, None, "#5AA9E6", sw=5)
    d.circle(21, 32.5, 4.2, "#5AA9E6", sw=2.6)
    d.save("bubble/emotion_8")

    # 9 full queue: three heads in a row and a "no entry" bar
    d = Doc(40, 40)
    cols = [("#F2C9A0", "#7A4A2A"), ("#C68B59", "#2E2420"), ("#FFDDBB", "#E8B64C")]
    for i, (x, (skin, hair)) in enumerate(zip((9, 31, 20), cols)):
        y = 17 if i < 2 else 19
        d.path("M%s 36Q%s %s %s %sQ%s %s %s 36Z" % (x - 8, x - 8, y + 8, x, y + 8, x + 8, y + 8, x + 8),
               ["#5AA9E6", "#FF9F1C", LEAF][i], sw=2.2)
        d.circle(x, y, 6, skin, sw=2.2)
        d.path("M%s %sQ%s %s %s %s" % (x - 6, y - 1, x, y - 10, x + 6, y - 1), hair, sw=2.2)
    d.circle(31, 9, 7.5, RED, sw=2.4)
    d.rect(26.5, 7.5, 9, 3, 1.2, "#FFFFFF", ink=False)
    d.save("bubble/emotion_9")


def waitbar():
    d = Doc(10, 40)
    d.rect(1.5, 1.5, 7, 37, 3.5, "#FFFFFF", sw=3, fill_opacity=0.85)
    d.save("npc/waitbar_frame")
    d = Doc(10, 40)
    # the game scales this upward from its bottom; one warm colour so a part of it reads the same as all of it
    d.rect(3, 3, 4, 34, 2, d.lin([("0%", "#FFB347"), ("100%", "#F07A2A")], x2="100%", y2="0%"), ink=False)
    d.rect(3.5, 3, 1.3, 34, 0.65, "#FFFFFF", ink=False, opacity=0.5)
    d.save("npc/waitbar_fill")


def shadow():
    d = Doc(48, 14)
    d.ellipse(24, 7, 23, 6.5, d.rad([("0%", INK, 0.45), ("60%", INK, 0.3), ("100%", INK, 0.0)]), ink=False)
    d.save("npc/shadow")


if __name__ == "__main__":
    bubble(); emotions(); waitbar(); shadow()
