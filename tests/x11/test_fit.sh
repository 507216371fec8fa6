#!/usr/bin/env bash
# The picture's size: a small picture of four stripes fitted to the 1024x768 screen whole, black
# above and below it, and filling it, its outer stripes cut at the sides; by the options and by
# the settings file.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/fit
rm -rf "$work"; mkdir -p "$work"
conf=$XDG_CONFIG_HOME/vorlix/vorlix.conf
mkdir -p "$(dirname "$conf")"

source "$(dirname "$0")/../fit_stripes.sh"
make_stripes "$work/stripes.png"

note "-fit: the whole picture, enlarged, black above and below"
start_vorlix "$work/fit.log" -fullscreen -picture "$work/stripes.png" "${ONLY_WIPE[@]}" -fit
wait_screen fit 60 colours_at "${FITTED[@]}" || fail "-fit does not show the picture fitted"
kill -TERM "$VORLIX_PID"; wait_exit 30

note "-fill: the screen covered, the outer stripes cut"
start_vorlix "$work/fill.log" -fullscreen -picture "$work/stripes.png" "${ONLY_WIPE[@]}" -fill
wait_screen fill 60 colours_at "${FILLING[@]}" || fail "-fill does not show the picture filling"
kill -TERM "$VORLIX_PID"; wait_exit 30

note "FitMode=2 in the settings file fills; -own-size over it shows the picture at its own size"
printf 'FitMode=2\n' >"$conf"
start_vorlix "$work/file.log" -fullscreen -picture "$work/stripes.png" "${ONLY_WIPE[@]}"
wait_screen fill-file 60 colours_at "${FILLING[@]}" || fail "FitMode=2 does not fill"
kill -TERM "$VORLIX_PID"; wait_exit 30
start_vorlix "$work/own.log" -fullscreen -picture "$work/stripes.png" "${ONLY_WIPE[@]}" -own-size
wait_screen own 60 colours_at "${OWN_SIZE[@]}" || fail "-own-size does not show the picture at its own size"
kill -TERM "$VORLIX_PID"; wait_exit 30
echo "ok"
