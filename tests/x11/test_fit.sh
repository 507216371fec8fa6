#!/usr/bin/env bash
# The picture's size: a small picture of four stripes fitted to the 1024x768 screen whole, black
# above and below it, and filling it, its outer stripes cut at the sides; by the options and by
# the settings file.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/fit
rm -rf "$work"; mkdir -p "$work"
conf=$XDG_CONFIG_HOME/vorlix/vorlix.conf
mkdir -p "$(dirname "$conf")"

# 200x100: green, red, blue and white stripes of 50 columns each.
convert -size 50x100 xc:lime xc:red xc:blue xc:white +append "$work/stripes.png"

# Whether each X,Y=R,G,B of the arguments holds in the screenshot (last), each channel within 8:
# points away from the stripes' blended edges.
colours_at() {
  local shot=${!#} point x y want got r g b wr wg wb c format
  for point in "${@:1:$#-1}"; do
    x=${point%%,*}; y=${point#*,}; y=${y%%=*}; want=${point#*=}
    format=""
    for c in r g b; do format+="%[fx:int(255*p{$x,$y}.$c+0.5)] "; done
    got=$(convert "$shot" -format "$format" info:)
    read -r r g b <<<"$got"; IFS=, read -r wr wg wb <<<"$want"
    for d in $((r - wr)) $((g - wg)) $((b - wb)); do
      [ ${d#-} -le 8 ] || return 1
    done
  done
}

# Fitted: 1024x512 from row 128, a stripe every 256 columns.
fitted=(512,64=0,0,0 512,700=0,0,0 128,130=0,255,0 384,384=255,0,0 640,384=0,0,255
        896,637=255,255,255)
# Filling: 1536x768 from column -256, so the outer stripes show 128 columns each.
filling=(64,0=0,255,0 320,384=255,0,0 700,767=0,0,255 960,384=255,255,255 100,767=0,255,0)

note "-fit: the whole picture, enlarged, black above and below"
start_vorlix "$work/fit.log" -fullscreen -picture "$work/stripes.png" "${ONLY_WIPE[@]}" -fit
wait_screen fit 60 colours_at "${fitted[@]}" || fail "-fit does not show the picture fitted"
kill -TERM "$VORLIX_PID"; wait_exit 30

note "-fill: the screen covered, the outer stripes cut"
start_vorlix "$work/fill.log" -fullscreen -picture "$work/stripes.png" "${ONLY_WIPE[@]}" -fill
wait_screen fill 60 colours_at "${filling[@]}" || fail "-fill does not show the picture filling"
kill -TERM "$VORLIX_PID"; wait_exit 30

note "FitMode=2 in the settings file fills; -own-size over it shows the picture at its own size"
printf 'FitMode=2\n' >"$conf"
start_vorlix "$work/file.log" -fullscreen -picture "$work/stripes.png" "${ONLY_WIPE[@]}"
wait_screen fill-file 60 colours_at "${filling[@]}" || fail "FitMode=2 does not fill"
kill -TERM "$VORLIX_PID"; wait_exit 30
# At its own size: 200x100 from 412,334.
start_vorlix "$work/own.log" -fullscreen -picture "$work/stripes.png" "${ONLY_WIPE[@]}" -own-size
wait_screen own 60 colours_at 437,384=0,255,0 587,384=255,255,255 400,384=0,0,0 512,300=0,0,0 \
  || fail "-own-size does not show the picture at its own size"
kill -TERM "$VORLIX_PID"; wait_exit 30
echo "ok"
