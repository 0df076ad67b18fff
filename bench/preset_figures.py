#!/usr/bin/python3
"""Picture figures of finished HDR pictures, for tuning the post-processing presets.

usage: preset_figures.py INPUT.hdr NAME=PICTURE[=PRESET.ini] [NAME=PICTURE[=PRESET.ini] ...]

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

Each picture also gets its character: local contrast (mean absolute difference to a Gaussian blur of
sigma 8), the same in the bright areas (the fifth of the pixels the input has brightest) as a ratio
to the peer's ("bright/"), saturation (mean of max - min of R, G, B), the saturation of the greens
and blues (pixels whose input hue lies between 75 and 260 degrees), the colour cast (length of the
mean chroma), the hue shift against the input (median angle where both have chroma), the glow
(the luminance beyond the picture's own tone curve, the median output at the input's
brightness, in a ring of 4 to 40 pixels around the input's brightest 2 %, less the same elsewhere) and the shadows (the tenth of the pixels the input has
darkest): their saturation gain (chroma over luminance against the input's) and their relative
noise gain. With the preset file given (the third field), the preset's category and search tag
name the goals of its kind, measured against the preset named "natuerlich": a dramatic one
("dramatisch" in its tag) has >= 1.3x its local contrast, a soft one ("weich") <= 0.8x and less
saturation, a landscape one richer greens and blues, an architecture one less cast and >= 1.1x its
detail, a monochrome one no colour (99th percentile of max - min below 0.01), a colour-fidelity
one ("retinex") a hue shift within 5 degrees, a glow one a glow of at least 0.03; a soft or low-key
preset ("weich" or "lowkey" in its tag) may have a spread below 0.75 (down to 0.6). Every preset
keeps its shadows' saturation gain at most 1.5. Last, the mean absolute difference (0..1, over the
pixels and channels) of every two presets, the nearest of each, and the pairs nearer than 0.04.
"""
import configparser
import itertools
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


def preset_traits(ini):
    """The category and the search tag words of a preset file."""
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    with open(ini, encoding="utf-8") as f:
        parser.read_string(f.read())
    general = parser["General"] if parser.has_section("General") else {}
    return general.get("Category", ""), general.get("SearchTag", "").lower().split()


