#!/usr/bin/env python3
"""Draws the pictures of the web links tree and the sign-attributes dialog.

  LinkImage0..3.png   16 x 16 tree node pictures: category (a book), link (a globe), selected link
                      (the globe lit), gazetteer category (a map with a pin)
  smlmoon.bmp         the Moon (the dialog's default body picture), 32 x 32
  smlsun.bmp          the Sun, 32 x 32
  SemiFruit.bmp       a half-leafed sprig (the default nature picture), 32 x 32
  Barren.bmp          a bare stalk on dry ground, 32 x 32
  Fruitful.bmp        a sprig with fruit, 32 x 32
almanac/src/dialogs/signpictures.rc lists them. Deterministic; needs python3-pil.
Usage: make_sign_pictures.py [OUTPUT_FOLDER]  (default assets/signpictures)
"""
import math
import os
import sys

from PIL import Image, ImageDraw

SS = 4  # supersampling
PANEL = (24, 30, 66)


def canvas(size, back):
    img = Image.new('RGBA', (size * SS, size * SS), back)
    return img, ImageDraw.Draw(img)


def box(x0, y0, x1, y1):
    return [x0 * SS, y0 * SS, x1 * SS, y1 * SS]


def finish(img, size):
    return img.resize((size, size), Image.LANCZOS)


def book():
    img, d = canvas(16, (0, 0, 0, 0))
    d.rectangle(box(2, 2, 13.5, 14), fill=(40, 80, 160, 255), outline=(20, 40, 90, 255), width=SS)
    d.rectangle(box(4, 2, 5, 14), fill=(230, 200, 90, 255))
    d.rectangle(box(7, 5, 12, 6), fill=(220, 230, 255, 255))
    return finish(img, 16)


def globe(lit):
    img, d = canvas(16, (0, 0, 0, 0))
    sea = (250, 200, 60, 255) if lit else (60, 130, 210, 255)
    rim = (150, 100, 10, 255) if lit else (20, 60, 120, 255)
    d.ellipse(box(1.5, 1.5, 14.5, 14.5), fill=sea, outline=rim, width=SS)
    for x0, x1 in ((4.5, 11.5), (6.5, 9.5)):
        d.ellipse(box(x0, 1.5, x1, 14.5), outline=rim, width=SS // 2)
    d.line(box(1.5, 8, 14.5, 8), fill=rim, width=SS // 2)
    return finish(img, 16)


def gazetteer():
    img, d = canvas(16, (0, 0, 0, 0))
    d.polygon([(1 * SS, 4 * SS), (5.5 * SS, 2 * SS), (10.5 * SS, 4 * SS), (15 * SS, 2 * SS),
               (15 * SS, 13 * SS), (10.5 * SS, 15 * SS), (5.5 * SS, 13 * SS), (1 * SS, 15 * SS)],
              fill=(120, 190, 120, 255), outline=(40, 90, 40, 255))
    d.ellipse(box(7, 3, 12, 8), fill=(210, 40, 40, 255))
    d.polygon([(7.4 * SS, 6.5 * SS), (11.6 * SS, 6.5 * SS), (9.5 * SS, 12 * SS)], fill=(210, 40, 40, 255))
    d.ellipse(box(8.6, 4.4, 10.4, 6.2), fill=(255, 255, 255, 255))
    return finish(img, 16)


def moon():
    img, d = canvas(32, PANEL + (255,))
    d.ellipse(box(4, 4, 28, 28), fill=(226, 222, 204, 255))
    for x, y, r in ((12, 12, 3.5), (19, 17, 4.5), (13, 21, 2.5)):
        d.ellipse(box(x - r, y - r, x + r, y + r), fill=(186, 182, 166, 255))
    return finish(img, 32)


def sun():
    img, d = canvas(32, PANEL + (255,))
    for k in range(12):
        a = 2 * math.pi * k / 12
        d.line([(16 * SS + 9 * SS * math.cos(a), 16 * SS + 9 * SS * math.sin(a)),
                (16 * SS + 14 * SS * math.cos(a), 16 * SS + 14 * SS * math.sin(a))], fill=(255, 190, 40, 255),
               width=2 * SS)
    d.ellipse(box(8, 8, 24, 24), fill=(255, 214, 60, 255), outline=(230, 140, 20, 255), width=SS)
    return finish(img, 32)


def sprig(leaves, fruit, ground):
    img, d = canvas(32, PANEL + (255,))
    d.rectangle(box(0, 26, 32, 32), fill=ground)
    d.line(box(16, 27, 16, 7), fill=(120, 170, 70, 255) if leaves else (150, 120, 80, 255), width=2 * SS)
    for i, (y, side) in enumerate(((21, -1), (17, 1), (13, -1), (10, 1))):
        if i >= leaves:
            d.line(box(16, y, 16 + side * 5, y - 3), fill=(150, 120, 80, 255), width=SS)
            continue
        x0, x1 = sorted((16, 16 + side * 8))
        d.ellipse(box(x0, y - 3, x1, y + 1), fill=(80, 170, 60, 255))
    for x, y in fruit:
        d.ellipse(box(x - 2.5, y - 2.5, x + 2.5, y + 2.5), fill=(220, 50, 60, 255))
    return finish(img, 32)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                            '..', '..', 'assets', 'signpictures')
    os.makedirs(out, exist_ok=True)
    for i, img in enumerate((book(), globe(False), globe(True), gazetteer())):
        img.save(os.path.join(out, 'LinkImage%d.png' % i), optimize=True)
    bitmaps = {
        'smlmoon': moon(),
        'smlsun': sun(),
        'SemiFruit': sprig(2, [], (150, 130, 90, 255)),
        'Barren': sprig(0, [], (196, 164, 110, 255)),
        'Fruitful': sprig(4, [(11, 9), (21, 13), (12, 17)], (90, 70, 40, 255)),
    }
    for name, img in bitmaps.items():
        img.convert('RGB').save(os.path.join(out, name + '.bmp'))


if __name__ == '__main__':
    main()
