#!/usr/bin/env python3
"""The sequence player of the real program under a virtual X server: a bracket of five JPEGs on the
command line, the player opened from the menu "Ansicht" (menu and entry found on the screenshot by
text recognition), its window 80 % of the screen, the exposures shown and the film strip below them; the
play button (found by the blue of its icon in the lower part of the window) starts the play, and a
screenshot taken while it plays differs from the first one after the start in the picture and in the strip's
white marker; Escape closes the player and the main window goes on. Every step waits for what it looks for
(the open menu, the painted player, the move) instead of a fixed time, so that a busy machine passes too.

usage: sequence_player.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick) or tesseract is missing. The
screenshots of every step stay in OUTPUT_FOLDER for a look.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from project_round_trip import START_TIMEOUT, STEP_TIMEOUT, Program, check, colour_count, main_window, \
    make_bracket_pictures, recognised_words, run_under_x, screenshot, visible_windows, wait_until, \
    wait_until_or_none, xdotool

UNDER_X = "BRELVIO_SEQUENCE_PLAYER_UNDER_X"
SCREEN = (1280, 1024)
EVS = ("-4", "-2", "0", "2", "4")
# The blue of the play icon ("SequencePlay") as the 16 x 16 icon shows it.
BLUE = (86, 140, 206)
TOLERANCE = 40
# How long the play may take to show a move: a pass over the five exposures takes 2.5 s.
PLAY_TIMEOUT = 10.0


def bracket(make_bracket, source, folder):
    make_bracket_pictures(make_bracket, source, folder, "600", "400", *EVS, "--jpeg")
    pictures = sorted(os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(".jpg"))
    check(len(pictures) == len(EVS), "the bracket tool made %d pictures" % len(pictures))
    return pictures


def grab(window, path):
    import cv2
    import numpy
    shot = subprocess.run(["import", "-window", window, "ppm:-"], check=True, capture_output=True,
                          timeout=STEP_TIMEOUT).stdout
    picture = cv2.imdecode(numpy.frombuffer(shot, numpy.uint8), cv2.IMREAD_COLOR)
    cv2.imwrite(path, picture)
    return picture


def word_box(picture, word, path):
    """The centre of word in picture as text recognition finds it (enlarged three times), or None."""
    import cv2
    enlarged = cv2.resize(picture, None, fx=3, fy=3, interpolation=cv2.INTER_CUBIC)
    cv2.imwrite(path, enlarged)
    return next(((x, y) for text, x, y in recognised_words(path, 3) if text == word), None)


def player_lack(shot):
    """What the player's screenshot still lacks (its size of 80 % of the screen, a picture, the play button),
    or None when it is drawn."""
    height, width = shot.shape[:2]
    if abs(width - SCREEN[0] * 0.8) > 2 or abs(height - SCREEN[1] * 0.8) > 2:
        return "the player is %d x %d" % (width, height)
    if colour_count(shot[height // 10:height * 6 // 10, width // 4:width * 3 // 4]) <= 1000:
        return "the player shows no picture"
    if play_button(shot) is None:
        return "no play icon in the lower part of the player"
    return None


def menu_entry(window, output, step, menu, word):
    """Opens the menu named menu and clicks its entry whose first word is word, both found by text recognition
    (the entry in the open menu only, looked for until the menu is drawn); the windows visible before the click,
    to find the window it opens. The screenshots go to output, their names starting with step."""
    xdotool("windowactivate", "--sync", window, check_result=False)
    top = grab(window, os.path.join(output, step + "-menu-bar.png"))[:40, :]
    title = word_box(top, menu, os.path.join(output, step + "-menu-bar-enlarged.png"))
    check(title is not None, "no menu \"%s\" found on the menu bar" % menu)
    xdotool("mousemove", "--window", window, str(title[0]), str(title[1]))
    xdotool("click", "1")
    geometry = dict(item.split("=") for item in xdotool("getwindowgeometry", "--shell", window) if "=" in item)
    x0 = max(0, int(geometry["X"]) + title[0] - 60)
    y0 = int(geometry["Y"]) + title[1] + 8

    def entry_shown():
        screen = grab("root", os.path.join(output, step + "-menu.png"))
        return word_box(screen[y0:y0 + 500, x0:x0 + 600], word, os.path.join(output, step + "-menu-part.png"))
    entry = wait_until_or_none(entry_shown, STEP_TIMEOUT / 4)
    check(entry is not None, "no entry %r in the menu \"%s\"" % (word, menu))
    before = visible_windows()
    xdotool("mousemove", str(x0 + entry[0]), str(y0 + entry[1]))
    time.sleep(0.3)
    xdotool("click", "1")
    return before


def play_button(picture):
    """The centre of the largest patch of the play icon's blue in the lower third of the player, or None."""
    import cv2
    import numpy
    top = picture.shape[0] * 2 // 3
    region = picture[top:, :].astype(numpy.int16)
    mask = (numpy.abs(region - numpy.array(BLUE[::-1], numpy.int16)).max(axis=2) <= TOLERANCE).astype(numpy.uint8)
    count, _, stats, centres = cv2.connectedComponentsWithStats(mask)
    found = [k for k in range(1, count) if 6 <= stats[k][cv2.CC_STAT_AREA] <= 200]
    if not found:
        return None
    k = max(found, key=lambda k: stats[k][cv2.CC_STAT_AREA])
    return int(round(centres[k][0])), int(round(centres[k][1])) + top


