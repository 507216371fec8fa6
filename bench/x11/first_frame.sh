#!/usr/bin/env bash
# The Debian package's size, and the installed program's start to its first frame: the package
# (scripts/package_deb) laid over /usr in a mount namespace of its own, `vorlix -fullscreen` on a
# 1024x768 Xvfb showing the installed sample by Wipe alone, whose first presentation is the whole
# picture; the time from the start until the pixel at the centre of the black screen is not
# black (the sample's is not), each run and the median. Needs root for the mount namespace, and build/linux/x11_test_window (scripts/build).
#   bench/x11/first_frame.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
probe=$root/build/linux/x11_test_window
[ -x "$probe" ] || { echo "build $probe first (scripts/build linux)"; exit 2; }
work=$root/build/bench-first-frame
rm -rf "$work"; mkdir -p "$work"
deb=$("$root/scripts/package_deb" "$work/build" "$work")
echo "package: $(basename "$deb") $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
dpkg-deb -x "$deb" "$work/installed"

source "$root/tools/x_display.sh"
trap end_display EXIT
own_display 1024x768 -br

# One run inside the namespace: the milliseconds from the start to the picture at the centre.
export PROBE=$probe RUNS=$runs
unshare -m bash -c 'mount --make-rprivate / &&
  mount -t overlay overlay -o "lowerdir=$1/usr:/usr" /usr || exit 1
  rootwin=$(xwininfo -root | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")
  for _ in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    vorlix -fullscreen -picture /usr/share/vorlix/sample.gif -no-tessell -no-squares \
      -no-3-color-squares -no-triangles -no-3-color-triangles -no-erase-wipe \
      -no-erase-squares -no-erase-triangles -delay 0 -granularity 1000000 &
    pid=$!
    until [ "$("$PROBE" pixel "$rootwin" 512 384)" != 0x00000000 ]; do :; done
    echo $(( ($(date +%s%N) - t0) / 1000000 ))
    kill "$pid"; wait "$pid" 2>/dev/null || true
  done' _ "$work/installed" | tee "$work/runs"
echo "start to first frame: $(tr '\n' ' ' <"$work/runs")ms; median $(sort -n "$work/runs" |
  sed -n "$(( (runs + 1) / 2 ))p") ms"
