#!/usr/bin/env python3
"""The super-resolution compare window under a virtual X server of 1920 x 1080, driven from outside:
the demo opens it on the atrium picture and its enlargement by ImageMagick ("-resize 200%"); the
window is 1632 x 918, the split view shows the radar at the right; display mode 1 moves the radar to
the left, mode 2 shows both pictures side by side, a drag pans the view, the radar button hides the
radar, and "Speichern" ends the window with result 0.

usage: sr_compare.py DEMO SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import or convert (ImageMagick) is missing. The
screenshots of every step stay in OUTPUT_FOLDER for a look.
"""
import os
import queue
import subprocess
import sys
import threading
import time

from project_round_trip import Failure, check, outcome, rerun_under_x

UNDER_X = "BRELVIO_SR_COMPARE_UNDER_X"
TIMEOUT = 30
RADAR_MARGIN = 42


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, capture_output=True, timeout=TIMEOUT)


def screenshot(path):
    import cv2
    time.sleep(0.6)
    subprocess.run(["import", "-window", "root", path], check=True, timeout=TIMEOUT)
    return cv2.imread(path)


class Demo:
    def __init__(self, demo, original, zoomed):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([demo, original, zoomed], stdout=subprocess.PIPE, text=True,
                                        env=environment)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def wait_for(self, predicate, what):
        deadline = time.monotonic() + TIMEOUT
        for line in self.seen:
            if predicate(line):
                return line
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=0.2)
            except queue.Empty:
                continue
            self.seen.append(line)
            if predicate(line):
                return line
        raise Failure("no line " + what)


def click(at):
    xdotool("mousemove", str(at[0]), str(at[1]))
    time.sleep(0.1)
    xdotool("click", "1")


def changed(a, b, box):
    """Share of the pixels in box (x0, y0, x1, y1) that differ between two screenshots."""
    import numpy
    x0, y0, x1, y1 = box
    d = numpy.abs(a[y0:y1, x0:x1].astype(int) - b[y0:y1, x0:x1].astype(int)).max(axis=2)
    return float((d > 8).mean())


def test(demo, source, output):
    original = os.path.join(output, "original.png")
    zoomed = os.path.join(output, "zoomed.png")
    subprocess.run(["convert", source, "-colorspace", "sRGB", "-depth", "16", original], check=True, timeout=TIMEOUT)
    subprocess.run(["convert", original, "-resize", "200%", zoomed], check=True, timeout=TIMEOUT)
    run = Demo(demo, original, zoomed)
    try:
        at = {}
        for _ in range(9):  # the eight buttons and the view
            line = run.wait_for(lambda s: s.startswith("at ") and s.split()[1] not in at, "with a position")
            _, name, x, y = line.split()
            at[name] = (int(x), int(y))
        x0, y0, w, h = map(int, run.wait_for(lambda s: s.startswith("rect view "), "with the view").split()[2:])
        rx, ry, rw, rh = map(int, run.wait_for(lambda s: s.startswith("rect radar "), "with the radar").split()[2:])
        opened = screenshot(os.path.join(output, "1_opened.png"))
        vx, vy = at["view"]
        check(abs(vx - 960) <= 20, "the view is not centred: %s" % (at["view"],))
        # The radar: 42 pixels from the top and from the right edge in mode 0 (the original's side),
        # from the left edge in mode 1. Its inner part is compared, the box outline left out.
        check(ry == 42 and w - rx - rw == 42, "the radar is not at the top right: %s" % ((rx, ry, rw, rh),))
        right_corner = (x0 + rx + 4, y0 + ry + 4, x0 + rx + rw // 5, y0 + ry + rh // 5)
        left_corner = (x0 + 46, y0 + 46, x0 + 42 + rw // 5, y0 + 42 + rh // 5)
        click(at["display_mode_1"])
        run.wait_for(lambda s: s == "CSuRe_TopControls::OnDisplayModeChanged() -> 1", "for mode 1")
        mode1 = screenshot(os.path.join(output, "2_mode1.png"))
        check(changed(opened, mode1, left_corner) > 0.3, "the radar did not come to the left")
        check(changed(opened, mode1, right_corner) > 0.3, "the radar did not leave the right")
        click(at["display_mode_2"])
        run.wait_for(lambda s: s == "CSuRe_TopControls::OnDisplayModeChanged() -> 2", "for mode 2")
        side = screenshot(os.path.join(output, "3_side_by_side.png"))
        check(changed(mode1, side, (vx - 300, vy - 100, vx + 300, vy + 100)) > 0.3, "side by side looks the same")
        # A drag of the picture from below the radar: the view pans.
        start = (vx - 200, vy + 150)
        xdotool("mousemove", str(start[0]), str(start[1]))
        xdotool("mousedown", "1")
        for i in range(1, 11):
            xdotool("mousemove", str(start[0] + 30 * i), str(start[1] + 12 * i))
            time.sleep(0.05)
        xdotool("mouseup", "1")
        panned = screenshot(os.path.join(output, "4_panned.png"))
        check(changed(side, panned, (vx - 300, vy + 50, vx + 300, vy + 250)) > 0.3, "the drag did not pan")
        click(at["radar"])
        run.wait_for(lambda s: s == "CSuRe_TopControls::OnRadarEnabled() -> 0", "for the radar switch")
        hidden = screenshot(os.path.join(output, "5_radar_off.png"))
        check(changed(panned, hidden, right_corner) > 0.3, "the radar is still shown")
        click(at["save"])
        run.wait_for(lambda s: s == "CSRCompareWindow::OnSave()", "from the save button")
        run.wait_for(lambda s: s == "result 0", "with result 0")
        check(run.process.wait(timeout=TIMEOUT) == 0, "the demo failed")
    finally:
        if run.process.poll() is None:
            run.process.kill()


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    demo, source, output = sys.argv[1:]
    if os.environ.get(UNDER_X):
        code = outcome(test, demo, source, output)
        if code == 0:
            print("passed; screenshots in", output)
        return code
    return rerun_under_x(UNDER_X, ("Xvfb", "xdotool", "import", "convert"), (1920, 1080))


if __name__ == "__main__":
    sys.exit(main())
