#!/usr/bin/env python3
"""An add-on package dropped on the real program under a virtual X server: the package file is dragged onto
the main window (the drag-and-drop protocol of X spoken by this script), the program answers with its
restart message, and after a restart its start-up log accepts the package, the post-processing dock's
operator file is read and the information window of the Addons menu shows the package as "active" (read by
text recognition). The program runs in its default language, English: both windows read in English.

usage: addon_drop.py PROGRAM PLATFORM_HEADER OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb, xdotool, import (ImageMagick), tesseract or the Python X library is
missing. The screenshots of every step stay in OUTPUT_FOLDER for a look.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from project_round_trip import SKIP, STEP_TIMEOUT, Failure, Program, check, main_window, new_window, \
    outcome, recognised_text, recognised_words, rerun_under_x, visible_windows, wait_until, xdotool

UNDER_X = "BRELVIO_ADDON_DROP_UNDER_X"
ENLARGE = 3


def identification(header):
    """The add-on identification value of the program's platform header."""
    with open(header, encoding="utf-8") as f:
        found = re.search(r"kAddonIdentification\s*=\s*(-?\d+)", f.read())
    check(found is not None, "no add-on identification value in %s" % header)
    return int(found.group(1))


def make_package(folder, value):
    """A package "glow.qladdon" with one operator and two presets; its path."""
    os.makedirs(os.path.join(folder, "xml"))
    os.makedirs(os.path.join(folder, "presets"))
    with open(os.path.join(folder, "glow.qladdon"), "w", encoding="utf-8") as f:
        f.write("[Addon]\nname=Glow\nfamily=0\nhash=%d\nmajorversion=5\nminorversion=52\nbuildversion=2653\n"
                "ppxml=glow.xml\nxml=xml\nsettings=presets\npresets=pp_glow_\n" % value)
    with open(os.path.join(folder, "xml", "glow.xml"), "w", encoding="utf-8") as f:
        f.write('<operators><operator visible="1" version="0" name="Glow" kernel="MP_calcPixelAddonGlow" '
                'type="exposure"/></operators>')
    for i in (1, 2):
        with open(os.path.join(folder, "presets", "pp_glow_%d.ini" % i), "w", encoding="utf-8") as f:
            f.write("[General]\nDisplayName=Glow %d\nCategory=glow\nTimeStamp=1000\n" % i)
    return os.path.join(folder, "glow.qladdon")


def drop_file(window, path):
    """Drags path onto the middle of window as a file manager does: enter, position, drop, and the file's
    address handed over as "text/uri-list" when the window asks for it."""
    from Xlib import X, Xatom, display
    from Xlib.protocol import event
    d = display.Display()
    root = d.screen().root
    source = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent)
    atom = {name: d.intern_atom(name) for name in ("XdndAware", "XdndEnter", "XdndPosition", "XdndStatus",
                                                    "XdndDrop", "XdndSelection", "XdndActionCopy",
                                                    "text/uri-list", "TARGETS")}
    target = d.create_resource_object("window", int(window))
    geometry = target.get_geometry()
    origin = target.translate_coords(root, 0, 0)
    x, y = -origin.x + geometry.width // 2, -origin.y + geometry.height // 2
    source.set_selection_owner(atom["XdndSelection"], X.CurrentTime)
    uri = ("file://" + path + "\r\n").encode()

    def send(kind, data):
        message = event.ClientMessage(window=target, client_type=atom[kind], data=(32, data))
        target.send_event(message, event_mask=0)
        d.flush()

    send("XdndEnter", [source.id, 5 << 24, atom["text/uri-list"], 0, 0])
    send("XdndPosition", [source.id, 0, (x << 16) | y, X.CurrentTime, atom["XdndActionCopy"]])
    # The window ends the drop (XdndFinished) only once its drop handler has returned, and the handler waits
    # for the restart message to be answered: the drag is over once the address has been handed over.
    dropped = handed = False
    end = time.time() + STEP_TIMEOUT
    while time.time() < end:
        if not d.pending_events():
            time.sleep(0.05)
            continue
        e = d.next_event()
        if e.type == X.ClientMessage and e.client_type == atom["XdndStatus"] and not dropped:
            check(e.data[1][1] & 1, "the main window refused the package")
            send("XdndDrop", [source.id, 0, X.CurrentTime, 0, 0])
            dropped = True
        elif e.type == X.SelectionRequest:
            requestor = e.requestor
            if e.target == atom["TARGETS"]:
                requestor.change_property(e.property, Xatom.ATOM, 32, [atom["text/uri-list"]])
            else:
                requestor.change_property(e.property, e.target, 8, uri)
            if e.target == atom["text/uri-list"]:
                handed = True
                # Later questions are answered as well until the window has had a moment to read it.
                end = min(end, time.time() + 3)
            requestor.send_event(event.SelectionNotify(time=e.time, requestor=requestor, selection=e.selection,
                                                       target=e.target, property=e.property), event_mask=0)
            d.flush()
    d.close()
    check(dropped and handed, "the drop did not go through (dropped %s, data asked %s)" % (dropped, handed))


