"""Customers: eight looks built from the same seven parts on one rig (60 x 90, y down, facing right)."""
import os
from svglib import *

# part: (x, y, w, h, pivot_x, pivot_y) - pivot as fractions of the part's own box, y from its top
RIG = {
    "leg_back": (23, 56, 14, 34, 0.5, 4 / 34),
    "arm_back": (24, 32, 12, 31, 0.5, 5 / 31),
    "leg_front": (23, 56, 14, 34, 0.5, 4 / 34),
    "torso": (16, 30, 28, 34, 0.5, 0.5),
    "head": (14, 2, 32, 31, 0.5, 1.0),
    "hair": (8, 0, 44, 38, 0.5, 33 / 38),
    "arm_front": (24, 32, 12, 31, 0.5, 5 / 31),
}
ORDER = ["leg_back", "arm_back", "leg_front", "torso", "head", "hair", "arm_front"]

SKINS = ["#FFDFC4", "#F1C27D", "#C68642", "#8D5524", "#E0AC69", "#5C3A21"]

LOOKS = [
    # skin, hair colour, hair style, shirt, sleeve (short/long), legs colour, leg style, shoes, kid, glasses
    dict(skin=SKINS[0], hair="#7A4A2A", style="ponytail", shirt=PINK, sleeve="short", legs="#4A6FA5", legstyle="long",
         shoes="#FFFFFF", kid=False, glasses=False),
    dict(skin=SKINS[1], hair="#3B2A20", style="cap", cap=RED, shirt="#5DBB63", sleeve="short", legs="#C9A66B",
         legstyle="shorts", shoes="#4FB3F6", kid=True, glasses=False),
    dict(skin=SKINS[3], hair="#1E1714", style="short", shirt=ORANGE, sleeve="short", legs="#5A5F6A", legstyle="long",
         shoes="#3B2F2F", kid=False, glasses=True),
    dict(skin=SKINS[0], hair="#F2C14E", style="pigtails", shirt=LEMON, sleeve="short", legs="#9B6BD6", legstyle="skirt",
         shoes=RED, kid=True, glasses=False),
    dict(skin="#F6D0B1", hair="#C8553D", style="curly", shirt="#4F86F7", sleeve="long", legs="#7A5230", legstyle="long",
         shoes="#3B2F2F", kid=False, glasses=True, beard=True),
    dict(skin=SKINS[5], hair="#241814", style="afro", shirt="#2BB3A3", sleeve="short", legs="#F3EFE6", legstyle="long",
         shoes=PINK, kid=False, glasses=False),
    dict(skin=SKINS[4], hair="#D9D9D9", style="bun", shirt="#B48CD9", sleeve="long", legs="#7D8590", legstyle="long",
         shoes="#8C5A2B", kid=False, glasses=True),
    dict(skin=SKINS[2], hair="#2A1D17", style="beanie", cap="#3C7DD9", shirt="#FFFFFF", stripes="#E5484D", sleeve="short",
         legs="#34363C", legstyle="long", shoes=LEMON, kid=True, glasses=False),
]


def part_doc(name):
    x, y, w, h, _, _ = RIG[name]
    d = Doc(w, h)
    d.g("translate(%s %s)" % (-x, -y))
    return d


def finish(d, look_dir, name):
    d.end()
    d.save(os.path.join(look_dir, name))


