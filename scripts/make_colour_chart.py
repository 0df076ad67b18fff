#!/usr/bin/python3
"""Draws the colour chart of the hue and palette renders as a 16-bit RGB PNG (1024 x 768):

- top left, a hue wheel: hue by angle, saturation by radius, value 0.9, on mid grey;
- top right, saturation steps: six rows (hues 0, 60, ..., 300 degrees), eight columns of
  saturation 0 to 1 at value 0.8;
- a grey ramp from black to white across the width;
- four skin patches, pale to dark, each with a shaded half.

usage: make_colour_chart.py OUT.png
Run at build time; the chart is not committed.
"""
import struct
import sys
import zlib

import numpy as np

W, H = 1024, 768


def hsv_to_rgb(h, s, v):
    """Hexcone model, h in degrees, arrays of any shape; returns (..., 3) in 0..1."""
    h = np.mod(h, 360.0) / 60.0
    i = np.floor(h).astype(int) % 6
    f = h - np.floor(h)
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    table = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)]
    out = np.zeros(np.shape(h) + (3,))
    for k, (r, g, b) in enumerate(table):
        m = i == k
        out[..., 0] = np.where(m, r, out[..., 0])
        out[..., 1] = np.where(m, g, out[..., 1])
        out[..., 2] = np.where(m, b, out[..., 2])
    return out


def chart():
    img = np.full((H, W, 3), 0.5)
    # Hue wheel.
    y, x = np.mgrid[0:512, 0:512] + 0.5
    dx, dy = x - 256, 256 - y
    r = np.hypot(dx, dy) / 240
    wheel = hsv_to_rgb(np.degrees(np.arctan2(dy, dx)), np.clip(r, 0, 1), np.full_like(r, 0.9))
    img[0:512, 0:512] = np.where((r <= 1)[..., None], wheel, img[0:512, 0:512])
    # Saturation steps.
    for row in range(6):
        for col in range(8):
            y0, x0 = row * 85 + 1, 512 + col * 64
            img[y0:y0 + 83, x0 + 1:x0 + 63] = hsv_to_rgb(np.array(row * 60.0), np.array(col / 7), np.array(0.8))
    # Grey ramp.
    img[512:640] = np.linspace(0, 1, W)[None, :, None]
    # Skin patches (8-bit sRGB tones), the lower half shaded to 60 %.
    skins = [(255, 219, 172), (224, 172, 105), (198, 134, 66), (141, 85, 36)]
    for k, tone in enumerate(skins):
        c = np.array(tone) / 255.0
        img[640:704, k * 256:(k + 1) * 256] = c
        img[704:768, k * 256:(k + 1) * 256] = c * np.linspace(1, 0.6, 64)[:, None, None]
    return np.clip(np.round(img * 65535), 0, 65535).astype('>u2')


def write_png16(path, pixels):
    h, w, _ = pixels.shape
    raw = b''.join(b'\0' + pixels[y].tobytes() for y in range(h))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 16, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 6)))
        f.write(chunk(b'IEND', b''))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_png16(sys.argv[1], chart())