def sequence_player(program, make_bracket, source, output):
    import numpy
    work = tempfile.mkdtemp(prefix="brelvio-sequence-")
    try:
        home = os.path.join(work, "home")
        os.makedirs(home)
        pictures = bracket(make_bracket, source, os.path.join(work, "bracket"))
        os.environ["LANG"] = os.environ["LC_ALL"] = "de_DE.UTF-8"
        run = Program(program, home, pictures, os.path.join(output, "program.log"))
        try:
            at = run.wait_for_merge(pictures, START_TIMEOUT)
            window = main_window()
            screenshot(window, os.path.join(output, "1-main-window.png"))

            # Ansicht > "Bildsequenz Player", both found by text recognition (the entry in the open menu only).
            before = menu_entry(window, output, "2", "Ansicht", "Bildsequenz")
            player = wait_until("the sequence player", lambda: [w for w in visible_windows("Bildsequenz")
                                                               if w not in before], STEP_TIMEOUT)[0]
            run.wait_for_output("CGrowingBuffer::Create->", STEP_TIMEOUT, at)
            paused = None

            def painted():
                nonlocal paused
                paused = grab(player, os.path.join(output, "3-player-paused.png"))
                return player_lack(paused) is None
            wait_until_or_none(painted, STEP_TIMEOUT / 4)
            lack = player_lack(paused)
            check(lack is None, lack)
            height, width = paused.shape[:2]
            button = play_button(paused)

            # Play: the picture and the strip's marker move. In ping-pong a later screenshot can meet the first
            # one's place on the way back, so screenshots are taken until one shows both moved.
            print("play button at %d,%d" % button)
            xdotool("mousemove", "--window", player, str(button[0]), str(button[1]))
            xdotool("click", "1")
            time.sleep(0.5)
            first = grab(player, os.path.join(output, "4-playing-a.png"))
            strip = height - height // 16 - 80
            changed = (0, 0)

            def moved():
                nonlocal changed
                time.sleep(0.3)
                later = grab(player, os.path.join(output, "5-playing-b.png"))
                step = numpy.abs(first.astype(numpy.int16) - later.astype(numpy.int16)).max(axis=2) > 8
                changed = (numpy.count_nonzero(step[height // 10:height * 6 // 10, :]),
                           numpy.count_nonzero(step[strip:, :]))
                return changed[0] > width * height // 50 and changed[1] > 10
            wait_until_or_none(moved, PLAY_TIMEOUT)
            print("changed while playing: %d picture pixels, %d strip pixels" % changed)
            check(changed[0] > width * height // 50, "the picture does not move while playing")
            check(changed[1] > 10, "the film strip's marker does not move while playing")

            xdotool("windowactivate", "--sync", player, check_result=False)
            xdotool("key", "--clearmodifiers", "Escape")
            wait_until("the player to close", lambda: player not in visible_windows(), STEP_TIMEOUT)
            check(run.process.poll() is None, "the program ended with the player")
        finally:
            run.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, sequence_player, ("Xvfb", "xdotool", "import", "tesseract"), SCREEN)


if __name__ == "__main__":
    sys.exit(main())
