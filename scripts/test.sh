#!/usr/bin/env bash
# Builds everything and runs every test under Wine in a fresh 32-bit prefix (this is what CI runs).
# Extra arguments go to ctest (e.g. -L unit, -R engine).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/deps.sh"
bash "$ROOT/scripts/build.sh"
bash "$ROOT/scripts/wine-prefix.sh" "$BUILD" test

export WINEPREFIX="$BUILD/wine/test" WINEARCH=win32 WINEDEBUG=-all
LOGS="$BUILD/test-logs"; mkdir -p "$LOGS"
XVFB_PID=""
# shellcheck source=print-service.sh
. "$ROOT/scripts/print-service.sh"
cleanup() {
  WINEPREFIX="$BUILD/wine/test" wineserver -k >/dev/null 2>&1 || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" >/dev/null 2>&1 || true
  print_service_stop
}
trap cleanup EXIT INT TERM
# The run's own print service with a PDF queue as the default printer (CUPS_SERVER).
print_service_start "$BUILD/print"
# One X server and one persistent wineserver for the whole run.
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUM=$n; break; fi
done
Xvfb ":$DISPLAY_NUM" -screen 0 1024x768x24 -nolisten tcp >"$LOGS/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break; sleep 0.1; done
wineserver -p >"$LOGS/wineserver.log" 2>&1 </dev/null
# Start Wine's own services now, detached from ctest's pipes (they would hold a test's output open).
WINEDLLOVERRIDES="mscoree,mshtml=" LANG=en_US.UTF-8 wine cmd.exe /c exit </dev/null >"$LOGS/wine-services.log" 2>&1
cd "$BUILD"
ctest --output-on-failure -j "${TEST_JOBS:-1}" "$@"
