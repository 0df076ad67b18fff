#!/usr/bin/python3
"""Draws the program's 16 x 16 icon theme "silk" into resources/embedded/icons/silk/16x16 (and the
playback film strip tile and the benchmark's picture, dial and rating stars into
resources/embedded/images), and the program's and its project files' desktop icons at 48 and 256
pixels into resources/data/icons/hicolor.

Every icon is drawn at 4x on a transparent canvas with the same outline width and palette, then
reduced to 16 x 16, so that the set looks alike. Run it after adding a key; the PNGs are committed.
Needs python3-pil and the DejaVu fonts.
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

S = 4  # supersampling factor
N = 16 * S
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "embedded", "icons", "silk")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

INK = (40, 40, 44, 255)
W = 3  # outline width at 4x
PAPER = (236, 236, 232, 255)
BLUE = (86, 140, 206, 255)
GREEN = (96, 170, 96, 255)
RED = (206, 84, 74, 255)
ORANGE = (226, 150, 60, 255)
YELLOW = (232, 200, 80, 255)
GREY = (150, 150, 156, 255)
PURPLE = (140, 104, 184, 255)
TEAL = (70, 164, 164, 255)


def box(d, x0, y0, x1, y1, fill, r=3):
    d.rounded_rectangle([x0 * S, y0 * S, x1 * S - 1, y1 * S - 1], radius=r * S // 2, fill=fill, outline=INK, width=W)


def line(d, pts, fill=INK, w=W):
    d.line([(x * S, y * S) for x, y in pts], fill=fill, width=w, joint="curve")


def poly(d, pts, fill):
    d.polygon([(x * S, y * S) for x, y in pts], fill=fill, outline=INK, width=W)


def circle(d, cx, cy, r, fill, outline=INK):
    d.ellipse([(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S], fill=fill, outline=outline, width=W)


def text(d, s, cx, cy, size, fill=INK, stroke=0):
    f = ImageFont.truetype(FONT, size * S)
    d.text((cx * S, cy * S), s, font=f, fill=fill, anchor="mm", stroke_width=stroke, stroke_fill=INK)


def g_page(d, c):
    poly(d, [(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)], PAPER)
    line(d, [(10, 1), (10, 4), (13, 4)])
    if c:
        d.rectangle([5 * S, 7 * S, 11 * S, 12 * S], fill=c)


def g_folder(d, c):
    poly(d, [(1, 3), (6, 3), (7, 5), (15, 5), (15, 14), (1, 14)], c)
    line(d, [(1, 7), (15, 7)])


def g_disk(d, c):
    box(d, 2, 2, 14, 14, c, 2)
    d.rectangle([5 * S, 2 * S + 2, 11 * S, 6 * S], fill=PAPER, outline=INK, width=W)
    d.rectangle([4 * S, 9 * S, 12 * S, 14 * S - 2], fill=PAPER, outline=INK, width=W)


def g_picture(d, c):
    box(d, 1, 3, 15, 13, (170, 206, 236, 255), 1)
    poly(d, [(2, 12), (6, 7), (9, 10), (11, 8), (14, 12)], c)
    circle(d, 11.5, 5.8, 1.3, YELLOW)


def g_stack(d, c):
    box(d, 5, 1, 15, 9, GREY, 1)
    box(d, 3, 4, 13, 12, (200, 200, 204, 255), 1)
    box(d, 1, 7, 11, 15, c, 1)


def g_badge(d, c, sign):
    """A small round sign at the lower right, over another glyph: "+", "-", "x" or ">" (an arrow)."""
    circle(d, 11.5, 11.5, 4, c)
    white = (255, 255, 255, 255)
    if sign in "+-":
        line(d, [(9.5, 11.5), (13.5, 11.5)], white, W)
    if sign == "+":
        line(d, [(11.5, 9.5), (11.5, 13.5)], white, W)
    if sign == "x":
        line(d, [(10, 10), (13, 13)], white, W)
        line(d, [(13, 10), (10, 13)], white, W)
    if sign == ">":
        line(d, [(9.5, 11.5), (13.5, 11.5)], white, W)
        line(d, [(11.8, 9.6), (13.5, 11.5), (11.8, 13.4)], white, W)


def g_series_badge(d, c, badge, sign):
    g_stack(d, c)
    g_badge(d, badge, sign)


def g_image_badge(d, badge, sign):
    g_picture(d, GREEN)
    g_badge(d, badge, sign)


def g_clock(d, c):
    circle(d, 8, 8, 6.5, c)
    line(d, [(8, 4), (8, 8), (11, 10)])


def g_exit(d, c):
    d.arc([2 * S, 3 * S, 14 * S, 15 * S], start=-50, end=230, fill=c, width=W + 3)
    line(d, [(8, 1.5), (8, 8)], c, W + 3)


def g_send(d, c):
    box(d, 1, 5, 10, 15, PAPER, 1)
    poly(d, [(6, 6), (11, 6), (11, 3), (15, 7.5), (11, 12), (11, 9), (6, 9)], c)


def g_sliders(d, c):
    for y, x in ((4, 10), (8, 5), (12, 9)):
        line(d, [(2, y), (14, y)], GREY, W)
        circle(d, x, y, 2, c)


def g_brush(d, c):
    poly(d, [(13, 1), (15, 3), (8, 10), (6, 8)], (180, 130, 80, 255))
    poly(d, [(6, 8), (8, 10), (6, 14), (1, 15), (2, 11)], c)


def g_tone(d, c):
    circle(d, 8, 8, 6.5, PAPER)
    d.pieslice([1.5 * S, 1.5 * S, 14.5 * S, 14.5 * S], start=90, end=270, fill=c, outline=INK, width=W)


def g_bars(d, c):
    d.rectangle([1 * S, 14 * S, 15 * S, 15 * S - 1], fill=INK)
    for x, h in ((2, 5), (5, 9), (8, 12), (11, 7)):
        d.rectangle([x * S, (14 - h) * S, (x + 3) * S - 2, 14 * S], fill=c, outline=INK, width=W - 1)


def g_histogram(d, c):
    pts = [(1, 14)] + [(x, 14 - 10 * math.exp(-((x - 8) / 3.2) ** 2)) for x in range(1, 16)] + [(15, 14)]
    poly(d, pts, c)


def g_window(d, c):
    box(d, 1, 2, 15, 14, PAPER, 1)
    d.rectangle([1 * S, 2 * S, 15 * S - 1, 5 * S], fill=c, outline=INK, width=W)


def g_reset(d, c):
    d.arc([2 * S, 2 * S, 14 * S, 14 * S], start=-300, end=10, fill=c, width=W + 2)
    poly(d, [(14.5, 4), (15, 9), (10, 8)], c)


def g_globe(d, c):
    circle(d, 8, 8, 6.5, c)
    d.ellipse([5 * S, 1.5 * S, 11 * S, 14.5 * S], outline=INK, width=W - 1)
    line(d, [(1.5, 8), (14.5, 8)], INK, W - 1)


def g_split(d, orientation, flipped):
    """The compare picture: the left side light, the right side in colour, split by the divider."""
    a, b = (BLUE, PAPER) if flipped else (PAPER, BLUE)
    box(d, 1, 2, 15, 14, a, 1)
    halves = {
        "v": [(8, 2), (15, 2), (15, 14), (8, 14)],
        "h": [(1, 8), (15, 8), (15, 14), (1, 14)],
        "d1": [(15, 2), (15, 14), (1, 14)],
        "d2": [(15, 2), (15, 14), (1, 2)],
    }[orientation]
    poly(d, halves, b)
    ends = {"v": [(8, 1.5), (8, 14.5)], "h": [(1, 8), (15, 8)], "d1": [(15, 2), (1, 14)], "d2": [(1, 2), (15, 14)]}
    line(d, ends[orientation])


def g_flip_sides(d):
    box(d, 1, 4, 7, 12, PAPER, 1)
    box(d, 9, 4, 15, 12, BLUE, 1)
    line(d, [(3, 2.5), (13, 2.5)])
    line(d, [(11, 1), (13, 2.5), (11, 4)])
    line(d, [(3, 13.5), (13, 13.5)])
    line(d, [(5, 12), (3, 13.5), (5, 15)])


def g_luminance_marks(d, mode):
    """A grey ramp with the marked range hatched: 1 around both thresholds, 2 between, 3 outside; 0 the switch."""
    for i in range(14):
        g = int(20 + 225 * i / 13)
        d.rectangle([(1 + i) * S, 4 * S, (2 + i) * S, 12 * S], fill=(g, g, g, 255))
    spans = {0: [], 1: [(3, 6), (10, 13)], 2: [(5, 11)], 3: [(1, 5), (11, 15)]}[mode]
    for x0, x1 in spans:
        for k in range(x0 * S, x1 * S, 3 * S):
            d.line([(k, 12 * S), (k + 2 * S, 4 * S)], fill=RED, width=W - 1)
    d.rectangle([1 * S, 4 * S, 15 * S, 12 * S], outline=INK, width=W)
    if mode == 0:
        circle(d, 12, 12, 3, YELLOW)


def g_compare(d, c):
    box(d, 1, 3, 15, 13, c, 1)
    d.rectangle([8 * S, 3 * S + 2, 15 * S - 3, 13 * S - 3], fill=PAPER)
    line(d, [(8, 1.5), (8, 14.5)])


def g_swatch(d, c, label):
    box(d, 1, 1, 15, 15, c, 3)
    if label:
        lum = sum(c[:3]) / 3
        text(d, label, 8, 8.3, 10, (250, 250, 250, 255) if lum < 140 else INK)


def g_font(d, c, label):
    text(d, "A", 6 if label else 8, 8.5, 13 if not label else 9 + 2 * int(label), c, W)
    if label:
        text(d, label, 13, 12, 6, c, W - 1)


def g_info(d, c):
    circle(d, 8, 8, 6.5, c)
    text(d, "i", 8, 8.5, 10, (255, 255, 255, 255))


def g_question(d, c):
    circle(d, 8, 8, 6.5, c)
    text(d, "?", 8, 8.5, 10, (255, 255, 255, 255))


def g_keyboard(d, c):
    box(d, 1, 4, 15, 12, c, 2)
    for y in (6, 8):
        for x in range(3, 13, 3):
            d.rectangle([x * S, y * S, (x + 2) * S - 2, (y + 1) * S], fill=PAPER)
    d.rectangle([5 * S, 10 * S, 11 * S, 11 * S - 1], fill=PAPER)


def g_camera(d, c):
    box(d, 1, 4, 15, 14, c, 2)
    d.rectangle([5 * S, 2 * S, 10 * S, 4 * S], fill=INK)
    circle(d, 8, 9, 3, PAPER)


def g_preview_mode(d, on):
    """The picture the RAW preview is calculated from: a small one (on) or the full-size one (off)."""
    if on:
        d.rectangle([1 * S, 3 * S, 15 * S - 1, 13 * S - 1], outline=GREY, width=2)
        box(d, 4, 6, 12, 12, (170, 206, 236, 255), 1)
        poly(d, [(5, 11), (7, 8), (9, 10), (11, 11)], GREEN)
    else:
        g_picture(d, GREEN)
        d.rectangle([1 * S, 13 * S, 15 * S - 1, 15 * S - 1], fill=ORANGE)


def g_display_quality(d):
    """Smooth scaling: a stepped edge above, a smooth one below."""
    box(d, 1, 2, 15, 14, PAPER, 1)
    for i in range(4):
        d.rectangle([(2 + 3 * i) * S, (8 - 1.5 * i) * S, (5 + 3 * i) * S - 1, 8 * S - 1], fill=GREY)
    line(d, [(2, 13), (14, 9)], BLUE, W + 2)


def g_sr_compare(d, mode):
    """The super-resolution compare modes: split (0, 1) or side by side (2, 3); the zoomed picture is
    the blue one with a magnifier plus, the original the light one."""
    zoomed_left = mode in (0, 2)
    if mode < 2:
        left, right = ((BLUE, PAPER) if zoomed_left else (PAPER, BLUE))
        box(d, 1, 2, 15, 14, left, 1)
        poly(d, [(8, 2), (15, 2), (15, 14), (8, 14)], right)
        line(d, [(8, 1), (8, 15)], ORANGE, W + 1)
        cx = 4.5 if zoomed_left else 11.5
    else:
        left, right = ((BLUE, PAPER) if zoomed_left else (PAPER, BLUE))
        box(d, 0.5, 4, 7.5, 12, left, 1)
        box(d, 8.5, 4, 15.5, 12, right, 1)
        cx = 4 if zoomed_left else 12
    line(d, [(cx - 2, 8), (cx + 2, 8)], (255, 255, 255, 255), W)
    line(d, [(cx, 6), (cx, 10)], (255, 255, 255, 255), W)


def g_sr_radar(d):
    """The overview: a small picture with the box of the visible part."""
    box(d, 1, 2, 15, 14, PAPER, 1)
    poly(d, [(2, 13), (6, 7), (9, 10), (14, 13)], GREEN)
    d.rectangle([7 * S, 4 * S, 12 * S - 1, 8 * S - 1], outline=RED, width=W)


def g_sign(d, c, sign):
    circle(d, 8, 8, 6.5, c)
    line(d, [(4.5, 8), (11.5, 8)], (255, 255, 255, 255), W + 2)
    if sign == "+":
        line(d, [(8, 4.5), (8, 11.5)], (255, 255, 255, 255), W + 2)


def g_cross(d, c):
    circle(d, 8, 8, 6.5, c)
    line(d, [(5.5, 5.5), (10.5, 10.5)], (255, 255, 255, 255), W + 2)
    line(d, [(10.5, 5.5), (5.5, 10.5)], (255, 255, 255, 255), W + 2)


def g_gauge(d, c):
    d.pieslice([1 * S, 3 * S, 15 * S, 17 * S], start=180, end=360, fill=c, outline=INK, width=W)
    line(d, [(8, 10), (12, 5)], INK, W + 1)


def g_timeline(d, c):
    line(d, [(1, 8), (15, 8)], GREY, W + 1)
    for x in (3, 8, 13):
        circle(d, x, 8, 2, c)


def g_timeline_entry(d, c):
    """A restore point of the timeline dock: its thumbnail, with a round badge at the lower right."""
    box(d, 1, 1, 13, 11, (170, 206, 236, 255), 1)
    poly(d, [(2, 10), (5.5, 6), (8, 8.5), (9.5, 7), (12, 10)], GREY)
    circle(d, 11, 11, 4.5, c)


def g_timeline_load(d, c):
    """Back to a restore point: a white triangle in the badge that points back, to the left."""
    g_timeline_entry(d, c)
    d.polygon([(x * S, y * S) for x, y in ((8, 11), (13, 8), (13, 14))], fill=(255, 255, 255, 255))


def g_timeline_delete(d, c):
    """A restore point to delete: a white cross in the badge."""
    g_timeline_entry(d, c)
    white = (255, 255, 255, 255)
    line(d, [(9.2, 9.2), (12.8, 12.8)], white, W + 1)
    line(d, [(12.8, 9.2), (9.2, 12.8)], white, W + 1)


def g_printer(d, c):
    d.rectangle([4 * S, 1 * S, 12 * S, 6 * S], fill=PAPER, outline=INK, width=W)
    box(d, 1, 5, 15, 12, c, 2)
    d.rectangle([4 * S, 10 * S, 12 * S, 15 * S - 1], fill=PAPER, outline=INK, width=W)


def g_play(d, c):
    box(d, 1, 2, 15, 14, c, 2)
    poly(d, [(6, 5), (11, 8), (6, 11)], PAPER)


def g_sequence_blend(d):
    # two overlapping frames, the overlap mixed
    box(d, 1, 3, 10, 12, BLUE, 2)
    box(d, 6, 5, 15, 14, ORANGE, 2)
    d.rectangle([6 * S + W, 5 * S + W, 10 * S - W, 12 * S - W], fill=(160, 146, 140, 255))


def g_sequence_pingpong(d, c):
    line(d, [(3, 5.5), (13, 5.5)], c, W + 2)
    poly(d, [(11, 2.5), (15, 5.5), (11, 8.5)], c)
    line(d, [(3, 10.5), (13, 10.5)], c, W + 2)
    poly(d, [(5, 7.5), (1, 10.5), (5, 13.5)], c)


def g_sequence_direction(d, c, forward):
    pts = [(2, 3), (8, 8), (2, 13)] if forward else [(14, 3), (8, 8), (14, 13)]
    poly(d, pts, c)
    pts = [(8, 3), (14, 8), (8, 13)] if forward else [(8, 3), (2, 8), (8, 13)]
    poly(d, pts, c)


def g_play_pause(d, c):
    poly(d, [(1, 3), (7, 8), (1, 13)], c)
    box(d, 9, 3, 12, 13, c, 1)
    box(d, 13, 3, 16, 13, c, 1)


def g_dot(d, c, r):
    circle(d, 8, 8, r, c)


def g_drop(d, c):
    poly(d, [(8, 1), (12, 8), (12, 11), (8, 15), (4, 11), (4, 8)], c)


def g_stamp(d, c):
    d.rectangle([6 * S, 1 * S, 10 * S, 7 * S], fill=(180, 130, 80, 255), outline=INK, width=W)
    poly(d, [(2, 7), (14, 7), (14, 11), (2, 11)], c)
    line(d, [(2, 14), (14, 14)], c, W + 1)


def g_eraser(d, c):
    poly(d, [(9, 2), (15, 8), (9, 14), (3, 14), (1, 12)], c)
    line(d, [(5, 6), (11, 12)])


def g_ghost(d, c):
    poly(d, [(3, 15), (3, 7), (5, 3), (8, 2), (11, 3), (13, 7), (13, 15), (10.5, 13), (8, 15), (5.5, 13)], c)
    circle(d, 6.2, 7, 0.8, INK)
    circle(d, 9.8, 7, 0.8, INK)


def g_ghost_small(d):
    # A small ghost in the lower right corner, over another sign.
    poly(d, [(9, 15), (9, 11), (10.5, 9), (12, 8.5), (13.5, 9), (15, 11), (15, 15), (13.5, 14), (12, 15), (10.5, 14)],
         PAPER)


def g_checkrow(d, y, on, c, h=5):
    # One list row: a check box of height h and a line of text.
    box(d, 1, y, 1 + h, y + h, c if on else PAPER, 1)
    if on:
        line(d, [(1 + 0.2 * h, y + 0.5 * h), (1 + 0.45 * h, y + 0.8 * h), (1 + 0.85 * h, y + 0.25 * h)], INK, W)
    line(d, [(h + 3, y + 0.5 * h), (15, y + 0.5 * h)], INK if on else GREY, W)


def g_checkrows(d, states):
    for i, on in enumerate(states):
        g_checkrow(d, 0.5 + 5 * i, on, GREEN)


def g_arrowbar(d, up):
    # An arrow to a bar at the top or the bottom.
    bar = 2 if up else 14
    d.rectangle([2 * S, (bar - 1) * S, 14 * S, (bar + 1) * S], fill=INK)
    tip, tail = (4, 14) if up else (12, 2)
    poly(d, [(8, tip), (3.5, tip + (4 if up else -4)), (12.5, tip + (4 if up else -4))], BLUE)
    line(d, [(8, tip + (4 if up else -4)), (8, tail)], INK, W + 2)


def g_layers(d, top, selective, impossible=False):
    # Two layers, the upper one blended; a shape area over them when selective.
    box(d, 5, 1, 15, 11, GREY if impossible else (200, 200, 204, 255), 1)
    box(d, 1, 5, 11, 15, GREY if impossible else top, 1)
    if selective:
        d.ellipse([6 * S, 6 * S, 15 * S, 15 * S], outline=ORANGE, width=W + 1)
    if impossible:
        line(d, [(2, 14), (14, 2)], RED, W + 2)


def g_curve(d, c):
    box(d, 1, 1, 15, 15, PAPER, 1)
    line(d, [(2, 13), (5, 11), (8, 7), (11, 4), (14, 3)], c, W + 1)


def g_curve_with(d, sign):
    g_curve(d, BLUE)
    if sign == "to":
        poly(d, [(9, 9), (15, 12), (9, 15)], GREEN)
    elif sign == "from":
        poly(d, [(15, 9), (9, 12), (15, 15)], ORANGE)
    elif sign == "save":
        d.rectangle([9 * S, 9 * S, 15 * S, 15 * S], fill=GREEN, outline=INK, width=W)
    else:
        poly(d, [(8, 10), (11, 10), (12, 11), (15, 11), (15, 15), (8, 15)], YELLOW)


def g_logo(d, c, news):
    box(d, 1, 1, 15, 15, c, 4)
    text(d, "B", 8, 8.5, 11, (255, 255, 255, 255))
    if news:
        circle(d, 13, 3, 2.5, RED)


def g_star(d, c):
    pts = []
    for i in range(10):
        r = 7 if i % 2 == 0 else 3
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((8 + r * math.cos(a), 8.5 + r * math.sin(a)))
    poly(d, pts, c)


def g_number(d, c, label):
    box(d, 1, 1, 15, 15, c, 3)
    text(d, label, 8, 8.3, 10, (255, 255, 255, 255))


def g_count(d, c, label):
    # A number of up to three characters: the longer, the smaller.
    box(d, 1, 1, 15, 15, c, 3)
    text(d, label, 8, 8.3, {1: 10, 2: 8}.get(len(label), 6), (255, 255, 255, 255))


def g_hide(d, c):
    box(d, 1, 2, 15, 14, PAPER, 1)
    line(d, [(4, 11), (12, 5)], c, W + 2)
    line(d, [(4, 5), (12, 11)], c, W + 2)


def g_frame(d, c):
    box(d, 1, 1, 15, 15, c, 1)
    box(d, 4, 4, 12, 12, PAPER, 1)


def g_zoomfit(d, c):
    box(d, 1, 1, 15, 15, PAPER, 1)
    for (x0, y0, dx, dy) in ((3, 3, 1, 1), (13, 3, -1, 1), (3, 13, 1, -1), (13, 13, -1, -1)):
        line(d, [(x0, y0 + 3 * dy), (x0, y0), (x0 + 3 * dx, y0)], c, W + 1)


def g_box(d, c):
    poly(d, [(2, 5), (8, 2), (14, 5), (14, 12), (8, 15), (2, 12)], c)
    line(d, [(2, 5), (8, 8), (14, 5)])
    line(d, [(8, 8), (8, 15)])


def g_addon(d, c, sign):
    g_box(d, ORANGE)
    if sign:
        circle(d, 12, 12, 3.5, c)
        text(d, sign, 12, 12, 6, (255, 255, 255, 255))


def g_viewmode(d, c, on):
    box(d, 1, 2, 15, 14, PAPER if on else (200, 200, 204, 255), 1)
    box(d, 3, 4, 10, 10, c if on else GREY, 1)
    if not on:
        line(d, [(2, 14), (14, 2)], RED, W + 1)


def g_bolt(d, c, on):
    poly(d, [(9, 1), (3, 9), (7.5, 9), (6, 15), (13, 6), (8.5, 6), (10.5, 1)], c if on else GREY)
    if not on:
        line(d, [(2, 14), (14, 2)], RED, W + 1)


def g_quality(d, c):
    poly(d, [(4, 2), (12, 2), (15, 6), (8, 15), (1, 6)], c)
    line(d, [(1, 6), (15, 6)])
    line(d, [(6, 6), (8, 15), (10, 6)], INK, W - 1)


def g_limits(d, c):
    box(d, 1, 1, 15, 15, (200, 200, 204, 255), 1)
    for (x, y, col) in ((3, 3, RED), (9, 3, c), (3, 9, c), (9, 9, RED)):
        d.rectangle([x * S, y * S, (x + 4) * S, (y + 4) * S], fill=col, outline=INK, width=W - 1)


def g_actual(d, c):
    box(d, 1, 1, 15, 15, c, 1)
    text(d, "1:1", 8, 8.3, 7, (255, 255, 255, 255))


def g_setsquare(d, c):
    poly(d, [(2, 1), (2, 15), (15, 15)], c)
    poly(d, [(5, 8), (5, 12), (9, 12)], PAPER)


def g_crop(d, c):
    line(d, [(4, 1), (4, 12), (15, 12)], c, W + 2)
    line(d, [(1, 4), (12, 4), (12, 15)], c, W + 2)


def g_mirror(d, c, vertical):
    a = [(7, 3), (7, 13), (1.5, 13)]
    b = [(9, 3), (9, 13), (14.5, 13)]
    if vertical:
        a = [(y, x) for x, y in a]
        b = [(y, x) for x, y in b]
        line(d, [(1, 8), (15, 8)], GREY, W - 1)
    else:
        line(d, [(8, 1), (8, 15)], GREY, W - 1)
    poly(d, a, c)
    poly(d, b, PAPER)


def g_rotate(d, c, left):
    if left:
        d.arc([2 * S, 3 * S, 14 * S, 15 * S], start=180, end=20, fill=c, width=W + 2)
        poly(d, [(0.5, 7), (5, 7), (2.7, 11)], c)
    else:
        d.arc([2 * S, 3 * S, 14 * S, 15 * S], start=160, end=360, fill=c, width=W + 2)
        poly(d, [(15.5, 7), (11, 7), (13.3, 11)], c)


def g_move(d, c):
    line(d, [(8, 2), (8, 14)], c, W + 1)
    line(d, [(2, 8), (14, 8)], c, W + 1)
    for pts in ([(8, 0.5), (5.5, 3.5), (10.5, 3.5)], [(8, 15.5), (5.5, 12.5), (10.5, 12.5)],
                [(0.5, 8), (3.5, 5.5), (3.5, 10.5)], [(15.5, 8), (12.5, 5.5), (12.5, 10.5)]):
        poly(d, pts, c)


def g_spin(d, c):
    d.arc([2 * S, 2 * S, 14 * S, 14 * S], start=200, end=340, fill=c, width=W + 2)
    d.arc([2 * S, 2 * S, 14 * S, 14 * S], start=20, end=160, fill=c, width=W + 2)
    poly(d, [(14.5, 5), (15.5, 9), (11.5, 8)], c)
    poly(d, [(1.5, 11), (0.5, 7), (4.5, 8)], c)
    circle(d, 8, 8, 1.5, INK)


def g_lens(d, c):
    line(d, [(10, 10), (15, 15)], INK, W + 3)
    circle(d, 6.5, 6.5, 5, c)
    line(d, [(4, 6.5), (9, 6.5)], INK, W)
    line(d, [(6.5, 4), (6.5, 9)], INK, W)


def g_weight(d, full):
    box(d, 1, 1, 15, 15, GREY if not full else PAPER, 2)
    if full:
        for (x0, col) in ((3, RED), (6.5, GREEN), (10, BLUE)):
            d.rectangle([x0 * S, 4 * S, (x0 + 3) * S, 12 * S], fill=col, outline=INK, width=W - 1)
    else:
        text(d, "0", 8, 8.3, 10, (255, 255, 255, 255))


def g_brushshape(d, c, shape):
    soft = (244, 196, 140, 255)
    if shape == "circle":
        circle(d, 8, 8, 6.5, soft)
        circle(d, 8, 8, 3, c, None)
    elif shape == "squaresoft":
        box(d, 2, 2, 14, 14, soft, 1)
        d.rectangle([5 * S, 5 * S, 11 * S, 11 * S], fill=c)
    elif shape == "squarehard":
        box(d, 2, 2, 14, 14, c, 1)
    elif shape == "raute":
        poly(d, [(8, 1), (15, 8), (8, 15), (1, 8)], c)
    elif shape == "block1":
        box(d, 1, 5, 15, 11, c, 1)
    elif shape == "block2":
        box(d, 5, 1, 11, 15, c, 1)
    elif shape == "stab1":
        box(d, 1, 7, 15, 9.5, c, 1)
    elif shape == "stab2":
        box(d, 7, 1, 9.5, 15, c, 1)
    elif shape == "dreieck1":
        poly(d, [(8, 2), (15, 14), (1, 14)], c)
    elif shape == "dreieck2":
        poly(d, [(1, 2), (15, 2), (8, 14)], c)


def g_copy(d, c):
    box(d, 5, 1, 15, 11, PAPER, 1)
    box(d, 1, 5, 11, 15, c, 1)


def g_pencil(d, c):
    poly(d, [(11, 1.5), (14.5, 5), (6, 13.5), (2.5, 10)], c)
    poly(d, [(2.5, 10), (6, 13.5), (1.5, 14.5)], PAPER)


def g_tag(d, c):
    poly(d, [(1.5, 2), (8, 2), (15, 9), (9, 15), (1.5, 8)], c)
    circle(d, 5, 5.5, 1.3, PAPER)


def g_tagpart(d, c):
    # One word of a tag: a smaller tag beside a trace of the whole one.
    poly(d, [(7, 1.5), (10, 1.5), (14.5, 6), (12, 8.5), (7, 4)], GREY)
    poly(d, [(1.5, 6), (6.5, 6), (12, 11.5), (8, 15), (1.5, 10.5)], c)
    circle(d, 4.3, 8.5, 1.1, PAPER)


def g_gallery(d, c):
    for x, y in ((1, 1), (9, 1), (1, 9), (9, 9)):
        box(d, x, y, x + 6, y + 6, c, 1)


def g_eye(d, c):
    # An open eye: the switch that shows a layer's effect.
    d.ellipse([1 * S, 4 * S, 15 * S, 12 * S], fill=PAPER, outline=INK, width=W)
    circle(d, 8, 8, 2.8, c)


def g_browser(d, c):
    # A wide window of variant thumbnails.
    box(d, 0.5, 2, 15.5, 14, PAPER, 1)
    for x in (2.5, 6.5, 10.5):
        d.rectangle([x * S, 5 * S, (x + 3) * S, 11 * S], fill=c)


def g_anim_web(d, c):
    g_globe(d, c)
    poly(d, [(9, 8), (15, 11.5), (9, 15)], ORANGE)


def g_toning(d, c1, c2):
    # A colour toning: the picture's greys running into one colour.
    for i in range(12):
        t = i / 11
        col = tuple(int(c1[k] + (c2[k] - c1[k]) * t) for k in range(3)) + (255,)
        d.rectangle([(2 + i) * S, 2 * S, (3 + i) * S, 14 * S], fill=col)
    d.rectangle([2 * S, 2 * S, 14 * S - 1, 14 * S - 1], outline=INK, width=W)


TONES = [(112, 66, 20), (160, 110, 60), (40, 80, 140), (60, 120, 110), (120, 60, 120), (150, 40, 40),
         (90, 110, 50), (200, 170, 90)]


def g_combine(d, c1, c2):
    circle(d, 5.5, 8, 4.5, c1)
    circle(d, 10.5, 8, 4.5, c2)


def g_plus(d, c):
    # The sum of two presets: a bold plus in a round button.
    circle(d, 8, 8, 7, c)
    line(d, [(4, 8), (12, 8)], (255, 255, 255, 255), W + 2)
    line(d, [(8, 4), (8, 12)], (255, 255, 255, 255), W + 2)


def g_combine_window(d, c1, c2):
    # Two overlapping preset cards, the second in front.
    box(d, 1, 2, 10, 10, c1, 2)
    box(d, 6, 6, 15, 14, c2, 2)


def g_bag(d, c):
    d.arc([5 * S, 1 * S, 11 * S, 8 * S], start=180, end=360, fill=INK, width=W)
    box(d, 2, 5, 14, 15, c, 2)


def g_continue(d, c):
    # Confirm and go on: an arrow to the right in a round button.
    circle(d, 8, 8, 7, c)
    line(d, [(4, 8), (10, 8)], (255, 255, 255, 255), W + 2)
    d.polygon([(9 * S, 4.5 * S), (13 * S, 8 * S), (9 * S, 11.5 * S)], fill=(255, 255, 255, 255))


def g_scene(d, kind):
    # The image types of the load options: one small scene each on a framed card.
    sky = {"night": (40, 48, 96, 255), "portrait": (214, 196, 170, 255), "vault": (120, 110, 100, 255),
           "inside": (196, 180, 150, 255), "water": (170, 206, 236, 255)}.get(kind, (188, 214, 240, 255))
    box(d, 0.5, 1.5, 15.5, 14.5, sky, 1)
    if kind == "landscape":
        circle(d, 11.5, 5, 1.8, YELLOW)
        poly(d, [(1, 14), (6, 6), (9, 10), (11, 8), (15, 14)], GREEN)
    elif kind == "architecture":
        poly(d, [(3, 6), (8, 2.5), (13, 6)], RED)
        box(d, 3.5, 6, 12.5, 14, PAPER, 0)
        for x in (5, 8, 11):
            line(d, [(x, 7.5), (x, 13)], GREY, W)
    elif kind == "night":
        circle(d, 6, 6, 3, YELLOW)
        circle(d, 7.4, 5, 2.4, (40, 48, 96, 255), None)
        for (x, y) in ((11, 4), (13, 8), (10, 11), (4, 12)):
            d.ellipse([(x - 0.6) * S, (y - 0.6) * S, (x + 0.6) * S, (y + 0.6) * S], fill=(255, 255, 255, 255))
    elif kind == "portrait":
        circle(d, 8, 6.5, 2.8, (240, 200, 170, 255))
        poly(d, [(3, 14), (4.5, 10.5), (11.5, 10.5), (13, 14)], BLUE)
    elif kind == "vault":
        d.pieslice([2.5 * S, 3 * S, 13.5 * S, 14 * S], start=180, end=360, fill=(60, 54, 50, 255), outline=INK,
                   width=W)
        d.rectangle([2.5 * S, 8.5 * S, 13.5 * S, 14 * S], fill=(60, 54, 50, 255))
        line(d, [(2.5, 8.5), (2.5, 14)])
        line(d, [(13.5, 8.5), (13.5, 14)])
    elif kind == "inside":
        line(d, [(1, 11), (5, 8.5), (11, 8.5), (15, 11)], INK, W)
        line(d, [(5, 2), (5, 8.5)], INK, W)
        line(d, [(11, 2), (11, 8.5)], INK, W)
        box(d, 6.5, 3.5, 9.5, 7, (188, 214, 240, 255), 0)
    elif kind == "botany":
        line(d, [(8, 14), (8, 8)], GREEN, W + 1)
        poly(d, [(8, 12), (4, 9), (7, 10.5)], GREEN)
        for a in range(5):
            x = 8 + 2.6 * math.cos(a * 2 * math.pi / 5)
            y = 6 + 2.6 * math.sin(a * 2 * math.pi / 5)
            circle(d, x, y, 1.6, PURPLE)
        circle(d, 8, 6, 1.2, YELLOW)
    elif kind == "water":
        for y in (6, 9.5, 13):
            d.arc([1 * S, (y - 2) * S, 8 * S, (y + 1) * S], start=200, end=340, fill=BLUE, width=W + 1)
            d.arc([8 * S, (y - 2) * S, 15 * S, (y + 1) * S], start=200, end=340, fill=BLUE, width=W + 1)
    elif kind == "macro":
        circle(d, 6, 10, 2, RED)
        d.ellipse([5.4 * S, 9.4 * S, 6.6 * S, 10.6 * S], fill=INK)
        line(d, [(9.5, 6.5), (14.5, 2)], INK, W + 2)
        circle(d, 7, 9, 4.2, (255, 255, 255, 60))
def g_spark(d, c=YELLOW):
    """The optimizer's mark: a small four-pointed spark in the upper right corner."""
    poly(d, [(12.5, 0.5), (13.5, 2.5), (15.5, 3.5), (13.5, 4.5), (12.5, 6.5), (11.5, 4.5), (9.5, 3.5), (11.5, 2.5)], c)


