#!/usr/bin/python3
"""Exports a year of phases in each language through the built library and checks the vCalendar
file with python3-vobject, the event times with python3-ephem, and the text list and handheld
records against the vCalendar events."""
import datetime
import os
import quopri
import re
import subprocess
import sys
import zoneinfo

import ephem
import vobject

BUILD = os.environ["KEV_BUILD"]
DIST = os.environ["KEV_DIST"]
WINE_RUN = os.environ["WINE_RUN"]
ZONE = zoneinfo.ZoneInfo("America/New_York")
# Event times: the library's series carries no dynamical-time correction and truncates minutes.
TOLERANCE_MIN = 6.0

# Phase index 0, 2, 4, 6 per language; full moons get the Moon word except in Japanese and German.
NAMES = [
    ["New", "First Quarter", "Full Moon", "Last Quarter"],
    ["Nouvelle", "Premier quartier", "Pleine Lune", "Dernier quartier"],
    ["Shin", "Jougen no", "Mangetsu", "Kagen no"],
    ["Neumond", "Viertelmond", "Vollmond", "Dreiviertelmond"],
    ["Nueva", "Primer Cuarto", "Llena Luna", "Cuarto Menguante"],
    ["Nuovo", "Primo Quarto", "Piena Luna", "Ultimo Quarto"],
    ["Noa", "Kerroo", "Mullagh Eayst", "Kerroo s'Jerree ny H"],
]


def win_path(path):
    return "Z:" + path.replace("/", "\\")


def run_export(language, year, fmt, local, path):
    if os.path.exists(path):
        os.remove(path)
    cmd = [WINE_RUN, os.path.join(BUILD, "testbin", "export_year.exe"),
           win_path(os.path.join(DIST, "Kevrant.dll")), str(language), str(year), str(fmt),
           str(local), win_path(path)]
    subprocess.run(cmd, check=True, stdin=subprocess.DEVNULL, timeout=120)
    with open(path, "rb") as f:
        return f.read()


def decode_description(raw_line):
    """The QUOTED-PRINTABLE value decoded as Windows-1252; also checks it is plain QP text."""
    value = raw_line.split(b":", 1)[1]
    assert all(32 <= b < 127 for b in value), raw_line
    assert re.fullmatch(rb"([^=]|=[0-9A-F]{2})*", value), raw_line
    return quopri.decodestring(value).decode("cp1252")


def utf8_qp(text):
    return "".join(c if (32 <= ord(c) < 127 and c != "=") else
                   "".join("=%02X" % b for b in c.encode("utf-8")) for c in text)


def parse_vcalendar(data):
    assert data.startswith(b"BEGIN:vCalendar\r\n"), data[:40]
    assert b"\n" not in data.replace(b"\r\n", b""), "bare line feed"
    lines = data.split(b"\r\n")
    assert lines[3] == b"VERSION:1.0" and lines[2].startswith(b"PRODID:"), lines[:5]
    descriptions = [decode_description(l) for l in lines if l.startswith(b"DESCRIPTION;")]
    # The parser decodes quoted-printable as UTF-8: hand it the cp1252 text re-encoded.
    text_lines = []
    for l in lines:
        if l.startswith(b"DESCRIPTION;"):
            prefix = l.split(b":", 1)[0].decode("ascii")
            text_lines.append(prefix + ":" + utf8_qp(decode_description(l)))
        else:
            text_lines.append(l.decode("cp1252"))
    cal = vobject.readOne("\r\n".join(text_lines))
    events = []
    for i, ev in enumerate(cal.contents.get("vevent", [])):
        start = ev.dtstart.value
        if isinstance(start, str):
            start = datetime.datetime.strptime(start, "%Y%m%dT%H%M%S")
        assert ev.description.value == descriptions[i], (ev.description.value, descriptions[i])
        assert ev.categories.value in (["Miscellaneous", "Moon Event"], ["Miscellaneous;Moon Event"]), ev.categories.value
        events.append({"summary": ev.summary.value, "description": ev.description.value,
                       "start": start.replace(tzinfo=None)})
    return events


def ephem_quarters(year):
    """Local times of every quarter from 1 January of the year to the end of January after it."""
    start = datetime.datetime(year, 1, 1, tzinfo=ZONE).astimezone(datetime.timezone.utc)
    end = datetime.datetime(year + 1, 2, 1, tzinfo=ZONE).astimezone(datetime.timezone.utc)
    finders = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
               ephem.next_last_quarter_moon]
    events = []
    for kind, find in enumerate(finders):
        d = ephem.Date(start.replace(tzinfo=None))
        while True:
            d = find(d)
            t = ephem.Date(d).datetime().replace(tzinfo=datetime.timezone.utc)
            if t >= end:
                break
            events.append((t.astimezone(ZONE).replace(tzinfo=None), kind))
            d = ephem.Date(d + 1)
    return sorted(events)


