#!/usr/bin/python3
"""Draws the main window's seven toolbar icon sets into assets/toolbaricons, and the resource
script that compiles them into the program (almanac/src/pages/toolbaricons.rc).

Every set holds the same 19 motifs by index: 0 previous day, 1 today, 2 next day, 3 jump to a date,
4 another verse, 5 front cover, 6 daily moon page, 7 phase table, 8 lunar mansion, 9 sun, 10 seasons,
11 cycles and eras, 12 options, 13 void-of-course table, 14 next background, 15 astrological
attributes, 16 year calendar, 17 help, 18 exit. The sets:
  Default32, Default48, Default24   "Lunistice": warm colours, shaded, dark outline (32, 48, 24 px)
  CrystalAlt                        "Crystalline": glassy blue shapes with a gloss (32 px)
  Vista                             a dark glossy tile with a white-and-gold motif (32 px)
  AbstractXP                        "SimpL": flat shapes of few colours, no outline (32 px)
  Rilla                             earthy, thick brown ink lines and a drop shadow (32 px)
Each icon is drawn for its own size (stroke widths and details follow the size) at four times
the size and reduced over premultiplied alpha: RGBA, anti-aliased, on a transparent ground. The
moon motifs use the page pictures' moon renderer (tools/pictures/make_pictures.py).
Deterministic: the same files come out on every run.
Run: /usr/bin/python3 tools/toolbaricons/make_toolbaricons.py [output folder]
  (with an output folder, the resource script is written there too)
"""
import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "pictures"))
import make_pictures as pictures  # noqa: E402

SCALE = 4

# set folder, resource base, size, style
SETS = [
    ("Default32", "TBDEFAULT32", 32, "lunistice"),
    ("Default48", "TBDEFAULT48", 48, "lunistice"),
    ("Default24", "TBDEFAULT24", 24, "lunistice"),
    ("CrystalAlt", "TBCRYSTALALT", 32, "crystal"),
    ("Vista", "TBVISTA", 32, "vista"),
    ("AbstractXP", "TBABSTRACTXP", 32, "simpl"),
    ("Rilla", "TBRILLA", 32, "rilla"),
]

STYLES = {
    # role colours: main, second, accent, paper, ink (outline), light
    "lunistice": dict(main=(58, 96, 178), second=(226, 148, 44), accent=(196, 54, 48), paper=(250, 244, 226),
                      ink=(36, 30, 52), light=(255, 226, 120), outline=1.0, shade=True),
    "crystal": dict(main=(70, 150, 230), second=(120, 210, 240), accent=(90, 120, 235), paper=(225, 242, 255),
                    ink=(30, 80, 150), light=(200, 235, 255), outline=0.6, shade=False, gloss=True, alpha=215),
    "vista": dict(main=(255, 255, 255), second=(255, 206, 84), accent=(140, 200, 255), paper=(186, 208, 242),
                  ink=(255, 255, 255), light=(255, 206, 84), outline=0.0, shade=False, tile=True),
    "simpl": dict(main=(46, 134, 120), second=(242, 168, 60), accent=(220, 84, 70), paper=(236, 236, 230),
                  ink=None, light=(250, 210, 90), outline=0.0, shade=False),
    "rilla": dict(main=(150, 96, 52), second=(196, 150, 70), accent=(168, 62, 40), paper=(240, 222, 186),
                  ink=(84, 48, 24), light=(234, 190, 96), outline=1.5, shade=False, shadow=True),
}


