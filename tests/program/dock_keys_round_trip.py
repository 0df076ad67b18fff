#!/usr/bin/env python3
"""The real program, driven from outside under a virtual X server: the post-processing and presets docks' part of
a project. A bracket is merged and saved; the saved project is given the colour space "Supersampling", the light
effect "Nacht", analogue grain, three stencils and an edited copy of the preset "Dramatisch" (selected); the
program opens it, saves it under a second name and quits; opened again, it saves a third time. The second and
third saves must hold the same dock keys and the same preset copy, the opened windows the same pixels.

usage: dock_keys_round_trip.py PROGRAM MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when Xvfb or xdotool is missing. The screenshots stay in OUTPUT_FOLDER for a look.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import project_round_trip as rt  # noqa: E402

UNDER_X = "BRELVIO_DOCK_KEYS_UNDER_X"
PRESET = "pp_v2_dramatisch.ini"
# The keys that follow the pointer (the magnifier) may differ between two runs.
POINTER_KEYS = {"RadarActualX", "RadarActualY", "RadarLastX", "RadarLastY"}
STENCILS = [  # srcx, srcy, radius, opacity, dstx, dsty, findbestmatch
    ("0.75", "0.5", "0.05", "1", "0.25", "0.5", "false"),
    ("0.4", "0.8", "0.03", "0.75", "0.6", "0.2", "false"),
    ("0.3", "0.3", "0.02", "0.5", "0.1", "0.9", "false"),
]


def sections(path):
    """The INI file as {section: {key: raw text}}."""
    result, section = {}, "General"
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        for line in f.read().split("\n"):
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
                result.setdefault(section, {})
            elif "=" in line:
                key, value = line.split("=", 1)
                result.setdefault(section, {})[key] = value
    return result


def write_sections(path, data):
    with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
        for section, keys in data.items():
            f.write("[%s]\n" % section)
            for key, value in keys.items():
                f.write("%s=%s\n" % (key, value))
            f.write("\n")


def edit_project(project, data_folder, presets_folder):
    """The user's choices written into a saved project, and an edited copy of the preset."""
    ini = sections(project)
    dock = ini["PostProcessingDock"]
    dock.update({"ScaSelectIndex": "2", "TonemappingMultipleMode": "2", "m_pGrainAnalogButton": "true",
                 "m_pGrainAnalogResetButton": "true", "StencilActive": "true", "StencilAmount": str(len(STENCILS))})
    for i, values in enumerate(STENCILS):
        for name, value in zip(("srcx", "srcy", "radius", "opacity", "dstx", "dsty", "findbestmatch"), values):
            dock["Stencil%d\\%s" % (i, name)] = value
    names = sorted(n for n in os.listdir(presets_folder) if n.startswith("pp_v2_") and n.endswith(".ini"))
    ini["PresetsDock"]["Selected"] = str(names.index(PRESET))
    write_sections(project, ini)
    with open(os.path.join(presets_folder, PRESET), encoding="utf-8") as f:
        text = f.read()
    edited, count = re.subn(r"uiValue=\d+", "uiValue=150", text, count=1)
    rt.check(count == 1, "the preset has no value to edit")
    with open(os.path.join(data_folder, PRESET), "w", encoding="utf-8") as f:
        f.write(edited)
    return edited, names.index(PRESET)


def open_and_save(program, home, project, saved_as, output, name):
    """Opens project, takes the settled window's picture and saves it as saved_as; the picture."""
    run = rt.Program(program, home, [project], os.path.join(output, name + ".log"))
    try:
        at = run.wait_for_output("Load Project", rt.START_TIMEOUT)
        run.wait_for_output("HDR calculation time", rt.START_TIMEOUT, at)
        window = rt.main_window()
        picture = rt.screenshot(window, os.path.join(output, name + ".png"))
        subprocess.run(["import", "-window", "root", os.path.join(output, name + "-screen.png")], timeout=60)
        rt.save_through_dialog(window, "ctrl+shift+s", saved_as)
        rt.quit_program(run, window, output)
    finally:
        run.stop()
    return picture


