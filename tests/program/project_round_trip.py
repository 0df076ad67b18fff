#!/usr/bin/env python3
"""The real program, driven from outside under a virtual X server: three bracket JPEGs on the
command line, the project saved through the save shortcut and the file dialog, the program quit,
started again with the project, and the reopened document compared with the first one: the main
window's pictures of both runs, and the files of a second save with those of the first.

usage: project_round_trip.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb or xdotool is missing. The screenshots of both runs stay in
OUTPUT_FOLDER for a look.
"""
import filecmp
import hashlib
import os
import queue
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
WIDTH, HEIGHT = 600, 400
# A slow machine shared with other jobs: every wait is generous and ends as soon as its sign shows.
START_TIMEOUT = 120.0
STEP_TIMEOUT = 60.0
# How long a save dialog may hold its typed path before the path is typed again.
DIALOG_GRACE = 15.0
# How long a quit key may go unanswered (no end, no question) before the quit is chosen in the menu.
QUIT_GRACE = 10.0
UNDER_X = "BRELVIO_ROUND_TRIP_UNDER_X"
# Largest step of an 8-bit channel, and share of pixels, by which the reopened window may differ;
# pixels that may differ by more: the tool bar's small histogram redraws its bars from the result.
# The share counts every picture pixel the window shows: the central view, the preset tiles and the
# post-processing dock's magnifier (about a third of a 1024 x 819 window together).
MAX_STEP = 2
MAX_DIFFERING_SHARE = 0.10
MAX_LARGER_STEPS = 64
# The window's controls alone have a few dozen colours; a shown photograph has thousands.
MIN_COLOURS = 1000


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(what, probe, timeout):
    """Polls probe until it returns something true; its value, or a Failure naming what."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def wait_until_or_none(probe, timeout):
    """Polls probe until it returns something true or timeout passes; its value, or None."""
    try:
        return wait_until("", probe, timeout)
    except Failure:
        return None


def same_tree(first, second):
    """True when both folders hold the same files, byte for byte, below them."""
    def files(root):
        return sorted(os.path.relpath(os.path.join(folder, name), root)
                      for folder, _, names in os.walk(root) for name in names)
    listed = files(first)
    return listed == files(second) and all(
        filecmp.cmp(os.path.join(first, n), os.path.join(second, n), shallow=False) for n in listed)


def xdotool(*arguments, check_result=True):
    done = subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=STEP_TIMEOUT)
    if check_result and done.returncode != 0:
        raise Failure("xdotool %s failed: %s" % (" ".join(arguments), done.stderr.strip()))
    return done.stdout.split()


# This process's own connection to the X server for the window searches (None until the first, False without
# the Python X library): polled ten times a second, a search of its own costs a fraction of an xdotool run.
_X = None


def _x_connection():
    global _X
    if _X is None:
        try:
            from Xlib import display
            _X = display.Display()
        except ImportError:
            _X = False
    return _X


def _viewable_named(x, pattern):
    """The decimal ids of the viewable windows below the root whose name matches pattern, as xdotool's search
    lists them: each level's matches, then the levels below, in the server's stacking order."""
    from Xlib import X
    found = []

    def walk(window):
        children = window.query_tree().children
        for child in children:
            if child.get_attributes().map_state != X.IsViewable:
                continue
            # The name xdotool matches: WM_NAME (a splash screen's is empty, its _NET_WM_NAME not).
            title = child.get_wm_name() or ""
            if isinstance(title, bytes):
                title = title.decode("latin-1")
            if pattern.search(title):
                found.append(str(child.id))
        for child in children:
            walk(child)
    walk(x.screen().root)
    return found


def visible_windows(name=""):
    """Ids of the mapped top-level windows whose title contains name (a regular expression, any case; any title
    when empty). A window that closes while the search walks the tree fails the search with an X error and
    would leave out windows that are there: such a search is made again."""
    import re
    x = _x_connection()
    pattern = re.compile(name or ".", re.IGNORECASE)
    for _ in range(5):
        if x:
            from Xlib.error import XError
            try:
                return _viewable_named(x, pattern)
            except XError:
                listed = []
        else:
            done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name or "."],
                                  capture_output=True, text=True, timeout=STEP_TIMEOUT)
            listed = done.stdout.split()
            if "X Error" not in done.stderr:
                return listed
        time.sleep(0.2)
    return listed


def new_window(before, what):
    """Waits for a top-level window that was not among before to be mapped; its id."""
    return wait_until(what, lambda: [w for w in visible_windows() if w not in before], STEP_TIMEOUT)[0]


def skip_load_options(home):
    """Switches the load-options dialog off for loads ("Fenster immer anzeigen"), unless the home folder
    already has its rawdev.ini: the programs tested here load brackets without anyone to confirm it."""
    folder = os.path.join(home, "Brelvio 5")
    path = os.path.join(folder, "rawdev.ini")
    if os.path.exists(path):
        return
    os.makedirs(folder, exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("[General]\nm_pShowAgainCheckBox=false\n")


class Program:
    """One run of the program with its own home folder; standard output is collected as it comes."""

    def __init__(self, program, home, arguments, log_path, environment=None, cpus=None):
        """cpus: the processors the program may run on (all of this process's when None)."""
        skip_load_options(home)
        if environment is None:
            environment = dict(os.environ)
            environment.update({"HOME": home, "QT_QPA_PLATFORM": "xcb",
                                # The desktop registration of every start stays in the home folder.
                                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                                "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                                # Nothing leaves the machine: port 9 refuses every download.
                                "BRELVIO_UPDATE_SERVER": "http://127.0.0.1:9"})
        self.log = open(log_path, "w", encoding="utf-8", errors="replace")
        self.lines = queue.Queue()
        self.output = ""
        self.process = subprocess.Popen([program, *arguments], env=environment, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, errors="replace",
                                        preexec_fn=(lambda: os.sched_setaffinity(0, cpus)) if cpus else None)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line)

    def _collect(self):
        while not self.lines.empty():
            line = self.lines.get()
            self.output += line
            self.log.write(line)
        self.log.flush()

    def wait_for_output(self, text, timeout, after=0):
        """Waits for text in the output from position after on; the position behind it."""
        def probe():
            self._collect()
            at = self.output.find(text, after)
            if at < 0 and self.process.poll() is not None:
                raise Failure("the program ended (code %s) before printing %r" % (self.process.returncode, text))
            return at + len(text) if at >= 0 else None
        return wait_until("%r on standard output" % text, probe, timeout)

    def wait_for_merge(self, pictures, timeout):
        """Waits until every picture was loaded and the first merge finished."""
        at = 0
        for picture in pictures:
            at = self.wait_for_output("Load: " + picture, timeout)
        return self.wait_for_output("HDR calculation time", timeout, at)

    def wait_for_end(self, timeout):
        try:
            code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        # The reader may still be taking the last lines from the pipe when the process has ended (on a loaded
        # machine the host's closing lines were missed): it ends at the pipe's end, which a child of the
        # program may hold open, hence the bound.
        self.reader.join(10)
        self._collect()
        return code

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(10)
        self._collect()
        self.log.close()