def g_opt_denoise(d, c):
    """Speckles on the left melting into a smooth area on the right."""
    box(d, 1, 4, 13, 15, c, 2)
    for x, y in ((3, 6.5), (5.5, 9), (3, 11.5), (6, 13), (8, 7)):
        d.ellipse([(x - 0.9) * S, (y - 0.9) * S, (x + 0.9) * S, (y + 0.9) * S], fill=INK)
    g_spark(d)


def g_opt_tone(d, c):
    """A half dark, half light disc, the tonal balance."""
    circle(d, 7, 9, 6, PAPER)
    d.pieslice([1 * S, 3 * S, 13 * S, 15 * S], start=90, end=270, fill=c, outline=INK, width=W)
    g_spark(d)


def g_opt_clarity(d, c):
    """A mountain with a sharp light edge against the sky, the local contrast."""
    box(d, 1, 4, 13, 15, (170, 200, 236, 255), 2)
    poly(d, [(1.5, 14.5), (6, 7), (9, 11), (11, 9), (12.5, 14.5)], c)
    line(d, [(6, 7), (9, 11)], PAPER, W - 1)
    g_spark(d)


def g_opt_colour(d, c):
    """Three overlapping colour discs, the colour dynamics."""
    for x, y, col in ((5, 7.5, RED), (9, 7.5, GREEN), (7, 11.5, c)):
        circle(d, x, y, 3.4, col)
    g_spark(d)


