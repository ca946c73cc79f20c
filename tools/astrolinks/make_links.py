#!/usr/bin/env python3
"""Writes the web link list "AstroLinks.Orvia" from its UTF-8 source (assets/astrolinks/AstroLinks.txt).

The file is Windows-1252 text with CR LF line ends; each line is one node of the links tree, its
leading tabs giving the depth. A node with children is a category; a node without is a link,
"Title|https://...". The source is refused (exit code 1, the faults on stderr) unless:
  the first line has depth 0 and the depth grows by at most one per line; no line is empty;
  every link is "Title|https://address" (one '|', a title, an address without blanks);
  categories contain no '|'; at most 100 links; every line is under 200 characters.
Usage: make_links.py SOURCE OUTPUT
"""
import sys

MAX_LINKS = 100
MAX_LINE = 200
TRACKING = ('utm_', 'fbclid', 'gclid', 'mc_cid')


def faults(lines):
    out = []
    depths = []
    for n, line in enumerate(lines, 1):
        text = line.lstrip('\t')
        if not text.strip():
            out.append('line %d: empty' % n)
        if text != text.strip():
            out.append('line %d: blanks around the text' % n)
        if len(line) >= MAX_LINE:
            out.append('line %d: %d characters' % (n, len(line)))
        depths.append(len(line) - len(text))
    if depths and depths[0] != 0:
        out.append('line 1: depth %d' % depths[0])
    for n in range(1, len(depths)):
        if depths[n] > depths[n - 1] + 1:
            out.append('line %d: depth jumps from %d to %d' % (n + 1, depths[n - 1], depths[n]))
    links = 0
    for n, line in enumerate(lines):
        text = line.lstrip('\t')
        is_link = n + 1 == len(lines) or depths[n + 1] <= depths[n]
        if not is_link:
            if '|' in text:
                out.append('line %d: a category with "|"' % (n + 1))
            continue
        links += 1
        title, bar, address = text.partition('|')
        if not bar or not title or '|' in address:
            out.append('line %d: not "Title|address"' % (n + 1))
        elif not address.startswith('https://') or len(address) <= len('https://'):
            out.append('line %d: not an https address' % (n + 1))
        elif any(c <= ' ' or c > '~' for c in address):
            out.append('line %d: blanks or other characters in the address' % (n + 1))
        elif any(t in address for t in TRACKING):
            out.append('line %d: tracking parameters' % (n + 1))
    if links > MAX_LINKS:
        out.append('%d links, more than %d' % (links, MAX_LINKS))
    for n, line in enumerate(lines, 1):
        try:
            line.encode('cp1252')
        except UnicodeEncodeError:
            out.append('line %d: outside Windows-1252' % n)
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding='utf-8') as f:
        raw = f.read()
    lines = raw.split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    lines = [l[:-1] if l.endswith('\r') else l for l in lines]
    bad = faults(lines)
    if bad:
        sys.stderr.write('%s refused:\n  %s\n' % (sys.argv[1], '\n  '.join(bad)))
        sys.exit(1)
    with open(sys.argv[2], 'wb') as f:
        f.write(''.join(l + '\r\n' for l in lines).encode('cp1252'))


if __name__ == '__main__':
    main()
