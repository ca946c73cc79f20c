#!/usr/bin/env bash
# Makes the build's pristine 32-bit Wine prefix once, then a fresh copy of it for a test run:
#   wine-prefix.sh BUILD template   - the pristine prefix only
#   wine-prefix.sh BUILD test       - a fresh throw-away test prefix from it
#   wine-prefix.sh BUILD bench      - the same for the benchmark
#   wine-prefix.sh BUILD run        - the prefix the run command keeps between runs, with Wine's
#                                     default visual styles on (the test prefixes keep the classic look)
set -euo pipefail
BUILD="$1"; KIND="$2"
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
TEMPLATE="$BUILD/wine/template"
stamp="$(wine --version 2>/dev/null || echo unknown)"
make_prefix() {
  local dir="$1"
  rm -rf "$dir"; mkdir -p "$(dirname "$dir")"
  WINEPREFIX="$dir" wineboot -i >/dev/null 2>&1 || true
  WINEPREFIX="$dir" wineserver -w
  # The classic look, without visual styles, unless a test turns them on.
  WINEPREFIX="$dir" wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' \
      /v ThemeActive /t REG_SZ /d 0 /f >/dev/null 2>&1 || true
  WINEPREFIX="$dir" wineserver -w
  [ -f "$dir/system.reg" ] || { echo "wine-prefix: wineboot failed for $dir" >&2; exit 1; }
  echo "$stamp" > "$dir/.kev-stamp"
}
if [ ! -f "$TEMPLATE/.kev-stamp" ] || [ "$(cat "$TEMPLATE/.kev-stamp")" != "$stamp" ]; then
  echo "Creating the Wine prefix template (once)..."
  make_prefix "$TEMPLATE"
fi
case "$KIND" in
  template) ;;
  test|bench)
    rm -rf "$BUILD/wine/$KIND"
    cp -a "$TEMPLATE" "$BUILD/wine/$KIND" ;;
  run)
    if [ ! -f "$BUILD/wine/run/.kev-stamp" ] || [ "$(cat "$BUILD/wine/run/.kev-stamp")" != "$stamp" ]; then
      rm -rf "$BUILD/wine/run"
      cp -a "$TEMPLATE" "$BUILD/wine/run"
    fi
    # What a user sees: the themed menu bar, toolbars and status bar, as in a fresh prefix.
    WINEPREFIX="$BUILD/wine/run" wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' \
        /v ThemeActive /t REG_SZ /d 1 /f >/dev/null 2>&1 || true
    WINEPREFIX="$BUILD/wine/run" wineserver -w ;;
  *) echo "wine-prefix: unknown kind $KIND" >&2; exit 2 ;;
esac
