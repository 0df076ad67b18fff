#!/usr/bin/python3
"""Draws the start screen's background picture resources/data/images/back.png: how to begin, without words
(it is the same picture in every language). On the left the two ways to hand the program a bracket: three
exposures dragged in with the pointer, or the tool bar's button for loading an exposure series (its icon
drawn by scripts/make_icons.py) clicked; both lead, on the right, to the program's window showing the one
merged picture.

Shapes are drawn at 3x and reduced, as the icons are. Needs python3-pil. Run it again after changing a
shape; the PNG is committed. Usage: scripts/make_start_picture.py [output.png]
"""
import math
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons  # noqa: E402  (the tool bar's icon, drawn exactly as the program shows it)

W, H = 760, 270
SS = 3

TOP, BOTTOM = (0x2A, 0x2D, 0x34), (0x15, 0x16, 0x1A)
FRAMES = [(0x4A, 0x52, 0x60), (0x7A, 0x86, 0x98), (0xC8, 0xD2, 0xE0)]  # dark, middle, bright exposure
ACCENT = (0xF2, 0xB1, 0x4C)
SKY, GROUND = (0xF6, 0xC9, 0x7A), (0x5B, 0x7F, 0x4E)
LINE = (0x8A, 0x94, 0xA4)
INK = (0x18, 0x18, 0x1C)
BUTTON, BUTTON_EDGE = (0x3C, 0x3F, 0x46), (0x6A, 0x6E, 0x78)
WINDOW, WINDOW_BAR = (0x24, 0x26, 0x2C), (0x33, 0x36, 0x3D)


def s(v):
    return int(round(v * SS))


def box(d, x0, y0, x1, y1, fill=None, outline=None, width=1, radius=0):
    d.rounded_rectangle([s(x0), s(y0), s(x1), s(y1)], radius=s(radius), fill=fill, outline=outline,
                        width=s(width) if outline else 0)


def polygon(d, points, fill, outline=None, width=1):
    d.polygon([(s(x), s(y)) for x, y in points], fill=fill)
    if outline:
        d.line([(s(x), s(y)) for x, y in points + points[:1]], fill=outline, width=s(width), joint="curve")


