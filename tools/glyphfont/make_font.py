#!/usr/bin/env python3
"""Writes the glyph font "QuorvexZodiac" (TrueType) that the almanac's glyph settings name by default.

The twelve signs and Ophiuchus are the taskbar theme's stroke shapes (tools/icontheme/make_theme.py);
the two node glyphs and the three declination glyphs are drawn here in the same style. Every stroke
becomes filled outlines of one width: a quadrilateral per segment and a disc at each point, all wound
alike, so that the overlaps fill (non-zero winding). The characters sit at the codes the library and
the pages use with the default settings:
  A..L  Aries..Pisces      N, O  ascending and descending node      P  Ophiuchus
  Q, R, S  the Moon's declination: high, low, on the equator
The output is deterministic (fixed header dates). Needs python3-fonttools.
Usage: make_font.py [OUTPUT_FILE]  (default assets/fonts/QuorvexZodiac.ttf)
"""
import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'icontheme'))
from make_theme import GLYPHS, SIGNS, PI, arc, circle  # noqa: E402

FAMILY = 'QuorvexZodiac'
UPM = 1000
ADVANCE = 900        # every glyph, space included, is one square
BOTTOM, TOP = -40, 760   # the unit box's y = 1 and y = 0, around the cap height of a text face
LEFT = 50
STROKE = 78
DISC_POINTS = 12
# 1 January 2024, 00:00 UTC, in seconds since 1904 (the header's epoch).
FIXED_DATE = 3786825600

# The glyphs drawn for the font alone, in the unit box (y down), in the theme's style.
NEW_GLYPHS = {
    # a horseshoe open at the bottom with a small ring at each foot, and the same upside down
    'ascnode': [arc(0.5, 0.46, 0.27, PI - 0.05, 2 * PI + 0.05), [(0.23, 0.46), (0.23, 0.70)],
                [(0.77, 0.46), (0.77, 0.70)], arc(0.23, 0.78, 0.08, 0, 2 * PI, 12),
                arc(0.77, 0.78, 0.08, 0, 2 * PI, 12)],
    'descnode': [arc(0.5, 0.54, 0.27, -0.05, PI + 0.05), [(0.23, 0.54), (0.23, 0.30)],
                 [(0.77, 0.54), (0.77, 0.30)], arc(0.23, 0.22, 0.08, 0, 2 * PI, 12),
                 arc(0.77, 0.22, 0.08, 0, 2 * PI, 12)],
    # an arrow up over a rule, an arrow down under a rule, a ring crossed by the equator
    'high': [[(0.14, 0.86), (0.86, 0.86)], [(0.5, 0.70), (0.5, 0.10)],
             [(0.26, 0.34), (0.5, 0.10), (0.74, 0.34)]],
    'low': [[(0.14, 0.14), (0.86, 0.14)], [(0.5, 0.30), (0.5, 0.90)],
            [(0.26, 0.66), (0.5, 0.90), (0.74, 0.66)]],
    'equator': [circle(0.5, 0.5, 0.30), [(0.06, 0.5), (0.94, 0.5)]],
}

# Character code -> shape name.
CODES = {ord('A') + i: name for i, name in enumerate(SIGNS)}
CODES.update({ord('N'): 'ascnode', ord('O'): 'descnode', ord('P'): 'ophiuchus',
              ord('Q'): 'high', ord('R'): 'low', ord('S'): 'equator'})


def shape(name):
    return GLYPHS[name] if name in GLYPHS else NEW_GLYPHS[name]


def to_font(x, y):
    span = TOP - BOTTOM
    return (LEFT + x * (ADVANCE - 2 * LEFT), TOP - y * span)


def clockwise(points):
    # TrueType fills clockwise outer contours (y up): negative signed area.
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return points if area < 0 else list(reversed(points))


def contours(name):
    half = STROKE / 2.0
    out = []
    for path in shape(name):
        pts = [to_font(x, y) for x, y in path]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            length = math.hypot(bx - ax, by - ay)
            if length < 1e-6:
                continue
            nx, ny = -(by - ay) / length * half, (bx - ax) / length * half
            out.append(clockwise([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)]))
        for px, py in pts:
            out.append(clockwise([(px + half * math.cos(2 * PI * k / DISC_POINTS),
                                   py + half * math.sin(2 * PI * k / DISC_POINTS)) for k in range(DISC_POINTS)]))
    return out


def glyph(name):
    pen = TTGlyphPen(None)
    if name:
        seen = set()
        for contour in contours(name):
            points = [(int(round(x)), int(round(y))) for x, y in contour]
            key = tuple(points)
            if key in seen:
                continue
            seen.add(key)
            pen.moveTo(points[0])
            for p in points[1:]:
                pen.lineTo(p)
            pen.closePath()
    return pen.glyph()


def build():
    order = ['.notdef', 'space'] + ['g%03d' % c for c in sorted(CODES)]
    cmap = {0x20: 'space'}
    cmap.update({c: 'g%03d' % c for c in CODES})
    glyphs = {'.notdef': glyph(None), 'space': glyph(None)}
    glyphs.update({'g%03d' % c: glyph(n) for c, n in CODES.items()})
    fb = FontBuilder(UPM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({g: (ADVANCE, glyphs[g].xMin if hasattr(glyphs[g], 'xMin') else 0) for g in order})
    fb.setupHorizontalHeader(ascent=900, descent=-220)
    fb.setupNameTable({
        'familyName': FAMILY,
        'styleName': 'Regular',
        'uniqueFontIdentifier': FAMILY + ' Regular 1.0',
        'fullName': FAMILY,
        'psName': FAMILY,
        'version': 'Version 1.000',
        'copyright': 'Drawn for the Veltrane almanac; derived from no other font.',
    })
    fb.setupOS2(sTypoAscender=760, sTypoDescender=-240, sTypoLineGap=120, usWinAscent=900,
                usWinDescent=220, sxHeight=500, sCapHeight=760, fsType=0, achVendID='QRVX',
                ulCodePageRange1=1, ulUnicodeRange1=1, usFirstCharIndex=0x20, usLastCharIndex=ord('S'))
    fb.setupPost()
    fb.setupHead(unitsPerEm=UPM, created=FIXED_DATE, modified=FIXED_DATE, fontRevision=1.0)
    fb.setupMaxp()
    return fb.font


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', 'assets', 'fonts', FAMILY + '.ttf')
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    build().save(out)
    print('wrote %s' % out)


if __name__ == '__main__':
    main()
