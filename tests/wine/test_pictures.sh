#!/usr/bin/env bash
# Pictures that are not GIF, decoded by the system: a PNG with an alpha channel, a JPEG whose
# EXIF orientation turns it a quarter round, a BMP, a TIFF and an icon, each shown upright and
# centred on black; a 48-megapixel JPEG shows; a small picture fitted to the screen and filling
# it. A text file named x.jpg is not a picture that can be read, and a JPEG and a PNG of a few
# kilobytes that declare huge sizes are refused by their headers, while a flat 25000 x 33000 PNG
# shows shrunk: each message is drawn, nothing crashes, and the saver still ends on a key.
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

source "$(dirname "$0")/../picture_kinds.sh"
each_picture_kind "$work" expect_shown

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

# FitMode: a small picture fitted to the screen whole, and filling it, enlarged smoothly.
source "$(dirname "$0")/../fit_stripes.sh"
make_stripes "$drive/stripes.png"
for mode in 1 2; do
  only_wipe 'C:\stripes.png'
  reg_set_dword FitMode $mode
  start_show "fit-$mode"
  if [ $mode = 1 ]; then points=("${FITTED[@]}"); else points=("${FILLING[@]}"); fi
  seen=""
  wait_screen "pictures-fit-$mode" 60 colours_at "${points[@]}" >/dev/null && seen=1
  end_show "fit-$mode"
  [ -n "$seen" ] || fail "FitMode $mode: the picture is not shown fitted or filling"
done
note "a small picture shown fitted and filling"

# Runs the show on the picture and ends it with a key once the message is drawn in its place.
# The saver's DrawTextW, as Wine's trace gives it, must draw the text, followed by nothing or by
# more lines; no box, no second window and no crash dialog may open.
expect_message() {
  local name=$1 picture=$2 text=$3 escaped traced
  only_wipe "$picture"
  WATCH_TRACE=$work/$name-trace.log WINEDEBUG=trace+text start_show "$name"
  wait_for_drawn_message "pictures-$name"
  end_show "$name"
  grep -q '^exit 0 .* windows 1$' "$work/$name.log" || fail "$name: a box or a second window opened"
  [ -z "$(xdotool search --name '^Program Error' 2>/dev/null)" ] || fail "$name: a crash dialog"
  escaped=$(printf '%s' "$text" | sed 's/\\/\\\\/g')
  traced=$(drawn_text "$work/$name-trace.log")
  [[ "$traced" == "$escaped" || "$traced" == "$escaped\\n"* ]] ||
    fail "$name: drew '$traced', not '$escaped'"
  note "$name: '$text' drawn, then a key ended the run in $ELAPSED ms"
  # Bounded only so that a run that never ends fails; a busy machine may take its time.
  [ "$ELAPSED" -le 30000 ] || fail "$name: the run took $ELAPSED ms to end after the key"
}

echo "just some text" >"$drive/x.jpg"
expect_message text 'C:\x.jpg' 'Error, C:\x.jpg is not a picture that can be read.'

# A JPEG of a few kilobytes whose frame header declares 60000 x 60000: the system's decoder would
# take gigabytes as it opens it, and under Wine it crashes there. A PNG of 33000 x 33000: its
# decoder's frame at 4 bytes a pixel passes 4 GiB. Both are refused by their headers alone, on a
# machine of any size.
convert -seed 1 -size 96x96 plasma:fractal -quality 92 "$work/small.jpg"
python3 - "$work/small.jpg" "$drive/huge.jpg" "$drive/huge.png" <<'PY'
import struct, sys, zlib
jpeg = bytearray(open(sys.argv[1], "rb").read())
at = 2
while jpeg[at + 1] != 0xC0:   # the segments up to the frame header
    at += 2 + int.from_bytes(jpeg[at + 2:at + 4], "big")
jpeg[at + 5:at + 9] = struct.pack(">HH", 60000, 60000)
open(sys.argv[2], "wb").write(jpeg)
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = zlib.compress(bytes(1 + 33000) * 8, 9)   # the first rows only: the rest is never asked for
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 33000, 33000, 8, 0, 0, 0, 0))
       + chunk(b"IDAT", rows) + chunk(b"IEND", b""))
open(sys.argv[3], "wb").write(png)
PY
note "huge.jpg of $(stat -c %s "$drive/huge.jpg") bytes, huge.png of $(stat -c %s "$drive/huge.png")"
expect_message huge-jpeg 'C:\huge.jpg' 'Out of Memory in GIFRead'
expect_message huge-png 'C:\huge.png' 'Out of Memory in GIFRead'

# Flat grey PNGs of a few hundred kilobytes: 16000 x 16000 takes 768 MB a buffer, and shows in
# the 32-bit program as in the 64-bit one; 24000 x 24000, whose decoder's frame of 2.3 GB no
# 32-bit address space holds, gets the bound's message there (only its first rows are written:
# it is refused before they are read).
python3 - "$drive" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
def grey_png(path, size, rows):
    z = zlib.compressobj(9)
    row = b"\0" + b"\x80" * size
    data = b"".join(z.compress(row) for _ in range(rows)) + z.flush()
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 0, 0, 0, 0))
        + chunk(b"IDAT", data) + chunk(b"IEND", b""))
grey_png(sys.argv[1] + "/16000.png", 16000, 16000)
grey_png(sys.argv[1] + "/24000.png", 24000, 8)
PY
only_wipe 'C:\16000.png'
start_show 16000
# The wipe reveals the blue channel first: 128 at the top of the screen, where no message is.
grey_shown() { [ "$(convert "$1" -format '%[fx:int(255 * p{512,10}.b + 0.5)]' info:)" = 128 ]; }
seen=""
wait_screen pictures-16000 120 grey_shown >/dev/null && seen=1
end_show 16000
grep -q '^exit 0 ' "$work/16000.log" || fail "the run on the 16000 x 16000 picture did not exit 0"
[ -n "$seen" ] || fail "the 16000 x 16000 picture is not shown"
note "16000 x 16000 PNG shown"
case $SCR_UNIX in
  */win32/*) expect_message 24000 'C:\24000.png' 'Out of Memory in GIFRead' ;;
esac

# A flat 25000 x 33000 PNG of a few megabytes, whose buffers would take 2.5 GB each, shows decoded
# to the screen's height, aspect kept: 582 x 768 in the middle, black beside it. The 32-bit
# program's address space holds no decoder's frame of 3.3 GB: there it gets the bound's message.
source "$(dirname "$0")/../flat_panel.sh"
make_panel "$drive/panel.png"
note "panel.png of $(stat -c %s "$drive/panel.png") bytes"
case $SCR_UNIX in
  */win32/*) expect_message panel 'C:\panel.png' 'Out of Memory in GIFRead' ;;
  *)
    only_wipe 'C:\panel.png'
    start_show panel
    seen=""
    wait_screen pictures-panel 180 colours_at "${PANEL_SHOWN[@]}" >/dev/null && seen=1
    end_show panel
    [ -n "$seen" ] || fail "the 25000 x 33000 picture is not shown shrunk to the screen"
    note "25000 x 33000 PNG shown shrunk"
    ;;
esac
echo "ok"
