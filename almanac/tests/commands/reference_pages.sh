#!/usr/bin/env bash
# The reference pages: the generator makes the committed files byte for byte; each page parses as
# HTML (lxml), carries no script or handler, and links only to files of its own folder, which the
# dist folder holds. Each is rendered by a headless browser (wkhtmltoimage, no script, no file
# outside the folder) into build/test-artifacts/reference-pages.
set -euo pipefail
: "${KEV_SOURCE:?}" "${KEV_DIST:?}" "${HOST_PYTHON:?}"
OUT="$KEV_BUILD/reference-gen"
rm -rf "$OUT"
"$HOST_PYTHON" "$KEV_SOURCE/tools/reference/make_reference.py" "$OUT"
for f in "$OUT"/*; do cmp "$f" "$KEV_SOURCE/assets/reference/$(basename "$f")"; done
"$HOST_PYTHON" - "$KEV_DIST/Reference" <<'PY'
import os, sys
from urllib.parse import urlparse
import lxml.html
root = sys.argv[1]
for name in ["zodiac.html", "saxon.html", "mw-sumr.html", "mw-wintr.html"]:
    raw = open(os.path.join(root, name), "rb").read()
    doc = lxml.html.document_fromstring(raw.decode("cp1252"))
    assert doc.find("head/title") is not None and doc.find("head/title").text, name
    assert not doc.xpath("//script|//iframe|//object|//embed"), name
    for el in doc.iter():
        for attr, value in el.attrib.items():
            assert not attr.lower().startswith("on"), (name, attr)
            if attr in ("href", "src"):
                u = urlparse(value)
                assert not u.scheme and not u.netloc and "/" not in u.path and "\\" not in u.path, (name, value)
                assert os.path.exists(os.path.join(root, u.path)), (name, value)
    text = doc.text_content()
    assert "lore" in text.lower(), name
    assert len(text) > 800, (name, len(text))
print("4 reference pages")
PY
ART="$KEV_BUILD/test-artifacts/reference-pages"
rm -rf "$ART"; mkdir -p "$ART"
for p in zodiac saxon mw-sumr mw-wintr; do
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$ART" wkhtmltoimage --quiet --width 900 --disable-javascript \
    --disable-local-file-access --allow "$KEV_DIST/Reference" "$KEV_DIST/Reference/$p.html" "$ART/$p.png" 2>/dev/null
  [ -s "$ART/$p.png" ] || { echo "FAIL: $p.html not rendered"; exit 1; }
done
