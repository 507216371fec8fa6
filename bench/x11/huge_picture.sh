#!/usr/bin/env bash
# Flat pictures too large for the buffers whole, shown by the Linux program on a 1024x768 Xvfb by
# Wipe alone: a 25000 x 33000 and a 33000 x 33000 PNG of a few megabytes (tests/flat_panel.sh), a
# 30000 x 20000 JPEG (tools/flat_jpeg.py), whose decoder's frame fits in 4 GiB, and an
# uncompressed 30000 x 30000 BMP of 2.7 GB. For each, the time from the start until its colour is
# at the centre of the screen (or that it is not shown), and the program's peak resident memory.
#   bench/x11/huge_picture.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$root/build/bench-huge-picture
mkdir -p "$work"
source "$root/tests/flat_panel.sh"
source "$root/tests/fit_stripes.sh"
[ -f "$work/panel.png" ] || make_panel "$work/panel.png"
[ -f "$work/square.png" ] || make_panel "$work/square.png" 33000 33000
[ -f "$work/wide.jpg" ] || "$root/tools/flat_jpeg.py" "$work/wide.jpg" 30000 20000 200 100 50
[ -f "$work/flat.bmp" ] || python3 - "$work/flat.bmp" <<'PY'
import struct, sys
width = height = 30000
row = bytes((50, 100, 200)) * width   # blue, green, red; 90000 bytes, a multiple of 4
with open(sys.argv[1], "wb") as f:
    f.write(b"BM" + struct.pack("<IIIIiiHHIIiiII", 54 + len(row) * height, 0, 54, 40, width,
                                height, 1, 24, 0, 0, 0, 0, 0, 0))
    for _ in range(height):
        f.write(row)
PY

source "$root/tools/x_display.sh"
trap end_display EXIT
own_display 1024x768 -br

show() {  # NAME FILE
  local t0 timed
  xsetroot -solid black
  t0=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$work/peak_kb" "$root/build/linux/vorlix" -fullscreen \
    -picture "$2" -no-tessell -no-squares -no-3-color-squares -no-triangles \
    -no-3-color-triangles -wipe -no-erase-wipe -no-erase-squares -no-erase-triangles -delay 0 \
    -granularity 1000000 &
  timed=$!
  # A picture refused shows its message instead: given up on after two minutes.
  local deadline=$((SECONDS + 120)) shown="not shown within 120 s"
  while (( SECONDS < deadline )); do
    if import -window root "$work/shot.png" 2>/dev/null &&
       colours_at 512,384=200,100,50 "$work/shot.png" 2>/dev/null; then
      shown="shown after $(( ($(date +%s%N) - t0) / 1000000 )) ms"
      break
    fi
  done
  kill "$(pgrep -P "$timed")"; wait "$timed" 2>/dev/null || true
  echo "$1: $shown, peak resident memory $(( $(cat "$work/peak_kb") / 1024 )) MB"
}

show "PNG 25000 x 33000" "$work/panel.png"
show "PNG 33000 x 33000" "$work/square.png"
show "JPEG 30000 x 20000" "$work/wide.jpg"
show "BMP 30000 x 30000" "$work/flat.bmp"
