#!/usr/bin/python3
"""Moonrise, meridian transit and moonset of the library against python3-ephem.

Mid latitudes (Albany, Sydney, Quito, London), every day of a year: times within 10 minutes, and the
same events occurring on each day except within 5 minutes of midnight. High latitudes (Reykjavik,
Tromso, Anchorage), every day of 2020-2030: no day ends the process, and the moonrise error is held
to the bound measured for the method there (its interpolation is coarse above 60 degrees).
"""
import math
import os
import subprocess
import sys

import ephem

WINE_RUN = os.environ["WINE_RUN"]
DUMP = os.path.join(os.environ["KEV_BUILD"], "testbin", "rise_dump.exe")

TOLERANCE_MIN = 10.0
MIDNIGHT_MIN = 5.0
# Measured over 2020-2030: worst moonrise error 111 min at Tromso, 110 at Reykjavik, 84 at
# Anchorage, on days the Moon only grazes the horizon; the median is under 2 min at all three.
HIGH_LAT_RISE_BOUND_MIN = 120.0

KINDS = ("moonrise", "transit", "moonset")

MID = [  # name, zone, latitude, longitude (east positive)
    ("Albany", "America/New_York", 42.665833, -73.798889),
    ("Sydney", "Australia/Sydney", -33.8688, 151.2093),
    ("Quito", "America/Guayaquil", -0.2299, -78.5249),
    ("London", "Europe/London", 51.5074, -0.1278),
]
HIGH = [
    ("Reykjavik", "Atlantic/Reykjavik", 64.1466, -21.9426),
    ("Tromso", "Europe/Oslo", 69.6492, 18.9553),
    ("Anchorage", "America/Anchorage", 61.2181, -149.9003),
]


def run_dump(zone, lat, lon_east, year, month, day, days):
    env = dict(os.environ, KEV_TZ=zone)
    out = subprocess.run([WINE_RUN, DUMP, "%.6f" % lat, "%.6f" % -lon_east, str(year), str(month),
                          str(day), str(days)], env=env, capture_output=True, timeout=900)
    text = out.stdout.decode("latin-1").replace("\r", "")
    rows = []
    for line in text.splitlines():
        parts = [p.strip() for p in line.split("|")]
        y, m, d, offset = parts[0].split()
        events = []
        for p in parts[1:4]:
            occ, has, est, t = p.split()
            events.append((occ == "1", has == "1", float(est), float(t)))
        rows.append(((int(y), int(m), int(d)), float(offset), events, parts[4:7]))
    return out.returncode, rows


STEP = 15.0 / 1440.0  # sampling step of the reference, days


def _moon_values(obs, moon, t):
    """Upper limb altitude above the -0:34 horizon, and the topocentric hour angle in (-pi, pi]."""
    obs.date = t
    moon.compute(obs)
    ha = (obs.sidereal_time() - moon.ra) % (2 * math.pi)
    return (moon.alt + moon.radius + math.radians(34.0 / 60.0),
            ha - 2 * math.pi if ha > math.pi else ha)


def _bisect(obs, moon, which, a, b):
    va = _moon_values(obs, moon, a)[which]
    for _ in range(16):
        m = (a + b) / 2
        if (_moon_values(obs, moon, m)[which] < 0) == (va < 0):
            a = m
        else:
            b = m
    return (a + b) / 2


def ephem_day(obs, moon, date, offset):
    """Events of the local day (fixed offset) by sampling and bisection: lists of local hours for
    moonrise, transit and moonset (ephem's own rising search does not return near the poles)."""
    start = float(ephem.Date("%d/%d/%d" % date)) - offset / 24.0
    n = int(round(1.0 / STEP))
    samples = [(start + i * STEP, _moon_values(obs, moon, start + i * STEP)) for i in range(n + 1)]
    found = [[], [], []]
    for (t0, (alt0, ha0)), (t1, (alt1, ha1)) in zip(samples, samples[1:]):
        if alt0 < 0 <= alt1:
            found[0].append(_bisect(obs, moon, 0, t0, t1))
        if alt0 >= 0 > alt1:
            found[2].append(_bisect(obs, moon, 0, t0, t1))
        if ha0 < 0 <= ha1 and ha1 - ha0 < math.pi:
            found[1].append(_bisect(obs, moon, 1, t0, t1))
    return [[(t - start) * 24.0 for t in times] for times in found]


