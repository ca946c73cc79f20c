#!/usr/bin/python3
"""Compares the library's lunar mansions, planets and cycles with python3-ephem and known values,
and checks the void-of-course file against its format and an independent scan of one month.

    check_extra.py <oracle_extra_dump.exe> <Void of Course.orvia>
"""
import datetime
import math
import os
import subprocess
import sys

import ephem

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run_dump(exe):
    wine = os.environ.get("WINE_RUN")
    cmd = [wine, exe] if wine else [exe]
    out = subprocess.run(cmd, check=True, capture_output=True, text=True, timeout=300).stdout
    return [line.split() for line in out.splitlines() if line.strip()]


def ecl_lon(body, date, epoch):
    eq = ephem.Equatorial(body.g_ra, body.g_dec, epoch=date)
    return math.degrees(ephem.Ecliptic(eq, epoch=epoch).lon)


def angle_diff(a, b):
    return abs((a - b + 180.0) % 360.0 - 180.0)


PLANETS = [ephem.Venus, ephem.Mars, ephem.Jupiter, ephem.Saturn, ephem.Mercury]
NAMES = ["Venus", "Mars", "Jupiter", "Saturn", "Mercury"]

# Worst errors of the methods against ephem over the dump program's grid, measured, with some room.
# Mansion start: 0.165 deg (Alcyone's 1970 place is given to 3h45m, about 35 s of time short).
# Planet places (epoch-1980 elements without perturbations), degrees of sky: Venus 0.145, Mars 2.14
# (near opposition), Jupiter 0.22, Saturn 0.27, Mercury 2.21. Rise, transit and set with one place
# for the whole day, minutes: Venus 6.2, Mars 6.4, Jupiter 1.9, Saturn 1.6, Mercury 12.2.
MANZIL_TOL = 0.2
PLACE_TOL = {"Venus": 0.25, "Mars": 2.5, "Jupiter": 0.3, "Saturn": 0.35, "Mercury": 2.6}
LON_TOL = PLACE_TOL
RISESET_TOL = {"Venus": 8.0, "Mars": 12.0, "Jupiter": 3.0, "Saturn": 3.0, "Mercury": 15.0}


def check_manzil(rows):
    worst = 0.0
    alcyone = ephem.star("Alcyone")
    for _, y, m, lon in rows:
        d = ephem.Date(datetime.datetime(int(y), int(m), 1))
        alcyone.compute(d)
        err = angle_diff(float(lon), ecl_lon(alcyone, d, d))
        worst = max(worst, err)
    print("mansion start vs Alcyone: worst %.4f deg" % worst)
    check(worst < MANZIL_TOL, "mansion start off by %.4f deg" % worst)


def check_planets(rows):
    worst = {n: [0.0, 0.0] for n in NAMES}
    for _, y, m, d, p, lon, lat, ra, dec in rows:
        p = int(p)
        date = ephem.Date(datetime.datetime(int(y), int(m), int(d)))
        body = PLANETS[p]()
        body.compute(date)
        # Place of date: angular distance between the two right ascension/declination pairs.
        sep = math.degrees(ephem.separation((float(ra) * math.pi / 12, math.radians(float(dec))),
                                            (body.g_ra, body.g_dec)))
        # Longitude in the frame of 1980, as the method gives it.
        lerr = angle_diff(float(lon), ecl_lon(body, date, "1980"))
        w = worst[NAMES[p]]
        w[0], w[1] = max(w[0], sep), max(w[1], lerr)
    for n in NAMES:
        print("%-8s place worst %.3f deg, longitude worst %.3f deg" % (n, worst[n][0], worst[n][1]))
        check(worst[n][0] < PLACE_TOL[n], "%s place off by %.3f deg" % (n, worst[n][0]))
        check(worst[n][1] < LON_TOL[n], "%s longitude off by %.3f deg" % (n, worst[n][1]))


def nearest_event(obs, body, when, kind):
    # The events of three days around the moment, found forward from a day and a half before it.
    step = {"transit": lambda: obs.next_transit(body),
            "rise": lambda: obs.next_rising(body, use_center=True),
            "set": lambda: obs.next_setting(body, use_center=True)}[kind]
    obs.date = ephem.Date(when - 1.5)
    cands = []
    for _ in range(4):
        ev = step()
        cands.append(ev)
        obs.date = ephem.Date(ev + 1.0 / 1440)
    return min(cands, key=lambda c: abs(c - when))


