#!/usr/bin/env bash
# The full-screen show: the sample picture ends up exactly at the centre of a black screen, and
# a key press ends even a pause of a minute at once.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/show
mkdir -p "$work"

cp "$ROOT/res/sample.gif" "$WINEPREFIX/drive_c/sample.gif" || fail "cannot copy the sample"
# Starts "/s", waits until it has the focus; then the caller acts and ends it with a key.
start_show() {
  watch_start "$work/$1.log" "$2" /s
  wait_line "$work/$1.log" '^focus ' 60 >/dev/null
}
press_key_and_time_exit() {
  local log=$1 t0
  t0=$(now_ms)
  xdotool key space
  wait_line "$log" '^exit ' 60 >/dev/null
  ELAPSED=$(( $(now_ms) - t0 ))
  grep -q '^exit 0 ' "$log" || fail "exit code: $(grep '^exit' "$log")"
  wait "$WATCH_PID" 2>/dev/null
}

# 1. The picture as ImageMagick decodes it, centred on black at the screen's size (the sample
#    fits the screen, so it is drawn at its own size). Presented only at the end of each wipe,
#    it stays on the screen from the end of the first.
only_wipe 'C:\sample.gif'
start_show wipe 180000
shot=$(screenshot show-first) || fail "no screenshot"
read -r sw sh < <(identify -format '%w %h' "$shot")
read -r iw ih < <(identify -format '%w %h\n' "$ROOT/res/sample.gif[0]")
[ "$ih" -le "$sh" ] || fail "sample taller than the screen"
expected=$work/expected.png
convert -size "${sw}x${sh}" xc:black "$ROOT/res/sample.gif[0]" \
  -geometry "+$(( (sw - iw) / 2 ))+$(( (sh - ih) / 2 ))" -composite "$expected"

matched=$(wait_screen show-centred 120 same_picture "$expected" 0)
press_key_and_time_exit "$work/wipe.log"
[ -n "$matched" ] || fail "no screenshot shows exactly the picture centred on black"
note "picture centred on black in $matched"

# 2. A pause of 60000 ms after the first presentation: the key still ends the run at once. The
#    first presentation (the first 51 columns of blue) is followed at once by the pause.
only_wipe 'C:\sample.gif'
reg_set_dword Granularity 50
reg_set_dword Delay 60000
start_show pause 180000
wait_screen show-paused 60 is_not_black >/dev/null || fail "nothing presented"
press_key_and_time_exit "$work/pause.log"
note "key to exit during a 60 s pause: $ELAPSED ms"
[ "$ELAPSED" -lt 30000 ] || fail "the run took $ELAPSED ms to end after the key"
echo "ok"