def dock_keys(path):
    ini = sections(path)
    keys = {}
    for section in ("PostProcessingDock", "PresetsDock", "Filter"):
        for key, value in ini.get(section, {}).items():
            if key not in POINTER_KEYS:
                keys[section + "/" + key] = value
    return keys


def round_trip(program, make_bracket, source, output):
    work = tempfile.mkdtemp(prefix="brelvio-dock-keys-")
    try:
        home = os.path.join(work, "home")
        brackets = os.path.join(work, "bracket")
        projects = os.path.join(work, "projects")
        os.makedirs(home)
        os.makedirs(projects)
        subprocess.run([sys.executable, make_bracket, source, brackets, str(rt.WIDTH), str(rt.HEIGHT), "-2", "0",
                        "2", "--jpeg"], check=True, timeout=120, stdout=subprocess.DEVNULL)
        pictures = sorted(os.path.join(brackets, n) for n in os.listdir(brackets) if n.endswith(".jpg"))
        first, second, third = (os.path.join(projects, n + ".brelvio") for n in ("first", "second", "third"))

        run = rt.Program(program, home, pictures, os.path.join(output, "merge-run.log"))
        try:
            at = 0
            for picture in pictures:
                at = run.wait_for_output("Load: " + picture, rt.START_TIMEOUT)
            run.wait_for_output("HDR calculation time", rt.START_TIMEOUT, at)
            window = rt.main_window()
            rt.save_through_dialog(window, "ctrl+s", first)
            rt.quit_program(run, window, output)
        finally:
            run.stop()
        presets_folder = os.path.join(os.path.dirname(os.path.dirname(program)), "share", "brelvio", "settings")
        edited, selected = edit_project(first, os.path.join(projects, "first.data"), presets_folder)

        second_picture = open_and_save(program, home, first, second, output, "opened-once")
        third_picture = open_and_save(program, home, second, third, output, "opened-twice")

        keys = dock_keys(second)
        expected = {"PostProcessingDock/ScaSelectIndex": "2", "PostProcessingDock/TonemappingMultipleMode": "2",
                    "PostProcessingDock/m_pGrainAnalogButton": "true", "PostProcessingDock/StencilActive": "true",
                    "PostProcessingDock/StencilAmount": "3", "PresetsDock/Selected": str(selected)}
        for key, value in expected.items():
            rt.check(keys.get(key) == value, "%s is %r after the reopen, not %r" % (key, keys.get(key), value))
        for i, values in enumerate(STENCILS):
            rt.check(keys.get("PostProcessingDock/Stencil%d\\dstx" % i) == values[4], "stencil %d moved" % i)
        again = dock_keys(third)
        changed = sorted(k for k in set(keys) | set(again) if keys.get(k) != again.get(k))
        rt.check(not changed, "the dock keys changed between two reopens: %s" % changed)
        print("dock keys: %d the same in both saves" % len(keys))

        for name in ("second.data", "third.data"):
            copy = os.path.join(projects, name, PRESET)
            rt.check(os.path.isfile(copy), "%s lacks the edited preset" % name)
            rt.check(sections(copy) == sections(os.path.join(projects, "second.data", PRESET)),
                     "%s holds another copy of the preset" % name)
        rt.check(re.search(r"uiValue=150", open(os.path.join(projects, "third.data", PRESET)).read()) is not None
                 and "uiValue=150" in edited, "the edit of the preset was lost")

        differing, larger, pixels = rt.compare_screenshots(second_picture, third_picture)
        print("main window: %d of %d pixels differ, %d by more than %d" % (differing, pixels, larger, rt.MAX_STEP))
        rt.check(larger <= rt.MAX_LARGER_STEPS, "%d pixels differ by more than %d steps" % (larger, rt.MAX_STEP))
        rt.check(differing <= pixels * rt.MAX_DIFFERING_SHARE, "%d of %d pixels differ" % (differing, pixels))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    return rt.run_under_x(__doc__, UNDER_X, round_trip)


if __name__ == "__main__":
    sys.exit(main())
