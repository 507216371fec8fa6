#!/usr/bin/env bash
# A folder's round kept from run to run in %LOCALAPPDATA%\Vorlix\: three runs of a folder of
# three pictures open with each picture once, each run counted in the file kept.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/folder-round
rm -rf "$work"; mkdir -p "$work"
pictures=$WINEPREFIX/drive_c/round
rm -rf "$pictures"; mkdir -p "$pictures"
find "$WINEPREFIX/drive_c/users" -maxdepth 4 -type d -name Vorlix -exec rm -rf {} +
source "$(dirname "$0")/../round_pictures.sh"
make_round_pictures "$pictures"
state_file() { find "$WINEPREFIX/drive_c/users" -maxdepth 6 -path '*/AppData/Local/Vorlix/round-*'; }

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
  wait_kept_count "$name" "$count"
  xdotool key shift
  wait_line "$log" '^exit' 60 | grep -q '^exit 0 .* windows 1$' || fail "$name: the run did not end alone with 0"
  wait "$WATCH_PID" 2>/dev/null
  [ "$(kept_count)" = "$count" ] || fail "$name: the run went on to another picture"
}

three_runs_show_each_once
echo "ok"
