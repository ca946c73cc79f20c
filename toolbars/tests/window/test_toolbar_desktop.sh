#!/usr/bin/env bash
# The toolbar window tests need faithful activation and the system's own key-menu handling: they
# run inside Wine's virtual desktop, in a prefix, X server and wineserver of their own (elsewhere
# they are skipped).
set -euo pipefail
: "${KEV_BUILD:?}" "${KEV_SOURCE:?}"
EXE="$1"
source "$KEV_SOURCE/tests/harness/own_prefix.sh"
own_prefix_start "$KEV_BUILD/toolbars-toolbar-desktop"
own_prefix_reg 'HKCU\Software\Wine\Explorer' Desktop toolbars
own_prefix_reg 'HKCU\Software\Wine\Explorer\Desktops' toolbars 1024x768
LOG="$OWN_WORK/toolbar.log"
set +e
KEV_VIRTUAL_DESKTOP=1 wine "$EXE" --gtest_filter='ToolbarDesktop.*' </dev/null 2>&1 | tr -d '\r' | grep -v '^X connection' | tee "$LOG"
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || exit "$status"
if grep -q 'SKIPPED' "$LOG"; then echo "FAIL: desktop tests were skipped" >&2; exit 1; fi
