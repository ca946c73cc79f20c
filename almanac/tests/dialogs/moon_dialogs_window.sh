#!/usr/bin/env bash
# The void-of-course table, the moonlight hours and the two date dialogs as the main window's
# commands open them, through the dialog test host, with the real library and the table installed
# in the program folder. A screenshot of each is kept.
DIALOG_TEST="moon-dialogs"
source "$KEV_SOURCE/almanac/tests/dialoghost/dialoghost.sh"

# Opens dialog NAME through the host, waits for its window of class CLASS; D is its handle.
open_host_dialog() {
  start_host "$1"
  D=$(H wait-visible "$2" "*" 20000) || fail "$1: no $2"
  sleep 0.5
}
# Closes the host's main window after its dialog has gone.
end_host() {
  H gone-visible "$1" "*" 10000 >/dev/null || fail "$1 still open"
  M=$(H find TOrviaForm "*") && H close "$M"
  wait "$HOST_PID" || true
}

open_host_dialog voc TVOCForm
MEMO=$(H child "$D" TMemo 0) || fail "no memo"
H value "$MEMO" >"$WORK/voc.txt"
grep -q "^NOW: " "$WORK/voc.txt" || fail "no now line in the installed table: $(head -c 300 "$WORK/voc.txt")"
grep -q "^Void from " "$WORK/voc.txt" || fail "no periods from the installed table"
shot "$D" voc-installed
OK=$(H child "$D" TButton 1)
H post "$OK" 0xF5 0 0
end_host TVOCForm

open_host_dialog moonlight TMHForm
shot "$D" moonlight-today
H focus-keys TMHForm "*" 5000 "{ESC}"
end_host TMHForm

open_host_dialog date TCalForm
[ "$(H text "$D")" = "Jump to a Date." ] || fail "date dialog caption"
shot "$D" date-today
H focus-keys TCalForm "*" 5000 "{ESC}"
end_host TCalForm

open_host_dialog yearcal TBigCalForm
[ "$(H text "$D")" = "Calendar for $(date +%Y)." ] || fail "year calendar caption: $(H text "$D")"
shot "$D" yearcal-today
H postkeys "$D" "{ESC}"
end_host TBigCalForm
echo "moon dialogs: all checks passed"
