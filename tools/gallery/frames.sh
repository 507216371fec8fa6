# Frames of one show, for make_gallery.sh (sourced): the screen taken as fast as it goes while the
# saver runs, watched frame by frame until the wanted run is whole, then cut and put together.
# Expects root, frames, out, scr, driver, width and height to be set.

# Raw frames, so that a frame is compared with the picture or with black byte for byte.
black=$frames/black.rgb
whole=$frames/whole.rgb
make_references() {
  mkdir -p "$frames"
  head -c $((width * height * 3)) /dev/zero >"$black"
  convert "$root/res/sample.gif[0]" -depth 8 "rgb:$whole"
}

kind() {
  if cmp -s "$1" "$black"; then echo black
  elif cmp -s "$1" "$whole"; then echo whole
  else echo part
  fi
}

# Takes the screen into DIR/<n>.rgb, as fast as it goes, and keeps in the array seg ("<n> <ms>"
# lines) the run wanted:
#   draw    from a black screen to the whole picture;
#   repeat  from a black screen to the last frame before the run's first picture comes back (a
#           style that never shows the picture exactly, and draws the same every run);
#   erase   from the whole picture through at least a few partial frames to black (an erase
#           right after a drawing pick that blackened the buffer unseen jumps straight to black).
# Frames that can no longer belong to the run are deleted. Fails after limit frames.
watch_frames() {
  local dir=$1 mode=$2 limit=$3 n ms k first="" away=0 parts=0
  seg=()
  for ((n = 100000; n < 100000 + limit; n++)); do
    import -window root -depth 8 "rgb:$dir/$n.rgb"
    ms=$(date +%s%3N)
    k=$(kind "$dir/$n.rgb")
    case $mode:$k in
      draw:black | repeat:black | erase:whole)
        restart_segment "$dir" "$n $ms"; first=""; away=0; parts=0 ;;
      draw:whole)
        [ ${#seg[@]} -gt 0 ] && { seg+=("$n $ms"); return 0; } ;;
      repeat:*)
        if [ ${#seg[@]} -gt 0 ]; then
          if [ -z "$first" ]; then first=$n
          elif ! cmp -s "$dir/$n.rgb" "$dir/$first.rgb"; then away=1
          elif [ $away = 1 ]; then return 0
          fi
          seg+=("$n $ms")
        fi ;;
      erase:part)
        [ ${#seg[@]} -gt 0 ] && { seg+=("$n $ms"); parts=$((parts + 1)); } ;;
      erase:black)
        if [ ${#seg[@]} -gt 0 ] && [ $parts -ge 5 ]; then seg+=("$n $ms"); return 0; fi
        restart_segment "$dir" ;;
      draw:part) [ ${#seg[@]} -gt 0 ] && seg+=("$n $ms") ;;
    esac
    [ ${#seg[@]} -gt 0 ] || rm -f "$dir/$n.rgb"
  done
  return 1
}

# Drops the frames kept so far and starts again with the given one, or with none.
restart_segment() {
  local dir=$1 entry
  for entry in "${seg[@]}"; do rm -f "$dir/${entry%% *}.rgb"; done
  seg=("${@:2}")
}

# One try: the screen from before the saver starts with the current settings until the run is
# in seg.
try_record() {
  local dir=$1 mode=$2 log=$1/watch.log ok=0
  rm -rf "$dir"; mkdir -p "$dir"
  wine "$driver" watch 600000 "$scr" /s >"$log" 2>/dev/null &
  local watch=$!
  watch_frames "$dir" "$mode" 4000 || ok=1
  until grep -q '^focus ' "$log" || ! kill -0 $watch 2>/dev/null; do sleep 0.05; done
  xdotool key space
  wait $watch || true
  return $ok
}

# Picks about ten frames a second from seg, each shown as long as it lasted, the first held
# half a second and the last a second and a half; prints "<delay in 1/100 s> <frame>" lines.
pick_frames() {
  local dir=$1
  printf '%s\n' "${seg[@]}" | awk -v dir="$dir" '
    { n[NR] = $1; t[NR] = $2 }
    END {
      next_t = t[1]; k = 0
      for (i = 1; i <= NR; i++)
        if (t[i] >= next_t || i == NR) { k++; f[k] = n[i]; s[k] = t[i]; next_t = t[i] + 100 }
      for (j = 1; j <= k; j++) {
        d = j == 1 ? 50 : j == k ? 150 : int((s[j + 1] - s[j]) / 10 + 0.5)
        printf "%d %s/%s.rgb\n", d < 2 ? 2 : d, dir, f[j]
      }
    }'
}

# Half size, repeated frames merged, one palette for all, the rest stored as differences.
assemble() {
  local name=$1 dir=$frames/$1 delay file args=()
  while read -r delay file; do args+=(-delay "$delay" "rgb:$file"); done < <(pick_frames "$dir")
  convert -size "${width}x$height" -depth 8 "${args[@]}" -resize 50% -layers RemoveDups \
    +dither +remap -layers Optimize -loop 0 "$out/$name.gif"
  echo "$out/$name.gif: $(du -k "$out/$name.gif" | cut -f1) KiB, $(identify "$out/$name.gif" | wc -l) frames"
}

# record NAME MODE: records the run of the current settings, trying again a few times when the
# run wanted does not come within a try's frames.
record() {
  local name=$1 mode=$2 try
  for try in 1 2 3; do
    if try_record "$frames/$name" "$mode"; then
      assemble "$name"
      rm -rf "${frames:?}/$name"
      return 0
    fi
    echo "make_gallery: $name: no whole run in try $try" >&2
  done
  return 1
}
