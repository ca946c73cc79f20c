#!/usr/bin/env bash
# The main window's commands that hand work to the outside, as a user meets them: the three web
# links reach the recorder (the shell's browser) with their addresses, the credits box, both exports
# through the save dialog with the real library (the vCalendar file read by python3-vobject, the
# text file line by line), and the print dialog cancelled. Each window is kept as a screenshot.
DIALOG_TEST=commands-window
source "$KEV_SOURCE/almanac/tests/dialoghost/dialoghost.sh"

expect() { [ "$2" == "$3" ] || fail "$1: got '$2', expected '$3'"; }

# ---- Web links: the product's, the maker's and the books page's addresses, in that order ----
start_host weblinks
for _ in $(seq 1 100); do [ "$(opened_pages | wc -l)" -ge 3 ] && break; sleep 0.1; done
expect "web links" "$(opened_pages | tr '\n' ' ')" \
  "https://www.orvia.invalid/ https://www.quorvex.invalid/ https://books.quorvex.invalid/ "
stop_host

# ---- Credits: caption, information box, our text ----
start_host credits
BOX=$(H wait-visible '#32770' 'Credits & Acknowledgements' 20000) || fail "no credits box"
shot "$BOX" credits
OUT=$(H msgbox 5000)
echo "$OUT" | grep -q '^caption: Credits & Acknowledgements$' || fail "credits caption: $OUT"
echo "$OUT" | grep -q 'zlib' || fail "credits text: $OUT"
H children "$BOX" | grep -q ' Static ' || fail "no icon or text in the credits box"
H post "$BOX" 0x111 1 0 >/dev/null
stop_host

# ---- Exports: the save dialog's title and file name, then the library writes where we typed ----
export_one() {  # export_one ENTRY FILE-NAME DEFAULT-NAME
  start_host "$1"
  local d; d=$(H wait-visible '#32770' 'Save Phase Export File As' 20000) || fail "$1: no save dialog"
  shot "$d" "$1-dialog"
  H children "$d" | grep -q "$3" || fail "$1: the dialog does not offer $3"
  H focus-keys '#32770' 'Save Phase Export File As' 5000 "$(wine winepath -w "$WORK/$2" | tr -d '\r'){ENTER}" \
    >/dev/null || fail "$1: could not type the name"
  for _ in $(seq 1 100); do [ -s "$WORK/$2" ] && break; sleep 0.1; done
  [ -s "$WORK/$2" ] || fail "$1: no file written"
  stop_host
}
export_one export-vcs moon.vcs Veltrane-Phase-Export.vcs
export_one export-txt moon.txt Veltrane-Phase-Export.txt
"$HOST_PYTHON" - "$WORK/moon.vcs" "$WORK/moon.txt" <<'PY' || fail "exports do not read back"
import sys
import vobject
text = open(sys.argv[1], encoding="cp1252").read()
cal = vobject.readOne(text)
events = [c for c in cal.getChildren() if c.name == "VEVENT"]
assert len(events) >= 48, len(events)
# From January of the library's year to January of the next.
first, last = events[0].dtstart.value, events[-1].dtstart.value
assert first.month == 1 and last.month == 1 and last.year == first.year + 1, (first, last)
names = ("New", "First Quarter", "Full Moon", "Last Quarter")
lines = [l for l in open(sys.argv[2], encoding="cp1252").read().splitlines() if l.strip()]
phase_lines = [l for l in lines if l.split(" - ")[0] in names]
assert len(phase_lines) == len(events), (len(phase_lines), len(events))
assert str(first.year) in phase_lines[0] and "January" in phase_lines[0], phase_lines[0]
print(len(events), "events,", len(lines), "text lines")
PY

# ---- Print: the dialog under its title; Cancel prints nothing (or no printer: the error box) ----
start_host print
for _ in $(seq 1 200); do
  if P=$(H find '#32770' 'Print Current Veltrane Page' 2>/dev/null); then
    shot "$P" print-dialog
    H post "$P" 0x111 2 0 >/dev/null
    break
  fi
  if E=$(H find '#32770' 'Veltrane Error' 2>/dev/null); then
    OUT=$(H msgbox 2000)
    echo "$OUT" | grep -q 'No printer is available' || fail "print: unexpected box $OUT"
    H post "$E" 0x111 1 0 >/dev/null
    break
  fi
  sleep 0.1
done
M=$(H find TOrviaForm '*') || fail "main window gone after print"
shot "$M" after-print
stop_host
echo "commands window: ok"
