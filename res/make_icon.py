#!/usr/bin/env python3
"""Writes vorlix.ico: a small landscape, sharp above the diagonal and still a coarse mosaic below,
as the saver shows a picture half built. 32x32 and 16x16, 32-bit colour."""
import struct
import sys


def scene(x, y, size):
    """Colour (r, g, b) of the landscape at (x, y), y from the top."""
    u, v = x / size, y / size
    if (u - 0.7) ** 2 + (v - 0.28) ** 2 < 0.018:
        return (255, 200, 40)                      # sun
    hill = 0.5 + 0.6 * (u - 0.3) ** 2
    if v > hill:
        return (30, int(120 + 80 * (1 - v)), 40)    # grass
    return (int(60 + 80 * v), int(110 + 90 * v), 230)  # sky


def pixel(x, y, size):
    if x == 0 or y == 0 or x == size - 1 or y == size - 1:
        return (20, 20, 20)
    if x + y < size:
        return scene(x, y, size)
    block = max(2, size // 5)
    return scene(x - x % block + block // 2, y - y % block + block // 2, size)


def image(size):
    rows = []
    for y in reversed(range(size)):                # bottom-up
        rows.append(b"".join(struct.pack("<BBBB", b, g, r, 255)
                             for r, g, b in (pixel(x, y, size) for x in range(size))))
    xor = b"".join(rows)
    and_row = ((size + 31) // 32) * 4
    mask = bytes(and_row * size)                   # opaque everywhere
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


sizes = (32, 16)
images = [image(s) for s in sizes]
out = struct.pack("<HHH", 0, 1, len(sizes))
offset = 6 + 16 * len(sizes)
for s, data in zip(sizes, images):
    out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
out += b"".join(images)
with open(sys.argv[1] if len(sys.argv) > 1 else "vorlix.ico", "wb") as f:
    f.write(out)
