#!/usr/bin/env bash
# The menu window tests need faithful activation and z-order: they run inside Wine's virtual
# desktop, in a prefix, X server and wineserver of their own, with the sound scheme's menu keys.
set -euo pipefail
: "${KEV_BUILD:?}" "${KEV_SOURCE:?}"
EXE="$1"
source "$KEV_SOURCE/tests/harness/own_prefix.sh"
own_prefix_start "$KEV_BUILD/toolbars-menu"
own_prefix_reg 'HKCU\Software\Wine\Explorer' Desktop menus
own_prefix_reg 'HKCU\Software\Wine\Explorer\Desktops' menus 1024x768
for event in MenuPopup MenuCommand; do
  wine reg add "HKCU\\AppEvents\\Schemes\\Apps\\.Default\\$event\\.Current" /ve /d "C:\\windows\\media\\$event.wav" /f \
    >/dev/null 2>&1
done
wine "$EXE" --gtest_brief=1 ${MENU_FILTER:+--gtest_filter=$MENU_FILTER} </dev/null 2>&1 | tr -d '\r' | tee "$OWN_WORK/menu.log"
exit "${PIPESTATUS[0]}"
