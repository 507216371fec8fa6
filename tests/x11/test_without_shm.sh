#!/usr/bin/env bash
# A server without the shared-memory extension, as a remote display is: the pictures are sent
# with the requests, and the show is the same.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/without-shm
rm -rf "$work"; mkdir -p "$work"
start_server Xvfb -screen 0 1024x768x24 -extension MIT-SHM
trap 'finish; kill $SERVER_PID 2>/dev/null; wait $SERVER_PID 2>/dev/null' EXIT
export DISPLAY=:$SERVER_DISPLAY
xdpyinfo | grep -q MIT-SHM && fail "the server still has the extension"

centred_on_black "$SAMPLE" 1024 768 "$work/expected.png"
start_vorlix "$work/show.log" -fullscreen -picture "$SAMPLE" "${ONLY_WIPE[@]}"
wait_screen without-shm 60 same_picture "$work/expected.png" 0 \
  || fail "no screenshot shows the picture centred on black"
xdotool key space
wait_exit 30
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
