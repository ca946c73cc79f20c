#!/usr/bin/python3
"""Oracle test of the phase series over every accepted year (1 to 9999) against python3-ephem.

The series gives dynamical time and the library applies no correction to universal time, so the
library's times are compared with ephem's universal times plus ephem's delta T. Checked for months
spread over the whole range and every month of years 1, 2 and 9997-9999:
- each month lists exactly the ephem events that fall in it (events within the tolerance of a
  month bound may fall on either side), each within the tolerance, in time order;
- every month lists at least three events;
- the moon age at four moments of the month lies in 0 to 30 days and matches ephem's age (the
  moment minus the last new moon) within the tolerance.
The worst errors are printed. usage: oracle_far.py path/to/far_dump.exe   (env: WINE_RUN)
"""
import os
import subprocess
import sys

import ephem

TOL = 1.25 / 24  # days; the series holds to about 40 minutes at year 9999
NEXT = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
        ephem.next_last_quarter_moon]


def tt_jd(d):
    return float(d) + 2415020.0 + ephem.delta_t(d) / 86400.0


def events_between(jd0, jd1):
    """ephem's events (kind, TT Julian day) in [jd0, jd1), by dynamical time."""
    out = []
    for kind in range(4):
        d = ephem.Date(jd0 - 2415020.0 - 3.0)  # delta T is at most 2.5 days here
        while True:
            d = NEXT[kind](d)
            j = tt_jd(d)
            if j >= jd1:
                break
            if j >= jd0:
                out.append((kind, j))
            d = ephem.Date(d + 1.0)
    return sorted(out, key=lambda e: e[1])


def last_new_moon(jd):
    d = ephem.previous_new_moon(ephem.Date(jd - 2415020.0 - ephem.delta_t(ephem.Date(jd - 2415020.0)) / 86400.0))
    j = tt_jd(d)
    while j > jd:
        d = ephem.previous_new_moon(ephem.Date(d - 1.0))
        j = tt_jd(d)
    nxt = tt_jd(ephem.next_new_moon(d + 1.0))
    while nxt <= jd:
        j = nxt
        nxt = tt_jd(ephem.next_new_moon(ephem.Date(nxt - 2415020.0)))
    return j


def main():
    wine = os.environ.get("WINE_RUN", "wine")
    out = subprocess.run([wine, sys.argv[1]], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         text=True, stdin=subprocess.DEVNULL, timeout=300).stdout
    months = []
    for line in out.splitlines():
        f = line.split()
        if not f:
            continue
        if f[0] == "M":
            months.append({"y": int(f[1]), "m": int(f[2]), "b": (float(f[3]), float(f[4])), "e": [], "a": []})
        elif f[0] == "E":
            months[-1]["e"].append((int(f[1]), float(f[2])))
        elif f[0] == "A":
            months[-1]["a"].append((float(f[1]), float(f[2])))
        elif f[0] == "END":
            if int(f[1]) != len(months):
                sys.exit(f"FAIL: dump ended after {len(months)} of {f[1]} months")
    if not months:
        sys.exit("FAIL: no output from the dump")
    failures = []
    worst_event = (0.0, "")
    worst_age = (0.0, "")
    for mo in months:
        label = f"{mo['y']:04d}-{mo['m']:02d}"
        lo, hi = mo["b"]
        lib = mo["e"]
        if len(lib) < 3:
            failures.append(f"{label}: {len(lib)} events listed")
        if [e[1] for e in lib] != sorted(e[1] for e in lib):
            failures.append(f"{label}: events out of time order")
        ref = events_between(lo - TOL, hi + TOL)
        for kind, j in ref:
            match = [e for e in lib if e[0] == kind and abs(e[1] - j) <= TOL]
            inside = lo + TOL <= j < hi - TOL
            if match:
                err = abs(match[0][1] - j) * 1440
                if err > worst_event[0]:
                    worst_event = (err, f"{label} kind {kind}")
            elif inside:
                failures.append(f"{label}: ephem event kind {kind} at JD {j:.4f} not listed")
        for kind, j in lib:
            if not any(k == kind and abs(r - j) <= TOL for k, r in ref):
                failures.append(f"{label}: listed event kind {kind} at JD {j:.4f} has no ephem match")
            elif not (lo - TOL <= j < hi + TOL):
                failures.append(f"{label}: listed event at JD {j:.4f} outside the month")
        for jd, age in mo["a"]:
            if not 0.0 <= age < 30.0:
                failures.append(f"{label}: age {age:.4f} at JD {jd:.4f}")
                continue
            ref_age = jd - last_new_moon(jd)
            err = abs(age - ref_age)
            if err > 15.0:  # the last new moon lies within the tolerance of the moment
                err = abs(err - 29.530588)
            if err > TOL:
                failures.append(f"{label}: age {age:.4f}, ephem {ref_age:.4f} at JD {jd:.4f}")
            if err * 1440 > worst_age[0]:
                worst_age = (err * 1440, label)
    print(f"{len(months)} months from year {months[0]['y']} to {months[-1]['y']}")
    print(f"worst event error {worst_event[0]:.1f} min ({worst_event[1]}), worst age error {worst_age[0]:.1f} min ({worst_age[1]})")
    for f in failures[:40]:
        print("FAIL:", f)
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
