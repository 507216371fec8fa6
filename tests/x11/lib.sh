# Helpers for the Linux program's end-to-end tests; tests/x11/run sets DISPLAY, VORLIX,
# TEST_WINDOW, SHOTS, ROOT and a fresh XDG_CONFIG_HOME before it runs a test.
set -u

fail() { echo "FAIL: $*"; exit 1; }
note() { echo "# $*"; }
# A test that ends early without calling fail (a signal, a shell error) still says where, and
# leaves no program of its own running.
finish() {
  local rc=$?
  [ $rc -eq 0 ] || echo "# ended with $rc; last command: $BASH_COMMAND"
  [ -n "${VORLIX_PID:-}" ] && kill "$VORLIX_PID" 2>/dev/null
  [ -n "${WINDOW_PID:-}" ] && kill "$WINDOW_PID" 2>/dev/null
  return 0
}
trap finish EXIT

SAMPLE=$ROOT/res/sample.gif
# Only the Wipe style, no pause, presented at the end of each wipe: from the end of the first,
# the whole picture stays on the screen.
ONLY_WIPE=(-no-tessell -no-squares -no-3-color-squares -no-triangles -no-3-color-triangles
           -wipe -no-erase-wipe -no-erase-squares -no-erase-triangles -delay 0
           -granularity 1000000)

# Starts the program with the arguments; its output goes to the log named first.
start_vorlix() {
  local log=$1; shift
  "$VORLIX" "$@" >"$log" 2>&1 &
  VORLIX_PID=$!
}
# Waits up to the seconds for the program to end; EXIT_CODE and ELAPSED (ms) say how.
wait_exit() {
  local seconds=$1 t0 end
  t0=$(now_ms); end=$((SECONDS + seconds))
  while kill -0 "$VORLIX_PID" 2>/dev/null; do
    [ $SECONDS -lt $end ] || fail "the program did not end within $seconds s"
    sleep 0.02
  done
  wait "$VORLIX_PID"; EXIT_CODE=$?
  ELAPSED=$(( $(now_ms) - t0 ))
  VORLIX_PID=""
}
running() { kill -0 "$VORLIX_PID" 2>/dev/null; }
now_ms() { date +%s%3N; }

# The program's window once it is mapped, by its class name.
wait_window() {
  local id end=$((SECONDS + 30))
  while [ $SECONDS -lt $end ]; do
    id=$(xdotool search --onlyvisible --classname vorlix 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "no window of the program appeared" >&2   # not into the caller's $(...)
}
# Makes a red window of the given size at the top left for the program to draw into (a third
# argument 32 makes it of 32 bits with alpha); its id in WINDOW_ID, its owner in WINDOW_PID
# (ending it destroys the window).
make_window() {
  local out; out=$(mktemp)
  "$TEST_WINDOW" make "$@" >"$out" &
  WINDOW_PID=$!
  local end=$((SECONDS + 30))
  until [ -s "$out" ]; do [ $SECONDS -lt $end ] || fail "no test window"; sleep 0.02; done
  WINDOW_ID=$(cat "$out"); rm -f "$out"
}

# Starts an X server that picks its own display and names it once it takes connections.
start_server() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  "$@" -displayfd 3 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  SERVER_PID=$!
  read -r SERVER_DISPLAY <"$fifo"
  rm -f "$fifo"
  [ -n "$SERVER_DISPLAY" ] || fail "$1 did not start"
}

screenshot() { import -window root "$SHOTS/$1.png" && echo "$SHOTS/$1.png"; }
# The largest channel value of a picture, 0 to 255.
max_value() { convert "$1" -format '%[fx:int(maxima*255+0.5)]' info:; }
is_black() { [ "$(max_value "$1")" = 0 ]; }
is_not_black() { [ "$(max_value "$1")" != 0 ]; }
# Whether the screenshot (last) equals the expected picture, each pixel within the fuzz.
same_picture() { [ "$(compare -metric AE -fuzz "$2" "$3" "$1" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }
# Whether the screenshot's part WxH+X+Y (last) equals the expected picture within the fuzz.
same_part() { convert "$4" -crop "$3" +repage "$4-part.png" && same_picture "$1" "$2" "$4-part.png"; }
# Whether the screenshot (last) resembles the expected picture: a root mean square difference
# under a tenth of the range, as the picture shrunk by another rounding has and black has not.
resembles() {
  local error; error=$(compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
  awk -v e="$error" 'BEGIN { exit !(e < 0.1) }'
}
# Takes screenshots until the check after the seconds accepts one (the check gets the
# screenshot's path after its own arguments); gives 1 after the seconds.
wait_screen() {
  local name=$1 seconds=$2 shot; shift 2
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    shot=$(screenshot "$name") && "$@" "$shot" && return 0
  done
  echo "no screenshot passed '$*' within $seconds s (last: ${shot:-none})" >&2
  return 1
}
# The picture centred on a black area of the given size, shrunk to its height when taller.
centred_on_black() {
  local picture=$1 width=$2 height=$3 out=$4
  convert -size "${width}x${height}" xc:black \( "$picture" -scale "x${height}>" \) \
    -gravity center -composite -depth 8 "$out"
}
# Whether the 1024x768 screenshot holds a drawn message in its middle and black everywhere else.
shows_drawn_message() {
  convert "$1" -gravity center -crop 400x60+0+0 +repage "$1-middle.png"
  convert "$1" -fill black -draw 'rectangle 62,234 962,534' "$1-edges.png"
  [ "$(max_value "$1-middle.png")" -gt 100 ] && is_black "$1-edges.png"
}

# The Debian package as scripts/package_deb makes it (in build/x11-package), unpacked into a
# folder of its own: PACKAGE is the file, INSTALLED the folder.
build_package() {
  PACKAGE=$("$ROOT/scripts/package_deb" "$ROOT/build/x11-package" "$1") || fail "package_deb failed"
  INSTALLED=$1/installed
  rm -rf "$INSTALLED"
  dpkg-deb -x "$PACKAGE" "$INSTALLED" || fail "the package does not unpack"
}
# Runs the command with the unpacked package laid over /usr, in a mount namespace of its own:
# the program sees an installed package, and nothing outside the command sees any of it.
# Needs root, as a mount namespace does.
with_package_installed() {
  unshare -m true 2>/dev/null || fail "a mount namespace cannot be made here (it needs root)"
  unshare -m bash -c 'mount --make-rprivate / && mount -t overlay overlay \
    -o "lowerdir=$1/usr:/usr" /usr || exit 99; shift; exec "$@"' _ "$INSTALLED" "$@"
  local rc=$?
  [ $rc != 99 ] || fail "/usr cannot be overlaid in a mount namespace"
  return $rc
}
# XScreenSaver runs no display mode as root: a root run runs its programs as nobody.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
# Starts the daemon for $HOME, logging to the file, and waits until it answers.
start_daemon() {
  "${as_user[@]}" xscreensaver -no-splash >"$1" 2>&1 &
  DAEMON_PID=$!
  local end=$((SECONDS + 30))
  until xscreensaver-command -time >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || fail "the daemon did not answer: $(cat "$1")"
    sleep 0.1
  done
}
stop_daemon() {
  [ -n "${DAEMON_PID:-}" ] || return 0
  xscreensaver-command -exit >/dev/null 2>&1
  kill "$DAEMON_PID" 2>/dev/null; wait "$DAEMON_PID" 2>/dev/null
  DAEMON_PID=""
}
