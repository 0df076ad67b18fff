#!/usr/bin/python3
"""Residual copies of make_bracket.py's moving square in a de-ghosted merge.

usage: ghost_residuals.py GHOSTED.tif CLEAN.tif FRAMES [THRESHOLD]

GHOSTED is the merge of a bracket made with --ghost, CLEAN the merge of the same bracket without
it; FRAMES the number of exposures. The square of exposure k stands where the tool puts it: side
s = max(8, min(W, H) / 8), left edge (W - s) (0.15 + 0.7 k / (FRAMES - 1)), top (H - s) / 2. For
every k the step of the grey difference GHOSTED - CLEAN across the square's outline (at every
point of it the mean 4 to 12 pixels inside against 4 to 12 pixels outside, the median of these)
tells how much of the object stands there; changes of the tonal mix that cross the outline
unbroken do not count. The square with
the largest step is the object as the merge keeps it; every other square whose step exceeds
THRESHOLD (default 0.02 of full scale) is a residual copy. Prints the steps and the count.
Needs python3-numpy and python3-opencv.
"""
import sys

import cv2
import numpy as np


def grey(path):
    img = cv2.imread(path, cv2.IMREAD_UNCHANGED | cv2.IMREAD_ANYDEPTH | cv2.IMREAD_COLOR)
    if img is None:
        sys.exit('cannot read ' + path)
    img = img[..., :3].astype(np.float64)
    return img.mean(axis=2) / (65535.0 if img.max() > 255.5 else 255.0)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    ghosted, clean = grey(argv[0]), grey(argv[1])
    frames = int(argv[2])
    threshold = float(argv[3]) if len(argv) > 3 else 0.02
    if ghosted.shape != clean.shape:
        sys.exit('the merges differ in size')
    h, w = ghosted.shape
    diff = ghosted - clean
    s = max(8, min(w, h) // 8)
    y0 = (h - s) // 2
    pad = np.pad(diff, 16, mode='edge')
    steps = []
    for k in range(frames):
        x0 = int((w - s) * (0.15 + 0.7 * k / max(1, frames - 1)))
        values = []
        for t in range(12, s - 12):
            # Each side of the outline: point and inward normal.
            for px, py, nx, ny in ((x0 + t, y0, 0, 1), (x0 + t, y0 + s - 1, 0, -1), (x0, y0 + t, 1, 0),
                                   (x0 + s - 1, y0 + t, -1, 0)):
                a = np.arange(4, 13)
                inside = pad[py + 16 + a * ny, px + 16 + a * nx].mean()
                outside = pad[py + 16 - a * ny, px + 16 - a * nx].mean()
                values.append(inside - outside)
        steps.append(abs(float(np.median(values))))
    kept = int(np.argmax(steps))
    copies = [k for k, v in enumerate(steps) if k != kept and v > threshold]
    print('steps: ' + ' '.join('%d:%.4f' % (k, v) for k, v in enumerate(steps)))
    print('object kept from exposure %d; residual copies above %.3f: %d %s' %
          (kept, threshold, len(copies), copies))


if __name__ == '__main__':
    main(sys.argv[1:])
