#!/usr/bin/env bash
# Processor share of each style alone (default Delay and Granularity) with a picture shown
# shrunk, beside the same picture shown unshrunk on a screen as tall as it, both at once, over a
# table of picture shapes and screen sizes: the Linux program drawing into the root window, and
# vorlix.scr under Wine after it when WINEPREFIX names a prefix (one the Wine tests made,
# build/wine-prefix, will do).
#   [WINEPREFIX=...] [STYLES="squares wipe"] [CASES=N] [VORLIX=program] bench/x11/shrunk_share.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-6}
vorlix=${VORLIX:-$root/build/linux/vorlix}
[ -x "$vorlix" ] || { echo "build $vorlix first (scripts/build)"; exit 2; }
[ "${WINEPREFIX:-}" != "$HOME/.wine" ] || { echo "not in ~/.wine"; exit 2; }
# The Linux program's option of each style, and its registry value.
declare -A registry=([tessell]=DoTessell [squares]=DoSquare [3-color-squares]=DoPlanarSquare
  [wipe]=DoWipe [triangles]=DoTriangles [3-color-triangles]=DoPlanarTriangles
  [erase-wipe]=EraseWipe [erase-squares]=EraseSquares [erase-triangles]=EraseTriangles)
styles=${STYLES:-tessell squares 3-color-squares wipe triangles 3-color-triangles erase-wipe \
erase-squares erase-triangles}
# The picture's kind and size, and the screen that shrinks it.
cases=("photo 1583x2495 1280x1024" "photo 1583x2495 1920x1080" "flat 1583x2495 1280x1024"
  "photo 3024x4032 1920x1080" "photo 2560x1707 1920x1080" "photo 997x1361 800x600")
cases=("${cases[@]:0:${CASES:-${#cases[@]}}}")

work=$(mktemp -d)
pids=()
stop() { [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true; pids=(); }
trap 'stop; rm -rf "$work"' EXIT

picture() {  # KIND SIZE: a PNG path
  local file=$work/$1-$2.png
  [ -f "$file" ] || case $1 in
    photo) convert -size "$2" gradient:'#204060-#e0c080' -attenuate 0.4 +noise Gaussian "$file" ;;
    flat) convert -size "$2" xc:'#808080' "$file" ;;
  esac
  echo "$file"
}
xvfb() {  # SIZE: starts an Xvfb, prints its display number; its process is in pids
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  # -noreset: a server that resets as a show leaves refused the next one now and then.
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  pids+=($!)
  read -r display <"$fifo"; rm -f "$fifo"
}
# Nanoseconds on a processor of the process's threads (finer than the clock ticks of stat).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { print t + 0 }'; }
# Shares of one core of the processes over the seconds, in their order.
shares() {
  local before=() p i t0 wall
  for p in "$@"; do before+=("$(cpu_ns "$p")"); done
  t0=$(date +%s%N)
  sleep "$seconds"
  wall=$(( $(date +%s%N) - t0 ))
  i=0
  for p in "$@"; do
    awk -v t=$(( $(cpu_ns "$p") - before[i] )) -v w="$wall" 'BEGIN { printf " %6.2f", 100 * t / w }'
    i=$((i + 1))
  done
}
line() {  # CASE STYLE SHARES...: one row, the ratio being the shows' shares
  awk -v c="$1" -v s="$2" -v a="$3" -v x="$4" -v b="$5" -v y="$6" 'BEGIN {
    printf "%-30s %-18s %7.2f %7.2f %9.2f %7.2f %7s\n", c, s, a, x, b, y,
      (b > 0 ? sprintf("%.2f", a / b) : "-") }'
}

echo "shares of a core, %: the show and its X server, shrunk and unshrunk (shrunk / unshrunk)"
printf "%-30s %-18s %7s %7s %9s %7s %7s\n" case style shrunk Xvfb unshrunk Xvfb ratio
for c in "${cases[@]}"; do
  read -r kind size screen <<<"$c"
  file=$(picture "$kind" "$size")
  width=${size%x*} height=${size#*x}
  tall="$(( ${screen%x*} > width ? ${screen%x*} : width ))x$height"
  xvfb "$screen"; shrunkDisplay=$display
  xvfb "$tall"; tallDisplay=$display
  servers=("${pids[@]}")
  for style in $styles; do
    off=()
    for s in "${!registry[@]}"; do [ "$s" = "$style" ] || off+=("-no-$s"); done
    shows=()
    for d in $shrunkDisplay $tallDisplay; do
      DISPLAY=:$d XDG_CONFIG_HOME=$work "$vorlix" -root -picture "$file" "${off[@]}" &
      shows+=($!)
    done
    sleep 2
    read -r a x b y <<<"$(shares "${shows[0]}" "${servers[0]}" "${shows[1]}" "${servers[1]}")"
    kill "${shows[@]}"; wait "${shows[@]}" 2>/dev/null || true
    line "$kind $size on $screen" "$style" "$a" "$x" "$b" "$y"
  done
  if [ -n "${WINEPREFIX:-}" ]; then
    for style in $styles; do
      row=() i=0
      for d in $shrunkDisplay $tallDisplay; do
        export DISPLAY=:$d
        PICTURE=$file ONLY=${registry[$style]} source "$root/bench/show/show_settings.sh"
        wine "$root/build/win64/vorlix.scr" /s >/dev/null 2>&1 &
        sleep 4
        saver=$(pgrep -f 'vorlix\.scr /s$' | head -n 1)
        read -r -a share <<<"$(shares "$saver" "${servers[i]}")"
        row+=("${share[@]}")
        i=$((i + 1))
        xdotool key space || true
        wineserver -k || true
      done
      line "$kind $size on $screen" "$style (Wine)" "${row[@]}"
    done
  fi
  stop
done
