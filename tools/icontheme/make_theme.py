#!/usr/bin/env python3
"""Draws the "Tarnvale XP" taskbar icon theme and the program icon of Veltrane.

Writes 32-bit icons (16x16 and 32x32, with alpha) and the resource script of the theme:
  0..30  the Moon at each age in days (30 is 29 mirrored)
  31..44 constellations 1..14
  45..56 signs 1..12
  57..68 signs 1..12 while the Moon is void of course
Pure Python, no image libraries. Usage: make_theme.py [OUTPUT_FOLDER]  (default assets/taskbar)
"""
import math
import os
import struct
import sys

SIZES = (16, 32)
SYNODIC = 29.530589


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


# ---- the Moon ------------------------------------------------------------------------------

# Dark plains on the visible face: (x, y, radius, depth) in disc units, y down.
MARIA = [(-0.30, -0.28, 0.24, 0.30), (0.12, -0.38, 0.20, 0.26), (0.28, 0.02, 0.19, 0.28),
         (-0.38, 0.18, 0.22, 0.22), (0.02, 0.42, 0.13, 0.18), (-0.05, -0.02, 0.12, 0.15)]
LIT = (238, 234, 214)
DARK = (52, 58, 84)


def moon_pixels(size, age, mirror=False):
    theta = 2.0 * math.pi * age / SYNODIC
    if age:
        # widen the young and old crescents so they read at 16 pixels
        d = min(theta, 2 * math.pi - theta)
        d = 0.55 + d * (math.pi - 0.55) / math.pi
        theta = d if theta <= math.pi else 2 * math.pi - d
    sx, sz = math.sin(theta), -math.cos(theta)
    radius = size / 2.0 - 0.6
    centre = size / 2.0
    sub = 4
    out = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            cover = 0
            for j in range(sub):
                for i in range(sub):
                    x = (px + (i + 0.5) / sub - centre) / radius
                    y = (py + (j + 0.5) / sub - centre) / radius
                    r2 = x * x + y * y
                    if r2 > 1.0:
                        continue
                    cover += 1
                    xs = -x if mirror else x
                    z = math.sqrt(1.0 - r2)
                    light = clamp((xs * sx + z * sz) * 6.0 + 0.5)
                    shade = 1.0
                    for mx, my, mr, md in MARIA:
                        d = math.hypot(xs - mx, y - my) / mr
                        if d < 1.0:
                            shade -= md * (1.0 - d * d)
                    limb = 0.80 + 0.20 * z
                    for k in range(3):
                        lit = LIT[k] * shade * limb
                        acc[k] += DARK[k] + (lit - DARK[k]) * light
            if cover == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(c / cover)) for c in acc) + (int(round(255 * cover / (sub * sub))),))
        out.append(row)
    return out


# ---- glyphs as strokes ---------------------------------------------------------------------

def arc(cx, cy, r, a0, a1, steps=16, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(a0 + (a1 - a0) * t / steps), cy + ry * math.sin(a0 + (a1 - a0) * t / steps))
            for t in range(steps + 1)]


def circle(cx, cy, r):
    return arc(cx, cy, r, 0, 2 * math.pi, 24)


def rotate180(path):
    return [(1.0 - x, 1.0 - y) for x, y in path]


