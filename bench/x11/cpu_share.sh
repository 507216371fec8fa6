#!/usr/bin/env bash
# Processor share of the default full-screen show on a 1024x768 and a 3840x2160 Xvfb: the Linux
# program, and in the same runs vorlix.scr under Wine when WINEPREFIX names a prefix (one the
# Wine tests made, build/wine-prefix, will do). The X server's share is given beside each.
#   [WINEPREFIX=...] [PICTURE=file] bench/x11/cpu_share.sh [SECONDS]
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

xvfb="" show=""
trap 'kill $show $xvfb 2>/dev/null' EXIT
for size in 1024x768 3840x2160; do
  fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  read -r display <"$fifo"; rm -f "$fifo"
  export DISPLAY=:$display

  XDG_CONFIG_HOME=$(mktemp -d) "$vorlix" -fullscreen -picture "$picture" &
  show=$!
  sleep 2
  measure "$size native" "vorlix Xvfb" "$show" "$xvfb"
  kill $show; wait $show 2>/dev/null || true
  show=""

  if [ -n "${WINEPREFIX:-}" ]; then
    source "$root/bench/show/show_settings.sh"
    wine "$root/build/win64/vorlix.scr" /s >/dev/null 2>&1 &
    sleep 4
    saver=$(pgrep -f 'vorlix\.scr /s$' | head -n 1)
    server=""
    for p in $(pgrep '^wineserver' || true); do
      tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" && server=$p
    done
    measure "$size Wine" "vorlix.scr wineserver Xvfb" "$saver" "$server" "$xvfb"
    xdotool key space
    wineserver -k || true
  fi
  kill $xvfb; wait $xvfb 2>/dev/null || true
  xvfb=""
done
