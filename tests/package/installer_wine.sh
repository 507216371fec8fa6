# Sourced by tests/package/run: check_installer, run inside a Wine session. Expects $work,
# $numbers, $unpacked, fail, property and the session's functions.
msiexec() { wine msiexec "$@" >/dev/null 2>&1; }
# The files that name the product or are the installer's cache, and the registry lines that name
# it (its code as such or packed, as the installer's own keys have it) or the screen saver; the
# registry is read once written out.
traces() {  # PRODUCT_CODE
  local installer=$WINEPREFIX/drive_c/windows/Installer packed
  packed=$(python3 -c 'import sys, uuid; b = uuid.UUID(sys.argv[1]).hex.upper()
print("".join(p[::-1] for p in (b[:8], b[8:12], b[12:16])) +
      "".join(b[i + 1] + b[i] for i in range(16, 32, 2)))' "$1")
  server_end
  find "$WINEPREFIX/drive_c" -iname '*vorlix*' -printf '%P\n' | sort
  [ ! -d "$installer" ] || find "$installer" -type f -printf 'Installer/%P\n' | sort
  grep -ih -e vorlix -e "${1//[\{\}]/}" -e "$packed" -e SCRNSAVE \
    "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed 's/\] [0-9]*$/]/' | sort || true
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
current_saver() {
  key_values user.reg 'Control Panel\\Desktop' | sed -n 's/^"SCRNSAVE.EXE"="\(.*\)"$/\1/p'
}

# The installed saver, as the system starts it: /s until a key.
installed_show() {  # DRIVER
  local log=$work/installed-show.log shown end
  wine "$1" watch 120000 'C:\windows\system32\vorlix.scr' /s >"$log" 2>/dev/null &
  shown=$!
  for line in '^focus ' '^exit '; do
    end=$((SECONDS + 120))
    until grep -q "$line" "$log"; do
      [ $SECONDS -lt $end ] || { cat "$log"; fail "the installed saver: no '$line'"; }
      sleep 0.1
    done
    [ "$line" != '^focus ' ] || xdotool key space
  done
  wait "$shown" || true
  grep -q '^exit 0 ' "$log" || { cat "$log"; fail "the installed saver did not end with 0"; }
}

# The installer, silent, installs the program into the system folder with its uninstall entry,
# the installed saver runs until a key, SETSAVER=1 makes it the current screen saver, and
# uninstalling leaves nothing of the installer's behind; the other installer refuses this Windows
# and changes nothing.
check_installer() {  # MSI PROGRAM_IN_ZIP DRIVER OTHER_MSI
  local msi code uninstall_key entry value
  local system_scr=$WINEPREFIX/drive_c/windows/system32/vorlix.scr
  msi=$(windows_path "$1")
  code=$(property "$1" ProductCode)
  uninstall_key="Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\$code"
  traces "$code" >"$work/traces-before"
  [ ! -e "$system_scr" ] || fail "vorlix.scr is in the system folder before the install"
  msiexec /i "$msi" /qn || fail "the silent install failed"
  cmp "$system_scr" "$unpacked/$2" || fail "the system folder has no $2 as packaged"
  entry=$(key_values system.reg "$uninstall_key")
  for value in '"DisplayName"="Vorlix"' "\"DisplayVersion\"=\"$numbers\"" \
               '"Publisher"="the Vorlix developers"'; do
    grep -qxF "$value" <<<"$entry" || { echo "$entry"; fail "the uninstall entry lacks $value"; }
  done
  [ -z "$(current_saver)" ] || fail "without SETSAVER=1 the install chose the screen saver"
  installed_show "$3"
  msiexec /x "$msi" /qn || fail "the silent uninstall failed"
  [ ! -e "$system_scr" ] || fail "vorlix.scr is still in the system folder"
  [ -z "$(key_values system.reg "$uninstall_key")" ] || fail "the uninstall entry stays"
  traces "$code" | diff "$work/traces-before" - || fail "the uninstall left these behind"

  msiexec /i "$msi" SETSAVER=1 /qn || fail "the install with SETSAVER=1 failed"
  [ "$(current_saver)" = 'C:\\windows\\system32\\vorlix.scr' ] ||
    fail "SETSAVER=1 made '$(current_saver)' the screen saver"
  msiexec /x "$msi" /qn || fail "the uninstall after SETSAVER=1 failed"
  [ -z "$(current_saver)" ] || fail "the uninstall left '$(current_saver)' as the screen saver"
  traces "$code" | diff "$work/traces-before" - || fail "the uninstall left these behind"

  if msiexec /i "$(windows_path "$4")" /qn; then
    fail "$(basename "$4") installed on this Windows"
  fi
  traces "$code" | diff "$work/traces-before" - || fail "the refused install left these behind"
}

# Another build of the same version replaces the one installed: one uninstall entry, its own
# program, and its uninstall leaves nothing.
check_replaced() {  # MSI OTHER_BUILDS_MSI OTHER_BUILDS_ZIP
  local first second system_scr=$WINEPREFIX/drive_c/windows/system32/vorlix.scr key
  first=$(property "$1" ProductCode)
  second=$(property "$2" ProductCode)
  [ "$first" != "$second" ] || fail "two builds have one product code"
  key="Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\"
  traces "$second" >"$work/traces-before"
  msiexec /i "$(windows_path "$1")" /qn && msiexec /i "$(windows_path "$2")" /qn ||
    fail "installing one build over another failed"
  python3 -m zipfile -e "$3" "$work/other-build"
  cmp "$system_scr" "$work/other-build/vorlix.scr" || fail "the later build's program is missing"
  [ -z "$(key_values system.reg "$key$first")" ] &&
    [ -n "$(key_values system.reg "$key$second")" ] ||
    fail "the earlier build's uninstall entry stays, or the later one's is missing"
  msiexec /x "$(windows_path "$2")" /qn || fail "the uninstall of the later build failed"
  traces "$second" | diff "$work/traces-before" - || fail "the uninstall left these behind"
}
