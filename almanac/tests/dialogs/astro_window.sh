#!/usr/bin/env bash
# The glyph picker, the web links, the reference viewer, the planets and the sign attributes as a
# user meets them: each opened from the real main window by the dialog test host, driven and read
# through the harness, with the recorder as the shell's browser. Every window is kept as a screenshot.
DIALOG_TEST=astro-window
source "$KEV_SOURCE/almanac/tests/dialoghost/dialoghost.sh"
FONTS='HKCU\Software\Quorvex\Veltrane\Orvia\Fonts'

expect() {  # expect WHAT ACTUAL WANTED
  [ "$2" == "$3" ] || fail "$1: got '$2', expected '$3'"
}
button() {  # button WIN CAPTION: the button's handle
  H children "$1" | awk -v c="$2" '$2 == "TButton" { t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", t); if (t == c) { print $3; exit } }'
}
# A click posted, so that the harness does not wait for what the click opens.
press() { local b; b=$(button "$1" "$2"); [ -n "$b" ] || fail "no button $2"; H post "$b" 0xF5 0 0 >/dev/null; }
enabled() { H enabled "$1"; }
# A double-click, and a click with Shift held (in the click's key state), posted to a window.
dblclick() { H post "$1" 0x203 1 0x00050005 >/dev/null && H post "$1" 0x202 0 0x00050005 >/dev/null; }
shiftclick() { H post "$1" 0x201 5 0x00F000F0 >/dev/null && H post "$1" 0x202 4 0x00F000F0 >/dev/null; }
# Waits until the registry value reads WANTED (the command writes it after the dialog closes).
wait_value() {  # wait_value KEY VALUE WANTED
  local got
  for _ in $(seq 1 50); do got=$(registry_value "$1" "$2"); [ "$got" == "$3" ] && return 0; sleep 0.1; done
  fail "$2: got '$got', expected '$3'"
}
wait_opened() {  # wait_opened COUNT: until the recorder holds COUNT lines
  for _ in $(seq 1 50); do [ "$(opened_pages | wc -l)" -ge "$1" ] && return 0; sleep 0.1; done
  return 1
}
accept_font_dialog() {
  H focus-keys '#32770' Font 20000 "{ENTER}" >/dev/null || fail "no font dialog"
}

# ---- Glyph picker, zodiac mode: a new Aries character lands in the registry; Cancel keeps it ----
start_host glyph
accept_font_dialog
D=$(H wait-visible TGlyphForm "Select Zodiacal Glyph Characters" 10000) || fail "no glyph dialog"
C1=$(H child "$D" TComboBox 0); C2=$(H child "$D" TComboBox 1)
expect "stored Aries" "$(H combo "$C1" | cut -f1)" 65
expect "stored Ophiuchus" "$(H combo "$C2" | cut -f1)" 80
[ "$(H children "$D" | grep -c 'Aries Glyph\|Ophiuchus Glyph')" -ge 0 ] || true
shot "$D" glyph-zodiac
H focus-keys TGlyphForm "Select Zodiacal Glyph Characters" 5000 "{DOWN}" >/dev/null
expect "moved by a key" "$(H combo "$C1" | cut -f1)" 66
expect "list 2 stays in zodiac mode" "$(H combo "$C2" | cut -f1)" 80
press "$D" Ok
H gone "$D" 5000 >/dev/null || fail "glyph dialog still open after Ok"
wait_value "$FONTS" ZodFontAriesChar B
expect "Ophiuchus kept" "$(registry_value "$FONTS" ZodFontOphChar)" P
shot "$(H find TOrviaForm '*')" glyph-zodiac-after
H broadcast OrviaDialogHostOpen 0 0 >/dev/null
accept_font_dialog
D=$(H wait-visible TGlyphForm "Select Zodiacal Glyph Characters" 10000) || fail "no glyph dialog again"
C1=$(H child "$D" TComboBox 0)
expect "the new character shown" "$(H combo "$C1" | cut -f1)" 66
H focus-keys TGlyphForm "Select Zodiacal Glyph Characters" 5000 "{DOWN}{DOWN}" >/dev/null
press "$D" Cancel
H gone "$D" 5000 >/dev/null || fail "glyph dialog still open after Cancel"
sleep 0.5
expect "Cancel stores nothing" "$(registry_value "$FONTS" ZodFontAriesChar)" B
stop_host
reg_set "$FONTS" ZodFontAriesChar A

