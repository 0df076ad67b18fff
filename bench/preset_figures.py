#!/usr/bin/python3
"""Picture figures of finished HDR pictures, for tuning the post-processing presets.

usage: preset_figures.py [--halo] INPUT.hdr NAME=PICTURE[=PRESET.ini] [NAME=PICTURE[=PRESET.ini] ...]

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

The hard-scene table measures each picture against the picture the presets start from (the "input",
else the display form): the deepest tenth (10th percentile), the veil (mean luminance 6-60 px round the
input's brightest 1 % less what the picture's own global tone curve, the median output at the input's
brightness, gives there), the steps (lifted
32 x 32 blocks, flat in the input's darkest third, with fewer distinct 8-bit levels between their 2nd and
98th percentile than a smooth gradient of that range needs, of all such blocks), the dark noise (the
sigma-2 high-pass in the flat half of the input's darkest third) and its ratio to the peer's, the tint
(the larger of |mean a*| and |mean b*| where the input is neutral: chroma below 6 and below 0.12 L*) over
the whole picture and over its darkest third, new white (share with Y >= 0.98 where the input has Y below
0.85), new one-channel clipping (a channel at 0.998 or more, not all of them, where the input has none),
the corner share (of the picture darker than its darkest corner patch) and the halo (mean absolute
deviation, smoothed by sigma 2, from the picture's own tone curve in a band 6-40 px beside the input's
steepest 3 % of smoothed log luminance) with its ratio to the peer's. Their goals: a night picture (input
median below 0.05) keeps a median of at most 0.30 instead of 0.35-0.60, a 10th percentile below 0.08 and a
veil of at most 0.01; every preset keeps the dark noise at most 2x the peer's, new white and new
one-channel clipping at most 3 %, its corners no darker than the picture's 5th percentile (or 0.8x the
input's share where the input has them darker), at most 2 % of its lifted flat blocks (and at least one)
stepped; every colour preset that is not a tint by design ("getönt" in its search tag) the tint and the
dark tint at most 6; with --halo (before INPUT.hdr) the halo at most the peer's.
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


def lab(rgb):
    """CIE L*a*b* of display values (sRGB)."""
    return cv2.cvtColor(np.clip(rgb, 0, 1).astype(np.float32), cv2.COLOR_RGB2Lab)


def disc(radius):
    return cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (2 * radius + 1, 2 * radius + 1))


def ring(mask, inner, outer):
    """The pixels between inner and outer pixels away from mask."""
    m = mask.astype(np.uint8)
    return (cv2.dilate(m, disc(outer)) > 0) & ~(cv2.dilate(m, disc(inner)) > 0)


class HardScenes:
    """The measures of night, lifted darks, neutral areas, new white and halos against the picture the
    presets start from (ref, display values 0..1)."""

    def __init__(self, ref):
        self.ref_y = luminance(ref)
        self.ref_median = float(np.median(self.ref_y))
        self.night = self.ref_median < 0.05
        ref_lab = lab(ref)
        ref_chroma = np.hypot(ref_lab[..., 1], ref_lab[..., 2])
        self.ref_clipped = ref.max(axis=2) >= 0.998
        # Neutral in the input: chroma below 6, and below 6 also when brought to a mid lightness (L* 50): a
        # tone curve that keeps colour ratios scales chroma with lightness, so a dark warm wall (L* 10,
        # chroma 5) is not neutral; pure black is left out.
        self.neutral = (ref_chroma < 6) & (ref_chroma < 0.12 * ref_lab[..., 0]) & (ref_lab[..., 0] >= 0.5)
        self.dark = self.ref_y <= np.quantile(self.ref_y, 1 / 3)
        self.dark_neutral = self.dark & self.neutral
        # Flat dark areas: the half of the darkest third with the least local variation.
        variation = cv2.GaussianBlur(np.abs(self.ref_y - cv2.GaussianBlur(self.ref_y, (0, 0), 2)), (0, 0), 4)
        self.dark_flat = self.dark & (variation <= np.quantile(variation[self.dark], 0.5))
        # 32 x 32 blocks that lie in the darkest third and are flat in the input.
        h, w = self.ref_y.shape[0] // 32 * 32, self.ref_y.shape[1] // 32 * 32
        def blocks(a):
            return a[:h, :w].reshape(h // 32, 32, w // 32, 32).swapaxes(1, 2).reshape(-1, 1024)
        self.blocks = blocks
        flat_blocks = (blocks(self.dark).mean(axis=1) >= 0.9) & (blocks(self.dark_flat).mean(axis=1) >= 0.5)
        self.flat_blocks = flat_blocks
        self.ref_block_y = blocks(self.ref_y).mean(axis=1)
        # The lights' surroundings: 6-60 px round the brightest 1 %.
        self.lights_ring = ring(self.ref_y >= np.quantile(self.ref_y, 0.99), 6, 60)
        # Strong large-scale edges (the steepest 3 % of the smoothed log luminance) and the band 6-40 px
        # beside them.
        log_y = cv2.GaussianBlur(np.log(self.ref_y + 1e-3).astype(np.float32), (0, 0), 4)
        gradient = np.hypot(cv2.Sobel(log_y, cv2.CV_32F, 1, 0), cv2.Sobel(log_y, cv2.CV_32F, 0, 1))
        self.halo_band = ring(gradient >= np.quantile(gradient, 0.97), 6, 40)
        # The picture's own global tone curve: the median output in 64 bins of equal count of the input.
        edges = np.unique(np.quantile(self.ref_y, np.linspace(0, 1, 65)))
        self.bins = np.clip(np.searchsorted(edges, self.ref_y, side="right") - 1, 0, max(len(edges) - 2, 0))
        self.bin_count = len(edges) - 1

    def figures(self, rgb):
        y = luminance(rgb)
        f = {}
        f["p10"] = float(np.quantile(y, 0.1))
        # The picture's own global tone curve (the median output in 64 bins of equal count of the input): a
        # global curve of the same median; the veil is the light the lights' surroundings have beyond it.
        tone = np.array([np.median(y[self.bins == b]) if np.any(self.bins == b) else 0.0 for b in range(self.bin_count)])
        curve_y = tone[self.bins]
        f["veil"] = float(y[self.lights_ring].mean() - curve_y[self.lights_ring].mean()) if self.lights_ring.any() else 0.0
        # Steps: a lifted flat block needs as many 8-bit levels as a smooth gradient of its range (2nd to 98th
        # percentile) has.
        lifted = self.flat_blocks & (self.blocks(y).mean(axis=1) > 1.5 * self.ref_block_y + 0.01)
        stepped = 0
        for block in np.round(self.blocks(y)[lifted] * 255).astype(np.int32):
            lo, hi = np.percentile(block, [2, 98])
            inside = block[(block >= lo) & (block <= hi)]
            if np.unique(inside).size < int(hi - lo) + 1:
                stepped += 1
        f["steps"] = stepped
        f["lifted"] = int(np.count_nonzero(lifted))
        high = y - cv2.GaussianBlur(y, (0, 0), 2)
        f["dark_noise"] = float(high[self.dark_flat].std()) if self.dark_flat.any() else 0.0
        picture_lab = lab(rgb)
        def cast(mask):
            if not mask.any():
                return 0.0
            return float(max(abs(picture_lab[..., 1][mask].mean()), abs(picture_lab[..., 2][mask].mean())))
        f["tint"] = cast(self.neutral)
        f["dark_tint"] = cast(self.dark_neutral)
        f["white"] = float(np.count_nonzero((y >= 0.98) & (self.ref_y < 0.85)) / y.size)
        one_channel = (rgb.max(axis=2) >= 0.998) & (rgb.min(axis=2) < 0.98) & ~self.ref_clipped
        f["clip"] = float(np.count_nonzero(one_channel) / y.size)
        # Corners: the share of the picture darker than its darkest corner patch (a tenth of width and height).
        ch, cw = max(1, y.shape[0] // 10), max(1, y.shape[1] // 10)
        corners = [y[:ch, :cw], y[:ch, -cw:], y[-ch:, :cw], y[-ch:, -cw:]]
        f["corner"] = float(np.count_nonzero(y < min(c.mean() for c in corners)) / y.size)
        # Halo: the smoothed deviation from the picture's own global tone curve in the band beside strong edges.
        residual = cv2.GaussianBlur((y - curve_y).astype(np.float32), (0, 0), 2)
        f["halo"] = float(np.abs(residual[self.halo_band]).mean()) if self.halo_band.any() else 0.0
        return f


def main():
    args = sys.argv[1:]
    halo_goal = "--halo" in args
    if halo_goal:
        args.remove("--halo")
    if len(args) < 2:
        print(__doc__)
        return 2
    radiance = cv2.imread(args[0], cv2.IMREAD_UNCHANGED)
    if radiance is None:
        raise SystemExit("cannot read %s" % args[0])
    if radiance.dtype.kind == "f":
        radiance = radiance[..., ::-1].astype(np.float64)
        # The input's own chroma, on a simple global mapping, as the measure of jumps it already has.
        display = np.clip(radiance / np.quantile(luminance(radiance), 0.99), 0, 1) ** (1 / 2.2)
    else:
        # An 8- or 16-bit input (a merged bracket) is already in display form.
        radiance = read_picture(args[0])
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

    # The picture the presets start from is the reference of the hard-scene measures (else the display form).
    start_item = next((item for item in args[1:] if item.split("=", 1)[0] == "input"), None)
    hard = HardScenes(read_picture(start_item.split("=", 2)[1]) if start_item else display)

    rows = []
    pictures = {}
    for item in args[1:]:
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
                         shadow_noise=shadow_noise / max(input_shadow_noise, 1e-6), **hard.figures(rgb)))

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
            # A night picture (input median below 0.05) stays night: a dark result whose deepest tenth
            # stays dark and whose lights lay no veil round them.
            brightness = [("night", r["median"] <= 0.30), ("deep", r["p10"] < 0.08), ("veil", r["veil"] <= 0.01)] \
                if hard.night else [("median", 0.35 <= r["median"] <= 0.60)]
            goals = brightness + [("spread", r["spread"] >= (0.6 if low_key else 0.75)),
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
            # Neutral stays neutral unless the preset is a tint by design ("getönt" in its tag) or monochrome.
            if r["category"] != "monochrome" and "getönt" not in r["tags"]:
                goals += [("tint", r["tint"] <= 6.0), ("darktint", r["dark_tint"] <= 6.0)]
            # The corners stay above the picture's 5th percentile, or where the input has them darker, no darker than
            # there.
            corner_floor = min(0.05, 0.8 * start["corner"]) if start else 0.05
            goals += [("white", r["white"] <= 0.03), ("clip", r["clip"] <= 0.03), ("corners", r["corner"] >= corner_floor),
                      ("steps", r["steps"] <= max(1, 0.02 * r["lifted"]))]
            if peer:
                goals.append(("darknoise", r["dark_noise"] <= 2.0 * peer["dark_noise"]))
                if halo_goal:
                    goals.append(("halo", r["halo"] <= peer["halo"]))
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
    print("%-24s %6s %6s %7s %9s %7s %6s %6s %6s %6s %7s %6s %6s" % (
        "hard scenes%s" % (" (night)" if hard.night else ""), "p10", "veil", "steps", "darknoise", "dnoise/",
        "tint", "dtint", "white%", "clip%", "corner", "halo", "halo/"))
    for r in rows:
        dn = "%7.2f" % (r["dark_noise"] / peer["dark_noise"]) if peer and peer["dark_noise"] > 0 else "%7s" % "-"
        hr = "%6.2f" % (r["halo"] / peer["halo"]) if peer and peer["halo"] > 0 else "%6s" % "-"
        print("%-24s %6.3f %6.3f %3d/%-3d %9.5f %s %6.1f %6.1f %6.1f %6.1f %7.3f %6.4f %s" % (
            r["name"], r["p10"], r["veil"], r["steps"], r["lifted"], r["dark_noise"], dn, r["tint"], r["dark_tint"],
            100 * r["white"], 100 * r["clip"], r["corner"], r["halo"], hr))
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
