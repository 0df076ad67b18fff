#!/usr/bin/env python3
"""A batch run of the real program under a virtual X server, in German: batch processing from the menu
"Extras" (the RAW load options closed with Escape), the source folder of three brackets of three JPEGs
(make_bracket.py, capture times ten minutes apart, held steady) and the target folder typed into their
fields, the target format "Jpeg 8-Bit (*.jpg)" chosen from its list and read on the screenshot, then
Start. The progress window of the running batch is grabbed and read (its log of the first series); the run writes
three JPEGs named by the series' titles at the inputs' size (read back with identify), the progress
window's log names the written files and stays until Continue, and the batch window's list is empty again,
its status line telling what was written.

usage: batch_run.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick), tesseract, identify or exiftool is missing.
The screenshots stay in OUTPUT_FOLDER for a look: 1-batch.png (folders set), 2-progress.png (the run),
3-after.png.
"""
import os
import shutil
import subprocess
import sys
import time

import batch_browser_scan
from batch_window import check_words, close_with_escape, leave_and_quit, menu_entry, SHOW
from benchmark_window import click, find_words, german_home, grab, words
from project_round_trip import STEP_TIMEOUT, Program, check, main_window, make_bracket_pictures, new_window, \
    run_under_x, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_BATCH_RUN_UNDER_X"
WIDTH, HEIGHT = 3000, 2000
TITLES = ("atrium_0_1_2_jpg", "desk_0_1_2_jpg", "tam_0_1_2_jpg")


# The labels of the batch window the run clicks beside or reads below, found in one reading: the folders' and
# the format's fields right of their labels, the series box's title above the list, the start button.
LABELS = ("Zielordner:", "Quellordner:", "Zielformat:", "Belichtungsreihen", "Starten")


def type_folder(window, at, folder):
    """Types folder into the line edit right of the label at at. A leading "x" keeps every partial text
    relative (so no folder on the way is scanned) and is deleted at the end: the field changes to the folder
    in one step."""
    click(window, (at[0] + 150, at[1]))
    xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "5", "x" + folder)
    xdotool("key", "--clearmodifiers", "Home", "Delete", "End")


