#!/usr/bin/env bash
# Processor share of the default full-screen show on a 1024x768 and a 3840x2160 Xvfb: the Linux
# program, and in the same runs vorlix.scr under Wine when WINEPREFIX names a prefix (one the
# Wine tests made, build/wine-prefix, will do). The X server's share is given beside each, when
# it is an Xvfb of the script's own. With VORLIX_DISPLAY, once on that display, at its size.
#   [WINEPREFIX=...] [PICTURE=file] [VORLIX_DISPLAY=:N] bench/x11/cpu_share.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-20}
picture=${PICTURE:-$root/res/sample.gif}
vorlix=$root/build/linux/vorlix
[ -x "$vorlix" ] || { echo "build $vorlix first (scripts/build)"; exit 2; }
[ "${WINEPREFIX:-}" != "$HOME/.wine" ] || { echo "not in ~/.wine"; exit 2; }
hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Processor time of the processes over the seconds, as shares of one core; the names of the
# processes are the second argument, the processes follow.
measure() {
  local label=$1 p names; read -r -a names <<<"$2"; shift 2
  local before=() after=()
  for p in "$@"; do before+=("$(ticks "$p")"); done
  local t0; t0=$(date +%s%N)
  sleep "$seconds"
  for p in "$@"; do after+=("$(ticks "$p")"); done
  local wall; wall=$(( $(date +%s%N) - t0 ))
  local line="$label:" i
  for i in "${!after[@]}"; do
    line+=$(awk -v t=$((after[i] - before[i])) -v hz="$hz" -v w="$wall" -v n="${names[i]}" \
      'BEGIN { printf " %s %.1f %%", n, 100 * t / hz / (w / 1e9) }')
  done
  echo "$line"
}

source "$root/tools/x_display.sh"
show=""
trap '[ -z "$show" ] || kill $show 2>/dev/null; end_display' EXIT
sizes=(1024x768 3840x2160)
[ -z "${VORLIX_DISPLAY:-}" ] || sizes=("")
for size in "${sizes[@]}"; do
  own_display "$size"
  size=$(display_size)
  xname=${xvfb:+Xvfb}   # the X server is measured beside the show when it is our own

  XDG_CONFIG_HOME=$(mktemp -d) "$vorlix" -fullscreen -picture "$picture" &
  show=$!
  sleep 2
  measure "$size native" "vorlix $xname" "$show" $xvfb
  kill $show; wait $show 2>/dev/null || true
  show=""

  if [ -n "${WINEPREFIX:-}" ]; then
    source "$root/bench/show/show_settings.sh"
    wine "$root/build/win64/vorlix.scr" /s >/dev/null 2>&1 &
    sleep 4
    saver="" wine_server=""
    for p in $(pgrep -f 'vorlix\.scr /s$' || true); do of_prefix "$p" && saver=$p; done
    for p in $(pgrep '^wineserver' || true); do of_prefix "$p" && wine_server=$p; done
    measure "$size Wine" "vorlix.scr wineserver $xname" "$saver" "$wine_server" $xvfb
    xdotool key space
    wineserver -k || true
  fi
  end_display
done
