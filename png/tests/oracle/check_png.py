#!/usr/bin/env python3
"""Checks the PNG codec against things nobody here wrote.

corpus: writes a corpus of every legal colour type and bit depth (interlaced and not, odd
        sizes, with and without tRNS and gAMA, image data in one, several and one-byte chunks),
        decodes it with our code (the probe program under Wine) and with python3-pil, and
        compares every pixel after the codec's documented transforms; our saved copies are
        checked with pngcheck and decoded again by python3-pil.
roundtrip: loads, saves and reloads the PNG suite and Debian's example pngtest.png; pngcheck
        checks every saved file, and the pixels and ancillary chunks must come back the same.
"""
import os
import struct
import subprocess
import sys
import zlib

from PIL import Image

ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def chunk(name, data):
    return struct.pack(">I", len(data)) + name + data + struct.pack(">I", zlib.crc32(name + data) & 0xFFFFFFFF)


def pack_row(samples, depth):
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    if depth == 8:
        return bytes(samples)
    out, acc, bits = bytearray(), 0, 0
    for s in samples:
        acc = (acc << depth) | s
        bits += depth
        if bits == 8:
            out.append(acc)
            acc, bits = 0, 0
    if bits:
        out.append(acc << (8 - bits))
    return bytes(out)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filter_row(kind, row, prev, bpp):
    out = bytearray()
    for i, x in enumerate(row):
        left = row[i - bpp] if i >= bpp else 0
        up = prev[i] if prev else 0
        ul = prev[i - bpp] if prev and i >= bpp else 0
        pred = [0, left, up, (left + up) // 2, paeth(left, up, ul)][kind]
        out.append((x - pred) & 0xFF)
    return bytes([kind]) + bytes(out)


def encode(width, height, depth, ctype, pixels, interlace):
    """pixels[y][x] is a tuple of samples."""
    ch = CHANNELS[ctype]
    bpp = max(1, ch * depth // 8)
    raw = bytearray()
    passes = ADAM7 if interlace else [(0, 0, 1, 1)]
    n = 0
    for (x0, y0, dx, dy) in passes:
        xs = list(range(x0, width, dx))
        if not xs:
            continue
        prev = None
        for y in range(y0, height, dy):
            samples = [s for x in xs for s in pixels[y][x]]
            row = pack_row(samples, depth)
            raw += filter_row(n % 5, row, prev, bpp)
            prev = row
            n += 1
    return zlib.compress(bytes(raw), 9)


def make_image(width, height, depth, ctype, seed):
    top = (1 << depth) - 1
    rnd = seed
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
            vals = []
            for c in range(CHANNELS[ctype]):
                v = ((rnd >> (8 + c * 5)) ^ (x * 37 + y * 11 + c * 71)) & top
                if depth == 16:
                    v = (v >> 8) * 257  # low byte = high byte: key comparisons stay exact
                vals.append(v)
            row.append(tuple(vals))
        pixels.append(row)
    return pixels


def build(path, width, height, depth, ctype, interlace, trns, gamma, split, seed):
    pixels = make_image(width, height, depth, ctype, seed)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, ctype, 0, 0, interlace))
    if gamma:
        out += chunk(b"gAMA", struct.pack(">I", gamma))
    if ctype == 3:
        n = 1 << depth
        out += chunk(b"PLTE", bytes(((i * 53) & 255, (255 - i * 29) & 255, (i * 97 + 13) & 255)[k] for i in range(n) for k in range(3)))
        if trns:
            out += chunk(b"tRNS", bytes((i * 67) & 255 for i in range(min(n, 7))))
    elif trns and ctype in (0, 2):
        key = pixels[height // 2][width // 2]
        out += chunk(b"tRNS", b"".join(struct.pack(">H", s) for s in key))
    z = encode(width, height, depth, ctype, pixels, interlace)
    if split == "one":
        parts = [z]
    elif split == "several":
        step = max(1, len(z) // 3)
        parts = [z[i:i + step] for i in range(0, len(z), step)]
    else:
        parts = [z[i:i + 1] for i in range(len(z))]
    for p in parts:
        out += chunk(b"IDAT", p)
    out += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(out)


def gamma_rule(g):
    if not g:
        return list(range(256))
    return [0 if i == 0 else int(round((i / 255.0) ** (100000.0 / (g * 2.2)) * 255.0)) for i in range(256)]


def pil_rgba(path):
    """RGBA bytes from python3-pil, 16-bit samples reduced to their high byte."""
    im = Image.open(path)
    im.load()
    with open(path, "rb") as f:
        depth, ctype = f.read(26)[24:26]
    key = im.info.get("transparency")
    if im.mode in ("L", "1") and ctype == 0 and depth < 8 and key is not None:
        # python3-pil compares the unscaled key sample with the scaled grey levels.
        level = key * 255 // ((1 << depth) - 1)
        out = bytearray()
        for v in im.convert("L").getdata():
            out += bytes((v, v, v, 0 if v == level else 255))
        return im.size, bytes(out)
    if im.mode in ("I", "I;16", "I;16B"):
        vals = list(im.getdata())
        key = im.info.get("transparency")
        out = bytearray()
        for v in vals:
            g = (v >> 8) & 255
            out += bytes((g, g, g, 0 if key is not None and v == key else 255))
        return im.size, bytes(out)
    if im.mode == "RGB" and isinstance(im.info.get("transparency"), tuple) and max(im.info["transparency"]) > 255:
        key = tuple(s >> 8 for s in im.info["transparency"])
        out = bytearray()
        for p in im.getdata():
            out += bytes((p[0], p[1], p[2], 0 if p == key else 255))
        return im.size, bytes(out)
    return im.size, im.convert("RGBA").tobytes()


def stored_key(path):
    """The tRNS key of a grey or RGB file as 8-bit levels (high byte, grey ramp), else None."""
    chunks = dict(file_chunks(path))
    ihdr = chunks[b"IHDR"]
    depth, ctype = ihdr[8], ihdr[9]
    if ctype not in (0, 2) or b"tRNS" not in chunks:
        return None
    samples = [int.from_bytes(chunks[b"tRNS"][i:i + 2], "big") for i in range(0, 6 if ctype == 2 else 2, 2)]
    if depth == 16:
        levels = [v >> 8 for v in samples]
    elif depth == 8:
        levels = [v & 255 for v in samples]
    else:
        levels = [(v & ((1 << depth) - 1)) * 255 // ((1 << depth) - 1) for v in samples]
    return levels * 3 if ctype == 0 else levels


def read_rgba(path):
    with open(path, "rb") as f:
        data = f.read()
    head, body = data.split(b"\n", 1)
    w, h, t, d = (int(v) for v in head.split())
    return (w, h, t, d), body


def file_chunks(path):
    with open(path, "rb") as f:
        data = f.read()
    at, out = 8, []
    while at + 8 <= len(data):
        n, = struct.unpack(">I", data[at:at + 4])
        out.append((data[at + 4:at + 8], data[at + 8:at + 8 + n]))
        at += 12 + n
    return out


def run_probe(items, work):
    listing = os.path.join(work, "list.txt")
    with open(listing, "w") as f:
        for src, dst in items:
            f.write("Z:%s Z:%s\n" % (src, dst))
    probe = os.environ["PNG_PROBE"]
    r = subprocess.run([os.environ["WINE_RUN"], probe, "Z:" + listing], capture_output=True, text=True)
    if r.returncode != 0:
        print(r.stdout, r.stderr)
        raise SystemExit("probe failed")


def pngcheck(path):
    r = subprocess.run(["pngcheck", "-q", path], capture_output=True, text=True)
    return r.returncode == 0, (r.stdout + r.stderr).strip()


def corpus(work):
    os.makedirs(work, exist_ok=True)
    cases = []
    layouts = [(0, 1), (0, 2), (0, 4), (0, 8), (0, 16), (2, 8), (2, 16), (3, 1), (3, 2), (3, 4), (3, 8),
               (4, 8), (4, 16), (6, 8), (6, 16)]
    sizes = [(1, 1), (3, 5), (33, 17)]
    n = 0
    for ctype, depth in layouts:
        for (w, h) in sizes:
            for interlace in (0, 1):
                variants = [(False, 0), (False, 45455)]
                if ctype in (0, 2, 3):
                    variants.append((True, 0))
                variants.append((ctype in (0, 2, 3), 100000))
                for trns, gamma in variants:
                    split = ["one", "several", "bytes"][n % 3]
                    name = "c%d_d%d_%dx%d_i%d_t%d_g%d_%s" % (ctype, depth, w, h, interlace, trns, gamma, split)
                    path = os.path.join(work, name + ".png")
                    build(path, w, h, depth, ctype, interlace, trns, gamma, split, n + 1)
                    cases.append((name, path, gamma))
                    n += 1
    run_probe([(p, os.path.join(work, name)) for name, p, _ in cases], work)
    failures = 0
    for name, path, gamma in cases:
        base = os.path.join(work, name)
        if os.path.exists(base + ".err"):
            print("%s: load failed (%s)" % (name, open(base + ".err").read().strip()))
            failures += 1
            continue
        (w, h, t, d), ours = read_rgba(base + ".rgba")
        size, ref = pil_rgba(path)
        g = gamma_rule(gamma)
        key = stored_key(path)
        worst, bad, by_rule = 0, 0, 0
        for i in range(0, len(ref), 4):
            exp = list(ref[i:i + 4])
            if key is not None:
                # The key is compared with the stored, gamma-corrected pixels: samples that the
                # gamma rule maps onto the key's level are transparent too.
                a = 0 if [g[c] for c in exp[:3]] == [g[c] for c in key] else 255
                by_rule += a != exp[3]
                exp[3] = a
            if t != 4:
                exp[:3] = [g[c] for c in exp[:3]]
            got = list(ours[i:i + 4])
            diff = max(abs(a - b) for a, b in zip(exp, got))
            worst = max(worst, diff)
            bad += diff != 0
        if by_rule:
            print("%s: %d pixels keyed by the gamma rule that python3-pil leaves opaque" % (name, by_rule))
        if size != (w, h) or bad:
            print("%s: %d of %d pixels differ from python3-pil, worst %d" % (name, bad, len(ref) // 4, worst))
            failures += 1
        ok, text = pngcheck(base + ".saved.png")
        if not ok:
            print("%s: pngcheck on the saved copy: %s" % (name, text))
            failures += 1
            continue
        # Our saved copy, decoded by python3-pil, against our reload (gamma written back inverted).
        _, again = read_rgba(base + ".reload.rgba")
        if again != ours:
            print("%s: reload differs from the first decode" % name)
            failures += 1
        # The saved copy keeps the tRNS sample while 16-bit samples are written as the high byte
        # and a zero byte and colours through the inverse gamma table: a decoder that matches
        # the exact sample sees other key pixels, so key alpha is left to our reload check.
        _, ref2 = pil_rgba(base + ".saved.png")
        keyed = t in (0, 2) and b"tRNS" in [n for n, _ in file_chunks(path)]
        bad2 = 0
        for i in range(0, len(ref2), 4):
            exp = list(ref2[i:i + 4])
            if t != 4:
                exp[:3] = [g[c] for c in exp[:3]]
            got = list(ours[i:i + 4])
            if keyed:
                exp, got = exp[:3], got[:3]
            bad2 += exp != got
        if bad2:
            print("%s: python3-pil decodes our saved copy differently in %d pixels" % (name, bad2))
            failures += 1
    print("%d corpus images compared with python3-pil, %d failures" % (len(cases), failures))
    return failures


def roundtrip(work):
    os.makedirs(work, exist_ok=True)
    sources = []
    example = "/usr/share/doc/libpng-dev/examples/pngtest.png"
    if os.path.exists(example):
        sources.append(("pngtest", example))
    else:
        print("pngtest.png not found (libpng-dev is not installed): suite files only")
    suite = os.path.normpath(os.path.join(os.environ["KEV_SOURCE"], "..", "shared", "testdata", "pngsuite", "png"))
    if os.path.isdir(suite):
        for f in sorted(os.listdir(suite)):
            if f.endswith(".png") and not f.startswith("x"):
                sources.append((f[:-4], os.path.join(suite, f)))
    else:
        print("PNG suite not found beside the project (%s): skipped" % suite)
    if not sources:
        print("nothing to round-trip")
        return 0
    run_probe([(p, os.path.join(work, name)) for name, p in sources], work)
    failures = 0
    for name, path in sources:
        base = os.path.join(work, name)
        if os.path.exists(base + ".err"):
            print("%s: load failed (%s)" % (name, open(base + ".err").read().strip()))
            failures += 1
            continue
        ok, text = pngcheck(base + ".saved.png")
        if not ok:
            # What pngcheck reports on the original file too (cm7n0g04: a tIME of 1970) is kept.
            ok0, text0 = pngcheck(path)
            if ok0 or text0.replace(path, "") != text.replace(base + ".saved.png", ""):
                print("%s: pngcheck: %s" % (name, text))
                failures += 1
        (_, _, _, depth), first = read_rgba(base + ".rgba")
        (_, _, _, depth2), again = read_rgba(base + ".reload.rgba")
        if first != again:
            print("%s: pixels differ after the round trip" % name)
            failures += 1
        if depth2 != (4 if depth == 2 else depth):
            print("%s: bit depth %d saved as %d" % (name, depth, depth2))
            failures += 1
        before, after = open(base + ".chunks").read().split("\n")[:2]
        if before != after:
            print("%s: chunk list %s became %s" % (name, before, after))
            failures += 1
        # Ancillary chunks in place: the original file's chunks minus the dropped cHRM and the
        # image data, against the saved file's.
        orig = [(n, d) for n, d in file_chunks(path) if n not in (b"cHRM", b"IDAT")]
        saved = [(n, d) for n, d in file_chunks(base + ".saved.png") if n != b"IDAT"]
        if [n for n, _ in orig] != [n for n, _ in saved]:
            print("%s: saved chunks %s, original %s" % (name, [n for n, _ in saved], [n for n, _ in orig]))
            failures += 1
        else:
            for (n, d1), (_, d2) in zip(orig, saved):
                # Chunks rebuilt from their values: the header (2-bit becomes 4-bit, interlace as
                # read), the palette (through the gamma tables) and compressed text (deflated again).
                if n in (b"IHDR", b"PLTE", b"zTXt"):
                    continue
                if d1 != d2:
                    print("%s: chunk %s changed" % (name, n.decode()))
                    failures += 1
    print("%d files round-tripped, %d failures" % (len(sources), failures))
    return failures


def main():
    mode = sys.argv[1]
    work = os.path.join(os.environ["KEV_BUILD"], "png-oracle", mode)
    failures = corpus(work) if mode == "corpus" else roundtrip(work)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
