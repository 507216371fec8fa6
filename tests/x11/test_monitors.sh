#!/usr/bin/env bash
# Two monitors side by side (Xephyr with Xinerama inside an Xvfb of its own): -fullscreen covers
# both, each shows the sample exactly centred on black, and a movement on the second ends it;
# -root shows it centred on each monitor too; with MultiMonitor=1 and a folder, each monitor
# shows a picture of its own.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/monitors
rm -rf "$work"; mkdir -p "$work"

start_server Xvfb -screen 0 2600x1200x24
outer=$SERVER_PID
DISPLAY=:$SERVER_DISPLAY start_server Xephyr -extension RANDR +xinerama -screen 1280x1024 \
  -screen 1024x768
inner=$SERVER_PID
trap 'finish; kill $inner $outer 2>/dev/null; wait $inner $outer 2>/dev/null' EXIT
export DISPLAY=:$SERVER_DISPLAY

centred_on_black "$SAMPLE" 1280 1024 "$work/first-expected.png"
centred_on_black "$SAMPLE" 1024 768 "$work/second-expected.png"
start_vorlix "$work/show.log" -fullscreen -picture "$SAMPLE" "${ONLY_WIPE[@]}"
id=$(wait_window) || exit 1   # its fail ends only the subshell
[ "$(xwininfo -id "$id" | awk '/geometry/ { print $2 }')" = 2304x1024+0+0 ] \
  || fail "the window does not cover both monitors: $(xwininfo -id "$id" | grep geometry)"
both_show_the_picture() {
  same_part "$work/first-expected.png" 0 1280x1024+0+0 "$1" &&
    same_part "$work/second-expected.png" 0 1024x768+1280+0 "$1"
}
wait_screen monitors 60 both_show_the_picture || fail "no screenshot shows the picture on both monitors"
running || fail "the run ended before any input"

note "a movement on the second monitor ends the run"
xdotool mousemove 1700 300
xdotool mousemove 1800 400
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"

note "-root: the picture centred on each monitor of the root window"
start_vorlix "$work/root.log" -root -picture "$SAMPLE" "${ONLY_WIPE[@]}"
wait_screen monitors-root 60 both_show_the_picture || fail "-root does not centre it on each monitor"
kill -TERM "$VORLIX_PID"; wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "-root: exit code $EXIT_CODE"
note "MultiMonitor=1 and a folder of two pictures: each monitor its own, exactly centred"
mkdir -p "$work/folder" "$XDG_CONFIG_HOME/vorlix"
cp "$SAMPLE" "$work/folder/a.gif" || fail "cannot copy the sample"
convert "$SAMPLE[0]" -negate "$work/folder/b.gif" || fail "cannot make a second picture"
echo "MultiMonitor=1" >"$XDG_CONFIG_HOME/vorlix/vorlix.conf"
for p in a b; do
  centred_on_black "$work/folder/$p.gif[0]" 1280 1024 "$work/$p-first.png"
  centred_on_black "$work/folder/$p.gif[0]" 1024 768 "$work/$p-second.png"
done
each_its_own() {
  { same_part "$work/a-first.png" 0 1280x1024+0+0 "$1" &&
      same_part "$work/b-second.png" 0 1024x768+1280+0 "$1"; } ||
    { same_part "$work/b-first.png" 0 1280x1024+0+0 "$1" &&
        same_part "$work/a-second.png" 0 1024x768+1280+0 "$1"; }
}
start_vorlix "$work/each.log" -fullscreen -picture "$work/folder" "${ONLY_WIPE[@]}"
wait_window >/dev/null || exit 1
wait_screen monitors-each 60 each_its_own || fail "no screenshot shows each monitor its own picture"
kill -TERM "$VORLIX_PID"; wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "each monitor its own picture: exit code $EXIT_CODE"
echo "ok"
