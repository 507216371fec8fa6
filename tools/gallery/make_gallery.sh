#!/usr/bin/env bash
# Records the README's gallery: the real vorlix.scr under Wine on a private Xvfb screen (or
# VORLIX_DISPLAY's) of the sample picture's size, one style at a time, each run whole from the X
# display, put together with ImageMagick into docs/gallery/<style>.gif; and a still of the
# configuration dialog.
# Usage: [VORLIX_DISPLAY=:N] tools/gallery/make_gallery.sh [NAME...]   (only these, e.g. tessell
# erase-wipe configuration); VORLIX_DISPLAY names a display of the sample's size to record on.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/docs/gallery
frames=$root/build/gallery-frames
[ -f "$root/build/win64/vorlix.scr" ] && [ -f "$root/build/win64/tests/wine/wine_driver.exe" ] \
  || "$root/scripts/build"
export WINEPREFIX=$root/build/gallery-prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
regkey='HKCU\Software\Zerv Screen Savers\vorlix\vorlix'
driver=$root/build/win64/tests/wine/wine_driver.exe
. "$root/tools/gallery/frames.sh"
. "$root/tools/gallery/dialog.sh"

. "$root/tools/x_display.sh"

# A screen of the sample's size, so that a frame is the whole picture or black byte for byte.
read -r width height < <(identify -format '%w %h\n' "$root/res/sample.gif[0]")
own_display "${width}x$height"
trap 'wineserver -k >/dev/null 2>&1 || true; end_display' EXIT
[ "$(display_size)" = "${width}x$height" ] ||
  { echo "make_gallery: $DISPLAY is $(display_size); the gallery needs ${width}x$height" >&2; exit 2; }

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
make_references

wanted() { [ ${#names[@]} = 0 ] || printf '%s\n' "${names[@]}" | grep -qx "$1"; }
names=("$@")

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

# style NAME MODE SETTING=VALUE...: records one style's run (MODE: see watch_frames).
style() {
  wanted "$1" || return 0
  settings "${@:3}"
  record "$1" "$2"
}

# Paces chosen so that a run takes two to four seconds on the sample picture and, where the
# style has that many steps to show, presents about ten times a second. Tessell draws the
# same mosaic every run and never the exact picture, so its run ends where its first pass
# comes back.
style tessell           repeat DoTessell=1 Delay=400
style squares           draw   DoSquare=1 Delay=20 Granularity=100
style 3-color-squares   draw   DoPlanarSquare=1 Delay=20 Granularity=100
style wipe              draw   DoWipe=1 Delay=40 Granularity=20
style triangles         draw   DoTriangles=1 Delay=125
style 3-color-triangles draw   DoPlanarTriangles=1 Delay=125
# An eraser runs only after a drawing pick, when the random pick lands on it: each one runs
# beside a drawing style that is quick at the same pace, and the recording waits for an erase.
# Wipe with a Granularity beyond the columns of its three sweeps presents only when it is done.
style erase-wipe        erase  DoTriangles=1 EraseWipe=1 Delay=40 Granularity=20
style erase-squares     erase  DoTriangles=1 EraseSquares=1 Delay=20 Granularity=100
style erase-triangles   erase  DoWipe=1 EraseTriangles=1 Delay=125 Granularity=5000

wanted configuration && still_of_dialog
du -ch "$out"/* | tail -n 1
