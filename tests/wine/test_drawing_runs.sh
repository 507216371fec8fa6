#!/usr/bin/env bash
# The drawing runs without a box and with what the registry holds: with nothing stored the
# sample or the picture in Pictures; a path that names no file shows the reader's message on
# black; a key the user may only read and a path with variables give their picture; a picture
# shrunk to the screen keeps its brightness and its orientation.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/drawing
mkdir -p "$work"
drive_c=$WINEPREFIX/drive_c
cp "$ROOT/res/sample.gif" "$drive_c/sample.gif" || fail "cannot copy the sample"

start_show() {
  watch_start "$work/$1.log" 60000 /s
  wait_line "$work/$1.log" '^focus ' 60 >/dev/null
}
end_show() {
  xdotool key space
  wait_line "$work/$1.log" '^exit ' 60 | grep -q '^exit 0 .* windows 1$' \
    || fail "$1: not ended with code 0, or a second window opened: $(grep '^exit' "$work/$1.log")"
  wait "$WATCH_PID" 2>/dev/null
}
# Waits for a screenshot that is exactly the sample centred on the black 1024x768 screen.
wait_for_sample() {
  local expected=$work/sample-expected.png
  [ -f "$expected" ] || convert -size 1024x768 xc:black "$ROOT/res/sample.gif[0]" -gravity center \
    -composite "$expected"
  wait_screen "drawing-$1" 60 same_picture "$expected" 0 >/dev/null \
    || fail "$1: no screenshot shows the sample centred on black"
}

# Only the Wipe style, as only_wipe gives it, with no picture stored.
only_wipe_unnamed() {
  only_wipe ''
  reg_exe delete "$REGKEY" /v GIFName /f >/dev/null || fail "reg delete GIFName"
}

note "nothing stored at all: a picture is drawn, and no key is made"
reg_reset
rm -rf "${PICTURES_UNIX:?}"/*
start_show unset
wait_screen drawing-unset 60 is_not_black >/dev/null || fail "nothing drawn"
end_show unset
reg_key_exists && fail "the drawing run created the settings key"

note "no picture stored, nothing in Pictures: the sample built into the program"
only_wipe_unnamed
start_show sample
wait_for_sample sample
end_show sample

note "no picture stored, a picture in Pictures: that picture"
mkdir -p "$PICTURES_UNIX/holiday"
convert "$ROOT/res/sample.gif[0]" -negate "$PICTURES_UNIX/holiday/negated.gif"
convert -size 1024x768 xc:black "$PICTURES_UNIX/holiday/negated.gif" -gravity center -composite \
  "$work/negated-expected.png"
start_show pictures
wait_screen drawing-pictures 60 same_picture "$work/negated-expected.png" 0 >/dev/null \
  || fail "no screenshot shows the picture of Pictures centred on black"
end_show pictures
rm -rf "${PICTURES_UNIX:?}"/*

note "the old placeholder stored, which names no file: no box, the message in the middle, black at the edges, a key ends it"
reg_reset
reg_set_string GIFName 'C:\NEED_A_.GIF'
WATCH_TRACE=$work/placeholder-trace.log WINEDEBUG=trace+text start_show placeholder
wait_for_drawn_message drawing-placeholder
t0=$(now_ms)
end_show placeholder
took=$(( $(now_ms) - t0 ))
note "key ended the run in $took ms"
# Bounded only so that a run that never ends fails; a busy machine may take its time.
[ "$took" -lt 30000 ] || fail "the key took $took ms to end the run"
[ "$(drawn_text "$work/placeholder-trace.log")" = \
  "Cant open GIF :\\nC:\\\\NEED_A_.GIF\\nChoose a picture in the screen saver's settings." ] ||
  fail "drew '$(drawn_text "$work/placeholder-trace.log")'"

note "a key the user may only read gives its values"
only_wipe 'C:\sample.gif'
section=${REGKEY#HKCU\\}
driver read-only-key "$section" || fail "cannot make the key read-only"
start_show read-only
wait_for_sample read-only
end_show read-only
driver writable-key "$section" || fail "cannot make the key writable again"

note "a path with variables finds its picture, stored for expansion or as a plain string"
for type in REG_EXPAND_SZ REG_SZ; do
  only_wipe 'C:\sample.gif'
  reg_exe add "$REGKEY" /v GIFName /t $type /d '%SystemDrive%\sample.gif' /f >/dev/null \
    || fail "reg add GIFName"
  start_show "expand-$type"
  wait_for_sample "expand-$type"
  end_show "expand-$type"
done

note "1-pixel stripes shrunk from 1536x1152 to 1024x768 keep their mean brightness"
convert -size 2x1 xc:black -fill white -draw 'point 1,0' "$work/stripe.png"
convert -size 1536x1152 "tile:$work/stripe.png" "$drive_c/stripes.gif"
only_wipe 'C:\stripes.gif'
start_show stripes
: >"$work/stripes-means"
stripes_keep_their_brightness() {
  local mean; mean=$(convert "$1" -colorspace gray -format '%[fx:mean]' info:)
  echo "$mean" >>"$work/stripes-means"
  awk -v m="$mean" 'BEGIN { exit !(m >= 0.4 && m <= 0.6) }'
}
kept=""
wait_screen drawing-stripes 60 stripes_keep_their_brightness >/dev/null && kept=$(tail -n 1 "$work/stripes-means")
end_show stripes
[ -n "$kept" ] || fail "the shrunk stripes never reach a mean of 0.5 +- 0.1 (brightest: $(sort -n "$work/stripes-means" | tail -n 1))"
note "mean brightness of the shrunk stripes: $kept"
note "a shrunk picture keeps its top at the top and its left at the left"
convert -size 1536x1152 xc:black -fill red -draw 'rectangle 0,0 767,575' \
  -fill lime -draw 'rectangle 768,0 1535,575' -fill blue -draw 'rectangle 0,576 767,1151' \
  -fill white -draw 'rectangle 768,576 1535,1151' "$drive_c/quadrants.gif"
only_wipe 'C:\quadrants.gif'
start_show quadrants
quadrants_in_place() {
  local at='%[hex:u.p{256,192}] %[hex:u.p{768,192}] %[hex:u.p{256,576}] %[hex:u.p{768,576}]'
  [ "$(convert "$1" -format "$at" info:)" = "FF0000 00FF00 0000FF FFFFFF" ]
}
wait_screen drawing-quadrants 60 quadrants_in_place >/dev/null \
  || fail "no screenshot shows the shrunk quadrants red, green over blue, white"
end_show quadrants

reg_reset
echo "ok"
