#!/usr/bin/env bash
# The toolbar icon sets: the generator draws the committed files byte for byte (and the resource
# script), and every set holds 19 RGBA images of its size, read back by PIL's PNG decoder.
set -euo pipefail
: "${KEV_SOURCE:?}" "${HOST_PYTHON:?}"
OUT="$KEV_BUILD/toolbaricons-gen"
rm -rf "$OUT"
"$HOST_PYTHON" "$KEV_SOURCE/tools/toolbaricons/make_toolbaricons.py" "$OUT"
diff "$OUT/toolbaricons.rc" "$KEV_SOURCE/almanac/src/pages/toolbaricons.rc"
rm "$OUT/toolbaricons.rc"
diff -r "$OUT" "$KEV_SOURCE/assets/toolbaricons"
"$HOST_PYTHON" - "$KEV_SOURCE/assets/toolbaricons" <<'PY'
import os, sys
from PIL import Image
sizes = {"Default32": 32, "Default48": 48, "Default24": 24, "CrystalAlt": 32, "Vista": 32, "AbstractXP": 32,
         "Rilla": 32}
root = sys.argv[1]
assert sorted(os.listdir(root)) == sorted(sizes), os.listdir(root)
looks = {}
for folder, size in sizes.items():
    names = sorted(os.listdir(os.path.join(root, folder)))
    assert names == ["%02d.png" % i for i in range(19)], (folder, names)
    for n in names:
        im = Image.open(os.path.join(root, folder, n))
        im.load()
        assert im.format == "PNG" and im.mode == "RGBA" and im.size == (size, size), (folder, n, im.mode, im.size)
        alpha = im.getchannel("A")
        lo, hi = alpha.getextrema()
        assert lo == 0 and hi >= 200, (folder, n, "transparent ground and a solid motif", lo, hi)
        # anti-aliased: edge pixels between transparent and opaque
        assert any(0 < a < 255 for a in alpha.getdata()), (folder, n)
    looks[folder] = Image.open(os.path.join(root, folder, "12.png")).convert("RGBA").resize((32, 32))
# the named styles each look their own way (the same motif differs between every two 32 px sets)
named = ["Default32", "CrystalAlt", "Vista", "AbstractXP", "Rilla"]
for i, a in enumerate(named):
    for b in named[i + 1:]:
        diff = sum(abs(x - y) for p, q in zip(looks[a].getdata(), looks[b].getdata()) for x, y in zip(p, q))
        assert diff > 32 * 32 * 20, (a, b, diff)
print("7 icon sets of 19 images")
PY
