# Sourced by the end-to-end suites of both programs: a small picture of four stripes and the
# colours a 1024x768 screen shows at points away from the stripes' blended edges, fitted and
# filling, beside a check of such points in a screenshot.
#   make_stripes FILE          200x100: green, red, blue and white stripes of 50 columns each
#   colours_at X,Y=R,G,B ... SCREENSHOT   each channel within 8 of the colour at each point

make_stripes() { convert -size 50x100 xc:lime xc:red xc:blue xc:white +append "$1"; }

colours_at() {
  local shot=${!#} point x y want got r g b wr wg wb c d format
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
FITTED=(512,64=0,0,0 512,700=0,0,0 128,130=0,255,0 384,384=255,0,0 640,384=0,0,255
        896,637=255,255,255)
# Filling: 1536x768 from column -256, so the outer stripes show 128 columns each.
FILLING=(64,0=0,255,0 320,384=255,0,0 700,767=0,0,255 960,384=255,255,255 100,767=0,255,0)
# At its own size: 200x100 from 412,334.
OWN_SIZE=(437,384=0,255,0 587,384=255,255,255 400,384=0,0,0 512,300=0,0,0)
