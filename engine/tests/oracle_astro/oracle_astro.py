#!/usr/bin/python3
"""Oracle test of the calendar, Moon position and phase computations against python3-ephem.

Runs the dump program (astro_dump.exe) under Wine in several zones and compares, for a few hundred
dates between 1950 and 2050: the phase times of each date's month (within 5 minutes), the Moon's
ecliptic longitude (within 0.3 degrees), the sign- and constellation-change hours (the first whole
hour after the ephemeris's change, give or take 40 minutes), the day's phase index (except on
days with a quarter within 40 minutes of a midnight), and the daylight-saving state of each event
against the zone database (in the years in which the zone's present rule holds).

usage: oracle_astro.py path/to/astro_dump.exe   (env: WINE_RUN)
"""
import bisect
import datetime as dt
import math
import multiprocessing
import os
import subprocess
import sys
from zoneinfo import ZoneInfo

import ephem

# zone, first year of the zone's present rule (the library applies the present rule to every year)
# zone, first year of the zone's present rule (the library applies the present rule to every year),
# place: latitude north positive, longitude west positive
ZONES = [
    ("America/New_York", 2007, 42.665833, 73.798889),   # Albany, New York
    ("Europe/London", 1996, 51.5074, 0.1278),
    ("Australia/Sydney", 2008, -33.8688, -151.2093),    # southern zone
    ("Asia/Tokyo", 1952, 35.6762, -139.6503),
    ("Atlantic/Reykjavik", 1969, 64.1466, 21.9426),     # above 60 degrees: the Sun is not compared
    ("Asia/Kolkata", 1946, 22.5726, -88.3639),          # half-hour zone
]
SUN_TOL = 2.0 / 1440
CIVIL_TOL = 3.0 / 1440
SEASON_TOL = 6.0 / 1440

LON_TOL = 0.3            # degrees
PHASE_TOL = 5.0 / 1440   # days
HOUR_TOL = 40.0 / 60     # hours
CONST_BOUNDS = [0, 28, 52, 89, 117, 137, 173, 217, 240, 247, 266, 299, 327, 351, 360]

failures = []
checks = {"longitude": 0, "phase event": 0, "sign hour": 0, "constellation hour": 0,
          "day phase": 0, "daylight": 0, "month list": 0, "sunrise/sunset": 0, "civil twilight": 0,
          "season": 0}


def fail(zone, what, text):
    failures.append(f"{zone}: {what}: {text}")


def jd_of(y, m, d):
    return dt.date(y, m, d).toordinal() + 1721424.5


def ephem_date(jd):
    return ephem.Date(jd - 2415020.0)


def jd_of_ephem(e):
    return float(e) + 2415020.0


def moon_sun(jd):
    d = ephem_date(jd)
    m = ephem.Moon(d)
    s = ephem.Sun(d)
    ml = ephem.Ecliptic(ephem.Equatorial(m.g_ra, m.g_dec, epoch=d), epoch=d).lon
    sl = ephem.Ecliptic(ephem.Equatorial(s.g_ra, s.g_dec, epoch=d), epoch=d).lon
    return math.degrees(ml) % 360.0, math.degrees(sl) % 360.0


def moon_lon(jd):
    return moon_sun(jd)[0]


def elong(jd):
    m, s = moon_sun(jd)
    return (m - s) % 360.0


def wrap(x):
    return (x + 180.0) % 360.0 - 180.0


def crossings(f, jd0, hours0, hours1, bounds, step=0.25, cache=None):
    """Local hours in [hours0, hours1) at which the longitude f crosses one of the bounds."""
    out = []
    n = int(round((hours1 - hours0) / step))
    if cache is None:
        cache = [f(jd0 + (hours0 + i * step) / 24) for i in range(n + 1)]
    for i in range(n):
        prev, cur = cache[i], cache[i + 1]
        h = hours0 + i * step
        a, b = prev, prev + (cur - prev) % 360.0
        for base in bounds:
            for x in (base, base + 360.0):
                if a < x <= b:
                    lo, hi = h, h + step
                    for _ in range(14):
                        mid = (lo + hi) / 2
                        v = prev + (f(jd0 + mid / 24) - prev) % 360.0
                        if v < x:
                            lo = mid
                        else:
                            hi = mid
                    out.append((lo + hi) / 2)
    return sorted(out), cache


def check_change(zone, what, label, hour, found):
    checks[what] += 1
    inside = [t for t in found if HOUR_TOL <= t <= 23 - HOUR_TOL]
    if hour == -1:
        if inside:
            fail(zone, what, f"{label}: library none, ephem change at {inside[0]:.3f} h")
        return
    if not any(hour - 1 - HOUR_TOL <= t <= hour + HOUR_TOL for t in found):
        fail(zone, what, f"{label}: library hour {hour}, ephem changes {[round(t, 3) for t in found]}")
    elif inside and inside[-1] > hour + HOUR_TOL:
        fail(zone, what, f"{label}: library hour {hour} before the last ephem change {inside[-1]:.3f}")


