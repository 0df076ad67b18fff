#!/usr/bin/env python3
"""The hand-back of a filter plug-in with the real program under a virtual X server: a transfer folder
holds a FILTER transfer file "Data.lif" and the host's picture, a 16-bit "Unknown.ppm"; the program is
started with the transfer file, and File ("Datei") -> "Ergebnisbild extern öffnen" -> its first editor is
chosen with the mouse (the entries found on screenshots by text recognition). The program writes the
transfer file's ExportImage into its ExportPath and ends with 0, without a save question: a 16-bit
"Unknown_Processed.ppm" (header P6, width, height, 65535, read back by ImageMagick's identify), and in a
second run with the ending ".tif32" a 32-bit floating-point "Unknown_Processed.tif".

usage: filter_hand_back.py PROGRAM OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import, identify or tesseract is missing. The screenshots of
each step stay in OUTPUT_FOLDER for a look.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

from project_round_trip import START_TIMEOUT, STEP_TIMEOUT, Failure, Program, check, main_window, \
    changed_box, outcome, recognised_words, rerun_under_x, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_FILTER_HAND_BACK_UNDER_X"
TOOLS = ("Xvfb", "xdotool", "import", "identify", "tesseract")
# At least 500 pixels a side: the loader enlarges a smaller picture to that (and the result comes back so).
WIDTH, HEIGHT = 750, 500
ENLARGE = 3
# Screen rows read below a band where a word's centre may lie (more than half a line). None above: the bands
# start at a window's top, with no words above it, and a few rows of the black screen beyond the window make
# text recognition read nothing in the band.
BAND_BELOW = 20


def write_ppm16(path, width, height):
    """A 16-bit binary PPM: horizontal and vertical ramps with a brighter square in the middle."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            inside = width // 3 < x < 2 * width // 3 and height // 3 < y < 2 * height // 3
            r = 65535 * x // (width - 1)
            g = 65535 * y // (height - 1)
            b = 60000 if inside else 8000
            row += struct.pack(">HHH", r, g, b)
        rows.append(bytes(row))
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n65535\n" % (width, height))
        f.write(b"".join(rows))


def write_transfer(folder, export_image):
    with open(os.path.join(folder, "Data.lif"), "w", encoding="utf-8") as f:
        f.write("<Data><General><SourceApplication>Photoshop</SourceApplication><PluginType>FILTER</PluginType>"
                "<ImageCount>1</ImageCount><ImportPath>%s</ImportPath><SourcePath>NA</SourcePath></General>"
                "<ImageList><Image0000>Unknown.ppm</Image0000></ImageList><ExportPath>%s</ExportPath>"
                "<ExportImage>%s</ExportImage></Data>" % (folder, folder, export_image))
    return os.path.join(folder, "Data.lif")


def screen_words(path, rows=None, since=None):
    """The words text recognition reads on the screen, with their centres in screen pixels. The screenshot is
    kept at path; rows (first, last) keeps the reading to the band of those rows and a margin below, since (the path
    of an earlier screenshot) to the part of the screen that changed since it (none: no words)."""
    subprocess.run(["import", "-window", "root", path], check=True, timeout=60)
    read, left, top = path, 0, 0
    if rows or since:
        import cv2
        screen = cv2.imread(path)
        right, bottom = screen.shape[1], screen.shape[0]
        if rows:
            top, bottom = rows[0], min(bottom, rows[1] + BAND_BELOW)
        if since:
            box = changed_box(cv2.imread(since), screen)
            if box is None:
                return []
            left, top, right, bottom = box[0], max(top, box[1]), box[2], min(bottom, box[3])
            if top >= bottom:
                return []
        read = os.path.splitext(path)[0] + "-part.png"
        cv2.imwrite(read, screen[top:bottom, left:right])
    big = os.path.splitext(path)[0] + "-big.png"
    resize = shutil.which("convert-im6.q16") or shutil.which("convert-im6")
    scale = 1
    if resize:
        subprocess.run([resize, read, "-resize", "%d%%" % (100 * ENLARGE), big], check=True, timeout=60)
        scale = ENLARGE
    else:
        shutil.copy(read, big)
    return [(text, (x + left, y + top)) for text, x, y in recognised_words(big, scale)]


def find_on_screen(word, path, where=lambda at: True, rows=None, since=None):
    """Waits until text recognition reads a word starting with word at a place where() accepts; the
    topmost such place. rows and since limit the part of the screen that is read (screen_words): rows the
    band where() accepts, since the screenshot taken before the popup that holds the word opened."""
    def probe():
        hits = sorted((at for w, at in screen_words(path, rows, since) if w.startswith(word) and where(at)),
                      key=lambda at: at[1])
        return hits[0] if hits else None
    return wait_until("the word %r on the screen" % word, probe, STEP_TIMEOUT)


def click(at):
    xdotool("mousemove", str(int(at[0])), str(int(at[1])))
    time.sleep(0.4)
    xdotool("click", "1")
    time.sleep(0.6)