def g_opt_sharpen(d, c):
    """A blade's edge over a crisp stripe pattern, the sharpness."""
    for x in (2, 5, 8, 11):
        d.rectangle([x * S, 9 * S, (x + 1.5) * S, 15 * S - 1], fill=INK)
    poly(d, [(1, 8), (12, 2), (12, 7)], c)
    g_spark(d)


def g_structure(d, kind):
    """The structure types of the post-processing dock: a scene, or three classes of one measure."""
    if kind in ("landscape", "architecture", "botany"):
        g_scene(d, kind)
        return
    sky = (188, 214, 240, 255)
    if kind == "beach":
        box(d, 0.5, 1.5, 15.5, 14.5, sky, 1)
        circle(d, 11.5, 4.5, 1.8, YELLOW)
        d.rectangle([1 * S, 8 * S, 15 * S, 11 * S], fill=BLUE)
        poly(d, [(0.5, 14.5), (0.5, 11), (8, 10.5), (15.5, 12), (15.5, 14.5)], (230, 204, 140, 255))
    elif kind == "forest":
        box(d, 0.5, 1.5, 15.5, 14.5, sky, 1)
        for x, col in ((4, GREEN), (8, ORANGE), (12, GREEN)):
            poly(d, [(x - 3, 12), (x, 3), (x + 3, 12)], col)
            line(d, [(x, 12), (x, 14)], INK, W)
    elif kind == "desert":
        box(d, 0.5, 1.5, 15.5, 14.5, sky, 1)
        circle(d, 4, 5, 1.8, YELLOW)
        poly(d, [(0.5, 14.5), (0.5, 10), (6, 8), (11, 10.5), (15.5, 9), (15.5, 14.5)], (222, 170, 100, 255))
        line(d, [(11, 13), (11, 6.5)], GREEN, W + 2)
        line(d, [(11, 9.5), (13, 9.5), (13, 7.5)], GREEN, W + 1)
    elif kind == "snow":
        box(d, 0.5, 1.5, 15.5, 14.5, sky, 1)
        poly(d, [(0.5, 14.5), (8, 2.5), (15.5, 14.5)], (110, 110, 118, 255))
        poly(d, [(4.2, 8.5), (8, 2.5), (11.8, 8.5), (10, 7.4), (8, 9), (6, 7.4)], (255, 255, 255, 255))
    elif kind == "sharpness":
        # Three dots from crisp to soft: high, middle and low sharpness.
        circle(d, 3.2, 8, 2.6, RED)
        for x, col, halo in ((8, GREEN, 1.2), (12.8, BLUE, 2.2)):
            circle(d, x, 8, 2.6 + halo, col[:3] + (110,), None)
            circle(d, x, 8, 2.6, col, None)
    elif kind == "luminance":
        for i, col in enumerate(((236, 226, 140, 255), (190, 190, 190, 255), (40, 40, 110, 255))):
            d.rectangle([1 * S, (1.5 + 4.5 * i) * S, 15 * S, (6 + 4.5 * i) * S], fill=col)
        d.rectangle([1 * S, 1.5 * S, 15 * S, 15 * S], outline=INK, width=W)
    elif kind == "saturation":
        for x, col in ((3.5, (220, 40, 40, 255)), (8, (200, 190, 110, 255)), (12.5, (176, 176, 176, 255))):
            circle(d, x, 8, 2.8, col)


