# Helpers for the end-to-end tests; tests/wine/run sets WINEPREFIX, DISPLAY, SCR_UNIX, DRIVER_UNIX,
# REGKEY, SHOTS and ROOT before it runs a test.
set -u

fail() { echo "FAIL: $*"; exit 1; }
# A test that ends early without calling fail (a signal, a shell error) still says where.
report_exit() {
  local rc=$?
  [ $rc -eq 0 ] || echo "# ended with $rc; last command: $BASH_COMMAND"
}
trap report_exit EXIT
note() { echo "# $*"; }

source "$(dirname "${BASH_SOURCE[0]}")/wine_programs.sh"

# The driver starts the saver by its Windows path.
SCR=$(windows_path "$SCR_UNIX")
[ -n "$SCR" ] || fail "no Windows path for $SCR_UNIX"
driver() { wine "$DRIVER_UNIX" "$@"; }

# A reg.exe command whose output is kept, and shown with its exit code when it fails, so that
# a refusal or a failed start says what it was; Wine's own errors are let through for that.
wine_reg() {
  local out rc
  out=$(WINEDEBUG=err+all,fixme-all reg_exe "$@" 2>&1); rc=$?
  [ $rc -eq 0 ] && { printf '%s\n' "$out" | tr -d '\r'; return 0; }
  echo "# wine reg $* gave $rc: $(printf '%s' "$out" | tr -d '\r' | tr '\n' ' ')" >&2
  return $rc
}
reg_reset() { wine_reg delete "$REGKEY" /f >/dev/null 2>&1 || true; }
reg_set_dword() { wine_reg add "$REGKEY" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null || fail "reg add $1"; }
reg_set_string() { wine_reg add "$REGKEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null || fail "reg add $1"; }
# Every value of the key, one "NAME DATA" line each, as `reg query` prints the data (a REG_DWORD
# as 0x...); nothing when the key is missing. One query reads them all, after the program that
# wrote them has ended.
reg_values() {
  wine_reg query "$REGKEY" 2>/dev/null |
    awk '$2 ~ /^REG_/ { name = $1; $1 = ""; $2 = ""; sub(/^  */, ""); print name " " $0 }'
}
# The data of the value named first in reg_values lines on standard input, empty when missing.
value_in() { awk -v name="$1" '$1 == name { $1 = ""; sub(/^ /, ""); print }'; }
# One value's data, empty when missing.
reg_get() { reg_values | value_in "$1"; }
reg_key_exists() { reg_exe query "$REGKEY" >/dev/null 2>&1; }

# Starts "driver watch" in the background; its lines go to the file named first, Wine's own
# output (with a WINEDEBUG trace) to $WATCH_TRACE if set. The file is emptied here, not by the
# background job, which could do it after the caller has already read the lines an earlier run
# left there.
watch_start() {
  local out=$1 timeout=$2; shift 2
  : >"$out"
  driver watch "$timeout" "$SCR" "$@" >>"$out" 2>"${WATCH_TRACE:-/dev/null}" &
  WATCH_PID=$!
}
# Waits until a line of the file matches the pattern; fails after the given seconds.
wait_line() {
  local file=$1 pattern=$2 seconds=$3
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    grep -qE "$pattern" "$file" 2>/dev/null && { grep -E "$pattern" "$file" | head -n 1; return 0; }
    sleep 0.05
  done
  echo "--- $file:"; cat "$file"
  fail "no line matching '$pattern' within $seconds s"
}
now_ms() { date +%s%3N; }

screenshot() { import -window root "$SHOTS/$1.png" && echo "$SHOTS/$1.png"; }
# The largest channel value of a picture, 0 to 255.
max_value() { convert "$1" -format '%[fx:int(maxima*255+0.5)]' info:; }
is_black() { [ "$(max_value "$1")" = 0 ]; }
is_not_black() { [ "$(max_value "$1")" != 0 ]; }
# Takes screenshots until the check named after the seconds accepts one (the check gets the
# screenshot's path after its own arguments) and prints its path; gives 1 after the seconds.
wait_screen() {
  local name=$1 seconds=$2 shot; shift 2
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    shot=$(screenshot "$name") && "$@" "$shot" && { echo "$shot"; return 0; }
  done
  echo "no screenshot passed '$*' within $seconds s (last: ${shot:-none})" >&2
  return 1
}

# Whether the 1024x768 screenshot holds a drawn message in its middle and black everywhere else,
# as a drawing run shows a load's message (never in a box).
shows_drawn_message() {
  convert "$1" -gravity center -crop 400x60+0+0 +repage "$1-middle.png"
  convert "$1" -fill black -draw 'rectangle 212,234 812,534' "$1-edges.png"
  [ "$(max_value "$1-middle.png")" -gt 100 ] && is_black "$1-edges.png"
}
# The first text the saver drew, as Wine's trace (WINEDEBUG=trace+text, in the file named) gives
# it: a backslash doubled, a line end as \n.
drawn_text() { sed -n 's/.*:DrawTextExW L"\(.*\)", [0-9]*, \[.*/\1/p' "$1" | head -n 1; }
wait_for_drawn_message() {
  wait_screen "$1" 60 shows_drawn_message >/dev/null || fail "no message drawn alone in the middle of the screen"
}

# Only the Wipe style, on the picture at the Windows path, with no pause and presented only at
# the end of each wipe: from the end of the first, the whole picture stays on the screen.
only_wipe() {
  reg_reset
  reg_set_string GIFName "$1"
  local flag
  for flag in DoTessell DoSquare DoPlanarSquare DoPlanarTriangles DoTriangles EraseWipe \
              EraseSquares EraseTriangles; do
    reg_set_dword "$flag" 0
  done
  reg_set_dword DoWipe 1
  reg_set_dword Delay 0
  reg_set_dword Granularity 1000000
}
# Whether the screenshot (last) equals the expected picture, each pixel within the fuzz (0, 4%).
same_picture() { [ "$(compare -metric AE -fuzz "$2" "$3" "$1" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }
