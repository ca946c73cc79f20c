#!/usr/bin/python3
"""Draws the window backgrounds of "Themes\\Backgrounds" into assets/backgrounds.

A first letter T means tiled, anything else stretched. sHorizon0.bmp is the default background.
Run with the system python (it has PIL): /usr/bin/python3 tools/backgrounds/make_backgrounds.py
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "backgrounds")


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def vertical_gradient(w, h, stops):
    """stops: list of (position 0..1, colour)."""
    img = Image.new("RGB", (w, h))
    px = img.load()
    for y in range(h):
        t = y / (h - 1)
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if p0 <= t <= p1:
                c = lerp(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0)
                break
        for x in range(w):
            px[x, y] = c
    return img


def stars(img, rng, count, top, bottom, bright=(200, 255)):
    px = img.load()
    w = img.size[0]
    for _ in range(count):
        x = rng.randrange(w)
        y = rng.randrange(top, bottom)
        v = rng.randrange(*bright)
        base = px[x, y]
        # fainter toward the horizon glow
        px[x, y] = tuple(max(b, min(255, v - 20 + rng.randrange(40))) for b in base)


def hills(draw, w, h, rng, base, amp, colour, waves):
    points = [(0, h)]
    for x in range(0, w + 8, 8):
        y = base
        for (k, a, phase) in waves:
            y += a * amp * math.sin(2 * math.pi * k * x / w + phase)
        points.append((x, int(y)))
    points.append((w, h))
    draw.polygon(points, fill=colour)


def horizon(w=640, h=512):
    rng = random.Random(20261227)
    img = vertical_gradient(w, h, [(0.0, (4, 6, 28)), (0.45, (14, 24, 78)), (0.72, (70, 52, 110)),
                                   (0.86, (196, 112, 84)), (1.0, (236, 170, 96))])
    stars(img, rng, 420, 0, int(h * 0.6))
    d = ImageDraw.Draw(img)
    # a young crescent low in the west
    cx, cy, r = int(w * 0.78), int(h * 0.42), 18
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(246, 238, 200))
    d.ellipse((cx - r + 5, cy - r - 8, cx + r + 5, cy + r - 8), fill=img.getpixel((cx + r + 12, cy - 20)))
    hills(d, w, h, rng, int(h * 0.86), 14, (22, 16, 34), [(1, 1.0, 0.4), (3, 0.5, 1.3), (7, 0.2, 2.1)])
    hills(d, w, h, rng, int(h * 0.93), 10, (8, 6, 14), [(2, 1.0, 2.4), (5, 0.4, 0.2), (11, 0.2, 1.0)])
    # 8 bits a pixel keeps the file small; the gradient survives a 256-colour palette.
    return img.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def twilight(w=800, h=600):
    rng = random.Random(1202)
    img = vertical_gradient(w, h, [(0.0, (18, 10, 48)), (0.5, (92, 40, 110)), (0.8, (214, 104, 86)),
                                   (1.0, (250, 196, 120))])
    stars(img, rng, 160, 0, int(h * 0.4), bright=(150, 230))
    d = ImageDraw.Draw(img)
    hills(d, w, h, rng, int(h * 0.9), 22, (30, 14, 40), [(1, 1.0, 1.1), (4, 0.35, 0.5), (9, 0.15, 2.9)])
    return img.filter(ImageFilter.SMOOTH)


def starfield(size=128):
    rng = random.Random(77)
    img = Image.new("RGB", (size, size), (6, 8, 30))
    px = img.load()
    for _ in range(60):
        x, y = rng.randrange(size), rng.randrange(size)
        v = rng.randrange(110, 255)
        tint = rng.choice([(0, 0, 0), (0, -10, -30), (-30, -10, 0)])
        px[x, y] = tuple(max(0, min(255, v + t)) for t in tint)
    return img


def main():
    os.makedirs(OUT, exist_ok=True)
    horizon().save(os.path.join(OUT, "sHorizon0.bmp"))
    twilight().save(os.path.join(OUT, "sTwilight1.jpg"), quality=85, optimize=True)
    starfield().save(os.path.join(OUT, "TStarfield.bmp"))
    for name in sorted(os.listdir(OUT)):
        print(os.path.join(OUT, name), os.path.getsize(os.path.join(OUT, name)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
