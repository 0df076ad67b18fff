#!/usr/bin/python3
"""Draws the texture files the overlay operators read from the data folder's "textures/" folder.

Every file is a raw 16-bit RGB picture without header (width x height x 6 bytes, little-endian,
rows top to bottom). Each is drawn deterministically from the seed and its own name, so a file
drawn again is the same file. Files already there with the right size are kept.

The TEXTURES table lists every file with its slot group, first slot, size and how the slot holds
it (8-bit or 16-bit texels); a new family of textures is one row there and, for a new kind of
content, one drawing function in DRAW. The rows are in load order: where two files share a slot,
the later one is what the slot holds.

Usage:
  make_textures.py [--out DIR] [--seed N] [NAME_OR_PATTERN ...]   draw the named files (all when none)
  make_textures.py [--out DIR] --slot N                            draw the file slot N holds and print
                                                                   "slot name width height bits path"
  make_textures.py --list [NAME_OR_PATTERN ...]                    print those lines without drawing
  --report prints "drawn NAME" as each file is drawn (the program's progress while it draws on first use).
The default folder is build/release/share/brelvio/textures below the source tree.
"""
import argparse
import fnmatch
import math
import os
import sys
import zlib

import numpy as np

# (file name pattern, first number, count, first slot, size or sizes, bits the slot holds, kind)
SQUARE_GLOWS = [1400, 1200, 1000, 1200, 1200, 900, 1100, 900, 1200, 1100, 1300, 600]
PUZZLE_SIZES = [(1024, 768), (768, 1024), (512, 512), (1024, 1024), (1024, 768), (768, 1024), (512, 512)]
TEXTURES = [
    # group "Addon/textures_2d"; the glass pane's structure, one file, is also drawn at build time
    ("2d_structure.dat", 1, 1, 2, (993, 993), 16, "structure"),
    ("2d_cubes.dat", 1, 1, 3, (512, 512), 16, "cubes"),
    ("2d_Fabric%02d.dat", 1, 7, 4, (512, 512), 8, "fabric"),
    ("2d_crack%02d.dat", 1, 7, 11, (512, 512), 8, "crack"),
    ("2d_paper%02d.dat", 1, 7, 18, (512, 512), 8, "paper"),
    ("2d_metal%02d.dat", 1, 7, 25, (512, 512), 8, "metal"),
    ("2d_puzzle%d.dat", 1, 7, 33, PUZZLE_SIZES, 8, "puzzle"),
    ("2d_linen%02d.dat", 1, 7, 46, (512, 512), 8, "linen"),
    ("2d_wave%02d.dat", 1, 4, 400, (1024, 1024), 8, "wave"),
    ("2d_pbrush%02d.dat", 1, 32, 440, (64, 64), 16, "brushstamp"),
    ("2d_chalk%02d.dat", 1, 4, 510, (512, 512), 8, "chalkpaper"),
    ("2d_theme%02d.dat", 1, 4, 540, (384, 384), 16, "theme"),
    ("2d_bubble%d.dat", 1, 6, 40, (128, 128), 16, "bubble"),
    # group "Addon/textures_an", loaded after the 2d group
    ("an_paper%02d.dat", 1, 7, 18, (512, 512), 8, "paper"),
    ("an_Staub%02d.dat", 1, 7, 61, (512, 512), 16, "dust"),
    ("an_light%02d.dat", 1, 30, 110, (512, 512), 16, "light"),
    ("an_tone%02d.dat", 1, 32, 140, (128, 128), 16, "tone"),
    ("an_stone%02d.dat", 1, 28, 200, (512, 512), 8, "stone"),
    ("an_vignette%02d.dat", 1, 21, 240, (320, 320), 8, "vignette"),
    ("an_double%02d.dat", 1, 12, 280, (768, 768), 8, "scene"),
    ("an_frame%02d.dat", 1, 30, 300, (1024, 1024), 8, "frame"),
    ("an_obscura%02d.dat", 1, 6, 340, (1024, 1024), 8, "obscura"),
    ("an_lierr%02d.dat", 1, 10, 680, (1024, 1024), 8, "leak"),
    # group "Addon/textures_cd0"
    ("cd0_flag%02d.dat", 1, 32, 360, (1024, 768), 8, "flag"),
    ("cd0_motiv_%02d.dat", 1, 10, 420, (1024, 768), 8, "motif"),
    # group "Addon/textures_cd2"
    ("cd2_hwmotiv%02d.dat", 1, 18, 480, (1024, 1024), 8, "motif"),
    # light textures
    ("li_glow%02d.dat", 1, 12, 600, [(s, s) for s in SQUARE_GLOWS], 8, "glow"),
    ("li_border%02d.dat", 1, 10, 630, (1000, 1000), 8, "lightborder"),
    ("li_lierr%02d.dat", 1, 10, 680, (1024, 1024), 8, "leak"),
    ("li_firework%02d.dat", 1, 18, 720, (512, 512), 8, "firework"),
    ("li_spot%02d.dat", 1, 8, 760, (600, 600), 8, "spot"),
    # lens apertures of the bokeh blurs (groups "Addon/textures_an" and "Addon/textures_li")
    ("an_Bokeh%02d.dat", 1, 32, 68, (64, 64), 16, "aperture"),
    ("li_bokeh%02d.dat", 1, 18, 660, (64, 64), 16, "aperture"),
    # weather and sky: the snow flake atlas, the moon, the fog structures
    ("nat_snow.dat", 1, 1, 32, (576, 640), 16, "snow"),
    ("nat_moon.dat", 1, 1, 1, (1000, 1000), 8, "moon"),
    ("nat_fog%02d.dat", 1, 8, 520, (512, 512), 8, "fog"),
    # always loaded
    ("gr_grain%02d.dat", 1, 18, 900, (64, 64), 16, "grain"),
]


