#!/usr/bin/env bash
# The settings dialog as a user meets it: opened from the real main window by the dialog test host,
# in a prefix of its own with Veltrane running in Wine's desktop with a taskbar, driven and read
# through the harness. A screenshot of every page is kept. KEV_TZ=UTC runs the zone checks only.
DIALOG_TEST="options-window${KEV_TZ:+-$KEV_TZ}"
DIALOG_TEST="${DIALOG_TEST//\//-}"
source "$KEV_SOURCE/almanac/tests/dialoghost/dialoghost.sh"
KEV='HKCU\Software\Quorvex\Veltrane\Kevrant'
TB='HKCU\Software\Quorvex\Veltrane\Taskbar\Settings'
ORVIA='HKCU\Software\Quorvex\Veltrane\Orvia'

expect() {  # expect WHAT ACTUAL WANTED
  [ "$2" == "$3" ] || fail "$1: got '$2', expected '$3'"
}
open_dialog() {
  D=$(H wait-visible TOptionsForm "Veltrane Options." 20000) || fail "no settings dialog"
  sleep 0.5
  PC=$(H child "$D" TPageControl 0)
  H children "$D" >"$WORK/children.txt"
  LOCATION=$(sheet Location); NOMEN=$(sheet "Moon Nomenclature"); SYSTEM=$(sheet System); THEME=$(sheet Theme)
  INTL=$(sheet International); STYLE=$(sheet "Display Style"); TASKBAR=$(sheet "Taskbar Icon")
  FULLMOON=$(sheet "Full Moon Names")
}
# The page of that caption, and a control on a page by class and place.
sheet() { awk -v n="$1" '$2 == "TTabSheet" { t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", t); if (t == n) { print $3; exit } }' "$WORK/children.txt"; }
on() { H child "$1" "$2" "$3"; }
reopen() {
  H broadcast OrviaDialogHostOpen 0 0
  open_dialog
}
press() {  # press WIN BUTTON-CAPTION: a click on the button
  local b
  b=$(H children "$1" | awk -v c="$2" '$2 == "TButton" { t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", t); if (t == c) { print $3; exit } }')
  [ -n "$b" ] || fail "no button $2"
  pclick "$b"
}
# A click posted, so that the harness does not wait for what the click opens (a message box).
pclick() { H post "$1" 0x201 1 0x00030003 && H post "$1" 0x202 0 0x00030003; }
ok() { press "$D" OK; H gone "$D" 5000 >/dev/null || fail "dialog still open after OK"; }
cancel() { press "$D" Cancel; H gone "$D" 5000 >/dev/null || fail "dialog still open after Cancel"; }
# Leaves an edit box: the focus goes to the other box.
type_into() {  # type_into EDIT OTHER TEXT
  H click "$1" 3 3
  H settext "$1" "$3"
  H click "$2" 3 3
  sleep 0.2
}
deg=$'\xb0'
place() { printf '%s%s %s'"'"' %s" %s' "$1" "$deg" "$2" "$3" "$4"; }

# Wine's desktop with a taskbar, Veltrane logging.
reg_set 'HKCU\Software\Wine\Explorer' Desktop shell
reg_set 'HKCU\Software\Wine\Explorer\Desktops' shell 1024x768
reg_set "$TB" Logging 1
LISTEN="$WORK/messages.txt"
wine "$KEV_BUILD/testbin/harness.exe" listen "$(wine winepath -w "$LISTEN" | tr -d '\r')" \
  VeltraneTaskbarRedraw VeltraneTaskbarRecalc >"$WORK/listener.out" 2>&1 &
H wait HarnessListener HarnessListener 20000 >/dev/null || fail "no listener"

start_host options
open_dialog
MAIN=$(H find TOrviaForm '*') || fail "no main window"

