#!/usr/bin/env bash
# The floating tool window's activation and visibility rules need faithful activation: the
# Desktop tests of the dockable window run here inside Wine's virtual desktop, in a prefix,
# X server and wineserver of their own (elsewhere they are skipped).
set -euo pipefail
: "${KEV_BUILD:?}"
EXE="$1"
source "$KEV_SOURCE/tests/harness/own_prefix.sh"
own_prefix_start "$KEV_BUILD/toolbars-dockable-desktop"
own_prefix_reg 'HKCU\Software\Wine\Explorer' Desktop shell
own_prefix_reg 'HKCU\Software\Wine\Explorer\Desktops' shell 1024x768
LOG="$OWN_WORK/desktop.log"
set +e
KEV_VIRTUAL_DESKTOP=1 wine "$EXE" --gtest_filter='Dockable.Desktop*' </dev/null 2>&1 | tr -d '\r' | grep -v '^X connection' | tee "$LOG"
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || exit "$status"
grep -q '^\[  PASSED  \] 2 tests' "$LOG" || { echo "FAIL: the desktop tests did not all run" >&2; exit 1; }
