#!/usr/bin/env bash
# Veltrane against bad input: damaged icon themes (the default one and a chosen one) and three
# starts at the same moment. In a prefix, wineserver and X server of its own, inside Wine's
# desktop with a taskbar.
set -euo pipefail
: "${KEV_BUILD:?}" "${KEV_DIST:?}"
WORK="$KEV_BUILD/taskbar-badinput"
ART="$WORK/artefacts"
APP="$WORK/Orvia"
rm -rf "$WORK"
mkdir -p "$ART" "$APP/Themes/Taskbar"
cp "$KEV_DIST/Veltrane.exe" "$KEV_DIST/Kevrant.dll" "$APP/"
THEME="$KEV_DIST/Themes/Taskbar/Tarnvale XP.veltranetheme"
DEFAULT="$APP/Themes/Taskbar/Tarnvale XP.veltranetheme"

. "$(dirname "$0")/../../../tests/harness/own_prefix.sh"
own_prefix_start "$WORK"

KEY='HKCU\Software\Quorvex\Veltrane\Taskbar\Settings'
own_prefix_reg 'HKCU\Software\Wine\Explorer' Desktop shell
own_prefix_reg 'HKCU\Software\Wine\Explorer\Desktops' shell 1024x768
own_prefix_reg "$KEY" Logging 1
H() { wine "$KEV_BUILD/testbin/harness.exe" "$@" | tr -d '\r'; }
fail() { echo "FAIL: $*" >&2; exit 1; }
LOG="$APP/Veltrane Log.txt"
wait_lines() {
  local pattern="$1" count="$2"
  for _ in $(seq 1 100); do
    if [ -f "$LOG" ] && [ "$(grep -c -- "$pattern" "$LOG" || true)" -ge "$count" ]; then return 0; fi
    sleep 0.1
  done
  fail "expected $count lines of '$pattern' in the log"
}
wait_icon() {
  for _ in $(seq 1 50); do H tray-has "$1" "$2" >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "icon $2 not in the notification area"
}

# One run with the theme files as they are: icons added, priority dropped to idle, a requested
# recalculation answered, no box; then closed.
run_once() {
  local what="$1"
  rm -f "$LOG"
  wine "$APP/Veltrane.exe" >"$WORK/veltrane-$what.out" 2>&1 &
  local pid=$!
  local w
  w=$(H wait BrindorVeltrane BrindorVeltrane 20000) || fail "$what: no hidden window"
  wait_icon "$w" 100
  wait_icon "$w" 200
  wait_lines "Lunar data recalc'd" 1
  [ "$(H priority "$w")" = "0x40" ] || fail "$what: priority class $(H priority "$w") after the icons, not idle"
  H post "$w" VeltraneTaskbarRecalc 0 0 >/dev/null
  wait_lines "Immediate Lunar data recalc requested" 1
  H msgbox 300 >/dev/null 2>&1 && fail "$what: a message box"
  H snap "$(H find Shell_TrayWnd '*')" "$ART/taskbar-$what.png" >/dev/null || true
  H post "$w" 0x10 0 0 >/dev/null  # WM_CLOSE
  H gone "$w" 10000 >/dev/null || fail "$what: window still there after WM_CLOSE"
  wait "$pid" || true
  cp "$LOG" "$ART/log-$what.txt"
  echo "$what: icons added, idle priority, recalculation answered"
}

size=$(stat -c %s "$THEME")
make_damaged() {  # kind file
  case "$1" in
    truncated) head -c $((size / 2)) "$THEME" >"$2" ;;
    empty) : >"$2" ;;
    random) head -c 65536 /dev/urandom >"$2" ;;
    text) printf 'Tarnvale XP\r\nicons: 69\r\n' >"$2" ;;
    header) head -c 1024 "$THEME" >"$2" ;;
  esac
}

# A chosen theme that is damaged: the default theme takes its place and the log says so.
cp "$THEME" "$DEFAULT"
own_prefix_reg "$KEY" IconPakName Broken
for kind in truncated empty random text header; do
  make_damaged "$kind" "$APP/Themes/Taskbar/Broken.veltranetheme"
  run_once "chosen-$kind"
  grep -q "Icon theme .*Broken.veltranetheme is not an icon library - using .*Tarnvale XP.veltranetheme" "$LOG" ||
    fail "chosen-$kind: no log line for the rejected theme"
done

# The default theme itself damaged: icons without pictures, but the program runs on.
own_prefix_reg "$KEY" IconPakName "Tarnvale XP"
for kind in truncated empty random text header; do
  make_damaged "$kind" "$DEFAULT"
  run_once "default-$kind"
  grep -q "Icon theme .*Tarnvale XP.veltranetheme is not an icon library - no icon pictures" "$LOG" ||
    fail "default-$kind: no log line for the rejected default theme"
done
cp "$THEME" "$DEFAULT"

# Three starts within a tenth of a second: one program, two icons.
rm -f "$LOG"
pids=()
for i in 1 2 3; do
  wine "$APP/Veltrane.exe" >"$WORK/race-$i.out" 2>&1 &
  pids+=($!)
done
w=$(H wait BrindorVeltrane BrindorVeltrane 20000) || fail "race: no hidden window"
wait_icon "$w" 100
ended=0
for p in "${pids[@]}"; do
  for _ in $(seq 1 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
  if ! kill -0 "$p" 2>/dev/null; then
    rc=0; wait "$p" || rc=$?
    [ "$rc" = 0 ] || fail "race: a later start ended with $rc"
    ended=$((ended + 1))
  fi
done
[ "$ended" = 2 ] || fail "race: $ended of the three starts ended, not 2"
[ "$(H count BrindorVeltrane BrindorVeltrane)" = 1 ] || fail "race: $(H count BrindorVeltrane BrindorVeltrane) hidden windows"
[ "$(grep -c "Starting New Veltrane Run" "$LOG")" = 1 ] || fail "race: more than one run logged"
H post "$w" 0x10 0 0 >/dev/null
H gone "$w" 10000 >/dev/null || fail "race: window still there after WM_CLOSE"
echo "race: one of three starts runs, the others end with 0"
echo "PASS"
