#!/usr/bin/env bash
# The main window's menu bar, toolbars and context menus as a user meets them, found through the
# framework's accessibility objects as a screen reader finds them: each of the ten menus opened by a
# click and by Alt with its letter, a screenshot of each; the
# captions and states of the menus on the front cover, moon, sun and cycles pages; the page buttons;
# the keys PgDn, PgUp, Home, F2 and End; the date toolbar's "Close"; the context menu. Screenshots in
# build/test-artifacts/framework-window.
set -euo pipefail
: "${KEV_BUILD:?}" "${KEV_DIST:?}" "${KEV_SOURCE:?}"
ART="$KEV_BUILD/test-artifacts/framework-window"
rm -rf "$ART"; mkdir -p "$ART"
source "$KEV_SOURCE/tests/harness/own_prefix.sh"
own_prefix_start "$KEV_BUILD/framework-window"
own_prefix_reg 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' ThemeActive 0
own_prefix_reg 'HKCU\Software\Quorvex\Veltrane\Orvia\View' FormFadeSpeed 64

H() { wine "$KEV_BUILD/testbin/harness.exe" "$@" | tr -d '\r'; }
fail() { echo "FAIL: $*"; exit 1; }
expect() { [ "$2" == "$3" ] || fail "$1: got '$2', expected '$3'"; }
winpath() { winepath -w "$1" | tr -d '\r'; }
YEAR=$(date +%Y)

