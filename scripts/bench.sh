#!/usr/bin/env bash
# Builds and runs the project's benchmark under Wine beside the peer (astronomy-engine under node,
# installed into the build folder) and prints one line per figure: median, spread, ratio.
#   scripts/bench.sh [REPS] [FIGURE...]   figures: day arith taskbar year export start memory
# BENCH_DIST=folder measures another build's installation folder (the arithmetic day is this build's).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
REPS=11
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then REPS="$1"; shift; fi
bash "$ROOT/scripts/build.sh" >/dev/null
bash "$ROOT/scripts/wine-prefix.sh" "$BUILD" bench
# The arithmetic day reads the void-of-course file beside the benchmark, as the library beside itself.
cp "$BUILD/dist/Void of Course.orvia" "$BUILD/bench/"
PEER="$BUILD/bench-peer"
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "bench.sh: $tool is missing (apt-get install nodejs npm)" >&2; exit 1; }
done
if [ ! -d "$PEER/node_modules/astronomy-engine" ]; then
  mkdir -p "$PEER"
  npm install --prefix "$PEER" --no-audit --no-fund --no-save astronomy-engine@2 >/dev/null
fi

OUT="$(mktemp -d)"
# An X server and wineserver of the benchmark's own over its prefix, which stays.
KEV_BUILD="$BUILD"
source "$ROOT/tests/harness/own_prefix.sh"
own_prefix_start "$OUT" "$BUILD/wine/bench"
trap 'own_prefix_cleanup; rm -rf "$OUT"' EXIT INT TERM
wine cmd.exe /c exit </dev/null >/dev/null 2>&1

DIST_WIN="$(winepath -w "${BENCH_DIST:-$BUILD/dist}" 2>/dev/null | tr -d '\r')"
wine "$BUILD/bench/kevbench.exe" "$DIST_WIN" "$REPS" "$@" </dev/null | tr -d '\r' >"$OUT/samples.txt"
want_peer=1
if [ $# -gt 0 ]; then
  want_peer=0
  for f in "$@"; do case "$f" in day|arith|taskbar) want_peer=1 ;; esac; done
fi
[ "$want_peer" = 1 ] && node "$ROOT/bench/peer.js" "$PEER" "$REPS" 200 >>"$OUT/samples.txt"

python3 - "$OUT/samples.txt" <<'PY'
import statistics, sys
s = {}
for line in open(sys.argv[1]):
    p = line.split()
    if len(p) == 3 and p[0] == "sample":
        s.setdefault(p[1], []).append(float(p[2]))
med = {k: statistics.median(v) for k, v in s.items()}
def row(name, key, unit, ratio=""):
    if key not in s: return
    v = s[key]
    print(f"{name:<34} median {med[key]:>10.1f} {unit:<3} spread {min(v):.1f}..{max(v):.1f}  {ratio}")
def r(a, b, text):
    return f"ratio {med[a] / med[b]:.1f}x {text}" if a in med and b in med and med[b] else ""
row("day (NextDay + MoonMain(1))", "day_us", "us", r("peer_day_us", "day_us", "faster than the peer (goal >= 50)"))
row("day, arithmetic only", "arith_us", "us", r("day_us", "arith_us", "day / arithmetic (goal <= 2)"))
row("peer day (astronomy-engine)", "peer_day_us", "us")
row("taskbar recalculation", "taskbar_us", "us", r("peer_day_us", "taskbar_us", "faster than the peer's day (goal >= 4)"))
if "year396_ms" in med: row("396 days of MoonMain(1)", "year396_ms", "ms", f"ratio {med['year396_ms'] / 100:.2f} of 100 ms")
if "export_ms" in med: row("ExportPhasesForYear", "export_ms", "ms", f"ratio {med['export_ms'] / 100:.2f} of 100 ms")
row("start-up, trivial window program", "start_trivial_ms", "ms")
row("start-up, Orvia", "start_orvia_ms", "ms", r("start_orvia_ms", "start_trivial_ms", "of the trivial program (goal <= 2.5)"))
row("trivial program private memory", "mem_trivial_mb", "MB")
row("Orvia private memory after start", "mem_start_mb", "MB")
row("Orvia private memory, 1000 recalcs", "mem_1000_mb", "MB", r("mem_1000_mb", "mem_start_mb", "of after start"))
for k, n in (("gdi", "GDI"), ("user", "user")):
    if f"{k}_start" in med and not med[k + "_start"]:
        print(f"{'Orvia ' + n + ' handles':<34} not counted: this Wine reports no handle counts")
    elif f"{k}_start" in med:
        print(f"{'Orvia ' + n + ' handles':<34} after start {med[k + '_start']:.0f}, after 1000 recalcs {med[k + '_1000']:.0f}")
PY
