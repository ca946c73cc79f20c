#!/usr/bin/env bash
# The export's error boxes as the user sees them: a local file that cannot be created, and the
# device refusing to create the phases file.
set -uo pipefail
H="$KEV_BUILD/testbin/harness.exe"
EXPORT="$KEV_BUILD/testbin/export_year.exe"
DLL="Z:${KEV_DIST//\//\\}\\Kevrant.dll"
WORK="$KEV_BUILD/test-artifacts/export-boxes"; rm -rf "$WORK"; mkdir -p "$WORK/device"
fails=0; passes=0
check() { if eval "$2"; then passes=$((passes+1)); else echo "FAIL: $1"; fails=$((fails+1)); fi; }
harness() { "$WINE_RUN" "$H" "$@" | tr -d '\r'; }

missing="Z:${WORK//\//\\}\\missing\\Veltrane-Phase-Export.vcs"
"$WINE_RUN" "$EXPORT" "$DLL" 0 2026 0 0 "$missing" & pid=$!
box=$(harness msgbox-press 20000 1)
wait $pid; rc=$?
echo "$box"
check "local error caption" '[[ "$box" == *"caption: Veltrane Error"* ]]'
check "local error names the path" '[[ "$box" == *"text: Z:"*"\\export-boxes\\missing\\Veltrane-Phase-Export.vcs\\r\\n\\r\\n"?* ]]'
check "exporter ends (got $rc)" '[ "$rc" -eq 0 ]'

export KEV_DEVICE_ROOT="Z:${WORK//\//\\}\\device" KEV_DEVICE_FAIL="CeCreateFile:5"
"$WINE_RUN" "$EXPORT" "$DLL" 0 2026 2 0 "\\PhaseCache.Orvia" stubs & pid=$!
box=$(harness msgbox-press 20000 1)
wait $pid; rc=$?
echo "$box"
check "device error box" '[[ "$box" == *"caption: Veltrane Error"*"text: Error 5 creating Pocket Veltrane phases file"* ]]'
check "nothing on the device" '[ ! -e "$WORK/device/PhaseCache.Orvia" ]'
check "exporter ends (got $rc)" '[ "$rc" -eq 0 ]'

unset KEV_DEVICE_FAIL
"$WINE_RUN" "$EXPORT" "$DLL" 0 2026 2 0 "\\PhaseCache.Orvia" stubs
check "records on the device" '[ "$(stat -c %s "$WORK/device/PhaseCache.Orvia" 2>/dev/null)" = "2470" ]'

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
