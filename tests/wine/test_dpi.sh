#!/usr/bin/env bash
# At 144 DPI (a scale of 150 %) the full-screen show still draws the sample pixel for pixel at
# the centre of the screen, and the configuration dialog grows with the DPI as it does at 96.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/dpi
mkdir -p "$work"
desktop='HKCU\Control Panel\Desktop'

# The DPI is read when the wine server starts, so it is changed between two servers. The suites
# after this one run at the DPI the prefix had.
earlier=$(wine_reg query "$desktop" /v LogPixels 2>/dev/null | awk '$1 == "LogPixels" { print $3 }')
set_dpi() {
  wine_reg add "$desktop" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null || fail "cannot set the DPI"
  wineserver -k; wineserver -w
  wineserver -p
  reg_exe query "$desktop" >/dev/null 2>&1   # the new server's services start outside any capture
}
restore_dpi() {
  if [ -n "$earlier" ]; then
    wine_reg add "$desktop" /v LogPixels /t REG_DWORD /d "$((earlier))" /f >/dev/null
  else
    wine_reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1
  fi
}
trap 'report_exit; restore_dpi' EXIT

# The configuration dialog's outer size in pixels, "WIDTH HEIGHT".
dialog_size() {
  driver config "$SCR" /c -- place escape >"$work/dialog-$1.out" 2>/dev/null ||
    fail "the dialog did not open at $1 DPI"
  sed -n 's/^dialog placed at=\(-\?[0-9]*\),\(-\?[0-9]*\),\(-\?[0-9]*\),\(-\?[0-9]*\) .*/\1 \2 \3 \4/p' \
    "$work/dialog-$1.out" | awk '{ print $3 - $1, $4 - $2 }'
}

set_dpi 96
read -r w96 h96 < <(dialog_size 96)
set_dpi 144
read -r w144 h144 < <(dialog_size 144)
note "dialog ${w96}x${h96} at 96 DPI, ${w144}x${h144} at 144 DPI"
# The client area grows by half, the frame and caption by less.
grows_with_dpi() { [ $(( $2 * 100 )) -ge $(( $1 * 130 )) ] && [ $(( $2 * 100 )) -le $(( $1 * 160 )) ]; }
grows_with_dpi "$w96" "$w144" && grows_with_dpi "$h96" "$h144" ||
  fail "the dialog does not scale with the DPI"

note "the sample, exactly and centred, on the black of the whole screen"
cp "$ROOT/res/sample.gif" "$WINEPREFIX/drive_c/sample.gif" || fail "cannot copy the sample"
only_wipe 'C:\sample.gif'
convert -size 1024x768 xc:black "$ROOT/res/sample.gif[0]" -gravity center -composite "$work/expected.png"
log=$work/show.log
watch_start "$log" 180000 /s
wait_line "$log" '^window .* popup=1 topmost=1' 60 | grep -q 'rect=0,0,1024,768' ||
  fail "the window does not cover the 1024x768 screen"
wait_line "$log" '^focus ' 60 >/dev/null
matched=$(wait_screen dpi-centred 120 same_picture "$work/expected.png" 0) ||
  fail "no screenshot shows exactly the picture centred on black"
note "picture centred on black in $matched"
xdotool key space
wait_line "$log" '^exit ' 60 | grep -q '^exit 0 ' || fail "exit: $(grep '^exit' "$log")"
wait "$WATCH_PID" 2>/dev/null
echo "ok"
