#!/usr/bin/env python3
"""Reads the glyph font with fontTools: the family name, a space, and a glyph with outlines at every
code the library and the pages use with the default settings."""
import sys

from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
errors = []
families = {n.toUnicode() for n in font['name'].names if n.nameID == 1}
if families != {'QuorvexZodiac'}:
    errors.append('family names %r' % families)
cmap = font.getBestCmap()
glyf = font['glyf']
if ' ' not in ''.join(chr(c) for c in cmap) or glyf[cmap[0x20]].numberOfContours != 0:
    errors.append('no empty space glyph')
for ch in 'ABCDEFGHIJKL' 'NOP' 'QRS':
    name = cmap.get(ord(ch))
    if name is None:
        errors.append('no glyph at %r' % ch)
    elif glyf[name].numberOfContours <= 0:
        errors.append('no outlines at %r' % ch)
    elif font['hmtx'][name][0] <= 0:
        errors.append('no advance at %r' % ch)
head = font['head']
if head.created != head.modified or head.unitsPerEm != 1000:
    errors.append('header dates or units')
os2 = font['OS/2']
if not os2.ulCodePageRange1 & 1:
    errors.append('not marked for the Latin 1 code page')
if errors:
    print('\n'.join(errors))
    sys.exit(1)
print('font ok: %d glyphs' % len(font.getGlyphOrder()))
