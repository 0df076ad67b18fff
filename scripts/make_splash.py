#!/usr/bin/env python3
"""Draws the splash picture resources/data/images/startup.png: a dark gradient with three
overlapping frames of rising brightness (an exposure series) merging into a bright one.
Uses only the standard library. Usage: scripts/make_splash.py [output.png]"""
import struct
import sys
import zlib
from pathlib import Path

W, H = 600, 340


def pixel(x, y):
    # Background: vertical gradient from #2a2d34 to #15161a.
    t = y / (H - 1)
    r, g, b = (int(0x2A + (0x15 - 0x2A) * t), int(0x2D + (0x16 - 0x2D) * t), int(0x34 + (0x1A - 0x34) * t))
    # Three exposure frames, darker to brighter, each 120 x 90, stepping right and down.
    frames = [(150, 80, (0x4A, 0x52, 0x60)), (190, 110, (0x7A, 0x86, 0x98)), (230, 140, (0xC8, 0xD2, 0xE0))]
    for fx, fy, colour in frames:
        inside = fx <= x < fx + 120 and fy <= y < fy + 90
        border = inside and (x < fx + 3 or x >= fx + 117 or y < fy + 3 or y >= fy + 87)
        if border:
            r, g, b = colour
        elif inside:
            r, g, b = ((r + colour[0]) // 2, (g + colour[1]) // 2, (b + colour[2]) // 2)
    # The merged result: a warm frame with a horizon.
    if 380 <= x < 500 and 125 <= y < 215:
        edge = x < 383 or x >= 497 or y < 128 or y >= 212
        if edge:
            r, g, b = 0xF2, 0xB1, 0x4C
        else:
            sky = y < 180
            r, g, b = (0xF6, 0xC9, 0x7A) if sky else (0x5B, 0x7F, 0x4E)
    # Arrow from the series to the result.
    if 362 <= x < 374 and abs(y - 170) <= (374 - x) // 2:
        r, g, b = 0xF2, 0xB1, 0x4C
    if 352 <= x < 362 and 168 <= y <= 172:
        r, g, b = 0xF2, 0xB1, 0x4C
    return bytes((r, g, b))


def png(path):
    rows = b"".join(b"\x00" + b"".join(pixel(x, y) for x in range(W)) for y in range(H))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(data)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else str(Path(__file__).resolve().parent.parent / "resources/data/images/startup.png")
    png(out)