PI = math.pi
# Each glyph: a list of polylines in a unit box (y down).
GLYPHS = {
    'aries': [[(0.5, 0.88), (0.5, 0.42)] + arc(0.33, 0.36, 0.17, 0.2, -PI - 0.9),
              [(0.5, 0.42)] + arc(0.67, 0.36, 0.17, PI - 0.2, 2 * PI + 0.9)],
    'taurus': [circle(0.5, 0.64, 0.21), arc(0.5, 0.10, 0.34, 0.3, PI - 0.3)],
    'gemini': [[(0.36, 0.28), (0.36, 0.72)], [(0.64, 0.28), (0.64, 0.72)],
               arc(0.5, -0.30, 0.62, PI / 2 + 0.55, PI / 2 - 0.55), arc(0.5, 1.30, 0.62, -PI / 2 - 0.55, -PI / 2 + 0.55)],
    'cancer': [circle(0.30, 0.36, 0.10), arc(0.53, 0.46, 0.33, PI + 0.45, 2 * PI - 0.15),
               rotate180(circle(0.30, 0.36, 0.10)), rotate180(arc(0.53, 0.46, 0.33, PI + 0.45, 2 * PI - 0.15))],
    'leo': [circle(0.30, 0.58, 0.11), arc(0.52, 0.40, 0.20, PI - 0.1, 2 * PI + 0.5) + [(0.60, 0.80)] +
            arc(0.72, 0.78, 0.12, PI - 0.3, 0.2)],
    'virgo': [[(0.18, 0.30), (0.18, 0.80)], [(0.18, 0.40)] + arc(0.28, 0.40, 0.10, PI, 2 * PI) + [(0.38, 0.80)],
              [(0.38, 0.40)] + arc(0.48, 0.40, 0.10, PI, 2 * PI) + [(0.58, 0.72)] +
              arc(0.70, 0.62, 0.12, PI - 0.6, 2 * PI - 0.2) + [(0.64, 0.92)]],
    'libra': [[(0.16, 0.80), (0.84, 0.80)],
              [(0.16, 0.62), (0.36, 0.62)] + arc(0.5, 0.46, 0.19, 0.75 * PI, 2.25 * PI) + [(0.84, 0.62)]],
    'scorpio': [[(0.16, 0.30), (0.16, 0.78)], [(0.16, 0.40)] + arc(0.26, 0.40, 0.10, PI, 2 * PI) + [(0.36, 0.78)],
                [(0.36, 0.40)] + arc(0.46, 0.40, 0.10, PI, 2 * PI) + [(0.56, 0.74)] +
                arc(0.66, 0.74, 0.10, PI, PI / 2) + [(0.84, 0.84), (0.84, 0.64)],
                [(0.74, 0.74), (0.84, 0.64), (0.94, 0.74)]],
    'sagittarius': [[(0.16, 0.86), (0.82, 0.20)], [(0.50, 0.20), (0.82, 0.20), (0.82, 0.52)],
                    [(0.28, 0.46), (0.56, 0.74)]],
    'capricorn': [[(0.12, 0.30), (0.30, 0.76), (0.46, 0.30), (0.52, 0.72)] + arc(0.66, 0.70, 0.13, PI, 3 * PI - 0.5) +
                  [(0.44, 0.90)]],
    'aquarius': [[(0.12, 0.44), (0.27, 0.32), (0.42, 0.44), (0.57, 0.32), (0.72, 0.44), (0.87, 0.32)],
                 [(0.12, 0.70), (0.27, 0.58), (0.42, 0.70), (0.57, 0.58), (0.72, 0.70), (0.87, 0.58)]],
    'pisces': [arc(-0.02, 0.5, 0.40, -0.95, 0.95), arc(1.02, 0.5, 0.40, PI - 0.95, PI + 0.95),
               [(0.24, 0.5), (0.76, 0.5)]],
    'ophiuchus': [[(0.5, 0.16), (0.5, 0.88)],
                  [(0.12 + 0.76 * t / 20.0, 0.44 - 0.14 * math.sin(2 * PI * t / 20.0 * 1.5)) for t in range(21)]],
}
SIGNS = ['aries', 'taurus', 'gemini', 'cancer', 'leo', 'virgo', 'libra', 'scorpio', 'sagittarius',
         'capricorn', 'aquarius', 'pisces']
CONSTELLATIONS = ['pisces', 'aries', 'taurus', 'gemini', 'cancer', 'leo', 'virgo', 'libra', 'scorpio',
                  'ophiuchus', 'sagittarius', 'capricorn', 'aquarius', 'pisces']

# (background, glyph colour, rim) per kind of zodiac icon.
STYLES = {
    'sign': ((28, 40, 92), (250, 214, 96), (120, 140, 200)),
    'constellation': ((16, 52, 60), (150, 226, 236), (90, 170, 170)),
    'void': ((70, 70, 74), (196, 196, 196), (150, 60, 60)),
}


