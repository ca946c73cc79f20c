#!/usr/bin/python3
"""Draws the moonlight hours table's six pictures (40 x 40, 24-bit BMP) into assets/mhpictures.

mhdark: a dark sky with stars. mhday: a day sky. mhsunrs: the Sun half over the horizon at dusk.
mhmoonwax, mhmoon, mhmoonwane: a waxing crescent, a full and a waning crescent Moon on the dark sky.
Deterministic: the same files come out on every run.
Run: /usr/bin/python3 tools/mhpictures/make_mhpictures.py [output folder]
"""
import math
import os
import random
import sys

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "mhpictures")
SIZE = 40
SS = 4  # supersampling per axis


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def night_sky(x, y):
    return mix((8, 12, 40), (24, 36, 84), y / SIZE)


STARS = None


def stars():
    global STARS
    if STARS is None:
        rnd = random.Random(1212)
        STARS = [(rnd.uniform(1, SIZE - 1), rnd.uniform(1, SIZE - 1), rnd.uniform(0.5, 1.0)) for _ in range(14)]
    return STARS


def with_stars(x, y, base):
    for sx, sy, b in stars():
        d = math.hypot(x - sx, y - sy)
        if d < 0.7:
            return mix(base, (255, 255, 230), b)
    return base


def moon(x, y, lit, base):
    """A Moon of radius 13 at the centre; lit: -1 new .. 0 half .. 1 full, sign: right side lit."""
    cx = cy = SIZE / 2
    r = 13.0
    dx, dy = (x - cx) / r, (y - cy) / r
    d2 = dx * dx + dy * dy
    if d2 > 1:
        glow = max(0.0, 1 - (math.sqrt(d2) - 1) * 3) * 0.18
        return mix(base, (200, 200, 170), glow)
    z = math.sqrt(1 - d2)
    shade = 0.82 + 0.18 * z
    surface = (236 * shade, 232 * shade, 206 * shade)
    # Maria: a few darker patches fixed on the disc.
    for mx, my, mr in ((-0.3, -0.25, 0.28), (0.2, -0.1, 0.22), (0.05, 0.35, 0.2)):
        if (dx - mx) ** 2 + (dy - my) ** 2 < mr * mr:
            surface = mix(surface, (150, 150, 140), 0.35)
    if lit >= 1:
        return surface
    side, phase = (1, lit) if lit >= 0 else (-1, -lit)
    # Terminator: x = k * sqrt(1 - y^2); lit beyond it on the lit side.
    k = 1 - 2 * phase  # phase 0: new (nothing lit), 0.5: half, 1: full
    edge = k * math.sqrt(max(0.0, 1 - dy * dy))
    lit_here = dx * side > edge
    dark = mix(night_sky(x, y), (40, 44, 60), 0.6)
    return surface if lit_here else dark


def render(fn):
    img = Image.new("RGB", (SIZE, SIZE))
    px = img.load()
    for y in range(SIZE):
        for x in range(SIZE):
            acc = [0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    c = fn(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS)
                    for i in range(3):
                        acc[i] += c[i]
            px[x, y] = tuple(int(round(v / (SS * SS))) for v in acc)
    return img


def dark(x, y):
    return with_stars(x, y, night_sky(x, y))


def day(x, y):
    base = mix((70, 140, 230), (170, 210, 250), y / SIZE)
    # A small cloud.
    for cx, cy, r in ((14, 26, 5), (20, 24, 6.5), (26, 26, 5), (20, 28, 5)):
        if math.hypot(x - cx, y - cy) < r:
            return mix(base, (250, 250, 252), 0.9)
    return base


def sunrs(x, y):
    horizon = 28
    if y >= horizon:
        return mix((40, 34, 30), (20, 18, 16), (y - horizon) / (SIZE - horizon))
    sky = mix((60, 50, 120), (250, 150, 60), (y / horizon) ** 1.5)
    d = math.hypot(x - SIZE / 2, y - horizon)
    if d < 9:
        return mix((255, 200, 60), (255, 120, 30), d / 9 * 0.6)
    if d < 14:
        return mix(sky, (255, 190, 90), (14 - d) / 5 * 0.6)
    return sky


def moon_picture(lit):
    def fn(x, y):
        return moon(x, y, lit, with_stars(x, y, night_sky(x, y)))
    return fn


PICTURES = {
    "mhdark": dark,
    "mhday": day,
    "mhsunrs": sunrs,
    "mhmoonwax": moon_picture(0.3),
    "mhmoon": moon_picture(1.0),
    "mhmoonwane": moon_picture(-0.3),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for name, fn in PICTURES.items():
        render(fn).save(os.path.join(out, name + ".bmp"))


if __name__ == "__main__":
    main()
