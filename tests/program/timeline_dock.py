#!/usr/bin/env python3
"""The timeline dock of the real program under a virtual X server: a bracket of three JPEGs on the
command line, three restore points set with the shortcut, the dock shown at the bottom with three
entries (its title read by text recognition), the middle one deleted through its button (the question
answered "Nein" once, then "Ja"), the later folder renamed down, and the first entry loaded through its
button; hovering a thumbnail shows its large picture centred over the main window. The buttons are
found on the screenshot by their icons' badges: green for loading above red for deleting, one pair per
entry.

usage: timeline_dock.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick) or tesseract is missing, or when the
temporary folder's disk has less free space than the restore points' smallest safety margin. The
screenshots of every step stay in OUTPUT_FOLDER for a look.

From the second restore point on, the program asks whether to clean them up when the disk has less free
space than the options' safety margin (by default a tenth of the disk): the test's home sets the smallest
margin, 1 GB, so that the question does not depend on this machine's disk.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from project_round_trip import SKIP, START_TIMEOUT, STEP_TIMEOUT, Failure, Program, bracket_pictures, check, main_window, \
    new_window, press_in_main_window, recognised_text, run_under_x, screenshot, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_TIMELINE_DOCK_UNDER_X"
# The dock's fixed height, and the enlargement that lets the text recognition read its title.
DOCK_HEIGHT = 193
ENLARGE = 3
# The badges of the icons "TimelineLoad" and "TimelineDelete" as the 16 x 16 icons show them.
GREEN, RED = (96, 170, 96), (206, 84, 74)
BADGE_TOLERANCE = 40
# The options' smallest safety margin for restore points, in GB, and the free space the test needs.
SAFETY_MARGIN_GB = 1
FREE_NEEDED_GB = 2


def restore_points(settings):
    """The restore-point folders temp<i> of the settings folder, by number."""
    names = [n for n in os.listdir(settings) if re.fullmatch(r"temp\d+", n)]
    return sorted(int(n[4:]) for n in names)


def date_of(settings, i):
    with open(os.path.join(settings, "temp%d" % i, "datetime.ini"), encoding="utf-8") as f:
        return f.read()


def badges(picture, colour, top):
    """Centres (x, y) of the blobs of one badge colour below row top, left to right."""
    import cv2
    import numpy
    region = picture[top:, :].astype(numpy.int16)
    bgr = numpy.array(colour[::-1], numpy.int16)
    mask = (numpy.abs(region - bgr).max(axis=2) <= BADGE_TOLERANCE).astype(numpy.uint8)
    count, _, stats, centres = cv2.connectedComponentsWithStats(mask)
    found = [(int(round(centres[k][0])), int(round(centres[k][1])) + top) for k in range(1, count)
             if 8 <= stats[k][cv2.CC_STAT_AREA] <= 120 and stats[k][cv2.CC_STAT_WIDTH] <= 12
             and stats[k][cv2.CC_STAT_HEIGHT] <= 12]
    return sorted(found)


def entry_buttons(picture):
    """The entries' (load, delete) button centres, left to right: a green badge above a red one in the
    same column of the dock's strip."""
    top = max(0, picture.shape[0] - DOCK_HEIGHT - 40)
    pairs = []
    reds = badges(picture, RED, top)
    for gx, gy in badges(picture, GREEN, top):
        below = [(rx, ry) for rx, ry in reds if abs(rx - gx) <= 3 and 20 <= ry - gy <= 120]
        if below:
            # The badge sits at the icon's lower right; the button's middle is a few pixels up and left.
            pairs.append(((gx - 3, gy - 3), (below[0][0] - 3, below[0][1] - 3)))
    return pairs


def dock_title(window, output, name):
    """The screenshot of the main window and the text of the dock's strip as text recognition reads it."""
    picture = screenshot(window, os.path.join(output, name + ".png"))
    return picture, recognised_text(picture[-DOCK_HEIGHT - 40:, :], ENLARGE, os.path.join(output, name + "-dock.png"))


