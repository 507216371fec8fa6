#!/usr/bin/env bash
# Two monitors side by side (Xephyr with Xinerama inside an Xvfb of its own, and a Wine prefix
# whose server runs on that display): the full-screen window covers both, each shows the sample
# exactly centred on black, and a movement on the second one ends the run.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/monitors
mkdir -p "$work"

free_display() {
  local n
  for n in $(seq "$1" "$2"); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then echo "$n"; return 0; fi
  done
  return 1
}
wait_display() {
  local end=$((SECONDS + 60))
  while [ $SECONDS -lt $end ]; do [ -e /tmp/.X11-unix/X$1 ] && return 0; sleep 0.1; done
  fail "display :$1 did not come up"
}

outer=$(free_display 150 174) || fail "no free X display"
Xvfb :$outer -screen 0 2600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wait_display "$outer"
inner=$(free_display 175 199) || fail "no free X display"
DISPLAY=:$outer Xephyr :$inner -extension RANDR +xinerama -screen 1280x1024 -screen 1024x768 \
  -nolisten tcp >/dev/null 2>&1 &
xephyr=$!
export WINEPREFIX=$ROOT/build/wine-prefix-monitors
cleanup() {
  wineserver -k >/dev/null 2>&1
  wineserver -w
  kill $xephyr $xvfb 2>/dev/null
  wait $xephyr $xvfb 2>/dev/null
}
trap 'report_exit; cleanup' EXIT
wait_display "$inner"
export DISPLAY=:$inner

# One wine server for the whole test, on this display, as the runner keeps for the others.
mkdir -p "$WINEPREFIX"
wineserver -p
prefix_ready
unmanaged_windows

note "the system reports two monitors side by side"
driver monitors | tee "$work/monitors.out"
grep -q '^virtual 0,0,2304,1024$' "$work/monitors.out" || fail "the virtual screen is not 2304x1024"
grep -q '^monitor 0,0,1280,1024$' "$work/monitors.out" || fail "no first monitor"
grep -q '^monitor 1280,0,2304,768$' "$work/monitors.out" || fail "no second monitor"

cp "$ROOT/res/sample.gif" "$WINEPREFIX/drive_c/sample.gif" || fail "cannot copy the sample"
only_wipe 'C:\sample.gif'

# The sample centred on black in a monitor of the given size.
expected() {
  convert -size "$1x$2" xc:black "$ROOT/res/sample.gif[0]" -gravity center -composite \
    "$work/expected-$1x$2.png"
}
expected 1280 1024
expected 1024 768

note "the window covers both monitors; each shows the picture centred on black"
log=$work/show.log
watch_start "$log" 60000 /s
wait_line "$log" '^window .* popup=1 topmost=1' 60 | grep -q 'rect=0,0,2304,1024' \
  || fail "the window does not cover the virtual screen"
wait_line "$log" '^focus ' 60 >/dev/null
both_show_the_picture() {
  convert "$1" -crop 1280x1024+0+0 +repage "$work/first.png"
  convert "$1" -crop 1024x768+1280+0 +repage "$work/second.png"
  same_picture "$work/expected-1280x1024.png" 0 "$work/first.png" &&
    same_picture "$work/expected-1024x768.png" 0 "$work/second.png"
}
matched=$(wait_screen monitors 60 both_show_the_picture) \
  || fail "no screenshot shows the picture on both monitors"
note "picture centred on both monitors in $matched"
grep -q '^exit' "$log" && fail "the run ended before any input"

note "a movement on the second monitor ends the run"
# The first report only records where the pointer is; the next one ends the run.
driver move-pointer 1700 300
driver move-pointer 1800 400
wait_line "$log" '^exit ' 60 | grep -q '^exit 0 ' || fail "exit: $(grep '^exit' "$log")"
wait "$WATCH_PID" 2>/dev/null
reg_reset
echo "ok"
