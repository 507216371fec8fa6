#!/usr/bin/env bash
# A folder of pictures: a GIF, a PNG and a JPEG of different sizes, in the folder and a
# subfolder, each shown exact and centred on black, one per showing, with Wipe alone; an empty
# folder draws its message, opens no box, and a key ends the run.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/folder
rm -rf "$work"; mkdir -p "$work"
pictures=$WINEPREFIX/drive_c/pictures
rm -rf "$pictures"; mkdir -p "$pictures/more"

convert rose: -resize 200x150\! "$pictures/rose.gif"
convert rose: -resize 320x100\! -depth 8 "$pictures/more/rose.png"
convert rose: -resize 150x300\! -quality 95 "$pictures/rose.jpg"
echo "not a picture" >"$pictures/notes.txt"

# The picture as it should look, centred on the 1024x768 screen.
expected_screen() {
  local iw ih
  read -r iw ih < <(identify -format '%w %h' "$1")
  convert -size 1024x768 xc:black "$1" -geometry "+$(( (1024 - iw) / 2 ))+$(( (768 - ih) / 2 ))" \
    -composite -depth 8 "$2"
}
expected_screen "$pictures/rose.gif" "$work/gif.png"
expected_screen "$pictures/more/rose.png" "$work/png.png"
expected_screen "$pictures/rose.jpg" "$work/jpg.png"

note "each picture of the folder is shown, exact and centred"
only_wipe 'C:\pictures'
log=$work/show.log
watch_start "$log" 180000 /s
wait_line "$log" '^focus ' 60 >/dev/null
seen_gif="" seen_png="" seen_jpg=""
end=$((SECONDS + 120)) n=0
while [ $SECONDS -lt $end ] && { [ -z "$seen_gif" ] || [ -z "$seen_png" ] || [ -z "$seen_jpg" ]; }; do
  shot=$(screenshot "folder-$((n % 4))") || fail "no screenshot"
  n=$((n + 1))
  [ -z "$seen_gif" ] && same_picture "$work/gif.png" 0 "$shot" && seen_gif=$n
  [ -z "$seen_png" ] && same_picture "$work/png.png" 0 "$shot" && seen_png=$n
  [ -z "$seen_jpg" ] && same_picture "$work/jpg.png" 4% "$shot" && seen_jpg=$n
done
xdotool key shift
wait_line "$log" '^exit' 60 | grep -q '^exit 0 .* windows 1$' || fail "the run did not end alone with 0"
wait "$WATCH_PID" 2>/dev/null
[ -n "$seen_gif" ] && [ -n "$seen_png" ] && [ -n "$seen_jpg" ] ||
  fail "not every picture was seen centred (gif '$seen_gif', png '$seen_png', jpeg '$seen_jpg', of $n screenshots)"
note "the GIF, the PNG and the JPEG shown, in screenshots $seen_gif, $seen_png and $seen_jpg of $n"

note "an empty folder draws its message; no box; a key ends the run"
mkdir -p "$WINEPREFIX/drive_c/empty"
only_wipe 'C:\empty'
log=$work/empty.log
WATCH_TRACE=$work/empty-trace.log WINEDEBUG=trace+text watch_start "$log" 180000 /s
wait_line "$log" '^focus ' 60 >/dev/null
wait_for_drawn_message folder-empty
xdotool key shift
wait_line "$log" '^exit' 60 | grep -q '^exit 0 .* windows 1$' || fail "a box or a second window opened, or the exit was not 0"
wait "$WATCH_PID" 2>/dev/null
[ "$(drawn_text "$work/empty-trace.log")" = \
  "No pictures in C:\\\\empty.\\nChoose a picture or a folder in the screen saver's settings." ] ||
  fail "drew '$(drawn_text "$work/empty-trace.log")'"
echo "ok"
