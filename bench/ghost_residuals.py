#!/usr/bin/python3
"""Residual copies of make_bracket.py's moving square in a de-ghosted merge.

usage: ghost_residuals.py GHOSTED.tif CLEAN.tif FRAMES [THRESHOLD]

GHOSTED is the merge of a bracket made with --ghost, CLEAN the merge of the same bracket without
it; FRAMES the number of exposures. The square of exposure k stands where the tool puts it: side
s = max(8, min(W, H) / 8), left edge (W - s) (0.15 + 0.7 k / (FRAMES - 1)), top (H - s) / 2. For
every k the step of the grey difference GHOSTED - CLEAN between the square's inside and a ring
around it (the edge itself left out) tells how much of the object stands there. The square with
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
    edge = max(2, s // 16)
    steps = []
    for k in range(frames):
        x0 = int((w - s) * (0.15 + 0.7 * k / max(1, frames - 1)))
        inside = diff[y0 + edge:y0 + s - edge, x0 + edge:x0 + s - edge]
        ya, yb = max(0, y0 - 3 * edge), min(h, y0 + s + 3 * edge)
        xa, xb = max(0, x0 - 3 * edge), min(w, x0 + s + 3 * edge)
        outer = diff[ya:yb, xa:xb].copy()
        mask = np.ones(outer.shape, bool)
        mask[y0 - edge - ya:y0 + s + edge - ya, x0 - edge - xa:x0 + s + edge - xa] = False
        steps.append(abs(float(inside.mean()) - float(outer[mask].mean())))
    kept = int(np.argmax(steps))
    copies = [k for k, v in enumerate(steps) if k != kept and v > threshold]
    print('steps: ' + ' '.join('%d:%.4f' % (k, v) for k, v in enumerate(steps)))
    print('object kept from exposure %d; residual copies above %.3f: %d %s' %
          (kept, threshold, len(copies), copies))


if __name__ == '__main__':
    main(sys.argv[1:])