def g_structure_show(d):
    """The classes shown in their marking colours: four coloured quarters under an eye."""
    for (x, y), col in zip(((1, 1), (8, 1), (1, 8), (8, 8)), (GREEN, BLUE, PAPER, PURPLE)):
        d.rectangle([x * S, y * S, (x + 7) * S, (y + 7) * S], fill=col)
    d.ellipse([2 * S, 5 * S, 14 * S, 11 * S], fill=PAPER, outline=INK, width=W)
    circle(d, 8, 8, 2.2, INK)


def g_set_value(d):
    """Every class slider to one end: a slider groove with its knob at the end."""
    box(d, 1, 6.5, 15, 9.5, PAPER, 1)
    box(d, 10, 3, 14, 13, GREY, 1)


def g_colour_filter(d, c):
    """A round glass filter of the colour c in its ring, with a highlight."""
    circle(d, 8, 8, 6.8, c)
    d.ellipse([2.8 * S, 2.8 * S, 13.2 * S, 13.2 * S], outline=(60, 60, 64, 255), width=W - 1)
    d.arc([4 * S, 4 * S, 12 * S, 12 * S], start=200, end=250, fill=(255, 255, 255, 200), width=W)


def g_film_frame(d, c):
    """A frame of film: a strip with perforations and a picture in the middle."""
    box(d, 1, 2, 15, 14, (50, 50, 54, 255), 1)
    for x in (2.5, 6, 9.5, 13):
        d.rectangle([x * S, 2.8 * S, (x + 1.2) * S, 4 * S], fill=PAPER)
        d.rectangle([x * S, 12 * S, (x + 1.2) * S, 13.2 * S], fill=PAPER)
    d.rectangle([3 * S, 5.2 * S, 13 * S, 10.8 * S], fill=c)


def g_film_order(d, before):
    """Before or after the operators: a film frame beside a stack, the arrow pointing at the stack or away."""
    g_stack(d, GREY)
    d.rectangle([1 * S, 5 * S, 7 * S, 11 * S], fill=(50, 50, 54, 255), outline=INK, width=W - 1)
    d.rectangle([2.2 * S, 6.5 * S, 5.8 * S, 9.5 * S], fill=ORANGE)
    y = 13.5
    line(d, [(2, y), (14, y)], INK, W)
    tip = 14 if before else 2
    back = tip - 3 if before else tip + 3
    poly(d, [(tip, y), (back, y - 2), (back, y + 2)], INK)


def g_grain(d, c, seed):
    """A patch of film grain: dots scattered by a fixed pattern."""
    box(d, 1, 1, 15, 15, c, 2)
    x = seed
    for _ in range(22):
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        px, py = 2.5 + (x % 1100) / 100.0, 2.5 + ((x >> 11) % 1100) / 100.0
        r = 0.55 + ((x >> 22) % 3) * 0.2
        d.ellipse([(px - r) * S, (py - r) * S, (px + r) * S, (py + r) * S], fill=INK)


def g_grain_form(d, form):
    """The six grain forms: from fine round dots to coarse irregular clumps."""
    box(d, 1, 1, 15, 15, PAPER, 2)
    x = 7919 * form
    for _ in range(6 + 2 * form):
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        px, py = 3 + (x % 1000) / 100.0, 3 + ((x >> 10) % 1000) / 100.0
        r = 0.5 + 0.25 * form
        if form % 2:
            d.ellipse([(px - r) * S, (py - r) * S, (px + r) * S, (py + r) * S], fill=INK)
        else:
            d.polygon([((px - r) * S, py * S), (px * S, (py - r * 0.7) * S), ((px + r) * S, (py + r * 0.4) * S)],
                      fill=INK)


def g_grain_mask(d, kind):
    """Where the grain goes: a grey ramp with the covered part dotted (whole, highlights, shadows, both)."""
    for i in range(14):
        v = int(30 + 215 * i / 13)
        d.rectangle([(1 + i) * S, 3 * S, (2 + i) * S - 1, 13 * S], fill=(v, v, v, 255))
    covered = {1: [(1, 15)], 2: [(9, 15)], 3: [(1, 7)], 4: [(1, 5), (11, 15)]}[kind]
    for x0, x1 in covered:
        for x in range(int(x0 * 2), int(x1 * 2)):
            for y in (5, 8, 11):
                cx = x / 2.0 + 0.25
                d.ellipse([(cx - 0.3) * S, (y - 0.3) * S, (cx + 0.3) * S, (y + 0.3) * S], fill=RED)
    d.rectangle([1 * S, 3 * S, 15 * S, 13 * S], outline=INK, width=W - 1)


def g_dice(d, c):
    """A new random pattern: a die showing five."""
    box(d, 2, 2, 14, 14, c, 3)
    for x, y in ((5, 5), (11, 5), (8, 8), (5, 11), (11, 11)):
        d.ellipse([(x - 1.1) * S, (y - 1.1) * S, (x + 1.1) * S, (y + 1.1) * S], fill=INK)


# key -> drawing (the keys are the icon names the windows ask for)
def g_raw_grid(d):
    """The alignment grid over a picture."""
    box(d, 1, 1, 15, 15, PAPER, 2)
    for v in (5.5, 10.5):
        line(d, [(v, 2), (v, 14)], BLUE, W - 1)
        line(d, [(2, v), (14, v)], BLUE, W - 1)


def g_raw_category(d, key):
    """The category buttons of the RAW adjust dialog."""
    if key == "all":
        for x, y in ((1, 1), (9, 1), (1, 9), (9, 9)):
            box(d, x, y, x + 6, y + 6, GREY, 2)
    elif key == "whitebalance":
        circle(d, 8, 8, 6.5, PAPER)
        d.pieslice([1.5 * S, 1.5 * S, 14.5 * S, 14.5 * S], 90, 270, fill=BLUE, outline=INK, width=W)
        d.pieslice([1.5 * S, 1.5 * S, 14.5 * S, 14.5 * S], 270, 90, fill=ORANGE, outline=INK, width=W)
    elif key == "denoise":
        box(d, 1, 1, 15, 15, PAPER, 2)
        for x, y in ((4, 4), (9, 3), (12, 7), (5, 9), (10, 11), (4, 13), (7, 6)):
            circle(d, x, y, 1, GREY, GREY)
    elif key == "colorbalance":
        circle(d, 8, 5.5, 4, RED)
        circle(d, 5, 10.5, 4, GREEN)
        circle(d, 11, 10.5, 4, BLUE)
    elif key == "luminance":
        for a in range(0, 360, 45):
            r = math.radians(a)
            line(d, [(8 + 4.5 * math.cos(r), 8 + 4.5 * math.sin(r)), (8 + 7 * math.cos(r), 8 + 7 * math.sin(r))], INK, W)
        circle(d, 8, 8, 3.5, YELLOW)
    elif key == "detail":
        line(d, [(10, 10), (14.5, 14.5)], INK, W + 3)
        circle(d, 6.5, 6.5, 5, PAPER)
        line(d, [(4, 6.5), (9, 6.5)], INK, W - 1)
        line(d, [(6.5, 4), (6.5, 9)], INK, W - 1)
    elif key == "color":
        for i, c in enumerate((RED, YELLOW, GREEN, BLUE)):
            box(d, 1 + 3.5 * i, 2, 4.5 + 3.5 * i, 14, c, 1)
    elif key == "palette":
        circle(d, 8, 8, 7, PAPER)
        for (x, y), c in zip(((5, 5), (9, 4), (12, 8), (5, 10)), (RED, GREEN, BLUE, YELLOW)):
            circle(d, x, y, 1.6, c)
        circle(d, 10, 12, 1.6, (0, 0, 0, 0))
    elif key == "distortion":
        box(d, 1, 1, 15, 15, PAPER, 2)
        # Grid lines bowed outwards, as a barrel distortion shows them.
        for v in (4.5, 8, 11.5):
            bow = (v - 8) * 0.8
            pts = [(v + bow * (1 - ((t - 8) / 6) ** 2), t) for t in range(2, 15)]
            line(d, pts, BLUE, W - 1)
            line(d, [(y, x) for x, y in pts], BLUE, W - 1)
    elif key == "fx":
        box(d, 1, 1, 15, 15, PURPLE, 3)
        text(d, "FX", 8, 8.3, 7, (255, 255, 255, 255))
    elif key == "general":
        g_sliders(d, GREEN)


