#!/usr/bin/env bash
# Milliseconds from starting the full-screen show under Wine to its first frame on the screen,
# for a few runs, and their median. Each run starts as the only Wine program: the wine server
# is kept running between runs, but the desktop process is left to end first, so every run
# includes its start (some 0.35 s); COLD=1 stops the server too, as for the first Wine program
# of a session.
#   WINEPREFIX=... DISPLAY=:N [ONLY="DoSquare ..."] [PICTURE=file.gif] [COLD=1] \
#     bench/show/first_frame_under_wine.sh [RUNS] [BUILD_DIR]
# ONLY names the style flags to leave on (all nine by default); PICTURE defaults to the sample.
# Make pictures at bench time, e.g. convert -size 2560x1600 plasma:fractal -colors 256 p.gif
# Needs a prefix and an X display of your own (never ~/.wine), and build/native/first_frame.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
build=${2:-$root/build/win64}
watcher=$root/build/native/first_frame
: "${WINEPREFIX:?set WINEPREFIX to a prefix of your own}" "${DISPLAY:?set DISPLAY}"
[ "$WINEPREFIX" != "$HOME/.wine" ] || { echo "not in ~/.wine"; exit 2; }
[ -x "$watcher" ] || { echo "build $watcher first (scripts/build)"; exit 2; }
source "$root/bench/show/show_settings.sh"
xsetroot -solid black

# The saver's own processes: their command line is exactly "PATH /s".
shows() { ps -eo pid=,args= | WANT="$build/vorlix.scr /s" awk '{ p = $1; sub(/^ *[0-9]+ /, ""); if ($0 == ENVIRON["WANT"]) print p }'; }
[ -z "$(shows)" ] || { echo "a show of $build/vorlix.scr is running already"; exit 1; }
# Whether this prefix's desktop process (explorer.exe) runs.
desktop() {
  for p in $(pgrep -f 'explorer\.exe' || true); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}

times=()
for _ in $(seq "$runs"); do
  for _ in $(seq 100); do desktop || break; sleep 0.1; done
  if [ -n "${COLD:-}" ]; then wineserver -k 2>/dev/null || true; wineserver -w; else wineserver -p 2>/dev/null || true; fi
  ms=$("$watcher" wine "$build/vorlix.scr" /s 2>/dev/null) || { echo "nothing showed"; exit 1; }
  times+=("$ms")
  echo "first frame after $ms ms"
  xdotool key space
  for _ in $(seq 100); do [ -z "$(shows)" ] && break; sleep 0.1; done
  [ -z "$(shows)" ] || { echo "the show did not end on the key"; exit 1; }
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "median of %d runs: %d ms\n", NR, a[int((NR + 1) / 2)] }'
