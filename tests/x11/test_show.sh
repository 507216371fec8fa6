#!/usr/bin/env bash
# The full-screen show: the picture exact and centred on black after a drawing style, black
# after an eraser; a key, a button and a movement end it; SIGTERM ends even a pause of a minute
# at once; a picture that cannot be read draws its message.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/show
rm -rf "$work"; mkdir -p "$work"
expected=$work/expected.png
centred_on_black "$SAMPLE" 1024 768 "$expected"

note "after Wipe, the picture exactly, centred on black; a key ends the run"
start_vorlix "$work/wipe.log" -fullscreen -picture "$SAMPLE" "${ONLY_WIPE[@]}"
wait_screen show-wipe 60 same_picture "$expected" 0 || fail "no screenshot shows the picture centred on black"
xdotool key space
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the key"
note "the key ended the run in $ELAPSED ms"

note "after the Wipe eraser, black; a button ends the run"
# One presentation a sweep, each followed by a pause: the picture stands after the wipe, black
# after the eraser.
start_vorlix "$work/erase.log" -fullscreen -picture "$SAMPLE" "${ONLY_WIPE[@]}" -erase-wipe \
  -granularity 639 -delay 1000
wait_screen show-drawn 120 same_picture "$expected" 0 || fail "the picture is never drawn whole"
wait_screen show-erased 120 is_black || fail "the screen is never black after the picture"
xdotool click 1
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the button"

note "the first pointer report only records; a movement after it ends the run"
start_vorlix "$work/move.log" -fullscreen -picture "$SAMPLE" "${ONLY_WIPE[@]}"
wait_screen show-move 60 same_picture "$expected" 0 || fail "no picture before the movement"
running || fail "the run ended before any movement"
xdotool mousemove 300 300
xdotool mousemove 301 300
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the movement"

note "SIGTERM in a pause of 60 s ends the run at once"
start_vorlix "$work/term.log" -fullscreen -picture "$SAMPLE" "${ONLY_WIPE[@]}" -granularity 50 \
  -delay 60000
wait_screen show-paused 60 is_not_black || fail "nothing presented before the pause"
kill -TERM "$VORLIX_PID"
wait_exit 30
note "SIGTERM ended the run in $ELAPSED ms, exit code $EXIT_CODE"
# Bounded only so that a run that never ends fails; a busy machine may take its time.
[ "$ELAPSED" -lt 10000 ] || fail "the run took $ELAPSED ms to end after SIGTERM"

note "a text file named x.jpg: the reader's message in the middle, black around; a key ends it"
echo "just some text" >"$work/x.jpg"
start_vorlix "$work/text.log" -fullscreen -picture "$work/x.jpg"
wait_screen show-text 60 shows_drawn_message || fail "no message drawn alone in the middle"
xdotool key Escape
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the key"
[ ! -s "$work/text.log" ] || fail "the run printed: $(cat "$work/text.log")"

note "a picture that is not there: its message"
start_vorlix "$work/missing.log" -fullscreen -picture "$work/missing.gif"
wait_screen show-missing 60 shows_drawn_message || fail "no message for a missing picture"
xdotool key a
wait_exit 30
echo "ok"
