#!/usr/bin/env bash
# The configuration run with the real saver: the dialog by each form of the command line, where
# it and the About box stand, that every text fits and no control overlaps another, what OK
# stores (the size and the monitors' choice among it) and that Cancel stores nothing, the
# refused delays, the About box's text, "Choose GIF..." and "Choose Folder...".
source "$(dirname "$0")/lib.sh"

out=$SHOTS/config.out

# Runs the dialog with the saver arguments before "--" and the driver's actions after it.
config() {
  driver config "$SCR" "$@" >"$out" 2>/dev/null
  local rc=$?
  sed 's/^/  | /' "$out"
  [ $rc -eq 0 ] || fail "driver config $* gave $rc"
}
has() { grep -qxF -- "$1" "$out" || fail "no line '$1'"; }
count() { [ "$(grep -cxF -- "$1" "$out")" -eq "$2" ] || fail "'$1' not seen $2 times"; }
expect_reg() {
  local got; got=$(reg_get "$1")
  [ "$got" = "$2" ] || fail "registry $1 is '$got', expected '$2'"
}
# Exactly the NAME=VALUE pairs are stored, no value more; one query reads them all.
expect_only() {
  local values pair name got
  values=$(reg_values)
  for pair in "$@"; do
    name=${pair%%=*}
    got=$(value_in "$name" <<<"$values")
    [ "$got" = "${pair#*=}" ] || fail "registry $name is '$got', expected '${pair#*=}'"
  done
  local n; n=$(grep -c . <<<"$values")
  [ "$n" -eq $# ] || fail "$n values stored, expected $#"
}
# All fourteen values: the defaults, with NAME=VALUE changes.
expect_all() {
  declare -A want=([Delay]=0x12c [DoTessell]=0x1 [DoSquare]=0x1 [DoPlanarSquare]=0x1 [DoTriangles]=0x1
    [DoPlanarTriangles]=0x1 [DoWipe]=0x1 [EraseWipe]=0x1 [EraseSquares]=0x1 [EraseTriangles]=0x1
    [Granularity]=0x32 [GIFName]='<sample picture>' [FitMode]=0x0
    [MultiMonitor]=0x0)
  local pair pairs=()
  for pair in "$@"; do want[${pair%%=*}]=${pair#*=}; done
  local name
  for name in "${!want[@]}"; do pairs+=("$name=${want[$name]}"); done
  expect_only "${pairs[@]}"
}
# The driver's line "WHAT placed at=L,T,R,B centre-on=L,T,R,B work=L,T,R,B": the window lies
# inside the work area and is centred to within 2 pixels, or with "edge" pushed against the work
# area's bottom-right corner.
expect_placed() {
  local line; line=$(grep -m1 "^$1 placed " "$out") || fail "no placement of the $1"
  local l t r b cl ct cr cb wl wt wr wb
  read -r l t r b cl ct cr cb wl wt wr wb < <(sed -E 's/[a-z-]+=/ /g; s/^[a-z ]+//; s/,/ /g' <<<"$line")
  [ "$l" -ge "$wl" ] && [ "$t" -ge "$wt" ] && [ "$r" -le "$wr" ] && [ "$b" -le "$wb" ] ||
    fail "the $1 is not inside the work area: $line"
  if [ "${2:-}" = edge ]; then
    [ "$r" -eq "$wr" ] && [ "$b" -eq "$wb" ] || fail "the $1 is not at the work area's corner: $line"
    return
  fi
  local dx=$((l + r - cl - cr)) dy=$((t + b - ct - cb))
  [ ${dx#-} -le 4 ] && [ ${dy#-} -le 4 ] || fail "the $1 is not centred: $line"
}

controls=(
  "control id=1 class=Button text=OK" "control id=2 class=Button text=Cancel"
  "control id=1000 class=Edit text=300" "control id=1021 class=Button text=About..."
  "control id=1034 class=Button text=Tessell" "control id=1035 class=Button text=Squares"
  "control id=1036 class=Button text=3 Color Squares" "control id=1037 class=Button text=Triangles"
  "control id=1038 class=Button text=Wipe" "control id=1039 class=Button text=3-Color Triangles"
  "control id=1040 class=msctls_trackbar32 text=Slider1" "control id=1041 class=Button text=Choose GIF..."
  "control id=1047 class=Button text=Choose Folder..."
  "control id=65535 class=Static text=Picture:"
  "control id=1042 class=Static text=<sample picture>" "control id=1044 class=Button text=Wipe"
  "control id=1045 class=Button text=Triangles" "control id=1046 class=Button text=Squares"
  "control id=1048 class=Button text=Own size" "control id=1049 class=Button text=Fit"
  "control id=1050 class=Button text=Fill"
  "control id=1051 class=Button text=The same picture on each"
  "control id=1052 class=Button text=A picture for each"
  "control id=65535 class=Static text=low" "control id=65535 class=Static text=hi"
)

# The configuration template: its size, then its controls in their order: id, style, position
# and size in dialog units. The styles: child, visible, then tab stop 0x10000 / group 0x20000 and
# the control's own bits.
dialog_w=226 dialog_h=235
template="
1 0x50010001 159 129 60 14
2 0x50010000 159 147 60 14
1000 0x50012080 20 23 37 14
1043 0x50000003 180 52 21 20
1021 0x50010000 159 111 60 14
1034 0x50010003 13 65 48 13
1035 0x50010003 13 81 48 13
1036 0x50010003 13 97 64 13
1037 0x50010003 85 65 48 13
1038 0x50010003 85 81 48 13
1040 0x50010009 109 20 87 23
65535 0x50020000 200 26 8 11
65535 0x50020000 91 26 12 11
65535 0x50000007 83 7 136 41
65535 0x50000007 7 7 59 41
65535 0x50000007 7 54 147 63
1041 0x50010000 159 75 60 14
1047 0x50010000 159 93 60 14
65535 0x50020000 7 164 28 10
1042 0x50028080 37 164 182 10
65535 0x50000007 7 177 212 24
1048 0x50030009 13 188 60 9
1049 0x50000009 85 188 42 9
1050 0x50000009 157 188 42 9
65535 0x50020007 7 204 212 24
1051 0x50030009 13 215 100 9
1052 0x50000009 121 215 80 9
1039 0x50030003 85 97 66 13
65535 0x50000007 7 121 147 40
1044 0x50010003 13 132 42 9
1045 0x50010003 85 132 42 9
1046 0x50010003 13 147 42 9"

# Compares the controls the driver listed with the template, the dialog units converted with the
# base units that the dialog's own size gives, to within 1.5 pixels (the border of an edit box is
# drawn by Wine as an edge instead).
check_template() {
  local cw ch
  read -r cw ch < <(sed -nE 's/^client ([0-9]+)x([0-9]+)$/\1 \2/p' "$out")
  [ -n "$cw" ] || { echo "no client size"; return 1; }
  mapfile -t want < <(grep . <<<"$template")
  mapfile -t seen < <(sed -nE \
    's/^style id=([0-9]+) .* style=(0x[0-9a-f]+) at=(-?[0-9]+),(-?[0-9]+) size=([0-9]+)x([0-9]+)$/\1 \2 \3 \4 \5 \6/p' "$out")
  [ ${#seen[@]} -eq ${#want[@]} ] || { echo "${#seen[@]} controls, the template has ${#want[@]}"; return 1; }
  local i id style x y w h wid wstyle wx wy ww wh d err=0
  for i in "${!want[@]}"; do
    read -r id style x y w h <<<"${seen[$i]}"
    read -r wid wstyle wx wy ww wh <<<"${want[$i]}"
    local bad=0
    [ "$id" = "$wid" ] && [ $((style & ~0x800000)) -eq $((wstyle)) ] || bad=1
    # An icon control takes the size of its icon.
    [ "$id" = 1043 ] && { w=$((ww * cw / dialog_w)); h=$((wh * ch / dialog_h)); }
    for d in $((x * dialog_w - wx * cw)) $((w * dialog_w - ww * cw)); do
      [ ${d#-} -le $((dialog_w * 3 / 2)) ] || bad=1
    done
    for d in $((y * dialog_h - wy * ch)) $((h * dialog_h - wh * ch)); do
      [ ${d#-} -le $((dialog_h * 3 / 2)) ] || bad=1
    done
    [ $bad -eq 0 ] || { echo "control $((i + 1)) is '${seen[$i]}', the template has '${want[$i]}'"; err=1; }
  done
  return $err
}

# The template leaves the same margin on all four sides.
check_margins() {
  local margins l t r b
  margins=$(awk -v w="$dialog_w" -v h="$dialog_h" 'NF == 6 {
      if (n++ == 0) { l = $3; t = $4; r = $3 + $5; b = $4 + $6 }
      if ($3 < l) l = $3; if ($4 < t) t = $4
      if ($3 + $5 > r) r = $3 + $5; if ($4 + $6 > b) b = $4 + $6
    } END { print l, t, w - r, h - b }' <<<"$template")
  read -r l t r b <<<"$margins"
  [ "$l" = "$t" ] && [ "$l" = "$r" ] && [ "$l" = "$b" ] || { echo "margins $margins"; return 1; }
}

# The driver measured with the dialog's own font (its base units give the dialog's size, as the
# dialog manager rounds them); every text fits the room its control leaves it, among them the
# buttons of the right-hand column, and no control overlaps another or leaves the dialog.
check_layout() {
  local bx by cw ch
  read -r bx by < <(sed -nE 's/^font base=([0-9]+)x([0-9]+)$/\1 \2/p' "$out")
  read -r cw ch < <(sed -nE 's/^client ([0-9]+)x([0-9]+)$/\1 \2/p' "$out")
  [ -n "$bx" ] && [ -n "$cw" ] || { echo "no font or client size"; return 1; }
  [ $(((dialog_w * bx + 2) / 4)) -eq "$cw" ] && [ $(((dialog_h * by + 4) / 8)) -eq "$ch" ] ||
    { echo "base units ${bx}x$by do not give the client ${cw}x$ch"; return 1; }
  grep -E '^(overlap|outside) ' "$out" && return 1
  local id need_w need_h room_w room_h err=0
  while read -r id need_w need_h room_w room_h; do
    [ "$need_w" -le "$room_w" ] && [ "$need_h" -le "$room_h" ] ||
      { echo "control $id is clipped: ${need_w}x$need_h in ${room_w}x$room_h"; err=1; }
  done < <(sed -nE \
    's/^fit id=([0-9]+) .* need=([0-9]+)x([0-9]+) room=(-?[0-9]+)x([0-9]+)$/\1 \2 \3 \4 \5/p' "$out")
  for id in 1 2 1021 1041 1047; do
    grep -q "^fit id=$id " "$out" || { echo "no fit of $id"; err=1; }
  done
  return $err
}

check_margins || fail "the template's margins differ"

note "each configuration form opens the dialog, centred; a cancel at once stores nothing"
for form in /c c -C "" "/c:{host}"; do
  note "form '$form'"
  reg_reset
  actions=(controls layout owner place press:2)
  if [ -n "$form" ]; then config "$form" -- "${actions[@]}"; else config -- "${actions[@]}"; fi
  has "dialog found"
  for line in "${controls[@]}"; do has "$line"; done
  grep -q '^control id=1043 class=Static' "$out" || fail "no icon 1043"
  check_template || fail "the dialog differs from its template"
  check_layout || fail "a control of the dialog is clipped or overlaps another"
  if [ "$form" = "/c:{host}" ]; then has "owner host"; else has "owner none"; fi
  expect_placed dialog
  has "exit 0"
  expect_only
done

note "an owner in the screen's corner: the dialog stays inside the work area"
reg_reset
config "/c:{corner}" -- owner place close
has "owner host"
expect_placed dialog edge
has "exit 0"
expect_only

note "OK stores exactly what was chosen"
reg_reset
reg_set_dword DoSquare 0
config /c -- set:1000=1234 check:1034=0 check:1045=0 check:1035=1 track:1040=70 click:1050 click:1049 click:1052 state press:1
has "check 1048=0"
has "check 1049=1"
has "check 1050=0"
has "check 1051=0"
has "check 1052=1"
has "exit 0"
expect_all Delay=0x4d2 DoTessell=0x0 EraseTriangles=0x0 Granularity=0x46 FitMode=0x1 MultiMonitor=0x1

note "an empty delay and 60001 are refused, the dialog stays on the edit box; Escape then stores nothing"
reg_reset
reg_set_dword Delay 20
reg_set_dword Granularity 7
config /c -- focus:1 set:1000= press:1 msgbox focus:1000 set:1000=60001 check:1034=0 track:1040=80 press:1 msgbox focus:1000 escape
has "focus id=1 selection=0-0 length=2 active=1"
has "text Please enter an integer."
has "text Please enter an integer between 0 and 60000."
count "dialog open" 2
has "focus id=1000 selection=0-0 length=0 active=1"
has "focus id=1000 selection=0-5 length=5 active=1"
has "exit 0"
expect_only Delay=0x14 Granularity=0x7

note "the close box leaves the stored values as they were, also those the dialog shows otherwise"
reg_reset
reg_set_dword Delay 70000
reg_set_dword DoWipe 5
reg_set_dword DoSquare 0
reg_set_string DoTessell 0
reg_set_dword Granularity 500
reg_set_string GIFName 'C:\pics\a&b.gif'
reg_set_dword FitMode 2
reg_set_string MultiMonitor 1
config c -- state set:1000=5 check:1035=1 track:1040=20 click:1048 click:1052 close
has "delay=70000"
has "check 1034=1"
has "check 1038=0"
has "check 1035=0"
has "trackbar pos=100 range=0-100"
has 'gifname=C:\pics\a&b.gif'
has "check 1050=1"
has "check 1051=1"
has "exit 0"
expect_only Delay=0x11170 DoWipe=0x5 DoSquare=0x0 DoTessell=0 Granularity=0x1f4 'GIFName=C:\pics\a&b.gif' FitMode=0x2 MultiMonitor=1

note "a key the user may only read: the dialog shows its values; OK says it cannot save and stays open"
reg_reset
reg_set_dword Delay 77
reg_set_dword DoWipe 0
reg_set_string GIFName 'C:\kept.gif'
reg_set_dword FitMode 1
reg_set_dword MultiMonitor 1
section=${REGKEY#HKCU\\}
driver read-only-key "$section" >/dev/null || fail "cannot make the key read-only"
config /c -- state check:1034=0 press:1 msgbox press:2
driver writable-key "$section" || fail "cannot make the key writable again"
has "delay=77"
has "check 1038=0"
has 'gifname=C:\kept.gif'
has "check 1049=1"
has "check 1052=1"
grep -qE '^text The settings could not be saved\.' "$out" || fail "no box saying the settings were not saved"
has "dialog open"
has "exit 0"
expect_only Delay=0x4d DoWipe=0x0 'GIFName=C:\kept.gif' FitMode=0x1 MultiMonitor=0x1

note "the About box opens from About..., centred on the disabled dialog, and closes by Escape and by its close box"
reg_reset
reg_set_dword Delay 77
config /c -- about about:close state press:2
count "about caption=About Vorlix owner-is-dialog=1 dialog-enabled=0" 2
expect_placed about
count "about closed" 2
about=$(grep -m1 '^text .*|.*|.*|' "$out") || fail "no four-line About text"
for part in "screen saver" "Vorlix developers, 2026" "change it under the zlib licence" "vorlix@example.org"; do
  [[ $about == *"$part"* ]] || fail "the About text lacks '$part'"
done
version=$(sed -n 's/^project(vorlix VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
count "text Vorlix $version-dev" 2   # a build's own; a package's carries its commit
has "delay=77"
expect_only Delay=0x4d

note "Choose GIF... lists every kind of picture in the current one's folder, and takes a chosen file's full path, stored by OK"
reg_reset
dir="$SHOTS/config pictures"
mkdir -p "$dir" && printf 'GIF89a' >"$dir/pick.gif"
path=$(windows_path "$dir/pick.gif")
reg_set_string GIFName "$(windows_path "$dir")\\current.gif"
config /c -- gif:"$path" state press:1
has "file dialog caption=Open owner-is-dialog=1"
has "file name box=*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff"
has "file type=Pictures (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff)"
has "file folder=config pictures"
has "file dialog closed"
has "gifname=$path"
expect_all "GIFName=$path"

note "Choose Folder... opens in the picture's folder, or the folder named; a folder chosen is shown at once, stored by OK only; a cancelled picker changes nothing"
reg_reset
dir="$SHOTS/config folders"
mkdir -p "$dir/summer/by the sea"
folder=$(windows_path "$dir")
reg_set_string GIFName "$folder\\current.gif"
# A name typed into the picker is taken in the folder it opened at. Its caption says which picker
# came: the file dialog in folder mode (the older browser's is "Browse for Folder").
config /c -- folder:summer state folder-cancel state press:2
count "folder picker caption=Select Folder owner-is-dialog=1" 2
count "folder picker closed" 2
count "gifname=$folder\\summer" 2
has "exit 0"
expect_only "GIFName=$folder\\current.gif"
reg_set_string GIFName "$folder\\summer"
config /c -- "folder:by the sea" state press:1
has "gifname=$folder\\summer\\by the sea"
expect_all "GIFName=$folder\\summer\\by the sea"

note "nothing stored: the path line shows what the show takes, the sample or the Pictures folder, and OK stores it; the pickers open in Pictures"
reg_reset
rm -rf "${PICTURES_UNIX:?}"/*
mkdir -p "$PICTURES_UNIX/summer" && echo notes >"$PICTURES_UNIX/notes.txt"
pictures=$(windows_path "$PICTURES_UNIX")
config /c -- state gif:notes.txt state folder:summer state press:2
has "gifname=<sample picture>"
has "file folder=Pictures"
has "gifname=$pictures\\notes.txt"
has "gifname=$pictures\\summer"
expect_only
cp "$ROOT/res/sample.gif" "$PICTURES_UNIX/summer/a.gif"
config /c -- state press:1
has "gifname=$pictures"
expect_all "GIFName=$pictures"
rm -rf "${PICTURES_UNIX:?}"/*

echo "config: all passed"
