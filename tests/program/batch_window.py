#!/usr/bin/env python3
"""The batch window of the real program under a virtual X server, in German: the series browser opened
from the menu "Datei" and batch processing from the menu "Extras" (entries found on the screenshots by
text recognition; batch processing shows the RAW load options first, closed with Escape). Each window
is checked by its title, its show and leave lines on standard output and the words it shows, and closed
with Escape; the program goes on afterwards.

usage: batch_window.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick) or tesseract is missing. The screenshots
stay in OUTPUT_FOLDER for a look: 1-browser.png, 2-load-options.png, 3-batch.png.
"""
import os
import shutil
import sys
import time

from benchmark_window import click, find_word, german_home, grab, words
from project_round_trip import STEP_TIMEOUT, Program, check, main_window, new_window, quit_program, run_under_x, \
    visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_BATCH_WINDOW_UNDER_X"
SHOW = "HDRBatchWindow::DoShowBatchWindowActions()"
LEAVE = "HDRBatchWindow::DoLeaveBatchWindowActions()"


def menu_entry(window, menu, entry, output, name):
    """Opens menu on the menu bar and clicks its first entry whose first word starts with entry."""
    xdotool("windowactivate", "--sync", window, check_result=False)
    title = find_word(window, menu, os.path.join(output, name + "-menubar.png"), 0, 40)
    screen = grab("root", os.path.join(output, name + "-screen.png"))
    click(window, title)
    item = find_word("root", entry, os.path.join(output, name + "-menu.png"), 40, since=screen)
    before = visible_windows()
    xdotool("mousemove", str(int(item[0])), str(int(item[1])))
    time.sleep(0.3)
    xdotool("click", "1")
    return before


def close_with_escape(window, what):
    xdotool("windowactivate", "--sync", window, check_result=False)
    xdotool("key", "--clearmodifiers", "Escape")
    wait_until(what + " to close", lambda: window not in visible_windows(), STEP_TIMEOUT)


def leave_and_quit(run, window, dialog, what, at, output):
    """Escape closes dialog, the program leaves batch mode and keeps running; then it is quit."""
    close_with_escape(dialog, what)
    run.wait_for_output(LEAVE, STEP_TIMEOUT, at)
    check(run.process.poll() is None, "the program ended with " + what)
    quit_program(run, window, output)


def check_words(picture, expected, path):
    seen = " ".join(w for w, _ in words(picture, path))
    with open(os.path.splitext(path)[0] + ".txt", "w", encoding="utf-8") as f:
        f.write(seen + "\n")
    for word in expected:
        check(word in seen, "the window does not read %r: %s" % (word, seen))


def batch_window(program, make_bracket, source, output):
    home = german_home("brelvio-batch-")
    run = Program(program, home, [], os.path.join(output, "program.log"))
    try:
        window = main_window()
        time.sleep(2.0)

        # The series browser from "Datei".
        before = menu_entry(window, "Datei", "Belichtungsreihen-", output, "0")
        browser = new_window(before, "the series browser")
        at = run.wait_for_output(SHOW, STEP_TIMEOUT)
        check(visible_windows("Belichtungsreihen-Browser") == [browser], "the browser's title")
        time.sleep(1.0)
        shot = grab(browser, os.path.join(output, "1-browser.png"))
        check_words(shot, ("Quellordner:", "Dateityp:", "Beenden"), os.path.join(output, "1-browser-text.png"))
        close_with_escape(browser, "the browser")
        at = run.wait_for_output(LEAVE, STEP_TIMEOUT, at)

        # Batch processing from "Extras": the RAW load options first, then the batch window.
        before = menu_entry(window, "Extras", "Stapelverarbeitung", output, "1")
        options = new_window(before, "the RAW load options")
        time.sleep(1.0)
        grab(options, os.path.join(output, "2-load-options.png"))
        close_with_escape(options, "the RAW load options")
        batch = wait_until("the batch window", lambda: [w for w in visible_windows("Stapelverarbeitung")
                                                        if w not in before], STEP_TIMEOUT)[0]
        at = run.wait_for_output(SHOW, STEP_TIMEOUT, at)
        time.sleep(1.0)
        shot = grab(batch, os.path.join(output, "3-batch.png"))
        check_words(shot, ("Zielordner:", "Verarbeitung", "Starten", "Abbrechen"),
                    os.path.join(output, "3-batch-text.png"))
        leave_and_quit(run, window, batch, "the batch window", at, output)
    finally:
        run.stop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, batch_window, ("Xvfb", "xdotool", "import", "tesseract"))


if __name__ == "__main__":
    sys.exit(main())
