#!/usr/bin/env bash
# A folder's round kept from run to run in $XDG_STATE_HOME/vorlix/: over three runs of a folder
# of three pictures each run opens with one the round has not shown, the fourth opens a new
# round with another than the third, and a damaged state file only starts a new round.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/folder-round
rm -rf "$work"; mkdir -p "$work/folder"
export XDG_STATE_HOME=$work/state
# Each picture has a value of its own in every channel, so that the first column of any one
# channel tells it.
declare -A VALUES=([a]="200 100 50" [b]="50 200 100" [c]="100 50 200")
for p in "${!VALUES[@]}"; do
  read -r r g b <<<"${VALUES[$p]}"
  convert -size 1024x768 "xc:rgb($r,$g,$b)" "$work/folder/$p.png"
done

# The picture a screenshot shows a part of; nothing while it shows none (the root window before
# the program's covers it, or black).
picture_in() {
  local r g b p pr pg pb
  read -r r g b <<<"$(convert "$1" -separate -format '%[fx:int(maxima*255+0.5)] ' info:)"
  [ "$r$g$b" != 000 ] || return 1
  for p in "${!VALUES[@]}"; do
    read -r pr pg pb <<<"${VALUES[$p]}"
    if [[ ($r = 0 || $r = "$pr") && ($g = 0 || $g = "$pg") && ($b = 0 || $b = "$pb") ]]; then
      echo "$p"; return 0
    fi
  done
  return 1
}
some_picture() { picture_in "$1" >/dev/null; }
# The count at the end of the one state file, once there is one.
kept_count() { sed -n 's/^end \([0-9]*\)$/\1/p' "$XDG_STATE_HOME"/vorlix/round-* 2>/dev/null; }

# One run, that stays on its first picture: after its first step it presents and pauses for a
# minute, and the next picture's read, which counts the first shown, ends the pause only once.
# SHOWN is the picture, once the round kept counts the given number of pictures shown.
run_once() {
  local name=$1 count=$2
  start_vorlix "$work/$name.log" -fullscreen -picture "$work/folder" "${ONLY_WIPE[@]}" \
    -delay 60000 -granularity 1
  wait_screen "folder-round-$name" 60 some_picture || fail "$name: no picture shown"
  SHOWN=$(picture_in "$SHOTS/folder-round-$name.png")
  local end=$((SECONDS + 30))
  until [ "$(kept_count)" = "$count" ]; do
    [ $SECONDS -lt $end ] || fail "$name: the round kept counts '$(kept_count)', not $count"
    sleep 0.05
  done
  kill -TERM "$VORLIX_PID"; wait_exit 30
  [ ! -s "$work/$name.log" ] || fail "$name: the program said: $(cat "$work/$name.log")"
  [ "$(kept_count)" = "$count" ] || fail "$name: the run went on to another picture"
}

shown=()
for run in 1 2 3; do
  run_once "run$run" $((run % 3))   # the round ended, the next is kept: none shown yet
  shown+=("$SHOWN")
done
[ "$(printf '%s\n' "${shown[@]}" | sort | tr -d '\n')" = abc ] \
  || fail "three runs showed ${shown[*]}, not each picture once"
note "three runs showed each picture once: ${shown[*]}"
[ "$(ls "$XDG_STATE_HOME/vorlix")" = "$(basename "$XDG_STATE_HOME"/vorlix/round-*)" ] \
  || fail "more than the state file is left: $(ls "$XDG_STATE_HOME/vorlix")"

run_once run4 1
[ "$SHOWN" != "${shown[2]}" ] || fail "the new round opened with the picture shown last"
note "the fourth run opened a new round with $SHOWN"

printf 'vorlix round 1\nlast 00' >"$XDG_STATE_HOME"/vorlix/round-*
run_once damaged 1
note "a damaged state file started a new round"