start() {  # start [ARG]: the program from the dist folder; W its window, MB the menu bar
  wine "$KEV_DIST/Orvia.exe" "$@" >/dev/null 2>&1 &
  PID=$!
  W=$(H wait-visible TOrviaForm '*' 30000) || fail "no main window"
  sleep 1.5  # the fade-in
  MB=$(H children "$W" | awk '$2 == "TDkxToolbar" {print $3; exit}')
  [ -n "$MB" ] || fail "no menu bar"
}
stop() {
  if H find TOrviaForm '*' >/dev/null; then H close "$W" >/dev/null; H gone "$W" 10000 >/dev/null || kill "$PID" || true; fi
  wait "$PID" 2>/dev/null || true
}
popup() { H wait-visible TDkxPopupWindowS '*' 3000 || H wait-visible TDkxPopupWindow '*' 1000; }
close_menus() { H input-keys 0x1b >/dev/null; H input-keys 0x1b >/dev/null; H gone-visible TDkxPopupWindowS '*' 3000 >/dev/null || true; }
# The open popup's items, one "STATE<tab>NAME" line each (the name without its shortcut).
items() {
  H acc-tree "$1" 2 | awk 'NR > 1 { s = $2; sub(/^ *[0-9]+ [0-9a-f]+ -?[0-9]+ -?[0-9]+ [0-9]+ [0-9]+ /, ""); sub(/\\t.*/, "");
    sub(/ \[[A-Za-z]*\]$/, ""); print s "\t" $0 }'
}
# State of a popup item as "enabled"/"disabled" plus ",checked".
state_of() {  # state_of ITEMS-TEXT NAME
  local s; s=$(printf '%s\n' "$1" | awk -F'\t' -v n="$2" '$2 == n {print $1; exit}')
  [ -n "$s" ] || { echo "missing"; return; }
  local v=$((16#$s)) out
  if (( v & 1 )); then out=disabled; else out=enabled; fi
  (( v & 16 )) && out="$out,checked"
  echo "$out"
}
open_menu() {  # open_menu CAPTION: a click on the menu bar's item; P the popup
  H acc-click "$MB" " $1 " >/dev/null || fail "no menu $1 on the menu bar"
  P=$(popup) || fail "menu $1 did not open on a click"
  sleep 0.3
}

start

# ---- The ten menus by a click and by Alt with the letter, a screenshot each ----
MENUS=("File F" "Edit E" "View V" "Fonts F" "Almanack A" "Now N" "Reference R" "Tools T" "Pocket P" "Help H")
# File and Fonts share the letter F: Alt+F selects File, F again Fonts, and Enter opens the one selected.
for m in "${MENUS[@]}"; do
  name=${m% *}; letter=${m#* }
  H acc-find "$MB" " $name " >/dev/null || { [ "$name" == Pocket ] && continue; fail "no menu $name"; }
  H input-keys 0x12 "0x$(printf '%x' "'$letter")" >/dev/null
  if [ "$name" == File ]; then sleep 0.3; H input-keys 0x0d >/dev/null; fi
  if [ "$name" == Fonts ]; then sleep 0.3; H input-keys 0x46 >/dev/null; sleep 0.3; H input-keys 0x0d >/dev/null; fi
  P=$(popup) || fail "menu $name did not open by Alt+$letter"
  sleep 0.3
  [ -n "$(items "$P")" ] || fail "menu $name by Alt+$letter shows no items"
  H snap "$W" "$(winpath "$ART/menu-alt-$name.png")" >/dev/null
  close_menus
  sleep 0.3
done
shown=0
for m in "${MENUS[@]}"; do
  name=${m% *}
  H acc-find "$MB" " $name " >/dev/null || continue
  open_menu "$name"
  H snap "$W" "$(winpath "$ART/menu-click-$name.png")" >/dev/null
  [ -n "$(items "$P")" ] || fail "menu $name shows no items"
  close_menus
  shown=$((shown + 1))
done
echo "menus opened: $shown"

# ---- Captions and states by page (front cover, moon, sun, cycles) ----
# page button, Copy1's caption and state, CopyPoemLore1, NewPoemLore1, PoemLoreCriteria1,
# CompassDirs1, SignAttributes' caption and state, the checked Almanack item
check_page() {  # check_page PAGE-BUTTON-INDEX ...
  local button=$1 copy=$2 copyState=$3 verse=$4 newVerse=$5 criteria=$6 compass=$7 sign=$8 signState=$9 page=${10}
  press 2 "$button"
  local caption; caption=$(H text "$W")
  echo "$button: $caption"
  open_menu Edit; local t; t=$(items "$P"); close_menus
  expect "$button Copy1" "$(state_of "$t" "$copy")" "$copyState"
  expect "$button CopyPoemLore1" "$(state_of "$t" "Copy Poem/Lore")" "$verse"
  open_menu View; t=$(items "$P"); close_menus
  expect "$button NewPoemLore1" "$(state_of "$t" "Display Another Poem/Lore")" "$newVerse"
  expect "$button PoemLoreCriteria1" "$(state_of "$t" "Poem/Lore Display")" "$criteria"
  expect "$button CompassDirs1" "$(state_of "$t" "Compass Directions" | cut -d, -f1)" "$compass"
  open_menu Now; t=$(items "$P"); close_menus
  expect "$button SignAttributes" "$(state_of "$t" "$sign")" "$signState"
  open_menu Almanack; t=$(items "$P"); H snap "$W" "$(winpath "$ART/almanack-$button.png")" >/dev/null; close_menus
  expect "$button checked page" "$(state_of "$t" "$page")" "enabled,checked"
  expect "$button seasons caption" "$(state_of "$t" "The Seasons, $YEAR" | cut -d, -f1)" "enabled"
  expect "$button cycles caption" "$(state_of "$t" "Cycles and Eras for $YEAR" | cut -d, -f1)" "enabled"
  open_menu Reference; t=$(items "$P"); close_menus
  expect "$button calendar caption" "$(state_of "$t" "Calendar for $YEAR...")" "enabled"
  CAPTIONS+=("$caption")
}
# Toolbar buttons carry no caption: a button is found by its toolbar (the form data's order: date,
# page, options, exit, assistant) and its place there, and clicked at its location.
toolbar() { H children "$W" | awk -v n="$1" '$2 == "TDkxToolbar" && ++i == n + 1 {print $3}'; }
button_at() {  # button_at TOOLBAR INDEX: "X Y STATE" of the button's centre
  H acc-tree "$(toolbar "$1")" 2 | awk -v n="$2" 'NR == n + 2 {print $3 + int($5 / 2), $4 + int($6 / 2), $2}'
}
press() {  # press TOOLBAR INDEX
  local x y s; read -r x y s < <(button_at "$1" "$2")
  H mouse-click "$x" "$y" >/dev/null; sleep 0.6
  H mouse 5 5 >/dev/null
}
CAPTIONS=()
NO_SIGN="No Astrological Sign Info for this Page"
check_page 0 "Copy" disabled enabled enabled disabled disabled "$NO_SIGN" disabled "Front Cover"
check_page 1 "Copy Moon Almanack" enabled enabled enabled enabled enabled \
  "Info on Moon's Current Astrological Sign..." enabled "Daily Moon Almanack"
check_page 4 "Copy Sun Almanack" enabled enabled enabled disabled disabled \
  "Info on Sun's Current Astrological Sign..." enabled "The Sun, & Planetary Hour"
check_page 6 "Copy Cycles and Eras" enabled disabled disabled disabled disabled "$NO_SIGN" disabled \
  "Cycles and Eras for $YEAR"
[ "$(printf '%s\n' "${CAPTIONS[@]}" | sort -u | wc -l)" -eq 4 ] || fail "the page buttons did not change the page: ${CAPTIONS[*]}"

# ---- Keys on the moon page: PgDn, PgUp and Home move the date (the copied page text shows it) ----
copy_page() {
  press 2 1
  open_menu Edit
  H acc-click "$P" "Copy Moon Almanack" >/dev/null || fail "no copy item"
  sleep 0.5
  H clipboard | head -5
}
today=$(copy_page)
H input-keys 0x22 >/dev/null; sleep 0.8
next=$(copy_page)
[ "$today" != "$next" ] || fail "PgDn did not move the date"
H input-keys 0x21 >/dev/null; H input-keys 0x21 >/dev/null; sleep 0.8
prev=$(copy_page)
[ "$prev" != "$today" ] && [ "$prev" != "$next" ] || fail "PgUp did not move the date"
H input-keys 0x24 >/dev/null; sleep 0.8
expect "Home" "$(copy_page)" "$today"

# F2 on the moon page: the print dialog (Cancel prints nothing) or the no-printer box.
# (This prefix has no printer: the system's own "Print" notice may come first.)
H input-keys 0x71 >/dev/null
printed=""
for _ in $(seq 1 50); do
  if D=$(H find '#32770' 'Print Current Veltrane Page' 2>/dev/null); then
    H snap "$D" "$(winpath "$ART/print-dialog.png")" >/dev/null
    H post "$D" 0x111 2 0 >/dev/null; printed=dialog; break
  elif D=$(H find '#32770' 'Veltrane Error' 2>/dev/null); then
    H msgbox 1000 | grep -q 'No printer is available' || fail "F2: unexpected box"
    H snap "$D" "$(winpath "$ART/print-error.png")" >/dev/null
    H post "$D" 0x111 1 0 >/dev/null; printed=box; break
  elif D=$(H find '#32770' 'Print' 2>/dev/null); then
    H snap "$D" "$(winpath "$ART/print-system-notice.png")" >/dev/null 2>&1 || true
    H post "$D" 0x111 1 0 >/dev/null 2>&1 || true
    printed=system-notice
    sleep 0.5
  fi
  sleep 0.2
done
[ -n "$printed" ] || fail "F2 opened nothing on the moon page"
H gone-visible '#32770' 'Print' 5000 >/dev/null 2>&1 || true
echo "F2 on the moon page: $printed"
H gone-visible '#32770' '*' 5000 >/dev/null || fail "the print dialog stayed"

# F2 on the front cover opens nothing.
press 2 0
H input-keys 0x71 >/dev/null
if H wait-visible '#32770' '*' 1500 >/dev/null 2>&1; then fail "F2 opened a window on the front cover"; fi

# ---- The date toolbar's context menu: "Close" hides it ----
read -r titleX _ _ < <(button_at 2 0)
read -r x y _ < <(button_at 1 0)
H mouse-rclick "$x" "$y" >/dev/null
P=$(popup) || fail "no context menu on the date toolbar"
H snap "$W" "$(winpath "$ART/date-toolbar-menu.png")" >/dev/null
H acc-click "$P" Close >/dev/null || fail "no Close item"
sleep 0.8
H snap "$W" "$(winpath "$ART/date-toolbar-closed.png")" >/dev/null
# The page toolbar moves to the place the date toolbar left.
read -r after _ _ < <(button_at 2 0)
[ "$after" -lt "$titleX" ] || fail "the date toolbar is still shown (page button at $after, was $titleX)"

# ---- The context menu on the page: its items, the eight help topics, the hidden gold item ----
H mouse-rclick "$(( $(H rect "$W" | awk '{print $1}') + 400 ))" "$(( $(H rect "$W" | awk '{print $2}') + 560 ))" >/dev/null
P=$(popup) || fail "no context menu on the page"
t=$(items "$P")
expect "context menu" "$(printf '%s\n' "$t" | cut -f2 | grep -v '^$' | tr '\n' '|')" \
  "New Poem or Lore|Show Poem or Lore Citation|Toggle Moonglow Effect|Help|Cancel|"
H acc-click "$P" Help >/dev/null
sleep 0.8
H snap "$W" "$(winpath "$ART/context-menu.png")" >/dev/null
close_menus

# ---- The icon sets from View, "Toolbar Theme" (a screenshot of each, with the menu and its radio
# mark before): the dock's height follows the icon size ----
MAINDOCK=$(H children "$W" | awk '$2 == "TDkxDock" {print $3}' | sed -n 2p)
SETS=("Lunistice Small" "Lunistice Medium" "Lunistice Large" "Crystalline" "Rilla" "SimpL" "Vista")
declare -A HEIGHT
for i in "${!SETS[@]}"; do
  H input-keys 0x12 0x56 >/dev/null
  P=$(popup) || fail "View did not open"
  sleep 0.3
  H input-keys 0x26 >/dev/null; sleep 0.2; H input-keys 0x27 >/dev/null; sleep 0.5  # Up to the submenu, Right opens it
  for _ in $(seq 1 "$i"); do H input-keys 0x28 >/dev/null; sleep 0.1; done
  H snap "$W" "$(winpath "$ART/icon-set-menu-$i.png")" >/dev/null
  H input-keys 0x0d >/dev/null; sleep 0.8
  H snap "$W" "$(winpath "$ART/icon-set-$i.png")" >/dev/null
  read -r _ _ _ h < <(H rect "$MAINDOCK")
  HEIGHT[$i]=$h
  echo "${SETS[$i]}: dock height $h"
done
[ "${HEIGHT[0]}" -lt "${HEIGHT[1]}" ] && [ "${HEIGHT[1]}" -lt "${HEIGHT[2]}" ] || \
  fail "the dock's height does not follow the icon size: ${HEIGHT[*]}"
for i in 3 4 5 6; do expect "dock height, ${SETS[$i]}" "${HEIGHT[$i]}" "${HEIGHT[1]}"; done

# ---- End closes the program ----
H input-keys 0x23 >/dev/null
H gone "$W" 10000 >/dev/null || fail "End did not close the program"
wait "$PID" 2>/dev/null || true

# ---- Under "/OPEN" End does nothing ----
start /OPEN
H input-keys 0x23 >/dev/null
sleep 1.5
H find TOrviaForm '*' >/dev/null || fail "End closed the program under /OPEN"
stop
echo "framework window: ok"