def head(L, d):
    skin = L["skin"]
    cy = 19 if L["kid"] else 18
    r = 12.5 if L["kid"] else 12
    d.ellipse(19, cy + 1, 3.2, 4, dark(skin, 0.08))  # ear
    d.path("M%s %sQ%s %s %s %s" % (18, cy - 0.5, 20.5, cy + 1, 18.5, cy + 3), None, dark(skin, 0.3), sw=1.4)
    d.ellipse(30, cy, r, r + 0.5, d.shade(skin, 0.25, 0.1), sw=3)
    d.ellipse(19, cy + 1, 3.2, 4, dark(skin, 0.06), sw=2.6)
    d.path("M18.7 %sQ20.6 %s 19.3 %s" % (cy - 0.5, cy + 1, cy + 3), None, dark(skin, 0.35), sw=1.3)
    # nose bump on the right edge
    d.path("M%s %sQ%s %s %s %s" % (41.4, cy - 1, 45, cy + 1.5, 41.2, cy + 3), d.shade(skin, 0.2, 0.1), sw=2.4)
    # eyes (three-quarter view)
    d.ellipse(33.5, cy - 1, 1.7, 2.3, INK, ink=False)
    d.ellipse(39.3, cy - 1, 1.4, 2.2, INK, ink=False)
    d.circle(34, cy - 2, 0.6, "#FFFFFF", ink=False)
    d.ellipse(31, cy + 4, 2.4, 1.4, PINK, ink=False, opacity=0.45)
    d.path("M%s %sQ%s %s %s %s" % (34.5, cy + 5.5, 37.5, cy + 8, 40, cy + 5.2), None, sw=1.8)
    if L.get("beard"):
        d.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            23, cy + 3, 28, cy + 14.5, 35, cy + 12.5, 41, cy + 11, 41.5, cy + 6.5, 38, cy + 9.5, 34, cy + 9.5, 27, cy + 9, 23, cy + 3),
               L["hair"], sw=2.4)
        d.path("M%s %sQ%s %s %s %s" % (35, cy + 7.8, 37.5, cy + 9.5, 40, cy + 7.2), None, sw=1.6)


def glasses(d, cy):
    d.path("M%s %sL%s %s" % (24, cy - 2.5, 31, cy - 1.5), None, sw=1.6)
    d.rect(30.6, cy - 4.2, 6.4, 5.2, 2, "#BFE8FF", sw=1.6, fill_opacity=0.5)
    d.rect(38.2, cy - 4.2, 4.4, 5.2, 1.8, "#BFE8FF", sw=1.6, fill_opacity=0.5)
    d.line(37, cy - 2.2, 38.2, cy - 2.2, sw=1.4)


