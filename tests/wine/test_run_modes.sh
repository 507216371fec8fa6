# The run modes of the real vorlix.scr: words that match nothing, the full-screen run and its
# dismissal, the preview inside a window of the driver's, and where the settings are read.
source "$(dirname "$0")/lib.sh"

drive_c=$WINEPREFIX/drive_c
styles="DoTessell DoSquare DoPlanarSquare DoTriangles DoPlanarTriangles DoWipe EraseWipe EraseSquares EraseTriangles"

# A picture that loads, and every style off: the screen stays black for as long as the run lasts.
# A pause of a minute, so that input handled only after a pause shows.
quiet_settings() {
  reg_reset
  convert -size 64x48 xc:white "$drive_c/white.gif"
  reg_set_string GIFName 'C:\white.gif'
  reg_set_dword Delay 60000
  for s in $styles; do reg_set_dword "$s" 0; done
}

note "words that match nothing end at once without a window"
for args in "/x" "--s" "/p1234" "/c:abc" "/p" "/p 0" "/p 99999" "/S:1"; do
  out=$SHOTS/modes-none.out
  # shellcheck disable=SC2086
  driver watch 60000 "$SCR" $args >"$out" 2>/dev/null
  grep -qE '^exit 0 after [0-9]+ ms windows 0$' "$out" || { cat "$out"; fail "'$args' did not end at once"; }
done

note "the cursor resource shows nothing"
driver cursor-resource "$SCR" | tee "$SHOTS/cursor.out"
grep -q 'cursor 32x32 color=0 hotspot=0,0 and-set=1024 of 1024 xor-set=0' "$SHOTS/cursor.out" \
  || fail "cursor 129 is not a fully transparent 32x32 cursor"

note "/s covers the screen top-most and black; a key, a button and a movement each end it"
quiet_settings
xsetroot -solid red
for input in key button move; do
  out=$SHOTS/modes-$input.out
  watch_start "$out" 180000 /s
  wait_line "$out" '^window .* popup=1 topmost=1' 60 | grep -q 'rect=0,0,1024,768' \
    || fail "the window does not cover the 1024x768 screen"
  wait_line "$out" '^focus ' 60 >/dev/null
  if [ $input = key ]; then
    wait_screen fullscreen-black 60 is_black >/dev/null || fail "the screen is not all black under the saver"
  fi
  grep -q '^exit' "$out" && fail "the run ended before any input"
  start=$(now_ms)
  case $input in
    key) xdotool key shift ;;
    button) xdotool click 3 ;;
    # The first movement the saver sees only records where the pointer is, and moves that wait
    # in its queue are merged into one; so the pointer goes back and forth until the run ends.
    move) x=300
          while ! grep -q '^exit' "$out" && [ $(( $(now_ms) - start )) -lt 60000 ]; do
            xdotool mousemove $x 300; x=$((601 - x))
          done ;;
  esac
  wait_line "$out" '^exit' 60 | grep -q '^exit 0 ' || fail "$input: exit code is not 0"
  took=$(( $(now_ms) - start ))
  note "$input ended the run in $took ms"
  # Well within the pause of a minute that the settings ask for.
  [ $took -lt 30000 ] || fail "$input took $took ms to end the run"
  wait $WATCH_PID
done

note "/p <handle> draws inside the driver's window and ends when it is destroyed"
driver preview "$SCR" | tee "$SHOTS/preview.out"
grep -q '^child rect=0,0,152,112 host=152,112$' "$SHOTS/preview.out" || fail "preview does not fill its host"
grep -q 'paints=1' "$SHOTS/preview.out" || fail "preview does not paint"
# The driver gives the preview 60 s to end; one that does not is reported with code 999.
grep -qE '^exit 0 after [0-9]+ ms$' "$SHOTS/preview.out" || fail "preview did not end with code 0"

note "/p <handle> ends when the host's program ends without destroying its windows"
driver orphan "$SCR" | tee "$SHOTS/orphan.out"
grep -q '^preview [0-9]* in host' "$SHOTS/orphan.out" || fail "no preview in the host"
grep -qE '^exit 0 after [0-9]+ ms$' "$SHOTS/orphan.out" || fail "the orphaned preview did not end with code 0"

note "/p <handle> ends with its host's program however long its pause"
# Wipe pauses a minute after its first column; a Delay of 0xFFFFFFFF, which no dialog stores,
# about 49 days. Under Wine the preview's window goes with its host, and no message wakes it.
for delay in 60000 4294967295; do
  quiet_settings
  reg_set_dword DoWipe 1
  reg_set_dword Granularity 0
  reg_set_dword Delay $delay
  out=$SHOTS/orphan-$delay.out
  driver orphan "$SCR" >"$out"
  took=$(sed -n 's/^exit 0 after \([0-9]*\) ms$/\1/p' "$out")
  [ -n "$took" ] || { cat "$out"; fail "Delay $delay: the orphaned preview did not end with code 0"; }
  note "Delay $delay: the preview ended $took ms after its host"
  # The bound is 300 ms; a busy machine is given more, but far less than any pause.
  [ "$took" -lt 5000 ] || fail "Delay $delay: the preview took $took ms to end"
done

note "a picture whose read takes seconds: the window is black meanwhile, and a key ends the run at once"
# 8000 x 8000 pixels of one grey in a few kilobytes; the system's decoder takes seconds for it.
python3 - "$drive_c/slow.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
size = 8000
rows = zlib.compress((b"\0" + b"\x80" * 3 * size) * size, 9)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n"
    + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
    + chunk(b"IDAT", rows) + chunk(b"IEND", b""))
PY
quiet_settings
reg_set_string GIFName 'C:\slow.png'
reg_set_dword DoWipe 1
reg_set_dword Delay 0
# How long the picture takes to appear when nothing ends the run.
out=$SHOTS/modes-slow.out
watch_start "$out" 180000 /s
wait_line "$out" '^focus ' 60 >/dev/null
start=$(now_ms)
wait_screen slow-black 60 is_black >/dev/null || fail "the screen is not black while the picture is read"
wait_screen slow-shown 120 is_not_black >/dev/null || fail "the slow picture never appears"
read_ms=$(( $(now_ms) - start ))
xdotool key shift
wait_line "$out" '^exit' 60 >/dev/null
wait $WATCH_PID
# The same run ended by a key while the picture is read.
watch_start "$out" 180000 /s
wait_line "$out" '^focus ' 60 >/dev/null
start=$(now_ms)
xdotool key shift
wait_line "$out" '^exit' 60 | grep -q '^exit 0 ' || fail "the run ended by a key during the read did not exit 0"
took=$(( $(now_ms) - start ))
wait $WATCH_PID
note "the picture took $read_ms ms to appear; a key during its read ended the run in $took ms"
[ $((took * 4)) -lt "$read_ms" ] || fail "the key waited for the read"

note "a stored path that names no file: no box, the reader's message is drawn, a key ends the run"
reg_reset
reg_set_string GIFName 'C:\no such picture.gif'
out=$SHOTS/modes-settings.out
watch_start "$out" 180000 /s
wait_line "$out" '^window .*class=FwWnd' 60 >/dev/null
wait_line "$out" '^focus ' 60 >/dev/null
wait_for_drawn_message modes-message
xdotool key Escape
wait_line "$out" '^exit 0' 60 | grep -q 'windows 1$' || fail "a window besides the saver's opened"
echo "ok"
