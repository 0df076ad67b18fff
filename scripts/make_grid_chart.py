#!/usr/bin/env python3
"""Draws the grid chart on which every geometry mapping shows its shape: a white grid of straight
lines every 32 pixels on dark grey, concentric circles about the middle, a black and white checker in
the middle, coloured corner marks (red top left, green top right, blue bottom left, yellow bottom
right) and a one-pixel white border. Written as a binary 16-bit PPM (P6, maximum 65535).

usage: make_grid_chart.py OUT.ppm [WIDTH HEIGHT]   (default 768 x 512)

Standard library only, so it runs at build time on any machine with Python 3.
"""
import math
import struct
import sys

GRID = 32
BACKGROUND = (9000, 9000, 9000)
WHITE = (60000, 60000, 60000)
BLACK = (0, 0, 0)
CORNERS = ((60000, 6000, 6000), (6000, 60000, 6000), (6000, 6000, 60000), (60000, 60000, 6000))


def colour(x, y, w, h):
    cx, cy = (w - 1) / 2.0, (h - 1) / 2.0
    if x == 0 or y == 0 or x == w - 1 or y == h - 1:
        return WHITE
    # Checker of 16-pixel squares in the middle quarter.
    if abs(x - cx) < w / 8 and abs(y - cy) < h / 8:
        return WHITE if ((int(x - cx + w) // 16) + (int(y - cy + h) // 16)) % 2 else BLACK
    size = min(w, h) // 8
    if x < size and y < size:
        return CORNERS[0]
    if x >= w - size and y < size:
        return CORNERS[1]
    if x < size and y >= h - size:
        return CORNERS[2]
    if x >= w - size and y >= h - size:
        return CORNERS[3]
    r = math.hypot(x - cx, y - cy)
    for ring in range(1, 8):
        if abs(r - ring * min(w, h) / 14.0) < 1.0:
            return (60000, 40000, 8000)
    if x % GRID == 0 or y % GRID == 0:
        return WHITE
    return BACKGROUND


def main(argv):
    if len(argv) not in (2, 4):
        sys.stderr.write(__doc__)
        return 2
    w, h = (int(argv[2]), int(argv[3])) if len(argv) == 4 else (768, 512)
    if w < 16 or h < 16:
        sys.stderr.write("the chart needs at least 16 x 16 pixels\n")
        return 2
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            row += struct.pack(">HHH", *colour(x, y, w, h))
        rows.append(bytes(row))
    with open(argv[1], "wb") as f:
        f.write(b"P6\n%d %d\n65535\n" % (w, h))
        f.write(b"".join(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
