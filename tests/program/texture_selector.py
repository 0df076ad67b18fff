#!/usr/bin/env python3
"""The texture selector of the real program under a virtual X server of 1920 x 1080, in German: a bracket is
loaded from the command line, which fills the 18 grain slots (the start-up log's line "... ms -
LoadAllTextures - Texture Memory: 0.421875 MB"); the post-processing dock's "Experte" page, its filter
search "Korn" and a double click add the grain operator "Analoges_Korn", whose texture button (found by the
purple of its icon) opens the selector. It shows the 18 grain thumbnails in a 6 x 3 grid (18 bright grain
clumps on dark ground), the current one in a red frame, and closes with Escape.

usage: texture_selector.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) without the shared test data folder or when Xvfb, xdotool, import (ImageMagick) or
tesseract is missing. The screenshots stay in OUTPUT_FOLDER for a look; 3-selector.png is the selector.
"""
import os
import shutil
import sys
import tempfile
import time

from benchmark_window import click, find_word, german_home, grab
from project_round_trip import START_TIMEOUT, STEP_TIMEOUT, Program, bracket_pictures, check, main_window, \
    new_window, run_under_x, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_TEXTURE_SELECTOR_UNDER_X"
SCREEN = (1920, 1080)
# The purple of the texture button's icon, as the dock shows it.
PURPLE = (138, 111, 192)
TOLERANCE = 25


def colour_centre(picture, rgb, left=0):
    """The centre of the largest square icon-sized patch (at most 40 pixels each way, at least 10 pixels) of
    colour rgb right of column left, or None when there is none: the hue circle of a colour operator's page
    holds the same colour in a wedge."""
    import cv2
    import numpy
    p = picture[:, left:].astype(numpy.int16)
    bgr = numpy.array(rgb[::-1], numpy.int16)
    mask = (numpy.abs(p - bgr).max(axis=2) <= TOLERANCE).astype("uint8")
    count, _, stats, centres = cv2.connectedComponentsWithStats(mask, connectivity=8)
    def square(i):
        w, h = stats[i, cv2.CC_STAT_WIDTH], stats[i, cv2.CC_STAT_HEIGHT]
        return max(w, h) <= 40 and abs(int(w) - int(h)) <= max(w, h) // 4 and stats[i, cv2.CC_STAT_AREA] >= 10
    icons = [i for i in range(1, count) if square(i)]
    if not icons:
        return None
    best = max(icons, key=lambda i: stats[i, cv2.CC_STAT_AREA])
    return int(centres[best][0]) + left, int(centres[best][1])


def grain_clumps(picture):
    """The bright blobs of the selector's picture, each at least 400 pixels: one per grain thumbnail."""
    import cv2
    bright = (picture[:, :, 1] > 100).astype("uint8")
    count, _, stats, _ = cv2.connectedComponentsWithStats(bright, connectivity=8)
    return sum(1 for i in range(1, count) if stats[i, cv2.CC_STAT_AREA] >= 400)


def red_pixels(picture):
    import numpy
    b, g, r = (picture[:, :, i].astype(numpy.int16) for i in range(3))
    return int(((r > 200) & (g < 40) & (b < 40)).sum())


def texture_selector(run, home, window, output):
    log = os.path.join(home, "Brelvio 5", "startup.log")
    def loaded():
        if not os.path.exists(log):
            return None
        with open(log, encoding="utf-8", errors="replace") as f:
            return "ms - LoadAllTextures - Texture Memory: 0.421875 MB" in f.read()
    wait_until("the grain textures' load line in the start-up log", loaded, STEP_TIMEOUT)

    xdotool("windowmove", window, "0", "0", check_result=False)
    xdotool("windowsize", window, str(SCREEN[0]), str(SCREEN[1]), check_result=False)
    time.sleep(1.5)
    xdotool("windowactivate", "--sync", window, check_result=False)
    # The words looked for are in the docks right of the central view, whose picture is not read: at this
    # size the view ends near column 1595, and a strip of the picture beside the words can keep the text
    # recognition from reading any of them.
    docks = SCREEN[0] * 5 // 6
    click(window, find_word(window, "Experte", os.path.join(output, "0-stage.png"), 0, 200, left=docks))
    time.sleep(1.0)
    # The filter list's search field lies under its title "Post-Processing Filter (79/79)".
    title = find_word(window, "Post-Processing", os.path.join(output, "1-filters.png"), 400, left=docks)
    click(window, (title[0], title[1] + 46))
    xdotool("type", "--delay", "80", "Korn")
    time.sleep(1.0)
    entry = find_word(window, "Analoges", os.path.join(output, "1-search.png"), int(title[1]) + 30, left=docks)
    xdotool("mousemove", "--window", window, str(int(entry[0])), str(int(entry[1])))
    time.sleep(0.3)
    xdotool("click", "--repeat", "2", "--delay", "100", "1")
    time.sleep(3.0)
    # The operator's page stands below the chosen filters: the dock is scrolled down to it.
    xdotool("mousemove", "--window", window, str(int(title[0])), "500")
    for _ in range(15):
        xdotool("click", "5")
        time.sleep(0.05)
    time.sleep(1.0)
    page = grab(window, os.path.join(output, "2-operator.png"))
    button = colour_centre(page, PURPLE, docks)
    check(button is not None, "no texture button on the grain operator's page")

    before = visible_windows()
    click(window, button)
    selector = new_window(before, "the texture selector")
    check(selector in visible_windows("Texture Selector"), "the new window is not the texture selector")
    time.sleep(1.0)
    shot = grab(selector, os.path.join(output, "3-selector.png"))
    clumps = grain_clumps(shot)
    check(clumps == 18, "the selector shows %d grain thumbnails, not 18" % clumps)
    check(red_pixels(shot) > 400, "the current texture carries no red frame")
    xdotool("key", "--clearmodifiers", "Escape")
    wait_until("the selector to close", lambda: selector not in visible_windows(), STEP_TIMEOUT)


def test(program, make_bracket, source, output):
    work = tempfile.mkdtemp(prefix="brelvio-textures-")
    home = german_home("brelvio-textures-home-")
    try:
        pictures = bracket_pictures(make_bracket, source, os.path.join(work, "bracket"), 400, 300)
        run = Program(program, home, pictures, os.path.join(output, "program.log"))
        try:
            run.wait_for_merge(pictures, START_TIMEOUT)
            texture_selector(run, home, main_window(), output)
        finally:
            run.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, test, ("Xvfb", "xdotool", "import", "tesseract"), SCREEN)


if __name__ == "__main__":
    sys.exit(main())