def hair(L, d):
    c = L["hair"]
    hs = d.shade(c, 0.22, 0.12)
    cy = 19 if L["kid"] else 18
    top = cy - 13
    st = L["style"]
    if st == "ponytail":
        d.path("M21 %sQ11 %s 12 %sQ13 %s 18 %sQ16 %s 22 %sZ" % (top + 8, top + 9, top + 24, top + 29, top + 27, top + 17, top + 12), hs)
        d.circle(21, top + 9, 2.6, PINK, sw=2)
        d.path("M18 %sQ18 %s 30 %sQ41 %s 43 %sQ36 %s 30 %sQ26 %s 23 %sQ21 %s 20 %sZ" % (
            cy + 1, top - 1, top - 1, top, cy - 3, top + 5.5, top + 5, top + 8, cy - 2, cy, cy + 1), hs)
    elif st == "short":
        d.path("M18 %sQ17 %s 29 %sQ40 %s 42.5 %sQ39 %s 35 %sQ28 %s 24 %sL22 %sZ" % (
            cy + 1, top - 1, top - 1.5, top - 1, cy - 4, top + 3.5, top + 4.5, top + 5.5, top + 6.5, cy + 1), hs)
    elif st == "curly":
        for cx_, cy_, r in ((22, top + 4, 5), (28, top + 1, 5.5), (35, top + 1.5, 5.2), (40.5, top + 5, 4.2), (19.5, top + 10, 4.5)):
            d.circle(cx_, cy_, r, hs, sw=2.6)
        d.path("M21 %sQ28 %s 36 %sQ41 %s 44 %s" % (top + 6, top + 4, top + 5, top + 5, top + 8), c, ink=False)
    elif st == "afro":
        d.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            16, cy + 4, 9, top + 6, 18, top - 2, 28, top - 5.5, 40, top - 4.5, 50, top - 1, 46, top + 8, 42, top + 4, 34, top + 4.5,
            24, top + 7, 20, cy + 4), hs)
        d.path("M17 %sQ19 %s 24 %s" % (top + 4, top, top - 2), None, light(c, 0.35), sw=1.5)
        d.path("M30 %sQ35 %s 41 %s" % (top - 1.5, top - 3, top - 1), None, light(c, 0.35), sw=1.5)
    elif st == "bun":
        d.circle(22, top + 1, 5.5, hs)
        d.path("M18 %sQ17 %s 29 %sQ41 %s 42.5 %sQ37 %s 31 %sQ25 %s 22 %sZ" % (
            cy + 1, top, top - 1, top - 0.5, cy - 4, top + 5, top + 4, top + 7, cy + 1), hs)
        d.path("M25 %sQ30 %s 36 %s" % (top + 1.5, top, top + 1.5), None, dark(c, 0.25), sw=1.3)
    elif st == "pigtails":
        for px_, tilt in ((16, -1),):
            d.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (21, top + 9, 11, top + 14, 12, top + 26, 17, top + 24, 20, top + 13), hs)
            d.circle(20, top + 11, 2.6, "#5AA9E6", sw=2)
        d.path("M18 %sQ17 %s 30 %sQ41 %s 43 %sQ36 %s 31 %sQ28 %s 26 %sQ24 %s 22 %sZ" % (
            cy + 2, top - 1, top - 1, top, cy - 3, top + 5, top + 5, top + 7, top + 6, top + 8, cy + 2), hs)
        d.path("M40 %sQ43 %s 42 %s" % (top + 3, cy - 4, cy - 1), None, sw=2)
    elif st == "cap":
        cap = L["cap"]
        d.path("M18 %sQ17 %s 22 %s" % (cy + 2, top + 6, top + 5), hs, sw=2.4)
        d.path("M38 %sQ48 %s 51 %sQ48 %s 38 %sZ" % (top + 6, top + 5, top + 8.5, top + 10, top + 9), d.shade(cap, 0.1, 0.25))
        d.path("M17.5 %sQ17 %s 30 %sQ42 %s 42 %sL42 %sQ30 %s 17.5 %sZ" % (
            top + 9, top - 2.5, top - 2.5, top - 2, top + 6, top + 9, top + 7, top + 9), d.shade(cap, 0.3, 0.1))
        d.circle(30, top - 2.5, 1.8, cap, sw=1.6)
        d.rect(20, top + 4.5, 5, 3, 1.5, "#FFFFFF", ink=False, opacity=0.85)
    elif st == "beanie":
        cap = L["cap"]
        d.path("M17.5 %sQ17 %s 30 %sQ42.5 %s 42.5 %sL42.5 %sQ30 %s 17.5 %sZ" % (
            top + 10, top - 3, top - 3.5, top - 3, top + 7, top + 10, top + 8.2, top + 10), d.shade(cap, 0.3, 0.1))
        d.path("M17 %sQ30 %s 43 %sL43 %sQ30 %s 17 %sZ" % (top + 7.5, top + 5.5, top + 5.5, top + 10.5, top + 8.5, top + 11),
               dark(cap, 0.15), sw=2.4)
        d.circle(29, top - 3.2, 3.2, light(cap, 0.5), sw=2.2)
        d.path("M18 %sQ18 %s 22 %s" % (top + 11, cy, cy + 1), hs, sw=2.2)
    if L["glasses"]:
        glasses(d, cy)


def torso(L, d):
    s = L["shirt"]
    if L["kid"]:
        body = "M21 34Q21 31 26 31H34Q39 31 39 34L40 62Q40 64 38 64H22Q20 64 20 62Z"
    else:
        body = "M20 35Q20 31 25 31H35Q40 31 40 35L41.5 62Q41.5 64 39.5 64H20.5Q18.5 64 18.5 62Z"
    d.path(body, d.shade(s, 0.3, 0.12))
    if L.get("stripes"):
        for yy in (40, 47, 54):
            d.rect(20.2, yy, 20.6, 3, 0, L["stripes"], ink=False, opacity=0.9)
        d.path(body, None)
    # collar and a small pocket or button line
    d.path("M27 31.5Q30 35 33.5 31.5", None, dark(s, 0.35), sw=1.8)
    if L["legstyle"] == "skirt":
        d.path("M19.5 56H40.5L43 64Q43 66 41 66H19Q17 66 17 64Z", d.shade(L["legs"], 0.25, 0.12))
    else:
        d.rect(19.5, 58.5, 21.5, 5, 2, dark(L["legs"], 0.05), sw=2.4)  # waistband
    if L["style"] == "pigtails" or L["shirt"] == PINK:
        d.circle(34.5, 42, 2.2, "#FFFFFF", sw=1.6)
    d.gloss(24.5, 37, 3, 1.4, 0.35, 0)


