#!/usr/bin/env bash
# The gaps between the frames of a show under Wine, watched for a while: how many frames, the
# median gap and the longest. With a folder of pictures the longest gap is the pause at a change
# of picture, beside the show's steady pace.
#   WINEPREFIX=... DISPLAY=:N [ONLY="DoWipe"] [PICTURE=folder] [DELAY=ms] [GRANULARITY=n] \
#     bench/show/frame_gaps_under_wine.sh [SECONDS] [BUILD_DIR]
# Needs a prefix and an X display of your own (never ~/.wine), and build/native/frame_gaps.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
build=${2:-$root/build/win64}
watcher=$root/build/native/frame_gaps
: "${WINEPREFIX:?set WINEPREFIX to a prefix of your own}" "${DISPLAY:?set DISPLAY}"
[ "$WINEPREFIX" != "$HOME/.wine" ] || { echo "not in ~/.wine"; exit 2; }
[ -x "$watcher" ] || { echo "build $watcher first (scripts/build)"; exit 2; }
source "$root/bench/show/show_settings.sh"
xsetroot -solid black

wine "$build/vorlix.scr" /s >/dev/null 2>&1 &
show=$!
trap 'kill $show 2>/dev/null || true' EXIT
"$watcher" "$seconds"
xdotool key space
wait $show
