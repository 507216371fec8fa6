#!/usr/bin/env bash
# The picture when neither -picture nor the settings file names one: XScreenSaver's picture
# folder, else the user's pictures folder when it holds a picture, else the installed sample.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/first-picture
rm -rf "$work"; mkdir -p "$work"
cd "$HOME" || fail "no home"

# A picture of its own colour, and the screen it gives centred on black.
picture() {
  local path=$1 colour=$2
  mkdir -p "$(dirname "$path")"
  convert -size 64x48 "xc:$colour" "$path"
  convert -size 1024x768 xc:black "xc:$colour[64x48!]" -gravity center -composite -depth 8 \
    "$work/$colour.png"
}
# The program, run with the arguments, shows the picture of that colour.
shows() {
  local colour=$1; shift
  start_vorlix "$work/$colour.log" -fullscreen "${ONLY_WIPE[@]}" "$@"
  wait_screen "first-$colour" 60 same_picture "$work/$colour.png" 0 \
    || fail "the $colour picture is not shown"
  kill -TERM "$VORLIX_PID"; wait_exit 30
}

note "the sample when nothing holds a picture; not in the first five minutes of a new user"
mkdir -p "$HOME/Pictures/empty"
echo notes >"$HOME/Pictures/notes.txt"
sample=$("$VORLIX" --help | sed -n 's/^ *\(\/.*sample\.gif\)$/\1/p')
[ -n "$sample" ] || fail "--help names no sample picture"
# The sample where the install puts it, seen only by this run (an overlay in its own mounts).
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  base=$(dirname "$(dirname "$sample")")
  mkdir -p "$work/upper" "$work/overlay-work"
  convert -size 1024x768 xc:black "$SAMPLE[0]" -gravity center -composite -depth 8 "$work/sample.png"
  unshare -m --propagation private bash -c '
    mount -t overlay overlay -o "lowerdir=$1,upperdir=$2,workdir=$3" "$1" &&
      mkdir -p "$1/vorlix" && cp "$4" "$1/vorlix/sample.gif" && exec "${@:5}"' _ \
    "$base" "$work/upper" "$work/overlay-work" "$SAMPLE" "$VORLIX" -fullscreen "${ONLY_WIPE[@]}" \
    >"$work/sample.log" 2>&1 &
  VORLIX_PID=$!
  wait_screen first-sample 60 same_picture "$work/sample.png" 0 || fail "the sample is not shown"
  kill -TERM "$VORLIX_PID"; wait_exit 30
else
  note "not root: the sample's install is not put in place, only its message looked at"
fi
# Where it is not installed, the message that names it.
[ -e "$sample" ] || {
  start_vorlix "$work/no-sample.log" -fullscreen
  wait_screen first-no-sample 60 shows_drawn_message || fail "no message for a missing sample"
  kill -TERM "$VORLIX_PID"; wait_exit 30
}

note "a picture deep in ~/Pictures: the folder"
picture "$HOME/Pictures/2026/june/a.png" red
shows red

note "XDG_PICTURES_DIR of user-dirs.dirs instead of ~/Pictures"
picture "$HOME/Bilder/b.gif" lime
printf 'XDG_PICTURES_DIR="$HOME/Bilder"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
shows lime

note "XScreenSaver's imageDirectory comes first, a leading ~ being the home"
picture "$HOME/photos/c.gif" blue
printf 'mode:\t\trandom\nimageDirectory:\t~/photos\nlock:\t\tFalse\n' >"$HOME/.xscreensaver"
shows blue

note "an imageDirectory that does not exist is passed over"
printf 'imageDirectory:\t/nowhere/photos\n' >"$HOME/.xscreensaver"
shows lime

note "an empty -picture or GIFName= names none, as the settings panel's empty box gives"
shows lime -picture ''
mkdir -p "$XDG_CONFIG_HOME/vorlix"
echo "GIFName=" >"$XDG_CONFIG_HOME/vorlix/vorlix.conf"
shows lime

note "-picture and the settings file still come first"
shows red -picture "$HOME/Pictures/2026/june/a.png"
echo "GIFName=~/photos/c.gif" >"$XDG_CONFIG_HOME/vorlix/vorlix.conf"
shows blue
echo "ok"
