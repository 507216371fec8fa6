#!/usr/bin/env bash
# A flat 25000 x 33000 PNG of a few megabytes (tests/flat_panel.sh), too large for the buffers
# whole, shown by the Linux program on a 1024x768 Xvfb by Wipe alone: the time from the start
# until its colour is at the centre of the screen, and the program's peak resident memory.
#   bench/x11/huge_picture.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$root/build/bench-huge-picture
mkdir -p "$work"
source "$root/tests/flat_panel.sh"
[ -f "$work/panel.png" ] || make_panel "$work/panel.png"

source "$root/tools/x_display.sh"
trap end_display EXIT
own_display 1024x768 -br

t0=$(date +%s%N)
/usr/bin/time -f '%M' -o "$work/peak_kb" "$root/build/linux/vorlix" -fullscreen \
  -picture "$work/panel.png" -no-tessell -no-squares -no-3-color-squares -no-triangles \
  -no-3-color-triangles -wipe -no-erase-wipe -no-erase-squares -no-erase-triangles -delay 0 \
  -granularity 1000000 &
timed=$!
centre() { convert "$work/shot.png" -format '%[pixel:p{512,384}]' info:; }
until import -window root "$work/shot.png" 2>/dev/null && [[ $(centre) == *200,100,50* ]]; do :; done
echo "shown after $(( ($(date +%s%N) - t0) / 1000000 )) ms"
kill "$(pgrep -P "$timed")"; wait "$timed" 2>/dev/null || true
echo "peak resident memory $(( $(cat "$work/peak_kb") / 1024 )) MB"
