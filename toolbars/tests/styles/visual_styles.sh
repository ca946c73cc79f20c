#!/usr/bin/env bash
# The visual-styles look needs the system's theme on, which the shared test prefix keeps off:
# this test runs in a prefix, X server and wineserver of its own with ThemeActive "1".
set -euo pipefail
: "${KEV_BUILD:?}"
EXE="$1"
source "$KEV_SOURCE/tests/harness/own_prefix.sh"
own_prefix_start "$KEV_BUILD/toolbars-styles"
own_prefix_reg 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' ThemeActive 1
wine "$EXE" --gtest_brief=1 </dev/null 2>&1 | tr -d '\r' | tee "$OWN_WORK/styles.log"
exit "${PIPESTATUS[0]}"
