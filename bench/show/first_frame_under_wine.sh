#!/usr/bin/env bash
# Milliseconds from starting the full-screen show under Wine to its first frame on the screen,
# for a few runs, and their median. The wine server is kept running between runs. By default
# each run starts as the only Wine program, so it includes the start of Wine's desktop process
# (some 0.2-0.35 s). DESKTOP=1 keeps that process running throughout, as the desktop always is
# on Windows; COLD=1 stops the server too, as for the first Wine program of a session.
# BASELINE=1 runs, before each run of the show, a bare full-screen window (baseline_window.exe)
# and gives its median too: what Wine itself takes to show a first frame at that moment.
#   WINEPREFIX=... DISPLAY=:N [ONLY="DoSquare ..."] [PICTURE=file.gif] [DESKTOP=1] [COLD=1] \
#     [BASELINE=1] bench/show/first_frame_under_wine.sh [RUNS] [BUILD_DIR]
# ONLY names the style flags to leave on (all nine by default); PICTURE defaults to the sample.
# Make pictures at bench time, e.g. convert -size 2560x1600 plasma:fractal -colors 256 p.gif
# Needs a prefix and an X display of your own (never ~/.wine), and build/native/first_frame.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
build=${2:-$root/build/win64}
watcher=$root/build/native/first_frame
baseline=$build/bench/show/baseline_window.exe
: "${WINEPREFIX:?set WINEPREFIX to a prefix of your own}" "${DISPLAY:?set DISPLAY}"
[ "$WINEPREFIX" != "$HOME/.wine" ] || { echo "not in ~/.wine"; exit 2; }
[ -x "$watcher" ] || { echo "build $watcher first (scripts/build)"; exit 2; }
[ -z "${BASELINE:-}" ] || [ -f "$baseline" ] || { echo "build $baseline first (scripts/build)"; exit 2; }
[ -z "${DESKTOP:-}" ] || [ -z "${COLD:-}" ] || { echo "DESKTOP and COLD exclude each other"; exit 2; }
source "$root/bench/show/show_settings.sh"
xsetroot -solid black

# The processes of a command under Wine: their command line is the command's, or, as Wine
# names a Windows program's process, the same with the program's Windows path (Wine's Z: drive
# is the Unix root): "Z:\work\build\win64\vorlix.scr /s".
processes() {
  local windows; windows="Z:$(realpath -m "$1" | tr / '\\')${2+ ${*:2}}"
  ps -eo pid=,args= | UNIX="$*" WINDOWS="$windows" awk '{ p = $1; sub(/^ *[0-9]+ /, "")
    if ($0 == ENVIRON["UNIX"] || $0 == ENVIRON["WINDOWS"]) print p }'
}
[ -z "$(processes "$build/vorlix.scr" /s)" ] || { echo "a show of $build/vorlix.scr is running already"; exit 1; }
# Whether this prefix's desktop process (explorer.exe) runs.
desktop() {
  for p in $(pgrep -f 'explorer\.exe' || true); do
    of_prefix "$p" && return 0
  done
  return 1
}

if [ -n "${DESKTOP:-}" ]; then
  # A console program that waits keeps the desktop process alive once a window has started it;
  # run by its path, as wine_programs.sh says why.
  wine 'C:\windows\system32\ping.exe' -n 100000 127.0.0.1 >/dev/null 2>&1 &
  keeper=$!
  trap 'kill $keeper 2>/dev/null || true' EXIT
fi

# One run of a command that ends on a key: the figure, then the key, then its end.
first_frame() {
  if [ -z "${DESKTOP:-}" ]; then
    for _ in $(seq 100); do desktop || break; sleep 0.1; done
  fi
  if [ -n "${COLD:-}" ]; then wineserver -k 2>/dev/null || true; wineserver -w; else wineserver -p 2>/dev/null || true; fi
  "$watcher" wine "$@" 2>/dev/null || { echo "nothing showed" >&2; exit 1; }
  xdotool key space
  for _ in $(seq 100); do [ -z "$(processes "$@")" ] && break; sleep 0.1; done
  [ -z "$(processes "$@")" ] || { echo "$* did not end on the key" >&2; exit 1; }
}
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# Before the timed runs, one that starts the desktop process.
[ -z "${DESKTOP:-}" ] || first_frame "$build/vorlix.scr" /s >/dev/null
times=() bare=()
for _ in $(seq "$runs"); do
  if [ -n "${BASELINE:-}" ]; then
    bare+=("$(first_frame "$baseline")")
  fi
  times+=("$(first_frame "$build/vorlix.scr" /s)")
  echo "first frame after ${times[-1]} ms${BASELINE:+ (bare window: ${bare[-1]} ms)}"
done
echo "median of $runs runs: $(median "${times[@]}") ms${BASELINE:+ (bare window: $(median "${bare[@]}") ms)}"