def check_riseset(rows):
    worst = {n: 0.0 for n in NAMES}
    count = 0
    for _, y, m, d, lat, west, p, rise, transit, sett in rows:
        p = int(p)
        obs = ephem.Observer()
        obs.lat, obs.lon = str(float(lat)), str(-float(west))
        obs.elevation, obs.pressure, obs.horizon = 0, 0, "0"
        day = ephem.Date(datetime.datetime(int(y), int(m), int(d)))
        body = PLANETS[p]()
        for kind, hours in (("rise", rise), ("transit", transit), ("set", sett)):
            h = float(hours)
            if h in (88.0, 99.0):
                failures.append("unexpected sentinel at latitude %s" % lat)
                continue
            when = ephem.Date(day + h / 24.0)
            ev = nearest_event(obs, body, when, kind)
            err = abs(ev - when) * 1440.0
            worst[NAMES[p]] = max(worst[NAMES[p]], err)
            count += 1
    for n in NAMES:
        print("%-8s rise/transit/set worst %.1f min" % (n, worst[n]))
        check(worst[n] < RISESET_TOL[n], "%s rise/transit/set off by %.1f min" % (n, worst[n]))
    check(count > 0, "no rise/set rows")


# Known values: Golden Number (Y mod 19 + 1), the Gregorian epact (the library shows 0 as 30 and
# 24 as 25), the year's animal of the twelve-year cycle.
KNOWN_CYCLES = {
    2000: (6, 25, "Tatsu~ (Dragon)"),
    2019: (6, 25, "Inoshishi~ (Boar)"),
    2020: (7, 5, "Ne~ (Mouse)"),
    2023: (10, 8, "Usagi~ (Rabbit)"),
    2024: (11, 19, "Tatsu~ (Dragon)"),
    2025: (12, 30, "Mi~ (Snake)"),
    2026: (13, 11, "Uma~ (Horse)"),
    2027: (14, 22, "Hitsuji~ (Sheep)"),
    2030: (17, 26, "Inu~ (Dog)"),
    2031: (18, 6, "Inoshishi~ (Boar)"),
    2100: (11, 19, "Saru~ (Monkey)"),  # solar and lunar corrections cancel
}


def check_cycles(rows):
    seen = 0
    for r in rows:
        y, golden, epact = int(r[1]), int(r[2]), int(r[3])
        line = " ".join(r[4:])
        if y not in KNOWN_CYCLES:
            continue
        g, e, animal = KNOWN_CYCLES[y]
        check(golden == g, "%d Golden Number %d, known %d" % (y, golden, g))
        check(epact == e, "%d epact %d, known %d" % (y, epact, e))
        check(line.endswith("~" + animal + "."), "%d year name: %s" % (y, line))
        seen += 1
    check(seen == len(KNOWN_CYCLES), "cycles rows missing")


# ---- The void-of-course file ----

def parse_moment(line):
    date, time, marker = line.split(" ")
    mo, da, yr = (int(x) for x in date.split("/"))
    hh, mi = (int(x) for x in time.split(":"))
    assert marker in ("AM", "PM") and 1 <= hh <= 12 and 0 <= mi <= 59
    if marker == "PM" and hh != 12:
        hh += 12
    if marker == "AM" and hh == 12:
        hh = 0
    return datetime.datetime(yr, mo, da, hh, mi)


