#!/usr/bin/env python3
# A baseline JPEG of one colour of any size, in a few megabytes, written without an image
# library (ImageMagick refuses sides over 16000): every 8x8 block has its DC coefficient only,
# equal to the one before, so after the first blocks the scan is zero bits.
#   tools/flat_jpeg.py FILE WIDTH HEIGHT R G B
import struct, sys

path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
r, g, b = (int(v) for v in sys.argv[4:7])
ycc = (0.299 * r + 0.587 * g + 0.114 * b,
       128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
       128 + 0.5 * r - 0.418688 * g - 0.081312 * b)
dc = [round(8 * (c - 128)) for c in ycc]   # a flat block's DC, quantised by 1

def segment(marker, body):
    return bytes((0xFF, marker)) + struct.pack(">H", len(body) + 2) + body

def bits_of(v):   # the category and its bits, as a DC difference is coded
    cat = abs(v).bit_length()
    return cat, format(v if v >= 0 else v + (1 << cat) - 1, "0%db" % cat) if cat else ""

cats = sorted({bits_of(v)[0] for v in dc} | {0})
# DC table: every category used with a code of its own; AC table: only the end of block.
dc_codes = {cat: format(i, "0%db" % 4) for i, cat in enumerate(cats)}
dht = (bytes([0x00]) + bytes([0, 0, 0, len(cats)] + [0] * 12) + bytes(cats) +
       bytes([0x10]) + bytes([1] + [0] * 15) + bytes([0x00]))
first = "".join(dc_codes[bits_of(v)[0]] + bits_of(v)[1] + "0" for v in dc)
rest = dc_codes[0] + "0"
mcus = ((width + 7) // 8) * ((height + 7) // 8)
assert set(rest) == {"0"}, rest   # category 0 has code 0000
head = first + "0" * (-len(first) % 8)
zeros = len(rest) * 3 * (mcus - 1) - (len(head) - len(first))
tail = "0" * (zeros % 8)
tail += "1" * (-len(tail) % 8)
scan = (int(head, 2).to_bytes(len(head) // 8, "big") + bytes(zeros // 8) +
        (int(tail, 2).to_bytes(len(tail) // 8, "big") if tail else b""))
assert b"\xff" not in scan[:-1]
scan = scan.replace(b"\xff", b"\xff\x00")
with open(path, "wb") as f:
    f.write(b"\xff\xd8")
    f.write(segment(0xDB, bytes([0]) + bytes([1] * 64)))
    f.write(segment(0xC0, bytes([8]) + struct.pack(">HH", height, width) +
                    bytes([3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0])))
    f.write(segment(0xC4, dht))
    f.write(segment(0xDA, bytes([3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0])))
    f.write(scan)
    f.write(b"\xff\xd9")
