#!/usr/bin/env bash
# vorlix --add-to-xscreensaver on a ~/.xscreensaver of the user's own: a link to a file kept
# elsewhere, readable by its owner alone, with lines of every kind; the entry is added as the
# last of the list, the link, the mode and every other line stay, and a second run changes
# nothing. A file that cannot be read is left alone with a message.
source "$(dirname "$0")/lib.sh"
work=$SHOTS/add-to-xscreensaver
rm -rf "$work"; mkdir -p "$work/home/dotfiles"
export HOME=$work/home
kept=$HOME/dotfiles/xscreensaver
printf '%s\n' '# mine' 'mode: one' 'selected: 1' 'programs: \' '  maze --root \n\' \
  '- GL:  superquadrics --root \n' '' 'lock: True' >"$kept"
chmod 600 "$kept"
ln -s dotfiles/xscreensaver "$HOME/.xscreensaver"

"$VORLIX" --add-to-xscreensaver >"$work/out" || fail "the command failed: $(cat "$work/out")"
[ -L "$HOME/.xscreensaver" ] || fail "the link was replaced"
[ "$(stat -c %a "$kept")" = 600 ] || fail "the mode is $(stat -c %a "$kept")"
diff - "$kept" <<END || fail "the file is not as expected"
# mine
mode: one
selected: 1
programs: \\
  maze --root \\n\\
- GL:  superquadrics --root \\n\\
				$VORLIX --root				    \\n

lock: True
END
cp "$kept" "$work/first"
"$VORLIX" --add-to-xscreensaver >"$work/again" || fail "the second run failed"
cmp "$kept" "$work/first" || fail "the second run changed the file"

note "a file that cannot be read"
rm "$HOME/.xscreensaver"; mkdir "$HOME/.xscreensaver"
"$VORLIX" --add-to-xscreensaver 2>"$work/err"; rc=$?
[ $rc = 1 ] && grep -q "cannot read $HOME/.xscreensaver" "$work/err" || fail "a folder gave $rc: $(cat "$work/err")"
[ -d "$HOME/.xscreensaver" ] || fail "the folder was replaced"
echo "ok"
