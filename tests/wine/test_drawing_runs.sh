#!/usr/bin/env bash
# The drawing runs without a box and with what the registry holds: the placeholder path shows the
# reader's message on black; a key the user may only read and a path with variables give their
# picture; a picture shrunk to the screen keeps its brightness.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/drawing
mkdir -p "$work"
drive_c=$WINEPREFIX/drive_c
cp "$ROOT/res/sample.gif" "$drive_c/sample.gif" || fail "cannot copy the sample"

# Only the Wipe style, which ends with the whole picture on the screen and keeps it there.
only_wipe() {
  for flag in DoTessell DoSquare DoPlanarSquare DoPlanarTriangles DoTriangles EraseWipe \
              EraseSquares EraseTriangles; do
    reg_set_dword "$flag" 0
  done
  reg_set_dword DoWipe 1
}
start_show() {
  watch_start "$work/$1.log" 60000 /s
  wait_line "$work/$1.log" '^focus ' 20 >/dev/null
}
end_show() {
  xdotool key space
  wait_line "$work/$1.log" '^exit ' 10 | grep -q '^exit 0 .* windows 1$' \
    || fail "$1: not ended with code 0, or a second window opened: $(grep '^exit' "$work/$1.log")"
  wait "$WATCH_PID" 2>/dev/null
}
# Waits for a screenshot that is exactly the sample centred on the black 1024x768 screen.
wait_for_sample() {
  local expected=$work/sample-expected.png shot diff=""
  [ -f "$expected" ] || convert -size 1024x768 xc:black "$ROOT/res/sample.gif[0]" -gravity center \
    -composite "$expected"
  for _ in $(seq 60); do
    shot=$(screenshot "drawing-$1")
    diff=$(compare -metric AE "$shot" "$expected" null: 2>&1 | cut -d' ' -f1)
    [ "$diff" = 0 ] && return 0
    sleep 0.15
  done
  fail "$1: no screenshot shows the sample centred on black (last: $diff pixels differ)"
}

note "the placeholder path: no box, the message in the middle, black at the edges, a key ends it"
reg_reset
start_show placeholder
wait_for_drawn_message drawing-placeholder
t0=$(now_ms)
end_show placeholder
took=$(( $(now_ms) - t0 ))
note "key ended the run in $took ms"
[ "$took" -lt 1000 ] || fail "the key took $took ms to end the run"
reg_key_exists && fail "the drawing run created the settings key"

note "a key the user may only read gives its values"
reg_reset
reg_set_string GIFName 'C:\sample.gif'
only_wipe
reg_set_dword Delay 0
section=${REGKEY#HKCU\\}
driver read-only-key "$section" || fail "cannot make the key read-only"
start_show read-only
wait_for_sample read-only
end_show read-only
driver writable-key "$section" || fail "cannot make the key writable again"

note "a path stored for expansion has its variables expanded"
reg_reset
wine reg add "$REGKEY" /v GIFName /t REG_EXPAND_SZ /d '%SystemDrive%\sample.gif' /f >/dev/null \
  || fail "reg add GIFName"
only_wipe
reg_set_dword Delay 0
start_show expand
wait_for_sample expand
end_show expand

note "1-pixel stripes shrunk from 1536x1152 to 1024x768 keep their mean brightness"
convert -size 2x1 xc:black -fill white -draw 'point 1,0' "$work/stripe.png"
convert -size 1536x1152 "tile:$work/stripe.png" "$drive_c/stripes.gif"
reg_reset
reg_set_string GIFName 'C:\stripes.gif'
only_wipe
reg_set_dword Delay 0
reg_set_dword Granularity 100
start_show stripes
best=0 kept=""
for _ in $(seq 80); do
  shot=$(screenshot drawing-stripes)
  mean=$(convert "$shot" -colorspace gray -format '%[fx:mean]' info:)
  best=$(awk -v a="$best" -v b="$mean" 'BEGIN { print (b > a ? b : a) }')
  if awk -v m="$mean" 'BEGIN { exit !(m >= 0.4 && m <= 0.6) }'; then kept=$mean; break; fi
  sleep 0.1
done
end_show stripes
[ -n "$kept" ] || fail "the shrunk stripes never reach a mean of 0.5 +- 0.1 (brightest: $best)"
note "mean brightness of the shrunk stripes: $kept"
reg_reset
echo "ok"