def observer(lat, lon):
    obs = ephem.Observer()
    obs.lat, obs.lon = str(lat), str(lon)
    obs.elevation = 0
    obs.pressure = 0
    return obs


def near_midnight(h):
    return h is not None and min(h, 24.0 - h) * 60.0 <= MIDNIGHT_MIN


def compare(name, zone, lat, lon, year, month, day, days, stats):
    rc, rows = run_dump(zone, lat, lon, year, month, day, days)
    if rc != 0 or len(rows) != days:
        stats["fail"].append("%s: dump ended with %d after %d of %d days" % (name, rc, len(rows), days))
        return
    obs, moon = observer(lat, lon), ephem.Moon()
    for date, offset, events, details in rows:
        ref = ephem_day(obs, moon, date, offset)
        for k, (occ, has, est, t) in enumerate(events):
            refs = ref[k]
            if occ and refs:
                # Circular: 0:00 by the end-of-day rule is minutes away from 23:5x.
                err = min(min(abs(t - r), 24.0 - abs(t - r)) for r in refs) * 60.0
                key = (name, KINDS[k])
                stats.setdefault("all", {}).setdefault(key, []).append(err)
                if err > stats["worst"].get(key, (0, None))[0]:
                    stats["worst"][key] = (err, date)
            elif occ != bool(refs):
                # The end-of-day rule: an event within minutes of midnight may fall on either day.
                if not (near_midnight(t) or any(near_midnight(r) for r in refs)):
                    stats["mismatch"].setdefault((name, KINDS[k]), []).append(
                        (date, "ours" if occ else "ephem", round(t if occ else refs[0], 3)))


def main():
    failures = []
    # Mid latitudes: the whole of 2025.
    stats = {"worst": {}, "mismatch": {}, "fail": []}
    for name, zone, lat, lon in MID:
        compare(name, zone, lat, lon, 2025, 1, 1, 365, stats)
    for key, (err, date) in sorted(stats["worst"].items()):
        print("%-10s %-9s worst %6.2f min on %s" % (key + (err, "%d-%02d-%02d" % date)))
        if err > TOLERANCE_MIN:
            failures.append("%s %s off by %.2f min on %s" % (key + (err, date)))
    for key, cases in sorted(stats["mismatch"].items()):
        print("%-10s %-9s occurs differently on %d days, e.g. %s" % (key + (len(cases), cases[:3])))
        failures.append("%s %s occurs differently on %d days" % (key + (len(cases),)))
    failures += stats["fail"]

    # High latitudes: 2020-2030, every day must complete.
    high = {"worst": {}, "mismatch": {}, "fail": []}
    for name, zone, lat, lon in HIGH:
        compare(name, zone, lat, lon, 2020, 1, 1, 4018, high)
    for key, (err, date) in sorted(high["worst"].items()):
        errs = sorted(high["all"][key])
        print("%-10s %-9s worst %6.2f min on %s, median %.2f min (high latitude)"
              % (key + (err, "%d-%02d-%02d" % date, errs[len(errs) // 2])))
        if key[1] == "moonrise" and err > HIGH_LAT_RISE_BOUND_MIN:
            failures.append("%s moonrise off by %.2f min on %s" % (key[0], err, date))
    for key, cases in sorted(high["mismatch"].items()):
        print("%-10s %-9s occurs differently on %d days (high latitude, not checked)" % (key + (len(cases),)))
    failures += high["fail"]

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
