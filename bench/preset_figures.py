#!/usr/bin/python3
"""Picture figures of finished HDR pictures, for tuning the post-processing presets.

usage: preset_figures.py INPUT.hdr NAME=PICTURE [NAME=PICTURE ...]

For each finished PICTURE (8- or 16-bit, the same size as INPUT) one line: its luminance (Rec. 709
weights on the stored values, 0..1) median, 1st-99th percentile spread, RMS contrast (standard
deviation), local detail (mean absolute difference to a Gaussian blur of sigma 2), flat-area noise
(standard deviation of that high-pass where the input is flat: the fifth of the pixels with the
least local variation of the input's log luminance), chroma jumps (8 x 8 blocks whose mean chroma
differs from a neighbouring block's by more than 0.08 where the input's blocks differ by less than
0.02) and colour blotches: the jumps where the input has none even at the picture's brightness, that
is where the input's blocks, each with its chroma scaled by its own brightness gain (the picture's
block luminance over the input's), still differ by less than 0.02. A tone curve that keeps colour
ratios scales chroma with brightness, so a brighter pane beside a darker one of the same colour
jumps in chroma without a new colour; a blotch is a colour the input does not have there. An 8- or
16-bit INPUT is taken as it is, a float one after a global mapping to 0..1 and gamma 2.2. With a
NAME "peer", every other line also gives its local detail and noise as ratios to the peer's; with a
NAME "input" (the picture the presets start from), its median is the floor of a preset's median
("darker" fails a preset below it). Each preset's line ends with the goals it misses, or "goals
met": median 0.35-0.60, spread >= 0.75, detail >= 0.8x and noise <= 1.2x the peer's, no colour
blotch, not darker than the input.
"""
import sys

import cv2
import numpy as np


def luminance(rgb):
    return 0.2126 * rgb[..., 0] + 0.7152 * rgb[..., 1] + 0.0722 * rgb[..., 2]


def read_picture(path):
    bgr = cv2.imread(path, cv2.IMREAD_UNCHANGED)
    if bgr is None:
        raise SystemExit("cannot read %s" % path)
    scale = 65535.0 if bgr.dtype == np.uint16 else 255.0
    return bgr[..., ::-1].astype(np.float64) / scale


def block_means(rgb):
    """Mean luminance and chroma (B - Y, R - Y) of every whole 8 x 8 block."""
    y = luminance(rgb)
    h, w = y.shape[0] // 8 * 8, y.shape[1] // 8 * 8
    def blocks(c):
        return c[:h, :w].reshape(h // 8, 8, w // 8, 8).mean(axis=(1, 3))
    return blocks(y), blocks(rgb[..., 2] - y), blocks(rgb[..., 0] - y)


def chroma_jumps(cb, cr):
    """Chroma distance of every block to its right and to its lower neighbour."""
    right = np.hypot(cb[:, 1:] - cb[:, :-1], cr[:, 1:] - cr[:, :-1])
    down = np.hypot(cb[1:, :] - cb[:-1, :], cr[1:, :] - cr[:-1, :])
    return right, down


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    radiance = cv2.imread(sys.argv[1], cv2.IMREAD_UNCHANGED)
    if radiance is None:
        raise SystemExit("cannot read %s" % sys.argv[1])
    if radiance.dtype.kind == "f":
        radiance = radiance[..., ::-1].astype(np.float64)
        # The input's own chroma, on a simple global mapping, as the measure of jumps it already has.
        display = np.clip(radiance / np.quantile(luminance(radiance), 0.99), 0, 1) ** (1 / 2.2)
    else:
        # An 8- or 16-bit input (a merged bracket) is already in display form.
        radiance = read_picture(sys.argv[1])
        display = radiance
    log_lum = np.log(luminance(radiance) + 1e-6)
    local = cv2.GaussianBlur(np.abs(log_lum - cv2.GaussianBlur(log_lum, (0, 0), 2)), (0, 0), 4)
    flat = local <= np.quantile(local, 0.2)
    input_y, input_cb, input_cr = block_means(display)
    input_jumps = chroma_jumps(input_cb, input_cr)

    rows = []
    for item in sys.argv[2:]:
        name, path = item.split("=", 1)
        rgb = read_picture(path)
        if rgb.shape[:2] != radiance.shape[:2]:
            raise SystemExit("%s is %dx%d, the input %dx%d" % (path, rgb.shape[1], rgb.shape[0],
                                                               radiance.shape[1], radiance.shape[0]))
        y = luminance(rgb)
        high = y - cv2.GaussianBlur(y, (0, 0), 2)
        block_y, cb, cr = block_means(rgb)
        gain = block_y / np.maximum(input_y, 1e-3)
        jumps = blotches = 0
        for jump, before, brought in zip(chroma_jumps(cb, cr), input_jumps,
                                         chroma_jumps(input_cb * gain, input_cr * gain)):
            new = (jump > 0.08) & (before < 0.02)
            jumps += int(np.count_nonzero(new))
            blotches += int(np.count_nonzero(new & (brought < 0.02)))
        p1, p50, p99 = np.quantile(y, [0.01, 0.5, 0.99])
        rows.append(dict(name=name, path=path, median=p50, spread=p99 - p1, rms=y.std(),
                         detail=np.abs(high).mean(), noise=high[flat].std(), jumps=jumps, blotches=blotches))

    peer = next((r for r in rows if r["name"] == "peer"), None)
    start = next((r for r in rows if r["name"] == "input"), None)
    print("%-24s %7s %7s %7s %8s %8s %7s %7s %6s %9s" % ("picture", "median", "spread", "rms", "detail", "noise",
                                                         "detail/", "noise/", "jumps", "blotches"))
    missed_anywhere = 0
    for r in rows:
        d = "%7.2f" % (r["detail"] / peer["detail"]) if peer and peer["detail"] > 0 else "%7s" % "-"
        n = "%7.2f" % (r["noise"] / peer["noise"]) if peer and peer["noise"] > 0 else "%7s" % "-"
        verdict = ""
        if r is not peer and r is not start:
            goals = [("median", 0.35 <= r["median"] <= 0.60), ("spread", r["spread"] >= 0.75),
                     ("blotches", r["blotches"] == 0)]
            if peer:
                goals += [("detail", r["detail"] >= 0.8 * peer["detail"]), ("noise", r["noise"] <= 1.2 * peer["noise"])]
            if start:
                goals.append(("darker", r["median"] >= start["median"]))
            missed = [name for name, met in goals if not met]
            missed_anywhere += 1 if missed else 0
            verdict = "goals met" if not missed else "FAIL " + ",".join(missed)
        print("%-24s %7.3f %7.3f %7.3f %8.5f %8.5f %s %s %6d %9d  %s" % (r["name"], r["median"], r["spread"], r["rms"],
                                                                     r["detail"], r["noise"], d, n, r["jumps"],
                                                                     r["blotches"], verdict))
    print("presets missing a goal: %d of %d" % (missed_anywhere, len([r for r in rows if r is not peer and r is not start])))

    return 0


if __name__ == "__main__":
    sys.exit(main())
