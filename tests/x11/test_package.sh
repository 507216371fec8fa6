#!/usr/bin/env bash
# The Debian package: two builds, the second from a copy of the sources elsewhere, give the same
# bytes; it holds its files where Debian and XScreenSaver want them, states its dependencies and
# passes lintian. Then, installed over /usr in a mount namespace of its own: vorlix --help on
# PATH; --add-to-xscreensaver makes ~/.xscreensaver from XScreenSaver's defaults, and a second
# run changes nothing; XScreenSaver's settings read the description and preview the program
# without a warning; and the real daemon's -select of it shows the picture.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/package

installed_run() {
  note "installed: vorlix --help on PATH"
  [ "$(command -v vorlix)" = /usr/bin/vorlix ] || fail "vorlix on PATH is $(command -v vorlix)"
  vorlix --help | grep -q '^usage: vorlix' || fail "the installed vorlix --help"

  local home=$work/home
  export HOME=$home
  unset XDG_CONFIG_HOME
  mkdir -p "$home/.config/vorlix"
  # The sample installed with the program, drawn by Wipe alone, whole at the first presentation.
  printf '%s\n' GIFName=/usr/share/vorlix/sample.gif DoTessell=0 DoSquare=0 DoPlanarSquare=0 \
    DoTriangles=0 DoPlanarTriangles=0 EraseWipe=0 EraseSquares=0 EraseTriangles=0 Delay=0 \
    Granularity=1000000 >"$home/.config/vorlix/vorlix.conf"
  chmod -R a+rwX "$home"

  note "--add-to-xscreensaver without a ~/.xscreensaver, then again"
  "${as_user[@]}" vorlix --add-to-xscreensaver >"$work/add.out" || fail "the command failed"
  local file=$home/.xscreensaver
  [ "$(head -n 1 "$file")" = "$(grep -m 1 '^\*programs:' /etc/X11/app-defaults/XScreenSaver |
    cut -c 2-)" ] || fail "the file is not XScreenSaver's list: $(head -n 1 "$file")"
  [ "$(grep -c 'vorlix --root' "$file")" = 1 ] || fail "the file has not one entry: $(cat "$file")"
  cp "$file" "$work/after-first"
  "${as_user[@]}" vorlix --add-to-xscreensaver >"$work/add-again.out" || fail "the second run failed"
  cmp "$file" "$work/after-first" || fail "the second run changed the file"
  grep -q 'already' "$work/add-again.out" || fail "the second run says: $(cat "$work/add-again.out")"
  local index
  index=$(( $(grep -n 'vorlix --root' "$file" | cut -d: -f1) - 2 ))

  note "xscreensaver-settings with Vorlix selected (entry $index), given the panel's options"
  sed -i 's/vorlix --root/vorlix --root -delay-seconds 1.250 -no-tessell/' "$file"
  printf 'mode: one\nselected: %s\n' "$index" >>"$file"
  "${as_user[@]}" xscreensaver-settings --debug >"$work/settings.out" 2>"$work/settings.err" &
  local settings=$! end=$((SECONDS + 60)) preview=""
  until [ -n "$preview" ]; do
    [ $SECONDS -lt $end ] || fail "the settings previewed no vorlix: $(cat "$work/settings.err")"
    preview=$(sed -n 's/.*forked \([0-9]*\) (vorlix).*/\1/p' "$work/settings.err" | head -n 1)
    sleep 0.1
  done
  # The preview draws the sample, shrunk, into the window the settings give it.
  local window shot=$work/preview.png
  window=$(sed -n 's/.*XSCREENSAVER_WINDOW=\(0x[0-9A-Fa-f]*\).*/\1/p' "$work/settings.err" | head -n 1)
  end=$((SECONDS + 60))
  # shellcheck disable=SC2046
  until import -window "$window" "$shot" 2>/dev/null &&
      centred_on_black /usr/share/vorlix/sample.gif $(identify -format '%w %h' "$shot") \
        "$work/preview-expected.png" && resembles "$work/preview-expected.png" "$shot"; do
    [ $SECONDS -lt $end ] || fail "the preview in $window does not show the sample: $shot"
  done
  kill -0 "$preview" 2>/dev/null || fail "the preview ended: $(cat "$work/settings.err")"
  kill "$settings"; wait "$settings" 2>/dev/null
  grep -q 'reading /usr/share/xscreensaver/config/vorlix.xml' "$work/settings.err" ||
    fail "the settings did not read vorlix.xml"
  grep -i 'warning' "$work/settings.err" && fail "the settings warned (above)"

  note "the daemon's -select of it shows the installed sample"
  trap 'finish; stop_daemon' EXIT
  start_daemon "$work/daemon.log"
  centred_on_black /usr/share/vorlix/sample.gif 1024 768 "$work/expected.png"
  xscreensaver-command -select $((index + 1)) >/dev/null || fail "-select failed"
  wait_screen package-daemon 60 same_picture "$work/expected.png" 0 ||
    fail "no screenshot shows the sample; daemon: $(cat "$work/daemon.log")"
  pgrep -f '^vorlix --root' >/dev/null || fail "the picture shown is not the installed program's"
  echo "ok"
}

