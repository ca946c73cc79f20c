#!/usr/bin/env bash
# Rebuilds assets/poemlore/PoemLore.Orvia from assets/poemlore/poemlore.txt.
# Optional argument: another output path (e.g. build/dist/PoemLore.Orvia).
# Uses the host compiler, or the cross compiler and Wine when there is none.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-$ROOT/assets/poemlore/PoemLore.Orvia}"
BIN="$(mktemp -d)"
trap 'rm -rf "$BIN"' EXIT
SOURCES=("$ROOT/tools/poemlore/main.cpp" "$ROOT/tools/poemlore/poemlore_writer.cpp")
FLAGS=(-std=c++20 -O1 -Wall -I"$ROOT/almanac/src/verse" -I"$ROOT/tools/poemlore")
if command -v g++ >/dev/null 2>&1; then
  g++ "${FLAGS[@]}" "${SOURCES[@]}" -o "$BIN/poemlore_gen"
  "$BIN/poemlore_gen" "$ROOT/assets/poemlore/poemlore.txt" "$OUT"
else
  i686-w64-mingw32-g++-posix "${FLAGS[@]}" -static "${SOURCES[@]}" -o "$BIN/poemlore_gen.exe"
  WINEDEBUG=-all wine "$BIN/poemlore_gen.exe" "$ROOT/assets/poemlore/poemlore.txt" "$OUT"
fi
