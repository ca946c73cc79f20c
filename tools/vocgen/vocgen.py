#!/usr/bin/python3
"""Writes "Void of Course.orvia": the Moon's void-of-course periods in universal time.

A period runs from the Moon's last Ptolemaic aspect (0, 60, 90, 120, 180 degrees) to the Sun,
Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune or Pluto until the Moon enters the next
sign. Longitudes are geocentric apparent ecliptic longitudes of date (python3-ephem).

    /usr/bin/python3 tools/vocgen/vocgen.py [first-year last-year] [output]
"""
import datetime
import math
import sys

import ephem

BODIES = [ephem.Sun, ephem.Mercury, ephem.Venus, ephem.Mars, ephem.Jupiter, ephem.Saturn,
          ephem.Uranus, ephem.Neptune, ephem.Pluto]
ASPECTS = [0.0, 60.0, -60.0, 90.0, -90.0, 120.0, -120.0, 180.0]
HOUR = 1.0 / 24.0
RULE = "Moon's last Ptolemaic aspect until its next sign, in UT"


def longitude(body, date):
    body.compute(date)
    eq = ephem.Equatorial(body.g_ra, body.g_dec, epoch=date)
    return math.degrees(ephem.Ecliptic(eq, epoch=date).lon)


def wrap180(x):
    return (x + 180.0) % 360.0 - 180.0


def bisect(f, a, b, fa):
    """Root of f in [a, b] where f changes sign; f(a) = fa. To about a second."""
    for _ in range(40):
        if b - a < 1e-5:
            break
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return 0.5 * (a + b)


def ingresses(moon, start, end):
    out = []
    t, lon = start, longitude(moon, start)
    while t < end:
        t2 = t + HOUR
        lon2 = longitude(moon, t2)
        if int(lon2 // 30) != int(lon // 30):
            edge = 30.0 * int(lon2 // 30)
            f = lambda d: wrap180(longitude(moon, d) - edge)
            out.append(bisect(f, t, t2, f(t)))
        t, lon = t2, lon2
    return out


def aspects(moon, start, end):
    out = []
    bodies = [b() for b in BODIES]
    t = start
    prev = None
    while t < end:
        m = longitude(moon, t)
        now = [m - longitude(b, t) for b in bodies]
        if prev is not None:
            for k, body in enumerate(bodies):
                for a in ASPECTS:
                    d0, d1 = wrap180(prev[k] - a), wrap180(now[k] - a)
                    if (d0 < 0) != (d1 < 0) and abs(d0) < 30 and abs(d1) < 30:
                        f = lambda d: wrap180(longitude(moon, d) - longitude(body, d) - a)
                        out.append(bisect(f, t - HOUR, t, d0))
        prev = now
        t += HOUR
    return sorted(out)


def periods(first_year, last_year):
    start = ephem.Date(datetime.datetime(first_year, 1, 1)) - 10
    end = ephem.Date(datetime.datetime(last_year + 1, 1, 1)) + 10
    moon = ephem.Moon()
    ins = ingresses(moon, start, end)
    asp = aspects(moon, start - 5, end)
    result = []
    prev_ingress = None
    for t in ins:
        before = [a for a in asp if a < t]
        s = before[-1]
        if prev_ingress is not None and s < prev_ingress and result:
            # No aspect in the whole sign: the period goes on through it.
            result[-1] = (result[-1][0], t)
        else:
            result.append((s, t))
        prev_ingress = t
    lo = ephem.Date(datetime.datetime(first_year, 1, 1))
    hi = ephem.Date(datetime.datetime(last_year + 1, 1, 1))
    return [(s, e) for s, e in result if lo <= s < hi]


def moment_text(d):
    t = ephem.Date(d).datetime()
    t = (t + datetime.timedelta(seconds=30)).replace(second=0, microsecond=0)
    h = t.hour % 12 or 12
    return "%d/%d/%d %d:%02d %s" % (t.month, t.day, t.year, h, t.minute, "PM" if t.hour >= 12 else "AM")


def main(argv):
    first, last = 2026, 2029
    out = "assets/voc/Void of Course.orvia"
    args = argv[1:]
    if len(args) >= 2 and args[0].isdigit():
        first, last = int(args[0]), int(args[1])
        args = args[2:]
    if args:
        out = args[0]
    lines = ["0", RULE, "%d/12" % last]
    for s, e in periods(first, last):
        lines += [moment_text(s), moment_text(e), ""]
    with open(out, "w", encoding="ascii", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
    print("%s: %d periods" % (out, (len(lines) - 3) // 3))


if __name__ == "__main__":
    main(sys.argv)
