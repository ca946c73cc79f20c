#!/usr/bin/env bash
# Rebuilds assets/poemlore/PoemLore.Orvia from assets/poemlore/poemlore.txt with the host compiler.
# Optional argument: another output path (e.g. a dist folder).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-$ROOT/assets/poemlore/PoemLore.Orvia}"
BIN="$(mktemp -d)"
trap 'rm -rf "$BIN"' EXIT
g++ -std=c++20 -O1 -Wall -I"$ROOT/almanac/src" -I"$ROOT/tools/poemlore" \
    "$ROOT/tools/poemlore/main.cpp" "$ROOT/tools/poemlore/poemlore_writer.cpp" -o "$BIN/poemlore_gen"
"$BIN/poemlore_gen" "$ROOT/assets/poemlore/poemlore.txt" "$OUT"