if [ "${1:-}" = installed ]; then
  INSTALLED=$2
  installed_run
  exit
fi

rm -rf "$work"; mkdir -p "$work/source"
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git -C "$ROOT" log -1 --format=%ct)
build_package "$work"
tar -C "$ROOT" --exclude=./build --exclude=./dist --exclude=./.git -c . | tar -C "$work/source" -x
again=$("$work/source/scripts/package_deb" "$work/source/build/package" "$work/again") ||
  fail "the second package_deb failed"
cmp "$PACKAGE" "$again" || fail "two builds gave different bytes"
note "two builds from two folders gave the same bytes: $(stat -c %s "$PACKAGE") bytes"

note "its files, their dates and owners, its fields"
listing=$(TZ=UTC dpkg-deb -c "$PACKAGE")
[ "$(awk '{ print $2 }' <<<"$listing" | sort -u)" = root/root ] || fail "files not of root"
[ "$(awk '{ print $4 }' <<<"$listing" | sort -u)" = "$(date -u -d "@$SOURCE_DATE_EPOCH" +%F)" ] ||
  fail "files not dated at the commit"
awk '!/\/$/ { print $1, $6, $7, $8 }' <<<"$listing" | sed 's/ *$//' >"$work/files"
diff - "$work/files" <<EOF || fail "the package holds other files"
-rwxr-xr-x ./usr/libexec/xscreensaver/vorlix
-rw-r--r-- ./usr/share/applications/screensavers/vorlix.desktop
-rw-r--r-- ./usr/share/doc/vorlix/changelog.gz
-rw-r--r-- ./usr/share/doc/vorlix/copyright
-rw-r--r-- ./usr/share/man/man6/vorlix.6.gz
-rw-r--r-- ./usr/share/vorlix/sample.gif
-rw-r--r-- ./usr/share/xscreensaver/config/vorlix.xml
lrwxrwxrwx ./usr/bin/vorlix -> ../libexec/xscreensaver/vorlix
EOF
depends=$(dpkg-deb -f "$PACKAGE" Depends)
for library in libc6 libx11-6 libxext6 libxinerama1 libxft2 libgdk-pixbuf-2.0-0; do
  [[ ", $depends" == *", $library "* || ", $depends," == *", $library,"* ]] ||
    fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$PACKAGE" Recommends)" = xscreensaver ] || fail "Recommends is not xscreensaver"
cmp "$INSTALLED/usr/share/vorlix/sample.gif" "$SAMPLE" || fail "the sample is not res/sample.gif"

note "lintian"
lintian --tag-display-limit 0 "$PACKAGE" >"$work/lintian.log" 2>&1
grep '^E:' "$work/lintian.log" && fail "lintian reports errors"
sed 's/^/# /' "$work/lintian.log"

chmod -R a+rX "$work"
with_package_installed bash "$0" installed "$INSTALLED"
