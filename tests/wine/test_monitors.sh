#!/usr/bin/env bash
# Two monitors side by side (Xephyr with Xinerama inside an Xvfb of its own, and a Wine prefix
# whose server runs on that display), the first the taller and then the second: the full-screen
# window covers both, each shows the sample exactly centred on black, and a movement on the
# second one ends the run; with MultiMonitor 1 and a folder, each shows a picture of its own.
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

cp "$ROOT/res/sample.gif" "$work/sample.gif" || fail "cannot copy the sample"
# The sample centred on black in a monitor of the given size.
expected() {
  convert -size "$1x$2" xc:black "$ROOT/res/sample.gif[0]" -gravity center -composite \
    "$work/expected-$1x$2.png"
}

xvfb="" xephyr=""
cleanup() {
  wineserver -k >/dev/null 2>&1
  wineserver -w
  [ -n "$xephyr" ] && kill $xephyr 2>/dev/null
  [ -n "$xvfb" ] && kill $xvfb 2>/dev/null
  wait $xephyr $xvfb 2>/dev/null
  xvfb="" xephyr=""
}
trap 'report_exit; cleanup' EXIT

# Monitors of W1xH1 and W2xH2 side by side, the first the primary.
run_layout() {
  local w1=$1 h1=$2 w2=$3 h2=$4
  local width=$((w1 + w2)) height=$((h1 > h2 ? h1 : h2)) name=${w1}x${h1}+${w2}x${h2}
  note "monitors $name"
  local outer inner
  outer=$(free_display 150 174) || fail "no free X display"
  Xvfb :$outer -screen 0 $((width + 100))x$((height + 100))x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  wait_display "$outer"
  inner=$(free_display 175 199) || fail "no free X display"
  DISPLAY=:$outer Xephyr :$inner -extension RANDR +xinerama -screen ${w1}x${h1} \
    -screen ${w2}x${h2} -nolisten tcp >/dev/null 2>&1 &
  xephyr=$!
  wait_display "$inner"
  export DISPLAY=:$inner

  # One wine server for the layout, on this display, as the runner keeps for the others.
  mkdir -p "$WINEPREFIX"
  wineserver -p
  prefix_ready
  unmanaged_windows

  note "the system reports two monitors side by side"
  driver monitors | tee "$work/monitors-$name.out"
  grep -q "^virtual 0,0,$width,$height\$" "$work/monitors-$name.out" \
    || fail "the virtual screen is not ${width}x$height"
  grep -q "^monitor 0,0,$w1,$h1\$" "$work/monitors-$name.out" || fail "no first monitor"
  grep -q "^monitor $w1,0,$width,$h2\$" "$work/monitors-$name.out" || fail "no second monitor"

  cp "$work/sample.gif" "$WINEPREFIX/drive_c/sample.gif" || fail "cannot copy the sample"
  only_wipe 'C:\sample.gif'
  expected "$w1" "$h1"
  expected "$w2" "$h2"

  note "the window covers both monitors; each shows the picture centred on black"
  local log=$work/show-$name.log matched
  watch_start "$log" 60000 /s
  wait_line "$log" '^window .* popup=1 topmost=1' 60 | grep -q "rect=0,0,$width,$height" \
    || fail "the window does not cover the virtual screen"
  wait_line "$log" '^focus ' 60 >/dev/null
  both_show_the_picture() {
    convert "$1" -crop ${w1}x${h1}+0+0 +repage "$work/first.png"
    convert "$1" -crop ${w2}x${h2}+${w1}+0 +repage "$work/second.png"
    same_picture "$work/expected-${w1}x${h1}.png" 0 "$work/first.png" &&
      same_picture "$work/expected-${w2}x${h2}.png" 0 "$work/second.png"
  }
  matched=$(wait_screen "monitors-$name" 60 both_show_the_picture) \
    || fail "no screenshot shows the picture on both monitors"
  note "picture centred on both monitors in $matched"
  grep -q '^exit' "$log" && fail "the run ended before any input"

  note "a movement on the second monitor ends the run"
  # The first report only records where the pointer is; the next one ends the run.
  driver move-pointer $((w1 + 400)) 300
  driver move-pointer $((w1 + 500)) 400
  wait_line "$log" '^exit ' 60 | grep -q '^exit 0 ' || fail "exit: $(grep '^exit' "$log")"
  wait "$WATCH_PID" 2>/dev/null
  case ${5:-} in
    message) message_grows_with_the_monitor "$w1" "$h1" "$w2" "$h2" ;;
    each) each_monitor_its_own_picture "$w1" "$h1" "$w2" "$h2" ;;
  esac
  reg_reset
  cleanup
}

