#!/usr/bin/env python3
"""The benchmark window of the real program under a virtual X server: opened through the menu "Extras"
(its entries found on the screenshot by text recognition), left to run its 37.5 seconds of measured
phases and a little more on this machine's engine (the CPU, or the OpenCL CPU device where one is
installed) pinned to one processor, then closed with its exit button. Checks that the picture moves and the speedometer is drawn
during the run, that the final page shows the result with its stars, and prints the score the program
reports.

usage: benchmark_window.py PROGRAM OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick) or tesseract is missing. The screenshots
stay in OUTPUT_FOLDER for a look: 1-menu.png, 2-running.png (the speedometer mid-run), 3-final.png.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from project_round_trip import STEP_TIMEOUT, Program, changed_box, check, main_window, new_window, \
    outcome, quit_program, recognised_words, rerun_under_x, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_BENCHMARK_WINDOW_UNDER_X"
RUN_SECONDS = 40.0
ENLARGE = 3


def grab(window, path):
    """The window's picture (an array), kept at path. Read as a pixmap and written by OpenCV: ImageMagick's own
    PNG writer takes twice as long as the grab itself."""
    import cv2
    import numpy
    shot = subprocess.run(["import", "-window", window, "ppm:-"], check=True, capture_output=True, timeout=60).stdout
    picture = cv2.imdecode(numpy.frombuffer(shot, numpy.uint8), cv2.IMREAD_COLOR)
    cv2.imwrite(path, picture)
    return picture


def words(picture, path):
    """The words text recognition finds in a picture (an array) with their centres, in its pixels."""
    import cv2
    big = cv2.resize(picture, None, fx=ENLARGE, fy=ENLARGE, interpolation=cv2.INTER_CUBIC)
    cv2.imwrite(path, big)
    return [(text, (x, y)) for text, x, y in recognised_words(path, ENLARGE)]


def click(window, at):
    xdotool("mousemove", "--window", window, str(int(at[0])), str(int(at[1])))
    time.sleep(0.3)
    xdotool("click", "1")


def find_word(window, word, path, top=0, bottom=None, since=None, left=0):
    """Waits until text recognition reads word in the window's rows top..bottom right of column left; its
    centre. With since (the window's picture before a popup opened) only the part of those rows that changed
    since is read: the popup (a menu has no title to find it by), not the whole screen behind it."""
    first = left

    def probe():
        picture = grab(window, path)
        part = picture[top:bottom, first:]
        left, upper = first, top
        if since is not None:
            box = changed_box(since[top:bottom, first:], part)
            if box is None:
                return None
            part = part[box[1]:box[3], box[0]:box[2]]
            left, upper = first + box[0], top + box[1]
        hits = [c for w, c in words(part, os.path.splitext(path)[0] + "-text.png") if w.startswith(word)]
        return (hits[0][0] + left, hits[0][1] + upper) if hits else None
    return wait_until("the word %r" % word, probe, STEP_TIMEOUT)


def find_words(window, wanted, path):
    """Waits until one reading of the window by text recognition holds every word of wanted; for each the
    centre of the first word read that starts with it. One recognition for all the labels a step clicks."""
    def probe():
        read = words(grab(window, path), os.path.splitext(path)[0] + "-text.png")
        found = {}
        for word in wanted:
            hits = [c for w, c in read if w.startswith(word)]
            if hits:
                found[word] = hits[0]
        return found if len(found) == len(wanted) else None
    return wait_until("the words %s" % ", ".join(wanted), probe, STEP_TIMEOUT)


def german_home(prefix):
    """A new home folder whose program speaks German, whatever the machine's language: menus and pages are
    read by their words."""
    home = tempfile.mkdtemp(prefix=prefix)
    os.makedirs(os.path.join(home, "Brelvio 5"), exist_ok=True)
    with open(os.path.join(home, "Brelvio 5", "language.ini"), "w", encoding="utf-8") as f:
        f.write("[General]\nlocale=de_DE\n")
    return home


def changed_share(a, b):
    import numpy
    return float((numpy.abs(a.astype(numpy.int16) - b.astype(numpy.int16)).max(axis=2) > 8).mean())


def benchmark(program, output):
    home = german_home("brelvio-benchmark-")
    # The run lasts its fixed time on as many processors as it is given and keeps them busy all along: one
    # processor runs the same phases, draws the same pages and prints a score, and leaves the others to the
    # tests that run beside this one.
    run = Program(program, home, [], os.path.join(output, "program.log"), cpus={min(os.sched_getaffinity(0))})
    try:
        window = main_window()
        xdotool("windowactivate", "--sync", window, check_result=False)
        time.sleep(2.0)
        extras = find_word(window, "Extras", os.path.join(output, "0-menubar.png"), 0, 40)
        screen = grab("root", os.path.join(output, "0-screen.png"))
        click(window, extras)
        # The open menu is a popup without a title: its entry is read where the screen changed.
        item = find_word("root", "Benchmark", os.path.join(output, "1-menu.png"), 40, since=screen)
        before = visible_windows()
        started = time.time()
        xdotool("mousemove", str(int(item[0])), str(int(item[1])))
        time.sleep(0.3)
        xdotool("click", "1")
        bench = new_window(before, "the benchmark window")
        time.sleep(3.0)
        first = grab(bench, os.path.join(output, "2-running-a.png"))
        time.sleep(2.0)
        running = grab(bench, os.path.join(output, "2-running.png"))
        # The view (512 x 512 at the window's left) animates: a good part of it changed in two seconds.
        share = changed_share(first[:500, :500], running[:500, :500])
        check(share > 0.05, "the benchmark's picture did not move (%.3f of it changed)" % share)
        # The speedometer's dial sits at the view's top left: its scale is red, yellow and green.
        dial = running[:90, :90].reshape(-1, 3).astype(int)
        reds = ((dial[:, 2] > 180) & (dial[:, 1] < 80) & (dial[:, 0] < 80)).sum()
        greens = ((dial[:, 1] > 180) & (dial[:, 2] < 80) & (dial[:, 0] < 80)).sum()
        check(reds > 10 and greens > 10, "no speedometer at the view's corner (%d red, %d green)" % (reds, greens))
        at = run.wait_for_output("HDRBenchmarkWindow -> score: ", RUN_SECONDS + 60)
        line = run.output[at:].split("\n", 1)[0]
        took = time.time() - started
        print("benchmark score on this machine: %s (the run took %.1f s)" % (line, took))
        match = re.fullmatch(r"(\d+) \((\d(\.\d+)?)/5\)", line.strip())
        check(match is not None, "the score line reads %r" % line)
        check(took >= 37.5, "the run ended after %.1f s" % took)
        time.sleep(max(0.0, RUN_SECONDS - (time.time() - started)))
        final_picture = grab(bench, os.path.join(output, "3-final.png"))
        page = " ".join(w for w, _ in words(final_picture[:, 512:], os.path.join(output, "3-final-page.png")))
        with open(os.path.join(output, "3-final-page.txt"), "w", encoding="utf-8") as f:
            f.write(page + "\n")
        for word in ("Ergebnis", "Skizze", "Tonemapping"):
            check(word in page, "the final page does not read %r: %s" % (word, page))
        # The exit button sits at the window's lower right.
        height, width = final_picture.shape[:2]
        click(bench, (width - 60, height - 25))
        wait_until("the benchmark window to close", lambda: bench not in visible_windows(), STEP_TIMEOUT)
        quit_program(run, window, output)
    finally:
        run.stop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, output = sys.argv[1:]
    code = rerun_under_x(UNDER_X, ("Xvfb", "xdotool", "import", "tesseract"))
    if code is not None:
        return code
    return outcome(benchmark, program, output)


if __name__ == "__main__":
    sys.exit(main())