def wait_for_log(home, text, timeout=120):
    """Waits for text in the start-up log of the settings folder, which takes the program's standard output."""
    path = os.path.join(home, "Brelvio 5", "startup.log")

    def probe():
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                return text in f.read()
        except FileNotFoundError:
            return False
    wait_until("%r in the start-up log" % text, probe, timeout)


def shot(window, path):
    import cv2
    subprocess.run(["import", "-window", window, path], check=True, timeout=STEP_TIMEOUT)
    return cv2.imread(path)


def press(window, keys):
    xdotool("windowfocus", "--sync", window, check_result=False)
    xdotool("key", "--clearmodifiers", keys)


def open_addons_menu(window, output):
    """Clicks the menu "Addons" ("Add-ons" in English), found by text recognition in the menu bar's row of the
    window."""
    import cv2
    picture = shot(window, os.path.join(output, "menu-bar.png"))
    bar = picture[0:40, :]
    path = os.path.join(output, "menu-bar-enlarged.png")
    cv2.imwrite(path, cv2.resize(bar, None, fx=ENLARGE, fy=ENLARGE, interpolation=cv2.INTER_CUBIC))
    words = recognised_words(path, ENLARGE, page_mode=6)
    for text, x, y in words:
        if text in ("Addons", "Add-ons"):
            xdotool("mousemove", "--window", window, str(x), str(y))
            xdotool("click", "1")
            return
    raise Failure("no menu \"Addons\" in the menu bar (read: %s)" % " ".join(text for text, _, _ in words))


def addon_drop(program, header, output):
    value = identification(header)
    home = tempfile.mkdtemp(prefix="brelvio-addon-")
    try:
        package = make_package(os.path.join(home, "src", "glow"), value)
        addons = os.path.join(home, "Brelvio 5", "Addons")
        run = Program(program, home, [], os.path.join(output, "first-run.log"))
        try:
            wait_for_log(home, "ms - AddonLoadAllInformation")
            window = main_window()
            time.sleep(2)
            before = visible_windows()
            drop_file(window, package)
            box = new_window(before, "the restart message")
            time.sleep(1)
            subprocess.run(["import", "-window", "root", os.path.join(output, "1-restart-message.png")],
                           check=True, timeout=STEP_TIMEOUT)
            text = recognised_text(shot(box, os.path.join(output, "message.png")), ENLARGE,
                                   os.path.join(output, "message-enlarged.png"))
            check("RESTART" in text and "successfully" in text, "the message after the drop reads %r" % text)
            for name in ("glow.qladdon", "glow.ini", os.path.join("xml", "glow.xml"),
                         os.path.join("settings", "pp_glow_2.ini")):
                check(os.path.isfile(os.path.join(addons, name)), "the drop installed no %s" % name)
            press(box, "Return")
            wait_until("the message to close", lambda: box not in visible_windows(), STEP_TIMEOUT)
            press(window, "ctrl+q")
            check(run.wait_for_end(STEP_TIMEOUT) == 0, "the first run did not end cleanly")
        finally:
            run.stop()

        run = Program(program, home, [], os.path.join(output, "second-run.log"))
        try:
            wait_for_log(home, " Addon 'Glow' accepted")
            wait_for_log(home, "Addon XML " + os.path.join(addons, "xml", "glow.xml") + " successful")
            window = main_window()
            time.sleep(2)
            open_addons_menu(window, output)
            time.sleep(1)
            subprocess.run(["import", "-window", "root", os.path.join(output, "2-addons-menu.png")],
                           check=True, timeout=STEP_TIMEOUT)
            # The menu's third entry, "Addon Informationen"; the open menu counts among the windows before.
            before = visible_windows()
            xdotool("key", "Down", "Down", "Down", "Return")
            box = new_window(before, "the information window")
            time.sleep(1)
            subprocess.run(["import", "-window", "root", os.path.join(output, "3-information.png")],
                           check=True, timeout=STEP_TIMEOUT)
            text = recognised_text(shot(box, os.path.join(output, "information.png")), ENLARGE,
                                   os.path.join(output, "information-enlarged.png"))
            check("Glow" in text and "active" in text, "the information window reads %r" % text)
            press(box, "Return")
            press(window, "ctrl+q")
            run.wait_for_end(STEP_TIMEOUT)
        finally:
            run.stop()
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    program, header, output = sys.argv[1:]
    try:
        import Xlib  # noqa: F401
    except ImportError:
        print("SKIP: the Python X library (python3-xlib) is not installed")
        return SKIP
    code = rerun_under_x(UNDER_X, ("Xvfb", "xdotool", "import", "tesseract"))
    if code is not None:
        return code
    return outcome(addon_drop, program, header, output)


if __name__ == "__main__":
    sys.exit(main())