def main_window():
    return wait_until("the main window", lambda: visible_windows("Brelvio 5 Standard"), START_TIMEOUT)[0]


def colour_count(picture):
    """The number of distinct colours of a picture (rows of pixels of three 8-bit channels). Each pixel is
    counted as one 24-bit number: a tenth of the time of comparing rows of three."""
    import numpy
    pixels = picture.reshape(-1, 3).astype(numpy.uint32)
    return len(numpy.unique(pixels[:, 0] << 16 | pixels[:, 1] << 8 | pixels[:, 2]))


def screenshot(window, path):
    """Saves the main window's picture once it shows a picture and stops changing (the preview is drawn
    after the merge); the picture as an array."""
    import cv2
    import numpy
    previous = None

    def settled():
        nonlocal previous
        shot = subprocess.run(["import", "-window", window, "ppm:-"], check=True, capture_output=True,
                              timeout=STEP_TIMEOUT).stdout
        stable = shot == previous
        previous = shot
        if not stable:
            time.sleep(0.5)
            return None
        picture = cv2.imdecode(numpy.frombuffer(shot, numpy.uint8), cv2.IMREAD_COLOR)
        return [picture] if picture is not None and colour_count(picture) > MIN_COLOURS else None
    picture = wait_until("the main window to show a settled picture", settled, STEP_TIMEOUT)[0]
    cv2.imwrite(path, picture)
    return picture


