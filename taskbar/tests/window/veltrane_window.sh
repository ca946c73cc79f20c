#!/usr/bin/env bash
# Veltrane as a user meets it: inside Wine's virtual desktop with a taskbar, installed in a folder
# with spaces beside a stand-in ORVIA.EXE. Runs in a prefix, wineserver and X server of its own, so
# the desktop and the settings touch no other test; its system folder holds the help-viewer stand-in.
set -euo pipefail
: "${KEV_BUILD:?}" "${KEV_DIST:?}"
WORK="$KEV_BUILD/taskbar-window"
ART="$WORK/artefacts"
APP="$WORK/Orvia Lunar Almanac"
rm -rf "$WORK"
mkdir -p "$ART" "$APP/Themes/Taskbar"
cp "$KEV_DIST/Veltrane.exe" "$KEV_DIST/Kevrant.dll" "$APP/"
cp "$KEV_DIST/Themes/Taskbar/"*.veltranetheme "$APP/Themes/Taskbar/"
cp "$KEV_BUILD/testbin/orvia_standin.exe" "$APP/ORVIA.EXE"

export WINEPREFIX="$WORK/prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;hhctrl.ocx=n,b"
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 TZ=America/New_York
cp -a "$KEV_BUILD/wine/template" "$WINEPREFIX"
cp "$KEV_BUILD/testbin/helpstub/hhctrl.ocx" "$WINEPREFIX/drive_c/windows/system32/hhctrl.ocx"
HELP_CALLS="$WORK/help-calls.txt"
export KEV_HELPSTUB_LOG="Z:${HELP_CALLS//\//\\}"

XVFB_PID=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"  # the artefacts stay
}
trap cleanup EXIT INT TERM
for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUM=$n; break; fi
done
Xvfb ":$DISPLAY_NUM" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break; sleep 0.1; done
wineserver -p >"$WORK/wineserver.log" 2>&1 </dev/null

reg() { wine reg add "$1" /v "$2" /d "$3" /f >/dev/null 2>&1; }
# Every program of this prefix runs on the desktop "shell", which has a taskbar.
reg 'HKCU\Software\Wine\Explorer' Desktop shell
reg 'HKCU\Software\Wine\Explorer\Desktops' shell 1024x768
reg 'HKCU\Software\Quorvex\Veltrane\Taskbar\Settings' Logging 1

H() { wine "$KEV_BUILD/testbin/harness.exe" "$@" | tr -d '\r'; }
fail() { echo "FAIL: $*" >&2; exit 1; }
LOG="$APP/Veltrane Log.txt"
CALLS="$APP/orvia-calls.txt"
# Waits until the file has at least N lines matching the pattern.
wait_lines() {
  local file="$1" pattern="$2" count="$3"
  for _ in $(seq 1 100); do
    if [ -f "$file" ] && [ "$(grep -c -- "$pattern" "$file" || true)" -ge "$count" ]; then return 0; fi
    sleep 0.1
  done
  fail "expected $count lines of '$pattern' in $(basename "$file")"
}
has_icon() { H tray-has "$W" "$1" >/dev/null 2>&1; }
wait_icon() {
  for _ in $(seq 1 50); do has_icon "$1" && return 0; sleep 0.1; done
  fail "icon $1 not in the notification area"
}

wine "$APP/Veltrane.exe" >"$WORK/veltrane.out" 2>&1 &
VELTRANE_PID=$!
W=$(H wait BrindorVeltrane BrindorVeltrane 20000) || fail "no hidden window"
wait_icon 100
wait_icon 200
has_icon 300 && fail "spacer icon without WideSpacing"
wait_lines "$LOG" "Starting New Veltrane Run" 1
wait_lines "$LOG" "Recalc rate: every 2 minute(s)" 1
wait_lines "$LOG" "Lunar data recalc'd" 1
echo "icons 100 and 200 added; log started"

# The icons are drawn where the notification area sits: right end of the taskbar.
TRAY=$(H find Shell_TrayWnd '*') || fail "no taskbar"
sleep 0.5
H snap "$TRAY" "$ART/taskbar.png" >/dev/null || fail "taskbar snapshot"
"$HOST_PYTHON" - "$ART/taskbar.png" <<'EOF' || fail "no icon pixels in the notification area"
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
pos, idat, w, h = 8, b'', 0, 0
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR': w, h = struct.unpack('>II', body[:8])
    if kind == b'IDAT': idat += body
    pos += 12 + n
raw = zlib.decompress(idat)  # the harness writes filter 0 rows of RGB
rows = [raw[y * (w * 3 + 1) + 1:(y + 1) * (w * 3 + 1)] for y in range(h)]
px = lambda x, y: tuple(rows[y][x * 3:x * 3 + 3])
back = px(w - 2, 1)
# icons: the right-most 120 pixels, middle rows
odd = sum(1 for y in range(2, h - 2) for x in range(w - 120, w) if sum(abs(a - b) for a, b in zip(px(x, y), back)) > 60)
print('taskbar %dx%d, %d icon pixels' % (w, h, odd))
sys.exit(0 if odd >= 150 else 1)
EOF