def seg_dist(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else clamp(((px - ax) * dx + (py - ay) * dy) / l2)
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def glyph_pixels(size, name, style):
    back, ink, rim = STYLES[style]
    pad = 0.16 * size
    span = size - 2 * pad
    width = max(1.35, size * 0.085)
    segs = []
    for path in GLYPHS[name]:
        pts = [(pad + x * span, pad + y * span) for x, y in path]
        segs += list(zip(pts, pts[1:]))
    centre = size / 2.0
    radius = size / 2.0 - 0.5
    out = []
    for py in range(size):
        row = []
        for px in range(size):
            cx, cy = px + 0.5, py + 0.5
            d_edge = radius - math.hypot(cx - centre, cy - centre)
            alpha = clamp(d_edge + 0.5)
            if alpha <= 0:
                row.append((0, 0, 0, 0))
                continue
            rim_mix = clamp(1.5 - d_edge) if size > 16 else clamp(1.0 - d_edge)
            col = [back[k] + (rim[k] - back[k]) * rim_mix for k in range(3)]
            d = min(seg_dist(cx, cy, a, b) for a, b in segs)
            ink_cover = clamp(width / 2.0 - d + 0.5)
            col = [col[k] + (ink[k] - col[k]) * ink_cover for k in range(3)]
            if style == 'void' and d_edge < size * 0.16:
                # a slashed rim marks the void Moon
                on_slash = abs((cx - centre) + (cy - centre)) < width
                if on_slash:
                    col = [rim[k] for k in range(3)]
            row.append(tuple(int(round(c)) for c in col) + (int(round(255 * alpha)),))
        out.append(row)
    return out


# ---- icon file -----------------------------------------------------------------------------

def ico_bytes(images):
    """images: list of (size, rows of RGBA). 32-bit DIB entries with an AND mask."""
    header = struct.pack('<HHH', 0, 1, len(images))
    entries = b''
    blobs = b''
    offset = 6 + 16 * len(images)
    for size, rows in images:
        bih = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        xor = b''.join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
        stride = ((size + 31) // 32) * 4
        mask = b''
        for row in reversed(rows):
            bits = bytearray(stride)
            for x, (_, _, _, a) in enumerate(row):
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bytes(bits)
        blob = bih + xor + mask
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        blobs += blob
    return header + entries + blobs


def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'assets', 'taskbar')
    theme = os.path.join(out, 'tarnvale-xp')
    os.makedirs(theme, exist_ok=True)
    names = []
    for age in range(31):
        names.append(('moon%02d.ico' % age, [(s, moon_pixels(s, min(age, 29), mirror=age == 30)) for s in SIZES]))
    for i, g in enumerate(CONSTELLATIONS, 1):
        names.append(('const%02d.ico' % i, [(s, glyph_pixels(s, g, 'constellation')) for s in SIZES]))
    for i, g in enumerate(SIGNS, 1):
        names.append(('sign%02d.ico' % i, [(s, glyph_pixels(s, g, 'sign')) for s in SIZES]))
    for i, g in enumerate(SIGNS, 1):
        names.append(('void%02d.ico' % i, [(s, glyph_pixels(s, g, 'void')) for s in SIZES]))
    rc = ['// Tarnvale XP taskbar icon theme: icons in index order (written by tools/icontheme/make_theme.py).']
    for index, (name, images) in enumerate(names):
        write(os.path.join(theme, name), ico_bytes(images))
        rc.append('%d ICON "%s"' % (index + 1, name))
    write(os.path.join(theme, 'theme.rc'), ('\n'.join(rc) + '\n').encode('ascii'))
    write(os.path.join(out, 'veltrane.ico'), ico_bytes([(s, moon_pixels(s, 10)) for s in SIZES]))
    print('wrote %d theme icons to %s' % (len(names), theme))


if __name__ == '__main__':
    main()
