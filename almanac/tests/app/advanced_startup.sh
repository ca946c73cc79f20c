#!/usr/bin/env bash
# Orvia started with Shift held (as real input): the advanced start-up dialog, its choices acted on
# by the start-up, and the report on the clipboard.
set -uo pipefail
: "${KEV_BUILD:?}" "${KEV_DIST:?}" "${WINE_RUN:?}"
. "$(dirname "$0")/script_checks.sh"
ART="$KEV_BUILD/test-artifacts"; mkdir -p "$ART"
ROOT='HKCU\Software\Quorvex\Veltrane'
stored() { "$WINE_RUN" reg query "$ROOT\\$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
forget() { "$WINE_RUN" reg delete "$ROOT\\Orvia" /f >/dev/null 2>&1; "$WINE_RUN" reg delete "$ROOT\\Kevrant\\Location" /f >/dev/null 2>&1; }
trap forget EXIT
forget
# A place far from the defaults and a background picture, both to be reset.
"$WINE_RUN" reg add "$ROOT\\Kevrant\\Location" /v Latitude /d "10 0 0 S" /f >/dev/null
"$WINE_RUN" reg add "$ROOT\\Kevrant\\Location" /v PlaceName /d Elsewhere /f >/dev/null
"$WINE_RUN" reg add "$ROOT\\Orvia\\View" /v BGFile /d 'C:\nowhere.bmp' /f >/dev/null

# Shift held while the program starts; released before the dialog is driven.
harness hold-key 0x10 2500 & held=$!
sleep 0.3
"$WINE_RUN" "$KEV_DIST/Orvia.exe" & p=$!
w=$(harness wait-visible TResetForm "Veltrane Full Almanack: Advanced Startup" 20000)
check "Shift at start shows the advanced start-up" '[ -n "$w" ]'
wait $held
[ -n "$w" ] && harness snap "$w" "$(winepath -w "$ART/advanced_startup.png" 2>/dev/null || echo "$ART/advanced_startup.png")" >/dev/null
check "the main window waits behind it" '! harness wait-visible TOrviaForm "*" 300 >/dev/null 2>&1'
# Right twice (+4), Tab to Reset, Tab to "Clear the Background Picture", Space, Tab, Space on
# "Reset Latitude/Longitude", Tab to the memo, to Copy, Space (the report to the clipboard), Tab, Enter.
harness focus-keys TResetForm "*" 5000 "{RIGHT}{RIGHT}{TAB}{TAB}{SPACE}{TAB}{SPACE}{TAB}{TAB}{SPACE}{TAB}{ENTER}"
box=$(harness msgbox-press 20000 1)
check "the place reset is announced (got: $box)" \
  '[ "$box" = "$(printf "caption: Veltrane Geographic Reset\ntext: Please close the Full Almanack and the Taskbar Almanack and then relaunch\nbuttons: [OK]")" ]'
clip=$(harness clipboard)
check "the report is on the clipboard" '[ "$(printf "%s" "$clip" | head -1)" = "Veltrane Debugging Information Report" ]'
check "the report names the library build" 'printf "%s" "$clip" | grep -q "^Kevrant build: 1.00.001"'
m=$(harness wait-visible TOrviaForm "*" 20000)
check "the start goes on" '[ -n "$m" ]'
sleep 1
[ -n "$m" ] && harness snap "$m" "$(winepath -w "$ART/after_advanced_startup.png" 2>/dev/null || echo x)" >/dev/null
# reg prints the degree sign in the console's code page.
check "latitude back at the default" '[[ "$(stored Kevrant\\Location Latitude)" == 42?" 39'"'"' 57\" N" ]]'
check "longitude at the default" '[[ "$(stored Kevrant\\Location Longitude)" == 73?" 47'"'"' 56\" W" ]]'
check "place back at Albany" '[ "$(stored Kevrant\\Location PlaceName)" = Albany ]'
check "area at New York" '[ "$(stored Kevrant\\Location AreaName)" = "New York" ]'
check "the background picture is cleared at once" '[ -z "$(stored Orvia\\View BGFile)" ]'
[ -n "$m" ] && harness close "$m"
ends_within $p 20
check "the program ends with 0 (got $RC)" '[ "$RC" = 0 ]'
check "the fade speed is stored" '[ "$(stored Orvia\\View FormFadeSpeed)" = 20 ]'

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