# Without a picture each monitor draws the message, its letters about a fortieth of the
# monitor's height: the text on the second is taller by about the ratio of the heights.
message_grows_with_the_monitor() {
  local w1=$1 h1=$2 w2=$3 h2=$4 log=$work/message.log
  note "the message grows with the monitor"
  reg_set_string GIFName 'C:\no such picture.gif'
  watch_start "$log" 60000 /s
  wait_line "$log" '^focus ' 60 >/dev/null
  text_heights() {
    convert "$1" -crop ${w1}x${h1}+0+0 +repage -trim -format '%h' info: >"$work/height1" &&
      convert "$1" -crop ${w2}x${h2}+${w1}+0 +repage -trim -format '%h' info: >"$work/height2" &&
      [ "$(cat "$work/height1")" -gt 1 ] && [ "$(cat "$work/height2")" -gt 1 ]
  }
  wait_screen message 60 text_heights >/dev/null || fail "no message on both monitors"
  local t1 t2
  t1=$(cat "$work/height1") t2=$(cat "$work/height2")
  note "text heights $t1 and $t2 px"
  # Three lines of letters a fortieth of the height tall, at least.
  [ "$t1" -ge $((3 * h1 / 40)) ] || fail "the message is $t1 px tall on a monitor $h1 px high"
  [ $((t2 * h1 * 100)) -ge $((t1 * h2 * 85)) ] || fail "the message does not grow with the monitor"
  xdotool key shift
  wait_line "$log" '^exit 0 ' 60 >/dev/null || fail "the message run did not end"
  wait "$WATCH_PID" 2>/dev/null
}

# MultiMonitor 1 and a folder of two pictures: each monitor shows one of them, the other monitor
# the other, exactly centred on black.
each_monitor_its_own_picture() {
  local w1=$1 h1=$2 w2=$3 h2=$4 log=$work/each.log folder=$WINEPREFIX/drive_c/pictures p
  note "MultiMonitor 1: each monitor its own picture of the folder"
  mkdir -p "$folder"
  cp "$work/sample.gif" "$folder/a.gif" || fail "cannot copy the sample"
  convert "$work/sample.gif[0]" -negate "$folder/b.gif" || fail "cannot make a second picture"
  only_wipe 'C:\pictures'
  reg_set_dword MultiMonitor 1
  for p in a b; do
    convert -size "${w1}x$h1" xc:black "$folder/$p.gif[0]" -gravity center -composite \
      "$work/$p-first.png"
    convert -size "${w2}x$h2" xc:black "$folder/$p.gif[0]" -gravity center -composite \
      "$work/$p-second.png"
  done
  watch_start "$log" 60000 /s
  wait_line "$log" '^focus ' 60 >/dev/null
  each_its_own() {
    convert "$1" -crop ${w1}x${h1}+0+0 +repage "$work/first.png"
    convert "$1" -crop ${w2}x${h2}+${w1}+0 +repage "$work/second.png"
    { same_picture "$work/a-first.png" 0 "$work/first.png" &&
        same_picture "$work/b-second.png" 0 "$work/second.png"; } ||
      { same_picture "$work/b-first.png" 0 "$work/first.png" &&
          same_picture "$work/a-second.png" 0 "$work/second.png"; }
  }
  wait_screen each-monitor 60 each_its_own >/dev/null \
    || fail "no screenshot shows each monitor its own picture"
  xdotool key shift
  wait_line "$log" '^exit 0 ' 60 >/dev/null || fail "the run with a picture each did not end"
  wait "$WATCH_PID" 2>/dev/null
}

export WINEPREFIX=$ROOT/build/wine-prefix-monitors
run_layout 1280 1024 1024 768 each
run_layout 1024 768 1280 1024 message   # the virtual screen is as tall as the second
echo "ok"
