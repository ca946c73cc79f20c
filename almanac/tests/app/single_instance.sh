#!/usr/bin/env bash
# Two real processes: a second start leaves the first alone unless it says /CLOSE (any case).
set -uo pipefail
H="$KEV_BUILD/testbin/harness.exe"
fails=0; passes=0
check() { if eval "$2"; then passes=$((passes+1)); else echo "FAIL: $1"; fails=$((fails+1)); fi; }
harness() { "$WINE_RUN" "$H" "$@" | tr -d '\r'; }
[ -f "$H" ] || { echo "FAIL: the harness is not built ($H)"; exit 1; }
# Whatever happens, no instance outlives the test.
trap 'kill $(jobs -p) 2>/dev/null' EXIT

"$WINE_RUN" "$KEV_DIST/Orvia.exe" & first=$!
w=$(harness wait TOrviaForm "*" 20000)
check "first instance shows its window" '[ -n "$w" ]'
for arg in "" "/ABOUT" "/cal" "/closer"; do
  "$WINE_RUN" "$KEV_DIST/Orvia.exe" $arg; rc=$?
  check "second start '$arg' ends with 0 (got $rc)" '[ "$rc" -eq 0 ]'
  sleep 0.5
  check "first instance still runs after '$arg'" 'kill -0 $first 2>/dev/null && [ -n "$(harness find TOrviaForm "*")" ]'
done
"$WINE_RUN" "$KEV_DIST/Orvia.exe" /cLoSe; rc=$?
check "closing start ends with 0" '[ "$rc" -eq 0 ]'
harness gone "$w" 15000 >/dev/null; check "first instance closed by /cLoSe" '[ $? -eq 0 ]'
wait $first; rc=$?
check "first instance exit code 0 (got $rc)" '[ "$rc" -eq 0 ]'

# With the first one gone a new start runs normally again.
"$WINE_RUN" "$KEV_DIST/Orvia.exe" & again=$!
w=$(harness wait TOrviaForm "*" 20000)
check "a later start runs" '[ -n "$w" ]'
"$WINE_RUN" "$KEV_DIST/Orvia.exe" /CLOSE
wait $again

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
