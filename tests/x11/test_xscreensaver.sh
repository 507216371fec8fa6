#!/usr/bin/env bash
# cmake --install: where it goes by default, and what configuring for another prefix says. With
# the real daemon: the program installed as a display mode, a home whose .xscreensaver names
# only it; -activate shows the picture exact and centred, -deactivate ends it and leaves no
# process of the program behind.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/xscreensaver
rm -rf "$work"; mkdir -p "$work"

note "configured without a prefix, the install goes to XScreenSaver's /usr; another is named"
configured=$(mktemp -d)
cmake -S "$ROOT" -B "$configured/default" -G Ninja -DVORLIX_X11=ON >/dev/null 2>&1
grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$configured/default/CMakeCache.txt" ||
  fail "the default prefix is $(grep '^CMAKE_INSTALL_PREFIX:' "$configured/default/CMakeCache.txt")"
cmake -S "$ROOT" -B "$configured/other" -G Ninja -DVORLIX_X11=ON -DCMAKE_INSTALL_PREFIX=/opt/v \
  2>&1 >/dev/null | grep -q 'XScreenSaver finds display modes only in /usr' ||
  fail "configuring for /opt/v does not say that XScreenSaver needs /usr"
rm -rf "$configured"

place=$(mktemp -d)
chmod 755 "$place"
prefix=$place/prefix
cmake --install "$ROOT/build/linux" --prefix "$prefix" >"$work/install.log" || fail "install failed"
mode=$prefix/libexec/xscreensaver/vorlix
for f in "$mode" "$prefix/share/xscreensaver/config/vorlix.xml" "$prefix/share/man/man6/vorlix.6"; do
  [ -f "$f" ] || fail "not installed: $f"
done
cp "$SAMPLE" "$place/sample.gif"
home=$place/home
mkdir -p "$home"
cat >"$home/.xscreensaver" <<CONF
mode: one
selected: 0
lock: False
splash: False
fade: False
unfade: False
timeout: 10:00:00
programs: $mode -root -picture $place/sample.gif ${ONLY_WIPE[*]} \n
CONF
chmod -R a+rwX "$place"

export HOME=$home
trap 'finish; stop_daemon; rm -rf "$place"' EXIT
start_daemon "$work/daemon.log"

expected=$work/expected.png
centred_on_black "$SAMPLE" 1024 768 "$expected"
xscreensaver-command -activate >/dev/null || fail "-activate failed"
wait_screen xscreensaver-shown 60 same_picture "$expected" 0 \
  || fail "no screenshot shows the picture centred on black; daemon: $(cat "$work/daemon.log")"
pgrep -f "^$mode " >/dev/null || fail "the shown picture is not the program's"

xscreensaver-command -deactivate >/dev/null || fail "-deactivate failed"
end=$((SECONDS + 30))
while pgrep -f "^$mode " >/dev/null; do
  [ $SECONDS -lt $end ] || fail "the program is still running after -deactivate"
  sleep 0.05
done
note "-deactivate ended the program"
echo "ok"