ICONS = {
    "Vardalen": lambda d: g_logo(d, BLUE, False),
    "VardalenNews": lambda d: g_logo(d, BLUE, True),
    "newProject": lambda d: g_page(d, None),
    "openProject": lambda d: g_folder(d, YELLOW),
    "saveProject": lambda d: g_disk(d, BLUE),
    "saveProjectAs": lambda d: (g_disk(d, TEAL)),
    "menuProject": lambda d: g_folder(d, ORANGE),
    "loadImage": lambda d: g_picture(d, GREEN),
    "loadExposureLatitude": lambda d: g_stack(d, BLUE),
    "batchbrowser": lambda d: g_stack(d, TEAL),
    "History": lambda d: g_clock(d, PAPER),
    **{"HistoryDays_%s" % days: (lambda label: lambda d: g_count(d, BLUE, label))(label)
       for days, label in (("1", "1"), ("7", "7"), ("30", "30"), ("90", "90"), ("365", "365"), ("all", "\u221e"))},
    "ExposureSetMaster": lambda d: g_star(d, YELLOW),
    "ExposureDelete": lambda d: g_cross(d, RED),
    "HDRMode1": lambda d: g_number(d, BLUE, "32"),
    "HDRMode2": lambda d: g_stack(d, GREEN),
    "HDRProfileSave": lambda d: g_disk(d, ORANGE),
    "HDRProfileDelete": lambda d: g_cross(d, ORANGE),
    "DeGhostAutoPlay": lambda d: (g_play(d, GREY), g_ghost_small(d)),
    "KontextMenuToDefault": lambda d: g_reset(d, GREY),
    "KontextMenuInactive": lambda d: g_checkrow(d, 3, False, GREEN, 10),
    "KontextMenuActive": lambda d: g_checkrow(d, 3, True, GREEN, 10),
    "StacklistAllActive": lambda d: g_checkrows(d, (True, True, True)),
    "StacklistUptothis": lambda d: g_checkrows(d, (True, True, False)),
    "StacklistOnlythis": lambda d: g_checkrows(d, (False, True, False)),
    "StacklistAllInActive": lambda d: g_checkrows(d, (False, False, False)),
    "KontextMenuDuplicate": lambda d: (g_page(d, None), d.rectangle([5 * S, 7 * S, 11 * S, 12 * S], fill=BLUE)),
    "KontextMenuTop": lambda d: g_arrowbar(d, True),
    "KontextMenuBottom": lambda d: g_arrowbar(d, False),
    "KontextMenuDelete": lambda d: g_cross(d, RED),
    "KontextMenuDeleteAll": lambda d: (g_stack(d, GREY), g_cross(d, RED)),
    "Layer_00_normal": lambda d: g_layers(d, BLUE, False),
    "Layer_01_lighten": lambda d: g_layers(d, YELLOW, False),
    "Layer_00_normal+selective": lambda d: g_layers(d, BLUE, True),
    "Layer_01_lighten+selective": lambda d: g_layers(d, YELLOW, True),
    "Layer_xx_impossible": lambda d: g_layers(d, GREY, False, True),
    "Spline_toClipboard": lambda d: g_curve_with(d, "to"),
    "Spline_fromClipboard": lambda d: g_curve_with(d, "from"),
    "Spline_save": lambda d: g_curve_with(d, "save"),
    "Spline_load": lambda d: g_curve_with(d, "load"),
    "TiefenkarteSpeichern": lambda d: g_disk(d, PURPLE),
    "saveResultImage": lambda d: g_disk(d, GREEN),
    "ProgramQuit": lambda d: g_exit(d, RED),
    "sendResultImageTo_menu": lambda d: g_send(d, GREEN),
    "sendResultImageToQuillon": lambda d: g_send(d, PURPLE),
    "RAWadjust": lambda d: g_camera(d, GREY),
    "RAWPreviewMode": lambda d: g_preview_mode(d, True),
    "RAWPreviewMode_off": lambda d: g_preview_mode(d, False),
    "RAWDisplayQuality": lambda d: g_display_quality(d),
    "SRCompare_DisplayType_0": lambda d: g_sr_compare(d, 0),
    "SRCompare_DisplayType_1": lambda d: g_sr_compare(d, 1),
    "SRCompare_DisplayType_2": lambda d: g_sr_compare(d, 2),
    "SRCompare_DisplayType_3": lambda d: g_sr_compare(d, 3),
    "SRCompare_DisplayQuality": lambda d: g_display_quality(d),
    "SRCompare_Radar": g_sr_radar,
    "editExposureLatitude": lambda d: g_stack(d, ORANGE),
    "editWeightMaps": lambda d: g_brush(d, ORANGE),
    "postProcessing": lambda d: g_tone(d, BLUE),
    "batch": lambda d: g_stack(d, PURPLE),
    "rawdevelopment": lambda d: g_sliders(d, ORANGE),
    "rawdevelopmentSmall": lambda d: g_sliders(d, ORANGE),
    "BatchMaskReset": lambda d: g_eraser(d, (236, 160, 170, 255)),
    "BatchMaskDefault": lambda d: g_reset(d, GREEN),
    "ResetTextFilter": lambda d: g_eraser(d, (170, 200, 236, 255)),
    "BatchSeriesLoad": lambda d: g_series_badge(d, PURPLE, GREEN, ">"),
    "BatchSeriesDeactivate": lambda d: g_series_badge(d, GREY, ORANGE, "-"),
    "BatchSeriesDelete": lambda d: g_series_badge(d, PURPLE, RED, "x"),
    "BatchSeriesNew": lambda d: g_series_badge(d, PURPLE, GREEN, "+"),
    "BatchImageCut": lambda d: g_image_badge(d, ORANGE, "-"),
    "BatchImagePaste": lambda d: g_image_badge(d, GREEN, "+"),
    "BatchImageDelete": lambda d: g_image_badge(d, RED, "x"),
    "Benchmark": lambda d: g_gauge(d, GREEN),
    "properties": lambda d: g_sliders(d, BLUE),
    "SetDefault": lambda d: g_reset(d, GREEN),
    "Continue": lambda d: g_continue(d, GREEN),
    "ImageType_01_Landschaft": lambda d: g_scene(d, "landscape"),
    "ImageType_02_Architektur": lambda d: g_scene(d, "architecture"),
    "ImageType_03_Nachtaufnahme": lambda d: g_scene(d, "night"),
    "ImageType_04_Portrait": lambda d: g_scene(d, "portrait"),
    "ImageType_05_Gewoelbe": lambda d: g_scene(d, "vault"),
    "ImageType_06_Innenraum": lambda d: g_scene(d, "inside"),
    "ImageType_07_Botanik": lambda d: g_scene(d, "botany"),
    "ImageType_08_Gewaesser": lambda d: g_scene(d, "water"),
    "ImageType_09_Makroaufnahme": lambda d: g_scene(d, "macro"),
    "UndoSpeichern": lambda d: g_timeline(d, GREEN),
    "UndoLaden": lambda d: g_timeline(d, ORANGE),
    # The get-restore-point action shows how many restore points there are.
    **{"UndoLaden%02d" % n: (lambda label: lambda d: g_count(d, ORANGE, label))(str(n)) for n in range(1, 11)},
    "UndoLaden10p": lambda d: g_count(d, ORANGE, "10+"),
    "Timeline": lambda d: g_timeline(d, BLUE),
    # The timeline dock's buttons of each entry.
    "TimelineLoad": lambda d: g_timeline_load(d, GREEN),
    "TimelineDelete": lambda d: g_timeline_delete(d, RED),
    "help": lambda d: g_info(d, BLUE),
    "showExifInfo": lambda d: g_camera(d, TEAL),
    "histogramm": lambda d: g_histogram(d, GREY),
    "HideInterface": lambda d: g_hide(d, RED),
    "FrameColor": lambda d: g_frame(d, GREY),
    "ResetWindowPositions": lambda d: g_reset(d, BLUE),
    "panorama": lambda d: g_globe(d, TEAL),
    "CompareWindow": lambda d: g_compare(d, BLUE),
    "StyleMenu": lambda d: g_swatch(d, PURPLE, None),
    "StyleSheet1": lambda d: g_swatch(d, (88, 85, 101, 255), "1"),
    "StyleSheet2": lambda d: g_swatch(d, (100, 97, 75, 255), "2"),
    "StyleSheet3": lambda d: g_swatch(d, (101, 101, 101, 255), "3"),
    "StyleSheet4": lambda d: g_swatch(d, (191, 191, 191, 255), "4"),
    "StyleSheet5": lambda d: g_swatch(d, (79, 79, 100, 255), "5"),
    "StyleSheet6": lambda d: g_swatch(d, (100, 69, 69, 255), "6"),
    "StyleSheet7": lambda d: g_swatch(d, (100, 84, 70, 255), "7"),
    "StyleSheetFree": lambda d: g_swatch(d, (180, 120, 200, 255), "F"),
    "FontMenu": lambda d: g_font(d, PAPER, None),
    "FontSize1": lambda d: g_font(d, PAPER, "1"),
    "FontSize2": lambda d: g_font(d, PAPER, "2"),
    "FontSize3": lambda d: g_font(d, PAPER, "3"),
    "Web": lambda d: g_globe(d, BLUE),
    "ShortCutWindow": lambda d: g_keyboard(d, GREY),
    "RawFormatWindow": lambda d: g_camera(d, BLUE),
    "About": lambda d: g_question(d, BLUE),
    "AddonImport": lambda d: g_addon(d, GREEN, "+"),
    "AddonRemove": lambda d: g_addon(d, RED, "-"),
    "AddonInfo": lambda d: g_addon(d, BLUE, "i"),
    "Example1": lambda d: g_number(d, GREEN, "1"),
    "Example2": lambda d: g_number(d, GREEN, "2"),
    "Example3": lambda d: g_number(d, GREEN, "3"),
    "ErgebnisbildDrucken": lambda d: g_printer(d, GREY),
    "SequencePlayer": lambda d: g_play(d, BLUE),
    "SequenceEnableBlend": lambda d: g_sequence_blend(d),
    "SequenceFlipFlop": lambda d: g_sequence_pingpong(d, TEAL),
    "SequenceForward": lambda d: g_sequence_direction(d, GREEN, True),
    "SequenceBackward": lambda d: g_sequence_direction(d, GREEN, False),
    "SequencePlay": lambda d: g_play_pause(d, BLUE),
    "Statistic": lambda d: g_bars(d, BLUE),
    "PaintRed": lambda d: g_drop(d, RED),
    "PaintGreen": lambda d: g_drop(d, GREEN),
    "PaintBlue": lambda d: g_drop(d, BLUE),
    "PaintBrush": lambda d: g_brush(d, BLUE),
    "PaintSoften": lambda d: g_brush(d, (170, 200, 236, 255)),
    "PaintFlat": lambda d: g_brush(d, GREY),
    "PaintStamp": lambda d: g_stamp(d, GREY),
    "PaintErase": lambda d: g_eraser(d, (236, 160, 170, 255)),
    "PaintMinus": lambda d: g_sign(d, GREY, "-"),
    "PaintPlus": lambda d: g_sign(d, GREY, "+"),
    "PaintSmall": lambda d: g_dot(d, PAPER, 1.5),
    "PaintSmallMedium": lambda d: g_dot(d, PAPER, 2.8),
    "PaintMedium": lambda d: g_dot(d, PAPER, 4),
    "PaintMediumLarge": lambda d: g_dot(d, PAPER, 5.3),
    "PaintLarge": lambda d: g_dot(d, PAPER, 6.5),
    "PaintDeGhostFull": lambda d: g_ghost(d, PAPER),
    "PaintEraseFull": lambda d: g_cross(d, RED),
    "Refresh": lambda d: g_reset(d, GREEN),
    "ZoomActual": lambda d: g_number(d, GREY, "1"),
    "ZoomFit": lambda d: g_zoomfit(d, BLUE),
    "Additional": lambda d: g_star(d, YELLOW),
    "ProgressWait": lambda d: g_clock(d, BLUE),
    "ProgressContinue": lambda d: g_play(d, GREEN),
    "ProgressStop": lambda d: g_cross(d, RED),
    "PreviewMode": lambda d: g_viewmode(d, BLUE, True),
    "PreviewMode_off": lambda d: g_viewmode(d, BLUE, False),
    "RealtimeMode": lambda d: g_bolt(d, YELLOW, True),
    "RealtimeMode_off": lambda d: g_bolt(d, YELLOW, False),
    "RealtimeModeRefresh": lambda d: g_reset(d, GREEN),
    "DisplayQuality": lambda d: g_quality(d, TEAL),
    "BorderPixel": lambda d: g_limits(d, BLUE),
    "Zoom1to1": lambda d: g_actual(d, GREY),
    "ZoomFit2Screen": lambda d: g_zoomfit(d, BLUE),
    "Geometrie": lambda d: g_setsquare(d, YELLOW),
    "ImageCrop": lambda d: g_crop(d, ORANGE),
    "Mirror": lambda d: g_mirror(d, BLUE, False),
    "Flip": lambda d: g_mirror(d, BLUE, True),
    "RotateLeft": lambda d: g_rotate(d, BLUE, True),
    "RotateRight": lambda d: g_rotate(d, BLUE, False),
    "AlignScroll": lambda d: g_move(d, PURPLE),
    "AlignRotate": lambda d: g_spin(d, PURPLE),
    "AlignZoom": lambda d: g_lens(d, (200, 180, 230, 255)),
    "MergeSliderZero": lambda d: g_weight(d, False),
    "MergeSliderRGB": lambda d: g_weight(d, True),
    "BrushTypeCircle": lambda d: g_brushshape(d, ORANGE, "circle"),
    "BrushTypeSquareSoft": lambda d: g_brushshape(d, ORANGE, "squaresoft"),
    "BrushTypeSquareHard": lambda d: g_brushshape(d, ORANGE, "squarehard"),
    "BrushTypeRaute": lambda d: g_brushshape(d, ORANGE, "raute"),
    "BrushTypeBlock1": lambda d: g_brushshape(d, ORANGE, "block1"),
    "BrushTypeBlock2": lambda d: g_brushshape(d, ORANGE, "block2"),
    "BrushTypeStab1": lambda d: g_brushshape(d, ORANGE, "stab1"),
    "BrushTypeStab2": lambda d: g_brushshape(d, ORANGE, "stab2"),
    "BrushTypeDreieck1": lambda d: g_brushshape(d, ORANGE, "dreieck1"),
    "BrushTypeDreieck2": lambda d: g_brushshape(d, ORANGE, "dreieck2"),
    "CollapsableArrowUp": lambda d: poly(d, [(3, 11), (8, 5), (13, 11)], GREY),
    "CollapsableArrowDown": lambda d: poly(d, [(3, 5), (8, 11), (13, 5)], GREY),
    "CollapsableArrowUp_Changed": lambda d: poly(d, [(3, 11), (8, 5), (13, 11)], YELLOW),
    "CollapsableArrowDown_Changed": lambda d: poly(d, [(3, 5), (8, 11), (13, 5)], YELLOW),
    "PresetFavourite": lambda d: g_star(d, YELLOW),
    "PresetFavouriteUnselected": lambda d: g_star(d, PAPER),
    "PresetCopy": lambda d: g_copy(d, BLUE),
    "PresetToDefault": lambda d: g_reset(d, BLUE),
    "PresetSave": lambda d: g_disk(d, YELLOW),
    "PresetEdit": lambda d: g_pencil(d, ORANGE),
    "PresetDelete": lambda d: g_cross(d, RED),
    "PresetSearchTag": lambda d: g_tag(d, TEAL),
    "AddonItem": lambda d: g_tag(d, GREEN),
    "AddonItemPart": lambda d: g_tagpart(d, GREEN),
    "Gallery": lambda d: g_gallery(d, GREEN),
    "PresetCombiner": lambda d: g_combine(d, BLUE, ORANGE),
    "PresetCombine": lambda d: g_combine_window(d, BLUE, ORANGE),
    "PresetCombineAdd": lambda d: g_plus(d, GREEN),
    "ShopPage": lambda d: g_bag(d, PURPLE),
    "PluginSendTo": lambda d: g_send(d, GREEN),
    "PluginCancel": lambda d: g_cross(d, RED),
    "StencilView": lambda d: g_eye(d, BLUE),
    "HDRBrowser": lambda d: g_browser(d, TEAL),
    "AnimWeb": lambda d: g_anim_web(d, BLUE),
    "OptimizerEntrauschen": lambda d: g_opt_denoise(d, PAPER),
    "OptimizerTonwert": lambda d: g_opt_tone(d, (60, 60, 66, 255)),
    "OptimizerKlarheity": lambda d: g_opt_clarity(d, GREY),
    "OptimizerColor": lambda d: g_opt_colour(d, BLUE),
    "OptimizerScharf": lambda d: g_opt_sharpen(d, GREY),
    "ResetOptimizer": lambda d: g_reset(d, RED),
    "CompareVertikal": lambda d: g_split(d, "v", False),
    "CompareHorizontal": lambda d: g_split(d, "h", False),
    "CompareDiagonal1": lambda d: g_split(d, "d1", False),
    "CompareDiagonal2": lambda d: g_split(d, "d2", False),
    "CompareVertikalFlipped": lambda d: g_split(d, "v", True),
    "CompareHorizontalFlipped": lambda d: g_split(d, "h", True),
    "CompareDiagonal1Flipped": lambda d: g_split(d, "d1", True),
    "CompareDiagonal2Flipped": lambda d: g_split(d, "d2", True),
    "CompareBufferFlip": g_flip_sides,
    "CompareLuminanceSelectOnOff": lambda d: g_luminance_marks(d, 0),
    "CompareLuminanceSelect1": lambda d: g_luminance_marks(d, 1),
    "CompareLuminanceSelect2": lambda d: g_luminance_marks(d, 2),
    "CompareLuminanceSelect3": lambda d: g_luminance_marks(d, 3),
    "RAWadjust_grid": lambda d: g_raw_grid(d),
    "RAWToDefault": lambda d: (g_sliders(d, GREY), g_reset(d, GREEN)),
    "Reset": lambda d: g_reset(d, ORANGE),
    "Save": lambda d: g_disk(d, GREY),
    "AutoProfile": lambda d: (g_camera(d, GREY), g_spark(d)),
    "Raw_Cat00_All": lambda d: g_raw_category(d, "all"),
    "Raw_Cat01_WhiteBalance": lambda d: g_raw_category(d, "whitebalance"),
    "Raw_Cat02_DeNoise": lambda d: g_raw_category(d, "denoise"),
    "Raw_Cat03_ColorBalance": lambda d: g_raw_category(d, "colorbalance"),
    "Raw_Cat04_Luminance": lambda d: g_raw_category(d, "luminance"),
    "Raw_Cat05_Detail": lambda d: g_raw_category(d, "detail"),
    "Raw_Cat06_Color": lambda d: g_raw_category(d, "color"),
    "Raw_Cat07_Palette": lambda d: g_raw_category(d, "palette"),
    "Raw_Cat08_Verzeichnung": lambda d: g_raw_category(d, "distortion"),
    "Raw_Cat09_General": lambda d: g_raw_category(d, "general"),
    "Raw_Cat10_FX": lambda d: g_raw_category(d, "fx"),
}
for _i, _c in enumerate(TONES):
    ICONS["Farbtonung%d" % (_i + 1)] = lambda d, c=_c: g_toning(d, (40, 40, 40), c)