def clock_text(hour, minute):
    return "%d:%02d %s" % (hour % 12 or 12, minute, "AM" if hour < 12 else "PM")


def dst_switch_day(d):
    return ZONE.utcoffset(datetime.datetime(d.year, d.month, d.day)) != \
        ZONE.utcoffset(datetime.datetime(d.year, d.month, d.day) + datetime.timedelta(days=1))


def check_language(language, year, work):
    failures = []
    vcs = run_export(language, year, 0, 0, os.path.join(work, "export-%d.vcs" % language))
    txt = run_export(language, year, 1, 0, os.path.join(work, "export-%d.txt" % language))
    rec = run_export(language, year, 2, 1, os.path.join(work, "PhaseCache-%d.Orvia" % language))
    events = parse_vcalendar(vcs)
    reference = ephem_quarters(year)
    if len(events) != len(reference):
        failures.append("language %d: %d events, ephem %d" % (language, len(events), len(reference)))
        return failures, 0.0
    months = sorted({(e["start"].year, e["start"].month) for e in events})
    if months[0] != (year, 1) or months[-1] != (year + 1, 1) or len(months) != 13:
        failures.append("language %d: months %s" % (language, months))
    worst = 0.0
    for ev, (t, kind) in zip(events, reference):
        name = NAMES[language][kind]
        if ev["summary"] != name:
            failures.append("summary %r, expected %r" % (ev["summary"], name))
        s = ev["start"]
        if s.second != 0:
            failures.append("seconds in %s" % s)
        expected_desc = "%s at %s" % (name, clock_text(s.hour, s.minute))
        if ev["description"] != expected_desc:
            failures.append("description %r, expected %r" % (ev["description"], expected_desc))
        err = abs((s - t).total_seconds()) / 60.0
        if dst_switch_day(t):
            err = min(err, abs(abs((s - t).total_seconds()) - 3600) / 60.0)
        worst = max(worst, err)
        if err > TOLERANCE_MIN:
            failures.append("%s at %s, ephem %s (%.1f min)" % (name, s, t, err))
    # The text list: one line per event, an empty line after each month.
    lines = txt.decode("cp1252").split("\r\n")
    assert lines[-1] == "", "text list ends without CRLF"
    listed = [l for l in lines if l]
    if len(listed) != len(events) or lines.count("") != 14:
        failures.append("text list: %d lines, %d empty" % (len(listed), lines.count("")))
    for line, ev in zip(listed, events):
        s = ev["start"]
        date = "%s, %s %d, %d" % (s.strftime("%a"), s.strftime("%B"), s.day, s.year)
        expected = "%s - %s at %s" % (ev["summary"], date, clock_text(s.hour, s.minute))
        if line != expected:
            failures.append("text line %r, expected %r" % (line, expected))
    # The handheld records, field by field.
    if len(rec) != 13 * 190:
        failures.append("records: %d bytes" % len(rec))
        return failures, worst
    slots = []
    for m in range(13):
        record = rec[m * 190:(m + 1) * 190]
        for i in range(5):
            slot = record[i * 38:(i + 1) * 38]
            if slot == bytes(38):
                continue
            name = slot[:31].split(b"\0", 1)[0].decode("cp1252")
            if slot[31:32] == b"\0" or any(slot[len(name.encode("cp1252")):31]):
                failures.append("record %d slot %d: name field %r" % (m, i, slot[:31]))
            slots.append((m, name, slot[31:32].decode(), slot[32:34].decode(), slot[34:36].decode(),
                          slot[36:38].decode()))
    if len(slots) != len(events):
        failures.append("records hold %d events, vCalendar %d" % (len(slots), len(events)))
    for (m, name, digit, day, hour, minute), ev, (_, kind) in zip(slots, events, reference):
        s = ev["start"]
        month_of_record = 1 if m == 12 else m + 1
        got = (month_of_record, name, digit, day, hour, minute)
        expected = (s.month, ev["summary"][:30], str(2 * kind), "%02d" % s.day, "%02d" % s.hour,
                    "%02d" % s.minute)
        if got != expected:
            failures.append("record %r, expected %r" % (got, expected))
    return failures, worst


def main():
    work = os.path.join(BUILD, "oracle-export")
    os.makedirs(work, exist_ok=True)
    failures = []
    for language in range(7):
        year = 2024 + language
        f, worst = check_language(language, year, work)
        print("language %d, year %d: worst time difference %.2f min (threshold %.1f)" %
              (language, year, worst, TOLERANCE_MIN))
        failures += f
    for f in failures[:40]:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
