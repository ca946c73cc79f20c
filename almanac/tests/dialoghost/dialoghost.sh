# Shared set-up of the dialog window tests (source it): an installation folder with the dialog
# host and the shell-handler recorder beside the program's data, a Wine prefix, X server and
# wineserver of the test's own, the recorder registered as the browser, and helpers.
#   DIALOG_TEST=name              a work folder build/<name> (artefacts in build/test-artifacts/<name>)
#   KEV_TZ                        the zone of the prefix (default America/New_York)
# After sourcing: $APP (installation folder), H (the harness), start_host NAME, fail, shot WIN NAME,
# registry_value KEY VALUE (console output read as code page 437 and given in Windows-1252, as the program wrote it), opened_pages (what the recorder was asked to open).
set -euo pipefail
: "${KEV_BUILD:?}" "${KEV_DIST:?}" "${KEV_SOURCE:?}" "${DIALOG_TEST:?}"
WORK="$KEV_BUILD/$DIALOG_TEST"
ART="$KEV_BUILD/test-artifacts/$DIALOG_TEST"
APP="$WORK/Orvia Almanac"
rm -rf "$WORK" "$ART"
mkdir -p "$ART" "$APP"
cp -a "$KEV_DIST/." "$APP/"
cp "$KEV_BUILD/testbin/dialoghost.exe" "$KEV_BUILD/testbin/shellrecorder.exe" "$APP/"

source "$KEV_SOURCE/tests/harness/own_prefix.sh"
own_prefix_start "$WORK"

fail() { echo "FAIL: $*" >&2; exit 1; }
H() { wine "$KEV_BUILD/testbin/harness.exe" "$@" | tr -d '\r'; }
reg_set() { own_prefix_reg "$@"; }
# The text of a registry value, or "(missing)".
registry_value() {
  local out
  out=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | iconv -f cp437 -t cp1252 2>/dev/null | LC_ALL=C awk -v v="$2" '$1 == v { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print; exit }')
  [ -n "$out" ] && echo "$out" || echo "(missing)"
}

# The recorder is the shell's handler for web addresses and local pages.
RECORDER="$(wine winepath -w "$APP/shellrecorder.exe" 2>/dev/null | tr -d '\r')"
for cls in 'HKCR\htmlfile' 'HKCR\http' 'HKCR\https'; do
  wine reg add "$cls\\shell\\open\\command" /ve /d "\"$RECORDER\" \"%1\"" /f >/dev/null 2>&1
done
wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
wine reg add 'HKCR\http' /v 'URL Protocol' /d '' /f >/dev/null 2>&1
wine reg add 'HKCR\https' /v 'URL Protocol' /d '' /f >/dev/null 2>&1
opened_pages() { [ -f "$APP/shell-opened.txt" ] && tr -d '\r' <"$APP/shell-opened.txt" || true; }

HOST_PID=""
# Starts the host with dialog NAME and waits for the dialog window of class CLASS and CAPTION.
start_host() {
  wine "$APP/dialoghost.exe" "$1" >"$WORK/host.out" 2>&1 &
  HOST_PID=$!
}
# Closes the host's main window (killing the host when it does not go) and waits for it.
stop_host() {
  local m
  if m=$(H find TOrviaForm '*'); then
    H close "$m" >/dev/null
    H gone "$m" 10000 >/dev/null || kill "$HOST_PID" 2>/dev/null || true
  fi
  wait "$HOST_PID" 2>/dev/null || true
}
shot() { H snap "$1" "$ART/$2.png" >/dev/null || fail "snapshot $2"; }
