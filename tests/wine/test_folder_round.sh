#!/usr/bin/env bash
# A folder's round kept from run to run in %LOCALAPPDATA%\Vorlix\: three runs of a folder of
# three pictures open with each picture once, each run counted in the file kept.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/folder-round
rm -rf "$work"; mkdir -p "$work"
pictures=$WINEPREFIX/drive_c/round
rm -rf "$pictures"; mkdir -p "$pictures"
find "$WINEPREFIX/drive_c/users" -maxdepth 4 -type d -name Vorlix -exec rm -rf {} +
# Each picture has a value of its own in every channel, so that the first column of any one
# channel tells it.
declare -A VALUES=([a]="200 100 50" [b]="50 200 100" [c]="100 50 200")
for p in "${!VALUES[@]}"; do
  read -r r g b <<<"${VALUES[$p]}"
  convert -size 1024x768 "xc:rgb($r,$g,$b)" "$pictures/$p.png"
done

# The picture a screenshot shows a part of; nothing while it shows none.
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
state_file() { find "$WINEPREFIX/drive_c/users" -maxdepth 6 -path '*/AppData/Local/Vorlix/round-*'; }
kept_count() { local f; f=$(state_file); [ -n "$f" ] && sed -n 's/^end \([0-9]*\)\r\{0,1\}$/\1/p' "$f"; }

# One run that stays on its first picture: after its first step it presents and pauses for a
# minute, and the next picture's read, which counts the first shown, ends the pause only once.
# SHOWN is the picture, once the round kept counts the given number of pictures shown.
only_wipe 'C:\round'
reg_set_dword Delay 60000
reg_set_dword Granularity 1
run_once() {
  local name=$1 count=$2 log=$work/$1.log shot
  watch_start "$log" 180000 /s
  wait_line "$log" '^focus ' 60 >/dev/null
  shot=$(wait_screen "folder-round-$name" 60 some_picture) || fail "$name: no picture shown"
  SHOWN=$(picture_in "$shot")
  local end=$((SECONDS + 30))
  until [ "$(kept_count)" = "$count" ]; do
    [ $SECONDS -lt $end ] || fail "$name: the round kept counts '$(kept_count)', not $count"
    sleep 0.05
  done
  xdotool key shift
  wait_line "$log" '^exit' 60 | grep -q '^exit 0 .* windows 1$' || fail "$name: the run did not end alone with 0"
  wait "$WATCH_PID" 2>/dev/null
  [ "$(kept_count)" = "$count" ] || fail "$name: the run went on to another picture"
}

shown=()
for run in 1 2 3; do
  run_once "run$run" $((run % 3))   # the round ended, the next is kept: none shown yet
  shown+=("$SHOWN")
done
[ "$(printf '%s\n' "${shown[@]}" | sort | tr -d '\n')" = abc ] \
  || fail "three runs showed ${shown[*]}, not each picture once"
note "three runs showed each picture once: ${shown[*]}, kept in $(state_file)"
[ "$(ls "$(dirname "$(state_file)")")" = "$(basename "$(state_file)")" ] \
  || fail "more than the state file is left: $(ls "$(dirname "$(state_file)")")"
echo "ok"
