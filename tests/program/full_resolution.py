#!/usr/bin/env python3
"""The real program under a virtual X server with a 6000 x 4000 bracket of three JPEGs on the
command line: the series loads at the camera's full resolution, and the status line under the
picture says so ("6000x4000 Pixel (24.00 MP)"), read from a screenshot by text recognition.

usage: full_resolution.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick) or tesseract is missing. The
screenshot and the recognised text stay in OUTPUT_FOLDER for a look.
"""
import os
import re
import shutil
import sys
import tempfile

from project_round_trip import START_TIMEOUT, STEP_TIMEOUT, Failure, Program, bracket_pictures, check, main_window, \
    recognised_text, run_under_x, screenshot, wait_until, xdotool

UNDER_X = "BRELVIO_FULL_RESOLUTION_UNDER_X"
WIDTH, HEIGHT = 6000, 4000
EXPECTED = "6000x4000 Pixel (24.00 MP)"
# A 24-megapixel merge on a machine shared with other jobs.
MERGE_TIMEOUT = 240.0
# The virtual screen, and the main window made as wide as it: the status line shortens its texts in
# the middle when they do not fit, and the file path in front of the size is long.
SCREEN_WIDTH, SCREEN_HEIGHT = 2560, 1200
# Height of the window's bottom strip that holds the status line, and the enlargement that lets the
# text recognition read its small font.
STATUS_STRIP = 40
ENLARGE = 4


def status_text(window, output, name):
    """The status line of the main window as text recognition reads it, spaces collapsed."""
    picture = screenshot(window, os.path.join(output, name + ".png"))
    return recognised_text(picture[-STATUS_STRIP:, :], ENLARGE, os.path.join(output, name + "-status.png"))


def full_resolution(program, make_bracket, source, output):
    work = tempfile.mkdtemp(prefix="brelvio-full-resolution-")
    try:
        home = os.path.join(work, "home")
        brackets = os.path.join(work, "bracket")
        os.makedirs(home)
        pictures = bracket_pictures(make_bracket, source, brackets, WIDTH, HEIGHT, timeout=300)

        # The program speaks German (a home folder without settings follows the system's language).
        os.environ["LANG"] = os.environ["LC_ALL"] = "de_DE.UTF-8"
        run = Program(program, home, pictures, os.path.join(output, "program.log"))
        try:
            at = 0
            for picture in pictures:
                at = run.wait_for_output("Load: " + picture, START_TIMEOUT)
            run.wait_for_output("HDR calculation time", MERGE_TIMEOUT, at)
            window = main_window()
            xdotool("windowsize", "--sync", window, str(SCREEN_WIDTH), str(SCREEN_HEIGHT - 100), check_result=False)
            xdotool("windowmove", "--sync", window, "0", "0", check_result=False)
            # The status line follows the mouse over the picture.
            xdotool("windowactivate", "--sync", window, check_result=False)
            geometry = xdotool("getwindowgeometry", "--shell", window)
            size = dict(item.split("=") for item in geometry if "=" in item)
            xdotool("mousemove", "--window", window, str(int(size["WIDTH"]) // 2), str(int(size["HEIGHT"]) // 2))

            seen = []

            def shows_size():
                text = status_text(window, output, "main-window")
                seen.append(text)
                return text if EXPECTED in text else None
            try:
                text = wait_until("the status line to show " + EXPECTED, shows_size, STEP_TIMEOUT)
            except Failure:
                raise Failure("the status line reads %r, not %r" % (seen[-1] if seen else "", EXPECTED))
            print("status line: %s" % text)
            scaled = re.findall(r"ReScaling Image: .*", run.output)
            check(not scaled, "the loader scaled the pictures down: %s" % scaled)
        finally:
            run.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, full_resolution, ("Xvfb", "xdotool", "import", "tesseract"),
                       (SCREEN_WIDTH, SCREEN_HEIGHT))


if __name__ == "__main__":
    sys.exit(main())