def arm(L, d, back):
    s = L["shirt"] if not back else dark(L["shirt"], 0.12)
    skin = L["skin"] if not back else dark(L["skin"], 0.1)
    # arm hangs from the shoulder (30, 37) to the hand near (30, 59)
    d.path("M27 38Q26.5 49 27.5 57L32.5 57Q33.5 49 33 38Z", d.shade(skin, 0.15, 0.1), sw=2.6)
    sleeve_end = 46 if L["sleeve"] == "short" else 55
    d.path("M25.8 38Q25.8 34 30 34Q34.2 34 34.2 38L34 %sQ30 %s 26 %sZ" % (sleeve_end, sleeve_end + 1.2, sleeve_end),
           d.shade(s, 0.25, 0.1), sw=2.6)
    d.circle(30.3, 58.5, 3.6, d.shade(skin, 0.2, 0.1), sw=2.6)


def leg(L, d, back):
    pc = L["legs"] if not back else dark(L["legs"], 0.14)
    skin = L["skin"] if not back else dark(L["skin"], 0.1)
    shoe = L["shoes"] if not back else dark(L["shoes"], 0.12)
    st = L["legstyle"]
    if st == "long":
        d.path("M25.5 59Q25.5 57 28 57H32Q34.5 57 34.5 59L34 83H26Z", d.shade(pc, 0.2, 0.12), sw=2.6)
    else:
        d.path("M27 62L27 83H33L33 62Z", d.shade(skin, 0.15, 0.1), sw=2.6)
        d.path("M26.6 80H33.4V84H26.6Z", "#FFFFFF", sw=2)  # socks
        if st == "shorts":
            d.path("M25 59Q25 57 27.5 57H32.5Q35 57 35 59L35 70Q30 71.5 25 70Z", d.shade(pc, 0.2, 0.12), sw=2.6)
    d.path("M25 84Q25 81.5 28 81.5H31Q34 81.5 35 83L36.5 84.5Q36.5 88.5 33 88.5H26.5Q25 88.5 25 87Z", d.shade(shoe, 0.3, 0.15),
           sw=2.6)
    d.line(26.5, 86.8, 35, 86.8, dark(shoe, 0.3) if shoe != "#FFFFFF" else "#C9CED6", sw=1.2)


def build():
    for i, L in enumerate(LOOKS):
        ld = "NPC_SPRITES/look%d" % i
        for name, fn in (("head", lambda d: head(L, d)), ("hair", lambda d: hair(L, d)), ("torso", lambda d: torso(L, d)),
                         ("arm_back", lambda d: arm(L, d, True)), ("arm_front", lambda d: arm(L, d, False)),
                         ("leg_back", lambda d: leg(L, d, True)), ("leg_front", lambda d: leg(L, d, False))):
            d = part_doc(name)
            fn(d)
            finish(d, ld, name)


def preview(path, angles=None, scale_looks=range(8)):
    """All looks assembled side by side, optionally in a walk pose (angles by part)."""
    import re
    angles = angles or {}
    big = Doc(70 * len(list(scale_looks)), 95)
    for k, i in enumerate(scale_looks):
        big.g("translate(%s 2)" % (k * 70 + 5))
        for name in ORDER:
            x, y, w, h, px, py = RIG[name]
            txt = open(os.path.join(ROOT, "NPC_SPRITES/look%d/%s.svg" % (i, name))).read()
            defs = re.search(r"<defs>(.*?)</defs>", txt)
            inner = re.sub(r"^<svg[^>]*>", "", txt.strip())[:-6]
            inner = re.sub(r"<defs>.*?</defs>", "", inner)
            # gradient ids are per file: prefix them
            pre = "p%d%s" % (i, name)
            inner = inner.replace("url(#g", "url(#%sg" % pre)
            if defs:
                big.defs.append(defs.group(1).replace('id="g', 'id="%sg' % pre))
            a = angles.get(name, 0)
            big.g("translate(%s %s) rotate(%s %s %s)" % (x, y, a, w * px, h * py))
            big.add(inner)
            big.end()
        big.end()
    with open(path, "w") as fh:
        fh.write(big.text())


if __name__ == "__main__":
    build()
    preview("/tmp/npc_stand.svg")
    preview("/tmp/npc_walk.svg", {"leg_front": 25, "leg_back": -25, "arm_front": -25, "arm_back": 25})