def day_index(a, b):
    if a <= 90 <= b:
        return 2
    if a <= 180 <= b:
        return 4
    if a <= 270 <= b:
        return 6
    if 270 <= a <= 360 and 0 <= b <= 90:
        return 0
    if a > 0 and b < 90:
        return 1
    if a > 90 and b < 180:
        return 3
    if a > 180 and b < 270:
        return 5
    if a > 270 and b < 360:
        return 7
    return -1


NEXT = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
        ephem.next_last_quarter_moon]
PREV = [ephem.previous_new_moon, ephem.previous_first_quarter_moon, ephem.previous_full_moon,
        ephem.previous_last_quarter_moon]


def nearest_event(kind, jd):
    d = ephem_date(jd)
    a = jd_of_ephem(NEXT[kind](d))
    b = jd_of_ephem(PREV[kind](d))
    return a if abs(a - jd) < abs(b - jd) else b


def ut_datetime(jd):
    return dt.datetime(2000, 1, 1, 12, tzinfo=dt.timezone.utc) + dt.timedelta(days=jd - 2451545.0)


def zone_events(kind, jd_from, jd_to):
    out = []
    d = ephem_date(jd_from)
    while True:
        d = NEXT[kind](d)
        if jd_of_ephem(d) >= jd_to:
            return out
        out.append(jd_of_ephem(d))


SEASON_NEXT = [ephem.next_vernal_equinox, ephem.next_summer_solstice, ephem.next_autumnal_equinox,
               ephem.next_winter_solstice]


def sun_events(lat, lon_west, jd_ut, horizon, use_center):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(-lon_west)
    o.pressure = 0
    o.horizon = horizon
    o.date = ephem_date(jd_ut - 0.5)
    sun = ephem.Sun()
    out = {}
    for name, fn in (("rise", o.next_rising), ("set", o.next_setting)):
        try:
            out[name] = jd_of_ephem(fn(sun, use_center=use_center))
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            out[name] = None
    return out


