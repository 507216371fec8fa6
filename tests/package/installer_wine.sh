# Sourced by tests/package/run inside its Wine session: the 64-bit installer, silent, installs
# the program into the system folder with its uninstall entry, the installed saver runs until a
# key, SETSAVER=1 makes it the current screen saver, and uninstalling leaves nothing of the
# installer's behind; the 32-bit installer refuses 64-bit Windows and changes nothing. Expects
# $work, $name, $numbers, $unpacked, $DRIVER_UNIX, fail and the session's functions.
msi=$(windows_path "$work/a/$name.msi")
code=$(table "$work/a/$name.msi" Property | awk -F'\t' '$1 == "ProductCode" { print $2 }')
system_scr=$WINEPREFIX/drive_c/windows/system32/vorlix.scr
uninstall_key="Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\$code"
msiexec() { wine msiexec "$@" >/dev/null 2>&1; }
# The files that name the product or are the installer's cache, and the registry lines that name
# it or the screen saver; the registry is read once written out.
traces() {
  server_end
  local installer=$WINEPREFIX/drive_c/windows/Installer
  find "$WINEPREFIX/drive_c" -iname '*vorlix*' -printf '%P\n' | sort
  [ ! -d "$installer" ] || find "$installer" -type f -printf 'Installer/%P\n' | sort
  grep -ih -e vorlix -e "${code//[\{\}]/}" -e 'SCRNSAVE' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" |
    sed 's/\] [0-9]*$/]/' | sort || true
  server_start
}
# A key's values as the registry file writes them ('"Name"="data"', backslashes doubled), read
# once written out; nothing when the key is missing.
key_values() {  # system.reg|user.reg KEY_AS_IN_THE_FILE
  server_end
  KEY="[$2]" awk 'index($0, ENVIRON["KEY"]) == 1 { on = 1; next } on && /^$/ { exit } on' \
    "$WINEPREFIX/$1"
  server_start
}
current_saver() { key_values user.reg 'Control Panel\\Desktop' | sed -n 's/^"SCRNSAVE.EXE"="\(.*\)"$/\1/p'; }

traces >"$work/traces-before"
[ ! -e "$system_scr" ] || fail "vorlix.scr is in the system folder before the install"
msiexec /i "$msi" /qn || fail "the silent install failed"
cmp "$system_scr" "$unpacked/vorlix.scr" || fail "the system folder has no vorlix.scr as packaged"
entry=$(key_values system.reg "$uninstall_key")
for value in '"DisplayName"="Vorlix"' "\"DisplayVersion\"=\"$numbers\"" \
             '"Publisher"="the Vorlix developers"'; do
  grep -qxF "$value" <<<"$entry" || { echo "$entry"; fail "the uninstall entry lacks $value"; }
done
[ -z "$(current_saver)" ] || fail "without SETSAVER=1 the install chose the screen saver"

# The installed saver, as the system starts it: /s until a key.
log=$work/installed-show.log
wine "$DRIVER_UNIX" watch 120000 'C:\windows\system32\vorlix.scr' /s >"$log" 2>/dev/null &
shown=$!
wait_for() { local end=$((SECONDS + 120)); until grep -q "$1" "$log"; do
  [ $SECONDS -lt $end ] || { cat "$log"; fail "the installed saver: no '$1'"; }; sleep 0.1; done; }
wait_for '^focus '
xdotool key space
wait_for '^exit '
wait "$shown" || true
grep -q '^exit 0 ' "$log" || { cat "$log"; fail "the installed saver did not end with 0"; }

msiexec /x "$msi" /qn || fail "the silent uninstall failed"
[ ! -e "$system_scr" ] || fail "vorlix.scr is still in the system folder"
[ -z "$(key_values system.reg "$uninstall_key")" ] || fail "the uninstall entry stays"
traces >"$work/traces-after"
diff "$work/traces-before" "$work/traces-after" || fail "the uninstall left these behind"
echo "PASS package: the 64-bit installer, silent: the system folder, the uninstall entry, the installed saver runs, nothing left"

msiexec /i "$msi" SETSAVER=1 /qn || fail "the install with SETSAVER=1 failed"
[ "$(current_saver)" = 'C:\\windows\\system32\\vorlix.scr' ] ||
  fail "SETSAVER=1 made '$(current_saver)' the screen saver"
msiexec /x "$msi" /qn || fail "the uninstall after SETSAVER=1 failed"
[ -z "$(current_saver)" ] || fail "the uninstall left '$(current_saver)' as the screen saver"
traces >"$work/traces-after-setsaver"
diff "$work/traces-before" "$work/traces-after-setsaver" || fail "the uninstall left these behind"
if msiexec /i "$(windows_path "$work/a/$name-x86.msi")" /qn; then
  fail "the 32-bit installer installed on 64-bit Windows"
fi
traces >"$work/traces-after-x86"
diff "$work/traces-before" "$work/traces-after-x86" || fail "the refused install left these behind"
echo "PASS package: SETSAVER=1 makes it the current screen saver until uninstalled; the 32-bit installer refuses 64-bit Windows"
