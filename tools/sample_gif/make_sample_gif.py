#!/usr/bin/env python3
"""Draws the project's sample picture, rings over a slow swirl in 256 colours, as a GIF.

Usage: make_sample_gif.py [OUT.gif]   (default: res/sample.gif beside this tool's folder)
Standard library only, so the picture can be made again anywhere.
"""
import math
import os
import struct
import sys

WIDTH, HEIGHT = 640, 480


def palette():
    """A closed loop of soft hues: index 255 runs smoothly back into index 0."""
    colours = []
    for i in range(256):
        t = 2 * math.pi * i / 256
        r = 0.55 + 0.40 * math.cos(t)
        g = 0.45 + 0.30 * math.cos(t - 1.7)
        b = 0.55 + 0.40 * math.cos(t - 3.6)
        colours.append(tuple(max(0, min(255, int(c * 255))) for c in (r, g, b)))
    return colours


def pixels():
    cx, cy = WIDTH * 0.5, HEIGHT * 0.55
    out = bytearray()
    for y in range(HEIGHT):
        for x in range(WIDTH):
            dx, dy = x - cx, y - cy
            radius = math.hypot(dx, dy)
            angle = math.atan2(dy, dx)
            rings = 18 * math.sin(radius / 11.0)
            swirl = 128 * angle / math.pi + radius / 2.5   # one palette loop a turn: no seam
            glow = 30 * math.cos(x / 97.0) * math.sin(y / 71.0)
            out.append(int(swirl + rings + glow) & 0xFF)
    return out


def lzw(indices, min_code_size=8):
    """GIF's LZW, packed least significant bit first; a clear code whenever the table fills."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    bits = nbits = 0
    out = bytearray()

    def emit(code, next_code):
        nonlocal bits, nbits
        width = min(12, max(min_code_size + 1, (next_code - 1).bit_length()))
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table, next_code = {}, end + 1
    emit(clear, next_code)
    prefix = None
    for byte in indices:
        if prefix is None:
            prefix = byte
        elif (prefix, byte) in table:
            prefix = table[(prefix, byte)]
        else:
            emit(prefix, next_code)
            table[(prefix, byte)] = next_code
            next_code += 1
            prefix = byte
            if next_code == 4096:
                emit(clear, next_code)
                table, next_code = {}, end + 1
    emit(prefix, next_code)
    emit(end, next_code + 1)
    if nbits:
        out.append(bits & 0xFF)
    return out


def gif(indices, colours):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF7, 0, 0)
    for c in colours:
        data += bytes(c)
    data += b"\x2c" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0) + b"\x08"
    packed = lzw(indices)
    for i in range(0, len(packed), 255):
        chunk = packed[i:i + 255]
        data += bytes([len(chunk)]) + chunk
    data += b"\x00\x3b"
    return data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "res", "sample.gif")
    with open(target, "wb") as f:
        f.write(gif(pixels(), palette()))


if __name__ == "__main__":
    main()
