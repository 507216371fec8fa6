#!/usr/bin/env bash
# Records the README's gallery: the real vorlix.scr under Wine on a private Xvfb screen of the
# sample picture's size, one style at a time, frames taken from the X display and put together
# with ImageMagick into docs/gallery/<style>.gif; and a still of the configuration dialog.
# Usage: tools/gallery/make_gallery.sh [seconds a style, default 6]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-6}
out=$root/docs/gallery
frames=$root/build/gallery-frames
[ -f "$root/build/win64/vorlix.scr" ] && [ -f "$root/build/win64/tests/wine/wine_driver.exe" ] \
  || "$root/scripts/build"
export WINEPREFIX=$root/build/gallery-prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
regkey='HKCU\Software\Zerv Screen Savers\vorlix\vorlix'
driver=$root/build/win64/tests/wine/wine_driver.exe

display=""
for n in $(seq 40 69); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "make_gallery: no free X display" >&2; exit 1; }
read -r width height < <(identify -format '%w %h\n' "$root/res/sample.gif[0]")
Xvfb :$display -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$display
trap 'wineserver -k >/dev/null 2>&1 || true; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "make_gallery: making a Wine prefix in $WINEPREFIX..." >&2
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
cp "$root/res/sample.gif" "$WINEPREFIX/drive_c/sample.gif"
scr=$(winepath -w "$root/build/win64/vorlix.scr")
mkdir -p "$out"

# Only the given settings on, every other style off.
settings() {
  wine reg delete "$regkey" /f >/dev/null 2>&1 || true
  wine reg add "$regkey" /v GIFName /t REG_SZ /d 'C:\sample.gif' /f >/dev/null
  for flag in DoTessell DoSquare DoPlanarSquare DoTriangles DoPlanarTriangles DoWipe \
              EraseWipe EraseSquares EraseTriangles; do
    wine reg add "$regkey" /v "$flag" /t REG_DWORD /d 0 /f >/dev/null
  done
  local pair
  for pair in "$@"; do
    wine reg add "$regkey" /v "${pair%=*}" /t REG_DWORD /d "${pair#*=}" /f >/dev/null
  done
}

# Runs the show for the set seconds, a frame every fifth of a second, then ends it with a key.
record() {
  local name=$1 log=$frames/$1.log end
  rm -rf "${frames:?}/$name"; mkdir -p "$frames/$name"
  wine "$driver" watch 600000 "$scr" /s >"$log" 2>/dev/null &
  local watch=$!
  until grep -q '^focus ' "$log" 2>/dev/null; do sleep 0.05; done
  end=$((SECONDS + seconds))
  local i=1000
  while [ $SECONDS -lt $end ]; do
    import -window root "$frames/$name/$i.png"
    i=$((i + 1))
    sleep 0.2
  done
  xdotool key space
  wait $watch || true
  # Half size, one shared palette, repeated frames dropped and the rest stored as differences.
  convert -delay 20 "$frames/$name"/*.png -resize 50% -layers RemoveDups +dither -colors 128 \
    -layers Optimize -loop 0 "$out/$name.gif"
  echo "$out/$name.gif: $(du -k "$out/$name.gif" | cut -f1) KiB"
}

settings DoTessell=1 Delay=40;                              record tessell
settings DoSquare=1 Delay=30 Granularity=30;                record squares
settings DoPlanarSquare=1 Delay=30 Granularity=30;          record 3-color-squares
settings DoWipe=1 Delay=20 Granularity=20;                  record wipe
settings DoTriangles=1 Delay=40;                            record triangles
settings DoPlanarTriangles=1 Delay=40;                      record 3-color-triangles
# An eraser follows only some drawing styles, and only when the random pick falls on it: each
# runs beside Triangles for longer, so that the recording holds an erase or two.
seconds=$((seconds * 3))
settings DoTriangles=1 EraseWipe=1 Delay=10 Granularity=20;    record erase-wipe
settings DoTriangles=1 EraseSquares=1 Delay=10 Granularity=20; record erase-squares
settings DoTriangles=1 EraseTriangles=1 Delay=10;              record erase-triangles

# The configuration dialog, with the settings as they are by default.
wine reg delete "$regkey" /f >/dev/null 2>&1 || true
log=$frames/config.log
wine "$driver" watch 600000 "$scr" /c >"$log" 2>/dev/null &
watch=$!
until grep -q '^window .*class=#32770' "$log" 2>/dev/null; do sleep 0.05; done
read -r hwnd left top right bottom < <(sed -nE \
  's/^window ([0-9]+) class=#32770 rect=([-0-9]+),([-0-9]+),([-0-9]+),([-0-9]+).*/\1 \2 \3 \4 \5/p' "$log" | head -n 1)
sleep 1   # the dialog paints itself after it appears; there is no later sign to wait for
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out/configuration.png"
wine "$driver" command "$hwnd" 2 >/dev/null   # Cancel
wait $watch || true
du -ch "$out"/* | tail -n 1