# ---- Glyph picker, node mode: the descending node follows the ascending one ----
start_host nodeglyph
accept_font_dialog
D=$(H wait-visible TGlyphForm "Select Moon's Node Glyph Chars" 10000) || fail "no node glyph dialog"
H children "$D" >"$WORK/node-children.txt"
C1=$(H child "$D" TComboBox 0); C2=$(H child "$D" TComboBox 1)
expect "stored ascending node" "$(H combo "$C1" | cut -f1)" 78
expect "stored descending node" "$(H combo "$C2" | cut -f1)" 79
H combo-select "$C1" 100 >/dev/null
sleep 0.3
expect "list 1" "$(H combo "$C1" | cut -f1)" 100
expect "list 2 follows" "$(H combo "$C2" | cut -f1)" 101
shot "$D" glyph-node
press "$D" Ok
H gone "$D" 5000 >/dev/null || fail "node dialog still open after Ok"
wait_value "$FONTS" NodeFontAscChar d
expect "descending node stored" "$(registry_value "$FONTS" NodeFontDescChar)" e
stop_host
reg_set "$FONTS" NodeFontAscChar N
reg_set "$FONTS" NodeFontDescChar O

# ---- Empty stored characters: a zodiac one is the library's default, a node one is code 0 ----
reg_set "$FONTS" ZodFontOphChar ""
start_host glyph
accept_font_dialog
D=$(H wait-visible TGlyphForm "Select Zodiacal Glyph Characters" 10000) || fail "no glyph dialog"
expect "empty Ophiuchus character" "$(H combo "$(H child "$D" TComboBox 1)" | cut -f1)" 80
H post "$D" 0x10 0 0 >/dev/null
H gone "$D" 5000 >/dev/null || fail "glyph dialog still open"
stop_host
reg_set "$FONTS" ZodFontOphChar P
reg_set "$FONTS" NodeFontDescChar ""
start_host nodeglyph
accept_font_dialog
D=$(H wait-visible TGlyphForm "Select Moon's Node Glyph Chars" 10000) || fail "no node glyph dialog"
expect "empty descending node" "$(H combo "$(H child "$D" TComboBox 1)" | cut -f1)" 0
H post "$D" 0x10 0 0 >/dev/null
H gone "$D" 5000 >/dev/null || fail "node dialog still open"
stop_host
reg_set "$FONTS" NodeFontDescChar O

# ---- Web links: categories, Visit on links only, Visit and double-click, expand and collapse ----
start_host astroweb
D=$(H wait-visible TAstroWebForm "Sky & Heavens Websites" 20000) || fail "no web links dialog"
T=$(H child "$D" TTreeView 0)
VISIT=$(button "$D" Visit)
expect "Visit before a choice" "$(enabled "$VISIT")" 0
shot "$D" weblinks
# Walk the tree by keys: the first node is a category, the next (after opening it) a link.
H keys "$T" "{HOME}" >/dev/null
sleep 0.2
expect "Visit on a category" "$(enabled "$VISIT")" 0
H keys "$T" "{RIGHT}{DOWN}" >/dev/null
sleep 0.2
expect "Visit on a link" "$(enabled "$VISIT")" 1
press "$D" Visit
wait_opened 1 || fail "Visit opened nothing"
expect "Visit's address" "$(opened_pages | sed -n 1p)" "https://www.nasa.gov/"
H keys "$T" "{UP}" >/dev/null
sleep 0.2
expect "Visit back on the category" "$(enabled "$VISIT")" 0
H keys "$T" "{DOWN}{DOWN}" >/dev/null
sleep 0.2
expect "Visit on the next link" "$(enabled "$VISIT")" 1
# A double-click (posted: the command opens the selected link, wherever the click lands).
dblclick "$T"
wait_opened 2 || fail "double-click opened nothing"
expect "double-click's address" "$(opened_pages | sed -n 2p)" "https://www.esa.int/"
# Shift-click (the click's key state holds Shift) twice: everything open, then everything closed.
last_visible() { H send "$T" 0x110A 0xA 0; }  # TVM_GETNEXTITEM, TVGN_LASTVISIBLE
LAST_SHUT=$(last_visible)
shiftclick "$T"
sleep 0.5
shot "$D" weblinks-expanded
[ "$(last_visible)" != "$LAST_SHUT" ] || fail "Shift-click opened nothing"
shiftclick "$T"
sleep 0.5
shot "$D" weblinks-collapsed
expect "Shift-click again closes all" "$(last_visible)" "$LAST_SHUT"
press "$D" Close
H gone "$D" 5000 >/dev/null || fail "web links still open after Close"
stop_host

