# Sourced by the end-to-end suites of both programs: a flat PNG far too large for the buffers
# whole, of a few megabytes, and the points a 1024x768 screen shows of it shrunk to the screen's
# height (582 x 768 in the middle) and black beside it.
#   make_panel FILE [W H]      25000x33000 (or W x H) of one colour, 200,100,50
#   PANEL_SHOWN                the points for colours_at (tests/fit_stripes.sh)

make_panel() {
  python3 - "$1" "${2:-25000}" "${3:-33000}" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
width, height = int(sys.argv[2]), int(sys.argv[3])
z = zlib.compressobj(9)
row = b"\0" + bytes((200, 100, 50)) * width
data = b"".join(z.compress(row) for _ in range(height)) + z.flush()
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n"
    + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    + chunk(b"IDAT", data) + chunk(b"IEND", b""))
PY
}

PANEL_SHOWN=(512,384=200,100,50 230,10=200,100,50 795,757=200,100,50 215,384=0,0,0 809,384=0,0,0)