# Requested recalculation.
H post "$W" VeltraneTaskbarRecalc 0 0 >/dev/null
wait_lines "$LOG" "Immediate Lunar data recalc requested" 1
wait_lines "$LOG" "Current lunar data: " 3
H post "$W" 30 0 0 >/dev/null  # WM_TIMECHANGE
wait_lines "$LOG" "Immediate Lunar data recalc requested" 2
echo "requested recalculations logged"

# Redraw: 2 removes the sign icon, 1 adds it, 0 only reloads the settings (and logs a new run).
H post "$W" VeltraneTaskbarRedraw 0 2 >/dev/null
for _ in $(seq 1 50); do has_icon 200 || break; sleep 0.1; done
has_icon 200 && fail "icon 200 still there after Redraw 2"
has_icon 100 || fail "icon 100 gone after Redraw 2"
H post "$W" VeltraneTaskbarRedraw 0 1 >/dev/null
wait_icon 200
H post "$W" VeltraneTaskbarRedraw 0 0 >/dev/null
wait_lines "$LOG" "Starting New Veltrane Run" 4
has_icon 100 && has_icon 200 || fail "icons changed by Redraw 0"
echo "redraw messages handled"

# The shell lost its icons (as when it restarts) and announces itself: all come back.
H tray-delete "$W" 100 >/dev/null
H tray-delete "$W" 200 >/dev/null
has_icon 100 && fail "test could not remove icon 100"
H post "$W" TaskbarCreated 0 0 >/dev/null
wait_icon 100
wait_icon 200
echo "icons re-added after TaskbarCreated"

# Menu: right button on the phase icon, then the items by their keys.
menu_pick() {
  H post "$W" 2236 100 0x205 >/dev/null  # WM_RBUTTONUP
  local m
  m=$(H wait '#32768' '*' 10000) || fail "no pop-up menu"
  H postkeys "$m" "$1" >/dev/null
  H gone "$m" 10000 >/dev/null || fail "menu stayed open"
}
EXE="$(winepath -w "$APP/ORVIA.EXE")"
menu_pick o
wait_lines "$CALLS" "" 1
menu_pick a
wait_lines "$CALLS" "" 2
menu_pick c
wait_lines "$CALLS" "" 3
# A single left click opens the almanac too (AlwaysOneClick).
H post "$W" 2236 100 0x202 >/dev/null
wait_lines "$CALLS" "" 4

# Balloons on click: shown by a click, closed after a click on the balloon itself, moved by a
# click on the other icon, and a second click on the same icon opens the almanac.
reg 'HKCU\Software\Quorvex\Veltrane\Taskbar\Settings' BalloonTooltip 1
H post "$W" VeltraneTaskbarRedraw 0 0 >/dev/null
wait_lines "$LOG" "Starting New Veltrane Run" 5
H gone-visible tooltips_class32 '*' 5000 >/dev/null || fail "a balloon before any click"
H post "$W" 2236 200 0x202 >/dev/null
H wait-visible tooltips_class32 '*' 5000 >/dev/null || fail "no balloon on icon 200"
H snap "$(H wait-visible tooltips_class32 '*' 100)" "$ART/balloon.png" >/dev/null || true
H post "$W" 2236 200 1029 >/dev/null  # the balloon was clicked
H gone-visible tooltips_class32 '*' 5000 >/dev/null || fail "balloon stayed after its click"
H post "$W" 2236 200 0x202 >/dev/null
H wait-visible tooltips_class32 '*' 5000 >/dev/null || fail "no balloon on icon 200 again"
H post "$W" 2236 100 0x202 >/dev/null
H wait-visible tooltips_class32 '*' 5000 >/dev/null || fail "balloon did not move to icon 100"
H post "$W" 2236 100 0x202 >/dev/null
wait_lines "$CALLS" "" 5
H gone-visible tooltips_class32 '*' 5000 >/dev/null || fail "balloon stayed after opening the almanac"
reg 'HKCU\Software\Quorvex\Veltrane\Taskbar\Settings' BalloonTooltip 0
H post "$W" VeltraneTaskbarRedraw 0 0 >/dev/null
wait_lines "$LOG" "Starting New Veltrane Run" 6
echo "balloons shown, moved and closed"

tr -d '\r' <"$CALLS" >"$ART/orvia-calls.txt"
expected=$(printf '"%s"\n"%s" /ABOUT\n"%s" /CAL\n"%s"\n"%s"\n' "$EXE" "$EXE" "$EXE" "$EXE" "$EXE")
[ "$(cat "$ART/orvia-calls.txt")" = "$expected" ] || {
  echo "expected:"; echo "$expected"; echo "got:"; cat "$ART/orvia-calls.txt"; fail "ORVIA.EXE command lines"; }
