#!/usr/bin/python3
"""Draws the program's embedded pictures into resources/embedded/: the fourteen 32 x 32 mouse
cursors (cursor/), the check-box indicators, the combo-box arrows and the search-field icon.

Shapes are rasterised with 4 x 4 supersampling: each layer is an inside test on sample points,
painted over the layers before it. Run again after changing a shape; the PNGs are committed.
"""
import math
import os
import struct
import sys
import zlib

import numpy as np

SS = 4
SIZE = 32
X = Y = None


def set_size(n):
    """Sample points for an n x n picture."""
    global SIZE, X, Y
    SIZE = n
    c = (np.arange(n * SS) + 0.5) / SS
    X, Y = np.meshgrid(c, c)


set_size(32)

DARK = (24, 24, 24, 255)
GREY = (200, 200, 200, 255)
WHITE = (250, 250, 250, 255)
SKIN = (236, 214, 190, 255)
BLUE = (90, 160, 230, 255)
RED = (220, 70, 60, 255)
WOOD = (180, 130, 80, 255)


def seg(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    t = np.clip(((X - x0) * dx + (Y - y0) * dy) / max(dx * dx + dy * dy, 1e-9), 0, 1)
    return np.hypot(X - (x0 + t * dx), Y - (y0 + t * dy)) <= w / 2


def circle(cx, cy, r):
    return np.hypot(X - cx, Y - cy) <= r


def ring(cx, cy, r, w):
    d = np.hypot(X - cx, Y - cy)
    return (d <= r + w / 2) & (d >= r - w / 2)


def poly(points):
    inside = np.zeros_like(X, dtype=bool)
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        crosses = ((y0 > Y) != (y1 > Y)) & (X < (x1 - x0) * (Y - y0) / ((y1 - y0) or 1e-9) + x0)
        inside ^= crosses
    return inside


def outline(points, w):
    m = np.zeros_like(X, dtype=bool)
    for i in range(len(points)):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % len(points)]
        m |= seg(x0, y0, x1, y1, w)
    return m


def rot(points, cx, cy, deg):
    a = math.radians(deg)
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a), cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))
            for x, y in points]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def shape(points, fill, line=DARK, w=2.0):
    """An outlined filled polygon: two layers."""
    return [(poly(points) | outline(points, w), line), (poly(points) & ~outline(points, w), fill)]


def render(layers):
    img = np.zeros((SIZE * SS, SIZE * SS, 4))
    for mask, colour in layers:
        img[mask] = colour
    img = img.reshape(SIZE, SS, SIZE, SS, 4)
    alpha = img[..., 3].mean(axis=(1, 3))
    rgb = (img[..., :3] * img[..., 3:4]).sum(axis=(1, 3)) / np.maximum(img[..., 3].sum(axis=(1, 3)), 1e-9)[..., None]
    out = np.dstack([rgb, alpha]).round().clip(0, 255).astype(np.uint8)
    return out


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_rgba(path, img):
    raw = b"".join(b"\0" + img[y].tobytes() for y in range(SIZE))
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_palette(path, img):
    """Indexed colour with a transparency table; alpha is cut to 0 or 255 per pixel."""
    img = img.copy()
    img[img[..., 3] < 128] = 0
    img[img[..., 3] >= 128, 3] = 255
    colours = sorted({tuple(p) for p in img.reshape(-1, 4)})
    if len(colours) > 256:
        raise SystemExit("too many colours for a palette")
    index = {c: i for i, c in enumerate(colours)}
    rows = [bytes([index[tuple(p)] for p in img[y]]) for y in range(SIZE)]
    raw = b"".join(b"\0" + r for r in rows)
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0)
    plte = b"".join(bytes(c[:3]) for c in colours)
    trns = bytes(c[3] for c in colours)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"PLTE", plte) + chunk(b"tRNS", trns) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def stamp():
    """The small stamp that marks the stamp forms: a square block on a handle, bottom right."""
    return (shape(rect(21, 26, 30, 30), GREY) + shape(rect(24, 21, 27, 26), WOOD, w=1.5))


def arrow():
    pts = [(0.5, 0.5), (0.5, 22), (6, 17), (10, 26), (14, 24.5), (10, 15.5), (17, 15.5)]
    return shape(pts, GREY)


