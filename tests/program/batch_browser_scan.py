#!/usr/bin/env python3
"""The series browser of the real program under a virtual X server, in German, on a folder of three
brackets of three JPEGs (make_bracket.py; the second hand-held, with shift), their capture times ten
minutes apart: the browser starts with the folder last used (the options' automatic start), scans it,
groups the nine images automatically into three series and shows them with thumbnails and previews.
Checked on standard output (the scan's lines, no file skipped) and on the screenshot (the series box
titled "Belichtungsreihen: 3", the three series' titles), then closed with Escape.

usage: batch_browser_scan.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick), tesseract or exiftool is missing. The
screenshot stays in OUTPUT_FOLDER for a look: 1-browser.png.
"""
import os
import shutil
import subprocess
import sys
import time

from batch_window import check_words, leave_and_quit, menu_entry, SHOW
from benchmark_window import german_home, grab, words
from project_round_trip import STEP_TIMEOUT, Program, check, main_window, make_bracket_pictures, new_window, \
    run_under_x, visible_windows, wait_until

UNDER_X = "BRELVIO_BATCH_BROWSER_SCAN_UNDER_X"
SCENES = (("mpi_atrium_3.hdr", "atrium", "12:00", ""), ("Desk.exr", "desk", "12:10", "--shift 6,4"),
          ("MtTamWest.exr", "tam", "12:20", ""))
# The rows of the series list in the browser (below its button, above its bottom); the series box's title,
# "Belichtungsreihen: N", is in the rows above it.
LIST_TOP, LIST_BOTTOM = 245, 655


def stamp_modify_dates(dated):
    """Sets the date each picture of dated ((path, "YYYY:MM:DD hh:mm:ss"), ...) was modified, in its first
    directory, by one run of exiftool for all of them."""
    commands = []
    for path, date in dated:
        commands += (["-execute"] if commands else []) + ["-IFD0:ModifyDate=" + date, path]
    subprocess.run(["exiftool", *commands, "-common_args", "-q", "-overwrite_original"], check=True)


def write_brackets(make_bracket, source, folder, work):
    """Three brackets of EV -2, 0 and 2 into folder, each from its own radiance map beside source."""
    os.makedirs(folder)
    hdr_folder = os.path.dirname(source)
    dated = []
    for name, prefix, clock, extra in SCENES:
        scratch = os.path.join(work, prefix)
        make_bracket_pictures(make_bracket, os.path.join(hdr_folder, name), scratch, "800", "600", "-2", "0", "2",
                              "--jpeg", "--no-exif", *extra.split())
        for k, ev in enumerate(("-2.0", "+0.0", "+2.0")):
            target = os.path.join(folder, "%s_%d.jpg" % (prefix, k))
            shutil.copyfile(os.path.join(scratch, "exp_%d_%s.jpg" % (k, ev)), target)
            dated.append((target, "2026:01:01 %s:0%d" % (clock, k)))
    stamp_modify_dates(dated)


def browser_home(make_bracket, source, prefix):
    """A German home whose options start the series browser on its folder of three brackets: (home, folder)."""
    home = german_home(prefix)
    folder = os.path.join(home, "brackets")
    write_brackets(make_bracket, source, folder, os.path.join(home, "work"))
    settings = os.path.join(home, "Brelvio 5")
    with open(os.path.join(settings, "options.ini"), "w", encoding="utf-8") as f:
        f.write("[automatics]\nm_pBatchAutoLoadCheckBox=true\n")
    with open(os.path.join(settings, "lastsaveformat.ini"), "w", encoding="utf-8") as f:
        f.write("[General]\nlastDialogPath=%s\n" % folder)
    return home, folder


def open_browser(output):
    """The series browser opened from the main window's file menu: (main window, browser)."""
    window = main_window()
    time.sleep(2.0)
    before = menu_entry(window, "Datei", "Belichtungsreihen-", output, "0")
    return window, new_window(before, "the series browser")


def batch_browser_scan(program, make_bracket, source, output):
    if not shutil.which("exiftool"):
        print("skipped: exiftool is missing")
        return 77
    home, folder = browser_home(make_bracket, source, "brelvio-batch-scan-")
    run = Program(program, home, [], os.path.join(output, "program.log"))
    try:
        window, browser = open_browser(output)
        at = run.wait_for_output(SHOW, STEP_TIMEOUT)
        at = run.wait_for_output("LoadPath: " + folder + "\n", STEP_TIMEOUT, at)
        at = run.wait_for_output("Batchfiles after Extension Filter: 9\n", STEP_TIMEOUT, at)
        # The series appear one by one while the images load; the third makes the box's title.
        shot_path, text_path = os.path.join(output, "1-browser.png"), os.path.join(output, "1-browser-text.png")

        def three_series():
            # Polled above the list: its thumbnails cost text recognition most.
            seen = " ".join(w for w, _ in words(grab(browser, shot_path)[:LIST_TOP], text_path))
            return seen if "Belichtungsreihen: 3" in seen else None
        seen = wait_until("three series in the browser", three_series, STEP_TIMEOUT)
        time.sleep(3.0)
        shot = grab(browser, shot_path)
        # The series are titled by their files' names (text recognition reads their "_" variously).
        check_words(shot, ("Belichtungsreihen: 3", "atrium_", "desk_", "tam_", "Beenden"), text_path)
        check("Belichtungsreihen: 4" not in seen, "a fourth series")
        run._collect()
        check("Batchfile not loaded" not in run.output, "a file of the folder was skipped")
        check(visible_windows("Belichtungsreihen-Browser") == [browser], "the browser's title")
        leave_and_quit(run, window, browser, "the browser", at, output)
    finally:
        run.stop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, batch_browser_scan, ("Xvfb", "xdotool", "import", "tesseract"))


if __name__ == "__main__":
    sys.exit(main())
