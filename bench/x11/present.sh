#!/usr/bin/env bash
# The time of one presentation on an Xvfb of the given size, with the shared-memory extension
# and without it (as on a remote display).
#   bench/x11/present.sh [FRAMES] [WIDTHxHEIGHT]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
frames=${1:-100}
size=${2:-1920x1080}
bench=$root/build/linux/present_bench
[ -x "$bench" ] || { echo "build $bench first (scripts/build)"; exit 2; }
xvfb=""
trap '[ -z "$xvfb" ] || kill $xvfb 2>/dev/null' EXIT
for extension in "" "-extension MIT-SHM"; do
  fifo=$(mktemp -u); mkfifo "$fifo"
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp $extension 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  read -r display <"$fifo"; rm -f "$fifo"
  DISPLAY=:$display "$bench" "$frames"
  kill $xvfb; wait $xvfb 2>/dev/null || true
  xvfb=""
done
