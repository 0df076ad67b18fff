#!/usr/bin/env python3
"""The real program under a virtual X server, driven as a user drives it, with the mouse and the keyboard on
the controls that text recognition finds on the screen: a bracket from the command line, the preset
"Dramatic" clicked, the merge algorithm "Average" chosen in the post-processing dock, the light effect "Night",
every optimizer off, in expert mode a tone mapping added to the stack and its slider moved; in the merge view
the merge operator "Colour mix" with one of its sliders and the exposures' weight preset; back in the
tone-mapping view the project saved and the program quit. Started again with the project, the window must show
the same picture (within one level), the same stack and the same algorithm, and a save of the reopened project
must hold the same dock keys and the same preset copy as the first.

usage: user_road_round_trip.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick) or tesseract is missing. The screenshots of every
step stay in OUTPUT_FOLDER for a look.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dock_keys_round_trip as dk  # noqa: E402
import project_round_trip as rt  # noqa: E402

UNDER_X = "BRELVIO_USER_ROAD_UNDER_X"
# Text recognition reads the small interface font at three times its size, light on dark turned dark on light.
ENLARGE = 3
# A dock's edge towards the central picture: the separator, a few columns of one colour (to within LEVELS of
# 8 bits) from the top of the window's middle rows to their bottom (SEPARATOR_ROWS, shares of the window's
# height), beside a column that differs by more than EDGE_STEP on at least EDGE_SHARE of those rows. It is
# looked for from the window's middle outwards, up to DOCK_REACH of the width from the side.
SEPARATOR_ROWS = (0.25, 0.85)
LEVELS = 2
EDGE_STEP = 8
EDGE_SHARE = 0.9
DOCK_REACH = 0.1
# The central picture: the middle of the window, between the docks, in every layout of the docks' widths.
PICTURE = (0.35, 0.40, 0.65, 0.62)  # left, top, right, bottom as shares of the window
# Dock keys a reopen need not write again as the first save did (the pointer, the film type reset by design).
FOLLOWING = {"PostProcessingDock/RadarActualX", "PostProcessingDock/RadarActualY", "PostProcessingDock/RadarLastX",
             "PostProcessingDock/RadarLastY", "PostProcessingDock/FilmTypGrainingSlider"}


class Screen:
    """The virtual screen as the user sees it: words found by text recognition, clicks and keys."""

    def __init__(self, output):
        self.output = output
        self.step = 0

    def shot(self, name):
        """A picture of the whole screen (menus and pop-ups included) kept as <step>-<name>.png."""
        import cv2
        import numpy
        self.step += 1
        path = os.path.join(self.output, "%02d-%s.png" % (self.step, name))
        # Read as a pixmap and written by OpenCV: ImageMagick's own PNG writer takes twice as long as the grab.
        shot = subprocess.run(["import", "-window", "root", "ppm:-"], check=True, capture_output=True,
                              timeout=rt.STEP_TIMEOUT).stdout
        picture = cv2.imdecode(numpy.frombuffer(shot, numpy.uint8), cv2.IMREAD_COLOR)
        cv2.imwrite(path, picture)
        return picture

    def words(self, name, area=None):
        """(text, x, y) of every word on the screen, at the word's centre in screen pixels; with an area, of the
        area's rectangle only (a dock, a dialog), so that what lies beside it (the finished picture, the black
        screen round the window) changes neither what is read nor the cost (a second and more for the screen)."""
        import cv2
        picture = self.shot(name)
        left, top, right, bottom = area.rectangle(picture) if area else (0, 0, picture.shape[1], picture.shape[0])
        if right <= left or bottom <= top:
            return []
        big = cv2.resize(picture[top:bottom, left:right], None, fx=ENLARGE, fy=ENLARGE,
                         interpolation=cv2.INTER_CUBIC)
        path = os.path.join(self.output, "ocr.png")
        cv2.imwrite(path, 255 - cv2.cvtColor(big, cv2.COLOR_BGR2GRAY))
        # A frame's edge beside a word is read as a quote or a bar.
        found = [(text.strip("‘’'\"`|"), x + left, y + top) for text, x, y in rt.recognised_words(path, ENLARGE)]
        return [(text, x, y) for text, x, y in found if text]

    def find(self, text, name, where=None, part=False):
        """The centre of the first word that is text (or holds it, with part) in the area where (anywhere on
        the screen when None), waiting until the screen shows it."""
        def probe():
            for word, x, y in self.words(name, where):
                if (text in word if part else word == text) and (where is None or where(x, y)):
                    return (x, y)
            return None
        try:
            return rt.wait_until("the word %r on the screen" % text, probe, rt.STEP_TIMEOUT)
        except rt.Failure as failure:
            if isinstance(where, Dock) and where.found is None:
                raise rt.Failure("%s (the %s dock's edge was not found in the last screenshot)" % (failure, where.side))
            raise

    def click(self, at, times=1):
        rt.xdotool("mousemove", str(at[0]), str(at[1]))
        rt.xdotool("click", "--repeat", str(times), "--delay", "80", "1")

    def keys(self, *keys):
        rt.xdotool("key", "--clearmodifiers", *keys)

    def type_value(self, at, value):
        """Types value into the number box at at, as the user sets a slider exactly."""
        self.click(at)
        self.keys("ctrl+a")
        rt.xdotool("type", "--delay", "40", value)
        self.keys("Return")

    def wheel(self, at, down, turns):
        rt.xdotool("mousemove", str(at[0]), str(at[1]))
        for _ in range(turns):
            rt.xdotool("click", "5" if down else "4")


class Dock:
    """A dock of the main window as it stands on the screen: the rectangle from the window's side to the
    separator between the dock and the central picture, as high as the separator, found anew in every
    screenshot (the docks' widths follow their contents and the layout); whether a word's centre lies in the
    rectangle last found."""

    def __init__(self, window, side):
        self.window, self.side = window, side
        self.found = None

    def rectangle(self, screen_picture):
        """(left, top, right, bottom) of the dock in screen pixels; an empty rectangle when no separator is
        found."""
        import numpy
        w = self.window
        inside = screen_picture[w.y:w.y + w.height, w.x:w.x + w.width].astype(numpy.int16)
        first, last = (int(w.height * share) for share in SEPARATOR_ROWS)
        rows = inside[first:last]
        even = (numpy.abs(rows - rows[len(rows) // 2]).max(axis=2) <= LEVELS).all(axis=0)
        # edge[x]: columns x and x + 1 differ on (nearly) every row.
        edge = (numpy.abs(rows[:, 1:] - rows[:, :-1]).max(axis=2) > EDGE_STEP).mean(axis=0) >= EDGE_SHARE
        middle = w.width // 2
        if self.side == "right":
            candidates = range(middle, int(w.width * (1 - DOCK_REACH)))
            column = next((x for x in candidates if even[x] and even[x - 1] and edge[x]), None)
        else:
            candidates = range(middle, int(w.width * DOCK_REACH), -1)
            column = next((x for x in candidates if even[x] and even[x + 1] and edge[x - 1]), None)
        if column is None:
            # Between two paints of a new layout: nothing is read from this screenshot, the next is looked at.
            self.found = None
            return (0, 0, 0, 0)
        # The dock starts where the column's run of its middle row's colour does (below the tool bars) and
        # reaches the window's bottom: the run may end above the dock's last row, at the central picture's
        # bottom bar.
        same = numpy.abs(inside[:, column] - inside[w.height // 2, column]).max(axis=1) <= LEVELS
        top = w.height // 2
        while top > 0 and same[top - 1]:
            top -= 1
        left, right = (column + 1, w.width) if self.side == "right" else (0, column)
        self.found = (w.x + left, w.y + top, w.x + right, w.y + w.height)
        return self.found

    def __call__(self, x, y):
        if self.found is None:
            return False
        left, top, right, bottom = self.found
        return left <= x < right and top <= y < bottom


class NewWindow:
    """The rectangle of the largest top-level window mapped after the windows before (a question rather than
    a tool tip), empty until one is."""

    def __init__(self, before):
        self.before = before

    def rectangle(self, screen_picture):
        height, width = screen_picture.shape[:2]
        found = (0, 0, 0, 0)
        for shown in (w for w in rt.visible_windows() if w not in self.before):
            geometry = dict(item.split("=") for item in rt.xdotool("getwindowgeometry", "--shell", shown,
                                                                   check_result=False) if "=" in item)
            if not {"X", "Y", "WIDTH", "HEIGHT"} <= set(geometry):
                continue  # closed while it was asked about
            x, y = max(0, int(geometry["X"])), max(0, int(geometry["Y"]))
            box = (x, y, min(width, x + int(geometry["WIDTH"])), min(height, y + int(geometry["HEIGHT"])))
            if (box[2] - box[0]) * (box[3] - box[1]) > (found[2] - found[0]) * (found[3] - found[1]):
                found = box
        return found

    def __call__(self, x, y):
        return True  # the words read are the window's own


class Window:
    """The main window's place on the screen."""

    def __init__(self, window):
        self.id = window
        geometry = dict(item.split("=") for item in rt.xdotool("getwindowgeometry", "--shell", window) if "=" in item)
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        self.right_dock = Dock(self, "right")
        self.left_dock = Dock(self, "left")

    def picture(self, screen_picture):
        left, top, right, bottom = PICTURE
        return screen_picture[self.y + int(self.height * top):self.y + int(self.height * bottom),
                              self.x + int(self.width * left):self.x + int(self.width * right)]

    def focus(self):
        rt.xdotool("windowactivate", "--sync", self.id, check_result=False)
        rt.xdotool("windowfocus", "--sync", self.id)


def settle(run, merges_before=None):
    """Waits for the program to finish what the last action started: a merge when merges_before is given, then
    a quiet second on standard output."""
    if merges_before is not None:
        rt.wait_until("the merge", lambda: merges(run) > merges_before, rt.STEP_TIMEOUT)
    run._collect()
    quiet = len(run.output)

    def still():
        nonlocal quiet
        time.sleep(1.0)
        run._collect()
        same = len(run.output) == quiet
        quiet = len(run.output)
        return same
    rt.wait_until("the program to settle", still, rt.STEP_TIMEOUT)


def merges(run):
    run._collect()
    return run.output.count("HDR calculation time")


def dock_keys(project):
    """The keys of the project's dock groups as {group/key: raw text}."""
    ini = dk.sections(project)
    return {group + "/" + key: value for group in ("ExposureDock", "OperatorDock", "PostProcessingDock",
                                                    "PresetsDock", "Filter")
            for key, value in ini.get(group, {}).items()}


def chosen_filters(screen, window, name):
    """The stack as shown in expert mode, scrolled into view as far down as its caption "Chosen filters (n/m)"
    stays on the screen, so that a long stack's last rows show too: the caption, its place and the words of
    that screen."""
    def caption_in(words):
        for i, (word, x, y) in enumerate(words):
            if (word == "filters" and window.right_dock(x, y) and 0 < i < len(words) - 1 and
                    words[i - 1][0] == "Chosen" and words[i + 1][0][:1] == "("):
                return words[i + 1][0], (x, y)
        return None

    dock = (window.x + window.width - 20, window.y + window.height // 2)
    # From the dock's top down.
    screen.wheel(dock, False, 40)
    time.sleep(0.5)
    found = None
    for _ in range(12):
        words = screen.words(name, window.right_dock)
        caption = caption_in(words)
        if caption is None and found is not None:
            # Scrolled past the caption: back to where it showed.
            screen.wheel(dock, False, 4)
            time.sleep(0.5)
            words = screen.words(name, window.right_dock)
            caption = caption_in(words)
            rt.check(caption is not None, "the stack's caption is gone after scrolling back")
            return caption[0], caption[1], words
        if caption is not None:
            if found is not None and caption[1] == found[1]:
                return found  # the dock is at its end
            found = caption[0], caption[1], words
        screen.wheel(dock, True, 4)
        time.sleep(0.5)
    if found is not None:
        return found
    raise rt.Failure("the stack's caption is not on the screen")


def stack_rows(window, caption_at, words, text, part=False):
    """The places of the stack's rows (below its caption) that read text."""
    return [(x, y) for w, x, y in words if (text in w if part else w == text) and window.right_dock(x, y)
            and y > caption_at[1]]


def build_the_project(run, screen, window):
    """The user's changes, step by step; the stack's caption afterwards."""
    window.focus()
    # The preset "Dramatic" (the third tile): its tile's picture lies under its title, which the user
    # scrolls up into the dock's upper half first.
    title = screen.find("Dramatic", "presets", window.left_dock)
    for _ in range(10):
        if title[1] < window.y + window.height // 2:
            break
        screen.wheel((title[0], title[1]), True, 1)
        time.sleep(0.5)
        title = screen.find("Dramatic", "presets", window.left_dock)
    screen.click((title[0] + 40, title[1] + 100))
    settle(run)
    # The merge algorithm in the post-processing dock: "Average" is the entry above "Entropy".
    before = merges(run)
    screen.click(screen.find("Entropy", "algorithm", window.right_dock))
    time.sleep(1.0)
    screen.keys("Up")
    screen.keys("Return")
    settle(run, before)
    # Two panels: the light effect and the optimizers.
    screen.click(screen.find("Night", "light-effect", window.right_dock))
    settle(run)
    screen.click(screen.find("Switch", "optimizers", window.right_dock))
    settle(run)
    # Expert mode: a tone mapping added from the catalogue by a double click.
    screen.click(screen.find("Expert", "expert-mode", window.right_dock))
    settle(run)
    screen.click(screen.find("Fattal", "catalogue", window.right_dock), times=2)
    settle(run)
    # Operators the catalogue does not offer cannot be edited and a read of the preset leaves them out: the
    # user removes them (a double click on the row, then "Yes").
    _, at, words = chosen_filters(screen, window, "stack")
    while stack_rows(window, at, words, "bwpoint", part=True):
        before = rt.visible_windows()
        screen.click(stack_rows(window, at, words, "bwpoint", part=True)[0], times=2)
        screen.click(screen.find("Yes", "question", NewWindow(before)))
        settle(run)
        _, at, words = chosen_filters(screen, window, "stack")
    # The added operator, the stack's last row, selected: its page shows; its intensity set to 70 %.
    rows = stack_rows(window, at, words, "Fattal")
    rt.check(len(rows) >= 1, "the added tone mapping is not in the stack")
    screen.click(rows[-1])
    settle(run)
    screen.wheel((window.x + window.width - 20, window.y + window.height // 2), True, 4)
    time.sleep(0.5)
    words = screen.words("page", window.right_dock)
    label = next(((x, y) for w, x, y in words if w == "Intensity" and window.right_dock(x, y)), None)
    rt.check(label is not None, "the tone mapping's page is not on the screen")
    box = next(((x, y) for w, x, y in words if w.isdigit() and abs(y - label[1]) < 6 and x > label[0]), None)
    rt.check(box is not None, "the intensity's number box is not on the screen")
    screen.type_value(box, "70")
    settle(run)
    caption, _, _ = chosen_filters(screen, window, "stack-built")

    # The merge view: another merge operator, one of its sliders and the exposures' weight preset.
    window.focus()
    screen.keys("F5")
    settle(run)
    before = merges(run)
    screen.click(screen.find("Colour", "merge-operators", window.right_dock))
    settle(run, before)
    words = screen.words("merge-page", window.right_dock)
    box = None
    for w, x, y in words:
        if w == "Smoothing" and window.right_dock(x, y):
            box = next(((bx, by) for v, bx, by in words if v.isdigit() and abs(by - y) < 6 and bx > x), None)
            if box:
                break
    rt.check(box is not None, "the merge operator's smoothing box is not on the screen")
    before = merges(run)
    screen.type_value(box, "30")
    settle(run, before)
    presets = screen.find("presets", "weight-presets", window.left_dock)
    before = merges(run)
    screen.click((presets[0] + 40, presets[1] + 23))
    time.sleep(1.0)
    screen.keys("Down")
    screen.keys("Return")
    settle(run, before)
    window.focus()
    screen.keys("F7")
    settle(run)
    return caption


def road(program, make_bracket, source, output):
    import numpy
    work = tempfile.mkdtemp(prefix="brelvio-user-road-")
    try:
        home = os.path.join(work, "home")
        projects = os.path.join(work, "projects")
        os.makedirs(home)
        os.makedirs(projects)
        pictures = rt.bracket_pictures(make_bracket, source, os.path.join(work, "bracket"))
        first, second = os.path.join(projects, "road.brelvio"), os.path.join(projects, "again.brelvio")
        # English texts: the words looked for are the English ones.
        os.environ["LANG"] = os.environ["LC_ALL"] = "en_GB.UTF-8"
        screen = Screen(output)

        run = rt.Program(program, home, pictures, os.path.join(output, "built.log"))
        try:
            at = 0
            for picture in pictures:
                at = run.wait_for_output("Load: " + picture, rt.START_TIMEOUT)
            run.wait_for_output("HDR calculation time", rt.START_TIMEOUT, at)
            window = Window(rt.main_window())
            settle(run)
            caption = build_the_project(run, screen, window)
            saved = window.picture(screen.shot("saved"))
            rt.save_through_dialog(window.id, "ctrl+shift+s", first)
            rt.quit_program(run, window.id, output)
        finally:
            run.stop()
        print("built: %s, the stack %s" % (first, caption))

        run = rt.Program(program, home, [first], os.path.join(output, "reopened.log"))
        try:
            at = run.wait_for_output("Load Project", rt.START_TIMEOUT)
            run.wait_for_output("HDR calculation time", rt.START_TIMEOUT, at)
            window = Window(rt.main_window())
            settle(run)
            reopened = window.picture(screen.shot("reopened"))
            # Waited for: on a busy machine the dock is painted a while after the merge.
            try:
                screen.find("Colour", "reopened-algorithm", window.right_dock, part=True)
            except rt.Failure:
                raise rt.Failure("the algorithm is not Colour mix")
            window.focus()
            screen.click(screen.find("Expert", "reopened-expert-mode", window.right_dock))
            settle(run)
            again, _, _ = chosen_filters(screen, window, "reopened-stack")
            rt.check(again == caption, "the stack reads %s after the reopen, %s before" % (again, caption))
            rt.save_through_dialog(window.id, "ctrl+shift+s", second)
            rt.quit_program(run, window.id, output)
        finally:
            run.stop()

        step = numpy.abs(saved.astype(numpy.int16) - reopened.astype(numpy.int16)).max(axis=2)
        print("central picture: %d of %d pixels differ, by at most %d" % (numpy.count_nonzero(step), step.size,
                                                                          int(step.max())))
        rt.check(int(step.max()) <= 1, "the reopened picture differs by %d levels" % int(step.max()))
        rt.check(rt.colour_count(saved) > rt.MIN_COLOURS, "the central picture is not in the measured part")

        keys, keys_again = dock_keys(first), dock_keys(second)
        # The user's choices are in the file: the light effect "Night", the merge operator "Colour mix" (row 3),
        # the weights by luminance (entry 2) and the tile of "Dramatic" (the third).
        for key, value in (("PostProcessingDock/TonemappingMultipleMode", "2"), ("OperatorDock/Operator", "3"),
                           ("ExposureDock/Preset", "2"), ("PresetsDock/Selected", "2")):
            rt.check(keys.get(key) == value, "%s is %r in the project, not %r" % (key, keys.get(key), value))
        changed = sorted(k for k in set(keys) | set(keys_again)
                         if k not in FOLLOWING and keys.get(k) != keys_again.get(k))
        rt.check(not changed, "the dock keys changed between the two saves: %s" % changed)
        copies = sorted(n for n in os.listdir(os.path.join(projects, "road.data")) if n.startswith("pp_"))
        rt.check(copies == ["pp_v2_dramatisch.ini"], "the first project holds the copies %s" % copies)
        rt.check(dk.sections(os.path.join(projects, "road.data", copies[0])) ==
                 dk.sections(os.path.join(projects, "again.data", copies[0])), "the preset's copy changed")
        print("dock keys: %d the same in both saves; the preset's copy the same" % len(keys))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    return rt.run_under_x(__doc__, UNDER_X, road, tools=("Xvfb", "xdotool", "import", "tesseract"))


if __name__ == "__main__":
    sys.exit(main())
