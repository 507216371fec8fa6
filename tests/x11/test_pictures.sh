#!/usr/bin/env bash
# Pictures that are not GIF, through gdk-pixbuf: a PNG with an alpha channel laid over black, a
# JPEG whose EXIF orientation turns it a quarter round, a BMP and a TIFF, each upright and
# centred on black; a 48-megapixel JPEG shrunk to the screen; flat PNGs of 25000 x 33000 and
# 33000 x 33000, too large for the buffers whole, decoded shrunk to the screen; a folder of
# pictures, and a FIFO among them or alone.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/pictures
rm -rf "$work"; mkdir -p "$work"

# Shows the picture and waits for a screenshot of the expected one centred on black; fuzz is
# the colour distance a pixel may be off by (a JPEG decoder's own rounding, 0 for the others).
expect_shown() {
  local name=$1 file=$2 upright=$3 fuzz=$4
  convert -size 1024x768 xc:black \( "$upright" -background black -alpha remove \) \
    -gravity center -composite -depth 8 "$work/$name-expected.png"
  start_vorlix "$work/$name.log" -fullscreen -picture "$file" "${ONLY_WIPE[@]}"
  wait_screen "pictures-$name" 60 same_picture "$work/$name-expected.png" "$fuzz" \
    || fail "$name: no screenshot shows the picture centred on black"
  kill -TERM "$VORLIX_PID"; wait_exit 30
  note "$name shown upright and centred"
}

source "$(dirname "$0")/../picture_kinds.sh"
each_picture_kind "$work" expect_shown

note "a 48-megapixel JPEG shrunk to the screen: its left edge white at the top, navy below"
convert -size 8000x6000 gradient:white-navy -quality 90 "$work/big.jpg"
start_vorlix "$work/big.log" -fullscreen -picture "$work/big.jpg" "${ONLY_WIPE[@]}" -granularity 50
left_edge_shown() {
  [[ $(convert "$1" -format '%[pixel:p{2,2}] %[pixel:p{2,765}]' info:) =~ \
     ^srgb\([0-9]+,[0-9]+,25[0-5]\)\ srgb\(0,0,1[23][0-9]\)$ ]]
}
wait_screen pictures-big 120 left_edge_shown || fail "the 48-megapixel picture is not shown"
kill -TERM "$VORLIX_PID"; wait_exit 30
note "a flat 25000 x 33000 PNG of a few megabytes, decoded to the screen's height, aspect kept"
source "$(dirname "$0")/../fit_stripes.sh"
source "$(dirname "$0")/../flat_panel.sh"
make_panel "$work/panel.png"
start_vorlix "$work/panel.log" -fullscreen -picture "$work/panel.png" "${ONLY_WIPE[@]}"
wait_screen pictures-panel 180 colours_at "${PANEL_SHOWN[@]}" ||
  fail "the 25000 x 33000 picture is not shown shrunk to the screen"
kill -TERM "$VORLIX_PID"; wait_exit 30
note "a flat 33000 x 33000 PNG, whose decoder's frame would pass 4 GiB, read a row at a time"
make_panel "$work/square.png" 33000 33000
start_vorlix "$work/square.log" -fullscreen -picture "$work/square.png" "${ONLY_WIPE[@]}"
wait_screen pictures-square 180 colours_at 512,384=200,100,50 130,10=200,100,50 \
  893,757=200,100,50 125,384=0,0,0 898,384=0,0,0 ||
  fail "the 33000 x 33000 picture is not shown shrunk to the screen"
kill -TERM "$VORLIX_PID"; wait_exit 30
note "a folder: its one picture, past a hidden folder and a link back to itself"
folder=$work/folder
mkdir -p "$folder/sub" "$folder/.hidden"
cp "$SAMPLE" "$folder/sub/sample.gif"
convert "$SAMPLE[0]" -negate "$folder/.hidden/other.gif"
ln -s .. "$folder/sub/loop"
expect_shown folder "$folder" "$SAMPLE[0]" 0
note "a FIFO named x.gif, whose open would wait for a writer: passed over, or a message alone"
mkfifo "$folder/x.gif"
expect_shown folder-fifo "$folder" "$SAMPLE[0]" 0
start_vorlix "$work/fifo.log" -fullscreen -picture "$folder/x.gif" "${ONLY_WIPE[@]}"
wait_screen pictures-fifo 60 shows_drawn_message || fail "a FIFO alone: no message drawn"
kill -TERM "$VORLIX_PID"; wait_exit 30
echo "ok"