def pipette():
    layers = [(seg(1.5, 30.5, 12, 20, 3.5), DARK), (seg(2, 30, 12, 20, 1.6), WHITE)]
    layers += [(seg(11, 21, 21, 11, 6.5), DARK), (seg(11, 21, 21, 11, 4), BLUE)]
    layers += [(seg(17, 10, 22, 15, 4) | circle(24.5, 7.5, 6), DARK), (circle(24.5, 7.5, 4.5), RED)]
    return layers


def hand(closed):
    palm = poly(rect(7, 12, 23, 27)) | circle(15, 26, 8)
    layers = [(palm | outline(rect(7, 12, 23, 27), 2), DARK)]
    fingers = []
    for i, x in enumerate((8.5, 13, 17.5, 22)):
        top = 12 if closed else (3 + (i in (1, 2)) * -1 + i % 2)
        fingers.append((x, top))
    for x, top in fingers:
        layers.append((seg(x, top, x, 16, 5.2), DARK))
    thumb = (seg(7, 20, 2.5, 14, 5.2), DARK) if not closed else (seg(7, 20, 5, 16, 5.2), DARK)
    layers.append(thumb)
    layers.append((poly(rect(8.5, 13, 21.5, 26)) | circle(15, 25.5, 6.5), SKIN))
    for x, top in fingers:
        layers.append((seg(x, top, x, 16, 3), SKIN))
    layers.append((seg(7, 20, 2.5, 14, 3), SKIN) if not closed else (seg(7, 20, 5, 16, 3), SKIN))
    if closed:
        for x, _ in fingers[:-1]:
            layers.append((seg(x + 2.25, 12, x + 2.25, 15, 0.8), DARK))
    return layers


def cross():
    layers = []
    for x0, y0, x1, y1 in ((16, 1, 16, 11), (16, 21, 16, 31), (1, 16, 11, 16), (21, 16, 31, 16)):
        layers.append((seg(x0, y0, x1, y1, 4), DARK))
    for x0, y0, x1, y1 in ((16, 2, 16, 10), (16, 22, 16, 30), (2, 16, 10, 16), (22, 16, 30, 16)):
        layers.append((seg(x0, y0, x1, y1, 1.6), WHITE))
    return layers


def round_brush():
    return [(circle(7, 7, 6.5), DARK), (circle(7, 7, 5), WHITE), (circle(7, 7, 2.5), GREY),
            (seg(11, 11, 22, 22, 4.5), DARK), (seg(11.5, 11.5, 22, 22, 2.5), WOOD)]


def flat_brush():
    head = rot(rect(1, 3, 14, 9), 7.5, 6, 45)
    return shape(head, WHITE) + [(seg(10, 10, 22, 22, 4.5), DARK), (seg(10.5, 10.5, 22, 22, 2.5), WOOD)]


def eraser():
    block = rot(rect(1, 5, 21, 14), 11, 9.5, 40)
    tip = rot(rect(1, 5, 8, 14), 11, 9.5, 40)
    return shape(block, WHITE) + shape(tip, RED)


def roller():
    layers = shape(rect(1, 1, 19, 8), WHITE)
    layers += [(seg(19, 4.5, 23, 4.5, 2.5) | seg(23, 4.5, 23, 12, 2.5) | seg(23, 12, 12, 12, 2.5) |
                seg(12, 12, 12, 22, 2.5), DARK), (poly(rect(9.5, 18, 14.5, 26)) | outline(rect(9.5, 18, 14.5, 26), 2), DARK),
               (poly(rect(10.5, 19, 13.5, 25)), WOOD)]
    return layers


def drag_direction():
    heads = ([(8, 0.5), (4.5, 4.5), (11.5, 4.5)], [(8, 15.5), (4.5, 11.5), (11.5, 11.5)],
             [(0.5, 8), (4.5, 4.5), (4.5, 11.5)], [(15.5, 8), (11.5, 4.5), (11.5, 11.5)])
    layers = [(seg(8, 3, 8, 13, 3.5) | seg(3, 8, 13, 8, 3.5), DARK)]
    for head in heads:
        layers.append((poly(head) | outline(head, 2), DARK))
    for head in heads:
        layers.append((poly(head) & ~outline(head, 2), WHITE))
    layers.append((seg(8, 4, 8, 12, 1.3) | seg(4, 8, 12, 8, 1.3), WHITE))
    return layers


