# Sourced by a window-test script that needs a Wine prefix, X server and wineserver of its own
# (a desktop, a system setting or the visual-styles look no other test may see).
#   own_prefix_start WORKDIR [PREFIX]   copies the pristine prefix to WORKDIR/prefix (or uses the
#                              ready PREFIX, which stays), starts an Xvfb on a free display and a
#                              persistent wineserver; exports WINEPREFIX, DISPLAY and the fixed TZ
#                              (KEV_TZ, default America/New_York) and locale; stops them all on exit.
#   own_prefix_reg KEY NAME VALUE   sets a text value in that prefix's registry.
: "${KEV_BUILD:?}"
OWN_XVFB_PID=""
OWN_WORK=""
OWN_THROWAWAY=""
own_prefix_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$OWN_XVFB_PID" ] && kill "$OWN_XVFB_PID" >/dev/null 2>&1 || true
  [ -n "$OWN_THROWAWAY" ] && rm -rf "$OWN_THROWAWAY"  # the artefacts stay
}
own_prefix_start() {
  OWN_WORK="$1"
  mkdir -p "$OWN_WORK"
  export WINEPREFIX="${2:-$OWN_WORK/prefix}" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 TZ="${KEV_TZ:-America/New_York}"
  if [ -z "${2:-}" ]; then
    OWN_THROWAWAY="$WINEPREFIX"
    rm -rf "$WINEPREFIX"
    cp -a "$KEV_BUILD/wine/template" "$WINEPREFIX"
  fi
  trap own_prefix_cleanup EXIT INT TERM
  local n
  # A display no other run holds; Xvfb refuses one taken meanwhile, so try the next.
  for n in $(seq 141 240); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$OWN_WORK/xvfb.log" 2>&1 &
    OWN_XVFB_PID=$!
    for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; kill -0 "$OWN_XVFB_PID" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$OWN_XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      export DISPLAY=":$n"
      break
    fi
    OWN_XVFB_PID=""
  done
  [ -n "$OWN_XVFB_PID" ] || { echo "own_prefix: no free X display" >&2; return 1; }
  wineserver -p >"$OWN_WORK/wineserver.log" 2>&1 </dev/null
}
own_prefix_reg() { wine reg add "$1" /v "$2" /d "$3" /f >/dev/null 2>&1; }