# ---- System page (both zones) ----
expect "page opened" "$(H tab "$PC" 2)" 2
sleep 1.2
ZONE=$(H value "$(on "$SYSTEM" TEdit 0)"); START=$(H value "$(on "$SYSTEM" TEdit 1)"); END=$(H value "$(on "$SYSTEM" TEdit 2)")
SYSDATE=$(H value "$(on "$SYSTEM" TEdit 3)"); SYSTIME=$(H value "$(on "$SYSTEM" TEdit 4)")
echo "zone: $ZONE / $START / $END / $SYSDATE / $SYSTIME"
if [ "${KEV_TZ:-America/New_York}" == "UTC" ]; then
  [[ "$ZONE" == *"(GMT-0.0)" ]] || fail "zone text $ZONE"
  expect "daylight start" "$START" "Not Applicable"
  expect "daylight end" "$END" "Not Applicable"
  shot "$D" system-utc
  cancel
  echo "PASS (UTC)"
  exit 0
fi
[[ "$ZONE" == "Eastern "*" Time (GMT-"[45]".0)" ]] || fail "zone text $ZONE"
expect "daylight start" "$START" "2nd Sunday in March at 2:00 AM"
expect "daylight end" "$END" "1st Sunday in November at 2:00 AM"
[[ "$SYSDATE" == *", 20"* ]] || fail "system date $SYSDATE"
[[ "$SYSTIME" =~ ^[0-9]{1,2}:[0-9]{2}:[0-9]{2}\ [AP]M$ ]] || fail "system time $SYSTIME"
shot "$D" page2-system

# ---- Location page ----
H tab "$PC" 0 >/dev/null; sleep 0.3
AREAS=$(on "$LOCATION" TComboBox 0); TOWNS=$(on "$LOCATION" TComboBox 1); LAT=$(on "$LOCATION" TEdit 0); LON=$(on "$LOCATION" TEdit 1)
read -r n ny <<<"$(H combo-find "$AREAS" "New York")"
[ "$n" -ge 8 ] && [ "$ny" -ge 0 ] || fail "areas: $n, New York at $ny"
expect "area shown" "$(H combo "$AREAS" | cut -f2)" "New York"
expect "town shown" "$(H combo "$TOWNS" | cut -f2)" "Albany"
expect "latitude" "$(H value "$LAT")" "$(place 42 39 57 N)"
shot "$D" page0-location
read -r _ au <<<"$(H combo-find "$AREAS" "Australia")"
H combo-select "$AREAS" "$au"; sleep 0.3
expect "first town of the area" "$(H combo "$TOWNS" | cut -f2)" "Sydney"
expect "its latitude" "$(H value "$LAT")" "$(place 33 52 0 S)"
expect "its longitude" "$(H value "$LON")" "$(place 151 13 0 E)"
H combo-select "$TOWNS" 3; sleep 0.3
expect "another town's latitude" "$(H value "$LAT")" "$(place 31 57 0 S)"
expect "another town's longitude" "$(H value "$LON")" "$(place 115 51 0 E)"
while IFS='|' read -r box typed shown; do
  if [ "$box" == lat ]; then type_into "$LAT" "$LON" "$typed"; got=$(H value "$LAT");
  else type_into "$LON" "$LAT" "$typed"; got=$(H value "$LON"); fi
  expect "$box '$typed' on leaving the box" "$got" "$shown"
done <<ROWS
lat|23 30 0 s|$(place 23 30 0 S)
lat|23 30|$(place 23 30 0 N)
lat|42.6658|$(place 42 39 56 N)
lon|-75.5|$(place 75 30 0 E)
lat|1,5|$(place 0 0 0 N)
lat|95 0 0|$(place 90 0 0 N)
ROWS
press "$LOCATION" "Help Me Find My Location"
for _ in $(seq 1 50); do [ -n "$(opened_pages)" ] && break; sleep 0.1; done
[[ "$(opened_pages)" == *"\\Reference\\location.html" ]] || fail "help page: '$(opened_pages)'"

