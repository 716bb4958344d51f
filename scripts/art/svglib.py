"""Small helpers for writing our SVG sprites by script.

Everything the game's rasteriser cannot read (text, use, clip paths, filters, CSS) is
left out on purpose; gradients are always in percentages.
"""
import os

INK = "#3B2F2F"
LEMON, LEMON_D = "#FFD93B", "#F2B705"
LEAF, LEAF_D = "#5DBB63", "#2E7D32"
SKY_T, SKY_H = "#4FB3F6", "#BFE8FF"
PAPER, PAPER_E = "#FFF8E7", "#EADFC6"
PINK = "#FF6B8A"
ORANGE = "#FF9F1C"
RED = "#E5484D"
WOOD, WOOD_D = "#C8874A", "#8C5A2B"
ASPHALT, SIDEWALK, GRASS = "#6B6F76", "#D9D4C7", "#7BC86C"
WHITE = "#FFFFFF"

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites"))


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a)."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def light(c, t=0.3):
    return mix(c, "#FFFFFF", t)


def dark(c, t=0.2):
    return mix(c, "#2A1E1E", t)


def f(v):
    if isinstance(v, float):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


class Doc:
    """One SVG picture: defs (gradients) plus a body of elements."""

    def __init__(self, w, h, sw=3.0, x0=0, y0=0):
        self.w, self.h, self.sw, self.x0, self.y0 = w, h, sw, x0, y0
        self.defs, self.body, self._grads = [], [], {}

    # -- gradients ---------------------------------------------------------
    def lin(self, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=None):
        key = ("l", tuple(stops), x1, y1, x2, y2, user)
        if key in self._grads:
            return self._grads[key]
        gid = "g%d" % len(self._grads)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % f(op)) if op is not None else "")
                    for o, c, op in (st if len(st) == 3 else (st[0], st[1], None) for st in stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, units, s))
        self._grads[key] = "url(#%s)" % gid
        return self._grads[key]

    def rad(self, stops, cx="50%", cy="50%", r="50%", fx=None, fy=None):
        key = ("r", tuple(stops), cx, cy, r, fx, fy)
        if key in self._grads:
            return self._grads[key]
        gid = "g%d" % len(self._grads)
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % f(op)) if op is not None else "")
                    for o, c, op in (st if len(st) == 3 else (st[0], st[1], None) for st in stops))
        fa = (' fx="%s" fy="%s"' % (fx, fy)) if fx else ""
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (gid, cx, cy, r, fa, s))
        self._grads[key] = "url(#%s)" % gid
        return self._grads[key]

    def shade(self, c, top=0.35, bottom=0.14):
        """Vertical fill: lighter band at the top, darker at the bottom (light from the top left)."""
        return self.lin([("0%", light(c, top)), ("45%", c), ("100%", dark(c, bottom))])

    def shade_h(self, c, left=0.3, right=0.14):
        return self.lin([("0%", light(c, left)), ("50%", c), ("100%", dark(c, right))], x2="100%", y2="0%")

    # -- elements ----------------------------------------------------------
    def _attrs(self, fill, ink, sw, extra):
        a = {}
        a["fill"] = fill if fill is not None else "none"
        if ink:
            a["stroke"] = ink if isinstance(ink, str) else INK
            a["stroke-width"] = f(float(sw if sw is not None else self.sw))
        for k, v in extra.items():
            a[k.replace("_", "-")] = f(v) if not isinstance(v, str) else v
        return "".join(' %s="%s"' % (k, v) for k, v in a.items())

    def add(self, s):
        self.body.append(s)
        return self

    def rect(self, x, y, w, h, rx=0, fill=None, ink=True, sw=None, **kw):
        r = (' rx="%s"' % f(rx)) if rx else ""
        return self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), r, self._attrs(fill, ink, sw, kw)))

    def circle(self, cx, cy, r, fill=None, ink=True, sw=None, **kw):
        return self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._attrs(fill, ink, sw, kw)))

    def ellipse(self, cx, cy, rx, ry, fill=None, ink=True, sw=None, **kw):
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), self._attrs(fill, ink, sw, kw)))

    def path(self, d, fill=None, ink=True, sw=None, **kw):
        return self.add('<path d="%s"%s/>' % (d, self._attrs(fill, ink, sw, kw)))

    def poly(self, pts, fill=None, ink=True, sw=None, **kw):
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        return self.add('<polygon points="%s"%s/>' % (p, self._attrs(fill, ink, sw, kw)))

    def line(self, x1, y1, x2, y2, ink=True, sw=None, **kw):
        return self.add('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (f(x1), f(y1), f(x2), f(y2), self._attrs(None, ink, sw, kw)))

    def pline(self, pts, ink=True, sw=None, fill=None, **kw):
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        return self.add('<polyline points="%s"%s/>' % (p, self._attrs(fill, ink, sw, kw)))

    def g(self, transform=None, **kw):
        a = (' transform="%s"' % transform) if transform else ""
        a += "".join(' %s="%s"' % (k.replace("_", "-"), f(v)) for k, v in kw.items())
        return self.add("<g%s>" % a)

    def end(self):
        return self.add("</g>")

    def gloss(self, cx, cy, rx, ry, op=0.45, rot=-25):
        """Soft highlight spot (top left light)."""
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" opacity="%s" transform="rotate(%s %s %s)"/>'
                        % (f(cx), f(cy), f(rx), f(ry), f(op), f(rot), f(cx), f(cy)))

    def text(self):
        vb = "%s %s %s %s" % (f(self.x0), f(self.y0), f(self.w), f(self.h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        # round joins and caps for every outline, set once for the whole picture
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s">%s<g stroke-linejoin="round" stroke-linecap="round">%s</g></svg>\n'
                % (vb, defs, "".join(self.body)))

    def inner(self):
        """Body only, for composing previews."""
        return "".join(self.body)

    def save(self, name):
        path = os.path.join(ROOT, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = self.text()
        with open(path, "w") as fh:
            fh.write(data)
        if len(data) > 20000:
            print("warning: %s is %d bytes" % (name, len(data)))
        return path


def rounded_poly(pts, r):
    """Path through the points with rounded corners of radius r (closed)."""
    import math
    n = len(pts)
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + "%s %s" % (f(round(a[0], 2)), f(round(a[1], 2))))
        d.append("Q%s %s %s %s" % (f(p1[0]), f(p1[1]), f(round(b[0], 2)), f(round(b[1], 2))))
    return "".join(d) + "Z"


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


def compose(out, w, h, layers, bg=None):
    """Preview helper: stack sprite files into one SVG. layers: (name, transform) pairs."""
    import re
    big = Doc(w, h)
    if bg:
        big.rect(0, 0, w, h, 0, bg, ink=False)
    for k, (name, tr) in enumerate(layers):
        txt = open(os.path.join(ROOT, name + ".svg")).read()
        defs = re.search(r"<defs>(.*?)</defs>", txt)
        inner = re.sub(r"^<svg[^>]*>", "", txt.strip())[:-6]
        inner = re.sub(r"<defs>.*?</defs>", "", inner)
        pre = "c%d%s" % (k, name.replace("/", "_"))
        inner = inner.replace("url(#g", "url(#%sg" % pre)
        if defs:
            big.defs.append(defs.group(1).replace('id="g', 'id="%sg' % pre))
        big.g(tr)
        big.add(inner)
        big.end()
    with open(out, "w") as fh:
        fh.write(big.text())