def g_stencil(d, dst, src=None):
    """A clone stencil: the dashed source circle top left, the line joining the rims, the destination."""
    r = 3.4
    for a in range(-11, 349, 45):
        d.arc([(5 - r) * S, (5 - r) * S, (5 + r) * S, (5 + r) * S], a, a + 22, fill=src or INK, width=W + 1)
    line(d, [(7.5, 7.5), (8.6, 8.6)])
    circle(d, 11, 11, r, dst)


def g_specks(d):
    """The variation picture: dark ground, bright specks and a scratch."""
    box(d, 1, 2, 15, 14, (70, 70, 76, 255), 1)
    for x, y in ((4.5, 5.5), (11, 4.5), (7, 11)):
        circle(d, x, y, 1.0, PAPER, PAPER)
    line(d, [(9, 12.5), (13.5, 8)], fill=PAPER, w=W - 1)


STRUCTURE_TYPES = ["01_Wiese:landscape", "02_Altstadt:architecture", "03_Strand:beach", "04_Blume:botany",
                   "05_Wald:forest", "06_Wuste:desert", "07_Schneeberg:snow", "08_Sharpness:sharpness",
                   "09_Luminanz:luminance", "10_Saturation:saturation"]
for _entry in STRUCTURE_TYPES:
    _key, _kind = _entry.split(":")
    ICONS["StrukturTyp_" + _key] = lambda d, k=_kind: g_structure(d, k)
ICONS["StructureShowDetection"] = g_structure_show
ICONS["StrukturSetValue"] = g_set_value
COLOUR_FILTERS = {"weiss": (246, 246, 246, 255), "rot": (220, 50, 40, 255), "orange": (240, 150, 40, 255),
                  "gelb": (240, 220, 60, 255), "grun": (70, 180, 70, 255), "cyan": (60, 200, 210, 255),
                  "blau": (60, 90, 220, 255), "violett": (170, 70, 200, 255)}
for _name, _c in COLOUR_FILTERS.items():
    ICONS["Farbfilter_" + _name] = lambda d, c=_c: g_colour_filter(d, c)
ICONS["FarbfilterToDefault"] = lambda d: (g_colour_filter(d, GREY), g_reset(d, INK))
ICONS["FilmTypeToDefault"] = lambda d: (g_film_frame(d, GREY), g_reset(d, RED))
ICONS["FilmTypPre"] = lambda d: g_film_order(d, True)
ICONS["FilmTypPost"] = lambda d: g_film_order(d, False)
ICONS["GrainRandom"] = lambda d: g_dice(d, PAPER)
for _i in range(1, 7):
    ICONS["GrainForm%d" % _i] = lambda d, f=_i: g_grain_form(d, f)
for _i in range(1, 5):
    ICONS["GrainMask%d" % _i] = lambda d, k=_i: g_grain_mask(d, k)
ICONS["InfoArea_Fotofilm"] = lambda d: g_film_frame(d, ORANGE)


def g_mouse_invert(d, vertical):
    """The panorama viewer's invert switches: a mouse with a double arrow up and down or left and right."""
    box(d, 1, 3, 8, 14, PAPER, 4)
    line(d, [(4.5, 3.5), (4.5, 7)])
    if vertical:
        line(d, [(12, 2), (12, 14)], BLUE, W + 1)
        poly(d, [(9.5, 5), (12, 1), (14.5, 5)], BLUE)
        poly(d, [(9.5, 11), (12, 15), (14.5, 11)], BLUE)
    else:
        line(d, [(9, 8.5), (15, 8.5)], BLUE, W + 1)
        poly(d, [(11, 6), (8.5, 8.5), (11, 11)], BLUE)
        poly(d, [(13, 6), (15.5, 8.5), (13, 11)], BLUE)


ICONS["MouseInvertVertikal"] = lambda d: g_mouse_invert(d, True)
ICONS["MouseInvertHorizontal"] = lambda d: g_mouse_invert(d, False)
ICONS["InfoArea_Optimizer"] = lambda d: (g_opt_tone(d, (60, 60, 66, 255)))
ICONS["InfoArea_Grain"] = lambda d: g_grain(d, PAPER, 17)
ICONS["InfoArea_GrainFraktal"] = lambda d: g_grain(d, (170, 200, 236, 255), 911)
ICONS["InfoArea_Default"] = lambda d: g_reset(d, BLUE)
ICONS["InfoArea_Clear"] = lambda d: g_cross(d, RED)
# The selective painter's switches in the post-processing dock: the brush with the optimizer's spark (paint
# before the optimizer's last pass), and the brush over an open window (open the painter).
ICONS["SP_optimize"] = lambda d: (g_brush(d, GREEN), g_spark(d))
ICONS["SP_open"] = lambda d: (g_window(d, BLUE), g_brush(d, GREEN))
ICONS["StencilShowVariation"] = g_specks
ICONS["StencilActive"] = lambda d: g_stencil(d, GREEN)
ICONS["StencilShowSources"] = lambda d: g_stencil(d, PAPER, BLUE)
ICONS["StencilRecalcAll"] = lambda d: (g_stencil(d, PAPER), g_reset(d, TEAL))
ICONS["StencilDeleteAll"] = lambda d: (g_stencil(d, GREY), g_cross(d, RED))
ICONS["StencilNew"] = lambda d: (g_stencil(d, PAPER), line(d, [(11, 8.8), (11, 13.2)], GREEN, W + 1),
                                 line(d, [(8.8, 11), (13.2, 11)], GREEN, W + 1))
ICONS["StencilBestMatch"] = lambda d: (g_stencil(d, PAPER, ORANGE), circle(d, 5, 5, 1.2, ORANGE))
ICONS["StencilDelete"] = lambda d: (g_stencil(d, PAPER), line(d, [(9.4, 9.4), (12.6, 12.6)], RED, W + 1),
                                    line(d, [(12.6, 9.4), (9.4, 12.6)], RED, W + 1))


# The selective painter's tools and modes: the brush over a badge that adds or removes (with a
# clip edge for the tools that keep the stroke inside the mask's edges), the pipette that picks a
# mask, the bucket that fills it, and the two brush and pick modes.
def g_sp_badge(d, sign, c):
    circle(d, 4.5, 4.5, 3.5, c)
    line(d, [(2.6, 4.5), (6.4, 4.5)], (255, 255, 255, 255), W)
    if sign == "+":
        line(d, [(4.5, 2.6), (4.5, 6.4)], (255, 255, 255, 255), W)


def g_sp_paint(d, sign, clip):
    c = GREEN if sign == "+" else RED
    if clip:
        for y in (1, 5, 9, 13):
            line(d, [(14.5, y), (14.5, y + 2)], INK, W)
    poly(d, [(12, 2), (14, 4), (8, 10), (6, 8)], (180, 130, 80, 255))
    poly(d, [(6, 8), (8, 10), (6, 14), (1.5, 15), (2.5, 11)], c)
    g_sp_badge(d, sign, c)


def g_sp_smooth(d):
    d.ellipse([1 * S, 7 * S, 11 * S, 15 * S], fill=(150, 190, 235, 140))
    d.ellipse([3 * S, 9 * S, 9 * S, 13 * S], fill=(110, 160, 220, 200))
    poly(d, [(13, 1), (15, 3), (9, 9), (7, 7)], (180, 130, 80, 255))
    poly(d, [(7, 7), (9, 9), (7, 12), (4, 12), (4, 9)], BLUE)


def g_sp_pipette(d, c):
    poly(d, [(11, 1.5), (14.5, 5), (12.5, 7), (9, 3.5)], INK)
    poly(d, [(10, 5), (11, 6), (4, 13), (2, 14), (3, 12)], c)


def g_sp_bucket(d, c):
    poly(d, [(2, 7), (8, 1), (14, 7), (8, 13)], PAPER)
    poly(d, [(3.5, 8.5), (12.5, 8.5), (8, 13)], c)
    poly(d, [(13, 9), (14.5, 12), (13, 14), (11.5, 12)], c)


def g_sp_brushmode(d, rays):
    if rays:
        for a in range(8):
            t = a * math.pi / 4
            line(d, [(8 + 2.5 * math.cos(t), 8 + 2.5 * math.sin(t)), (8 + 6.5 * math.cos(t), 8 + 6.5 * math.sin(t))],
                 ORANGE, W)
        circle(d, 8, 8, 2, YELLOW)
    else:
        circle(d, 8, 8, 6.5, ORANGE)


def g_sp_pickmode(d, luminance):
    if luminance:
        for i, g in enumerate((40, 100, 160, 220)):
            d.rectangle([(1 + 3.5 * i) * S, 10 * S, (4.5 + 3.5 * i) * S - 1, 15 * S - 1], fill=(g, g, g, 255))
    else:
        for i, c in enumerate((RED, GREEN, BLUE, YELLOW)):
            d.rectangle([(1 + 3.5 * i) * S, 10 * S, (4.5 + 3.5 * i) * S - 1, 15 * S - 1], fill=c)
    d.rectangle([1 * S, 10 * S, 15 * S - 1, 15 * S - 1], outline=INK, width=W)
    poly(d, [(12, 0.5), (15, 3.5), (13.5, 5), (10.5, 2)], INK)
    poly(d, [(11, 3.5), (12, 4.5), (7, 9.5), (5.5, 10), (6, 8.5)], PAPER)


def g_sp_1to1(d):
    box(d, 0.5, 2, 15.5, 14, PAPER, 2)
    text(d, "1:1", 8, 8.3, 7)


ICONS.update({
    "SP_paint_add": lambda d: g_sp_paint(d, "+", False),
    "SP_paint_add_clip": lambda d: g_sp_paint(d, "+", True),
    "SP_paint_sub": lambda d: g_sp_paint(d, "-", False),
    "SP_paint_sub_clip": lambda d: g_sp_paint(d, "-", True),
    "SP_paint_smooth": g_sp_smooth,
    "SP_create_mask": lambda d: g_sp_pipette(d, PAPER),
    "SP_fill_mask": lambda d: g_sp_bucket(d, BLUE),
    "SP_mode_fill": lambda d: g_sp_brushmode(d, False),
    "SP_mode_raycast": lambda d: g_sp_brushmode(d, True),
    "SP_create_fromcolor": lambda d: g_sp_pickmode(d, False),
    "SP_create_fromluminance": lambda d: g_sp_pickmode(d, True),
    "SP_1zu1": g_sp_1to1,
})


