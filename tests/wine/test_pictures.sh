#!/usr/bin/env bash
# Pictures that are not GIF, decoded by the system: a PNG with an alpha channel, a JPEG whose
# EXIF orientation turns it a quarter round, a BMP and a TIFF, each shown upright and centred
# on black; a 48-megapixel JPEG shows; a text file named x.jpg gives the reader's message and
# the saver still ends on a key.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/pictures
rm -rf "$work"; mkdir -p "$work"
drive=$WINEPREFIX/drive_c

start_show() {
  watch_start "$work/$1.log" 60000 /s
  wait_line "$work/$1.log" '^focus ' 60 >/dev/null
}
end_show() {
  local t0
  t0=$(now_ms)
  xdotool key space
  wait_line "$work/$1.log" '^exit 0 ' 60 >/dev/null
  wait "$WATCH_PID" 2>/dev/null
  ELAPSED=$(( $(now_ms) - t0 ))
}

# The picture as it should look, over black and centred on the screen's size.
expected_screen() {
  local picture=$1 out=$2 sw=1024 sh=768 iw ih
  read -r iw ih < <(identify -format '%w %h' "$picture")
  convert -size "${sw}x${sh}" xc:black \( "$picture" -background black -alpha remove \) \
    -geometry "+$(( (sw - iw) / 2 ))+$(( (sh - ih) / 2 ))" -composite -depth 8 "$out"
}

# Shows the picture and waits for a screenshot that matches the expected screen; fuzz is the
# colour distance a pixel may be off by (the JPEG's compression error, 0 for the others).
expect_shown() {
  local name=$1 file=$2 upright=$3 fuzz=$4 matched=""
  cp "$file" "$drive/$(basename "$file")" || fail "cannot copy $file"
  expected_screen "$upright" "$work/$name-expected.png"
  only_wipe "C:\\$(basename "$file")"
  start_show "$name"
  wait_screen "pictures-$name" 60 same_picture "$work/$name-expected.png" "$fuzz" >/dev/null \
    && matched=1
  end_show "$name"
  [ -n "$matched" ] || fail "$name: no screenshot shows the picture centred on black"
  note "$name shown upright and centred"
}

# The built-in rose, 140 x 92, for a photograph's variety of colours.
convert rose: -resize 200% "$work/rose.png"
convert "$work/rose.png" -alpha set -channel A -fx '0.1 + 0.9 * i / w' +channel -depth 8 "$work/alpha.png"
[ "$(identify -format '%A' "$work/alpha.png")" != "False" ] || fail "the PNG has no alpha channel"
# Over black, each channel c with alpha a is c * a / 255 rounded to the nearest.
convert "$work/alpha.png" -depth 8 txt:- | awk -F'[(),: ]+' '
  NR == 1 { print "# ImageMagick pixel enumeration: 140,92,255,srgb"; next }
  { printf "%s,%s: (%d,%d,%d)\n", $1, $2, int($3 * $6 / 255 + 0.5), int($4 * $6 / 255 + 0.5),
                                    int($5 * $6 / 255 + 0.5) }' >"$work/over-black.txt"
convert "$work/over-black.txt" "$work/over-black.png"
expect_shown png "$work/alpha.png" "$work/over-black.png" 0

# Orientation 6: the stored picture is turned a quarter clockwise to stand upright. The EXIF
# segment goes right after the start of image.
convert "$work/rose.png" -strip -quality 95 "$work/plain.jpg"
{ head -c 2 "$work/plain.jpg"
  printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08\x00\x01'
  printf '\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00'
  tail -c +3 "$work/plain.jpg"; } >"$work/turned.jpg"
[ "$(identify -format '%[orientation]' "$work/turned.jpg")" = RightTop ] || fail "no orientation 6"
convert "$work/turned.jpg" -auto-orient "$work/turned-upright.png"
expect_shown jpeg "$work/turned.jpg" "$work/turned-upright.png" 4%

convert "$work/rose.png" BMP3:"$work/rose.bmp"
expect_shown bmp "$work/rose.bmp" "$work/rose.png" 0
convert "$work/rose.png" -compress lzw "$work/rose.tif"
expect_shown tiff "$work/rose.tif" "$work/rose.png" 0

# A 48-megapixel photograph shows, shrunk to the screen's height: its left edge is white at the
# top and navy at the bottom, of which the wipe reveals the blue first (255 and 128).
convert -size 8000x6000 gradient:white-navy -quality 90 "$drive/big.jpg"
only_wipe 'C:\big.jpg'
reg_set_dword Granularity 50   # a presentation every 51 columns: the first show the left edge
start_show big
left_edge_shown() {
  [[ $(convert "$1" -format '%[pixel:p{2,2}] %[pixel:p{2,765}]' info:) =~ \
     ^srgb\([0-9]+,[0-9]+,25[0-5]\)\ srgb\(0,0,1[23][0-9]\)$ ]]
}
seen=""
wait_screen pictures-big 120 left_edge_shown >/dev/null && seen=1
end_show big
[ -n "$seen" ] || fail "the 48-megapixel picture is not shown"
note "48-megapixel JPEG shown"

echo "just some text" >"$drive/x.jpg"
only_wipe 'C:\x.jpg'
start_show text
wait_for_drawn_message pictures-text
end_show text
grep -q '^exit 0 .* windows 1$' "$work/text.log" || fail "x.jpg: a box or a second window opened"
note "x.jpg holding text: the message, then a key ended the run in $ELAPSED ms"
# Bounded only so that a run that never ends fails; a busy machine may take its time.
[ "$ELAPSED" -le 30000 ] || fail "the run took $ELAPSED ms to end after the key"
echo "ok"
