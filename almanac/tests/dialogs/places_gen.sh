#!/usr/bin/env bash
# The place-file generator: the committed files again, byte for byte; bad rows refused.
set -euo pipefail
GEN="$KEV_SOURCE/tools/places/make_places.py"
OUT="$KEV_BUILD/test-scratch/places-gen"
rm -rf "$OUT"; mkdir -p "$OUT"
"$HOST_PYTHON" "$GEN" "$KEV_SOURCE/assets/places/places.txt" "$OUT/Places"
diff -r "$OUT/Places" "$KEV_SOURCE/assets/places/Places"
bad=0
while IFS= read -r row; do
  printf '%s\n' "$row" >"$OUT/bad.txt"
  if "$HOST_PYTHON" "$GEN" "$OUT/bad.txt" "$OUT/bad" 2>/dev/null; then echo "accepted: $row"; bad=1; fi
done <<'ROWS'
Area | A@b | 1 0 0 N | 1 0 0 W
Area | Town | 90 0 1 N | 1 0 0 W
Area | Town | 1 0 0 N | 180 0 1 E
Area | Town | 1 60 0 N | 1 0 0 W
Area | Town | 1 0 0 E | 1 0 0 W
Area | Town | 1 07 0 N | 1 0 0 W
Area | Town | 1.5 0 0 N | 1 0 0 W
Area | Ōsaka | 1 0 0 N | 1 0 0 W
Ar/ea | Town | 1 0 0 N | 1 0 0 W
ROWS
exit $bad