# The selective painter's mask panel: the three mask kinds, the mask's switch (a lamp), undo and the
# operations on the whole mask, drawn on a mask square (white area on black), and the page buttons.
def g_sp_mask(d, x0=1.5, y0=1.5, x1=14.5, y1=14.5, blob=4.0):
    box(d, x0, y0, x1, y1, (30, 30, 34, 255), 1)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    d.ellipse([(cx - blob) * S, (cy - blob) * S, (cx + blob) * S, (cy + blob) * S], fill=(246, 246, 246, 255))


def g_sp_mask_op(d, blob, arrows):
    g_sp_mask(d, blob=blob)
    for a in range(4):
        t = a * math.pi / 2 + math.pi / 4
        r0, r1 = (6.5, 4.5) if arrows == "in" else (4.5, 6.5)
        line(d, [(8 + r0 * math.cos(t), 8 + r0 * math.sin(t)), (8 + r1 * math.cos(t), 8 + r1 * math.sin(t))], ORANGE, W)


def g_sp_smooth_mask(d, strong):
    box(d, 1.5, 1.5, 14.5, 14.5, (30, 30, 34, 255), 1)
    steps = 6 if strong else 3
    for i in range(steps, 0, -1):
        g = int(246 * (steps - i + 1) / steps)
        r = 2.5 + 3.5 * i / steps
        d.ellipse([(8 - r) * S, (8 - r) * S, (8 + r) * S, (8 + r) * S], fill=(g, g, g, 255))


def g_sp_kind(d, kind):
    if kind == "effects":
        g_sp_mask(d, blob=4.5)
        circle(d, 11.5, 4.5, 3, YELLOW)
    elif kind == "composite":
        box(d, 0.5, 0.5, 10.5, 10.5, BLUE, 1)
        box(d, 5.5, 5.5, 15.5, 15.5, GREEN, 1)
    else:
        for y in range(4):
            for x in range(4):
                c = ORANGE if (x + y) % 2 == 0 else (180, 110, 50, 255)
                d.rectangle([(0.5 + 3.75 * x) * S, (0.5 + 3.75 * y) * S, (4.25 + 3.75 * x) * S - 1,
                             (4.25 + 3.75 * y) * S - 1], fill=c)
        d.rectangle([0.5 * S, 0.5 * S, 15.5 * S - 1, 15.5 * S - 1], outline=INK, width=W)


def g_sp_lamp(d, on):
    c = (90, 220, 90, 255) if on else (120, 120, 126, 255)
    circle(d, 8, 6.5, 5.5, c)
    box(d, 5.5, 12, 10.5, 15, GREY, 1)


def g_sp_undo(d):
    d.arc([3 * S, 3 * S, 14 * S, 14 * S], 180, 90, fill=INK, width=W + 1)
    poly(d, [(0.5, 8.5), (6, 8.5), (3.2, 4.5)], BLUE)


def g_sp_clipboard(d, paste):
    box(d, 2.5, 2, 12.5, 15, (200, 160, 110, 255), 1)
    box(d, 5, 0.5, 10, 3.5, GREY, 1)
    if paste:
        g_sp_mask(d, 6.5, 6.5, 15.5, 15.5, 2.5)
    else:
        box(d, 4.5, 5.5, 10.5, 13, PAPER, 1)


def g_sp_arrow_file(d, load):
    g_sp_mask(d, 1, 1, 11, 11, 3)
    if load:
        line(d, [(13, 3), (13, 14)], BLUE, W + 1)
        poly(d, [(9.5, 10), (15.5, 10), (12.5, 15)], BLUE)
    else:
        box(d, 8.5, 8.5, 15.5, 15.5, BLUE, 1)
        box(d, 10, 9, 14, 11.5, PAPER, 0)


def g_sp_tiling(d):
    for y in range(2):
        for x in range(2):
            box(d, 1 + 7 * x, 1 + 7 * y, 7 + 7 * x, 7 + 7 * y, BLUE if (x + y) % 2 == 0 else TEAL, 1)


def g_sp_aspect_lock(d):
    box(d, 0.5, 3, 11, 13, PAPER, 1)
    box(d, 9, 9, 15.5, 15.5, YELLOW, 1)
    d.arc([10 * S, 5.5 * S, 14.5 * S, 11 * S], 180, 360, fill=INK, width=W)


ICONS.update({
    "SP_ModeEffects": lambda d: g_sp_kind(d, "effects"),
    "SP_ModeComposite": lambda d: g_sp_kind(d, "composite"),
    "SP_ModeTexture": lambda d: g_sp_kind(d, "texture"),
    "SP_RemoveMask": lambda d: (g_sp_mask(d, blob=3.5), g_cross(d, RED)),
    "SP_MaskActive": lambda d: g_sp_lamp(d, True),
    "SP_MaskInActive": lambda d: g_sp_lamp(d, False),
    "SP_Undo": g_sp_undo,
    "SP_MaskInvert": lambda d: (box(d, 1.5, 1.5, 14.5, 14.5, (246, 246, 246, 255), 1),
                                circle(d, 8, 8, 4, (30, 30, 34, 255))),
    "SP_MaskClear": lambda d: box(d, 1.5, 1.5, 14.5, 14.5, (30, 30, 34, 255), 1),
    "SP_ErodeSmall": lambda d: g_sp_mask_op(d, 3.5, "in"),
    "SP_ErodeLarge": lambda d: g_sp_mask_op(d, 2.0, "in"),
    "SP_DilateSmall": lambda d: g_sp_mask_op(d, 4.5, "out"),
    "SP_DilateLarge": lambda d: g_sp_mask_op(d, 6.0, "out"),
    "SP_SmoothLight": lambda d: g_sp_smooth_mask(d, False),
    "SP_SmoothStrong": lambda d: g_sp_smooth_mask(d, True),
    "SP_MaskCopy": lambda d: g_sp_clipboard(d, False),
    "SP_MaskPaste": lambda d: g_sp_clipboard(d, True),
    "SP_save_mask": lambda d: g_sp_arrow_file(d, False),
    "SP_load_mask": lambda d: g_sp_arrow_file(d, True),
    "SP_Tiling": g_sp_tiling,
    "SP_AspectLock": g_sp_aspect_lock,
    "SP_ToDefault": lambda d: g_reset(d, BLUE),
})


# The gradient presets of the geometry masks, drawn as their masks at 64 x 64 ("Gradient01" ..
# "Gradient56"): direction (1 adds, 2 removes), radius x, radius y, softness, shape exponent,
# strength, centre x, centre y. The post-processing dock applies the same table.
GRADIENT_PRESETS = [
    (1, 1, 1, 0.1, 0.9, 1, 0.5, 0), (1, 1, 0.75, 0.1, 0.8, 1, 0.5, 0), (1, 1, 0.5, 0.1, 0.7, 1, 0.5, 0),
    (1, 1, 0.25, 0.1, 0.6, 1, 0.5, 0), (1, 1, 0.25, 0.1, 0.6, 1, 0.5, 1), (1, 1, 0.5, 0.1, 0.7, 1, 0.5, 1),
    (1, 1, 0.75, 0.1, 0.8, 1, 0.5, 1), (1, 1, 1, 0.1, 0.9, 1, 0.5, 1),
    (1, 1, 1, 0.1, 0.9, 1, 0, 0.5), (1, 0.75, 1, 0.1, 0.8, 1, 0, 0.5), (1, 0.5, 1, 0.1, 0.7, 1, 0, 0.5),
    (1, 0.25, 1, 0.1, 0.6, 1, 0, 0.5), (1, 0.25, 1, 0.1, 0.6, 1, 1, 0.5), (1, 0.5, 1, 0.1, 0.7, 1, 1, 0.5),
    (1, 0.75, 1, 0.1, 0.8, 1, 1, 0.5), (1, 1, 1, 0.1, 0.9, 1, 1, 0.5),
    (1, 1, 1, 0.3, 0.5, 1, 0, 0), (1, 0.85, 0.85, 0.2, 0.4, 1, 0, 0), (1, 0.7, 0.7, 0.1, 0.3, 1, 0, 0),
    (1, 0.6, 0.6, 0.1, 0.2, 1, 0, 0), (1, 0.6, 0.6, 0.1, 0.2, 1, 1, 0), (1, 0.7, 0.7, 0.1, 0.3, 1, 1, 0),
    (1, 0.85, 0.85, 0.2, 0.4, 1, 1, 0), (1, 1, 1, 0.3, 0.5, 1, 1, 0),
    (1, 1, 1, 0.3, 0.5, 1, 0, 1), (1, 0.85, 0.85, 0.2, 0.4, 1, 0, 1), (1, 0.7, 0.7, 0.1, 0.3, 1, 0, 1),
    (1, 0.6, 0.6, 0.1, 0.2, 1, 0, 1), (1, 0.6, 0.6, 0.1, 0.2, 1, 1, 1), (1, 0.7, 0.7, 0.1, 0.3, 1, 1, 1),
    (1, 0.85, 0.85, 0.2, 0.4, 1, 1, 1), (1, 1, 1, 0.3, 0.5, 1, 1, 1),
    (1, 1, 0.5, 0.1, 0.8, 1, 0.5, 0.5), (1, 1, 0.4, 0.1, 0.8, 1, 0.5, 0.5), (1, 1, 0.3, 0.1, 0.8, 1, 0.5, 0.5),
    (1, 1, 0.2, 0.1, 0.8, 1, 0.5, 0.5), (2, 1, 0.2, 0.1, 0.8, 1, 0.5, 0.5), (2, 1, 0.3, 0.1, 0.8, 1, 0.5, 0.5),
    (2, 1, 0.4, 0.1, 0.8, 1, 0.5, 0.5), (2, 1, 0.5, 0.1, 0.8, 1, 0.5, 0.5),
    (1, 0.5, 1, 0.1, 0.8, 1, 0.5, 0.5), (1, 0.4, 1, 0.1, 0.8, 1, 0.5, 0.5), (1, 0.3, 1, 0.1, 0.8, 1, 0.5, 0.5),
    (1, 0.2, 1, 0.1, 0.8, 1, 0.5, 0.5), (2, 0.2, 1, 0.1, 0.8, 1, 0.5, 0.5), (2, 0.3, 1, 0.1, 0.8, 1, 0.5, 0.5),
    (2, 0.4, 1, 0.1, 0.8, 1, 0.5, 0.5), (2, 0.5, 1, 0.1, 0.8, 1, 0.5, 0.5),
    (1, 0.8, 0.8, 0.1, 0.5, 1, 0.5, 0.5), (1, 0.65, 0.65, 0.1, 0.5, 1, 0.5, 0.5),
    (1, 0.5, 0.5, 0.1, 0.5, 1, 0.5, 0.5), (1, 0.35, 0.35, 0.1, 0.5, 1, 0.5, 0.5),
    (2, 0.35, 0.35, 0.1, 0.5, 1, 0.5, 0.5), (2, 0.5, 0.5, 0.1, 0.5, 1, 0.5, 0.5),
    (2, 0.65, 0.65, 0.1, 0.5, 1, 0.5, 0.5), (2, 0.8, 0.8, 0.1, 0.5, 1, 0.5, 0.5),
]
GRADIENT_SIZE = 64


def gradient_opacity(preset, fx, fy):
    """The mask's opacity at (fx, fy), fractions of the picture, as the engine computes it."""
    direction, rx, ry, soft, shape, strength, cx, cy = preset
    e = 0.999 * shape + 0.001
    exponent = 2 * e + 1 if e < 0.5 else ((e - 0.5) * 8) ** 2 + 2
    power = (1 - soft) * 1.999 + 0.001
    dx = abs(fx - cx) / (0.999 * rx + 0.001)
    dy = abs(fy - cy) / (0.999 * ry + 0.001)
    value = 0.0
    if dx <= 1 and dy <= 1:
        dist = dx ** exponent + dy ** exponent
        if dist <= 1:
            value = (1 - dist ** (1 / (exponent * 0.08 + 0.92))) ** power * strength
    return value if direction == 1 else 1 - value


def draw_gradient(preset):
    """A 3:2 picture on a transparent square: the selected area light, the rest dark."""
    n = GRADIENT_SIZE * S
    big = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    x0, y0, w, h = 2 * S, 11 * S, 60 * S, 42 * S
    dark, light = (46, 50, 60), (250, 206, 120)
    px = big.load()
    for y in range(h):
        for x in range(w):
            t = gradient_opacity(preset, (x + 0.5) / w, (y + 0.5) / h)
            px[x0 + x, y0 + y] = tuple(int(dark[c] + (light[c] - dark[c]) * t + 0.5) for c in range(3)) + (255,)
    ImageDraw.Draw(big).rectangle([x0, y0, x0 + w - 1, y0 + h - 1], outline=INK, width=W)
    return big.resize((GRADIENT_SIZE, GRADIENT_SIZE), Image.LANCZOS)


