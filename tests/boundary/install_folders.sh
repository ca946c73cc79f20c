#!/usr/bin/env bash
# Both programs installed in a folder whose name does not fit the ANSI code page ("Ωmega"), with an
# application-data folder of the same kind ("日本"): each starts, finds its files and writes its
# log and front-panel file. In a prefix, wineserver and X server of its own.
set -euo pipefail
: "${KEV_BUILD:?}" "${KEV_DIST:?}"
WORK="$KEV_BUILD/install-folders"
ART="$WORK/artefacts"
APP="$WORK/Ωmega Almanac"
DATA="$WORK/日本/AppData"
rm -rf "$WORK"
mkdir -p "$ART" "$DATA"
cp -a "$KEV_DIST" "$APP"

. "$(dirname "$0")/../../tests/harness/own_prefix.sh"
own_prefix_start "$WORK"

own_prefix_reg 'HKCU\Software\Wine\Explorer' Desktop shell
own_prefix_reg 'HKCU\Software\Wine\Explorer\Desktops' shell 1024x768
own_prefix_reg 'HKCU\Software\Quorvex\Veltrane\Taskbar\Settings' Logging 1
own_prefix_reg 'HKCU\Software\Quorvex\Veltrane\Devices\FPD' UseFPD 1
own_prefix_reg 'HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' Appdata "$(winepath -w "$DATA")"
H() { wine "$KEV_BUILD/testbin/harness.exe" "$@" | tr -d '\r'; }
fail() { echo "FAIL: $*" >&2; exit 1; }
no_box() {
  local box
  if box=$(H msgbox 500 2>/dev/null); then echo "$box" >"$ART/box-$1.txt"; fail "$1: a message box: $box"; fi
}

# Orvia: the window comes up (the verse file found) without a box.
wine "$APP/Orvia.exe" >"$WORK/orvia.out" 2>&1 &
orvia=$!
w=$(H wait-visible TOrviaForm '*' 20000) || { H msgbox 100 >"$ART/box-orvia.txt" 2>&1 || true; fail "Orvia: no window ($(cat "$ART/box-orvia.txt"))"; }
no_box orvia
sleep 1
H snap "$w" "$ART/orvia.png" >/dev/null || true
wine "$APP/Orvia.exe" /CLOSE
for _ in $(seq 1 100); do kill -0 "$orvia" 2>/dev/null || break; sleep 0.1; done
kill -0 "$orvia" 2>/dev/null && fail "Orvia still running after /CLOSE"
rc=0; wait "$orvia" || rc=$?
[ "$rc" = 0 ] || fail "Orvia ended with $rc"
echo "Orvia started from the folder and found its verse file"

# Veltrane: the library loads, the icons come up, the log is written in the program folder and the
# front-panel file in the data folder.
wine "$APP/Veltrane.exe" >"$WORK/veltrane.out" 2>&1 &
veltrane=$!
v=$(H wait BrindorVeltrane BrindorVeltrane 20000) || fail "Veltrane: no hidden window"
for _ in $(seq 1 50); do H tray-has "$v" 100 >/dev/null 2>&1 && break; sleep 0.1; done
H tray-has "$v" 100 >/dev/null 2>&1 || fail "Veltrane: no phase icon"
no_box veltrane
for _ in $(seq 1 50); do grep -q "Lunar data recalc'd" "$APP/Veltrane Log.txt" 2>/dev/null && break; sleep 0.1; done
grep -q "Lunar data recalc'd" "$APP/Veltrane Log.txt" || fail "Veltrane: no log in the program folder"
grep -q "is not an icon library" "$APP/Veltrane Log.txt" && fail "Veltrane: its theme was not found"
[ -s "$DATA/Veltrane/FrontPanelDisplay.Orvia" ] || fail "Veltrane: no front-panel file in the data folder"
H post "$v" 0x10 0 0 >/dev/null
H gone "$v" 10000 >/dev/null || fail "Veltrane: window still there after WM_CLOSE"
wait "$veltrane" || true
echo "Veltrane started from the folder, loaded its library and theme, wrote its log and the front panel"
echo "PASS"
