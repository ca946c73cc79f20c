#!/usr/bin/env python3
"""Writes the place files Places/<Area>.Orvia from assets/places/places.txt.

Each file is Windows-1252 text, one "Name@Latitude@Longitude" line per town in the place text
form (42\xb0 39' 57" N), lines ending in CR LF, no blank lines. A coordinate out of range, a
field that is not a whole number, a name holding "@" or a character outside the code page stops
the generator with an error.

Usage: make_places.py [TABLE] [OUTPUT_FOLDER]
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(ROOT, "assets", "places", "places.txt")
OUT = os.path.join(ROOT, "assets", "places", "Places")

FIELD = re.compile(r"^(0|[1-9]\d{0,2}) (0|[1-9]\d?) (0|[1-9]\d?) ([NSEW])$")


def place_text(field, longitude, where):
    m = FIELD.match(field)
    if not m:
        raise ValueError(f"{where}: '{field}' is not 'degrees minutes seconds letter'")
    d, mi, s, letter = int(m.group(1)), int(m.group(2)), int(m.group(3)), m.group(4)
    if letter not in ("EW" if longitude else "NS"):
        raise ValueError(f"{where}: letter {letter} for a {'longitude' if longitude else 'latitude'}")
    if mi >= 60 or s >= 60 or d * 3600 + mi * 60 + s > (180 if longitude else 90) * 3600:
        raise ValueError(f"{where}: {field} is out of range")
    # Written without leading zeros, this is the form the dialog's normaliser gives back unchanged.
    return f"{d}\u00b0 {mi}' {s}\" {letter}"


def encode(text, where):
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError:
        raise ValueError(f"{where}: '{text}' is outside Windows-1252")


def read_table(path):
    areas = {}
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"{path}:{n}"
            parts = [p.strip() for p in line.split("|")]
            if len(parts) != 4:
                raise ValueError(f"{where}: four fields expected")
            area, name, lat, lon = parts
            for t in (area, name):
                if not t or "@" in t or any(c in t for c in '\\/:*?"<>|'):
                    raise ValueError(f"{where}: '{t}' cannot be an area or town name")
                encode(t, where)
            areas.setdefault(area, []).append(
                (name, place_text(lat, False, where), place_text(lon, True, where)))
    return areas


def main(argv):
    table = argv[1] if len(argv) > 1 else TABLE
    out = argv[2] if len(argv) > 2 else OUT
    try:
        areas = read_table(table)
    except ValueError as e:
        print(f"make_places: {e}", file=sys.stderr)
        return 1
    os.makedirs(out, exist_ok=True)
    for area, towns in sorted(areas.items()):
        data = b"".join(encode("@".join(t), area) + b"\r\n" for t in towns)
        with open(os.path.join(out, encode(area, area).decode("cp1252") + ".Orvia"), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
