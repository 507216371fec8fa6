# Sourced by the end-to-end suites of both programs: the pictures of every kind that is not GIF,
# made from ImageMagick's built-in rose (140 x 92, for a photograph's variety of colours), each
# handed to the suite's check as: name, file, how it looks upright over black, and the colour
# distance a pixel may be off by (a JPEG decoder's own rounding, 0 for the others).
#   each_picture_kind WORK_FOLDER CHECK
each_picture_kind() {
  local work=$1 check=$2
  convert rose: -resize 200% "$work/rose.png"
  convert "$work/rose.png" -alpha set -channel A -fx '0.1 + 0.9 * i / w' +channel -depth 8 \
    "$work/alpha.png"
  [ "$(identify -format '%A' "$work/alpha.png")" != "False" ] || fail "the PNG has no alpha channel"
  # Over black, each channel c with alpha a is c * a / 255 rounded to the nearest.
  convert "$work/alpha.png" -depth 8 txt:- | awk -F'[(),: ]+' '
    NR == 1 { print "# ImageMagick pixel enumeration: 140,92,255,srgb"; next }
    { printf "%s,%s: (%d,%d,%d)\n", $1, $2, int($3 * $6 / 255 + 0.5), int($4 * $6 / 255 + 0.5),
                                      int($5 * $6 / 255 + 0.5) }' >"$work/over-black.txt"
  convert "$work/over-black.txt" "$work/over-black.png"
  "$check" png "$work/alpha.png" "$work/over-black.png" 0

  # Orientation 6: the stored picture is turned a quarter clockwise to stand upright. The EXIF
  # segment goes right after the start of image.
  convert "$work/rose.png" -strip -quality 95 "$work/plain.jpg"
  { head -c 2 "$work/plain.jpg"
    printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08\x00\x01'
    printf '\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00'
    tail -c +3 "$work/plain.jpg"; } >"$work/turned.jpg"
  [ "$(identify -format '%[orientation]' "$work/turned.jpg")" = RightTop ] || fail "no orientation 6"
  convert "$work/turned.jpg" -auto-orient "$work/turned-upright.png"
  "$check" jpeg "$work/turned.jpg" "$work/turned-upright.png" 4%

  convert "$work/rose.png" BMP3:"$work/rose.bmp"
  "$check" bmp "$work/rose.bmp" "$work/rose.png" 0
  convert "$work/rose.png" -compress lzw "$work/rose.tif"
  "$check" tiff "$work/rose.tif" "$work/rose.png" 0
  # A kind that the header check does not know goes to the system's decoder all the same.
  convert "$work/rose.png" ICO:"$work/rose.ico"
  "$check" ico "$work/rose.ico" "$work/rose.png" 0
}