# OK with 90 degrees in a zone of 300 minutes: the warning, and the values saved all the same.
type_into "$LAT" "$LON" "42 39 57 N"
type_into "$LON" "$LAT" "90 0 0 W"
H combo-select "$AREAS" "$ny"; sleep 0.3
H settext "$LON" "90 0 0 W"
press "$D" OK
BOX=$(H msgbox 5000) || fail "no longitude warning"
[[ "$BOX" == *"caption: Veltrane Longitude Warning"* && "$BOX" == *"MAY POSSIBLY not fall within"* ]] || fail "box: $BOX"
H msgbox-press 2000 1 >/dev/null
H gone "$D" 5000 >/dev/null || fail "dialog still open after the warning"
expect "longitude saved" "$(registry_value "$KEV\\Location" Longitude)" "$(place 90 0 0 W)"
expect "area saved" "$(registry_value "$KEV\\Location" AreaName)" "New York"
expect "town saved" "$(registry_value "$KEV\\Location" PlaceName)" "Albany"
# 75 degrees: no box.
reopen
H settext "$(on "$LOCATION" TEdit 1)" "75 0 0 W"
ok
H msgbox 1500 >/dev/null 2>&1 && fail "a warning at 75 degrees"
expect "longitude 75" "$(registry_value "$KEV\\Location" Longitude)" "$(place 75 0 0 W)"
echo "location page: ok"

# ---- Taskbar Icon page, the messages to a running Veltrane ----
wine "$APP/Veltrane.exe" >"$WORK/veltrane.out" 2>&1 &
VW=$(H wait BrindorVeltrane BrindorVeltrane 20000) || fail "no Veltrane"
for _ in $(seq 1 50); do H tray-has "$VW" 200 >/dev/null 2>&1 && break; sleep 0.1; done
H tray-has "$VW" 200 >/dev/null 2>&1 || fail "no sign icon at the start"
: >"$LISTEN"
reopen
H tab "$PC" 6 >/dev/null; sleep 0.3
expect "icons shown" "$(H combo "$(on "$TASKBAR" TComboBox 1)" | cut -f2)" "Phase & Sign"
H combo-select "$(on "$TASKBAR" TComboBox 1)" 0; sleep 0.2
expect "hover text enabled" "$(H enabled "$(on "$TASKBAR" TComboBox 0)")" 1
shot "$D" page6-taskbar
ok
for _ in $(seq 1 50); do [ "$(wc -l <"$LISTEN")" -ge 2 ] && break; sleep 0.1; done
expect "messages, sign icon off" "$(tr '\n' ',' <"$LISTEN")" "VeltraneTaskbarRedraw 2,VeltraneTaskbarRecalc 0,"
for _ in $(seq 1 50); do H tray-has "$VW" 200 >/dev/null 2>&1 || break; sleep 0.1; done
H tray-has "$VW" 200 >/dev/null 2>&1 && fail "the sign icon stayed"
TRAY=$(H find Shell_TrayWnd '*') || fail "no taskbar"
sleep 0.5; H snap "$TRAY" "$ART/taskbar-sign-off.png" >/dev/null
for _ in $(seq 1 50); do grep -q "Immediate Lunar data recalc requested" "$APP/Veltrane Log.txt" 2>/dev/null && break; sleep 0.1; done
grep -q "Immediate Lunar data recalc requested" "$APP/Veltrane Log.txt" || fail "no requested recalculation in the log"
expect "SepIcon" "$(registry_value "$TB" SepIcon)" 0

# The sign icon back, with the spacing changed too: 3.
: >"$LISTEN"
reopen
H tab "$PC" 6 >/dev/null; sleep 0.3
H combo-select "$(on "$TASKBAR" TComboBox 1)" 1; sleep 0.2
expect "hover text disabled with two icons" "$(H enabled "$(on "$TASKBAR" TComboBox 0)")" 0
pclick "$(on "$TASKBAR" TCheckBox 1)"; sleep 0.3
ok
for _ in $(seq 1 50); do [ "$(wc -l <"$LISTEN")" -ge 2 ] && break; sleep 0.1; done
expect "messages, icon on and spacing" "$(tr '\n' ',' <"$LISTEN")" "VeltraneTaskbarRedraw 3,VeltraneTaskbarRecalc 0,"
for _ in $(seq 1 50); do H tray-has "$VW" 200 >/dev/null 2>&1 && break; sleep 0.1; done
H tray-has "$VW" 200 >/dev/null 2>&1 || fail "the sign icon did not come back"
sleep 0.5; H snap "$TRAY" "$ART/taskbar-sign-on.png" >/dev/null
expect "WideSpacing" "$(registry_value "$TB" WideSpacing)" 1

