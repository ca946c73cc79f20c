#!/usr/bin/env bash
# The moon page and the sun page printed through the print command to the run's PDF queue (the
# print dialog accepted as a user would), and each page's lines read back from the PDF.
set -uo pipefail
H="$KEV_BUILD/testbin/harness.exe"
TOOL="$KEV_BUILD/testbin/print_page.exe"
WORK="$KEV_BUILD/test-artifacts/print-queue"; rm -rf "$WORK"; mkdir -p "$WORK"
fails=0; passes=0
check() { if eval "$2"; then passes=$((passes+1)); else echo "FAIL: $1"; fails=$((fails+1)); fi; }
harness() { "$WINE_RUN" "$H" "$@" | tr -d '\r'; }
win() { echo "Z:${1//\//\\}"; }

if [ -z "${CUPS_SERVER:-}" ] || [ -z "${KEV_PRINT_DIR:-}" ] || ! lpstat -r >/dev/null 2>&1; then
  echo "FAIL: no print service (scripts/test.sh starts one)"; echo "0 passed, 1 failed"; exit 1
fi
OUT="$KEV_PRINT_DIR/pdf"
check "Wine's default printer is the PDF queue" '[ "$(lpstat -d)" = "system default destination: OrviaPDF" ]'

print_page() {
  local page="$1" name="$2"
  local before; before=$(ls "$OUT"/*.pdf 2>/dev/null | wc -l)
  "$WINE_RUN" "$TOOL" "$page" 1 25 2024 "$(win "$WORK/$name-expected.txt")" "$(win "$KEV_DIST/")" \
    >"$WORK/$name-tool.out" 2>&1 & local pid=$!
  local dialog; dialog=$(harness wait-visible "#32770" "Print Current Veltrane Page" 30000)
  check "$name: the print dialog" '[ -n "$dialog" ]'
  [ -n "$dialog" ] && harness snap "$dialog" "$(win "$WORK/$name-dialog.png")" >/dev/null
  [ -n "$dialog" ] && harness post "$dialog" 0x111 1 0 >/dev/null
  wait "$pid"; local rc=$?
  check "$name: printed without an error (rc $rc: $(cat "$WORK/$name-tool.out"))" '[ "$rc" -eq 0 ]'
  # The queue's job ends when cups-pdf has written the file.
  local pdf=""
  for _ in $(seq 1 300); do
    if [ "$(ls "$OUT"/*.pdf 2>/dev/null | wc -l)" -gt "$before" ] && [ -z "$(lpstat -o 2>/dev/null)" ]; then
      pdf=$(ls -t "$OUT"/*.pdf | head -n 1); break
    fi
    sleep 0.2
  done
  check "$name: a PDF came out of the queue" '[ -n "$pdf" ]'
  [ -n "$pdf" ] || return
  cp "$pdf" "$WORK/$name.pdf"
  pdftotext -raw "$WORK/$name.pdf" "$WORK/$name.txt"
  pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$WORK/$name.pdf" "$WORK/$name-page1"
  check "$name: first page as PNG" '[ -s "$WORK/$name-page1.png" ]'
  local result
  result=$("$HOST_PYTHON" - "$WORK/$name-expected.txt" "$WORK/$name.txt" <<'PY'
import sys, unicodedata
# The page's lines, blanks aside, in their order in the PDF's text, which follows the drawing
# order (a glyph-font part drawn a little lower still follows its line). The font maps its
# semicolon to the Greek question mark: compared in compatibility form.
expected = [''.join(l.split()) for l in open(sys.argv[1], encoding='cp1252').read().split('\n') if l.strip()]
text = ''.join(unicodedata.normalize('NFKC', open(sys.argv[2], encoding='utf-8').read()).split())
missing, pos = [], 0
for line in expected:
    at = text.find(line, pos)
    if at < 0:
        missing.append(line)
    else:
        pos = at + len(line)
print(len(expected), 'lines;', 'missing: ' + ' | '.join(missing) if missing else 'all found in order')
sys.exit(1 if missing or len(expected) < 5 else 0)
PY
)
  local ok=$?
  echo "$name: $result"
  check "$name: the page's lines in the PDF ($result)" '[ "$ok" -eq 0 ]'
}

print_page 1 moon-page
print_page 4 sun-page
check "moon page heading" 'grep -q "Veltrane Moon Almanack for" "$WORK/moon-page.txt"'
check "sun page heading" 'grep -q "Veltrane Sun Almanack for" "$WORK/sun-page.txt"'

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
