#!/usr/bin/env python3
"""Writes transparent.cur: a 32x32 two-colour cursor with every pixel transparent."""
import struct
import sys

SIZE = 32
row_bytes = SIZE // 8
xor_mask = bytes(row_bytes * SIZE)            # all clear
and_mask = b"\xff" * (row_bytes * SIZE)       # all set: the screen shows through
header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, len(xor_mask) + len(and_mask), 0, 0, 2, 0)
palette = b"\x00\x00\x00\x00\xff\xff\xff\x00"
image = header + palette + xor_mask + and_mask
directory = struct.pack("<HHH", 0, 2, 1)
entry = struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, 0, 0, len(image), 6 + 16)  # hot spot (0, 0)
with open(sys.argv[1] if len(sys.argv) > 1 else "transparent.cur", "wb") as f:
    f.write(directory + entry + image)
