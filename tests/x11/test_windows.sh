#!/usr/bin/env bash
# The runs in a window: into a window another program made (-window-id, XSCREENSAVER_WINDOW)
# for as long as it lives and whatever input it gets; into the root window; and in a window of
# its own, ended by q, Escape or its close box.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/windows
rm -rf "$work"; mkdir -p "$work"
# A 320x240 window shows the sample at half its size, all of the window; ImageMagick's average
# rounds otherwise than the program's.
half=$work/half.png
convert "$SAMPLE[0]" -scale 320x240 -depth 8 "$half"
larger=$work/larger.png
centred_on_black "$SAMPLE" 400 300 "$larger"

note "-window-id: the picture shrunk into the window the test made, which it covers"
make_window 320 240
start_vorlix "$work/window-id.log" -window-id "$WINDOW_ID" -picture "$SAMPLE" "${ONLY_WIPE[@]}"
wait_screen windows-id 60 same_part "$half" 1% 320x240+0+0 \
  || fail "the window does not show the shrunk picture"
note "input there does not end it; a new size is painted whole, after the input"
xdotool mousemove 100 100 mousemove 150 150 click 1 key space
xdotool windowsize "$WINDOW_ID" 400 300
wait_screen windows-id-larger 60 same_part "$larger" 1% 400x300+0+0 \
  || fail "the larger window does not show the picture centred on black"
running || fail "input in the window ended the run"
note "the window's end ends the run"
kill "$WINDOW_PID"; WINDOW_PID=""
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE when the window went"
note "ended $ELAPSED ms after the window went"

note "a window of 32 bits, as a compositing desktop has: the picture and the black are opaque"
make_window 400 300 32
start_vorlix "$work/alpha.log" -window-id "$WINDOW_ID" -picture "$SAMPLE" "${ONLY_WIPE[@]}"
wait_screen windows-alpha 60 same_part "$larger" 1% 400x300+0+0 || fail "the 32-bit window shows no picture"
for at in "200 150" "2 150"; do
  # shellcheck disable=SC2086
  pixel=$("$TEST_WINDOW" pixel "$WINDOW_ID" $at)
  [[ $pixel == 0xff* ]] || fail "pixel at $at is $pixel: not opaque"
done
kill -TERM "$VORLIX_PID"; wait_exit 30
kill "$WINDOW_PID"; WINDOW_PID=""

note "XSCREENSAVER_WINDOW names the window to draw into, even with -root"
make_window 320 240
XSCREENSAVER_WINDOW=$WINDOW_ID start_vorlix "$work/daemon.log" -root -picture "$SAMPLE" "${ONLY_WIPE[@]}"
wait_screen windows-daemon 60 same_part "$half" 1% 320x240+0+0 \
  || fail "the daemon's window does not show the picture"
note "SIGTERM ends it, leaving the window"
kill -TERM "$VORLIX_PID"
wait_exit 30
xwininfo -id "$WINDOW_ID" >/dev/null 2>&1 || fail "the run took the window with it"
kill "$WINDOW_PID"; WINDOW_PID=""

note "a window id that names no window: a message and an end at once"
start_vorlix "$work/no-window.log" -window-id 0x1fffff0
wait_exit 30
grep -q "there is no window 0x1fffff0" "$work/no-window.log" || fail "no message: $(cat "$work/no-window.log")"

note "-root: the picture centred on the root window"
expected=$work/root.png
centred_on_black "$SAMPLE" 1024 768 "$expected"
xsetroot -solid red
start_vorlix "$work/root.log" -root -picture "$SAMPLE" "${ONLY_WIPE[@]}"
wait_screen windows-root 60 same_picture "$expected" 0 || fail "the root window does not show the picture"
kill -TERM "$VORLIX_PID"
wait_exit 30

note "a window of its own, titled and sized as a small preview, showing the picture"
for end in q Escape close; do
  start_vorlix "$work/own-$end.log" -picture "$SAMPLE" "${ONLY_WIPE[@]}"
  id=$(wait_window) || exit 1   # its fail ends only the subshell
  [ "$(xdotool getwindowname "$id")" = Vorlix ] || fail "title: $(xdotool getwindowname "$id")"
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print x, y, w, h }')
  [ "$w x $h" = "400 x 300" ] || fail "size $w x $h"
  wait_screen "windows-own-$end" 60 same_part "$larger" 1% "400x300+$x+$y" \
    || fail "the window of its own does not show the picture"
  # There is no window manager to give it the keyboard.
  if [ "$end" = close ]; then
    "$TEST_WINDOW" close "$id"
  else
    xdotool windowfocus --sync "$id" key "$end"
  fi
  wait_exit 30
  [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after $end"
  note "$end ended the window of its own"
done
echo "ok"
