#!/usr/bin/env python3
"""The host plug-in's whole round trip with the real program under a virtual X server, in a temporary home
folder: plugin.ini comes from `brelvio -InitializeAndExit`; the test host loads the built filter library with a
16-bit RGB document made from a bracket frame and runs selectors 1 to 5; the library starts the real program
and waits for it.
 1. A copy of the program already runs (started without arguments). The new start is an instance of its own:
    it shows the document, and File ("Datei") -> "Ergebnisbild extern öffnen" -> its first editor hands the
    result back ("Unknown_Processed.ppm" in the export folder) and ends it. The host's document then equals that
    file converted by the import's rule (v * 32768/65535 in single precision, truncated; numpy). The copy that
    ran before took no message and still runs.
 2. The program is quit with Ctrl+Q without a hand-back: every selector reports 0 and the document is written
    back byte for byte unchanged.

usage: plugin_round_trip.py PROGRAM HOST LIBRARY MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) without the shared test data folder or when Xvfb, xdotool, import or tesseract is missing.
The screenshots of each step stay in OUTPUT_FOLDER for a look.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from filter_hand_back import click, find_on_screen
from project_round_trip import SKIP, START_TIMEOUT, STEP_TIMEOUT, Failure, Program, check, make_bracket_pictures, \
    missing_shared, rerun_under_x, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_PLUGIN_ROUND_TRIP_UNDER_X"
TOOLS = ("Xvfb", "xdotool", "import", "tesseract")
# At least 500 pixels a side: the program's loader enlarges a smaller picture (and its result comes back so).
WIDTH, HEIGHT = 750, 500
MAIN_WINDOW = "Brelvio 5 Standard"


def read_netpbm(path):
    """(magic, width, height, maximum, samples) of a binary 16-bit PPM, samples as a numpy array of rows."""
    import numpy
    with open(path, "rb") as f:
        data = f.read()
    tokens, at = [], 0
    while len(tokens) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        tokens.append(data[at:end])
        at = end + 1
    magic, width, height, maximum = tokens[0], int(tokens[1]), int(tokens[2]), int(tokens[3])
    check(magic == b"P6" and maximum > 255, "%s is no 16-bit PPM: %s" % (path, tokens))
    samples = numpy.frombuffer(data, ">u2", width * height * 3, at).reshape(height, width, 3)
    return width, height, maximum, samples


def make_document(make_bracket, source, work):
    """A 16-bit RGB PPM (maximum 32768, the host's range) of the bracket tool's 0 EV frame."""
    import cv2
    import numpy
    frames = os.path.join(work, "bracket")
    make_bracket_pictures(make_bracket, source, frames, WIDTH, HEIGHT, "0", "--no-exif", timeout=STEP_TIMEOUT)
    tiff = [n for n in sorted(os.listdir(frames)) if n.lower().endswith((".tif", ".tiff"))][0]
    picture = cv2.imread(os.path.join(frames, tiff), cv2.IMREAD_UNCHANGED)
    check(picture is not None and picture.dtype == numpy.uint16, "the bracket frame is no 16-bit picture")
    rgb = picture[:, :, ::-1].astype(numpy.uint32)
    host = ((rgb * 32768 + 32767) // 65535).astype(">u2")
    path = os.path.join(work, "document.ppm")
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n32768\n" % (WIDTH, HEIGHT))
        f.write(host.tobytes())
    return path


def environment_for(home, runtime):
    environment = dict(os.environ)
    environment.update({"HOME": home, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": runtime,
                        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                        "BRELVIO_UPDATE_SERVER": "http://127.0.0.1:9"})
    return environment


def new_main_window(before):
    """The program's main window that was not among before."""
    return wait_until("the new main window",
                      lambda: [w for w in visible_windows(MAIN_WINDOW) if w not in before], START_TIMEOUT)[0]


def run_host(host, library, document, result, home, runtime, output, name):
    """The test host with the selectors 1 to 5 on the document; the run (its output holds the program's)."""
    return Program(host, home, ["--plugin", library, "--document", document, "--out", result, "--mode", "rgb",
                                "--depth", "16", "--selectors", "1,2,3,4,5"],
                   os.path.join(output, name + ".log"), environment_for(home, runtime))


def wait_for_document(run, window, export_folder):
    run.wait_for_output("Load: " + os.path.join(export_folder, "Unknown.ppm"), START_TIMEOUT)
    xdotool("windowactivate", "--sync", window, check_result=False)
    time.sleep(3.0)


def hand_back(run, window, export_folder, output):
    wait_for_document(run, window, export_folder)
    geometry = dict(item.split("=") for item in xdotool("getwindowgeometry", "--shell", window) if "=" in item)
    top = int(geometry["Y"])
    shots = [os.path.join(output, step + ".png") for step in ("1-window", "2-file-menu", "3-editors")]
    datei = find_on_screen("Datei", shots[0], lambda at: top <= at[1] <= top + 40, rows=(top, top + 40))
    click(datei)
    entry = find_on_screen("extern", shots[1], lambda at: at[1] > datei[1] + 10, since=shots[0])
    click(entry)
    editor = find_on_screen("Bildbearbeiter", shots[2], lambda at: at[0] > entry[0], since=shots[1])
    click(editor)


def quit_without_result(run, window, export_folder, output):
    wait_for_document(run, window, export_folder)
    subprocess.run(["import", "-window", "root", os.path.join(output, "4-before-quit.png")], timeout=60)
    xdotool("windowfocus", "--sync", window, check_result=False)
    xdotool("key", "--clearmodifiers", "ctrl+q")


def round_trip(program, host, library, make_bracket, source, output):
    import numpy
    work = tempfile.mkdtemp(prefix="brelvio-plugin-round-trip-")
    first = None
    try:
        home = os.path.join(work, "home")
        os.makedirs(os.path.join(home, "Brelvio 5"))
        # In German, whatever the machine's language: the menu entries are read by their words.
        with open(os.path.join(home, "Brelvio 5", "language.ini"), "w", encoding="utf-8") as f:
            f.write("[General]\nlocale=de_DE\n")
        runtime = os.path.join(work, "run")
        os.makedirs(runtime, mode=0o700)
        export_folder = os.path.join(runtime, "brelviofilter")

        done = subprocess.run([program, "-InitializeAndExit"], env=environment_for(home, runtime),
                              capture_output=True, text=True, timeout=STEP_TIMEOUT)
        check(done.returncode == 0, "-InitializeAndExit ended with %d: %s" % (done.returncode, done.stderr))
        with open(os.path.join(home, "Brelvio 5", "plugin.ini"), encoding="utf-8") as f:
            ini = f.read()
        check("ApplicationPath=%s\n" % os.path.dirname(os.path.abspath(program)) in ini and "MaxImages=19" in ini,
              "plugin.ini reads %r" % ini)

        document = make_document(make_bracket, source, work)

        # A copy of the program runs already.
        first = Program(program, home, [], os.path.join(output, "first.log"), environment_for(home, runtime))
        before = []
        first_window = new_main_window(before)

        result = os.path.join(work, "result.ppm")
        run = run_host(host, library, document, result, home, runtime, output, "hand-back")
        try:
            window = new_main_window([first_window])
            hand_back(run, window, export_folder, output)
            code = run.wait_for_end(STEP_TIMEOUT)
        finally:
            run.stop()
        check(code == 0, "the host ended with %d" % code)
        check("selector 3 result=0" in run.output, "the start call failed:\n%s" % run.output[-2000:])
        returned = os.path.join(export_folder, "Unknown_Processed.ppm")
        check(os.path.isfile(returned), "the program wrote no %s" % returned)
        width, height, maximum, samples = read_netpbm(returned)
        check((width, height, maximum) == (WIDTH, HEIGHT, 65535), "the result's header: %s" % [width, height, maximum])
        expected = numpy.minimum(samples.astype(numpy.float32) * numpy.float32(32768.0 / 65535.0),
                                 numpy.float32(32768)).astype(numpy.uint16)
        width, height, maximum, document_now = read_netpbm(result)
        check((width, height, maximum) == (WIDTH, HEIGHT, 32768), "the host's document: %s" % [width, height, maximum])
        differing = int(numpy.count_nonzero(document_now != expected))
        check(differing == 0, "%d samples of the host's document differ from the converted result" % differing)
        check(not numpy.array_equal(document_now, read_netpbm(document)[3]), "the document came back unchanged")
        print("hand-back: the document equals the returned %s converted (%d samples)" % (returned, expected.size))

        first._collect()
        check("Message received" not in first.output, "the running copy received a message:\n%s" % first.output)
        check(first.process.poll() is None, "the running copy ended")
        subprocess.run(["import", "-window", "root", os.path.join(output, "5-first-copy-lives.png")], timeout=60)
        first.stop()
        first = None

        # The program quit without handing anything back.
        unchanged = os.path.join(work, "unchanged.ppm")
        run = run_host(host, library, document, unchanged, home, runtime, output, "quit")
        try:
            window = new_main_window([])
            quit_without_result(run, window, export_folder, output)
            code = run.wait_for_end(STEP_TIMEOUT)
        finally:
            run.stop()
        check(code == 0, "the host ended with %d:\n%s" % (code, run.output[-2000:]))
        check(all("selector %d result=0" % s in run.output for s in range(1, 6)), "a selector failed")
        check(not os.path.exists(returned), "a result was handed back")
        check(read_netpbm(unchanged)[:3] == read_netpbm(document)[:3], "the document's header changed")
        check(read_netpbm(unchanged)[3].tobytes() == read_netpbm(document)[3].tobytes(), "the document changed")
        print("quit: the document is unchanged, every selector reported 0")
    finally:
        if first is not None:
            first.stop()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    program, host, library, make_bracket, source, output = sys.argv[1:]
    if missing_shared(make_bracket):
        return SKIP
    code = rerun_under_x(UNDER_X, TOOLS)
    if code is not None:
        return code
    os.makedirs(output, exist_ok=True)
    try:
        round_trip(program, host, library, make_bracket, source, output)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
