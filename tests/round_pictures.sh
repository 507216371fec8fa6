# Sourced by the end-to-end suites of both programs for a folder's round kept from run to run:
# three full-screen pictures a, b and c, each with a value of its own in every channel, so that
# the first column that a wipe draws of any one channel tells which is shown. The suite gives
# state_file (the path of the one state file, empty while there is none) and run_once NAME
# COUNT (one run that stays on its first picture, which it leaves in SHOWN).
declare -A ROUND_VALUES=([a]="200 100 50" [b]="50 200 100" [c]="100 50 200")
make_round_pictures() {
  local p r g b
  for p in "${!ROUND_VALUES[@]}"; do
    read -r r g b <<<"${ROUND_VALUES[$p]}"
    convert -size 1024x768 "xc:rgb($r,$g,$b)" "$1/$p.png"
  done
}
# The picture a screenshot shows a part of; nothing while it shows none (black, or what was
# there before the program's window).
picture_in() {
  local r g b p pr pg pb
  read -r r g b <<<"$(convert "$1" -separate -format '%[fx:int(maxima*255+0.5)] ' info:)"
  [ "$r$g$b" != 000 ] || return 1
  for p in "${!ROUND_VALUES[@]}"; do
    read -r pr pg pb <<<"${ROUND_VALUES[$p]}"
    if [[ ($r = 0 || $r = "$pr") && ($g = 0 || $g = "$pg") && ($b = 0 || $b = "$pb") ]]; then
      echo "$p"; return 0
    fi
  done
  return 1
}
some_picture() { picture_in "$1" >/dev/null; }
# The count at the end of the state file, once there is one.
kept_count() { local file; file=$(state_file); [ -n "$file" ] && sed -n 's/^end \([0-9]*\)$/\1/p' "$file"; }
# Waits for the state file to count the given number of pictures shown in the round.
wait_kept_count() {
  local name=$1 count=$2 end=$((SECONDS + 30))
  until [ "$(kept_count)" = "$count" ]; do
    [ $SECONDS -lt $end ] || fail "$name: the round kept counts '$(kept_count)', not $count"
    sleep 0.05
  done
}
# Three runs, whose first pictures are each picture once; SHOWN_IN_RUNS lists them. After the
# third the round has ended and the next is kept, with none shown yet.
three_runs_show_each_once() {
  local run; SHOWN_IN_RUNS=()
  for run in 1 2 3; do
    run_once "run$run" $((run % 3))
    SHOWN_IN_RUNS+=("$SHOWN")
  done
  [ "$(printf '%s\n' "${SHOWN_IN_RUNS[@]}" | sort | tr -d '\n')" = abc ] \
    || fail "three runs showed ${SHOWN_IN_RUNS[*]}, not each picture once"
  [ "$(ls "$(dirname "$(state_file)")")" = "$(basename "$(state_file)")" ] \
    || fail "more than the state file is left: $(ls "$(dirname "$(state_file)")")"
  note "three runs showed each picture once: ${SHOWN_IN_RUNS[*]}, kept in $(state_file)"
}