class Pen:
    """Drawing in a 0..100 box on an image of size * SCALE pixels, with the style's colours."""

    def __init__(self, size, style):
        self.size = size
        self.s = size * SCALE
        self.st = STYLES[style]
        self.name = style
        self.img = Image.new("RGBA", (self.s, self.s), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)
        # Outline width: about one screen pixel at 24, a little more at 48.
        base = {24: 1.0, 32: 1.25, 48: 1.75}[size]
        self.w = max(0, int(round(base * SCALE * self.st["outline"])))
        self.detail = size >= 32  # small icons leave fine details out

    def p(self, v):
        return v * self.s / 100.0

    def box(self, x0, y0, x1, y1):
        return (self.p(x0), self.p(y0), self.p(x1), self.p(y1))

    def col(self, role, a=None):
        c = self.st[role]
        if a is None:
            a = self.st.get("alpha", 255)
        return c + (a,)

    def ink(self):
        return self.st["ink"] + (255,) if self.st["ink"] else None

    def poly(self, pts, role):
        pts = [(self.p(x), self.p(y)) for x, y in pts]
        self.d.polygon(pts, fill=self.col(role))
        if self.w and self.ink():
            self.d.line(pts + [pts[0]], fill=self.ink(), width=self.w, joint="curve")

    def ellipse(self, b, role):
        self.d.ellipse(self.box(*b), fill=self.col(role), outline=self.ink() if self.w else None, width=self.w)

    def rect(self, b, role, radius=0):
        bb = self.box(*b)
        r = self.p(radius)
        self.d.rounded_rectangle(bb, radius=r, fill=self.col(role), outline=self.ink() if self.w else None,
                                 width=self.w)

    def line(self, pts, role=None, width=6.0):
        colour = self.col(role) if role else (self.ink() or self.col("main"))
        self.d.line([(self.p(x), self.p(y)) for x, y in pts], fill=colour, width=max(1, int(self.p(width))),
                    joint="curve")

    def arc(self, b, start, end, role=None, width=6.0):
        colour = self.col(role) if role else (self.ink() or self.col("main"))
        self.d.arc(self.box(*b), start, end, fill=colour, width=max(1, int(self.p(width))))

    def paste(self, picture, x0, y0, x1, y1):
        """A picture (RGBA) scaled into the box."""
        w, h = int(self.p(x1 - x0)), int(self.p(y1 - y0))
        pic = picture.convert("RGBa").resize((w, h), Image.LANCZOS).convert("RGBA")
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        layer.paste(pic, (int(self.p(x0)), int(self.p(y0))))
        self.img = Image.alpha_composite(self.img, layer)
        self.d = ImageDraw.Draw(self.img)


# ---- the moon ------------------------------------------------------------------------------

MOONS = {}


def moon(age):
    if age not in MOONS:
        if not pictures.SURFACE:
            pictures.build_surface()
        MOONS[age] = pictures.moon_image(age).crop((10, 10, 90, 90))
    return MOONS[age]