def press_in_main_window(window, keys):
    xdotool("windowactivate", "--sync", window, check_result=False)
    xdotool("windowfocus", "--sync", window)
    xdotool("key", "--clearmodifiers", keys)


def save_through_dialog(window, keys, path):
    """Opens the save dialog with keys, types the project's path and waits until it is written."""
    before = visible_windows()
    press_in_main_window(window, keys)
    # The dialog's title follows the program's language: it is found as the new window.
    dialog = new_window(before, "the save dialog")

    def type_path():
        xdotool("windowfocus", "--sync", dialog)
        # The name field has the focus and holds a proposed name: replace it with the full path.
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", "20", path)
        xdotool("key", "--clearmodifiers", "Return")
    type_path()
    # Keys sent while the focus moves between the program's windows can reach none of them (there is no
    # window manager to settle it): a dialog still open with nothing written gets the path once more.
    def started():
        # The writer's first files (the data folder, a temporary file) begin with the project's name.
        name = os.path.splitext(os.path.basename(path))[0]
        folder = os.path.dirname(path)
        return any(n.startswith(name) for n in os.listdir(folder)) if os.path.isdir(folder) else False
    if not wait_until_or_none(lambda: started() or dialog not in visible_windows(), DIALOG_GRACE):
        print("the save dialog took no path in %.0f s: typed again" % DIALOG_GRACE)
        type_path()
    # The writer renames the finished project file into place last.
    wait_until(path + " to be written", lambda: os.path.isfile(path), STEP_TIMEOUT)
    wait_until("the save dialog to close", lambda: dialog not in visible_windows(), STEP_TIMEOUT)


def mapped_top_windows():
    """Ids of every mapped top-level window, menus and other windows without a title included."""
    done = subprocess.run(["xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", ""],
                          capture_output=True, text=True, timeout=STEP_TIMEOUT)
    return set(done.stdout.split())


def choose_in_file_menu(window, *keys, ended=lambda: False):
    """Opens the main window's first menu, the file menu, with a click on the left end of its menu bar and
    chooses an entry with keys; nothing once ended() is true. An open menu holds the keyboard, so the keys
    reach it whether or not the program counts the window as active."""
    before = mapped_top_windows()
    xdotool("mousemove", "--window", window, "20", "10")
    xdotool("click", "1")
    if wait_until("the file menu to open", lambda: ended() or mapped_top_windows() - before, STEP_TIMEOUT) is True:
        return
    xdotool("key", "--clearmodifiers", *keys)


def quit_program(run, window, output):
    before = visible_windows()
    press_in_main_window(window, "ctrl+q")
    # The document was just saved: no save question may stand in the way of the quit.
    def ended_or_asked():
        if run.process.poll() is not None:
            return "ended"
        return "asked" if [w for w in visible_windows() if w not in before] else None
    def question_stands():
        # A question waits for its answer; a window mapped for a moment while the program closes does not.
        for _ in range(20):
            time.sleep(0.1)
            if ended_or_asked() != "asked":
                return False
        return True
    # Without a window manager the main window can lose the program's active state when a dialog of its own
    # closes while the server's focus stays on it; a shortcut pressed then is taken by no window, and
    # focusing the window again sends no event. The user's other way out is then taken: "Beenden", the file
    # menu's last entry (Up from no entry chooses it). A quit the program refuses is refused both ways.
    if not wait_until_or_none(ended_or_asked, QUIT_GRACE):
        print("Ctrl+Q was taken by no window in %.0f s: quit through the file menu" % QUIT_GRACE)
        choose_in_file_menu(window, "Up", "Return", ended=lambda: run.process.poll() is not None)
    if wait_until("the program to end", ended_or_asked, STEP_TIMEOUT) == "asked" and question_stands():
        subprocess.run(["import", "-window", "root", os.path.join(output, "question-on-quit.png")], timeout=60)
        titles = [xdotool("getwindowname", w, check_result=False) for w in visible_windows() if w not in before]
        raise Failure("a window (a save question?) appeared on quitting the saved document: %s" % titles)
    code = run.wait_for_end(STEP_TIMEOUT)
    check(code == 0, "the program ended with code %d" % code)


