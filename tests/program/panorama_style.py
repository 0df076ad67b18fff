#!/usr/bin/env python3
"""The panorama viewer and the interface style window of the real program under a virtual X server.
A bracket of three JPEGs of 800 x 400 pixels (a 2:1 result, as a 360-degree panorama has) made from a
radiance map is merged; the viewer opened from its tool bar button (found by the teal of its globe icon)
fills 90 % of the screen's width with the rendered view, its "Automatik" button (found by text
recognition) sets the view swinging by itself, and two screenshots a second apart differ in the view;
its exit button closes it. Then the menu "Ansicht" > "Styles..." > "StyleSheet free" opens the style
window; a press in its colour field, "rundes Design" and "Übernehmen" switch the program to the
user-defined theme 99 (stylecode.ini), and the main window's frame takes the new colour.

usage: panorama_style.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) without the shared test data folder or when Xvfb, xdotool, import (ImageMagick) or
tesseract is missing. The screenshots of every step stay in OUTPUT_FOLDER for a look.
"""
import configparser
import os
import shutil
import sys
import tempfile
import time

from benchmark_window import grab, words
from project_round_trip import START_TIMEOUT, STEP_TIMEOUT, Program, bracket_pictures, changed_box, check, \
    colour_count, main_window, new_window, run_under_x, screenshot, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_PANORAMA_STYLE_UNDER_X"
SCREEN = (1280, 1024)
# The view of a 1280 x 1024 screen: 0.9 x 1280 and half of it, each down to a multiple of 32.
VIEW = (1152, 576)
# The teal of the panorama tool bar icon (a globe) as the 16 x 16 icon shows it.
TEAL = (70, 164, 164)
TOLERANCE = 30


def find_word(window, word, path, top=0, bottom=None, left=0, right=None, since=None):
    """Waits until text recognition reads a word containing word in the window's part; its centre. With since
    (the window's picture before a popup opened) only what changed in that part since is read."""
    def probe():
        picture = grab(window, path)
        part = picture[top:bottom, left:right]
        x0, y0 = left, top
        if since is not None:
            box = changed_box(since[top:bottom, left:right], part)
            if box is None:
                return None
            part = part[box[1]:box[3], box[0]:box[2]]
            x0, y0 = left + box[0], top + box[1]
        hits = [c for w, c in words(part, os.path.splitext(path)[0] + "-text.png") if word in w]
        return (int(hits[0][0] + x0), int(hits[0][1] + y0)) if hits else None
    return wait_until("the word %r" % word, probe, STEP_TIMEOUT)


def click(window, at):
    if window == "root":
        xdotool("mousemove", str(int(at[0])), str(int(at[1])))
    else:
        xdotool("mousemove", "--window", window, str(int(at[0])), str(int(at[1])))
    time.sleep(0.3)
    xdotool("click", "1")


def teal_button(picture):
    """The centre of the largest patch of the globe icon's teal in the tool bar rows of the main window."""
    import cv2
    import numpy
    region = picture[:140, :].astype(numpy.int16)
    mask = (numpy.abs(region - numpy.array(TEAL[::-1], numpy.int16)).max(axis=2) <= TOLERANCE).astype(numpy.uint8)
    count, _, stats, centres = cv2.connectedComponentsWithStats(mask)
    found = [k for k in range(1, count) if 8 <= stats[k][cv2.CC_STAT_AREA] <= 300]
    check(found, "no panorama icon in the tool bar")
    k = max(found, key=lambda k: stats[k][cv2.CC_STAT_AREA])
    return int(round(centres[k][0])), int(round(centres[k][1]))


def changed_share(a, b):
    import numpy
    return float((numpy.abs(a.astype(numpy.int16) - b.astype(numpy.int16)).max(axis=2) > 8).mean())


def stored_style(home):
    parser = configparser.ConfigParser()
    parser.read(os.path.join(home, "Brelvio 5", "stylecode.ini"), encoding="utf-8")
    return dict(parser["General"]) if parser.has_section("General") else {}


