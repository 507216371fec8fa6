#!/usr/bin/env bash
# The drawing runs without a box and with what the registry holds: the placeholder path shows the
# reader's message on black; a key the user may only read and a path with variables give their
# picture; a picture shrunk to the screen keeps its brightness and its orientation.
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

note "the placeholder path: no box, the message in the middle, black at the edges, a key ends it"
reg_reset
start_show placeholder
wait_for_drawn_message drawing-placeholder
t0=$(now_ms)
end_show placeholder
took=$(( $(now_ms) - t0 ))
note "key ended the run in $took ms"
# Bounded only so that a run that never ends fails; a busy machine may take its time.
[ "$took" -lt 30000 ] || fail "the key took $took ms to end the run"
reg_key_exists && fail "the drawing run created the settings key"

note "a key the user may only read gives its values"
only_wipe 'C:\sample.gif'
section=${REGKEY#HKCU\\}
driver read-only-key "$section" || fail "cannot make the key read-only"
start_show read-only
wait_for_sample read-only
end_show read-only
driver writable-key "$section" || fail "cannot make the key writable again"

note "a path stored for expansion has its variables expanded"
only_wipe 'C:\sample.gif'
reg_exe add "$REGKEY" /v GIFName /t REG_EXPAND_SZ /d '%SystemDrive%\sample.gif' /f >/dev/null \
  || fail "reg add GIFName"
start_show expand
wait_for_sample expand
end_show expand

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