def read_voc(path):
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("ascii")
    check(text.endswith("\r\n") and "\n" not in text.replace("\r\n", ""), "voc file line ends are not CRLF")
    lines = text.split("\r\n")[:-1]
    check(lines[0] == "0", "voc bias is not 0")
    check(0 < len(lines[1]) <= 60 and 0 < len(lines[2]) <= 60, "voc header lines")
    body = lines[3:]
    check(len(body) % 3 == 0, "voc period lines not in threes")
    periods = []
    for i in range(0, len(body) - 2, 3):
        check(body[i + 2] == "", "voc separator line %d not blank" % (i + 6))
        periods.append((parse_moment(body[i]), parse_moment(body[i + 1])))
    table_lines = 5 + 3 * len(periods)
    print("voc file: %d periods, %d table lines" % (len(periods), table_lines))
    check(table_lines <= 2500, "voc table would hold %d lines" % table_lines)
    for a, b in periods:
        check(a < b, "voc period %s ends before it starts" % a)
    for (a, b), (c, d) in zip(periods, periods[1:]):
        check(b <= c, "voc periods overlap at %s" % c)
    first, last = periods[0][0], periods[-1][0]
    check(first.year == 2026 and first.month == 1, "voc file does not begin in January 2026")
    check(lines[2] == "%04d/%02d" % (last.year, last.month), "voc version %s, last month %s" % (lines[2], last))
    check(last.month == 12 and last.year - first.year + 1 >= 4, "voc file does not cover whole years")
    return periods


def lon_astrometric(body, d):
    # Astrometric place precessed to the date: another road than the generator's apparent place.
    body.compute(d)
    return math.degrees(ephem.Ecliptic(body, epoch=d).lon)


def scan_month(year, month):
    """A plain fixed-step scan with linear interpolation of every crossing."""
    step = 5.0 / 1440.0
    lo = ephem.Date(datetime.datetime(year, month, 1)) - 4
    hi = ephem.Date(datetime.datetime(year + (month == 12), month % 12 + 1, 1)) + 4
    moon = ephem.Moon()
    bodies = [b() for b in (ephem.Sun, ephem.Mercury, ephem.Venus, ephem.Mars, ephem.Jupiter,
                            ephem.Saturn, ephem.Uranus, ephem.Neptune, ephem.Pluto)]
    ingress, aspect = [], []
    prev = None
    t = lo
    while t < hi:
        m = lon_astrometric(moon, t)
        rel = [m - lon_astrometric(b, t) for b in bodies]
        if prev is not None:
            pm, prel = prev
            if int(m // 30) != int(pm // 30):
                edge = 30.0 * int(m // 30)
                a0 = (pm - edge + 180) % 360 - 180
                a1 = (m - edge + 180) % 360 - 180
                ingress.append(t - step + step * a0 / (a0 - a1))
            for r0, r1 in zip(prel, rel):
                for asp in (0, 60, -60, 90, -90, 120, -120, 180):
                    a0 = (r0 - asp + 180) % 360 - 180
                    a1 = (r1 - asp + 180) % 360 - 180
                    if (a0 < 0) != (a1 < 0) and abs(a0 - a1) < 10:
                        aspect.append(t - step + step * a0 / (a0 - a1))
        prev = (m, rel)
        t += step
    aspect.sort()
    out = []
    start = ephem.Date(datetime.datetime(year, month, 1))
    end = ephem.Date(datetime.datetime(year + (month == 12), month % 12 + 1, 1))
    for x in ingress:
        last = max(a for a in aspect if a < x)
        if start <= last < end:
            out.append((ephem.Date(last).datetime(), ephem.Date(x).datetime()))
    return out


def check_voc_month(periods, year, month):
    ours = [p for p in periods if p[0].year == year and p[0].month == month]
    theirs = scan_month(year, month)
    check(len(ours) == len(theirs), "voc %d/%d: %d periods, scan %d" % (year, month, len(ours), len(theirs)))
    worst = 0.0
    for (a, b), (c, d) in zip(ours, theirs):
        worst = max(worst, abs((a - c).total_seconds()), abs((b - d).total_seconds()))
    print("voc %d/%02d: %d periods, worst %.1f min against the second scan" % (year, month, len(ours), worst / 60))
    check(worst <= 300, "voc %d/%d off by %.1f min" % (year, month, worst / 60))


def main(argv):
    rows = run_dump(argv[1])
    kinds = {}
    for r in rows:
        kinds.setdefault(r[0], []).append(r)
    check_manzil(kinds.get("manzil", []))
    check_planets(kinds.get("planet", []))
    check_riseset(kinds.get("riseset", []))
    check_cycles(kinds.get("cycles", []))
    periods = read_voc(argv[2])
    check_voc_month(periods, 2026, 3)
    check_voc_month(periods, 2029, 11)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
