#!/usr/bin/env python3
"""The web and video animations of the real program under a virtual X server: a bracket of five JPEGs on the
command line; "Datei" > "Web-Animation speichern..." (menu and entry found on the screenshot by text
recognition), a folder typed into the folder dialog and the crop window's "Speichern" clicked: the folder
"Brelvio 5_html_<date>_<time>" holds "Web.html" and the ten frames "ImageSequence/0000.jpg" to "0009.jpg", and
the page is handed to the desktop's opener (a recording stand-in for xdg-open on the search path). Then "Datei" >
"Video-Animation speichern...", a name without ending typed: "<name>.mov" is handed to the opener, ffprobe reads
one MJPEG stream of ten frames at 800 x 600 lasting 10 s in stream and container, and no frame file is left in
the settings folder. The frames are put side by side in OUTPUT_FOLDER/frames-web.png and frames-video.png.

usage: animation.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick), tesseract or ffprobe is missing, or without the
shared test data folder. The screenshots of every step stay in OUTPUT_FOLDER for a look.
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from project_round_trip import START_TIMEOUT, STEP_TIMEOUT, Program, check, main_window, new_window, \
    run_under_x, screenshot, visible_windows, wait_until, xdotool
from sequence_player import bracket, grab, menu_entry, word_box

UNDER_X = "BRELVIO_ANIMATION_UNDER_X"
SCREEN = (1280, 1024)
FRAMES = 10  # five exposures and five frames of the result

OPENER = """#!/bin/sh
# Stands in for the desktop's opener: records what it was asked to open.
printf '%s\\n' "$@" >> "{record}"
"""


def type_into_dialog(before, what, text):
    dialog = new_window(before, what)
    xdotool("windowfocus", "--sync", dialog)
    time.sleep(0.5)
    xdotool("key", "--clearmodifiers", "ctrl+a")
    xdotool("type", "--delay", "20", text)
    xdotool("key", "--clearmodifiers", "Return")
    return dialog


def recorded(record, count):
    if not os.path.exists(record):
        return None
    with open(record, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    return lines if len(lines) >= count else None


def side_by_side(frames, path):
    subprocess.run(["montage", *frames, "-tile", "5x", "-geometry", "320x240+4+4", "-background", "#404040", path],
                   check=True, timeout=STEP_TIMEOUT)


def probe(movie):
    done = subprocess.run(["ffprobe", "-v", "error", "-show_entries",
                           "stream=codec_name,width,height,nb_frames,duration:format=duration", "-of", "json", movie],
                          capture_output=True, text=True, timeout=STEP_TIMEOUT, check=True)
    return json.loads(done.stdout)


def animation(program, make_bracket, source, output):
    work = tempfile.mkdtemp(prefix="brelvio-animation-")
    try:
        home = os.path.join(work, "home")
        os.makedirs(home)
        target = os.path.join(work, "share")
        os.makedirs(target)
        pictures = bracket(make_bracket, source, os.path.join(work, "bracket"))
        tools = os.path.join(work, "tools")
        os.makedirs(tools)
        record = os.path.join(work, "opened.txt")
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w", encoding="utf-8") as f:
            f.write(OPENER.format(record=record))
        os.chmod(opener, 0o755)
        os.environ["LANG"] = os.environ["LC_ALL"] = "de_DE.UTF-8"
        os.environ["PATH"] = tools + os.pathsep + os.environ["PATH"]
        run = Program(program, home, pictures, os.path.join(output, "program.log"))
        try:
            run.wait_for_merge(pictures, START_TIMEOUT)
            window = main_window()
            screenshot(window, os.path.join(output, "1-main-window.png"))

            # The web animation: folder dialog, crop window, page handed to the opener.
            before = menu_entry(window, output, "2", "Datei", "Web-Animation")
            dialog = type_into_dialog(before, "the folder dialog", target)
            time.sleep(1.0)
            if dialog in visible_windows():  # the dialog went into the folder: choose it
                xdotool("key", "--clearmodifiers", "Return")
            crop = wait_until("the crop window", lambda: [w for w in visible_windows() if w not in before
                                                          and w != dialog], STEP_TIMEOUT)[0]
            time.sleep(1.0)
            shot = grab(crop, os.path.join(output, "3-crop-window.png"))
            button = word_box(shot[shot.shape[0] * 2 // 3:, :], "Speichern", os.path.join(output, "3-crop-buttons.png"))
            check(button is not None, "no button \"Speichern\" in the crop window")
            xdotool("mousemove", "--window", crop, str(button[0]), str(button[1] + shot.shape[0] * 2 // 3))
            xdotool("click", "1")
            opened = wait_until("the page to be opened", lambda: recorded(record, 1), START_TIMEOUT)
            page = opened[0]
            print("opened: %s" % page)
            folders = glob.glob(os.path.join(target, "Brelvio 5_html_*"))
            check(len(folders) == 1, "web folders: %s" % folders)
            check(page == os.path.join(folders[0], "Web.html"), "the opener got %r" % page)
            frames = sorted(glob.glob(os.path.join(folders[0], "ImageSequence", "*.jpg")))
            check([os.path.basename(f) for f in frames] == ["%04d.jpg" % k for k in range(FRAMES)],
                  "web frames: %s" % [os.path.basename(f) for f in frames])
            with open(page, encoding="utf-8") as f:
                html = f.read()
            check("AnimationArr[0][1] = %d;" % FRAMES in html, "the page does not count %d frames" % FRAMES)
            side_by_side(frames, os.path.join(output, "frames-web.png"))
            screenshot(window, os.path.join(output, "4-after-web.png"))

            # The video: a name without ending, the movie handed to the opener and probed.
            before = menu_entry(window, output, "5", "Datei", "Video-Animation")
            type_into_dialog(before, "the save dialog", os.path.join(target, "clip"))
            opened = wait_until("the movie to be opened", lambda: recorded(record, 2), START_TIMEOUT)
            movie = opened[1]
            print("opened: %s" % movie)
            check(movie == os.path.join(target, "clip.mov"), "the opener got %r" % movie)
            facts = probe(movie)
            print("ffprobe: %s" % json.dumps(facts))
            streams = facts["streams"]
            check(len(streams) == 1 and streams[0]["codec_name"] == "mjpeg", "streams: %s" % streams)
            check((streams[0]["width"], streams[0]["height"]) == (800, 600), "frame size %sx%s" %
                  (streams[0]["width"], streams[0]["height"]))
            check(int(streams[0]["nb_frames"]) == FRAMES, "%s frames" % streams[0]["nb_frames"])
            check(abs(float(streams[0]["duration"]) - FRAMES) < 1e-3 and
                  abs(float(facts["format"]["duration"]) - FRAMES) < 1e-3,
                  "durations %s (stream) and %s (container)" % (streams[0]["duration"], facts["format"]["duration"]))
            settings = os.path.join(home, "Brelvio 5")
            check(not glob.glob(os.path.join(settings, "[0-9][0-9][0-9][0-9].jpg")), "frames left in the settings")
            run.wait_for_output("Removed: 1 - " + os.path.join(settings, "%04d.jpg" % (FRAMES - 1)), STEP_TIMEOUT)
            extracted = os.path.join(work, "video")
            os.makedirs(extracted)
            subprocess.run(["ffmpeg", "-v", "error", "-i", movie, os.path.join(extracted, "%04d.png")], check=True,
                           timeout=STEP_TIMEOUT)
            side_by_side(sorted(glob.glob(os.path.join(extracted, "*.png"))), os.path.join(output, "frames-video.png"))
            check(run.process.poll() is None, "the program ended")
        finally:
            run.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    return run_under_x(__doc__, UNDER_X, animation, ("Xvfb", "xdotool", "import", "montage", "tesseract", "ffprobe",
                                                    "ffmpeg"), SCREEN)


if __name__ == "__main__":
    sys.exit(main())
