#!/usr/bin/env bash
# The show's processor share under Wine with FitMode 0, 1 and 2, side by side: a small picture
# (PICTURE, by default a 1080x1920 photograph-like JPEG made here) on a 3840x2160 Xvfb of its
# own, so that fit and fill enlarge it. The modes take turns, RUNS rounds of them, each run
# SECONDS long (bench/show/cpu_under_wine.sh); the medians of the saver's, the wineserver's and
# the Xvfb's shares are printed after every run's figures.
#   WINEPREFIX=... [PICTURE=file] [RUNS=5] [DELAY=MS] [VORLIX_DISPLAY=:N] \
#     bench/show/fit_share_under_wine.sh [SECONDS] [BUILD_DIR]
# A prefix the Wine tests made (build/wine-prefix) will do; never ~/.wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-20}
build=${2:-$root/build/win64}
runs=${RUNS:-5}
: "${WINEPREFIX:?set WINEPREFIX to a prefix of your own}"
[ "$WINEPREFIX" != "$HOME/.wine" ] || { echo "not in ~/.wine"; exit 2; }

source "$root/tools/x_display.sh"
work=$(mktemp -d)
trap 'end_display; rm -rf "$work"' EXIT
own_display 3840x2160
picture=${PICTURE:-$work/phone.jpg}
[ -n "${PICTURE:-}" ] ||
  convert -seed 7 rose: -filter Lanczos -resize '1080x1920!' -attenuate 0.5 +noise Gaussian \
    -quality 90 "$picture"
echo "$(display_size) display, picture $(identify -format '%wx%h' "$picture[0]")," \
  "$runs runs of ${seconds} s${DELAY:+, Delay $DELAY}"

# One file of figures per mode, a line a run: the saver's share, the wineserver's, the Xvfb's.
share() { sed -n "s/^$1: .* = \([0-9.]*\) % of a core\$/\1/p" <<<"$2"; }
for round in $(seq "$runs"); do
  for mode in 0 1 2; do
    out=$(FIT_MODE=$mode PICTURE=$picture XSERVER_PID=$xvfb \
      "$root/bench/show/cpu_under_wine.sh" "$seconds" "$build")
    echo "round $round FitMode $mode: $(tr '\n' ' ' <<<"$out")" >>"$work/log"
    saver=$(share 'saver process' "$out")
    [ -n "$saver" ] || { cat "$work/log"; echo "no figure from FitMode $mode"; exit 1; }
    echo "$saver $(share 'wineserver' "$out") $(share 'X server' "$out")" >>"$work/mode-$mode"
  done
done
cat "$work/log"

# "-" for a figure no run gave (the X server's, on VORLIX_DISPLAY).
median() {
  sort -n | awk 'NF { v[++n] = $1 }
    END { print !n ? "-" : (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }'
}
printf '%-10s %14s %14s %14s   (medians, %% of a core)\n' "" saver wineserver Xvfb
for mode in 0 1 2; do
  printf '%-10s %14s %14s %14s\n' "FitMode $mode" "$(cut -d' ' -f1 "$work/mode-$mode" | median)" \
    "$(cut -d' ' -f2 "$work/mode-$mode" | median)" "$(cut -d' ' -f3 "$work/mode-$mode" | median)"
done
