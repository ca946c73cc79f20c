#!/usr/bin/env bash
# Builds everything and starts the almanac program from the dist folder under Wine. Without a
# display it runs under Xvfb, saves a screenshot of the window to build/orvia-screenshot.png and
# ends the program.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/deps.sh"
bash "$ROOT/scripts/build.sh"
bash "$ROOT/scripts/wine-prefix.sh" "$BUILD" run
export WINEPREFIX="$BUILD/wine/run" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 TZ="${TZ:-America/New_York}"
if [ -n "${DISPLAY:-}" ]; then
  exec wine "$BUILD/dist/Orvia.exe" "$@"
fi
SHOT="$BUILD/orvia-screenshot.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wine "$1/dist/Orvia.exe" "${@:3}" &
  pid=$!
  w=$(wine "$1/testbin/harness.exe" wait TOrviaForm "*" 20000 | tr -d "\r")
  sleep 2
  xwd -root -silent | /usr/bin/convert xwd:- "$2"
  wine "$1/testbin/harness.exe" close "$w" >/dev/null
  wait $pid || true
  wineserver -k || true
' _ "$BUILD" "$SHOT" "$@"
echo "Screenshot: $SHOT"