def styled_moon(pen, age, x0, y0, x1, y1):
    """The rendered moon for the shaded styles; a flat crescent or disc for the others."""
    if pen.name in ("lunistice", "crystal"):
        pic = moon(age)
        if pen.name == "crystal":
            tint = Image.new("RGBA", pic.size, (150, 205, 255, 255))
            pic = Image.composite(ImageChops.multiply(pic, tint), pic, pic.split()[3])
        pen.paste(pic, x0, y0, x1, y1)
        if pen.w and pen.ink():
            pen.d.ellipse(pen.box(x0, y0, x1, y1), outline=pen.ink(), width=max(1, pen.w // 2))
        return
    cx, cy, r = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2
    pen.ellipse((x0, y0, x1, y1), "light")
    if age < 13 or age > 17:  # the dark part as an offset disc of the background
        off = r * (0.55 if age < 15 else -0.55) * (1 if age < 13 else 1)
        dark = (90, 90, 110, 255) if pen.name != "vista" else (40, 60, 110, 255)
        pen.d.ellipse(pen.box(cx - r - off, cy - r, cx + r - off, cy + r), fill=dark)
        if pen.w and pen.ink():
            pen.d.ellipse(pen.box(x0, y0, x1, y1), outline=pen.ink(), width=pen.w)


# ---- the motifs (0..100 box) ---------------------------------------------------------------

def arrow(pen, right):
    pts = [(14, 38), (50, 38), (50, 18), (88, 50), (50, 82), (50, 62), (14, 62)]
    if not right:
        pts = [(100 - x, y) for x, y in pts]
    pen.poly(pts, "main")


def calendar(pen, top_role="accent", grid=True, x0=12, y0=14, x1=88, y1=88):
    pen.rect((x0, y0, x1, y1), "paper", radius=6)
    pen.rect((x0, y0, x1, y0 + (y1 - y0) * 0.28), top_role, radius=6)
    for rx in (x0 + (x1 - x0) * 0.3, x0 + (x1 - x0) * 0.7):  # rings
        pen.line([(rx, y0 - 6), (rx, y0 + 8)], width=6)
    if grid:
        n = 4 if pen.detail else 3
        gy0 = y0 + (y1 - y0) * 0.38
        for i in range(n):
            for j in range(3):
                cx = x0 + (x1 - x0) * (i + 0.5) / n
                cy = gy0 + (y1 - gy0) * (j + 0.5) / 3
                rr = 3.2 if pen.detail else 4.5
                pen.d.ellipse(pen.box(cx - rr, cy - rr, cx + rr, cy + rr), fill=pen.col("main", 255))


def m_prev(pen):
    arrow(pen, False)


def m_today(pen):
    calendar(pen, grid=False)
    pen.ellipse((34, 46, 66, 78), "second")
    if pen.detail:
        pen.d.ellipse(pen.box(44, 56, 56, 68), fill=pen.col("light", 255))


def m_next(pen):
    arrow(pen, True)


def m_jump(pen):
    calendar(pen, grid=pen.detail, x0=8, y0=14, x1=74, y1=80)
    pen.poly([(50, 66), (70, 66), (70, 56), (94, 74), (70, 92), (70, 82), (50, 82)], "second")


def m_verse(pen):
    pen.rect((16, 10, 78, 90), "paper", radius=4)
    n = 5 if pen.detail else 3
    for i in range(n):
        y = 24 + i * (56 / n)
        pen.line([(26, y), (68 - (i % 2) * 12, y)], role="main", width=5 if pen.detail else 7)
    # a quill
    pen.poly([(92, 8), (98, 14), (58, 70), (50, 74), (54, 64)], "second")


def m_cover(pen):
    pen.poly([(14, 16), (50, 24), (50, 90), (14, 82)], "main")
    pen.poly([(86, 16), (50, 24), (50, 90), (86, 82)], "accent")
    if pen.detail:
        pen.d.ellipse(pen.box(22, 40, 42, 60), fill=pen.col("light", 255))
        pen.d.ellipse(pen.box(27, 38, 45, 56), fill=pen.col("main", 255))


def m_moon(pen):
    styled_moon(pen, 10, 10, 10, 90, 90)


def m_phases(pen):
    for k, (x, y) in enumerate([(6, 6), (52, 6), (6, 52), (52, 52)]):
        styled_moon(pen, [3, 8, 15, 22][k], x, y, x + 42, y + 42)


def m_mansion(pen):
    pen.poly([(12, 88), (12, 48), (50, 16), (88, 48), (88, 88)], "second")
    pen.rect((40, 60, 60, 88), "main")
    star_shape(pen, 50, 38, 10 if pen.detail else 13, "light")


def star_shape(pen, cx, cy, r, role, points=5):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    pen.poly(pts, role)


def m_sun(pen):
    n = 12 if pen.detail else 8
    for k in range(n):
        a = 2 * math.pi * k / n
        pen.line([(50 + math.cos(a) * 30, 50 + math.sin(a) * 30), (50 + math.cos(a) * 46, 50 + math.sin(a) * 46)],
                 role="second", width=7)
    pen.ellipse((24, 24, 76, 76), "light")
    if pen.st.get("shade"):
        pen.d.ellipse(pen.box(34, 30, 58, 50), fill=(255, 250, 220, 150))


def m_seasons(pen):
    b = (10, 10, 90, 90)
    roles = ["main", "second", "accent", "light"]
    for k in range(4):
        pen.d.pieslice(pen.box(*b), 90 * k - 90, 90 * k, fill=pen.col(roles[k]))
    if pen.w and pen.ink():
        pen.d.ellipse(pen.box(*b), outline=pen.ink(), width=pen.w)
        pen.line([(50, 10), (50, 90)], width=2.5)
        pen.line([(10, 50), (90, 50)], width=2.5)


def m_cycles(pen):
    pen.arc((14, 14, 86, 86), 200, 340, role="main", width=11)
    pen.arc((14, 14, 86, 86), 20, 160, role="accent", width=11)
    pen.poly([(78, 20), (94, 44), (68, 42)], "main")
    pen.poly([(22, 80), (6, 56), (32, 58)], "accent")
    if pen.detail:
        pen.ellipse((40, 40, 60, 60), "second")


def m_options(pen):
    teeth = 8
    pts = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        r = 44 if (k // 2) % 2 == 0 else 32
        pts.append((50 + math.cos(a) * r, 50 + math.sin(a) * r))
    pen.poly(pts, "main")
    pen.d.ellipse(pen.box(36, 36, 64, 64), fill=(0, 0, 0, 0))
    layer_cut(pen, (36, 36, 64, 64))


def layer_cut(pen, b):
    """Cuts a hole (the gear's axle) through what is drawn."""
    mask = Image.new("L", pen.img.size, 255)
    ImageDraw.Draw(mask).ellipse(pen.box(*b), fill=0)
    alpha = ImageChops.multiply(pen.img.split()[3], mask)
    pen.img.putalpha(alpha)
    pen.d = ImageDraw.Draw(pen.img)
    if pen.w and pen.ink():
        pen.d.ellipse(pen.box(*b), outline=pen.ink(), width=pen.w)


def m_voc(pen):
    pen.rect((8, 30, 72, 92), "paper", radius=4)
    for i in range(3 if pen.detail else 2):
        y = 48 + i * 14
        pen.line([(18, y), (60, y)], role="main", width=5)
    styled_moon(pen, 24, 54, 6, 94, 46)


def m_background(pen):
    pen.rect((8, 16, 92, 84), "paper", radius=3)
    pen.d.rectangle(pen.box(16, 24, 84, 76), fill=pen.col("main"))
    pen.poly([(16, 76), (40, 44), (58, 66), (68, 54), (84, 76)], "second")
    pen.d.ellipse(pen.box(62, 30, 74, 42), fill=pen.col("light", 255))


def m_attributes(pen):
    pen.ellipse((8, 8, 92, 92), "paper")
    n = 12 if pen.detail else 6
    for k in range(n):
        a = 2 * math.pi * k / n
        pen.line([(50 + math.cos(a) * 28, 50 + math.sin(a) * 28), (50 + math.cos(a) * 40, 50 + math.sin(a) * 40)],
                 role="main", width=4 if pen.detail else 6)
    star_shape(pen, 50, 50, 20, "second")


def m_year(pen):
    calendar(pen, top_role="main")
    if pen.detail:
        pen.line([(30, 20), (70, 20)], role="paper", width=5)


def m_help(pen):
    pen.ellipse((8, 8, 92, 92), "main")
    white = (255, 255, 255, 255) if pen.name != "vista" else (40, 60, 110, 255)
    w = int(pen.p(12))
    pen.d.arc(pen.box(32, 20, 68, 54), 180, 40, fill=white, width=w)
    pen.d.line([pen.box(0, 0, 60, 48)[2:], (pen.p(50), pen.p(56)), (pen.p(50), pen.p(64))], fill=white, width=w,
               joint="curve")
    pen.d.ellipse(pen.box(43, 70, 57, 84), fill=white)


def m_exit(pen):
    pen.rect((12, 8, 60, 92), "second", radius=2)
    pen.poly([(12, 8), (44, 18), (44, 96), (12, 92)], "accent")
    if pen.detail:
        pen.d.ellipse(pen.box(34, 50, 40, 56), fill=pen.col("light", 255))
    pen.poly([(56, 42), (74, 42), (74, 30), (96, 50), (74, 70), (74, 58), (56, 58)], "main")


MOTIFS = [m_prev, m_today, m_next, m_jump, m_verse, m_cover, m_moon, m_phases, m_mansion, m_sun, m_seasons,
          m_cycles, m_options, m_voc, m_background, m_attributes, m_year, m_help, m_exit]


# ---- the styles' finish --------------------------------------------------------------------

def finish(pen):
    img = pen.img
    st = pen.st
    s = pen.s
    if st.get("tile"):
        # a dark rounded tile behind a slightly reduced motif, with a gloss on its upper half
        motif = img.resize((int(s * 0.78), int(s * 0.78)), Image.LANCZOS)
        tile = Image.new("RGBA", (s, s), (0, 0, 0, 0))
        grad = Image.new("RGBA", (s, s), (0, 0, 0, 0))
        gp = ImageDraw.Draw(grad)
        for y in range(s):
            t = y / s
            gp.line([(0, y), (s, y)], fill=(int(24 + 40 * t), int(44 + 60 * t), int(96 + 70 * t), 255))
        mask = Image.new("L", (s, s), 0)
        ImageDraw.Draw(mask).rounded_rectangle((SCALE, SCALE, s - SCALE, s - SCALE), radius=s * 0.2, fill=255)
        tile.paste(grad, (0, 0), mask)
        gloss = Image.new("L", (s, s), 0)
        ImageDraw.Draw(gloss).rounded_rectangle((SCALE * 2, SCALE * 2, s - SCALE * 2, s * 0.48), radius=s * 0.16,
                                                fill=70)
        tile = Image.composite(Image.new("RGBA", (s, s), (255, 255, 255, 255)), tile, ImageChops.multiply(gloss, mask))
        tile.putalpha(ImageChops.multiply(tile.split()[3], mask))
        off = (s - motif.size[0]) // 2
        layer = Image.new("RGBA", (s, s), (0, 0, 0, 0))
        layer.paste(motif, (off, off))
        img = Image.alpha_composite(tile, layer)
        ImageDraw.Draw(img).rounded_rectangle((SCALE, SCALE, s - SCALE, s - SCALE), radius=s * 0.2,
                                              outline=(10, 20, 50, 255), width=SCALE)
    if st.get("gloss"):
        alpha = img.split()[3]
        band = Image.new("L", (s, s), 0)
        ImageDraw.Draw(band).ellipse((-s * 0.3, -s * 0.75, s * 1.3, s * 0.5), fill=110)
        band = ImageChops.multiply(band, alpha)
        img = Image.composite(Image.new("RGBA", (s, s), (255, 255, 255, 255)), img, band)
        img.putalpha(alpha)
    if st.get("shade"):
        # darker toward the lower right, over what is drawn
        alpha = img.split()[3]
        shade = Image.linear_gradient("L").rotate(45, resample=Image.BILINEAR).resize((s, s))
        shade = shade.point(lambda v: int(v * 0.28))
        img = Image.composite(Image.new("RGBA", (s, s), (0, 0, 0, 255)), img, ImageChops.multiply(shade, alpha))
        img.putalpha(alpha)
    if st.get("shadow"):
        alpha = img.split()[3]
        sh = Image.new("RGBA", (s, s), (60, 36, 16, 0))
        sh.putalpha(alpha.point(lambda v: int(v * 0.45)).filter(ImageFilter.GaussianBlur(SCALE)))
        moved = Image.new("RGBA", (s, s), (0, 0, 0, 0))
        moved.paste(sh, (SCALE * 2, SCALE * 2))
        img = Image.alpha_composite(moved, img)
    return pictures.downsample(img, (pen.size, pen.size))


def icon(index, size, style):
    pen = Pen(size, style)
    MOTIFS[index](pen)
    return finish(pen)


def resource_script(out):
    lines = ["// The toolbar icon sets (tools/toolbaricons/make_toolbaricons.py), read into the seven image lists."]
    for folder, base, _, _ in SETS:
        for i in range(len(MOTIFS)):
            lines.append('%s%02d RCDATA "../../../assets/toolbaricons/%s/%02d.png"' % (base, i, folder, i))
    with open(out, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "toolbaricons")
    rc = os.path.join(out, "toolbaricons.rc") if len(sys.argv) > 1 else os.path.join(
        ROOT, "almanac", "src", "pages", "toolbaricons.rc")
    for folder, _, size, style in SETS:
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        for i in range(len(MOTIFS)):
            icon(i, size, style).save(os.path.join(out, folder, "%02d.png" % i), optimize=True)
    resource_script(rc)


if __name__ == "__main__":
    main()
