# The still of the configuration dialog for make_gallery.sh (sourced), with the settings as they
# are by default: taken once the dialog has its controls and two screenshots in a row agree.

still_of_dialog() {
  local log=$frames/config.log shots=$frames/config hwnd left top right bottom try size taken=""
  wine reg delete "$regkey" /f >/dev/null 2>&1 || true
  rm -rf "$shots"; mkdir -p "$shots"
  xdotool mousemove 0 0   # off the dialog, whose controls would show the pointer's hover
  wine "$driver" watch 600000 "$scr" /c >"$log" 2>/dev/null &
  local watch=$!
  until grep -q '^window .*class=#32770' "$log"; do
    kill -0 $watch 2>/dev/null || { echo "make_gallery: no configuration dialog" >&2; return 1; }
    sleep 0.05
  done
  read -r hwnd left top right bottom < <(sed -nE \
    's/^window ([0-9]+) class=#32770 rect=([-0-9]+),([-0-9]+),([-0-9]+),([-0-9]+).*/\1 \2 \3 \4 \5/p' "$log" | head -n 1)
  until wine "$driver" children "$hwnd" >"$shots/children" 2>/dev/null &&
        grep -q 'text=OK$' "$shots/children" && grep -q 'class=msctls_trackbar32' "$shots/children"; do
    kill -0 $watch 2>/dev/null || { echo "make_gallery: the dialog ended early" >&2; return 1; }
  done
  # Painted: more than the few colours of an empty frame, and no change from the shot before.
  size="$((right - left))x$((bottom - top))+$left+$top"
  import -window root -crop "$size" +repage "$shots/0.png"
  for try in $(seq 200); do
    import -window root -crop "$size" +repage "$shots/$try.png"
    if [ "$(identify -format %k "$shots/$try.png")" -gt 16 ] &&
       [ "$(compare -metric AE "$shots/$((try - 1)).png" "$shots/$try.png" null: 2>&1)" = 0 ]; then
      cp "$shots/$try.png" "$out/configuration.png"
      taken=1
      break
    fi
  done
  [ -n "$taken" ] || { echo "make_gallery: the dialog did not settle" >&2; return 1; }
  wine "$driver" command "$hwnd" 2 >/dev/null   # Cancel
  wait $watch || true
}