def files():
    """(slot, name, width, height, bits, kind, index within its row) of every file, in load order."""
    out = []
    for pattern, first, count, slot, size, bits, kind in TEXTURES:
        for k in range(count):
            w, h = size[k] if isinstance(size, list) else size
            name = pattern % (first + k) if "%" in pattern else pattern
            out.append((slot + k, name, w, h, bits, kind, k))
    return out


# ---------------------------------------------------------------------------------------------
# Building blocks. Pictures are float arrays 0..1 of shape (h, w); every noise is periodic, so the
# textures the operators repeat have no seams.

def grid(w, h):
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    return x, y


def periodic_noise(rng, w, h, cycles):
    """Smooth noise whose features repeat about `cycles` times across the picture, 0..1."""
    white = rng.standard_normal((h, w)).astype(np.float32)
    fy = np.fft.fftfreq(h)[:, None] * h
    fx = np.fft.rfftfreq(w)[None, :] * w
    falloff = np.exp(-(fx * fx + fy * fy) / (2.0 * cycles * cycles))
    field = np.fft.irfft2(np.fft.rfft2(white) * falloff, s=(h, w))
    return normalised(field)


def normalised(a):
    lo, hi = float(a.min()), float(a.max())
    return ((a - lo) / (hi - lo if hi > lo else 1.0)).astype(np.float32)


def slopes(height):
    """Central differences with wrap-around (texels per texel)."""
    dx = (np.roll(height, -1, axis=1) - np.roll(height, 1, axis=1)) * 0.5
    dy = (np.roll(height, -1, axis=0) - np.roll(height, 1, axis=0)) * 0.5
    return dx, dy


def grey(v):
    return v, v, v


def cells(rng, w, h, n):
    """Distances to the nearest and second nearest of n random points, wrapping around."""
    px = rng.uniform(0, w, n).astype(np.float32)
    py = rng.uniform(0, h, n).astype(np.float32)
    x, y = grid(w, h)
    d1 = np.full((h, w), 1e9, np.float32)
    d2 = np.full((h, w), 1e9, np.float32)
    for i in range(n):
        dx = np.abs(x - px[i])
        dy = np.abs(y - py[i])
        dx = np.minimum(dx, w - dx)
        dy = np.minimum(dy, h - dy)
        d = np.sqrt(dx * dx + dy * dy)
        d2 = np.where(d < d1, d1, np.minimum(d2, d))
        d1 = np.minimum(d1, d)
    return d1, d2


def normal_map(height, largest):
    """Red and blue of a normal map read as nx = 8 - 16 red, ny = 8 - 16 blue; the steepest slope of
    the height gets |n| = largest (about 1 for a gentle surface)."""
    dx, dy = slopes(height)
    scale = largest / max(1e-6, float(np.abs(dx).max()), float(np.abs(dy).max()))
    return (8.0 - dx * scale) / 16.0, (8.0 - dy * scale) / 16.0


def hsv(hue, sat, val):
    """Colour of hue (0..1), saturation and value, each an array or a number."""
    hue = np.asarray(hue, np.float32) % 1.0
    k = lambda n: (n + hue * 6.0) % 6.0
    f = lambda n: val - val * sat * np.clip(np.minimum(k(n), 4.0 - k(n)), 0.0, 1.0)
    return f(5.0), f(3.0), f(1.0)


# ---------------------------------------------------------------------------------------------
# Kinds of content. Each returns (red, green, blue) arrays for a w x h texture.