# Only the hover text: 0. "Moon's Sign" stores 2, "Moon's Constellation" 3, and both come back.
for pick in "2 2 Moon's Sign" "1 3 Moon's Constellation"; do
  read -r item stored name <<<"$pick"
  : >"$LISTEN"
  reopen
  H tab "$PC" 6 >/dev/null; sleep 0.3
  H combo-select "$(on "$TASKBAR" TComboBox 1)" 0; sleep 0.2
  ok
  reopen
  H tab "$PC" 6 >/dev/null; sleep 0.3
  H combo-select "$(on "$TASKBAR" TComboBox 0)" "$item"; sleep 0.2
  : >"$LISTEN"
  ok
  for _ in $(seq 1 50); do [ "$(wc -l <"$LISTEN")" -ge 2 ] && break; sleep 0.1; done
  expect "messages, hover text only" "$(tr '\n' ',' <"$LISTEN")" "VeltraneTaskbarRedraw 0,VeltraneTaskbarRecalc 0,"
  expect "WhichData for $name" "$(registry_value "$TB" WhichData)" "$stored"
  reopen
  expect "hover text again" "$(H combo "$(on "$TASKBAR" TComboBox 0)" | cut -f2)" "$name"
  cancel
done
echo "taskbar page: ok"

# ---- Theme page: the live transparency, Cancel restores it; the picture dialog ----
reopen
expect "the page last left" "$(H tab "$PC" 3)" 3
sleep 0.3
before=$(H alpha "$MAIN")
H slide "$(on "$THEME" TTrackBar 0)" 120; sleep 0.3
expect "alpha follows the slider" "$(H alpha "$MAIN")" 120
shot "$D" page3-theme
press "$THEME" "Browse..."
PICK=$(H wait-visible '#32770' "Select Almanack Background Picture" 10000) || fail "no picture dialog"
H children "$PICK" >"$WORK/picker.txt"
grep -q "All Pictures" "$WORK/picker.txt" || fail "picker filter: $(cat "$WORK/picker.txt")"
grep -qi "Backgrounds" "$WORK/picker.txt" || fail "picker folder: $(cat "$WORK/picker.txt")"
H close "$PICK"; H gone "$PICK" 5000 >/dev/null
cancel
expect "alpha restored by Cancel" "$(H alpha "$MAIN")" "$before"
expect "TransAmt untouched by Cancel" "$(registry_value "$ORVIA\\View" TransAmt)" "(missing)"
expect "BGFile untouched by Cancel" "$(registry_value "$ORVIA\\View" BGFile)" "(missing)"

