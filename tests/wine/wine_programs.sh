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
