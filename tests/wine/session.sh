# Sourced by the runner of the Wine suites and by the package test: a private Xvfb display, and a
# private Wine prefix (made on first use under build/ unless VORLIX_WINEPREFIX names one) with one
# wine server at a time; both end when the sourcing script does. Expects $root.
source "$root/tests/wine/wine_programs.sh"
export WINEPREFIX=${VORLIX_WINEPREFIX:-$root/build/wine-prefix}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64

# Xvfb picks a free display itself and names it once it takes connections, so two runs at once
# never choose the same one and nothing waits for it by the clock.
ready=$(mktemp -d)
mkfifo "$ready/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready/display" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$ready/display"
rm -rf "$ready"
[ -n "$display" ] || { echo "wine: Xvfb did not start"; exit 1; }
export DISPLAY=:$display

# One wine server at a time, kept running until it is ended here. Without it, a server started by
# a wine command shuts down soon after the last command ends and the next command starts a new
# one, which reads the registry back from disk; a command that comes while the old server is
# still going away cannot connect, waits for it and, on a busy machine, gives up, and a registry
# value then reads as empty. Ending the server ends whatever a test left running and writes the
# registry out.
server_start() { wineserver -p; }
server_end() { wineserver -k >/dev/null 2>&1 || true; wineserver -w; }   # -k fails when none runs
cleanup() { server_end; kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }
trap cleanup EXIT
mkdir -p "$WINEPREFIX"
server_end   # one left by an earlier run would still draw on its own display
server_start

prefix_ready
unmanaged_windows
server_end
# Wine links the user's Pictures folder to the home folder when the desktop names none; the
# tests keep one of their own, empty until a test puts a picture there.
export PICTURES_UNIX=$WINEPREFIX/drive_c/users/$(id -un)/Pictures
[ -L "$PICTURES_UNIX" ] && rm "$PICTURES_UNIX"
mkdir -p "$PICTURES_UNIX"

# The saver keeps its settings under the name of its file; tests run it as vorlix.scr.
export REGKEY='HKCU\Software\Zerv Screen Savers\vorlix\vorlix'
export ROOT=$root
