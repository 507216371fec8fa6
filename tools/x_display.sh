# Sourced by the scripts that show on an X display of their own (bench/x11/*.sh,
# tools/gallery/make_gallery.sh). own_display SIZE [XVFB_ARG...] starts an Xvfb of SIZE
# (WIDTHxHEIGHT) on a free display and exports DISPLAY for it; when VORLIX_DISPLAY names a
# display (VORLIX_DISPLAY=:5), it uses that one instead, whatever its size, and starts nothing.
# DISPLAY alone is not taken: a desktop always sets it, and these scripts want a screen of a
# known size that nothing else draws on unless they are told. end_display ends what
# own_display started.
xvfb=""

own_display() {
  local size=$1; shift
  if [ -n "${VORLIX_DISPLAY:-}" ]; then
    export DISPLAY=$VORLIX_DISPLAY
    xdpyinfo >/dev/null 2>&1 || { echo "$0: cannot open VORLIX_DISPLAY=$VORLIX_DISPLAY" >&2; exit 2; }
    return
  fi
  # Xvfb picks a free display itself and names it once it takes connections.
  local fifo display
  fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  read -r display <"$fifo" || true
  rm -f "$fifo"
  [ -n "$display" ] || { echo "$0: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$display
}

end_display() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
  xvfb=""
}

# The size of the current display's first screen, WIDTHxHEIGHT.
display_size() { xdpyinfo | awk '/dimensions:/ && !size { size = $2 } END { print size }'; }
