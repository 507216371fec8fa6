#!/usr/bin/env bash
# What a display mode is expected to accept and do: -display NAME without DISPLAY, -fps and the
# two-dash forms of the options; the window's PID, machine, class and icon; a settings file with
# a byte-order mark and lines it does not understand, each named once on standard error; a path
# that is not UTF-8 shown whole in the message; an 8-bit PseudoColor display refused in one line.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/display-mode
rm -rf "$work"; mkdir -p "$work"

note "-display NAME with no DISPLAY, every option with two dashes, -fps"
env -u DISPLAY "$VORLIX" --display "$DISPLAY" --fps --picture "$SAMPLE" "${ONLY_WIPE[@]/#-/--}" \
  >"$work/display.log" 2>&1 &
VORLIX_PID=$!
id=$(wait_window) || exit 1   # its fail ends only the subshell
end=$((SECONDS + 60))
until import -window "$id" "$work/own.png" 2>/dev/null && is_not_black "$work/own.png"; do
  [ $SECONDS -lt $end ] || fail "the window shows nothing: $(cat "$work/display.log")"
done

note "the window's properties"
xprop -id "$id" _NET_WM_PID WM_CLIENT_MACHINE WM_CLASS _NET_WM_ICON >"$work/xprop.txt"
grep -qx "_NET_WM_PID(CARDINAL) = $VORLIX_PID" "$work/xprop.txt" || fail "_NET_WM_PID"
grep -qx "WM_CLIENT_MACHINE(STRING) = \"$(hostname)\"" "$work/xprop.txt" || fail "WM_CLIENT_MACHINE"
grep -qx 'WM_CLASS(STRING) = "vorlix", "Vorlix"' "$work/xprop.txt" || fail "WM_CLASS"
grep -q 'Icon (32 x 32)' "$work/xprop.txt" && grep -q 'Icon (16 x 16)' "$work/xprop.txt" ||
  fail "no icon of 32 and of 16 pixels: $(head -n 5 "$work/xprop.txt")"
kill -TERM "$VORLIX_PID"; wait_exit 30
[ ! -s "$work/display.log" ] || fail "it said: $(cat "$work/display.log")"

note "the settings file: a byte-order mark before its first line, three lines not understood"
conf=$XDG_CONFIG_HOME/vorlix/vorlix.conf
mkdir -p "$(dirname "$conf")"
{
  printf '\xef\xbb\xbfGIFName=%s\n' "$SAMPLE"
  printf '%s\n' DoTessell=0 DoSquare=0 DoPlanarSquare=0 DoTriangles=0 DoPlanarTriangles=0 \
    EraseWipe=0 EraseSquares=0 EraseTriangles=0 Granularity=1000000 Dealy=5 Delay=0.5 junk
} >"$conf"
centred_on_black "$SAMPLE" 1024 768 "$work/expected.png"
start_vorlix "$work/settings.log" -fullscreen
wait_screen display-mode-settings 60 same_picture "$work/expected.png" 0 ||
  fail "the file's first line is not read"
kill -TERM "$VORLIX_PID"; wait_exit 30
diff - "$work/settings.log" <<END || fail "standard error is not one line for each"
vorlix: $conf:11: no setting is named Dealy; the line is ignored
vorlix: $conf:12: not a number for Delay: 0.5; the default is used
vorlix: $conf:13: not a Name=value line; it is ignored
END
rm -f "$conf"

note "a path that is not UTF-8 is shown whole, a replacement character for its byte"
message() {  # NAME PATH
  start_vorlix "$work/$1.log" -fullscreen -picture "$2"
  wait_screen "display-mode-$1" 60 shows_drawn_message >/dev/null || fail "$1: no message"
  kill -TERM "$VORLIX_PID"; wait_exit 30
}
message latin1 $'/nowhere/caf\xe9 au lait.gif'
message replaced $'/nowhere/caf\xef\xbf\xbd au lait.gif'
message cut '/nowhere/caf'
# The pixels that differ by more than a tenth between a message and the full one. The letters'
# smoothing at the line's end differs from run to run in a pixel or two; a message cut at the
# byte differs in its whole last words (some 1700 pixels).
differing() { compare -metric AE -fuzz 10% "$SHOTS/display-mode-$1.png" \
  "$SHOTS/display-mode-latin1.png" null: 2>&1 | cut -d' ' -f1; }
awk -v n="$(differing replaced)" 'BEGIN { exit !(n <= 30) }' ||
  fail "the message differs from the one with a replacement character"
awk -v n="$(differing cut)" 'BEGIN { exit !(n > 300) }' ||
  fail "the message ends at the byte that is not UTF-8"

note "an 8-bit PseudoColor display: one line on standard error and exit 1"
start_server Xvfb -screen 0 640x480x8
DISPLAY=:$SERVER_DISPLAY "$VORLIX" -fullscreen -picture "$SAMPLE" >"$work/pseudo.out" 2>"$work/pseudo.err"
rc=$?
kill "$SERVER_PID"; wait "$SERVER_PID" 2>/dev/null
[ $rc = 1 ] || fail "exit code $rc"
[ "$(wc -l <"$work/pseudo.err")" = 1 ] && grep -q '8-bit PseudoColor' "$work/pseudo.err" ||
  fail "it said: $(cat "$work/pseudo.err")"
echo "ok"
