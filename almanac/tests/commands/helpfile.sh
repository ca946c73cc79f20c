#!/usr/bin/env bash
# The help file. The generator writes the committed project sources byte for byte (the compiler
# stamps its time into the compiled file, so that is not compared by bytes); the installed
# Veltrane.chm, unpacked by chmlib's extract_chmLib (an independent reader of the format), holds
# every topic, the contents and the index as the sources have them, names "Using the Almanac" as
# its default topic and maps the contexts 2001-2008 to their topics under the menu's captions.
set -euo pipefail
: "${KEV_SOURCE:?}" "${KEV_DIST:?}" "${HOST_PYTHON:?}" "${KEV_BUILD:?}"
OUT="$KEV_BUILD/helpfile-gen"
rm -rf "$OUT"
"$HOST_PYTHON" "$KEV_SOURCE/tools/helpfile/make_help.py" --sources-only "$OUT"
diff -r "$OUT/src" "$KEV_SOURCE/assets/help/src"
cmp "$KEV_DIST/Veltrane.chm" "$KEV_SOURCE/assets/help/Veltrane.chm"
rm -rf "$OUT/unpacked"
extract_chmLib "$KEV_DIST/Veltrane.chm" "$OUT/unpacked" >/dev/null
"$HOST_PYTHON" - "$OUT/unpacked" "$KEV_SOURCE/assets/help/src" <<'PY'
import os, struct, sys
inside, src = sys.argv[1], sys.argv[2]
for f in sorted(os.listdir(src)):
    if f.endswith((".html", ".css", ".hhc", ".hhk")):
        a = open(os.path.join(inside, f), "rb").read()
        assert a == open(os.path.join(src, f), "rb").read(), f
# #SYSTEM: a version, then records of code, length, data; code 2 is the default topic.
sysf = open(os.path.join(inside, "#SYSTEM"), "rb").read()
at, default = 4, None
while at + 4 <= len(sysf):
    code, n = struct.unpack_from("<HH", sysf, at)
    if code == 2:
        default = sysf[at + 4:at + 4 + n].split(b"\0")[0].decode()
    at += 4 + n
assert default == "using.html", default
assert b"<title>Using the Almanac</title>" in open(os.path.join(inside, default), "rb").read()
# #IVB: a byte count, then (context, offset of the topic's name in #STRINGS) pairs.
ivb = open(os.path.join(inside, "#IVB"), "rb").read()
strings = open(os.path.join(inside, "#STRINGS"), "rb").read()
count = struct.unpack_from("<I", ivb, 0)[0]
contexts = {}
for i in range(count // 8):
    ctx, off = struct.unpack_from("<II", ivb, 4 + 8 * i)
    contexts[ctx] = strings[off:strings.index(b"\0", off)].decode()
want = {2001: ("phases.html", "Phases of the Moon"), 2002: ("fullmoons.html", "Full Moon Name Traditions"),
        2003: ("nodes.html", "Runs High, Rides Low, Nodes"), 2004: ("signs.html", "Constellation and Sign"),
        2005: ("riseset.html", "Rising, Southing, &amp; Setting"), 2006: ("voc.html", "Moon Void of Course"),
        2007: ("combusta.html", "Moon in Via Combusta"), 2008: ("mansions.html", "Lunar Mansions")}
# topics of the file itself: "/" and the topic's name
assert contexts == {k: "/" + v[0] for k, v in want.items()}, contexts
for k, (f, caption) in want.items():
    assert ("<title>%s</title>" % caption).encode() in open(os.path.join(inside, f), "rb").read(), (k, f)
print("help file: default topic and 8 contexts")
PY
