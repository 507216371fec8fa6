#!/usr/bin/env bash
# The time of one presentation on an Xvfb of the given size, with the shared-memory extension
# and without it (as on a remote display); with VORLIX_DISPLAY, once on that display as it is.
#   [VORLIX_DISPLAY=:N] bench/x11/present.sh [FRAMES] [WIDTHxHEIGHT]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
frames=${1:-100}
size=${2:-1920x1080}
bench=$root/build/linux/present_bench
[ -x "$bench" ] || { echo "build $bench first (scripts/build)"; exit 2; }
source "$root/tools/x_display.sh"
trap end_display EXIT
servers=("" "-extension MIT-SHM")
[ -z "${VORLIX_DISPLAY:-}" ] || servers=("")
for extension in "${servers[@]}"; do
  # shellcheck disable=SC2086
  own_display "$size" $extension
  "$bench" "$frames"
  end_display
done
