#!/usr/bin/env bash
# Writes picture fixtures with ImageMagick, notes ImageMagick's own pixel values for them, and runs
# the picture test against both.
set -euo pipefail
exe="$1"
dir="$KEV_BUILD/classlib-picture-fixtures"
rm -rf "$dir" && mkdir -p "$dir"
# Four flat quadrants, so JPEG blocks away from the edges keep their colour.
convert -size 64x48 xc:'rgb(200,30,40)' \
  -fill 'rgb(20,90,210)' -draw 'rectangle 32,0 63,23' \
  -fill 'rgb(250,250,250)' -draw 'rectangle 0,24 31,47' \
  -fill 'rgb(10,160,60)' -draw 'rectangle 32,24 63,47' \
  -quality 95 "$dir/quad.jpg"
convert "$dir/quad.jpg" -type TrueColor "BMP3:$dir/quad.bmp"
cp "$dir/quad.jpg" "$dir/Copy.JPEG"
echo "not a picture" >"$dir/text.jpg"
: >"$dir/pixels.txt"
for p in "8 8" "50 10" "12 40" "55 40" "31 23"; do
  set -- $p
  rgb=$(convert "$dir/quad.jpg" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:)
  echo "$1 $2 $rgb" >>"$dir/pixels.txt"
done
CL_FIXTURES="$(winepath -w "$dir" 2>/dev/null)" "$WINE_RUN" "$exe" --gtest_brief=1