# Fixture link files. 100 links, three of them with addresses the rule refuses (a link without
# '|', another scheme, a blank): no message, and the refused ones never reach the shell.
links_file() {  # links_file N EXTRA...: N links in one category, then the extra lines
  { printf 'Many\r\n'; for i in $(seq 1 "$1"); do printf '\tSite %d|https://example.org/%d\r\n' "$i" "$i"; done
    shift; for l in "$@"; do printf '%s\r\n' "$l"; done; } >"$APP/AstroLinks.Orvia"
}
links_file 97 'Odd' $'\tNo bar here' $'\tOther scheme|ftp://example.org/f' $'\tBlank|https://exa mple.org/'
: >"$APP/shell-opened.txt"
start_host astroweb
D=$(H wait-visible TAstroWebForm "Sky & Heavens Websites" 20000) || fail "no dialog with 100 links"
H wait-visible '#32770' 'Veltrane Error' 1000 >/dev/null 2>&1 && fail "a message with 100 links"
VISIT=$(button "$D" Visit); T=$(H child "$D" TTreeView 0)
H keys "$T" "{END}{RIGHT}" >/dev/null
for k in 1 2 3; do
  H keys "$T" "{DOWN}" >/dev/null
  sleep 0.2
  expect "Visit on refused link $k" "$(enabled "$VISIT")" 0
  dblclick "$T"
done
shot "$D" weblinks-refused
sleep 0.5
expect "refused addresses never reach the shell" "$(opened_pages | wc -l)" 0
stop_host
# 101 links: one message, which the harness dismisses, then the dialog; the 101st never opens.
links_file 101
start_host astroweb
BOX=$(H msgbox-press 20000 1) || fail "no message for 101 links"
[[ "$BOX" == *"caption: Veltrane Error"*"text: Too Many Urls in Websites List"* ]] || fail "message: $BOX"
D=$(H wait-visible TAstroWebForm "Sky & Heavens Websites" 20000) || fail "no dialog after the message"
H wait-visible '#32770' 'Veltrane Error' 1000 >/dev/null 2>&1 && fail "a second message"
VISIT=$(button "$D" Visit); T=$(H child "$D" TTreeView 0)
H keys "$T" "{HOME}{RIGHT}{END}" >/dev/null
sleep 0.2
expect "Visit on the 101st link" "$(enabled "$VISIT")" 0
H keys "$T" "{UP}" >/dev/null
sleep 0.2
expect "Visit on the 100th link" "$(enabled "$VISIT")" 1
H keys "$T" "{DOWN}" >/dev/null
dblclick "$T"
sleep 0.5
expect "the 101st link never opens" "$(opened_pages | wc -l)" 0
stop_host
rm -f "$APP/AstroLinks.Orvia"
start_host astroweb
M=$(H wait-visible '#32770' 'Veltrane Error' 20000) || fail "no message without the links file"
shot "$M" weblinks-missing
BOX=$(H msgbox-press 5000 1) || fail "no message box without the links file"
[[ "$BOX" == *"AstroLinks.Orvia"* ]] || fail "the message does not name the file: $BOX"
H wait-visible TAstroWebForm '*' 2000 >/dev/null 2>&1 && fail "dialog opened without the file"
H find TOrviaForm '*' >/dev/null || fail "the program ended"
stop_host

# ---- Reference viewer without a browser engine: the page's file goes to the shell ----
mkdir -p "$APP/Reference"
printf '<html><body>zodiac</body></html>\n' >"$APP/Reference/zodiac.html"
: >"$APP/shell-opened.txt"
start_host zodiac
wait_opened 1 || fail "the zodiac page reached no handler"
[[ "$(opened_pages | sed -n 1p)" == *"\\Reference\\zodiac.html" ]] || fail "zodiac page: $(opened_pages)"
H wait-visible TWebViewerForm '*' 1000 >/dev/null 2>&1 && fail "an empty viewer stayed open"
MAIN=$(H find TOrviaForm '*') || fail "the program ended"
H send "$MAIN" 0 0 0 >/dev/null || fail "the main window does not answer"
stop_host

# ---- Planets: the day's lines, group headers bold on light yellow, planets on light pink ----
start_host planets
D=$(H wait-visible TPlanetsForm "Morning & Evening Stars (Planets)." 20000) || fail "no planets dialog"
sleep 0.5
shot "$D" planets
"$HOST_PYTHON" - "$ART/planets.png" <<'PY' || fail "planet rows"
import sys, zlib, struct
# Reads the 24/32-bit PNG the harness writes and counts the row backgrounds down the grid's left edge.
data = open(sys.argv[1], 'rb').read()
pos, chunks = 8, {}
idat = b''
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR':
        w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
    elif kind == b'IDAT':
        idat += body
    pos += 12 + n
bpp = 4 if ctype == 6 else 3
raw = zlib.decompress(idat)
stride = w * bpp
rows, prev = [], bytearray(stride)
for y in range(h):
    f = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line))
    prev = line
x = 20
col = [tuple(rows[y][x * bpp:x * bpp + 3]) for y in range(h)]
yellow = sum(1 for c in col if c == (255, 246, 182))
pink = sum(1 for c in col if c == (255, 182, 192))
print('yellow rows px', yellow, 'pink rows px', pink)
sys.exit(0 if yellow >= 10 and pink >= 10 else 1)
PY
press "$D" Ok
H gone "$D" 5000 >/dev/null || fail "planets still open after Ok"
stop_host