def bucket():
    cup = rot(rect(10, 10, 24, 24), 17, 17, -35)
    layers = shape(cup, GREY)
    layers += [(ring(17, 8, 6, 2), DARK)]
    layers += [(circle(10, 21, 3.2) | seg(10, 21, 7.5, 26, 3), DARK), (circle(10, 21, 2) | seg(10, 21, 8, 25, 1.5), BLUE)]
    return layers


CURSORS = [
    ("Cursor_Arrow.png", arrow, False),
    ("Cursor_Pipette.png", pipette, False),
    ("Cursor_ClosedHand.png", lambda: hand(True), False),
    ("Cursor_OpenHand.png", lambda: hand(False), False),
    ("Cursor_Cross.png", cross, False),
    ("Cursor_Paint.png", round_brush, False),
    ("Cursor_PaintStamp.png", lambda: round_brush() + stamp(), False),
    ("Cursor_Smooth.png", flat_brush, False),
    ("Cursor_SmoothStamp.png", lambda: flat_brush() + stamp(), False),
    ("Cursor_DeGhost.png", eraser, False),
    ("Cursor_Clear.png", roller, False),
    ("Cursor_ClearStamp.png", lambda: roller() + stamp(), False),
    ("Cursor_DragDirection.png", drag_direction, False),
    ("Cursor_Fill.png", bucket, True),
]

def check_box(checked, state):
    """15 x 15 indicator on the dark theme: a rounded box, with a check mark when checked."""
    border = {"normal": (138, 138, 138, 255), "hover": (190, 190, 190, 255), "pressed": (160, 160, 160, 255),
              "disabled": (85, 85, 85, 255)}[state]
    fill = {"normal": (58, 58, 58, 255), "hover": (66, 66, 66, 255), "pressed": (84, 84, 84, 255),
            "disabled": (50, 50, 50, 255)}[state]
    mark = {"normal": (232, 232, 232, 255), "hover": (255, 255, 255, 255), "pressed": (210, 210, 210, 255),
            "disabled": (120, 120, 120, 255)}[state]
    box = rect(1, 1, 14, 14)
    rounded = poly(box) & ~(circle(1, 1, 1.2) | circle(14, 1, 1.2) | circle(1, 14, 1.2) | circle(14, 14, 1.2))
    layers = [(rounded, border), (poly(rect(2.2, 2.2, 12.8, 12.8)), fill)]
    if checked:
        layers.append((seg(4, 7.8, 6.5, 10.5, 2.2) | seg(6.5, 10.5, 11.2, 4.2, 2.2), mark))
    return layers


def down_arrow(open_):
    """9 x 9 arrow of the combo box's drop-down; the open form is brighter."""
    colour = (255, 255, 255, 255) if open_ else (225, 225, 225, 255)
    tri = [(1, 2.5), (8, 2.5), (4.5, 6.5)]
    return [(poly(tri) | outline(tri, 0.8), colour)]


def magnifier():
    """16 x 16 search-field icon: a lens with a handle."""
    return [(ring(6.5, 6.5, 4.2, 1.8), (200, 200, 200, 255)), (seg(9.6, 9.6, 14.2, 14.2, 2.6), (200, 200, 200, 255))]


PICTURES = [("checkbox_%s%s.png" % ("checked" if c else "unchecked", "" if st == "normal" else "_" + st), 15,
             (lambda c=c, st=st: check_box(c, st))) for c in (True, False)
            for st in ("normal", "hover", "pressed", "disabled")]
PICTURES += [("combobox_downarrow.png", 9, lambda: down_arrow(False)),
             ("combobox_downarrow_on.png", 9, lambda: down_arrow(True)),
             ("FilterSearch.png", 16, magnifier)]

if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "embedded")
    folder = os.path.join(root, "cursor")
    os.makedirs(folder, exist_ok=True)
    set_size(32)
    for name, draw, palette in CURSORS:
        img = render(draw())
        (write_palette if palette else write_rgba)(os.path.join(folder, name), img)
    for name, size, draw in PICTURES:
        set_size(size)
        write_rgba(os.path.join(root, name), render(draw()))
