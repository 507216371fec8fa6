# Sourced by the benchmarks under Wine: the picture (PICTURE, the sample by default; a folder of
# pictures too), the styles left on (ONLY, all nine by default), and DELAY, GRANULARITY and
# FIT_MODE (FitMode) when given, put into the saver's settings; full-screen windows unmanaged,
# as in the tests, so that an ended show leaves the screen at once.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
regkey='HKCU\Software\Zerv Screen Savers\vorlix\vorlix'

source "$root/tests/wine/wine_programs.sh"
set_value() { reg_exe add "$regkey" "$@" /f >/dev/null || { echo "cannot set $2 in $regkey"; exit 1; }; }
# Whether process $1 runs in this prefix: other prefixes' shows may run on the same machine.
of_prefix() { tr '\0' '\n' 2>/dev/null <"/proc/$1/environ" | grep -qx "WINEPREFIX=$WINEPREFIX"; }

unmanaged_windows || { echo "cannot set Wine's X11 driver Managed to N"; exit 1; }

reg_exe delete "$regkey" /f >/dev/null 2>&1 || true
if [ -d "${PICTURE:-}" ]; then   # a folder of pictures, where it is
  set_value /v GIFName /t REG_SZ /d "$(windows_path "$PICTURE")"
else
  cp "${PICTURE:-$root/res/sample.gif}" "$WINEPREFIX/drive_c/sample.gif"
  set_value /v GIFName /t REG_SZ /d 'C:\sample.gif'
fi
if [ -n "${ONLY:-}" ]; then
  for flag in DoTessell DoSquare DoPlanarSquare DoPlanarTriangles DoTriangles DoWipe EraseWipe \
              EraseSquares EraseTriangles; do
    on=0; [[ " $ONLY " == *" $flag "* ]] && on=1
    set_value /v "$flag" /t REG_DWORD /d $on
  done
fi
for value in Delay:${DELAY:-} Granularity:${GRANULARITY:-} FitMode:${FIT_MODE:-}; do
  [ -z "${value#*:}" ] || set_value /v "${value%%:*}" /t REG_DWORD /d "${value#*:}"
done
