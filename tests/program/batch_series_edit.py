#!/usr/bin/env python3
"""A series of the series browser edited through its context menu in the real program under a virtual X
server, in German: the browser starts on a folder of three brackets of three JPEGs (make_bracket.py,
capture times ten minutes apart) and groups them into three series (from the top atrium, desk, tam);
then the first image of the tam series is cut ("Bild ausschneiden") and pasted into the atrium series
("Bild einfügen"), and an image of the atrium series is moved into a new series ("Bild in neue Reihe
verschieben"). Checked on the screenshots: the images each series shows, from the top 3, 3, 3 after the
cut, 4, 3, 2 after the paste and 1, 3, 3, 2 after the move, and the series box counting 3 and then 4;
and on standard output (no file skipped). Closed with Escape.

usage: batch_series_edit.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick), tesseract or exiftool is missing. The
screenshots stay in OUTPUT_FOLDER for a look: 1-scanned.png, 2-cut.png, 3-pasted.png, 4-moved.png.
"""
import os
import shutil
import sys
import time

from batch_browser_scan import LIST_BOTTOM, LIST_TOP, browser_home, open_browser
from batch_window import leave_and_quit, SHOW
from benchmark_window import grab, words
from project_round_trip import STEP_TIMEOUT, Program, check, run_under_x, wait_until, xdotool

UNDER_X = "BRELVIO_BATCH_SERIES_EDIT_UNDER_X"
# A series' thumbnails in the browser: 44 pixels apart in a row starting at the left of its title, about 28
# pixels below the title's middle; the series list's left edge does not move with the window's content.
THUMB_LEFT, THUMB_STEP = 59, 44


def seen_words(window, path):
    """The words read above the series list, where the series box's title counts the series."""
    return words(grab(window, path)[:LIST_TOP], os.path.splitext(path)[0] + "-text.png")


