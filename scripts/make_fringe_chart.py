#!/usr/bin/python3
"""Draws the fringe chart of the colour-fringe renders as a 16-bit RGB PNG (1600 x 1200):

black and white edges (a checkerboard of 100-pixel squares) with groups of fine black lines (1, 2
and 3 pixels wide) in the white squares, where the red plane is magnified and the blue plane
shrunk radially about the middle like a lens's lateral colour: a point at relative radius rho
(distance / diagonal, 0.5 in the corners) shows red from rho / (1 + 0.006 rho) and blue from
rho / (1 - 0.006 rho), 0.3 % at the corners. Green is the chart itself. Each sample is the mean of
4 x 4 sub-samples.

usage: make_fringe_chart.py OUT.png
Run at build time; the chart is not committed.
"""
import sys

import numpy as np

from make_colour_chart import write_png16

W, H = 1600, 1200
SHIFT = 0.006  # radial coefficient of red (+) and blue (-): 0.3 % at rho = 0.5


def pattern(x, y):
    """The chart at picture positions (arrays): 1 white, 0 black."""
    cell = (np.floor(x / 100) + np.floor(y / 100)) % 2 == 0
    u, v = np.mod(x, 100), np.mod(y, 100)
    lines = np.zeros_like(x, dtype=bool)
    for start, width in ((20, 1), (40, 2), (62, 3)):
        lines |= (u >= start) & (u < start + width) & (v >= 15) & (v < 85)
        lines |= (v >= start) & (v < start + width) & (u >= 15) & (u < 85)
    return np.where(cell & ~lines, 1.0, 0.0)


def plane(k):
    """One colour plane: the chart seen through the radial scale 1 + k rho, 4 x 4 supersampled."""
    cx, cy, diag = W / 2, H / 2, np.hypot(W, H)
    total = np.zeros((H, W))
    for sy in range(4):
        for sx in range(4):
            y, x = np.mgrid[0:H, 0:W].astype(float)
            x += (sx + 0.5) / 4
            y += (sy + 0.5) / 4
            dx, dy = x - cx, y - cy
            f = 1.0 / (1.0 + k * np.hypot(dx, dy) / diag)
            total += pattern(cx + dx * f, cy + dy * f)
    return total / 16


def chart():
    img = np.stack([plane(SHIFT), plane(0.0), plane(-SHIFT)], axis=-1)
    img = 0.04 + 0.9 * img  # black and white kept off the clipping points
    return np.clip(np.round(img * 65535), 0, 65535).astype('>u2')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_png16(sys.argv[1], chart())
