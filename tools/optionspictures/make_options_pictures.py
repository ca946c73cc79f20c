#!/usr/bin/python3
"""Draws the settings dialog's pictures into assets/options.

phasenor.ico: the waxing Moon as it is seen from the northern hemisphere (lit on the right);
phasesou.ico: the same turned by 180 degrees, as seen from the southern hemisphere. Both hold
32 x 32 and 16 x 16 images with alpha, from the moon renderer of the page pictures.
ChgSysCalGlyph.png and ChgSysTimeFmtGlyph.png (20 x 20): the glyphs of the System page's two
buttons, a calendar with a clock and a globe with a clock face.
RecalcDigits.bmp: the digit strip of the recalculation read-out, 0 to 9 and a minus sign in
eleven cells of 10 x 16, lit segments on a dark face.
Deterministic: the same files come out on every run.
Run: /usr/bin/python3 tools/optionspictures/make_options_pictures.py [output folder]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "pictures"))
sys.path.insert(0, os.path.join(ROOT, "tools", "icontheme"))

from PIL import Image, ImageDraw  # noqa: E402

import make_pictures  # noqa: E402
from make_theme import ico_bytes  # noqa: E402

OUT = os.path.join(ROOT, "assets", "options")
WAXING_AGE = 8  # days: a half-lit Moon shows plainly which side it waxes on


def rows_of(img):
    px = img.load()
    return [[px[x, y] for x in range(img.width)] for y in range(img.height)]


def moon_icon(rotate):
    moon = make_pictures.moon_image(WAXING_AGE)
    # The disc (radius 40 of 100) fills the icon with a pixel of margin.
    moon = moon.crop((9, 9, 91, 91))
    if rotate:
        moon = moon.rotate(180)
    images = []
    for size in (32, 16):
        images.append((size, rows_of(make_pictures.downsample(moon, (size, size)))))
    return ico_bytes(images)


def glyph(kind, size=20, scale=8):
    s = size * scale
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    ink = (40, 48, 72, 255)
    w = scale
    if kind == "calendar":
        d.rectangle((s * 0.06, s * 0.14, s * 0.74, s * 0.80), fill=(250, 250, 244, 255), outline=ink, width=w)
        d.rectangle((s * 0.06, s * 0.14, s * 0.74, s * 0.30), fill=(200, 50, 50, 255), outline=ink, width=w)
        for i in range(3):
            for j in range(3):
                x, y = s * (0.16 + 0.18 * i), s * (0.38 + 0.13 * j)
                d.rectangle((x, y, x + s * 0.08, y + s * 0.07), fill=(90, 100, 130, 255))
        c, r = (s * 0.68, s * 0.68), s * 0.28
    else:
        c0, r0 = (s * 0.42, s * 0.42), s * 0.36
        d.ellipse((c0[0] - r0, c0[1] - r0, c0[0] + r0, c0[1] + r0), fill=(70, 140, 210, 255), outline=ink, width=w)
        d.ellipse((c0[0] - r0 * 0.45, c0[1] - r0, c0[0] + r0 * 0.45, c0[1] + r0), outline=(230, 240, 255, 255),
                  width=w)
        d.line((c0[0] - r0, c0[1], c0[0] + r0, c0[1]), fill=(230, 240, 255, 255), width=w)
        d.line((c0[0], c0[1] - r0, c0[0], c0[1] + r0), fill=(230, 240, 255, 255), width=w)
        c, r = (s * 0.70, s * 0.70), s * 0.26
    d.ellipse((c[0] - r, c[1] - r, c[0] + r, c[1] + r), fill=(255, 236, 170, 255), outline=ink, width=w)
    for a, length in ((-math.pi / 2, 0.7), (0.0, 0.5)):
        d.line((c[0], c[1], c[0] + math.cos(a) * r * length, c[1] + math.sin(a) * r * length), fill=ink, width=w)
    return make_pictures.downsample(img, (size, size))


SEGMENTS = {  # a b c d e f g, clockwise from the top, g the middle bar
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
    "7": "abc", "8": "abcdefg", "9": "abcdfg", "-": "g"}


def digit_strip(cell_w=10, h=16):
    img = Image.new("RGB", (cell_w * 11, h), (16, 24, 20))
    d = ImageDraw.Draw(img)
    lit, dim = (90, 255, 120), (30, 54, 38)
    for i, ch in enumerate("0123456789-"):
        x0, y0, x1, y1, ym = i * cell_w + 2, 2, i * cell_w + cell_w - 2, h - 3, h // 2
        bars = {"a": (x0 + 1, y0, x1 - 1, y0 + 1), "d": (x0 + 1, y1 - 1, x1 - 1, y1),
                "g": (x0 + 1, ym - 1, x1 - 1, ym), "f": (x0, y0 + 1, x0 + 1, ym - 1),
                "b": (x1 - 1, y0 + 1, x1, ym - 1), "e": (x0, ym, x0 + 1, y1 - 1), "c": (x1 - 1, ym, x1, y1 - 1)}
        for seg, box in bars.items():
            d.rectangle(box, fill=lit if seg in SEGMENTS[ch] else dim)
    return img


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    make_pictures.build_surface()
    for name, rotate in (("phasenor", False), ("phasesou", True)):
        with open(os.path.join(out, name + ".ico"), "wb") as f:
            f.write(moon_icon(rotate))
    glyph("calendar").save(os.path.join(out, "ChgSysCalGlyph.png"), optimize=True)
    glyph("globe").save(os.path.join(out, "ChgSysTimeFmtGlyph.png"), optimize=True)
    digit_strip().save(os.path.join(out, "RecalcDigits.bmp"))


if __name__ == "__main__":
    main()