def shows_entries(window, output, name, n):
    """Waits until the dock's title counts n entries and its strip shows n button pairs; the pairs."""
    seen = []
    word = "Undo-Eintrag" if n == 1 else "Undo-Eintr"

    def probe():
        picture, text = dock_title(window, output, name)
        seen.append(text)
        pairs = entry_buttons(picture)
        return pairs if re.search(r"\b%d\s*%s" % (n, word), text) and len(pairs) == n else None
    try:
        return wait_until("the dock to show %d entries" % n, probe, STEP_TIMEOUT)
    except Failure:
        raise Failure("the dock reads %r" % (seen[-1] if seen else ""))


def click(window, at):
    xdotool("windowactivate", "--sync", window, check_result=False)
    xdotool("mousemove", "--window", window, str(at[0]), str(at[1]))
    time.sleep(0.3)
    xdotool("click", "1")


def root_picture(path):
    import cv2
    subprocess.run(["import", "-window", "root", path], check=True, timeout=60)
    return cv2.imread(path)


def check_preview(window, pair, output):
    """Moves the mouse onto the thumbnail left of the entry's buttons and finds the large preview as what
    changed on the screen: about the size of "undo.png" (a third of the screen's height wide, 4 : 3) and
    centred over the main window."""
    import numpy
    before = root_picture(os.path.join(output, "5-before-hover.png"))
    (lx, ly), (_, dy) = pair
    thumbnail = (lx - 12 - 4 - 80, (ly + dy) // 2)
    xdotool("windowactivate", "--sync", window, check_result=False)
    xdotool("mousemove", "--window", window, str(thumbnail[0] - 10), str(thumbnail[1]))
    time.sleep(0.3)
    xdotool("mousemove", "--window", window, str(thumbnail[0]), str(thumbnail[1]))
    geometry = dict(item.split("=") for item in xdotool("getwindowgeometry", "--shell", window) if "=" in item)
    centre = (int(geometry["X"]) + int(geometry["WIDTH"]) // 2, int(geometry["Y"]) + int(geometry["HEIGHT"]) // 2)
    picture_width = before.shape[0] // 3

    def shown():
        import cv2
        after = root_picture(os.path.join(output, "5-hover.png"))
        # The largest patch that changed: other parts of the window may redraw meanwhile.
        changed = (numpy.abs(after.astype(numpy.int16) - before.astype(numpy.int16)).max(axis=2) > 24)
        changed = cv2.dilate(changed.astype(numpy.uint8), numpy.ones((9, 9), numpy.uint8))
        count, _, stats, _ = cv2.connectedComponentsWithStats(changed)
        if count < 2:
            return None
        k = 1 + int(numpy.argmax(stats[1:, cv2.CC_STAT_AREA]))
        x0, y0 = stats[k][cv2.CC_STAT_LEFT] + 4, stats[k][cv2.CC_STAT_TOP] + 4
        x1, y1 = x0 + stats[k][cv2.CC_STAT_WIDTH] - 9, y0 + stats[k][cv2.CC_STAT_HEIGHT] - 9
        return (x0, y0, x1, y1) if x1 - x0 >= picture_width * 0.9 else None
    x0, y0, x1, y1 = wait_until("the large preview", shown, STEP_TIMEOUT)
    print("preview at %d,%d - %d,%d, the main window's centre at %d,%d" % (x0, y0, x1, y1, centre[0], centre[1]))
    check(x1 - x0 <= picture_width + 60, "the preview is %d pixels wide" % (x1 - x0))
    check(abs((x0 + x1) // 2 - centre[0]) <= 40 and abs((y0 + y1) // 2 - centre[1]) <= 40,
          "the preview is not centred over the main window")


def timeline_dock(program, make_bracket, source, output):
    work = tempfile.mkdtemp(prefix="brelvio-timeline-")
    try:
        home = os.path.join(work, "home")
        os.makedirs(home)
        pictures = bracket_pictures(make_bracket, source, os.path.join(work, "bracket"))
        settings = os.path.join(home, "Brelvio 5")
        free = shutil.disk_usage(work).free / 1e9
        if free < FREE_NEEDED_GB:
            print("skipped: %.2f GB free in %s, the restore points need %d" % (free, work, FREE_NEEDED_GB))
            return SKIP
        os.makedirs(settings)
        with open(os.path.join(settings, "options.ini"), "w") as ini:
            ini.write("[compression]\nundosafetymem=%d\n" % SAFETY_MARGIN_GB)

        # The program speaks German (a home folder without settings follows the system's language).
        os.environ["LANG"] = os.environ["LC_ALL"] = "de_DE.UTF-8"
        run = Program(program, home, pictures, os.path.join(output, "program.log"))
        try:
            at = run.wait_for_merge(pictures, START_TIMEOUT)
            window = main_window()
            check(restore_points(settings) == [], "restore points before any was set: %s" % restore_points(settings))

            # Three restore points, a second apart so that their dates differ.
            for k in range(3):
                press_in_main_window(window, "ctrl+u")
                wait_until("restore point %d" % k, lambda: os.path.isfile(
                    os.path.join(settings, "temp%d" % k, "datetime.ini")), STEP_TIMEOUT)
                time.sleep(1.1)
            pairs = shows_entries(window, output, "1-three-entries", 3)
            print("three entries, buttons at %s" % pairs)
            dates = [date_of(settings, i) for i in range(3)]

            # The middle one deleted: "Nein" (Escape) keeps it, "Ja" deletes it and the newest moves down.
            before = visible_windows()
            click(window, pairs[1][1])
            question = new_window(before, "the delete question")
            subprocess.run(["import", "-window", "root", os.path.join(output, "2-question.png")], timeout=60)
            xdotool("windowactivate", "--sync", question, check_result=False)
            xdotool("key", "--clearmodifiers", "Escape")
            wait_until("the question to close", lambda: question not in visible_windows(), STEP_TIMEOUT)
            check(restore_points(settings) == [0, 1, 2], "Nein changed the points: %s" % restore_points(settings))
            before = visible_windows()
            click(window, pairs[1][1])
            question = new_window(before, "the delete question again")
            xdotool("windowactivate", "--sync", question, check_result=False)
            # The focus starts on the default button "Nein"; "Ja" is the one before it.
            xdotool("key", "--clearmodifiers", "shift+Tab")
            xdotool("key", "--clearmodifiers", "space")
            wait_until("the middle point to go", lambda: restore_points(settings) == [0, 1], STEP_TIMEOUT)
            check(date_of(settings, 0) == dates[0] and date_of(settings, 1) == dates[2],
                  "the folders were not renumbered: %s, %s" % (date_of(settings, 0), date_of(settings, 1)))
            pairs = shows_entries(window, output, "3-after-delete", 2)

            # The first one loaded: its project is opened again, and no new point is taken (no change
            # since the last one).
            click(window, pairs[0][0])
            at = run.wait_for_output("Load Project", STEP_TIMEOUT, at)
            run.wait_for_output("HDR calculation time", STEP_TIMEOUT, at)
            check(run.process.poll() is None, "the program ended on the load")
            pairs = shows_entries(window, output, "4-after-load", 2)
            check(restore_points(settings) == [0, 1], "the load changed the points: %s" % restore_points(settings))
            print("loaded the first entry; %d entries left" % len(pairs))

            # Hovering the second thumbnail shows its large picture centred over the main window.
            check_preview(window, pairs[1], output)
        finally:
            run.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, timeline_dock, ("Xvfb", "xdotool", "import", "tesseract"))


if __name__ == "__main__":
    sys.exit(main())
