#!/usr/bin/env bash
# Orvia started twice in the test prefix: the bounds a user leaves (restored, even when the window
# was minimised) are written at exit and give the next start its place; "/ABOUT" and "/CAL" (after
# its year calendar) end the program and write the settings; "/OPEN" disables the system menu's Close.
# was minimised) are written at exit and give the next start its place; "/ABOUT" (after its box)
# and "/CAL" end the program and write the settings; "/OPEN" disables the system menu's Close.
set -uo pipefail
: "${KEV_BUILD:?}" "${KEV_DIST:?}" "${WINE_RUN:?}"
. "$(dirname "$0")/script_checks.sh"
KEY='HKCU\Software\Quorvex\Veltrane\Orvia'
stored() { "$WINE_RUN" reg query "$KEY\\$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n { print $3 }'; }
forget() { "$WINE_RUN" reg delete "$KEY" /f >/dev/null 2>&1; }
trap forget EXIT
forget

# First start: defaults, centred. Move and resize it, minimise it, close it.
"$WINE_RUN" "$KEV_DIST/Orvia.exe" & first=$!
w=$(harness wait-visible TOrviaForm "*" 20000)
check "first start shows its window" '[ -n "$w" ]'
sleep 1  # let the fade-in finish
check "first start is centred at the default size" '[ "$(harness rect "$w")" = "106 55 812 657" ]'
harness move "$w" 70 80 700 500
check "moved" '[ "$(harness rect "$w")" = "70 80 700 500" ]'
harness showcmd "$w" 6
sleep 0.3
harness close "$w"
ends_within $first 20; rc=$RC
check "first start ends with 0 after the close (got $rc)" '[ "$rc" = 0 ]'
check "restored left written" '[ "$(stored Window StartLeft)" = 70 ]'
check "restored top written" '[ "$(stored Window StartTop)" = 80 ]'
check "restored width written" '[ "$(stored Window StartWidth)" = 700 ]'
check "restored height written" '[ "$(stored Window StartHeight)" = 500 ]'

# Second start: where the first was left.
"$WINE_RUN" "$KEV_DIST/Orvia.exe" /open & second=$!
w=$(harness wait TOrviaForm "*" 20000)
check "second start shows its window" '[ -n "$w" ]'
check "second start comes back at the saved bounds" '[ "$(harness rect "$w")" = "70 80 700 500" ]'
check "/open disables the system menu's Close" '[ "$(harness sysclose "$w")" = 0 ]'
"$WINE_RUN" "$KEV_DIST/Orvia.exe" /CLOSE
ends_within $second 20; rc=$RC
check "/CLOSE still closes an /open window (got $rc)" '[ "$rc" = 0 ]'

# The switches whose dialogs end the program ("/ABOUT" after its box's Ok).
for sw in /ABOUT /cal; do
  forget
  "$WINE_RUN" "$KEV_DIST/Orvia.exe" $sw & p=$!
  if [ "$sw" = /cal ]; then
    # The year calendar on the library's year; the program ends once it is closed.
    cal=$(harness wait-visible TBigCalForm "*" 20000)
    check "/cal shows the year calendar" '[ -n "$cal" ]'
    check "/cal opens on the current year" '[ "$(harness text "$cal")" = "Calendar for $(TZ=America/New_York date +%Y)." ]'
    mkdir -p "$KEV_BUILD/test-artifacts/dialogs"
    harness snap "$cal" "$KEV_BUILD/test-artifacts/dialogs/cal-switch.png"
    harness postkeys "$cal" "{ESC}"
  fi
  if [ "$sw" = /ABOUT ]; then
    check "/ABOUT shows the about box" '[ -n "$(harness wait-visible TAboutForm "About Veltrane." 20000)" ]'
    check "/ABOUT shows no main window" '! harness wait-visible TOrviaForm "*" 500 >/dev/null'
    harness focus-keys TAboutForm "About Veltrane." 5000 "{ENTER}"
  fi
  ends_within $p 20; rc=$RC
  check "$sw ends the program with 0 (got $rc)" '[ "$rc" = 0 ]'
  check "$sw writes the settings at its exit" '[ "$(stored Window StartWidth)" = 812 ]'
done

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
