# Sourced by the benchmarks under Wine: the picture (PICTURE, the sample by default) and the
# styles left on (ONLY, all nine by default) put into the saver's settings.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
regkey='HKCU\Software\Zerv Screen Savers\vorlix\vorlix'

cp "${PICTURE:-$root/res/sample.gif}" "$WINEPREFIX/drive_c/sample.gif"
wine reg delete "$regkey" /f >/dev/null 2>&1 || true
wine reg add "$regkey" /v GIFName /t REG_SZ /d 'C:\sample.gif' /f >/dev/null
if [ -n "${ONLY:-}" ]; then
  for flag in DoTessell DoSquare DoPlanarSquare DoPlanarTriangles DoTriangles DoWipe EraseWipe \
              EraseSquares EraseTriangles; do
    on=0; [[ " $ONLY " == *" $flag "* ]] && on=1
    wine reg add "$regkey" /v "$flag" /t REG_DWORD /d $on /f >/dev/null
  done
fi
