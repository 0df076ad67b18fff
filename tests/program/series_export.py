#!/usr/bin/env python3
"""The exposure series for an outside editor, in the real program under a virtual X server: a bracket from
the bracket tool on the command line, merged; "Datei" -> "Belichtungsreihe exportieren..." writes the layered
TIFFs through the save dialog and hands them, in order, to the editor set in the options (a script that notes
its arguments); "Datei" -> "Belichtungsreihe erzeugen..." asks for the count (screenshot of the question),
writes three pictures and asks "Automatisch öffnen", whose default "Nein" starts nothing. identify reads
every file: 8-bit RGBA layers of the series' size, the first one opaque.

usage: series_export.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick), identify or tesseract is missing. The
screenshots stay in OUTPUT_FOLDER for a look; 2-count-question.png shows the count question.
"""
import os
import shutil
import stat
import subprocess
import sys
import time

from batch_window import menu_entry
from benchmark_window import german_home, grab
from project_round_trip import STEP_TIMEOUT, START_TIMEOUT, Program, bracket_pictures, check, main_window, \
    new_window, run_under_x, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_SERIES_EXPORT_UNDER_X"
WIDTH, HEIGHT = 300, 200


def identify(path, form):
    return subprocess.run(["identify", "-format", form, path], check=True, capture_output=True, text=True,
                          timeout=60).stdout.strip()


def untitled_windows():
    """Ids of the mapped windows without a title (the count question has none)."""
    done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^$"], capture_output=True, text=True,
                          timeout=STEP_TIMEOUT)
    return done.stdout.split()


def window_width(window):
    words = xdotool("getwindowgeometry", window, check_result=False)
    size = words[words.index("Geometry:") + 1] if "Geometry:" in words else "0x0"
    return int(size.split("x")[0])


def type_into_save_dialog(before, path):
    dialog = new_window(before, "the save dialog")
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "--clearmodifiers", "ctrl+a")
    xdotool("type", "--delay", "20", path)
    xdotool("key", "--clearmodifiers", "Return")
    wait_until("the save dialog to close", lambda: dialog not in visible_windows(), STEP_TIMEOUT)


def series_export(program, make_bracket, source, output):
    home = german_home("brelvio-series-export-")
    try:
        pictures = bracket_pictures(make_bracket, source, os.path.join(home, "bracket"), WIDTH, HEIGHT)
        # The editor: a script that writes its arguments, one a line.
        noted = os.path.join(home, "editor-arguments.txt")
        editor = os.path.join(home, "editor.sh")
        with open(editor, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> '%s'\n" % noted)
        os.chmod(editor, os.stat(editor).st_mode | stat.S_IXUSR)
        with open(os.path.join(home, "Brelvio 5", "options.ini"), "w", encoding="utf-8") as f:
            f.write("[external]\neditor=%s\nindex=0\n" % editor)
        out = os.path.join(home, "out")
        os.makedirs(out)

        run = Program(program, home, pictures, os.path.join(output, "program.log"))
        try:
            run.wait_for_merge(pictures, START_TIMEOUT)
            window = main_window()
            time.sleep(2.0)

            # The layers.
            before = menu_entry(window, "Datei", "exportieren", output, "0")
            type_into_save_dialog(before, os.path.join(out, "Hall.tif"))
            layers = [os.path.join(out, "Hall_%02d.tif" % n) for n in range(1, 4)]
            wait_until("the editor to be handed the layers",
                       lambda: os.path.isfile(noted) and len(open(noted).read().split("\n")) > 3, STEP_TIMEOUT)
            check(open(noted).read().split() == layers, "the editor got %r" % open(noted).read())
            # The series' size (the program enlarges small pictures), the same for every layer.
            size = identify(layers[0], "%w %h")
            for layer in layers:
                described = identify(layer, "%w %h %[channels] %z %C")
                print(layer, described)
                check(described == size + " srgba 8 None", "layer %s: %s" % (layer, described))
            check(identify(layers[0], "%[fx:minima.a]") == "1", "the first layer is not opaque")

            # The bracket made from the result: three pictures, "Nein" to opening them.
            untitled = untitled_windows()
            menu_entry(window, "Datei", "erzeugen", output, "1")
            # Four buttons of at least 160 pixels: wider than the menu that closes meanwhile.
            question = wait_until("the count question", lambda: [w for w in untitled_windows() if w not in untitled
                                                                 and window_width(w) >= 640], STEP_TIMEOUT)[0]
            time.sleep(1.0)
            grab("root", os.path.join(output, "2-count-question.png"))
            xdotool("windowfocus", "--sync", question)
            # The windows before the answer: the save dialog may be mapped before the question is seen gone.
            before = visible_windows()
            xdotool("key", "--clearmodifiers", "Return")  # "Drei (-2, 0 EV, +2)", the first button
            wait_until("the count question to close", lambda: question not in visible_windows(), STEP_TIMEOUT)
            type_into_save_dialog(before, os.path.join(out, "Made.tiff"))
            made = [os.path.join(out, "Made_%02d.tiff" % n) for n in range(1, 4)]
            ask = wait_until("the question to open them", lambda: [w for w in visible_windows("Automatisch")],
                             STEP_TIMEOUT)[0]
            grab("root", os.path.join(output, "3-open-question.png"))
            xdotool("windowfocus", "--sync", ask)
            xdotool("key", "--clearmodifiers", "Return")  # the default, "Nein"
            wait_until("the open question to close", lambda: ask not in visible_windows(), STEP_TIMEOUT)
            means = []
            for picture in made:
                described = identify(picture, "%w %h %z")
                check(described == size + " 16", "%s: %s" % (picture, described))
                means.append(float(identify(picture, "%[fx:mean]")))
            print("created pictures' means:", means)
            check(means[0] < means[1] < means[2], "the pictures do not run from dark to bright")
            time.sleep(1.0)
            check(open(noted).read().split() == layers, "the editor was started for the created pictures")
            check(run.process.poll() is None, "the program ended during the commands")
        finally:
            run.stop()
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, series_export, ("Xvfb", "xdotool", "import", "identify", "tesseract"))


if __name__ == "__main__":
    sys.exit(main())
