#!/usr/bin/env bash
# A folder's round kept from run to run in $XDG_STATE_HOME/vorlix/: over three runs of a folder
# of three pictures each run opens with one the round has not shown, the fourth opens a new
# round with another than the third, and a damaged state file only starts a new round.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/folder-round
rm -rf "$work"; mkdir -p "$work/folder"
export XDG_STATE_HOME=$work/state
source "$(dirname "$0")/../round_pictures.sh"
make_round_pictures "$work/folder"
state_file() { ls "$XDG_STATE_HOME"/vorlix/round-* 2>/dev/null; }

# One run, that stays on its first picture: after its first step it presents and pauses for a
# minute, and the next picture's read, which counts the first shown, ends the pause only once.
# SHOWN is the picture, once the round kept counts the given number of pictures shown.
run_once() {
  local name=$1 count=$2
  start_vorlix "$work/$name.log" -fullscreen -picture "$work/folder" "${ONLY_WIPE[@]}" \
    -delay 60000 -granularity 1
  wait_screen "folder-round-$name" 60 some_picture || fail "$name: no picture shown"
  SHOWN=$(picture_in "$SHOTS/folder-round-$name.png")
  wait_kept_count "$name" "$count"
  kill -TERM "$VORLIX_PID"; wait_exit 30
  [ ! -s "$work/$name.log" ] || fail "$name: the program said: $(cat "$work/$name.log")"
  [ "$(kept_count)" = "$count" ] || fail "$name: the run went on to another picture"
}

three_runs_show_each_once

run_once run4 1
[ "$SHOWN" != "${SHOWN_IN_RUNS[2]}" ] || fail "the new round opened with the picture shown last"
note "the fourth run opened a new round with $SHOWN"

printf 'vorlix round 1\nlast 00' >"$XDG_STATE_HOME"/vorlix/round-*
run_once damaged 1
note "a damaged state file started a new round"
