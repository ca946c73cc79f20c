#!/usr/bin/python3
"""Draws the almanac pages' pictures into assets/pictures.

PhasesLarge: 30 moons by age (100 x 100) and the glow as image 30. PhasesAlmanack (100 x 100) and
PhasesAlmanackSmall (24 x 24): the four quarter symbols, each with a glow list. SunPng, OldSunPng,
BigLogoPng, and the 19 status-bar images in a light and a dark set (16 x 16).

The moons are a shaded sphere lit from the Sun's direction for each age, so the terminator is the
projected ellipse of a great circle; the surface (highlands, maria, craters) is procedural.
Deterministic: the same files come out on every run.
Run: /usr/bin/python3 tools/pictures/make_pictures.py [output folder]
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "pictures")
SYNODIC = 29.530589
FONT_DIR = "/usr/share/fonts/truetype/dejavu"


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def save(img, name):
    img.save(os.path.join(OUT, name + ".png"), optimize=True)


def downsample(img, size):
    """Box filter over premultiplied alpha, so transparent edges keep their colour."""
    return img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


# ---- value noise -------------------------------------------------------------------------

class Noise:
    def __init__(self, seed):
        rnd = random.Random(seed)
        self.perm = list(range(256))
        rnd.shuffle(self.perm)
        self.perm += self.perm
        self.vals = [rnd.random() for _ in range(256)]

    def _v(self, ix, iy):
        return self.vals[self.perm[(self.perm[ix & 255] + iy) & 255]]

    def value(self, x, y):
        ix, iy = math.floor(x), math.floor(y)
        fx, fy = x - ix, y - iy
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = self._v(ix, iy)
        b = self._v(ix + 1, iy)
        c = self._v(ix, iy + 1)
        d = self._v(ix + 1, iy + 1)
        return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy

    def fbm(self, x, y, octaves=4):
        total, amp, freq, norm = 0.0, 1.0, 1.0, 0.0
        for _ in range(octaves):
            total += amp * self.value(x * freq, y * freq)
            norm += amp
            amp *= 0.5
            freq *= 2.03
        return total / norm


# ---- the Moon's surface ------------------------------------------------------------------

# Maria as soft blobs on the disc (unit coordinates, y down): centre, radii, rotation.
MARIA = [
    (-0.30, -0.38, 0.30, 0.22, 0.4),
    (-0.05, -0.10, 0.24, 0.20, -0.3),
    (0.30, -0.30, 0.20, 0.15, 0.2),
    (0.50, -0.05, 0.14, 0.12, 0.0),
    (0.25, 0.12, 0.24, 0.14, 0.6),
    (-0.55, 0.05, 0.22, 0.34, 0.15),
    (-0.30, 0.40, 0.18, 0.12, -0.4),
    (0.05, 0.30, 0.12, 0.09, 0.0),
    (0.68, -0.35, 0.09, 0.07, 0.0),
]


def make_craters(seed):
    rnd = random.Random(seed)
    craters = []
    for _ in range(12):
        r = math.sqrt(rnd.random()) * 0.92
        a = rnd.random() * 2 * math.pi
        craters.append((r * math.cos(a), r * math.sin(a), 0.02 + rnd.random() ** 2 * 0.05))
    craters.append((-0.08, 0.66, 0.055))  # a young bright crater in the south
    return craters


def surface(noise, craters, x, y):
    """Albedo (0..1) and the mare amount of the surface at disc point (x, y)."""
    hl = 0.70 + 0.20 * (noise.fbm(x * 4.0 + 11.0, y * 4.0 + 7.0) - 0.5) \
        + 0.10 * (noise.fbm(x * 14.0 + 3.0, y * 14.0 + 5.0, 3) - 0.5)
    # the maria: a sum of soft fields, cut at a noisy level so neighbouring seas merge
    field = 0.0
    for cx, cy, rx, ry, rot in MARIA:
        dx, dy = x - cx, y - cy
        c, s = math.cos(rot), math.sin(rot)
        u, v = (dx * c + dy * s) / rx, (-dx * s + dy * c) / ry
        field += math.exp(-(u * u + v * v) * 1.15)
    level = field + (noise.fbm(x * 3.2 + 40.0, y * 3.2 + 40.0) - 0.5) * 0.8
    mare = smoothstep(0.30, 0.70, level) * (0.80 + 0.35 * (noise.fbm(x * 6.0 + 70.0, y * 6.0 + 70.0) - 0.5))
    mare = clamp(mare)
    dark = 0.36 + 0.12 * noise.fbm(x * 9.0, y * 9.0)
    albedo = hl * (1 - mare) + dark * mare
    for cx, cy, cr in craters:
        d = math.hypot(x - cx, y - cy) / cr
        if d < 1.35:
            if d < 0.8:
                albedo *= 0.95 + 0.04 * d
            elif d < 1.05:
                albedo = min(1.0, albedo * 1.07)
            else:
                albedo = albedo * (1.0 + 0.06 * (1.35 - d) / 0.3)
    # faint rays of the young crater
    dx, dy = x + 0.08, y - 0.66
    dist = math.hypot(dx, dy)
    if 0.06 < dist < 0.55:
        ang = math.atan2(dy, dx)
        ray = max(0.0, math.cos(ang * 9.0 + 0.7)) ** 12
        albedo = min(1.0, albedo + 0.05 * ray * (1 - dist / 0.55))
    return clamp(albedo), mare


def moon_image(age, size=100, radius=40, ss=3):
    """One moon of the given age in days: RGBA, transparent around the disc."""
    theta = 2 * math.pi * age / SYNODIC
    lx, lz = math.sin(theta), -math.cos(theta)  # viewer on +z; waxing is lit on the right
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()
    cx = cy = size / 2.0
    for py in range(size):
        for pxl in range(size):
            acc = [0.0, 0.0, 0.0]
            cover = 0
            for sy in range(ss):
                for sx in range(ss):
                    x = (pxl + (sx + 0.5) / ss - cx) / radius
                    y = (py + (sy + 0.5) / ss - cy) / radius
                    rr = x * x + y * y
                    if rr > 1.0:
                        continue
                    cover += 1
                    key = (pxl * ss + sx, py * ss + sy)
                    albedo, mare = SURFACE[key]
                    z = math.sqrt(1.0 - rr)
                    mu0 = x * lx + z * lz
                    mu = max(z, 0.05)
                    # Lommel-Seeliger: a flat full moon, darkening toward the terminator
                    lit = smoothstep(-0.035, 0.035, mu0)
                    ls = 2.0 * max(mu0, 0.0) / (max(mu0, 0.0) + mu) if mu0 > 0 else 0.0
                    bright = albedo * (0.18 + 0.82 * clamp(ls)) * lit
                    limb = 0.82 + 0.18 * z
                    earth = 0.11 * albedo * (1 - lit) * (0.6 + 0.4 * z)
                    r = (bright * 1.00 * limb + earth * 0.75) * (1 - 0.06 * mare)
                    g = (bright * 0.98 * limb + earth * 0.85) * (1 - 0.03 * mare)
                    b = (bright * 0.90 * limb + earth * 1.15) * (1 + 0.04 * mare)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
            if cover:
                n = float(cover)
                px[pxl, py] = (int(round(clamp(acc[0] / n) * 255)), int(round(clamp(acc[1] / n) * 255)),
                               int(round(clamp(acc[2] / n) * 255)), int(round(255 * cover / (ss * ss))))
    return img


SURFACE = {}


def build_surface(size=100, radius=40, ss=3):
    noise = Noise(1917)
    craters = make_craters(23)
    c = size / 2.0
    for py in range(size * ss):
        for pxl in range(size * ss):
            x = ((pxl + 0.5) / ss - c) / radius
            y = ((py + 0.5) / ss - c) / radius
            if x * x + y * y <= 1.0:
                SURFACE[(pxl, py)] = surface(noise, craters, x, y)


def glow_image(size, inner, outer, colour, peak):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = img.load()
    c = size / 2.0
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d >= outer:
                continue
            t = 1.0 if d <= inner else 1.0 - (d - inner) / (outer - inner)
            a = peak * t * t
            px[x, y] = colour + (int(round(a)),)
    return img


# ---- quarter symbols -------------------------------------------------------------------

GOLD = (244, 214, 120)
GOLD_DARK = (170, 128, 40)
NIGHT = (30, 36, 78)


def quarter_symbol(index, size, scale=4):
    """Almanac-style emblem: a gold ring around the lit part (gold) and the dark part (indigo, hatched)."""
    s = size * scale
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = s / 2.0
    r = s * 0.36
    box = (c - r, c - r, c + r, c + r)
    d.ellipse(box, fill=NIGHT + (255,))
    if size >= 48:  # engraved hatching on the dark part
        step = s // 26
        for k in range(-s, s, step):
            d.line((k, 0, k + s, s), fill=(52, 60, 112, 255), width=max(1, scale // 2))
        mask = Image.new("L", (s, s), 0)
        ImageDraw.Draw(mask).ellipse(box, fill=255)
        hatched = img
        img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
        img.paste(hatched, (0, 0), mask)
        d = ImageDraw.Draw(img)
    if index == 1:
        d.pieslice(box, -90, 90, fill=GOLD + (255,))
    elif index == 2:
        d.ellipse(box, fill=GOLD + (255,))
    elif index == 3:
        d.pieslice(box, 90, 270, fill=GOLD + (255,))
    # a gentle shading over the lit part toward the edge
    shade = Image.new("L", (s, s), 0)
    sp = shade.load()
    for y in range(0, s):
        for x in range(0, s):
            dd = math.hypot(x - c, y - c) / r
            if dd < 1:
                sp[x, y] = int(70 * dd ** 3)
    dark = Image.new("RGBA", (s, s), GOLD_DARK + (255,))
    lit_mask = Image.new("L", (s, s), 0)
    if index == 1:
        ImageDraw.Draw(lit_mask).pieslice(box, -90, 90, fill=255)
    elif index == 2:
        ImageDraw.Draw(lit_mask).ellipse(box, fill=255)
    elif index == 3:
        ImageDraw.Draw(lit_mask).pieslice(box, 90, 270, fill=255)
    from PIL import ImageChops
    img.paste(dark, (0, 0), ImageChops.multiply(shade, lit_mask))
    d = ImageDraw.Draw(img)
    ring = max(scale, int(s * 0.035))
    d.ellipse(box, outline=GOLD_DARK + (255,), width=ring)
    d.ellipse((c - r + ring, c - r + ring, c + r - ring, c + r - ring), outline=GOLD + (255,),
              width=max(1, ring // 2))
    if size >= 48:  # four small stars at the diagonals
        for k in range(4):
            a = math.pi / 4 + k * math.pi / 2
            sx, sy = c + math.cos(a) * r * 1.25, c + math.sin(a) * r * 1.25
            star(d, sx, sy, s * 0.035, GOLD + (255,))
    return downsample(img, (size, size))


def star(d, x, y, r, fill, points=4):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * 0.35
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    d.polygon(pts, fill=fill)


# ---- suns and logo -----------------------------------------------------------------------

def radial_disc(img, c, r, inner, outer):
    px = img.load()
    for y in range(int(c - r) - 1, int(c + r) + 2):
        for x in range(int(c - r) - 1, int(c + r) + 2):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c) / r
            if d <= 1.0:
                t = d ** 1.5
                px[x, y] = tuple(int(inner[i] + (outer[i] - inner[i]) * t) for i in range(3)) + (255,)


def sun_png(size=157, scale=4):
    s = size * scale
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = s / 2.0
    r_disc = s * 0.26
    # sixteen rays, long straight ones between short flame ones
    for k in range(16):
        a = k * math.pi / 8
        long_ray = k % 2 == 0
        r1 = s * (0.49 if long_ray else 0.40)
        w = 0.13 if long_ray else 0.09
        pts = [(c + math.cos(a) * r1, c + math.sin(a) * r1),
               (c + math.cos(a + w) * r_disc * 0.95, c + math.sin(a + w) * r_disc * 0.95),
               (c + math.cos(a - w) * r_disc * 0.95, c + math.sin(a - w) * r_disc * 0.95)]
        d.polygon(pts, fill=(255, 190, 40, 255) if long_ray else (255, 140, 20, 255))
    radial_disc(img, c, r_disc, (255, 250, 200), (255, 170, 20))
    d = ImageDraw.Draw(img)
    d.ellipse((c - r_disc, c - r_disc, c + r_disc, c + r_disc), outline=(220, 120, 10, 255), width=scale * 2)
    out = downsample(img, (size, size))
    glow = glow_image(size, size * 0.2, size * 0.5, (255, 200, 80), 70)
    return Image.alpha_composite(glow, out)


def old_sun_png(size=157, scale=4):
    """A woodcut-style sun with a face, in copper and parchment tones."""
    s = size * scale
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = s / 2.0
    r_disc = s * 0.27
    ink = (96, 52, 20, 255)
    for k in range(12):  # wavy flames
        a = k * math.pi / 6
        pts = []
        for j in range(21):
            t = j / 20.0
            rr = r_disc * 0.9 + (s * 0.47 - r_disc * 0.9) * t
            off = math.sin(t * math.pi * 2.0) * 0.09 * (1 - t)
            width = 0.16 * (1 - t)
            pts.append((c + math.cos(a + off + width) * rr, c + math.sin(a + off + width) * rr))
        for j in range(20, -1, -1):
            t = j / 20.0
            rr = r_disc * 0.9 + (s * 0.47 - r_disc * 0.9) * t
            off = math.sin(t * math.pi * 2.0) * 0.09 * (1 - t)
            width = 0.16 * (1 - t)
            pts.append((c + math.cos(a + off - width) * rr, c + math.sin(a + off - width) * rr))
        d.polygon(pts, fill=(214, 150, 60, 255), outline=ink)
    for k in range(12):  # short straight rays between the flames
        a = k * math.pi / 6 + math.pi / 12
        d.line((c + math.cos(a) * r_disc, c + math.sin(a) * r_disc,
                c + math.cos(a) * s * 0.38, c + math.sin(a) * s * 0.38), fill=ink, width=scale * 2)
    radial_disc(img, c, r_disc, (250, 228, 170), (222, 160, 80))
    d = ImageDraw.Draw(img)
    d.ellipse((c - r_disc, c - r_disc, c + r_disc, c + r_disc), outline=ink, width=scale * 3)
    e = r_disc
    w = scale * 2
    # eyes, brows, nose, cheeks and a calm mouth
    for sx in (-1, 1):
        ex, ey = c + sx * e * 0.36, c - e * 0.16
        d.arc((ex - e * 0.17, ey - e * 0.10, ex + e * 0.17, ey + e * 0.12), 200, 340, fill=ink, width=w)
        d.ellipse((ex - e * 0.05, ey - e * 0.01, ex + e * 0.05, ey + e * 0.09), fill=ink)
        d.arc((ex - e * 0.22, ey - e * 0.32, ex + e * 0.22, ey - e * 0.06), 210, 330, fill=ink, width=w)
        d.ellipse((c + sx * e * 0.52 - e * 0.12, c + e * 0.18 - e * 0.08, c + sx * e * 0.52 + e * 0.12,
                   c + e * 0.18 + e * 0.08), fill=(232, 140, 90, 160))
    d.line((c, c - e * 0.10, c - e * 0.07, c + e * 0.22), fill=ink, width=w)
    d.line((c - e * 0.07, c + e * 0.22, c + e * 0.06, c + e * 0.24), fill=ink, width=w)
    d.arc((c - e * 0.32, c + e * 0.16, c + e * 0.32, c + e * 0.56), 20, 160, fill=ink, width=w)
    return downsample(img, (size, size))


def big_logo_png(width=420, height=150, scale=3):
    w, h = width * scale, height * scale
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # crescent: a gold disc with an offset disc cut away
    cr = h * 0.36
    cx, cy = h * 0.50, h * 0.48
    crescent = Image.new("L", (w, h), 0)
    cd = ImageDraw.Draw(crescent)
    cd.ellipse((cx - cr, cy - cr, cx + cr, cy + cr), fill=255)
    cd.ellipse((cx - cr * 0.55, cy - cr * 1.05, cx + cr * 1.35, cy + cr * 0.85), fill=0)
    shade = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    radial_disc(shade, cx, cr, (255, 244, 190), (214, 160, 52))
    img.paste(shade, (0, 0), crescent)
    d = ImageDraw.Draw(img)
    rnd = random.Random(5)
    for _ in range(9):
        x = rnd.uniform(h * 0.15, w * 0.96)
        y = rnd.uniform(h * 0.06, h * 0.30) if x > h * 0.9 else rnd.uniform(h * 0.05, h * 0.9)
        if math.hypot(x - cx, y - cy) < cr * 1.15:
            continue
        star(d, x, y, rnd.uniform(0.025, 0.05) * h, (255, 236, 170, 255))
    font = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSerif-Bold.ttf"), int(h * 0.34))
    small = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSerif-Italic.ttf"), int(h * 0.15))
    tx = h * 0.98
    text = "Veltrane"
    d.text((tx + scale * 3, h * 0.20 + scale * 3), text, font=font, fill=(0, 0, 0, 150))
    d.text((tx, h * 0.20), text, font=font, fill=(238, 226, 255, 255), stroke_width=scale,
           stroke_fill=(120, 96, 200, 255))
    tw = d.textlength(text, font=font)
    d.line((tx, h * 0.74, tx + tw, h * 0.74), fill=(214, 170, 70, 255), width=scale * 2)
    sub = "a lunar almanack"
    sw = d.textlength(sub, font=small)
    d.text((tx + (tw - sw) / 2, h * 0.77), sub, font=small, fill=(214, 200, 255, 255))
    return downsample(img, (width, height))


# ---- status-bar images -----------------------------------------------------------------

def status_image(index, dark, size=16, scale=8):
    s = size * scale
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    ink = (236, 236, 240, 255) if dark else (40, 40, 48, 255)
    w = scale * 2 if dark else int(scale * 1.6)
    m = s * 0.12
    lo, hi = m, s - m
    mid = s / 2.0

    def tri(up, colour, bar):
        pts = [(mid, lo), (hi, hi - s * 0.08), (lo, hi - s * 0.08)] if up else \
            [(lo, lo + s * 0.08), (hi, lo + s * 0.08), (mid, hi)]
        d.polygon(pts, fill=colour)
        d.line(pts + [pts[0]], fill=ink, width=w, joint="curve")
        if bar:
            y = s * 0.56 if up else s * 0.44
            d.line((s * 0.22, y, s * 0.78, y), fill=ink, width=w)

    def moon(lit_right, colour):
        r = s * 0.36
        box = (mid - r, mid - r, mid + r, mid + r)
        d.ellipse(box, fill=(60, 64, 90, 255))
        d.pieslice(box, -90 if lit_right else 90, 90 if lit_right else 270, fill=colour)
        d.ellipse(box, outline=ink, width=w)

    def fish(x, y, length, colour):
        h = length * 0.45
        d.ellipse((x, y - h / 2, x + length * 0.75, y + h / 2), fill=colour, outline=ink, width=max(scale, w // 2))
        d.polygon([(x + length * 0.70, y), (x + length, y - h * 0.5), (x + length, y + h * 0.5)], fill=colour,
                  outline=ink)
        d.ellipse((x + length * 0.15, y - h * 0.12, x + length * 0.25, y - h * 0.02), fill=ink)

    def sprout(leaves, colour):
        d.line((mid, hi, mid, lo + s * 0.15), fill=(120, 84, 40, 255), width=w)
        spots = [(-1, 0.62), (1, 0.45), (-1, 0.30)]
        for k in range(leaves):
            side, yy = spots[k]
            y = s * yy
            x0 = mid if side > 0 else mid - s * 0.30
            d.ellipse((x0, y - s * 0.08, x0 + s * 0.30, y + s * 0.08), fill=colour, outline=ink, width=scale)
        if leaves == 3:
            d.ellipse((mid - s * 0.09, lo, mid + s * 0.09, lo + s * 0.18), fill=(220, 60, 60, 255), outline=ink,
                      width=scale)
        if leaves == 0:
            d.line((mid, s * 0.5, mid + s * 0.22, s * 0.32), fill=(120, 84, 40, 255), width=w)
            d.line((mid, s * 0.62, mid - s * 0.22, s * 0.46), fill=(120, 84, 40, 255), width=w)

    def horizon_sun(y_centre, colour, rays):
        r = s * 0.22
        if rays:
            for k in range(8):
                a = k * math.pi / 4
                d.line((mid + math.cos(a) * r * 1.3, y_centre + math.sin(a) * r * 1.3, mid + math.cos(a) * r * 1.8,
                        y_centre + math.sin(a) * r * 1.8), fill=colour, width=w)
        d.ellipse((mid - r, y_centre - r, mid + r, y_centre + r), fill=colour, outline=ink, width=max(scale, w // 2))

    if index == 0:  # air
        tri(True, (150, 210, 255, 255), True)
    elif index == 1:  # fire
        tri(True, (255, 110, 50, 255), False)
    elif index == 2:  # water
        tri(False, (70, 130, 255, 255), False)
    elif index == 3:  # earth
        tri(False, (90, 170, 70, 255), True)
    elif index == 4:  # none
        pass
    elif index in (5, 6, 7):  # barren, semi-fruitful, fruitful
        sprout({5: 0, 6: 1, 7: 3}[index], (90, 190, 70, 255))
    elif index == 8:  # cardinal: an arrow forward
        d.polygon([(lo, s * 0.36), (s * 0.56, s * 0.36), (s * 0.56, lo), (hi, mid), (s * 0.56, hi),
                   (s * 0.56, s * 0.64), (lo, s * 0.64)], fill=(255, 200, 60, 255), outline=ink)
    elif index == 9:  # fixed: a square block
        d.rectangle((s * 0.2, s * 0.2, s * 0.8, s * 0.8), fill=(200, 140, 90, 255), outline=ink, width=w)
    elif index == 10:  # mutable: two crossing waves
        for k, col in ((0, (120, 200, 255, 255)), (1, (200, 140, 255, 255))):
            pts = [(lo + (hi - lo) * t / 12.0, s * (0.40 + 0.2 * k) + math.sin(t / 12.0 * 2 * math.pi) * s * 0.14)
                   for t in range(13)]
            d.line(pts, fill=col, width=w + scale, joint="curve")
    elif index == 11:  # above the horizon / day
        horizon_sun(s * 0.42, (255, 212, 40, 255), True)
        d.line((lo - m / 2, s * 0.84, hi + m / 2, s * 0.84), fill=ink, width=w)
    elif index == 12:  # below the horizon / night
        d.line((lo - m / 2, s * 0.30, hi + m / 2, s * 0.30), fill=ink, width=w)
        r = s * 0.22
        d.pieslice((mid - r, s * 0.30, mid + r, s * 0.30 + 2 * r), 0, 180, fill=(120, 130, 170, 255), outline=ink)
        star(d, s * 0.25, s * 0.13, s * 0.09, (255, 240, 160, 255))
        star(d, s * 0.72, s * 0.12, s * 0.07, (255, 240, 160, 255))
    elif index == 13:  # increasing in light
        moon(True, (250, 236, 170, 255))
    elif index == 14:  # decreasing in light
        moon(False, (250, 236, 170, 255))
    elif index == 15:  # twilight: half a sun on the horizon
        r = s * 0.26
        d.pieslice((mid - r, s * 0.62 - r, mid + r, s * 0.62 + r), 180, 360, fill=(255, 130, 60, 255), outline=ink)
        for k in range(5):
            a = math.pi + (k + 0.5) * math.pi / 5
            d.line((mid + math.cos(a) * r * 1.25, s * 0.62 + math.sin(a) * r * 1.25, mid + math.cos(a) * r * 1.7,
                    s * 0.62 + math.sin(a) * r * 1.7), fill=(255, 150, 60, 255), width=w)
        d.line((lo - m / 2, s * 0.62, hi + m / 2, s * 0.62), fill=ink, width=w)
    elif index in (16, 17, 18):  # fishing fair, good, best
        fish(s * 0.08, s * 0.62, s * 0.84, (110, 180, 230, 255))
        for k in range(index - 15):
            star(d, s * (0.2 + 0.3 * k), s * 0.22, s * 0.12, (255, 210, 60, 255))
    return downsample(img, (size, size))


def main():
    global OUT
    if len(sys.argv) > 1:
        OUT = sys.argv[1]
    os.makedirs(OUT, exist_ok=True)
    build_surface()
    for age in range(30):
        save(moon_image(age), "PhasesLarge%02d" % age)
    save(glow_image(100, 30, 50, (255, 248, 214), 150), "PhasesLarge30")
    peaks = [90, 150, 210, 150]
    for i in range(4):
        save(quarter_symbol(i, 100), "PhasesAlmanack%d" % i)
        save(glow_image(100, 34, 50, (255, 236, 170), peaks[i]), "PhasesAlmanackGlow%d" % i)
        save(quarter_symbol(i, 24), "PhasesAlmanackSmall%d" % i)
        save(glow_image(24, 8, 12, (255, 236, 170), peaks[i]), "PhasesAlmanackSmallGlow%d" % i)
    save(sun_png(), "SunPng")
    save(old_sun_png(), "OldSunPng")
    save(big_logo_png(), "BigLogoPng")
    for i in range(19):
        save(status_image(i, False), "StatusBar%02d" % i)
        save(status_image(i, True), "StatusBarDark%02d" % i)


if __name__ == "__main__":
    main()