def draw_film_strip():
    """The 74 x 30 tile of the playback film strip: a dark band with four rounded, lighter holes."""
    w, h = 74, 30
    big = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rectangle([0, 0, w * S - 1, h * S - 1], fill=(34, 34, 36, 235))
    for i in range(4):
        x0 = (4 + i * 18.5) * S
        d.rounded_rectangle([x0, 9 * S, x0 + 10 * S, 21 * S], radius=3 * S, fill=(150, 150, 156, 255))
    return big.resize((w, h), Image.LANCZOS)


def draw_benchmark_picture():
    """The 2560 x 512 picture the benchmark pans over (8-bit RGB): a panorama of five 512-pixel
    scenes, one per measured phase, with smooth skies, hard edges, fine lines and saturated colours
    for the operators to work on. Its content sets the scores: change it only together with them."""
    w, h, k = 2560, 512, 2
    big = Image.new("RGB", (w * k, h * k))
    px = ImageDraw.Draw(big)
    # Sky: blue at the top to a warm haze at the horizon.
    top, low = (40, 86, 160), (238, 196, 150)
    for y in range(int(h * 0.62) * k):
        f = y / (h * 0.62 * k)
        px.line([(0, y), (w * k, y)], fill=tuple(int(top[c] + (low[c] - top[c]) * f) for c in range(3)))
    # Ground: dark green to olive.
    for y in range(int(h * 0.62) * k, h * k):
        f = (y - h * 0.62 * k) / (h * 0.38 * k)
        px.line([(0, y), (w * k, y)], fill=(int(70 + 40 * f), int(96 + 30 * f), int(44 + 10 * f)))
    # Sun and its halo over the first scene.
    for r, c in ((90, (250, 220, 160)), (60, (255, 236, 190)), (38, (255, 250, 230))):
        px.ellipse([(300 - r) * k, (150 - r) * k, (300 + r) * k, (150 + r) * k], fill=c)
    # A mountain range along the whole panorama.
    ridge = [(0, int(h * 0.62) * k)]
    for i in range(41):
        x = i * 64
        y = 250 + 70 * math.sin(i * 1.3) + 40 * math.sin(i * 0.47 + 1)
        ridge.append((x * k, int(y * k)))
    ridge.append((w * k, int(h * 0.62) * k))
    px.polygon(ridge, fill=(92, 100, 126))
    for i in range(0, 41, 3):
        x, y = i * 64, 250 + 70 * math.sin(i * 1.3) + 40 * math.sin(i * 0.47 + 1)
        px.polygon([((x - 24) * k, (y + 30) * k), (x * k, y * k), ((x + 24) * k, (y + 30) * k)], fill=(236, 240, 246))
    # Scene 2: a town of blocks with lit windows.
    for i in range(9):
        x0, bw, bh = 540 + i * 52, 44, 90 + (i * 37) % 110
        y1 = int(h * 0.66)
        px.rectangle([x0 * k, (y1 - bh) * k, (x0 + bw) * k, y1 * k], fill=(120 + i * 9, 80 + i * 5, 70))
        for wy in range(y1 - bh + 10, y1 - 10, 18):
            for wx in range(x0 + 6, x0 + bw - 8, 12):
                px.rectangle([wx * k, wy * k, (wx + 6) * k, (wy + 9) * k], fill=(250, 224, 120))
    # Scene 3: a forest of cone trees with fine trunk lines.
    for i in range(26):
        x = 1040 + i * 19 + (i * 7) % 11
        y = 330 + (i * 13) % 40
        t = 60 + (i * 17) % 50
        px.polygon([((x - 14) * k, y * k), (x * k, (y - t) * k), ((x + 14) * k, y * k)], fill=(30, 80 + i % 5 * 12, 40))
        px.line([(x * k, y * k), (x * k, (y + 22) * k)], fill=(70, 46, 30), width=k * 2)
    # Scene 4: a flower meadow of saturated hues.
    for i in range(140):
        x = 1536 + (i * 97) % 512
        y = 340 + (i * 53) % 160
        hue = (i * 29) % 360
        r = 5 + i % 6
        rgb = tuple(int(255 * max(0.0, min(1.0, abs((hue / 60.0 + off) % 6 - 3) - 1))) for off in (0, 4, 2))
        px.ellipse([(x - r) * k, (y - r) * k, (x + r) * k, (y + r) * k], fill=rgb)
    for i in range(8):
        hue = i * 45
        rgb = tuple(int(255 * max(0.0, min(1.0, abs((hue / 60.0 + off) % 6 - 3) - 1))) for off in (0, 4, 2))
        px.rectangle([(1560 + i * 60) * k, 40 * k, (1610 + i * 60) * k, 90 * k], fill=rgb)
    # Scene 5: a house with a fence and cross-hatching for the sketch.
    px.rectangle([2160 * k, 250 * k, 2400 * k, 400 * k], fill=(214, 200, 178))
    px.polygon([(2140 * k, 250 * k), (2280 * k, 160 * k), (2420 * k, 250 * k)], fill=(150, 60, 48))
    px.rectangle([2260 * k, 320 * k, 2300 * k, 400 * k], fill=(90, 60, 40))
    for wx in (2190, 2330):
        px.rectangle([wx * k, 280 * k, (wx + 40) * k, 320 * k], fill=(120, 170, 220))
        px.line([((wx + 20) * k, 280 * k), ((wx + 20) * k, 320 * k)], fill=(60, 60, 60), width=k)
        px.line([(wx * k, 300 * k), ((wx + 40) * k, 300 * k)], fill=(60, 60, 60), width=k)
    for x in range(2060, 2550, 14):
        px.rectangle([x * k, 395 * k, (x + 6) * k, 450 * k], fill=(236, 232, 220))
    px.line([(2048 * k, 412 * k), (2560 * k, 412 * k)], fill=(236, 232, 220), width=3 * k)
    px.line([(2048 * k, 436 * k), (2560 * k, 436 * k)], fill=(236, 232, 220), width=3 * k)
    for i in range(0, 120, 6):
        px.line([((2060 + i) * k, 470 * k), ((2100 + i) * k, 510 * k)], fill=(40, 56, 30), width=k)
    return big.resize((w, h), Image.LANCZOS)


def draw_speedometer():
    """The 63 x 63 dial of the benchmark's speedometer: a dark disc with a red-yellow-green scale
    over 240 degrees (needle angle -120 at the red end, +120 at the green end) and tick marks."""
    n = 63 * S
    big = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    c = 31 * S  # the needle turns around (35, 35) of the label and the dial sits at (4, 4)
    d.ellipse([S, S, n - S, n - S], fill=(30, 30, 34, 230), outline=(200, 200, 204, 255), width=2 * S)
    for i in range(121):
        a = -120 + 2 * i  # needle angle; the needle points along -x, rotated clockwise
        u = (a + 120) / 120.0
        j, f = min(int(u), 1), u - min(int(u), 1)
        stops = ((255, 0, 0), (255, 255, 0), (0, 255, 0))
        col = tuple(int(stops[j][ch] * (1 - f) + stops[j + 1][ch] * f) for ch in range(3)) + (255,)
        rad = math.radians(180 + a)
        r0, r1 = 22 * S, 27 * S
        d.line([(c + r0 * math.cos(rad), c + r0 * math.sin(rad)), (c + r1 * math.cos(rad), c + r1 * math.sin(rad))],
               fill=col, width=S + 1)
    for a in range(-120, 121, 30):
        rad = math.radians(180 + a)
        r0, r1 = 15 * S, 21 * S
        d.line([(c + r0 * math.cos(rad), c + r0 * math.sin(rad)), (c + r1 * math.cos(rad), c + r1 * math.sin(rad))],
               fill=(236, 236, 236, 255), width=S)
    d.ellipse([c - 4 * S, c - 4 * S, c + 4 * S, c + 4 * S], fill=(180, 180, 186, 255))
    return big.resize((63, 63), Image.LANCZOS)


def draw_star(percent):
    """A 16 x 16 rating star filled from the left by percent (0, 25, 50, 75, 100)."""
    n = 16 * S
    points = []
    for i in range(10):
        r = (7.6 if i % 2 == 0 else 3.2) * S
        a = math.radians(-90 + 36 * i)
        points.append((8 * S + r * math.cos(a), 8.4 * S + r * math.sin(a)))
    empty = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    ImageDraw.Draw(empty).polygon(points, fill=(120, 120, 126, 255), outline=INK, width=S)
    full = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    ImageDraw.Draw(full).polygon(points, fill=(250, 196, 40, 255), outline=INK, width=S)
    # The filled part: columns from the star's left tip (x 0.4) to its right tip (x 15.6).
    edge = int(round((0.4 + 15.2 * percent / 100.0) * S))
    if percent >= 100:
        edge = n
    empty.paste(full.crop((0, 0, edge, n)), (0, 0))
    return empty.resize((16, 16), Image.LANCZOS)


DESKTOP_ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "data", "icons", "hicolor")
DESKTOP_SIZES = (48, 256)


def draw_program_icon(n):
    """The program's icon: three stacked exposures, dark to bright, under a sun, on a rounded tile."""
    k = 1024
    big = Image.new("RGBA", (k, k), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle([32, 32, k - 33, k - 33], radius=180, fill=(38, 44, 58, 255), outline=INK, width=24)
    for i, shade in enumerate(((70, 86, 120), (150, 120, 90), (240, 196, 110))):
        x0, y0 = 170 + i * 90, 470 - i * 90
        d.rounded_rectangle([x0, y0, x0 + 520, y0 + 390], radius=40, fill=shade + (255,), outline=INK, width=20)
    d.ellipse([560, 150, 820, 410], fill=(255, 232, 150, 255), outline=INK, width=20)
    return big.resize((n, n), Image.LANCZOS)


def draw_project_icon(n):
    """The project file's icon: a page with a folded corner that carries the program's icon."""
    k = 1024
    big = Image.new("RGBA", (k, k), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.polygon([(150, 40), (700, 40), (880, 220), (880, 984), (150, 984)], fill=PAPER, outline=INK, width=24)
    d.line([(700, 40), (700, 220), (880, 220)], fill=INK, width=24)
    big.alpha_composite(draw_program_icon(560), (235, 330))
    return big.resize((n, n), Image.LANCZOS)


def draw_desktop_icons():
    for n in DESKTOP_SIZES:
        for kind, name, draw in (("apps", "brelvio", draw_program_icon),
                                 ("mimetypes", "application-x-brelvio-project", draw_project_icon)):
            folder = os.path.join(DESKTOP_ICONS, "%dx%d" % (n, n), kind)
            os.makedirs(folder, exist_ok=True)
            draw(n).save(os.path.join(folder, name + ".png"), optimize=True)


def main():
    draw_desktop_icons()
    images = os.path.join(OUT, "..", "..", "images")
    os.makedirs(images, exist_ok=True)
    draw_film_strip().save(os.path.join(images, "Filmstreifen.png"), optimize=True)
    draw_benchmark_picture().save(os.path.join(images, "Benchmark1.png"), optimize=True)
    draw_speedometer().save(os.path.join(images, "Tacho.png"), optimize=True)
    for percent in (0, 25, 50, 75, 100):
        draw_star(percent).save(os.path.join(images, "Star%03d.png" % percent), optimize=True)
    gradients = os.path.join(OUT, "%dx%d" % (GRADIENT_SIZE, GRADIENT_SIZE))
    os.makedirs(gradients, exist_ok=True)
    for i, preset in enumerate(GRADIENT_PRESETS):
        draw_gradient(preset).save(os.path.join(gradients, "Gradient%02d.png" % (i + 1)), optimize=True)
    folder = os.path.join(OUT, "16x16")
    os.makedirs(folder, exist_ok=True)
    for key, draw in ICONS.items():
        big = Image.new("RGBA", (N, N), (0, 0, 0, 0))
        draw(ImageDraw.Draw(big))
        big.resize((16, 16), Image.LANCZOS).save(os.path.join(folder, key + ".png"), optimize=True)
    with open(os.path.join(OUT, "index.theme"), "w") as f:
        f.write("[Icon Theme]\nName=silk\nComment=Brelvio icons\nDirectories=16x16,64x64\n\n"
                "[16x16]\nSize=16\nType=Fixed\n\n[64x64]\nSize=64\nType=Fixed\n")
    # A contact sheet at 4x for looking at the whole set.
    if len(sys.argv) > 1:
        cols = 12
        rows = (len(ICONS) + cols - 1) // cols
        sheet = Image.new("RGBA", (cols * 72, rows * 72), (101, 101, 101, 255))
        for i, key in enumerate(ICONS):
            im = Image.open(os.path.join(folder, key + ".png")).resize((64, 64), Image.NEAREST)
            sheet.alpha_composite(im, ((i % cols) * 72 + 4, (i // cols) * 72 + 4))
        sheet.save(sys.argv[1])


if __name__ == "__main__":
    main()
