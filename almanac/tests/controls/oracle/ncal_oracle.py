#!/usr/bin/python3
"""Oracle test of the date calendar's phase marks against python3-ephem.

Runs ncal_dump.exe under Wine and compares every month from 1900 to 2050: each phase time within
3 minutes of the ephemeris's (the calendar's times are dynamical time, uncorrected, as designed),
and the marked days of the month, in universal time and with the zone's bias the dump reports,
equal to the ephemeris's except for phases within 3 minutes of a midnight.

usage: ncal_oracle.py path/to/ncal_dump.exe   (env: WINE_RUN)
"""
import os
import subprocess
import sys

import ephem

TOL = 3.0 / 1440
EPHEM_JD = 2415020.0  # ephem's day 0 as a Julian day


def ephem_phases(first, last):
    """All principal phases between two Julian days: (jd, kind 0 new .. 3 last quarter)."""
    out = []
    finders = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon, ephem.next_last_quarter_moon]
    for kind, finder in enumerate(finders):
        d = ephem.Date(first - EPHEM_JD)
        while True:
            d = finder(d)
            jd = float(d) + EPHEM_JD
            if jd > last:
                break
            out.append((jd, kind))
            d = ephem.Date(d + 1)
    return sorted(out)


def jd_to_ymd(jd):
    d = ephem.Date(jd - EPHEM_JD).tuple()
    return d[0], d[1], d[2]


def month_bounds(y, m):
    j0 = float(ephem.Date((y, m, 1))) + EPHEM_JD
    ny, nm = (y + 1, 1) if m == 12 else (y, m + 1)
    return j0, float(ephem.Date((ny, nm, 1))) + EPHEM_JD


def main():
    exe = sys.argv[1]
    wine = os.environ.get("WINE_RUN", "wine")
    proc = subprocess.run([wine, exe], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          stdin=subprocess.DEVNULL, timeout=300)
    lines = proc.stdout.splitlines()
    if proc.returncode != 0 or not lines or lines[-1] != "END":
        print(f"dump failed: exit {proc.returncode}: {proc.stderr[-500:]}")
        return 1
    bias = float(lines[-2].split()[1])
    got = {}
    for line in lines[:-2]:
        scale, y, m, kind, jd, day = line.split()
        got.setdefault((scale, int(y), int(m)), []).append((float(jd), int(kind), int(day)))

    reference = ephem_phases(2415020.5 - 40, 2470172.5 + 40)
    failures, worst, checked = [], 0.0, 0
    for scale, shift in (("U", 0.0), ("L", bias)):
        for y in range(1900, 2051):
            for m in range(1, 13):
                j0, j1 = month_bounds(y, m)
                # The ephemeris's phases of the month on this clock.
                expected = [(jd - shift, kind) for jd, kind in reference if j0 <= jd - shift < j1]
                mine = got.get((scale, y, m), [])
                if len(mine) != len(expected):
                    near_edge = any(min(abs(jd - j0), abs(jd - j1)) < TOL for jd, _ in expected) or \
                        any(min(abs(jd - j0), abs(jd - j1)) < TOL for jd, _, _ in mine)
                    if not near_edge:
                        failures.append(f"{scale} {y}-{m:02d}: {len(mine)} phases, ephemeris {len(expected)}")
                    continue
                for (jd, kind, day), (ejd, ekind) in zip(mine, expected):
                    checked += 1
                    err = abs(jd - ejd)
                    worst = max(worst, err)
                    if kind != ekind or err > TOL:
                        failures.append(f"{scale} {y}-{m:02d}: kind {kind} at {jd:.5f}, ephemeris {ekind} at {ejd:.5f}")
                        continue
                    eday = jd_to_ymd(ejd)[2]
                    frac = (ejd + 0.5) % 1.0
                    if day != eday and min(frac, 1 - frac) >= TOL:
                        failures.append(f"{scale} {y}-{m:02d}: phase {kind} marked on day {day}, ephemeris day {eday}")
    print(f"{checked} phases checked, worst {worst * 1440:.2f} min, bias {bias * 1440:.0f} min")
    for f in failures[:30]:
        print("FAIL", f)
    if failures:
        print(f"{len(failures)} failures")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
