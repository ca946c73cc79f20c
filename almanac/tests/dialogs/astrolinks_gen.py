#!/usr/bin/env python3
"""The web link list's generator: writes the real source, and refuses sources that break a rule.
Usage: astrolinks_gen.py GENERATOR SOURCE WORK_FOLDER"""
import os
import subprocess
import sys

gen, source, work = sys.argv[1:4]
os.makedirs(work, exist_ok=True)


def run(text):
    src = os.path.join(work, 'source.txt')
    out = os.path.join(work, 'out.Orvia')
    if os.path.exists(out):
        os.remove(out)
    with open(src, 'w', encoding='utf-8', newline='') as f:
        f.write(text)
    r = subprocess.run([sys.executable, gen, src, out], capture_output=True, text=True)
    return r.returncode, os.path.exists(out)


errors = []
ok_link = '\tSite|https://example.org/'
bad = {
    'first line deeper': '\tCat\n\t\tSite|https://example.org/\n',
    'depth jump': 'Cat\n\t\tSite|https://example.org/\n',
    'empty line': 'Cat\n\n' + ok_link + '\n',
    'link without bar': 'Cat\n\tSite https://example.org/\n',
    'link without title': 'Cat\n\t|https://example.org/\n',
    'http link': 'Cat\n\tSite|http://example.org/\n',
    'other scheme': 'Cat\n\tSite|ftp://example.org/\n',
    'blank in address': 'Cat\n\tSite|https://example.org/a b\n',
    'two bars': 'Cat\n\tSite|https://example.org/|x\n',
    'category with bar': 'Cat|x\n' + ok_link + '\n',
    'tracking': 'Cat\n\tSite|https://example.org/?utm_source=x\n',
    'long line': 'Cat\n\tSite|https://example.org/' + 'a' * 200 + '\n',
    'too many links': 'Cat\n' + ''.join('\tSite %d|https://example.org/%d\n' % (i, i) for i in range(101)),
    'outside the code page': 'Cat\n\tSite \u4e00|https://example.org/\n',
}
for name, text in bad.items():
    code, written = run(text)
    if code == 0 or written:
        errors.append('accepted: ' + name)
code, written = run('Cat\n' + ''.join('\tSite %d|https://example.org/%d\n' % (i, i) for i in range(100)))
if code != 0 or not written:
    errors.append('refused 100 links')
code, written = run('Caf\u00e9\n\tSite|https://example.org/\n')
if code != 0 or open(os.path.join(work, 'out.Orvia'), 'rb').read() != b'Caf\xe9\r\n\tSite|https://example.org/\r\n':
    errors.append('not Windows-1252 with CR LF')
with open(source, encoding='utf-8') as f:
    code, written = run(f.read())
if code != 0:
    errors.append('refused the real source')
if errors:
    print('\n'.join(errors))
    sys.exit(1)
print('generator ok')