def check_zone(zone, era, lat, lon_west, lines):
    tz = ZoneInfo(zone)
    dates = 0
    cur = None

    def finish(c):
        if c is None:
            return
        y, m, d, off, dstnow, amount = c["D"]
        shift = (off + (amount / 60.0 if dstnow else 0.0)) / 24.0
        jd0 = jd_of(y, m, d) - shift          # UT Julian day of local 0 h (the library's state)
        label = f"{y:04d}-{m:02d}-{d:02d}"
        # Sunrise, sunset and civil twilight (latitudes up to 60 degrees)
        if c["R"] and abs(lat) <= 60:
            rise, sset, dawn, dusk, daylight, polar = c["R"]
            for what, hours, horizon, center, kind, tol in (
                    ("sunrise/sunset", rise, "-0:34", False, "rise", SUN_TOL),
                    ("sunrise/sunset", sset, "-0:34", False, "set", SUN_TOL),
                    ("civil twilight", dawn, "-6", True, "rise", CIVIL_TOL),
                    ("civil twilight", dusk, "-6", True, "set", CIVIL_TOL)):
                ut = jd0 + hours / 24
                e = sun_events(lat, lon_west, ut, horizon, center)[kind]
                checks[what] += 1
                if e is None or abs(wrap((ut - e) * 360.0) / 360.0) > tol:
                    fail(zone, what, f"{label}: {kind} {horizon}: library {hours:.4f} h, "
                         f"ephem {'none' if e is None else f'{(e - jd0) * 24 % 24:.4f} h'}")
        # Equinoxes and solstices of the date's year
        for k, ey, em, ed, hours, dst in c["Q"]:
            ut = jd_of(ey, em, ed) + hours / 24 - (off + (amount / 60.0 if dst else 0.0)) / 24.0
            e = jd_of_ephem(SEASON_NEXT[k](ephem_date(ut - 20)))
            checks["season"] += 1
            if abs(e - ut) > SEASON_TOL:
                fail(zone, "season", f"{label}: k {k} {ey}-{em:02d}-{ed:02d} {hours:.4f} h misses ephem "
                     f"by {(ut - e) * 1440:.1f} min")
        # Longitudes
        for h, lon in c["L"]:
            checks["longitude"] += 1
            e = moon_lon(jd0 + h / 24)
            if abs(wrap(lon - e)) > LON_TOL:
                fail(zone, "longitude", f"{label} {h} h: library {lon:.4f}, ephem {e:.4f}")
        # Sign and constellation changes
        s0, sh, sa, c0, ch, ca = c["S"]
        signs, cache = crossings(moon_lon, jd0, -1.0, 25.0, range(0, 360, 30))
        consts, _ = crossings(moon_lon, jd0, -1.0, 25.0, CONST_BOUNDS[:-1], cache=cache)
        check_change(zone, "sign hour", label, sh, signs)
        check_change(zone, "constellation hour", label, ch, consts)
        # The day's phase
        a, b = elong(jd0), elong(jd0 + 1.0)
        quarters, _ = crossings(elong, jd0, -1.0, 25.0, [0, 90, 180, 270], step=1.0)
        near = [t for t in quarters if abs(t) < HOUR_TOL or abs(t - 24) < HOUR_TOL]
        idx, quarter_day, ev_time, approx = c["P"]
        if not near:
            checks["day phase"] += 1
            want = day_index(a, b)
            if want != idx:
                fail(zone, "day phase", f"{label}: library index {idx}, ephem {want} (a {a:.3f}, b {b:.3f})")
        if approx and not near:
            fail(zone, "day phase", f"{label}: no event of the month list on the quarter day")
        # The month's phase list
        for kind, ey, em, ed, hours, dst in c["E"]:
            checks["phase event"] += 1
            local = jd_of(ey, em, ed) + hours / 24
            ut = local - (off + (amount / 60.0 if dst else 0.0)) / 24.0
            e = nearest_event(kind, ut)
            if abs(e - ut) > PHASE_TOL:
                fail(zone, "phase event", f"{label}: kind {kind} {ey}-{em:02d}-{ed:02d} {hours:.4f} h "
                     f"misses ephem by {(ut - e) * 1440:.1f} min")
            # Daylight saving of the event's own moment, in the years of the zone's present rule
            if ey >= era:
                when = ut_datetime(e)
                real = bool(when.astimezone(tz).dst())
                near_change = any(bool(tz.dst((when + dt.timedelta(hours=k)).astimezone(tz))) != real
                                  for k in (-3, 3))
                if not near_change:
                    checks["daylight"] += 1
                    if real != bool(dst):
                        fail(zone, "daylight", f"{label}: event {ey}-{em:02d}-{ed:02d} {hours:.3f} h: "
                             f"library daylight {dst}, zone database {real}")
        # Completeness of the month's list (events further than 2 h from the month's ends)
        m2, y2 = (m + 1, y) if m < 12 else (1, y + 1)
        start_local, end_local = jd_of(y, m, 1), jd_of(y2, m2, 1)
        want = 0
        for kind in range(4):
            for e in zone_events(kind, start_local - 2, end_local + 2):
                when = ut_datetime(e).astimezone(tz)
                loc = e + when.utcoffset().total_seconds() / 86400.0
                if start_local + 2 / 24 < loc < end_local - 2 / 24:
                    want += 1
                elif start_local - 2 / 24 <= loc <= end_local + 2 / 24:
                    want = None
                    break
            if want is None:
                break
        if want is not None:
            checks["month list"] += 1
            if want != len(c["E"]):
                fail(zone, "month list", f"{label}: library {len(c['E'])} events, ephem {want}")

    for line in lines:
        p = line.split()
        if not p:
            continue
        if p[0] == "D":
            finish(cur)
            dates += 1
            cur = {"D": (int(p[1]), int(p[2]), int(p[3]), float(p[4]), int(p[5]), int(p[6])),
                   "L": [], "S": None, "P": None, "E": [], "R": None, "Q": []}
        elif p[0] == "L":
            cur["L"].append((float(p[1]), float(p[2])))
        elif p[0] == "S":
            cur["S"] = tuple(int(x) for x in p[1:7])
        elif p[0] == "P":
            cur["P"] = (int(p[1]), int(p[2]), float(p[3]), int(p[4]))
        elif p[0] == "R":
            cur["R"] = tuple(float(x) for x in p[1:6]) + (int(p[6]),)
        elif p[0] == "Q":
            cur["Q"].append((int(p[1]), int(p[2]), int(p[3]), int(p[4]), float(p[5]), int(p[6])))
        elif p[0] == "E":
            cur["E"].append((int(p[1]), int(p[2]), int(p[3]), int(p[4]), float(p[5]), int(p[6])))
    finish(cur)
    return dates


def run_zone(args):
    zone, era, lat, lon, out = args
    lines = out.splitlines()
    n = check_zone(zone, era, lat, lon, lines)
    return zone, n, failures, checks


def main():
    exe = sys.argv[1]
    wine = os.environ.get("WINE_RUN", "wine")
    jobs = []
    for zone, era, lat, lon in ZONES:
        # One Wine start at a time: concurrent first starts can race for the server.
        env = dict(os.environ, KEV_TZ=zone)
        proc = subprocess.run([wine, exe, str(lat), str(lon)], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              text=True, stdin=subprocess.DEVNULL, timeout=300)
        lines = proc.stdout.splitlines()
        if proc.returncode != 0 or not lines or not lines[-1].startswith("END"):
            fail(zone, "dump", f"exit {proc.returncode}: {proc.stderr[-500:]}")
            continue
        jobs.append((zone, era, lat, lon, proc.stdout))
    total = 0
    with multiprocessing.Pool(len(jobs) or 1) as pool:
        for zone, n, fl, ck in pool.map(run_zone, jobs):
            failures.extend(fl)
            for k, v in ck.items():
                checks[k] += v
            total += n
            print(f"{zone}: {n} dates", flush=True)
    for k, v in checks.items():
        print(f"  {k}: {v} checks")
    for f in failures[:60]:
        print("FAIL", f)
    if len(failures) > 60:
        print(f"... and {len(failures) - 60} more")
    npass = sum(checks.values()) - len(failures)
    print(f"{max(npass, 0)} passed, {len(failures)} failed")
    return 1 if failures or total == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