def actual_size(window, fitted, path):
    """Double-clicks the middle of the fitted picture, which shows it at 100 %, and keeps that view; fails
    when the view does not change."""
    import numpy
    xdotool("windowactivate", "--sync", window, check_result=False)
    xdotool("mousemove", "--window", window, str(fitted.shape[1] // 2), str(fitted.shape[0] // 2))
    xdotool("click", "--repeat", "2", "--delay", "60", "1")

    def zoomed():
        shot = screenshot(window, path)
        changed = numpy.count_nonzero(numpy.abs(shot.astype(numpy.int16) - fitted.astype(numpy.int16)).max(axis=2))
        return [shot] if changed > fitted.shape[0] * fitted.shape[1] * 0.05 else None
    return wait_until("the picture at 100 %", zoomed, STEP_TIMEOUT)[0]


def compare_screenshots(a, b):
    """Differences between the two runs' main windows: (pixels that differ, pixels that differ by more than
    MAX_STEP, pixels)."""
    import numpy
    check(a.shape == b.shape, "the main window changed its size: %s against %s" % (a.shape, b.shape))
    step = numpy.abs(a.astype(numpy.int16) - b.astype(numpy.int16)).max(axis=2)
    return int(numpy.count_nonzero(step)), int(numpy.count_nonzero(step > MAX_STEP)), step.size


# Keys a reopened project need not write as the first save did: the magnifier's position follows the pointer,
# and opening a project resets the film type, and with it the graining slider, to the list's first entry.
FOLLOWING_KEYS = ("RadarActualX=", "RadarActualY=", "RadarLastX=", "RadarLastY=", "FilmTypGrainingSlider=")


def settings_lines(path):
    """The lines of a project file, without those of FOLLOWING_KEYS."""
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8", "surrogateescape").split("\n")
    return [line for line in lines if not line.startswith(FOLLOWING_KEYS)]


def round_trip(program, make_bracket, source, output):
    work = tempfile.mkdtemp(prefix="brelvio-round-trip-")
    try:
        home = os.path.join(work, "home")
        brackets = os.path.join(work, "bracket")
        os.makedirs(home)
        pictures = bracket_pictures(make_bracket, source, brackets)
        first_project = os.path.join(work, "projects", "first.brelvio")
        second_project = os.path.join(work, "projects", "second.brelvio")
        os.makedirs(os.path.dirname(first_project))

        # First run: the series from the command line, merged, shown and saved.
        run = Program(program, home, pictures, os.path.join(output, "first-run.log"))
        try:
            at = run.wait_for_merge(pictures, START_TIMEOUT)
            window = main_window()
            save_through_dialog(window, "ctrl+s", first_project)
            # Taken after the save, so the save action is disabled in both runs' pictures.
            first_picture = screenshot(window, os.path.join(output, "first-run.png"))
            quit_program(run, window, output)
        finally:
            run.stop()
        data = os.path.join(work, "projects", "first.data")
        for name in ("CMap0000.dat", "CMap0001.dat", "CMap0002.dat", "MWMap0000.dat"):
            check(os.path.isfile(os.path.join(data, name)), "the project lacks " + name)

        # Second run: the project from the command line, shown, then saved under a second name.
        run = Program(program, home, [first_project], os.path.join(output, "second-run.log"))
        try:
            at = run.wait_for_output("Load Project", START_TIMEOUT)
            run.wait_for_output("HDR calculation time", START_TIMEOUT, at)
            window = main_window()
            second_picture = screenshot(window, os.path.join(output, "second-run.png"))
            actual_size(window, second_picture, os.path.join(output, "second-run-100.png"))
            save_through_dialog(window, "ctrl+shift+s", second_project)
            quit_program(run, window, output)
        finally:
            run.stop()

        # The stored exposures are coded lossily (their lowest bits), so the reopened result may differ
        # by a step of the display's 8 bits here and there; anything more is a different picture.
        differing, larger, pixels = compare_screenshots(first_picture, second_picture)
        print("main window: %d of %d pixels differ, %d by more than %d" % (differing, pixels, larger, MAX_STEP))
        check(larger <= MAX_LARGER_STEPS, "%d pixels differ by more than %d steps" % (larger, MAX_STEP))
        check(differing <= pixels * MAX_DIFFERING_SHARE,
              "%d of %d pixels of the main window differ between the runs" % (differing, pixels))

        # The second save of the reopened document: the same project settings (but FOLLOWING_KEYS) and weight
        # maps byte for byte; the exposures are coded again from their decoded, slightly changed pixels, so their files
        # only keep their size to within a percent.
        second_data = os.path.join(work, "projects", "second.data")
        first_lines, second_lines = settings_lines(first_project), settings_lines(second_project)
        check(first_lines == second_lines,
              "the project settings changed: %s" % sorted(set(first_lines) ^ set(second_lines)))
        names = sorted(os.listdir(data))
        check(names == sorted(os.listdir(second_data)),
              "the data folders differ: %s against %s" % (names, sorted(os.listdir(second_data))))
        exposures = [n for n in names if n.startswith("CMap")]
        # Participants with a folder of their own (the selective painter's) are compared file by file.
        folders = [n for n in names if os.path.isdir(os.path.join(data, n))]
        for folder in folders:
            check(same_tree(os.path.join(data, folder), os.path.join(second_data, folder)),
                  "the data folder %s differs after the round trip" % folder)
        _, mismatch, errors = filecmp.cmpfiles(data, second_data,
                                               [n for n in names if n not in exposures and n not in folders],
                                               shallow=False)
        check(not mismatch and not errors, "data files differ after the round trip: %s" % (mismatch + errors))
        for name in exposures:
            before = os.path.getsize(os.path.join(data, name))
            after = os.path.getsize(os.path.join(second_data, name))
            check(abs(after - before) <= before // 100, "%s: %d bytes against %d" % (name, after, before))
        print("data folder: %d files, %d exposures" % (len(names), len(exposures)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


# Suffixes of the pictures the bracket tool writes (beside them it leaves a radiance map no test reads).
BRACKET_PICTURES = (".jpg", ".tif")


def bracket_cache():
    """The folder of brackets made before: BRELVIO_BRACKET_CACHE, else a folder of this user's in the temporary
    folder (tests write nowhere else), taken only when no one else may read or write it, as its name is one
    anyone can know; None when there is none to use."""
    folder = os.environ.get("BRELVIO_BRACKET_CACHE")
    if not folder:
        folder = os.path.join(tempfile.gettempdir(), "brelvio-brackets-%d" % os.geteuid())
        try:
            os.mkdir(folder, 0o700)
        except FileExistsError:
            pass
        except OSError:
            return None
        import stat
        info = os.lstat(folder)
        if not stat.S_ISDIR(info.st_mode) or info.st_uid != os.geteuid() or info.st_mode & 0o077:
            return None
    else:
        try:
            os.makedirs(folder, exist_ok=True)
        except OSError:
            return None
    return folder if os.access(folder, os.W_OK) else None


def _bracket_key(make_bracket, source, arguments):
    """What the bracket tool's pictures depend on: the tool, the radiance map, the arguments (its noise has a
    fixed seed), and the image libraries it writes with (their files' size and time stand for their versions)."""
    import importlib.util
    digest = hashlib.sha256()
    for path in (make_bracket, source):
        with open(path, "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    digest.update("\0".join(arguments).encode())
    libraries = [importlib.util.find_spec(name) for name in ("cv2", "numpy")] + [shutil.which("exiftool")]
    for library in libraries:
        origin = library if isinstance(library, str) or library is None else library.origin
        if origin and os.path.exists(origin):
            stat = os.stat(origin)
            digest.update(("%s %d %d" % (origin, stat.st_size, stat.st_mtime_ns)).encode())
    return digest.hexdigest()[:32]


def make_bracket_pictures(make_bracket, source, folder, *arguments, timeout=120):
    """Writes the pictures the bracket tool makes of the radiance map source with arguments (sizes, EVs,
    options) into folder, as "make_bracket source folder arguments..." does. A bracket of the same tool, map,
    arguments and image libraries made before on this machine (kept in bracket_cache(), by this run's tests or
    an earlier run's) is copied instead of made again; a new one enters the cache whole or not at all, so tests
    that make it at the same time never read a half-written one."""
    cache = bracket_cache()
    arguments = [str(a) for a in arguments]
    if cache is None:
        subprocess.run([sys.executable, make_bracket, source, folder, *arguments], check=True, timeout=timeout,
                       stdout=subprocess.DEVNULL)
        return
    entry = os.path.join(cache, _bracket_key(make_bracket, source, arguments))
    if not os.path.isdir(entry):
        scratch = tempfile.mkdtemp(prefix=".new-", dir=cache)
        try:
            made = os.path.join(scratch, "bracket")
            subprocess.run([sys.executable, make_bracket, source, made, *arguments], check=True, timeout=timeout,
                           stdout=subprocess.DEVNULL)
            for name in os.listdir(made):
                if not name.endswith(BRACKET_PICTURES):
                    os.remove(os.path.join(made, name))
            try:
                os.rename(made, entry)
            except OSError:
                # Another test put the same bracket there first.
                check(os.path.isdir(entry), "the bracket could not enter the cache " + cache)
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(entry):
        shutil.copyfile(os.path.join(entry, name), os.path.join(folder, name))


def bracket_pictures(make_bracket, source, folder, width=WIDTH, height=HEIGHT, timeout=120):
    """Three JPEGs at -2, 0 and +2 EV of the radiance map source, width x height, made into folder by the
    bracket tool; their paths in order."""
    make_bracket_pictures(make_bracket, source, folder, width, height, "-2", "0", "2", "--jpeg", timeout=timeout)
    pictures = sorted(os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(".jpg"))
    check(len(pictures) == 3, "the bracket tool made %d pictures" % len(pictures))
    return pictures


# What text recognition made of each picture this run recognised, by the picture file's bytes and the options.
_RECOGNISED = {}


def _recognition_key(path, options):
    with open(path, "rb") as f:
        return hashlib.sha1(f.read()).digest(), options


def _recognise(source, options):
    # One thread: on a busy machine its parallel start-up alone can take half a minute.
    return subprocess.run(["tesseract", source, "stdout", *options], capture_output=True, text=True,
                          timeout=STEP_TIMEOUT, env=dict(os.environ, OMP_THREAD_LIMIT="1"))


def recognition(path, *options):
    """Text recognition's output for the picture file at path with options. A picture whose bytes and options
    were recognised before in this run is not recognised again (the recognition of a picture is always the
    same): a window polled while it does not change costs one recognition."""
    key = _recognition_key(path, options)
    if key not in _RECOGNISED:
        done = _recognise(path, options)
        if done.returncode != 0:
            return done.stdout
        _RECOGNISED[key] = done.stdout
    return _RECOGNISED[key]


def recognitions(paths, *options):
    """recognition(path, *options) of each picture file of paths, in order, from one run of text recognition
    for all those not recognised before: its language model, half the cost of a small picture's recognition,
    is loaded once. A run that fails, or whose pages (separated by form feeds) do not match the pictures,
    leaves them to a run each."""
    keys = [_recognition_key(path, options) for path in paths]
    new = {}
    for key, path in zip(keys, paths):
        if key not in _RECOGNISED:
            new.setdefault(key, path)
    if len(new) > 1:
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as listing:
            listing.write("".join(path + "\n" for path in new.values()))
        try:
            done = _recognise(listing.name, options)
        finally:
            os.remove(listing.name)
        pages = done.stdout.split("\f")
        if pages and not pages[-1].strip():
            pages.pop()
        if done.returncode == 0 and len(pages) == len(new):
            _RECOGNISED.update(zip(new, pages))
    return [recognition(path, *options) for path in paths]


def changed_box(before, after, margin=12):
    """(left, top, right, bottom) of the pixels of after (an array) that differ from before (one of the same
    size) by more than a small step, widened by margin and kept inside the picture; None when none differ."""
    import numpy
    changed = numpy.abs(after.astype(numpy.int16) - before.astype(numpy.int16)).max(axis=2) > 8
    rows, columns = numpy.nonzero(changed.any(axis=1))[0], numpy.nonzero(changed.any(axis=0))[0]
    if not rows.size:
        return None
    height, width = changed.shape
    return (max(0, int(columns[0]) - margin), max(0, int(rows[0]) - margin),
            min(width, int(columns[-1]) + 1 + margin), min(height, int(rows[-1]) + 1 + margin))


def recognised_text(part, enlarge, path):
    """The text that text recognition reads in part of a screenshot (an array), enlarged by enlarge so that
    it reads a small font, spaces collapsed; the enlarged part goes to path, the text beside it (".txt")."""
    import cv2
    part = cv2.resize(part, None, fx=enlarge, fy=enlarge, interpolation=cv2.INTER_CUBIC)
    cv2.imwrite(path, part)
    text = " ".join(recognition(path, "--psm", "6").split())
    with open(os.path.splitext(path)[0] + ".txt", "w", encoding="utf-8") as f:
        f.write(text + "\n")
    return text


def recognised_words(path, scale=1, page_mode=11):
    """The words text recognition reads in the picture file at path, each (text, x, y) with its centre in the
    picture's pixels divided by scale (the factor the picture was enlarged by before)."""
    found = []
    for line in recognition(path, "--psm", str(page_mode), "tsv").splitlines()[1:]:
        cells = line.split("\t")
        if len(cells) == 12 and cells[11].strip():
            left, top, width, height = (int(v) for v in cells[6:10])
            found.append((cells[11].strip(), int((left + width / 2) / scale), int((top + height / 2) / scale)))
    return found


def missing_shared(make_bracket):
    """True, after one line naming the missing shared test data folder, when the bracket tool
    MAKE_BRACKET (tools/make_bracket.py of that folder) is not there."""
    if os.path.isfile(make_bracket):
        return False
    print("skipped: needs the shared test data folder %s (%s is missing)"
          % (os.path.dirname(os.path.dirname(make_bracket)), make_bracket))
    return True


def rerun_under_x(under_x, tools=("Xvfb", "xdotool", "import"), screen=(1280, 1024)):
    """None when this script runs under the virtual X server already (the variable under_x says so);
    otherwise the exit code of its run under one of its own (SKIP when one of the tools is missing). The
    server takes the first free display itself and names it (-displayfd): tests started at the same time
    never share one, as they could when each guessed a free number from the lock files. It does not reset
    when its last client goes (-noreset): a program started while it reset could not connect."""
    if os.environ.get(under_x) == "1":
        return None
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print("SKIP: %s not installed" % ", ".join(missing))
        return SKIP
    named, given = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(given), "-screen", "0", "%dx%dx24" % screen,
                               "-nolisten", "tcp", "-noreset"], pass_fds=(given,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(given)
    try:
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([named], [], [], START_TIMEOUT)
            part = os.read(named, 16) if ready else b""
            if not part:
                print("FAILED: the virtual X server did not start")
                return 1
            number += part
        environment = dict(os.environ, **{under_x: "1", "DISPLAY": ":" + number.decode().strip()})
        environment.pop("XAUTHORITY", None)
        return subprocess.run([sys.executable, os.path.abspath(sys.argv[0]), *sys.argv[1:]],
                              env=environment).returncode
    finally:
        os.close(named)
        server.terminate()
        try:
            server.wait(timeout=30)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def outcome(test, *arguments):
    """Runs test(*arguments), the last of them the output folder, which is made first: 1 when a Failure
    ends it (printed), SKIP when it returns SKIP, else 0."""
    os.makedirs(arguments[-1], exist_ok=True)
    try:
        if test(*arguments) == SKIP:
            return SKIP
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    return 0


def run_under_x(doc, under_x, test, tools=("Xvfb", "xdotool", "import"), screen=(1280, 1024)):
    """The start of a program test with the arguments PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER: skips
    (77) without the shared data folder or one of the tools; otherwise runs this script again under a
    virtual X server (the variable under_x tells the two apart), where test(program, make_bracket, source,
    output) runs and a Failure ends it with 1; a test that returns SKIP is skipped."""
    if len(sys.argv) != 5:
        print(doc)
        return 2
    program, make_bracket, source, output = sys.argv[1:]
    if missing_shared(make_bracket):
        return SKIP
    code = rerun_under_x(under_x, tools, screen)
    if code is not None:
        return code
    return outcome(test, program, make_bracket, source, output)


def main():
    return run_under_x(__doc__, UNDER_X, round_trip)


if __name__ == "__main__":
    sys.exit(main())