# ---- Full Moon Names: written at once, kept by Cancel ----
reopen
H tab "$PC" 7 >/dev/null; sleep 0.3
H combo-select "$(on "$FULLMOON" TComboBox 0)" 6; sleep 0.3
expect "tradition written before OK" "$(registry_value "$KEV\\Style" FullMoonTradition)" 6
shot "$D" page7-fullmoon
# ---- International: the preview and the language question ----
H tab "$PC" 1 >/dev/null; sleep 0.2
H combo-select "$(on "$NOMEN" TComboBox 0)" 1; sleep 0.2
shot "$D" page1-nomenclature
H tab "$PC" 4 >/dev/null; sleep 0.2
shot "$D" page4-international-north
pclick "$(on "$INTL" TCheckBox 0)"; sleep 0.3
shot "$D" page4-international-south
LANG_COMBO=$(on "$INTL" TComboBox 0)
H combo-select "$LANG_COMBO" 2 &
SELECT_PID=$!
BOX=$(H msgbox 5000) || fail "no language question"
[[ "$BOX" == *"caption: Phase Language Warning"* && "$BOX" == *"Must be Set to \"Astronomical\" - Change it Now?"* ]] || fail "question: $BOX"
H msgbox-press 2000 6 >/dev/null
wait "$SELECT_PID"
sleep 0.3
expect "Yes selects Astronomical" "$(H combo "$(on "$NOMEN" TComboBox 0)" | cut -f2)" "Astronomical"
H tab "$PC" 5 >/dev/null; sleep 0.2
shot "$D" page5-display
cancel
expect "Cancel keeps the tradition" "$(registry_value "$KEV\\Style" FullMoonTradition)" 6
expect "Cancel writes no hemisphere" "$(registry_value "$KEV\\Location" SouthernHemisphere)" 0

# ---- OK writes everything as text; the main window's settings at exit ----
reopen
H tab "$PC" 5 >/dev/null; sleep 0.2
pclick "$(on "$STYLE" TCheckBox 0)"; sleep 0.3
H tab "$PC" 3 >/dev/null; sleep 0.2
pclick "$(on "$THEME" TRadioButton 0)"; sleep 0.3
H slide "$(on "$THEME" TTrackBar 0)" 200
press "$THEME" "Browse..."
PICK=$(H wait-visible '#32770' "Select Almanack Background Picture" 10000) || fail "no picture dialog"
CHOSEN="$(wine winepath -w "$APP" | tr -d '\r')\\Themes\\Backgrounds\\sTwilight1.jpg"
H settext "$(H child "$PICK" Edit 0)" "$CHOSEN"
H post "$PICK" 0x111 1 0
H gone "$PICK" 5000 >/dev/null || fail "picture dialog still open"
expect "chosen picture shown" "$(H value "$(on "$THEME" TEdit 0)")" "sTwilight1.jpg"
ok
expect "BGFile right after OK" "$(registry_value "$ORVIA\\View" BGFile)" "$CHOSEN"
for v in Latitude Longitude PlaceName AreaName SouthernHemisphere; do
  [ "$(registry_value "$KEV\\Location" $v)" != "(missing)" ] || fail "Location\\$v not written"; done
for v in CrabTerm FullMoonTradition PhaseNameFormat NodeFormat SouthsStyle MoonageMode LunisticeStyle Language; do
  [ "$(registry_value "$KEV\\Style" $v)" != "(missing)" ] || fail "Style\\$v not written"; done
expect "UseSystemTimeFormat" "$(registry_value "$KEV\\Time" UseSystemTimeFormat)" 0
for v in SepIcon SepIconIsSign BalloonTooltip Timeout Logging AlwaysOneClick WideSpacing IconPakName WhichData FlipPhaseForSouth; do
  [ "$(registry_value "$TB" $v)" != "(missing)" ] || fail "Taskbar\\$v not written"; done
expect "IconPakName" "$(registry_value "$TB" IconPakName)" "Tarnvale XP"
expect "Timeout" "$(registry_value "$TB" Timeout)" 2
wine reg query 'HKCU\Software\Quorvex\Veltrane' /s >"$ART/registry-after-ok.txt" 2>&1 || true
H close "$MAIN"
H gone "$MAIN" 10000 >/dev/null || fail "main window still there"
wait "$HOST_PID" 2>/dev/null || true
wine reg query 'HKCU\Software\Quorvex\Veltrane' /s >"$ART/registry-after-exit.txt" 2>&1 || true
expect "TransAmt at exit" "$(registry_value "$ORVIA\\View" TransAmt)" 200
expect "TileBG at exit" "$(registry_value "$ORVIA\\View" TileBG)" 1
expect "DoRule at exit" "$(registry_value "$ORVIA\\View" DoRule)" 0
expect "LastActivePage at exit" "$(registry_value "$ORVIA\\Window" LastActivePage)" 3
echo PASS