echo "menu and click started ORVIA.EXE by its full path"

# Help: without the help file the error box says so; with it the viewer gets the file and command 0.
H post "$W" 0x111 104 0 >/dev/null
box=$(H msgbox-press 20000 1) || fail "no box for the missing help file"
echo "$box" | grep -qxF "caption: Veltrane Error" || fail "help box caption: $box"
echo "$box" | grep -q "could not be found" || fail "help box text: $box"
[ -s "$HELP_CALLS" ] && fail "the viewer was asked for a missing file"
cp "$KEV_DIST/Veltrane.chm" "$APP/"
H post "$W" 0x111 104 0 >/dev/null
for _ in $(seq 1 100); do [ -s "$HELP_CALLS" ] && break; sleep 0.1; done
[ "$(tr -d '\r' <"$HELP_CALLS")" = "$(winepath -w "$APP/Veltrane.chm" | tr -d '\r')|0|0" ] ||
  fail "help viewer calls: $(cat "$HELP_CALLS" 2>/dev/null)"
echo "help opened through the viewer, and a missing help file reported"

# The sticky-note command: nothing without the program; with it, started by its full path.
H post "$W" 0x111 108 0 >/dev/null  # WM_COMMAND
H post "$W" VeltraneTaskbarRecalc 0 0 >/dev/null
wait_lines "$LOG" "Immediate Lunar data recalc requested" 3
H msgbox 300 >/dev/null 2>&1 && fail "a box for the missing sticky-note program"
[ "$(grep -c '' "$CALLS")" -eq 5 ] || fail "something started without sticky.exe"
cp "$KEV_BUILD/testbin/orvia_standin.exe" "$APP/sticky.exe"
H post "$W" 0x111 108 0 >/dev/null
wait_lines "$CALLS" "" 6
# The note's text is the day's; only its frame is fixed.
prefix="\"$(winepath -w "$APP/sticky.exe")\" 127.0.0.1 \""
line=$(tail -n 1 "$CALLS" | tr -d '\r')
[[ "$line" == "$prefix"*'\n\n"' ]] || fail "sticky.exe command line: $line"
echo "sticky-note command started sticky.exe by its full path"

# A second start leaves at once and touches nothing.
timeout 30 wine "$APP/Veltrane.exe" >"$WORK/second.out" 2>&1 || fail "second start did not end cleanly"
has_icon 100 && has_icon 200 || fail "second start changed the icons"
[ "$(H find BrindorVeltrane BrindorVeltrane)" = "$W" ] || fail "hidden window changed"
echo "second start exited at once"

# Menu Close ends the program and takes its icons along.
menu_pick l
H gone "$W" 10000 >/dev/null || fail "window still there after Close"
wait "$VELTRANE_PID" || true
has_icon 100 && fail "icon 100 left behind"
cp "$LOG" "$ART/Veltrane Log.txt"
# Every line of the real log ends with exactly one CR LF.
python3 - "$LOG" <<'PY' || fail "log lines not ended by one CR LF"
import sys
data = open(sys.argv[1], 'rb').read()
assert data.endswith(b'\r\n') and b'\r\r' not in data, data[:200]
assert data.count(b'\n') == data.count(b'\r\n'), data[:200]
PY
echo "log lines end with one CR LF"

# A missing library, or one without the functions, is reported and ends the program.
fatal_start() {
  local folder="$1" text="$2"
  mkdir -p "$folder/Themes/Taskbar"
  cp "$KEV_DIST/Veltrane.exe" "$folder/"
  cp "$KEV_DIST/Themes/Taskbar/"*.veltranetheme "$folder/Themes/Taskbar/"
  wine "$folder/Veltrane.exe" >/dev/null 2>&1 &
  local pid=$!
  local box
  box=$(H msgbox-press 20000 1) || fail "no error box for $folder"
  echo "$box" >"$ART/$(basename "$folder").txt"
  echo "$box" | grep -qxF "caption: Veltrane Error" || fail "error box caption: $box"
  echo "$box" | grep -qxF "text: $text$(winepath -w "$folder/Kevrant.dll")" || fail "error box text: $box"
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "program still running after the error box"
  H find BrindorVeltrane BrindorVeltrane >/dev/null && fail "hidden window left after the error box"
  return 0
}
fatal_start "$WORK/No Library" "Fatal Error trying to load library "
# A library without those functions: the resource-only theme file in its place.
mkdir -p "$WORK/Bad Library"
cp "$KEV_DIST/Themes/Taskbar/Tarnvale XP.veltranetheme" "$WORK/Bad Library/Kevrant.dll"
fatal_start "$WORK/Bad Library" "Fatal Error locating an entry point in "
echo "library failures reported"
echo "PASS"
