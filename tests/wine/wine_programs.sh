# Sourced by the Wine tests, their runner and the benchmarks under Wine: Wine's own programs by
# their paths. `wine reg` or `winepath` goes through start.exe and ShellExecuteEx, which on a
# busy machine now and then fails ("ShellExecuteEx failed: Internal error") before the program
# runs.
reg_exe() { wine 'C:\windows\system32\reg.exe' "$@"; }
windows_path() { wine 'C:\windows\system32\winepath.exe' -w "$1" 2>/dev/null | tr -d '\r'; }

# Xvfb has no window manager. Wine counts a full-screen window as managed by one and, hiding it,
# would wait 2 s for the window manager that never answers.
unmanaged_windows() {
  reg_exe add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

# Whether 32-bit Windows programs can run: Debian's Wine runs them through wine32, an i386 package.
wine32_installed() {
  dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'
}
# Makes the prefix $WINEPREFIX when it is missing. A prefix made before wine32 was installed has
# no 32-bit system folder, and no 32-bit program starts in it until it is brought up to date.
prefix_ready() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
  elif wine32_installed && [ ! -d "$WINEPREFIX/drive_c/windows/syswow64" ]; then
    rm -f "$WINEPREFIX/.update-timestamp"
    wineboot -u >/dev/null 2>&1
  fi
}
