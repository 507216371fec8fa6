#!/usr/bin/env bash
# The settings file with every kind of bad value, the options over it, and files that are no
# files; then the command line's own refusals.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/settings
rm -rf "$work"; mkdir -p "$work"
conf=$XDG_CONFIG_HOME/vorlix/vorlix.conf
mkdir -p "$(dirname "$conf")"

# The first presentation of a Wipe with granularity N: the blue of the picture's first N + 1
# columns, centred on black; with a pause of a minute after it, it stays.
first_sweep() {
  local picture=$1 columns=$2 out=$3
  convert "$picture[0]" -channel RG -evaluate set 0 +channel -crop "${columns}x480+0+0" \
    +repage "$work/sweep.png"
  convert -size 1024x768 xc:black "$work/sweep.png" -geometry +192+144 -composite -depth 8 "$out"
}

note "bad values take their defaults or are used as the registry's are; good ones count"
# Granularity of the wrong kind gives 50; a style flag of 5 is on; the last line counts; names
# have no case; blanks, comments and junk are passed over. MultiMonitor is a setting of the
# program's: its bad value is named, its good one is not.
printf '%s\n' \
  '# the settings' '; Delay=1' 'GIFName = /nowhere.gif' "gifname = $SAMPLE" \
  'Delay=5' 'DELAY=60000' 'Granularity=fifty' 'DoTessell=0' 'DoSquare=0x0' \
  'DoPlanarSquare=-0' 'DoTriangles=0' 'DoPlanarTriangles=0' 'DoWipe=5' 'EraseWipe=no' \
  'EraseSquares=0' 'EraseTriangles=0' 'Delay' '=7' 'Unknown=3' 'MultiMonitor=1' \
  'multimonitor=each' >"$conf"
printf 'Granularity=99999999999\r\nEraseWipe=0\r\n\xff\xfe\x00junk\n' >>"$conf"
first_sweep "$SAMPLE" 51 "$work/expected-file.png"
start_vorlix "$work/file.log" -fullscreen
wait_screen settings-file 60 same_picture "$work/expected-file.png" 0 \
  || fail "the run does not show the file's first sweep of 51 columns"
kill -TERM "$VORLIX_PID"; wait_exit 30
grep -qF "$conf:21: not a number for multimonitor: each; the default is used" "$work/file.log" ||
  fail "the bad MultiMonitor is not named: $(cat "$work/file.log")"
grep -qF "$conf:19: no setting is named Unknown; the line is ignored" "$work/file.log" ||
  fail "the unknown setting is not named: $(cat "$work/file.log")"
grep -qi 'no setting is named MultiMonitor' "$work/file.log" &&
  fail "MultiMonitor is taken for no setting"

note "the options replace the file's values"
# -each-monitor with a single picture: every monitor shows it, as without.
convert "$SAMPLE[0]" -negate "$work/other.gif"
first_sweep "$work/other.gif" 100 "$work/expected-options.png"
start_vorlix "$work/options.log" -fullscreen -granularity 99 -picture "$work/other.gif" \
  -each-monitor
wait_screen settings-options 60 same_picture "$work/expected-options.png" 0 \
  || fail "the run does not show the options' first sweep of 100 columns"
kill -TERM "$VORLIX_PID"; wait_exit 30

note "a folder or a named pipe in the file's place: the defaults, and no wait"
for kind in folder pipe; do
  rm -rf "$conf"
  if [ $kind = folder ]; then mkdir "$conf"; else mkfifo "$conf"; fi
  start_vorlix "$work/$kind.log" -fullscreen
  # The first picture of a new user: the sample, or where it is not installed its message.
  wait_screen "settings-$kind" 60 is_not_black || fail "$kind: nothing shown"
  kill -TERM "$VORLIX_PID"; wait_exit 30
done
rm -rf "$conf"

note "the command line's refusals: a usage message and exit code 2"
for args in "-bogus" "-delay" "-delay 1.5" "-granularity x" "-window-id nowhere" "picture.gif" \
            "-no-each-monitor"; do
  # shellcheck disable=SC2086
  "$VORLIX" $args >"$work/refused.out" 2>"$work/refused.err"; rc=$?
  [ $rc = 2 ] || fail "'$args' gave exit code $rc"
  grep -q '^usage: vorlix' "$work/refused.err" || fail "'$args': no usage message"
  [ ! -s "$work/refused.out" ] || fail "'$args' printed on standard output"
done
XSCREENSAVER_WINDOW=garbage "$VORLIX" 2>"$work/refused.err"; rc=$?
[ $rc = 2 ] && grep -q XSCREENSAVER_WINDOW "$work/refused.err" || fail "a bad XSCREENSAVER_WINDOW gave $rc"

note "--help lists every option on standard output"
"$VORLIX" --help >"$work/help.out" || fail "--help failed"
for option in -window-id -root -fullscreen -picture -delay -granularity -tessell -squares \
              -3-color-squares -wipe -triangles -3-color-triangles -erase-wipe -erase-squares \
              -erase-triangles -own-size -fit -fill -same-picture -each-monitor; do
  grep -q -- "$option" "$work/help.out" || fail "--help does not name $option"
done

note "no display: a message and exit code 1"
DISPLAY= "$VORLIX" 2>"$work/no-display.err"; rc=$?
[ $rc = 1 ] && grep -q 'cannot open the display' "$work/no-display.err" || fail "no display gave $rc"
echo "ok"