def fabric(rng, w, h, k):  # green: height of a woven cloth
    period = [8, 16, 12, 32, 8, 16, 24][k % 7]
    x, y = grid(w, h)
    fx = (x % period) / period
    fy = (y % period) / period
    over = ((x // period + y // period) % 2) == 0
    warp = np.sin(np.pi * fx)
    weft = np.sin(np.pi * fy)
    height = np.where(over, 0.55 + 0.45 * warp * (0.6 + 0.4 * weft), 0.55 + 0.45 * weft * (0.6 + 0.4 * warp))
    return grey(normalised(height + 0.15 * periodic_noise(rng, w, h, 40)))


def crack(rng, w, h, k):  # green: height, cracks deep
    d1, d2 = cells(rng, w, h, 12 + 6 * k)
    edge = np.clip((d2 - d1) / (2.0 + k % 3), 0.0, 1.0)
    return grey(normalised(0.75 * edge + 0.25 * periodic_noise(rng, w, h, 30)))


def linen(rng, w, h, k):  # green: height of fine threads
    x, y = grid(w, h)
    period = 3 + k % 3
    threads = 0.5 + 0.25 * np.sin(2 * np.pi * x / period) + 0.25 * np.sin(2 * np.pi * y / period)
    return grey(normalised(threads * (0.7 + 0.3 * periodic_noise(rng, w, h, 60)) + 0.2 * periodic_noise(rng, w, h, 12)))


def stone(rng, w, h, k):  # green: height of a rough stone
    d1, _ = cells(rng, w, h, 6 + k % 10)
    rough = periodic_noise(rng, w, h, 8) * 0.5 + periodic_noise(rng, w, h, 40) * 0.3 + periodic_noise(rng, w, h, 120) * 0.2
    return grey(normalised(rough + 0.3 * normalised(-d1)))


def paper(rng, w, h, k):  # red and blue: shift, green: brightness
    fibres = periodic_noise(rng, w, h, 90 + 10 * k)
    dx, dy = slopes(periodic_noise(rng, w, h, 25))
    scale = 0.08 / max(1e-6, float(np.abs(dx).max()), float(np.abs(dy).max()))
    return 0.5 + dx * scale, 0.8 + 0.2 * fibres, 0.5 + dy * scale


def metal(rng, w, h, k):  # red and blue: normal map, green: height
    brushed = np.fft.irfft2(np.fft.rfft2(rng.standard_normal((h, w))) *
                            np.exp(-(np.fft.rfftfreq(w)[None, :] * w) ** 2 / 2.0 -
                                   (np.fft.fftfreq(h)[:, None] * h / (4.0 + 4 * k)) ** 2 / 2.0), s=(h, w))
    height = normalised(0.6 * normalised(brushed) + 0.4 * periodic_noise(rng, w, h, 6))
    r, b = normal_map(height, 1.0)
    return r, 0.6 + 0.4 * height, b


def wave(rng, w, h, k):  # red and blue: normal map of a water surface, green: its height
    x, y = grid(w, h)
    height = np.zeros((h, w), np.float32)
    for _ in range(6 + 2 * k):
        fx, fy = rng.integers(-9, 10, 2)
        height += np.sin(2 * np.pi * (fx * x / w + fy * y / h) + rng.uniform(0, 2 * np.pi)) / (1 + math.hypot(fx, fy))
    height = normalised(height)
    r, b = normal_map(height, 0.6)
    return r, height, b


def structure(rng, w, h, k):  # red and blue: slopes of pebbled glass (0.5 flat, nx = 2 - 4 red), green: height
    n = 90
    d1, _ = cells(rng, w, h, n)
    r = 0.8 * math.sqrt(w * h / n)  # about the largest distance inside a cell
    domes = np.cos(0.5 * np.pi * np.minimum(d1 / r, 1.0)) ** 2
    height = normalised(domes + 0.08 * periodic_noise(rng, w, h, 60))
    dx, dy = slopes(height)
    steep = float(np.percentile(np.abs(np.concatenate([dx.ravel(), dy.ravel()])), 99.5))
    scale = 0.35 / max(1e-6, steep)
    return np.clip(0.5 + dx * scale, 0.05, 0.95), height, np.clip(0.5 + dy * scale, 0.05, 0.95)


def puzzle(rng, w, h, k):  # red and blue: slopes of the pieces' surface (a = red - 0.5, b = blue - 0.5)
    nx, ny = max(2, round(w / 256)), max(2, round(h / 256))
    cw, ch = w / nx, h / ny
    x, y = grid(w, h)
    tab = lambda t: np.exp(-((t - 0.5) / 0.12) ** 2) * 0.22  # a knob in the middle of each edge
    signs_v = rng.choice([-1.0, 1.0], (nx + 1, ny))
    signs_h = rng.choice([-1.0, 1.0], (ny + 1, nx))
    col, row = np.floor(x / cw).astype(int), np.floor(y / ch).astype(int)
    fx, fy = x / cw - col, y / ch - row
    dist = np.full((h, w), 1e9, np.float32)
    for off in (0, 1):  # the piece's left/right and top/bottom edges, knobs pushed in or out
        ci = np.clip(col + off, 0, nx)
        edge_x = (col + off + signs_v[ci, np.clip(row, 0, ny - 1)] * tab(fy)) * cw
        dist = np.minimum(dist, np.abs(x - edge_x))
        ri = np.clip(row + off, 0, ny)
        edge_y = (row + off + signs_h[ri, np.clip(col, 0, nx - 1)] * tab(fx)) * ch
        dist = np.minimum(dist, np.abs(y - edge_y))
    height = np.clip(dist / 6.0, 0.0, 1.0)
    dx, dy = slopes(height)
    return np.clip(0.5 + 2.0 * dx, 0, 1), height, np.clip(0.5 + 2.0 * dy, 0, 1)


def vignette(rng, w, h, k):  # green: brightness, dark towards the edges
    x, y = grid(w, h)
    u, v = (x / (w - 1) - 0.5) * 2, (y / (h - 1) - 0.5) * 2
    p = 2.0 + k % 5
    r = (np.abs(u) ** p + np.abs(v * (1.0 + 0.05 * (k % 3))) ** p) ** (1.0 / p)
    g = np.clip(1.15 - r * (0.9 + 0.02 * k), 0.0, 1.0) ** (1.0 + 0.1 * (k % 4))
    return grey(np.clip(g * (0.92 + 0.08 * periodic_noise(rng, w, h, 20)), 0.0, 1.0))


def obscura(rng, w, h, k):  # red: the room's own brightness, green: depth and shade
    x, y = grid(w, h)
    u, v = x / (w - 1) - 0.5, y / (h - 1) - 0.5
    back = 0.18 + 0.04 * k
    depth = np.clip((np.maximum(np.abs(u), np.abs(v)) - back) / (0.5 - back), 0.0, 1.0)
    walls = 0.15 + 0.35 * periodic_noise(rng, w, h, 30) * (depth > 0)
    window = (np.abs(u + 0.3) < 0.06) & (np.abs(v + 0.05) < 0.12) & (depth > 0)
    room = np.where(window, 0.9, walls)
    return room, depth, 0.5 * room


def frame(rng, w, h, k):  # colour picture: white inside, a film or picture frame around it
    x, y = grid(w, h)
    u, v = np.abs(x / (w - 1) - 0.5), np.abs(y / (h - 1) - 0.5)
    border = 0.05 + 0.005 * (k % 8)
    inside = (u < 0.5 - border) & (v < 0.5 - border - 0.06 * (k % 2))
    colour = np.array(hsv(rng.uniform(), 0.4, 0.15 + 0.1 * (k % 3)))
    r, g, b = [np.where(inside, 1.0, c) for c in colour]
    if k % 2:  # a film strip: sprocket holes along the top and bottom
        holes = ((x % 64) > 20) & ((x % 64) < 44) & (v > 0.5 - 0.04) & (v < 0.5 - 0.015)
        r, g, b = [np.where(holes, 0.95, c) for c in (r, g, b)]
    return r, g, b


def motif(rng, w, h, k):  # colour picture on white: what the motif multiplies stays where it is white
    x, y = grid(w, h)
    r, g, b = np.ones((h, w), np.float32), np.ones((h, w), np.float32), np.ones((h, w), np.float32)
    for _ in range(5 + k % 4):
        cx, cy, rad = rng.uniform(0.15, 0.85) * w, rng.uniform(0.15, 0.85) * h, rng.uniform(0.05, 0.15) * min(w, h)
        disc = (x - cx) ** 2 + (y - cy) ** 2 < rad * rad
        c = hsv(rng.uniform(), rng.uniform(0.5, 1.0), rng.uniform(0.2, 0.9))
        r, g, b = np.where(disc, c[0], r), np.where(disc, c[1], g), np.where(disc, c[2], b)
    return r, g, b


def flag(rng, w, h, k):  # colour picture: three stripes, every fourth with a cross
    x, y = grid(w, h)
    colours = [hsv(rng.uniform(), rng.uniform(0.6, 1.0), rng.uniform(0.5, 1.0)) for _ in range(3)]
    band = np.clip(((y if k % 2 else x) / (h if k % 2 else w) * 3).astype(int), 0, 2)
    r, g, b = [np.choose(band, [c[i] for c in colours]).astype(np.float32) for i in range(3)]
    if k % 4 == 3:
        cross = (np.abs(x - 0.4 * w) < 0.06 * h) | (np.abs(y - 0.5 * h) < 0.06 * h)
        r, g, b = [np.where(cross, 1.0, c) for c in (r, g, b)]
    return r, g, b


def tone(rng, w, h, k):  # a small colour tile: two hues blending across it
    x, y = grid(w, h)
    t = normalised(x + y * rng.uniform(0.2, 1.0) + 40 * periodic_noise(rng, w, h, 3))
    hue = (k / 32.0) + 0.15 * t
    return hsv(hue, 0.35 + 0.5 * t, 0.6 + 0.3 * (1 - t))


def grain(rng, w, h, k):  # green: one photographed grain clump, bright in the middle
    x, y = grid(w, h)
    r = np.hypot(x - w / 2, y - h / 2) / (w / 2)
    blob = np.exp(-(r / (0.35 + 0.02 * k)) ** 2) * (0.6 + 0.4 * periodic_noise(rng, w, h, 6))
    return grey(normalised(blob))


def dust(rng, w, h, k):  # 4 x 4 cells of 128 x 128; dust where green <= 64999, clean white elsewhere
    x, y = grid(w, h)
    g = np.ones((h, w), np.float32)
    for cy in range(0, h, 128):
        for cx in range(0, w, 128):
            for _ in range(3 + (k + cx // 128) % 4):
                px, py = cx + rng.uniform(16, 112), cy + rng.uniform(16, 112)
                rad = rng.uniform(1.5, 6.0)
                speck = (x - px) ** 2 + (y - py) ** 2 < rad * rad
                g = np.where(speck, rng.uniform(0.1, 0.8), g)
            ang, px, py = rng.uniform(0, np.pi), cx + 64, cy + 64  # one hair across the cell
            d = np.abs((x - px) * np.sin(ang) - (y - py) * np.cos(ang))
            along = np.abs((x - px) * np.cos(ang) + (y - py) * np.sin(ang))
            g = np.where((d < 0.8) & (along < 50) & (x >= cx) & (x < cx + 128) & (y >= cy) & (y < cy + 128), 0.3, g)
    return grey(g)


def light(rng, w, h, k):  # a coloured light: soft blobs on black
    x, y = grid(w, h)
    out = [np.zeros((h, w), np.float32) for _ in range(3)]
    for _ in range(2 + k % 3):
        cx, cy, s = rng.uniform(0.2, 0.8) * w, rng.uniform(0.2, 0.8) * h, rng.uniform(0.1, 0.3) * w
        blob = np.exp(-((x - cx) ** 2 + (y - cy) ** 2) / (2 * s * s))
        c = hsv(rng.uniform(0.0, 0.2), rng.uniform(0.2, 0.7), 1.0)
        out = [o + blob * ci for o, ci in zip(out, c)]
    return tuple(np.clip(o, 0.0, 1.0) for o in out)


def glow(rng, w, h, k):  # a round glow, brightest in the middle
    x, y = grid(w, h)
    r = np.hypot(x - w / 2, y - h / 2) / (w / 2)
    g = np.clip(1.0 - r, 0.0, 1.0) ** (1.5 + 0.2 * k)
    return hsv(rng.uniform(0.0, 0.15), 0.4, g)


def lightborder(rng, w, h, k):  # light along the picture's edges, dark in the middle
    x, y = grid(w, h)
    d = np.minimum(np.minimum(x, w - 1 - x), np.minimum(y, h - 1 - y)) / (0.25 * min(w, h))
    g = np.clip(1.0 - d, 0.0, 1.0) ** 2 * (0.7 + 0.3 * periodic_noise(rng, w, h, 6))
    return hsv(rng.uniform(0.0, 0.1), 0.5, g)


def leak(rng, w, h, k):  # a light leak: a coloured streak entering from one side
    x, y = grid(w, h)
    side = [x / w, 1 - x / w, y / h, 1 - y / h][k % 4]
    g = np.clip(1.0 - side * (2.0 + k % 3), 0.0, 1.0) ** 2 * (0.6 + 0.4 * periodic_noise(rng, w, h, 4))
    return hsv(rng.uniform(0.95, 1.1), 0.7, g)


def firework(rng, w, h, k):  # bright streaks bursting from the centre, on black
    x, y = grid(w, h)
    ang = np.arctan2(y - h / 2, x - w / 2)
    r = np.hypot(x - w / 2, y - h / 2) / (w / 2)
    rays = np.clip(np.cos(ang * (12 + 2 * k)), 0, 1) ** 20 * np.exp(-((r - 0.6) / 0.3) ** 2)
    return hsv(rng.uniform(), 0.6, np.clip(rays * 1.5, 0, 1))


def spot(rng, w, h, k):  # a soft round spot of light
    x, y = grid(w, h)
    r = np.hypot(x - w / 2, y - h / 2) / (w / 2)
    g = np.clip((0.8 - r) / (0.1 + 0.05 * k), 0.0, 1.0)
    return hsv(0.1, 0.15, g)


def scene(rng, w, h, k):  # a second exposure: sky, hills and a sun
    x, y = grid(w, h)
    sky = hsv(0.58 + 0.02 * (k % 4), 0.5 * (1 - y / h), 0.9 - 0.3 * y / h)
    hill = y > h * (0.6 + 0.1 * np.sin(2 * np.pi * (x / w * (1 + k % 3)) + k))
    ground = hsv(0.3, 0.6, 0.3 + 0.2 * periodic_noise(rng, w, h, 20))
    sun = np.hypot(x - 0.7 * w, y - 0.3 * h) < 0.08 * w
    return tuple(np.where(sun, 1.0, np.where(hill, gc, sc)) for sc, gc in zip(sky, ground))


def brushstamp(rng, w, h, k):  # green: the mask of one brush stamp, bristles in a soft irregular outline
    x, y = grid(w, h)
    u, v = (x + 0.5) / w * 2.0 - 1.0, (y + 0.5) / h * 2.0 - 1.0
    angle = np.pi * (k % 8) / 8.0 + rng.uniform(-0.2, 0.2)
    along = u * np.cos(angle) + v * np.sin(angle)
    across = -u * np.sin(angle) + v * np.cos(angle)
    stretch = [1.0, 1.4, 1.8, 2.4][(k // 8) % 4]  # round dabs first, long flat strokes last
    radius = np.hypot(along / 0.95, across * stretch / 0.95)
    theta = np.arctan2(across, along)
    edge = 0.78 + sum(rng.uniform(0.02, 0.08) * np.cos(n * theta + rng.uniform(0, 2 * np.pi)) for n in range(2, 7))
    outline = np.clip((edge - radius) / 0.22, 0.0, 1.0)
    outline = outline * outline * (3.0 - 2.0 * outline)
    line = np.clip(((across + 1.0) * 0.5 * (w - 1)).astype(int), 0, w - 1)
    bristles = rng.uniform(0.35, 1.0, w)[line] * (0.85 + 0.15 * np.cos(along * np.pi * rng.uniform(2, 6)))
    return grey(np.clip(outline * bristles, 0.0, 1.0))


def chalkpaper(rng, w, h, k):  # green: the grain of a chalk paper, bright tops with dark pits
    fine = periodic_noise(rng, w, h, [140, 90, 60, 200][k % 4])
    coarse = periodic_noise(rng, w, h, [30, 18, 12, 40][k % 4])
    tooth = normalised(0.6 * fine + 0.4 * coarse)
    if k % 4 == 2:  # laid paper: fine ribs across the sheet
        _, y = grid(w, h)
        tooth = normalised(tooth + 0.35 * np.sin(2 * np.pi * y / 8.0))
    return grey(np.clip(0.15 + 0.85 * tooth ** 0.6, 0.0, 1.0))


def aperture(rng, w, h, k):  # green: a lens opening on black, round, bladed, ring or star, edges soft or hard
    x, y = grid(w, h)
    u, v = x - (w - 1) / 2, y - (h - 1) / 2
    r = np.hypot(u, v)
    ang = np.arctan2(v, u) + rng.uniform(0, 2 * np.pi)
    R = 0.45 * min(w, h)
    shape = k % 8
    if shape == 0 or shape == 6:  # round; the ring is a round opening with a dark middle
        edge = np.full((h, w), R, np.float32)
    elif shape == 7:  # a star of five points
        edge = R * (0.55 + 0.45 * np.abs(np.cos(2.5 * ang)) ** 2)
    else:  # a polygon of 5 to 9 blades
        n = 4 + shape
        sector = np.mod(ang, 2 * np.pi / n) - np.pi / n
        edge = R * np.cos(np.pi / n) / np.cos(sector)
    soft = [0.8, 2.5, 5.0, 1.5][(k // 8) % 4]  # edge width in texels
    g = np.clip((edge - r) / soft + 0.5, 0.0, 1.0)
    if shape == 6:
        g *= np.clip((r - 0.6 * R) / soft + 0.5, 0.0, 1.0)
    if (k // 8) % 2 == 1:  # a brighter rim, as many lenses draw their highlights
        g *= 0.75 + 0.25 * np.clip(r / R, 0.0, 1.0) ** 4
    return grey(g)


def cubes(rng, w, h, k):  # eight isometric cubes down the strip; red 0 outside, 65535 shading 1.5
    """The cube of size s (1..8) fills the hexagon of a cell of half-width t = 2 s + 1 from texel row
    64 (s - 1): its corners (t, 0), (2t, s), (2t, 2t - s), (t, 2t), (0, 2t - s), (0, s), so the cubes
    of the shifted rows, 2t - s apart, close up. Top face light, left face plain, right face dark."""
    out = [np.zeros((h, w), np.float32) for _ in range(3)]
    for s in range(1, 9):
        t = 2 * s + 1
        top = 64 * (s - 1)
        y, x = np.mgrid[0:2 * t, 0:2 * t].astype(np.float32) + 0.5
        slope = s / t
        upper = np.where(x < t, s - slope * x, slope * (x - t))  # the top edges
        lower = np.where(x < t, 2 * t - s + slope * x, 2 * t - slope * (x - t))  # the bottom edges
        inside = (y >= upper) & (y <= lower)
        centre = np.where(x < t, s + slope * x, 2 * s - slope * (x - t))  # the top face's lower edges
        face_top = inside & (y < centre)
        face_left = inside & ~face_top & (x < t)
        face_right = inside & ~face_top & (x >= t)
        shade = (np.where(face_top, 1.3, 0.0) + np.where(face_left, 1.0, 0.0) + np.where(face_right, 0.65, 0.0))
        shade = shade * (1.0 - 0.08 * y / (2 * t))  # a little darker towards the bottom
        tint = (1.0, 0.98, 0.95)
        for c in range(3):
            out[c][top:top + 2 * t, 0:2 * t] = np.where(inside, np.maximum(shade * tint[c] / 1.5, 1.0 / 65535), 0.0)
    return tuple(out)


def theme(rng, w, h, k):  # 6 x 6 small pictures: leaves (k 0), stones (k 1), fabrics (k 2 and 3)
    n = 6
    cw, ch = w // n, h // n
    y, x = np.mgrid[0:ch, 0:cw].astype(np.float32)
    u, v = (x + 0.5) / cw - 0.5, (y + 0.5) / ch - 0.5
    out = [np.zeros((h, w), np.float32) for _ in range(3)]
    for cell in range(n * n):
        hue = rng.uniform(0, 1)
        light = 0.25 + 0.7 * (cell % 9) / 8.0  # every brightness several times
        noise = periodic_noise(rng, cw, ch, 6)
        if k == 0:  # a leaf on ground: ellipse turned by a random angle, midrib and veins
            a = rng.uniform(0, np.pi)
            p, q = u * np.cos(a) + v * np.sin(a), -u * np.sin(a) + v * np.cos(a)
            leaf = (p / 0.45) ** 2 + (q / (0.2 + 0.1 * rng.uniform())) ** 2 < 1.0
            veins = (np.abs(q) < 0.015) | (np.abs(np.sin(40 * (p - 0.8 * np.abs(q)))) < 0.12)
            lh = [0.28, 0.22, 0.12, 0.06, 0.02][cell % 5] + 0.03 * (hue - 0.5)
            lc = hsv(lh, 0.75, light * (0.85 + 0.15 * noise) * np.where(veins, 0.8, 1.0))
            gc = hsv(0.1 + 0.05 * hue, 0.4, (0.55 + 0.35 * noise) * light)
            rgb = [np.where(leaf, lc[c], gc[c]) for c in range(3)]
        elif k == 1:  # a rounded stone on gravel, lit from the top left
            e = 2.5 + 2.0 * rng.uniform()
            rx, ry = 0.3 + 0.15 * rng.uniform(), 0.25 + 0.15 * rng.uniform()
            d = (np.abs(u / rx) ** e + np.abs(v / ry) ** e) ** (1.0 / e)
            stone = d < 1.0
            dome = np.sqrt(np.clip(1.0 - d * d, 0.0, 1.0))
            lit = np.clip(0.45 + 0.55 * dome - 0.6 * (u + v), 0.1, 1.2)
            sc = hsv(0.05 + 0.1 * hue, 0.15 + 0.3 * rng.uniform(), np.clip(light * lit * (0.8 + 0.2 * noise), 0, 1))
            gc = grey(np.clip((0.2 + 0.5 * periodic_noise(rng, cw, ch, 16)) * light, 0, 1))
            rgb = [np.where(stone, sc[c], gc[c]) for c in range(3)]
        else:  # woven cloth: stripes, checks or a tartan of two colours
            period = [4, 6, 8, 12][cell % 4]
            kind = cell % 3
            a = hsv(hue, 0.7, light)
            b = hsv(hue + 0.35, 0.5, light * 0.6)
            if kind == 0:
                m = (x // period) % 2 == 0
            elif kind == 1:
                m = ((x // period) + (y // period)) % 2 == 0
            else:
                m = ((x // period) % 3 == 0) | ((y // (period + 2)) % 3 == 0)
            thread = 0.85 + 0.15 * np.sin(np.pi * (x + y) / 2.0) ** 2
            rgb = [np.where(m, a[c], b[c]) * thread for c in range(3)]
        r0, c0 = (cell // n) * ch, (cell % n) * cw
        for c in range(3):
            out[c][r0:r0 + ch, c0:c0 + cw] = np.clip(np.broadcast_to(rgb[c], (ch, cw)), 0.0, 1.0)
    return tuple(out)


def bubble(rng, w, h, k):  # a soap bubble on black: iridescent thin-film rings, a bright rim and a highlight
    x, y = grid(w, h)
    u, v = (x + 0.5) / w * 2.0 - 1.0, (y + 0.5) / h * 2.0 - 1.0
    r = np.hypot(u, v)
    inside = np.clip((0.97 - r) / 0.03, 0.0, 1.0)
    film = r * r * (3.0 + k) + 0.4 * periodic_noise(rng, w, h, 3) + 0.15 * k
    hue = np.mod(film, 1.0)
    rim = np.clip((r - 0.6) / 0.37, 0.0, 1.0) ** 3
    light = np.clip(1.0 - np.hypot(u + 0.35, v + 0.4) / 0.22, 0.0, 1.0) ** 2
    val = np.clip(0.03 + 0.8 * rim + light, 0.0, 1.0) * inside  # a thin film: dark inside, bright at the rim
    red, green, blue = hsv(hue, 0.65 * (1.0 - light), val)
    return tuple(np.clip(c + light * inside, 0.0, 1.0) for c in (red, green, blue))


def snow(rng, w, h, k):  # green: 8 flake shapes x 10 depth levels in 64 x 64 cells, then a column of 10 masks
    cell = 64
    out = np.zeros((h, w), np.float32)
    cx, cy = grid(cell, cell)
    cx, cy = cx - 31.5, cy - 31.5
    for d in range(10):
        o = 3 * d
        half = (cell - 2 * o) / 2.0  # the window [o, 64 - o) the flake covers at level d
        blur = 1.0 + 0.35 * (9 - d)  # near flakes (level 0) are soft, far ones small and crisp
        for a in range(8):
            rr = np.hypot(cx, cy) / max(0.45 * half, 1.0)  # a flake takes the middle of its window
            ang = np.arctan2(cy, cx) + a * 0.4
            arms = 0.55 + 0.45 * np.abs(np.cos(3.0 * ang)) ** (2 + a % 3)
            disc = 0.3 + 0.1 * (a - 4)  # shapes 4 .. 7: round flakes of growing size
            g = np.clip((np.where(a < 4, arms, disc) - rr) * half / blur, 0.0, 1.0)
            out[d * cell:(d + 1) * cell, a * cell:(a + 1) * cell] = g
        mask = periodic_noise(rng, cell, cell, 4)
        fade = np.clip(1.0 - np.hypot(cx, cy) / 31.5, 0.0, 1.0)
        out[d * cell:(d + 1) * cell, 8 * cell:9 * cell] = np.clip((mask - 0.35) / 0.65, 0.0, 1.0) * fade  # sparse soft spots
    return grey(out)


def moon(rng, w, h, k):  # the moon's face: grey plains, darker seas and craters with bright rims
    x, y = grid(w, h)
    ground = 0.55 + 0.2 * periodic_noise(rng, w, h, 6) - 0.25 * (periodic_noise(rng, w, h, 2) > 0.62)
    shade = np.zeros((h, w), np.float32)
    for _ in range(90):
        px, py, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.004, 0.06) * w
        d = np.hypot(x - px, y - py) / r
        shade += np.where(d < 1.0, -0.18 * (1.0 - d * d), 0.0) + np.where(np.abs(d - 1.0) < 0.12, 0.15, 0.0)
    return grey(np.clip(ground + shade + 0.05 * periodic_noise(rng, w, h, 60), 0.05, 1.0))


def fog(rng, w, h, k):  # green: the structure of a fog bank, soft billows repeating across the tile
    coarse = periodic_noise(rng, w, h, [3, 4, 6, 2, 5, 8, 3, 4][k % 8])
    fine = periodic_noise(rng, w, h, [12, 16, 24, 10, 20, 30, 8, 40][k % 8])
    return grey(np.clip(0.2 + 0.8 * normalised(0.7 * coarse + 0.3 * fine), 0.0, 1.0))


DRAW = {
    "fabric": fabric, "crack": crack, "linen": linen, "stone": stone, "paper": paper, "metal": metal,
    "wave": wave, "puzzle": puzzle, "vignette": vignette, "obscura": obscura, "frame": frame, "motif": motif,
    "flag": flag, "tone": tone, "grain": grain, "dust": dust, "light": light, "glow": glow,
    "lightborder": lightborder, "leak": leak, "firework": firework, "spot": spot, "scene": scene,
    "structure": structure, "aperture": aperture, "cubes": cubes, "theme": theme,
    "brushstamp": brushstamp, "chalkpaper": chalkpaper,
    "bubble": bubble, "snow": snow, "moon": moon, "fog": fog,
}


def draw(path, name, w, h, kind, k, seed):
    rng = np.random.default_rng([seed, zlib.crc32(name.encode())])
    channels = DRAW[kind](rng, w, h, k)
    rgb = np.stack([np.broadcast_to(np.asarray(c, np.float32), (h, w)) for c in channels], axis=-1)
    samples = np.clip(np.rint(rgb * 65535.0), 0, 65535).astype("<u2")
    tmp = path + ".part"
    samples.tofile(tmp)
    os.replace(tmp, path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(root, "build", "release", "share", "brelvio", "textures"))
    ap.add_argument("--seed", type=int, default=20261218)
    ap.add_argument("--list", action="store_true", help="print the files without drawing them")
    ap.add_argument("--slot", type=int, help="the file slot N holds")
    ap.add_argument("--report", action="store_true", help='print "drawn NAME" after each file drawn')
    ap.add_argument("names", nargs="*", help="file names or shell patterns (all files when none)")
    a = ap.parse_args()

    chosen = files()
    if a.slot is not None:
        chosen = [f for f in chosen if f[0] == a.slot][-1:]
        if not chosen:
            print("no texture file for slot %d" % a.slot, file=sys.stderr)
            return 1
    if a.names:
        chosen = [f for f in chosen if any(fnmatch.fnmatchcase(f[1], p) for p in a.names)]
        if not chosen:
            print("no texture file matches %s" % " ".join(a.names), file=sys.stderr)
            return 1
    if not a.list:
        os.makedirs(a.out, exist_ok=True)
    total = 0
    for slot, name, w, h, bits, kind, k in chosen:
        path = os.path.join(a.out, name)
        total += w * h * 6
        if not a.list and not (os.path.isfile(path) and os.path.getsize(path) == w * h * 6):
            draw(path, name, w, h, kind, k, a.seed)
            if a.report:
                print("drawn %s" % name, flush=True)
        if a.list or a.slot is not None:
            print("%d %s %d %d %d %s" % (slot, name, w, h, bits, path))
    if a.list and not a.names and a.slot is None:
        print("%d files, %.2f GiB" % (len(chosen), total / 2.0 ** 30))
    return 0


if __name__ == "__main__":
    sys.exit(main())