def series_rows(window, path):
    """The series of the list from the top: (middle of its thumbnail row, the number of thumbnails showing a
    picture), found on the screenshot alone (text recognition reads the titles' underscores too unreliably):
    every series shows its first image at the row's first place, a band of about 32 pixels with contrast in
    the list's first thumbnail column (a title's text is a band of about 10); a place with a picture has
    contrast, an empty one is flat."""
    import cv2
    grey = cv2.cvtColor(grab(window, path), cv2.COLOR_BGR2GRAY).astype(float)
    column = slice(THUMB_LEFT - 15, THUMB_LEFT + 15)
    textured = [grey[y - 2:y + 3, column].std() > 4.0 for y in range(LIST_TOP, LIST_BOTTOM)]
    bands, start, gap = [], None, 0
    for i, t in enumerate(textured + [False] * 5):
        if t:
            start, gap = (i if start is None else start), 0
        elif start is not None:
            gap += 1
            if gap > 3:
                if i - gap - start + 1 >= 24:
                    bands.append(LIST_TOP + (start + i - gap) // 2)
                start, gap = None, 0
    rows = []
    for centre in bands:
        count = sum(1 for k in range(15) if grey[centre - 10:centre + 10, THUMB_LEFT + THUMB_STEP * k - 15:
                                                  THUMB_LEFT + THUMB_STEP * k + 15].std() > 6.0)
        rows.append((centre, count))
    return rows


def park(window):
    """Moves the pointer off the thumbnails as a hand does, down the first thumbnail column and out through
    the empty part of the list: each thumbnail on the way opens its hover preview (a window of its own above
    the list) and closes it again, also one left open by the pointer's jumps or by a context menu."""
    for y in range(LIST_TOP, LIST_BOTTOM, 12):
        xdotool("mousemove", "--window", window, str(THUMB_LEFT), str(y))
        time.sleep(0.03)
    xdotool("mousemove", "--window", window, "400", str(LIST_BOTTOM - 5))
    time.sleep(0.2)
    xdotool("mousemove", "--window", window, "860", "700")
    time.sleep(0.5)


def wait_rows(window, counts, path):
    """Waits until the list shows series of these image counts from the top; their rows. The pointer is
    parked off the list first: over a thumbnail it opens the hover preview, a window above the list."""
    park(window)

    def probe():
        rows = series_rows(window, path)
        return rows if [n for _, n in rows] == counts else None
    try:
        return wait_until("series of %s images" % counts, probe, STEP_TIMEOUT)
    except Exception:
        print("the list showed: %s" % series_rows(window, path))
        raise


def context_menu(window, row, thumb, entry, output, name):
    """Right-clicks thumbnail thumb of the series whose thumbnails are at row and picks the menu entry whose
    word starts with entry."""
    x, y = THUMB_LEFT + THUMB_STEP * thumb, row
    xdotool("mousemove", "--window", window, str(x), str(y))
    time.sleep(0.5)
    xdotool("click", "3")
    # The menu opens at the pointer, beside pictures that text recognition misreads: its words are read
    # on the part of the screen it covers alone.
    location = dict(part.split(":") for part in xdotool("getmouselocation"))
    left, top = int(location["x"]), int(location["y"])
    path = os.path.join(output, name + "-menu.png")

    def probe():
        part = grab("root", path)[top:top + 260, left:left + 420]
        hits = [at for w, at in words(part, os.path.splitext(path)[0] + "-text.png") if w.startswith(entry)]
        return hits[0] if hits else None
    item = wait_until("the menu entry %r" % entry, probe, STEP_TIMEOUT)
    xdotool("mousemove", str(left + int(item[0])), str(top + int(item[1])))
    time.sleep(0.3)
    xdotool("click", "1")
    time.sleep(1.0)


def count_reads(window, count, path):
    def probe():
        seen = " ".join(w for w, _ in seen_words(window, path))
        return seen if "Belichtungsreihen: %d" % count in seen else None
    return wait_until("the series box counting %d" % count, probe, STEP_TIMEOUT)


def batch_series_edit(program, make_bracket, source, output):
    if not shutil.which("exiftool"):
        print("skipped: exiftool is missing")
        return 77
    home, _ = browser_home(make_bracket, source, "brelvio-batch-edit-")
    run = Program(program, home, [], os.path.join(output, "program.log"))
    try:
        window, browser = open_browser(output)
        xdotool("mousemove", "1270", "1010")  # the series appear where no pointer waits
        at = run.wait_for_output(SHOW, STEP_TIMEOUT)
        at = run.wait_for_output("Batchfiles after Extension Filter: 9\n", STEP_TIMEOUT, at)
        count_reads(browser, 3, os.path.join(output, "1-scanned.png"))
        time.sleep(3.0)  # the last images placed, the series take their full menus

        # From the top: atrium, desk, tam (the scan's descending names put the first name on top).
        rows = wait_rows(browser, [3, 3, 3], os.path.join(output, "1-scanned.png"))
        context_menu(browser, rows[2][0], 0, "ausschneiden", output, "2-cut")
        # Cutting only marks the image.
        rows = wait_rows(browser, [3, 3, 3], os.path.join(output, "2-cut.png"))
        context_menu(browser, rows[0][0], 0, "einf", output, "3-paste")
        rows = wait_rows(browser, [4, 3, 2], os.path.join(output, "3-pasted.png"))
        count_reads(browser, 3, os.path.join(output, "3-pasted.png"))
        # An image of the four-image series into a series of its own: shown on top, the list scrolled there.
        context_menu(browser, rows[0][0], 1, "verschieben", output, "4-move")
        wait_rows(browser, [1, 3, 3, 2], os.path.join(output, "4-moved.png"))
        count_reads(browser, 4, os.path.join(output, "4-moved.png"))

        run._collect()
        check("Batchfile not loaded" not in run.output, "a file of the folder was skipped")
        leave_and_quit(run, window, browser, "the browser", at, output)
    finally:
        run.stop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, batch_series_edit, ("Xvfb", "xdotool", "import", "tesseract"))


if __name__ == "__main__":
    sys.exit(main())