def batch_run(program, make_bracket, source, output):
    if not shutil.which("exiftool") or not shutil.which("identify"):
        print("skipped: exiftool or identify is missing")
        return 77
    home = german_home("brelvio-batch-run-")
    folder = os.path.join(home, "brackets")
    target = os.path.join(home, "results")
    os.makedirs(target)
    batch_browser_scan.SCENES = tuple((n, p, c, "") for n, p, c, _ in batch_browser_scan.SCENES)
    scratch = os.path.join(home, "work")
    os.makedirs(folder)
    dated = []
    for name, prefix, clock, _ in batch_browser_scan.SCENES:
        make_bracket_pictures(make_bracket, os.path.join(os.path.dirname(source), name), os.path.join(scratch, prefix),
                              WIDTH, HEIGHT, "-2", "0", "2", "--jpeg", "--no-exif", timeout=300)
        for k, ev in enumerate(("-2.0", "+0.0", "+2.0")):
            picture = os.path.join(folder, "%s_%d.jpg" % (prefix, k))
            shutil.copyfile(os.path.join(scratch, prefix, "exp_%d_%s.jpg" % (k, ev)), picture)
            dated.append((picture, "2026:01:01 %s:0%d" % (clock, k)))
    batch_browser_scan.stamp_modify_dates(dated)
    shutil.rmtree(scratch)
    run = Program(program, home, [], os.path.join(output, "program.log"))
    try:
        window = main_window()
        time.sleep(2.0)
        before = menu_entry(window, "Extras", "Stapelverarbeitung", output, "0")
        options = new_window(before, "the RAW load options")
        time.sleep(1.0)
        close_with_escape(options, "the RAW load options")
        batch = wait_until("the batch window", lambda: [w for w in visible_windows("Stapelverarbeitung")
                                                        if w not in before], STEP_TIMEOUT)[0]
        at = run.wait_for_output(SHOW, STEP_TIMEOUT)
        time.sleep(1.0)

        labels = find_words(batch, LABELS, os.path.join(output, "0-labels.png"))
        type_folder(batch, labels["Zielordner:"], target)
        type_folder(batch, labels["Quellordner:"], folder)
        at = run.wait_for_output("LoadPath: " + folder + "\n", STEP_TIMEOUT, at)
        at = run.wait_for_output("Batchfiles after Extension Filter: 9\n", STEP_TIMEOUT, at)
        # The settings and the series box's title are read above the list (its thumbnails cost text recognition
        # most and hold no word read here), the start button's row below it.
        settings = labels["Belichtungsreihen"][1] + 14
        buttons = labels["Starten"][1] - 20
        shot_path = os.path.join(output, "1-batch.png")
        wait_until("three series", lambda: "Belichtungsreihen: 3" in " ".join(
            w for w, _ in words(grab(batch, shot_path)[:settings], os.path.join(output, "1-text.png"))),
            STEP_TIMEOUT)
        time.sleep(2.0)
        # The target format from the list: "Jpeg 8-Bit (*.jpg)".
        at_format = labels["Zielformat:"]
        click(batch, (at_format[0] + 150, at_format[1]))
        time.sleep(1.0)
        grab("root", os.path.join(output, "1-format-list.png"))
        # The open list starts on its first entry, "TIF 8-Bit (*.tif)"; the JPEG entry is the next.
        xdotool("key", "--clearmodifiers", "Down", "Return")
        time.sleep(1.0)
        check_words(grab(batch, shot_path)[:settings], ("Jpeg", "8-Bit", "Belichtungsreihen: 3"),
                    os.path.join(output, "1-batch-text.png"))

        before = visible_windows()
        click(batch, labels["Starten"])
        progress = new_window(before, "the progress window")
        # Grabbed while it runs, once the first series is done.
        progress_path = os.path.join(output, "2-progress.png")

        def first_done():
            seen = " ".join(w for w, _ in words(grab(progress, progress_path), os.path.join(output, "2-text.png")))
            return seen if "abgeschlossen" in seen else None
        seen = wait_until("the first series done in the progress window", first_done, STEP_TIMEOUT)
        for word in ("Stapelverarbeitung", "Speichere", "1/3"):
            check(word in seen, "the progress window does not read %r: %s" % (word, seen))
        expected = sorted(t + ".jpg" for t in TITLES)
        wait_until("three results", lambda: sorted(os.listdir(target)) == expected or None, STEP_TIMEOUT * 3)
        # At the end the log stays on screen, the written files named, until Continue (the icon button at the
        # window's lower right corner) is clicked.
        def ended():
            shot = grab(progress, progress_path)
            seen = " ".join(w for w, _ in words(shot, os.path.join(output, "2-text.png")))
            return (shot, seen) if "beendet:" in seen else None
        shot, seen = wait_until("the end of the run in the progress window", ended, STEP_TIMEOUT * 3)
        check("Fehler" not in seen, "the progress window reports an error: %s" % seen)
        check(seen.count(os.path.basename(target)) >= 3, "the log does not name the 3 written files: %s" % seen)
        click(progress, (shot.shape[1] - 27, shot.shape[0] - 22))
        wait_until("the progress window to close", lambda: progress not in visible_windows(), STEP_TIMEOUT)
        for name in expected:
            described = subprocess.run(["identify", "-format", "%m %w %h", os.path.join(target, name)],
                                       stdout=subprocess.PIPE, text=True, check=True).stdout.strip()
            check(described == "JPEG %d %d" % (WIDTH, HEIGHT), "%s reads as %r" % (name, described))
        time.sleep(1.0)
        shot = grab(batch, os.path.join(output, "3-after.png"))
        check_words(shot[buttons:], ("Starten",), os.path.join(output, "3-after-text.png"))
        check_words(shot, ("beendet:", "gespeichert,"), os.path.join(output, "3-after-status.png"))
        leave_and_quit(run, window, batch, "the batch window", at, output)
    finally:
        run.stop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, batch_run, ("Xvfb", "xdotool", "import", "tesseract"))


if __name__ == "__main__":
    sys.exit(main())