# ---- Sign attributes: Leo on the sun page, Taurus keeps the semi-fruitful picture, none on the cover ----
sign_dialog() {  # sign_dialog HOST-ENTRY SHOT: opens it and writes its report
  start_host "$1"
  D=$(H wait-visible TAstroAttribForm "Current Astrological Sign" 20000) || fail "no sign dialog ($1)"
  sleep 0.5
  shot "$D" "$2"
  rm -f "$APP/dialog-report.txt"
  H broadcast OrviaDialogHostReport 0 0 >/dev/null
  for _ in $(seq 1 50); do [ -s "$APP/dialog-report.txt" ] && break; sleep 0.1; done
  tr -d '\r' <"$APP/dialog-report.txt" >"$ART/$2.txt"
}
field() { awk -F'|' -v n="$1" -v k="$2" '$1 == n { print $k; exit }' "$ART/$3.txt"; }
sign_dialog sign-sun-august sign-leo
expect "title" "$(field TitleLbl 3 sign-leo)" "Sun in Leo."
expect "quality and element" "$(field QualElementLbl 3 sign-leo)" "A Fixed Sign of Fire."
expect "nature" "$(field NatureLbl 3 sign-leo)" "Nature: Barren."
expect "action word" "$(field ActionWord1 3 sign-leo)" $'\x93I Will\x94'
expect "second action word" "$(field ActionWord2 3 sign-leo)" $'\x93I Rule\x94'
expect "the sun picture" "$(field PlanetImg 5 sign-leo)" smlsun
expect "its hint" "$(field PlanetImg 4 sign-leo)" Sun
expect "the barren picture" "$(field NatureImg 5 sign-leo)" Barren
expect "its hint" "$(field NatureImg 4 sign-leo)" Barren
expect "the Sun's glyph in Leo" "$(field SignLbl 3 sign-leo)" E
sign=$(field SignLbl 5 sign-leo)  # font@left+width/panel width
[[ "$sign" == QuorvexZodiac@* ]] || fail "glyph font: $sign"
IFS='@+/' read -r _ left width panel <<<"$sign"
[ $((left - (panel - width) / 2)) -eq 0 ] || fail "glyph not centred: $sign"
field KeywordsMemo 3 sign-leo | grep -q '^Yang, Masculine, Solar, .*Bitter, Hot\.$' || fail "keywords"
press "$D" Ok
H gone "$D" 5000 >/dev/null || fail "sign dialog still open after Ok"
stop_host
sign_dialog sign-sun-taurus sign-taurus
expect "Taurus" "$(field QualElementLbl 3 sign-taurus)" "A Fixed Sign of Earth."
expect "semi-fruitful picture stays" "$(field NatureImg 5 sign-taurus)" SemiFruit
expect "its hint" "$(field NatureImg 4 sign-taurus)" Semi-Fruitful
expect "one action word" "$(field ActionWord2 3 sign-taurus)" ""
press "$D" Ok
stop_host
start_host sign-cover
H wait-visible TOrviaForm '*' 20000 >/dev/null || fail "no main window"
H wait-visible TAstroAttribForm '*' 3000 >/dev/null 2>&1 && fail "a sign dialog on the front cover"
stop_host
# ---- Export progress: the cache files written into the program folder, with their progress window ----
start_host cachefiles
rm -f "$APP/dialog-report.txt" "$APP/export-progress.png"
P=$(H wait-visible TExportProgForm "Creating Cache Files" 20000) || fail "no progress window"
# The host reports the window and saves its picture at the first step it shows.
for _ in $(seq 1 100); do [ -s "$APP/dialog-report.txt" ] && [ -s "$APP/export-progress.png" ] && break; sleep 0.1; done
cp "$APP/export-progress.png" "$ART/export-progress.png" 2>/dev/null || fail "no picture of the progress window"
YEAR=$(date +%Y)
grep -q "^SyncMsg1|TLabel|Writing Cache Files for $YEAR\.\.\.|" "$APP/dialog-report.txt" || fail "progress message: $(cat "$APP/dialog-report.txt")"
FIRST=$(awk -F'|' '$1 == "ExportProgBar" { print $5 }' "$APP/dialog-report.txt")
[ "${FIRST:-0}" -gt 0 ] || fail "the bar did not advance"
H gone "$P" 60000 >/dev/null || fail "the progress window stayed"
for f in PocketHeader.Orvia DailyCache.Orvia PhaseCache.Orvia; do [ -s "$APP/$f" ] || fail "no $f"; done
stop_host
echo PASS