def tiff_sample_format(path):
    """(bits per sample, sample format) of the first picture of a TIFF file; sample format 3 is floating point."""
    with open(path, "rb") as f:
        data = f.read()
    order = {b"II": "<", b"MM": ">"}.get(data[:2])
    check(order is not None, "%s is no TIFF file" % path)
    (ifd,) = struct.unpack(order + "I", data[4:8])
    (count,) = struct.unpack(order + "H", data[ifd:ifd + 2])
    tags = {}
    for i in range(count):
        tag, kind, number, value = struct.unpack(order + "HHII", data[ifd + 2 + 12 * i:ifd + 14 + 12 * i])
        if kind == 3 and number == 1:
            value = struct.unpack(order + "H", data[ifd + 10 + 12 * i:ifd + 12 + 12 * i])[0]
        elif kind == 3 and number > 1:
            value = struct.unpack(order + "H", data[value:value + 2])[0] if number > 2 else \
                struct.unpack(order + "H", data[ifd + 10 + 12 * i:ifd + 12 + 12 * i])[0]
        tags[tag] = value
    return tags.get(258), tags.get(339, 1)


def hand_back(program, home, folder, export_image, output, name):
    """One run: the transfer file with export_image, the first editor chosen in the File menu, the program's
    end awaited; its exit code."""
    lif = write_transfer(folder, export_image)
    run = Program(program, home, [lif], os.path.join(output, name + ".log"))
    try:
        run.wait_for_output("Load: " + os.path.join(folder, "Unknown.ppm"), START_TIMEOUT)
        window = main_window()
        xdotool("windowactivate", "--sync", window, check_result=False)
        time.sleep(3.0)
        geometry = dict(item.split("=") for item in xdotool("getwindowgeometry", "--shell", window) if "=" in item)
        top = int(geometry["Y"])
        shots = [os.path.join(output, name + "-%s.png" % step) for step in ("1-window", "2-file-menu", "3-editors")]
        datei = find_on_screen("Datei", shots[0], lambda at: top <= at[1] <= top + 40, rows=(top, top + 40))
        click(datei)
        entry = find_on_screen("extern", shots[1], lambda at: at[1] > datei[1] + 10, since=shots[0])
        click(entry)
        editor = find_on_screen("Bildbearbeiter", shots[2], lambda at: at[0] > entry[0], since=shots[1])
        before = visible_windows()
        click(editor)

        def ended_or_asked():
            if run.process.poll() is not None:
                return "ended"
            return "asked" if [w for w in visible_windows() if w not in before] else None
        outcome = wait_until("the program to end", ended_or_asked, STEP_TIMEOUT)
        if outcome == "asked":
            time.sleep(2.0)
            if run.process.poll() is None:
                subprocess.run(["import", "-window", "root", os.path.join(output, name + "-question.png")],
                               timeout=60)
                raise Failure("a window (a question?) appeared instead of the hand-back")
        return run.wait_for_end(STEP_TIMEOUT)
    finally:
        run.stop()


def filter_hand_back(program, output):
    work = tempfile.mkdtemp(prefix="brelvio-filter-hand-back-")
    try:
        home = os.path.join(work, "home")
        os.makedirs(os.path.join(home, "Brelvio 5"))
        # In German, whatever the machine's language: the menu entries are read by their words.
        with open(os.path.join(home, "Brelvio 5", "language.ini"), "w", encoding="utf-8") as f:
            f.write("[General]\nlocale=de_DE\n")
        folder = os.path.join(work, "transfer")
        os.makedirs(folder)
        write_ppm16(os.path.join(folder, "Unknown.ppm"), WIDTH, HEIGHT)

        code = hand_back(program, home, folder, "Unknown_Processed.ppm", output, "ppm")
        check(code == 0, "the program ended with code %d" % code)
        result = os.path.join(folder, "Unknown_Processed.ppm")
        check(os.path.isfile(result), "no %s was written" % result)
        with open(result, "rb") as f:
            header = f.read(64).split()[:4]
        check(header == [b"P6", str(WIDTH).encode(), str(HEIGHT).encode(), b"65535"],
              "the result's header reads %s" % header)
        described = subprocess.run(["identify", "-format", "%m %w %h %z", result], capture_output=True, text=True,
                                   timeout=60).stdout.strip()
        check(described == "PPM %d %d 16" % (WIDTH, HEIGHT), "identify reads the result as %r" % described)
        print("hand-back: %s (%s)" % (result, described))

        code = hand_back(program, home, folder, "Unknown_Processed.tif32", output, "tif32")
        check(code == 0, "the program ended with code %d" % code)
        result = os.path.join(folder, "Unknown_Processed.tif")
        check(os.path.isfile(result), "no %s was written" % result)
        check(not os.path.exists(os.path.join(folder, "Unknown_Processed.tif32")), "a .tif32 file was written")
        bits, sample_format = tiff_sample_format(result)
        check((bits, sample_format) == (32, 3), "the .tif has %s bits of sample format %s" % (bits, sample_format))
        described = subprocess.run(["identify", "-format", "%m %w %h %z", result], capture_output=True, text=True,
                                   timeout=60).stdout.strip()
        check(described == "TIFF %d %d 32" % (WIDTH, HEIGHT), "identify reads the result as %r" % described)
        print("hand-back: %s (%s, floating point)" % (result, described))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    code = rerun_under_x(UNDER_X, TOOLS)
    if code is not None:
        return code
    program, output = sys.argv[1:]
    return outcome(filter_hand_back, program, output)


if __name__ == "__main__":
    sys.exit(main())
