#!/usr/bin/env bash
# Processor time of a default full-screen show under Wine, over wall time.
#   WINEPREFIX=... DISPLAY=:N [ONLY="DoTessell ..."] [PICTURE=file.gif] [FIT_MODE=0|1|2] \
#     bench/show/cpu_under_wine.sh [SECONDS] [BUILD_DIR]
# ONLY names the style flags to leave on (all nine are on by default); PICTURE defaults to the
# sample; XSERVER_PID, when given, is measured too (an Xvfb of the caller's own). Make large
# pictures at bench time, e.g. with ImageMagick:
#   convert -size 3840x2160 plasma:fractal -colors 256 big.gif
# Needs a prefix and an X display of your own (never ~/.wine); BUILD_DIR defaults to build/win64.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-20}
build=${2:-$root/build/win64}
: "${WINEPREFIX:?set WINEPREFIX to a prefix of your own}" "${DISPLAY:?set DISPLAY}"
[ "$WINEPREFIX" != "$HOME/.wine" ] || { echo "not in ~/.wine"; exit 2; }
source "$root/bench/show/show_settings.sh"

# Started straight, not through the test driver, whose polling would weigh on the wineserver.
wine "$build/vorlix.scr" /s >/dev/null 2>&1 &
show=$!
sleep 3

# The saver's own process and the wineserver, both of this prefix. Wine shows the saver by its
# path in Unix or in Windows form ("Z:\...\vorlix.scr /s").
pid=""
for p in $(pgrep -f 'vorlix\.scr /s$' || true); do
  of_prefix "$p" && pid="${pid:+$pid }$p"
done
server=""
for p in $(pgrep '^wineserver' || true); do
  of_prefix "$p" && server=$p
done
[ -n "$pid" ] || { echo "saver process not found"; exit 1; }
[ "$(echo "$pid" | wc -w)" -eq 1 ] || { echo "more than one show of $build/vorlix.scr is running"; exit 1; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

hz=$(getconf CLK_TCK)
x=${XSERVER_PID:-}
s0=$(ticks "$pid"); w0=${server:+$(ticks "$server")}; x0=${x:+$(ticks "$x")}; t0=$(date +%s%N)
sleep "$seconds"
s1=$(ticks "$pid"); w1=${server:+$(ticks "$server")}; x1=${x:+$(ticks "$x")}; t1=$(date +%s%N)
xdotool key space
wait "$show" || true

wall=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", (b - a) / 1e9 }')
awk -v s=$((s1 - s0)) -v hz="$hz" -v wall="$wall" \
  'BEGIN { printf "saver process: %.2f s of processor time in %.2f s wall = %.2f %% of a core\n", s / hz, wall, 100 * s / hz / wall }'
if [ -n "$server" ]; then
  awk -v s=$((w1 - w0)) -v hz="$hz" -v wall="$wall" \
    'BEGIN { printf "wineserver:    %.2f s of processor time = %.2f %% of a core\n", s / hz, 100 * s / hz / wall }'
fi
if [ -n "$x" ]; then
  awk -v s=$((x1 - x0)) -v hz="$hz" -v wall="$wall" \
    'BEGIN { printf "X server:      %.2f s of processor time = %.2f %% of a core\n", s / hz, 100 * s / hz / wall }'
fi
# The launcher may end before the saver has: give it up to 5 s to go.
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && echo "the show did not end on the key" || echo "the show ended on the key"
