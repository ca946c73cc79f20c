#!/usr/bin/env bash
# The main window as a user sees it in each look: the classic look of the test prefix, and Wine's
# default visual styles (ThemeActive "1", as the run command's prefix has it) in a prefix of its
# own. A screenshot of each is kept in build/test-artifacts/main-window-looks; the two differ.
set -euo pipefail
: "${KEV_BUILD:?}" "${KEV_DIST:?}" "${HOST_PYTHON:?}"
ART="$KEV_BUILD/test-artifacts/main-window-looks"
rm -rf "$ART"; mkdir -p "$ART"
shoot() {  # shoot NAME THEMEACTIVE
  (
    source "$KEV_SOURCE/tests/harness/own_prefix.sh"
    own_prefix_start "$KEV_BUILD/main-window-looks-$1"
    own_prefix_reg 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' ThemeActive "$2"
    own_prefix_reg 'HKCU\Software\Quorvex\Veltrane\Orvia\View' FormFadeSpeed 64
    H() { wine "$KEV_BUILD/testbin/harness.exe" "$@" | tr -d '\r'; }
    wine "$KEV_DIST/Orvia.exe" >/dev/null 2>&1 &
    local pid=$!
    local w; w=$(H wait-visible TOrviaForm '*' 30000) || { echo "FAIL: no main window ($1)"; exit 1; }
    sleep 2  # the fade-in
    H snap "$w" "$(winepath -w "$ART/$1.png" | tr -d '\r')" >/dev/null || { echo "FAIL: snapshot $1"; exit 1; }
    H close "$w" >/dev/null
    H gone "$w" 10000 >/dev/null || kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  )
}
shoot classic 0
shoot themed 1
"$HOST_PYTHON" - "$ART/classic.png" "$ART/themed.png" <<'PY'
import sys
from PIL import Image, ImageChops
a, b = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
assert a.size[0] > 400 and a.size[1] > 300, a.size
box = ImageChops.difference(a.resize(b.size), b).getbbox()
assert box is not None, "the two looks are the same picture"
print("two looks", a.size, b.size)
PY