def panorama(run, window, output):
    before = visible_windows()
    main = screenshot(window, os.path.join(output, "1-main-window.png"))
    button = teal_button(main)
    print("panorama button at %d,%d" % button)
    click(window, button)
    viewer = new_window(before, "the panorama viewer")
    time.sleep(1.5)
    still = grab(viewer, os.path.join(output, "2-panorama.png"))
    height, width = still.shape[:2]
    print("panorama viewer %d x %d" % (width, height))
    check(width >= VIEW[0] and height >= VIEW[1], "the viewer is %d x %d" % (width, height))
    # The view (the window's upper part) shows the picture: many colours.
    view = still[:VIEW[1] - 20, (width - VIEW[0]) // 2:(width + VIEW[0]) // 2]
    colours = colour_count(view)
    check(colours > 1000, "the view shows %d colours" % colours)

    auto = find_word(viewer, "Automatik", os.path.join(output, "3-buttons.png"), VIEW[1])
    click(viewer, auto)
    time.sleep(1.5)
    first = grab(viewer, os.path.join(output, "4-swinging-a.png"))
    time.sleep(1.0)
    second = grab(viewer, os.path.join(output, "5-swinging-b.png"))
    share = changed_share(first[:VIEW[1] - 20], second[:VIEW[1] - 20])
    print("share of the view changed in a second of swinging: %.3f" % share)
    check(share > 0.2, "the view did not swing by itself (%.3f of it changed)" % share)

    close = find_word(viewer, "Beenden", os.path.join(output, "6-exit.png"), VIEW[1])
    click(viewer, close)
    wait_until("the viewer to close", lambda: viewer not in visible_windows(), STEP_TIMEOUT)
    check(run.process.poll() is None, "the program ended with the viewer")


def style_window(run, home, window, output):
    before_style = stored_style(home)
    frame_before = grab(window, os.path.join(output, "7-main-before-style.png"))
    xdotool("windowactivate", "--sync", window, check_result=False)
    view_menu = find_word(window, "Ansicht", os.path.join(output, "8-menu-bar.png"), 0, 40)
    screen = grab("root", os.path.join(output, "8-screen.png"))
    click(window, view_menu)
    time.sleep(0.5)
    # The menus are popups without a title: their entries are read where the screen changed.
    styles = find_word("root", "Styles", os.path.join(output, "9-view-menu.png"), 40, since=screen)
    view_open = grab("root", os.path.join(output, "9-screen.png"))
    click("root", styles)
    time.sleep(0.5)
    before = visible_windows()
    free = find_word("root", "free", os.path.join(output, "10-styles-menu.png"), 40, None, styles[0] + 40,
                     since=view_open)
    click("root", free)
    styler = new_window(before, "the style window")
    time.sleep(1.0)
    opened = grab(styler, os.path.join(output, "11-style-window.png"))
    print("style window %d x %d" % (opened.shape[1], opened.shape[0]))
    check(before_style.get("stylecode") != "99", "the theme was the user-defined one before: %s" % before_style)

    # A press near the top of the colour field (the saturated hues) at 70 % of its width.
    x0, y0, x1, y1 = colour_field(opened)
    print("colour field at %d,%d .. %d,%d" % (x0, y0, x1, y1))
    check(x1 - x0 > 200, "no colour field in the style window (%d pixels of hues across)" % (x1 - x0))
    click(styler, (x0 + (x1 - x0) * 0.7, y0 + 8))
    time.sleep(0.5)
    picked = grab(styler, os.path.join(output, "12-colour-picked.png"))
    check(changed_share(opened, picked) > 0.02, "the press in the colour field changed nothing")
    click(styler, find_word(styler, "rundes", os.path.join(output, "13-round.png"), y0))
    time.sleep(0.3)
    confirm = find_word(styler, "bernehmen", os.path.join(output, "14-confirm.png"), y0)
    click(styler, confirm)
    wait_until("the style window to close", lambda: styler not in visible_windows(), STEP_TIMEOUT)
    after = wait_until("the theme to be stored", lambda: stored_style(home).get("stylecode") == "99" and
                       stored_style(home), STEP_TIMEOUT)
    print("theme before: %s, after: %s" % (before_style, after))
    check(after.get("styleborder") == "true", "the round design was not stored: %s" % after)
    check(after.get("stylecolor") != before_style.get("stylecolor"), "the colour was not stored: %s" % after)
    time.sleep(1.5)
    frame_after = grab(window, os.path.join(output, "15-main-after-style.png"))
    share = changed_share(frame_before, frame_after)
    print("share of the main window restyled: %.3f" % share)
    check(share > 0.05, "the main window did not take the new theme (%.3f of it changed)" % share)
    check(run.process.poll() is None, "the program ended with the style window")


def colour_field(picture):
    """The columns and rows of the style window's saturated hues (the colour field's upper part)."""
    import numpy
    p = picture.astype(numpy.int16)
    saturated = (p.max(axis=2) - p.min(axis=2)) > 30
    ys, xs = numpy.nonzero(saturated)
    if len(xs) == 0:
        return 0, 0, 0, 0
    return int(numpy.percentile(xs, 1)), int(ys.min()), int(numpy.percentile(xs, 99)), int(ys.max())


def test(program, make_bracket, source, output):
    work = tempfile.mkdtemp(prefix="brelvio-panorama-")
    try:
        home = os.path.join(work, "home")
        os.makedirs(home)
        pictures = bracket_pictures(make_bracket, source, os.path.join(work, "bracket"), 800, 400)
        os.environ["LANG"] = os.environ["LC_ALL"] = "de_DE.UTF-8"
        run = Program(program, home, pictures, os.path.join(output, "program.log"))
        try:
            run.wait_for_merge(pictures, START_TIMEOUT)
            window = main_window()
            xdotool("windowactivate", "--sync", window, check_result=False)
            panorama(run, window, output)
            style_window(run, home, window, output)
        finally:
            run.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, test, ("Xvfb", "xdotool", "import", "tesseract"), SCREEN)


if __name__ == "__main__":
    sys.exit(main())