def hue_and_chroma(rgb):
    """Hue (degrees) and chroma of every pixel, from the opponent axes of the RGB values."""
    a = rgb[..., 0] - 0.5 * (rgb[..., 1] + rgb[..., 2])
    b = 0.8660254 * (rgb[..., 1] - rgb[..., 2])
    return np.degrees(np.arctan2(b, a)) % 360.0, np.hypot(a, b)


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
    display_y = luminance(display)
    bright = display_y >= np.quantile(display_y, 0.8)
    dark = display_y <= np.quantile(display_y, 0.1)
    input_hue, input_chroma = hue_and_chroma(display)
    greens_blues = (input_hue >= 75) & (input_hue <= 260) & (input_chroma > 0.02)
    hottest = (display_y >= np.quantile(display_y, 0.98)).astype(np.uint8)
    near = cv2.dilate(hottest, cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (9, 9))) > 0
    around = (cv2.dilate(hottest, cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (81, 81))) > 0) & ~near
    elsewhere = ~(cv2.dilate(hottest, cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (161, 161))) > 0)
    if not elsewhere.any():
        elsewhere = ~around & ~near

    def shadow_figures(rgb):
        y = luminance(rgb)
        _, chroma = hue_and_chroma(rgb)
        mean_y = max(y[dark].mean(), 1e-4)
        high = y - cv2.GaussianBlur(y, (0, 0), 1.5)
        return chroma[dark].mean() / mean_y, high[dark].std() / mean_y

    input_shadow_sat, input_shadow_noise = shadow_figures(display)

    rows = []
    pictures = {}
    for item in sys.argv[2:]:
        name, path, *ini = item.split("=", 2)
        category, tags = preset_traits(ini[0]) if ini else ("", [])
        rgb = read_picture(path)
        pictures[name] = rgb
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
        local = np.abs(y - cv2.GaussianBlur(y, (0, 0), 8))
        hue, chroma = hue_and_chroma(rgb)
        both = (chroma > 0.03) & (input_chroma > 0.03)
        shift = np.abs((hue[both] - input_hue[both] + 180.0) % 360.0 - 180.0)
        spread_rgb = rgb.max(axis=2) - rgb.min(axis=2)
        shadow_sat, shadow_noise = shadow_figures(rgb)
        rows.append(dict(name=name, path=path, category=category, tags=tags, y=y, median=p50, spread=p99 - p1,
                         rms=y.std(), detail=np.abs(high).mean(), noise=high[flat].std(), jumps=jumps,
                         blotches=blotches, local=local.mean(), bright=local[bright].mean(), sat=spread_rgb.mean(),
                         greens=spread_rgb[greens_blues].mean() if greens_blues.any() else 0.0,
                         colour=np.quantile(spread_rgb, 0.99), cast=np.hypot(*[(rgb[..., c] - y).mean() for c in (0, 2)]),
                         hue=float(np.median(shift)) if shift.size else 0.0,
                         shadow_sat=shadow_sat / max(input_shadow_sat, 1e-6),
                         shadow_noise=shadow_noise / max(input_shadow_noise, 1e-6)))

    peer = next((r for r in rows if r["name"] == "peer"), None)
    start = next((r for r in rows if r["name"] == "input"), None)
    natural = next((r for r in rows if r["name"] == "natuerlich"), None)
    # The glow: light a picture has around the brightest areas beyond what its tone curve gives
    # each pixel (the median output of the input's brightness, in 64 bins of equal count).
    edges = np.unique(np.quantile(display_y, np.linspace(0, 1, 65)))
    bins = np.clip(np.searchsorted(edges, display_y, side="right") - 1, 0, max(len(edges) - 2, 0))
    for r in rows:
        curve = np.array([np.median(r["y"][bins == b]) if np.any(bins == b) else 0.0 for b in range(len(edges) - 1)])
        residual = r["y"] - curve[bins]
        r["glow"] = (residual[around].mean() - residual[elsewhere].mean()) if around.any() else 0.0
    print("%-24s %7s %7s %7s %8s %8s %7s %7s %6s %9s" % ("picture", "median", "spread", "rms", "detail", "noise",
                                                         "detail/", "noise/", "jumps", "blotches"))
    missed_anywhere = 0
    for r in rows:
        d = "%7.2f" % (r["detail"] / peer["detail"]) if peer and peer["detail"] > 0 else "%7s" % "-"
        n = "%7.2f" % (r["noise"] / peer["noise"]) if peer and peer["noise"] > 0 else "%7s" % "-"
        verdict = ""
        if r is not peer and r is not start:
            low_key = "weich" in r["tags"] or "lowkey" in r["tags"]
            goals = [("median", 0.35 <= r["median"] <= 0.60), ("spread", r["spread"] >= (0.6 if low_key else 0.75)),
                     ("blotches", r["blotches"] == 0), ("shadows", r["shadow_sat"] <= 1.5)]
            if natural and r is not natural:
                kind = r["category"]
                if "dramatisch" in r["tags"]:
                    goals.append(("dramatic", r["local"] >= 1.3 * natural["local"]))
                if "weich" in r["tags"]:
                    goals.append(("soft", r["local"] <= 0.8 * natural["local"] and r["sat"] < natural["sat"]))
                if kind == "landscape":
                    goals.append(("greens", r["greens"] > natural["greens"]))
                if kind == "architecture":
                    goals.append(("neutral", r["cast"] <= natural["cast"] + 0.002))
                    goals.append(("crisp", r["detail"] >= 1.1 * natural["detail"]))
            if r["category"] == "monochrome":
                goals.append(("colour", r["colour"] < 0.01))
            if r["category"] == "retinex":
                goals.append(("hue", r["hue"] <= 5.0))
            if r["category"] == "glow":
                goals.append(("glow", r["glow"] >= 0.02))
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
    print("%-24s %7s %7s %7s %7s %7s %6s %6s %6s %7s %7s" % ("character", "local", "local/", "bright/", "sat", "greens",
                                                            "cast", "hue", "glow", "sh.sat", "sh.noise"))
    for r in rows:
        lc = "%7.2f" % (r["local"] / peer["local"]) if peer and peer["local"] > 0 else "%7s" % "-"
        bc = "%7.2f" % (r["bright"] / peer["bright"]) if peer and peer["bright"] > 0 else "%7s" % "-"
        print("%-24s %7.4f %s %s %7.3f %7.3f %6.3f %6.1f %6.3f %7.2f %7.2f" % (
            r["name"], r["local"], lc, bc, r["sat"], r["greens"], r["cast"], r["hue"], r.get("glow", 0.0),
            r["shadow_sat"], r["shadow_noise"]))
    presets = [r for r in rows if r is not peer and r is not start]
    nearest = {}
    close = []
    for a, b in itertools.combinations(presets, 2):
        d = float(np.abs(pictures[a["name"]] - pictures[b["name"]]).mean())
        for x, y in ((a, b), (b, a)):
            if x["name"] not in nearest or d < nearest[x["name"]][1]:
                nearest[x["name"]] = (y["name"], d)
        if d < 0.04:
            close.append((a["name"], b["name"], d))
    print("nearest preset (mean absolute difference):")
    for r in presets:
        if r["name"] in nearest:
            print("  %-22s %-22s %.3f" % (r["name"], nearest[r["name"]][0], nearest[r["name"]][1]))
    print("pairs nearer than 0.04: %d%s" % (len(close), "".join("\n  %s ~ %s %.3f" % c for c in close)))

    return 0


if __name__ == "__main__":
    sys.exit(main())
