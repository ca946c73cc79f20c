#!/usr/bin/env bash
# Window tests of the boundary: the fatal-error box, Orvia's window, Veltrane's binding errors.
set -uo pipefail
H="$KEV_BUILD/testbin/harness.exe"
OUT="$KEV_BUILD/test-artifacts/boundary"; mkdir -p "$OUT"
fails=0; passes=0
check() { if eval "$2"; then passes=$((passes+1)); else echo "FAIL: $1"; fails=$((fails+1)); fi; }
harness() { "$WINE_RUN" "$H" "$@" | tr -d '\r'; }

# The fatal box: caption, text, OK ends the process with 255.
"$WINE_RUN" "$KEV_BUILD/testbin/fatalbox.exe" & pid=$!
box=$(harness msgbox-press 20000 1)
wait $pid; rc=$?
check "fatal box caption" '[[ "$box" == *"caption: Kevrant.dll Fatal Internal Error"* ]]'
check "fatal box text" '[[ "$box" == *"text: Module: RiseSetDir\\r\\rError: Object Circumpolar or Invisible at Decl 28.500"* ]]'
check "fatal exit code 255 (got $rc)" '[ "$rc" -eq 255 ]'

# Orvia shows its window from the dist folder, steps the day on a key and closes.
"$WINE_RUN" "$KEV_DIST/Orvia.exe" & pid=$!
w=$(harness wait TOrviaForm "*" 20000)
check "Orvia window appears" '[ -n "$w" ]'
if [ -n "$w" ]; then
  sleep 1
  harness snap "$w" "$OUT/orvia.png"
  check "Orvia snapshot is a PNG" '[ "$(head -c 4 "$OUT/orvia.png" | tail -c 3)" = "PNG" ]'
  harness keys "$w" "{RIGHT}"
  harness close "$w"
fi
wait $pid; rc=$?
check "Orvia exits cleanly (got $rc)" '[ "$rc" -eq 0 ]'

# Veltrane without its library, and with a library that lacks entry points.
lonely="$KEV_BUILD/test-artifacts/veltrane lonely"; rm -rf "$lonely"; mkdir -p "$lonely"
cp "$KEV_DIST/Veltrane.exe" "$lonely/"
"$WINE_RUN" "$lonely/Veltrane.exe" & pid=$!
box=$(harness msgbox-press 20000 1)
wait $pid
check "missing library box" '[[ "$box" == *"caption: Veltrane Error"* && "$box" == *"text: Fatal Error trying to load library "*"veltrane lonely\\Kevrant.dll"* ]]'
cp "$KEV_BUILD/testbin/partial/Kevrant.dll" "$lonely/"
"$WINE_RUN" "$lonely/Veltrane.exe" & pid=$!
box=$(harness msgbox-press 20000 1)
wait $pid
check "missing entry point box" '[[ "$box" == *"text: Fatal Error locating an entry point in "*"veltrane lonely\\Kevrant.dll"* ]]'

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