def arrow(d, x0, y0, x1, y1, width=6, head=14):
    """A straight accent arrow from (x0, y0) to (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    bx, by = x1 - head * math.cos(a), y1 - head * math.sin(a)
    d.line([(s(x0), s(y0)), (s(bx), s(by))], fill=ACCENT, width=s(width))
    n = (-math.sin(a), math.cos(a))
    polygon(d, [(x1, y1), (bx + n[0] * head * 0.7, by + n[1] * head * 0.7),
                (bx - n[0] * head * 0.7, by - n[1] * head * 0.7)], ACCENT)


def dashed_box(d, x0, y0, x1, y1, colour, dash=9, gap=6, width=2):
    for (ax, ay, bx, by) in ((x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)):
        length = abs(bx - ax) + abs(by - ay)
        t = 0.0
        while t < length:
            e = min(t + dash, length)
            fx, fy = ax + (bx - ax) * t / length, ay + (by - ay) * t / length
            tx, ty = ax + (bx - ax) * e / length, ay + (by - ay) * e / length
            d.line([(s(fx), s(fy)), (s(tx), s(ty))], fill=colour, width=s(width))
            t += dash + gap


def photo(d, x, y, w, h, frame, tone):
    """One exposure: a framed landscape whose sky and ground are lightened or darkened by tone (0..1)."""
    def mix(c, t):
        return tuple(int(v * (0.35 + 0.9 * t)) if t < 0.6 else int(v + (255 - v) * (t - 0.6) * 1.6) for v in c)
    box(d, x, y, x + w, y + h, fill=frame, radius=3)
    box(d, x + 4, y + 4, x + w - 4, y + h * 0.58, fill=mix(SKY, tone))
    box(d, x + 4, y + h * 0.58, x + w - 4, y + h - 4, fill=mix(GROUND, tone))
    sun = (x + w * 0.72, y + h * 0.28)
    r = h * 0.1
    d.ellipse([s(sun[0] - r), s(sun[1] - r), s(sun[0] + r), s(sun[1] + r)], fill=mix((255, 240, 200), tone))


def pointer(d, x, y, scale=1.0):
    """The mouse pointer with its tip at (x, y)."""
    p = [(0, 0), (0, 24), (6, 18.5), (10.5, 28), (14.5, 26.2), (10.2, 17), (18, 17)]
    polygon(d, [(x + px * scale, y + py * scale) for px, py in p], (250, 250, 250), INK, 1.6)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources", "data", "images", "back.png")
    img = Image.new("RGB", (s(W), s(H)))
    d = ImageDraw.Draw(img)
    for y in range(s(H)):
        t = y / (s(H) - 1)
        d.line([(0, y), (s(W), y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(TOP, BOTTOM)))

    # The first way: the bracket's three exposures, dragged with the pointer (the motion lines behind them).
    for i, (frame, tone) in enumerate(zip(FRAMES, (0.25, 0.55, 0.95))):
        photo(d, 60 + i * 26, 22 + i * 16, 104, 70, frame, tone)
    for k, y in enumerate((62, 78, 94)):
        d.line([(s(18 + k * 6), s(y)), (s(48), s(y))], fill=LINE, width=s(2))
    pointer(d, 172, 96)

    # Between the two ways, a slash: one or the other.
    d.line([(s(118), s(140)), (s(104), s(160))], fill=LINE, width=s(3))

    # The second way: the tool bar's button for loading an exposure series, clicked.
    bx, by = 80, 170
    box(d, bx, by, bx + 76, by + 70, fill=BUTTON, outline=BUTTON_EDGE, width=1.5, radius=7)
    icon = Image.new("RGBA", (make_icons.N, make_icons.N), (0, 0, 0, 0))
    make_icons.ICONS["loadExposureLatitude"](ImageDraw.Draw(icon))
    icon = icon.resize((s(54), s(54)), Image.LANCZOS)
    img.paste(icon, (s(bx + 11), s(by + 8)), icon)
    for ax, ay, ex, ey in ((bx + 82, by + 38, bx + 94, by + 34), (bx + 80, by + 50, bx + 92, by + 56),
                           (bx + 70, by + 64, bx + 76, by + 74)):
        d.line([(s(ax), s(ay)), (s(ex), s(ey))], fill=ACCENT, width=s(2.5))
    pointer(d, bx + 58, by + 44)

    # Both ways join and lead to the program's window with the merged picture.
    d.line([(s(232), s(70)), (s(270), s(70)), (s(292), s(135))], fill=ACCENT, width=s(5), joint="curve")
    d.line([(s(232), s(205)), (s(270), s(205)), (s(292), s(135))], fill=ACCENT, width=s(5), joint="curve")
    arrow(d, 290, 135, 372, 135, width=6, head=18)

    wx0, wy0, wx1, wy1 = 392, 34, 738, 240
    box(d, wx0, wy0, wx1, wy1, fill=WINDOW, outline=LINE, width=2, radius=6)
    box(d, wx0 + 1, wy0 + 1, wx1 - 1, wy0 + 20, fill=WINDOW_BAR, radius=5)
    for k in range(3):
        box(d, wx0 + 12 + k * 34, wy0 + 7, wx0 + 36 + k * 34, wy0 + 13, fill=LINE, radius=2)
    px0, py0, px1, py1 = wx0 + 38, wy0 + 38, wx1 - 38, wy1 - 22
    box(d, px0 - 4, py0 - 4, px1 + 4, py1 + 4, fill=ACCENT, radius=4)
    box(d, px0, py0, px1, py0 + (py1 - py0) * 0.58, fill=SKY)
    box(d, px0, py0 + (py1 - py0) * 0.58, px1, py1, fill=GROUND)
    r = 15
    cx, cy = px1 - 60, py0 + 38
    d.ellipse([s(cx - r), s(cy - r), s(cx + r), s(cy + r)], fill=(255, 246, 220))
    polygon(d, [(px0, py0 + (py1 - py0) * 0.58), (px0 + 70, py0 + 50), (px0 + 130, py0 + (py1 - py0) * 0.58)],
            (0x4C, 0x6B, 0x43))
    dashed_box(d, wx0 + 10, wy0 + 28, wx1 - 10, wy1 - 10, (0x5A, 0x60, 0x6C))

    img.resize((W, H), Image.LANCZOS).save(out, optimize=True)


if __name__ == "__main__":
    main()
