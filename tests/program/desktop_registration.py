#!/usr/bin/env python3
"""The project file type registered with the desktop by the real program under a virtual X server, each run
with its own HOME, XDG_DATA_HOME and XDG_CONFIG_HOME and no desktop environment set (so the xdg tools take
their generic paths):
  - a first start writes the MIME package, the icons, the desktop entry and the default application; the
    xdg tools then name the type and its default, desktop-file-validate accepts the entry, and the MIME
    database names the type in the program's language (German and English); a second start writes the same
    bytes again;
  - the program copied into a folder whose name holds a blank, a double quote, "$" and "%" writes exactly
    that path into Exec=;
  - another application chosen as the default stays, with every line of mimeapps.list;
  - a package file that cannot be written: one warning naming it, nothing else written, the main window
    still appears;
  - -InitializeAndExit and a second start handing a file over write nothing;
  - xdg-open on a project starts the program through the entry, which opens it (title, screenshot).

usage: desktop_registration.py PROGRAM PROJECT OUTPUT_FOLDER

PROJECT is a saved project (its ".data" folder beside it). Exits 77 (skipped) when Xvfb, xdotool,
import or one of the xdg tools is missing. Screenshots and the program's output stay in OUTPUT_FOLDER.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import project_round_trip as rt  # noqa: E402  (the shared helpers of the program tests)

UNDER_X = "BRELVIO_DESKTOP_REGISTRATION_UNDER_X"
TOOLS = ("Xvfb", "xdotool", "import", "xdg-mime", "xdg-open", "desktop-file-validate", "update-mime-database",
         "mimetype")
TYPE = "application/x-brelvio-project"
WARNING_TITLE = "Error in setting Registry values"
# The variables by which the xdg tools would pick a desktop environment's own path.
DESKTOP_VARIABLES = ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                     "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP")


def environment(home):
    env = {k: v for k, v in os.environ.items() if k not in DESKTOP_VARIABLES}
    env.update({"HOME": home, "XDG_DATA_HOME": os.path.join(home, "data"),
                "XDG_CONFIG_HOME": os.path.join(home, "config"), "QT_QPA_PLATFORM": "xcb",
                "BRELVIO_UPDATE_SERVER": "http://127.0.0.1:9"})
    return env


def written(home):
    """The registration's files below home, by path relative to it."""
    files = {}
    for top in ("data", "config"):
        for folder, _, names in os.walk(os.path.join(home, top)):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    files[os.path.relpath(path, home)] = f.read()
    return files


def ours(files):
    """The files the program writes (the caches of the update tools left out)."""
    return {k: v for k, v in files.items()
            if k.startswith(("data/mime/packages/", "data/icons/", "data/applications/brelvio.desktop"))
            or k == "config/mimeapps.list"}


def set_language(home, locale):
    folder = os.path.join(home, "Brelvio 5")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "language.ini"), "w") as f:
        f.write("[General]\nlocale=%s\n" % locale)


def tool(home, *arguments):
    done = subprocess.run(list(arguments), env=environment(home), capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout.strip(), done.stderr.strip()


def started(program, home, log_path, arguments=()):
    return rt.Program(program, home, list(arguments), log_path, environment(home))


def quit_started(run, output):
    try:
        window = rt.main_window()
        rt.quit_program(run, window, output)
    finally:
        run.stop()


def split_exec(value):
    """The desktop-entry rules: string escapes, then "%%" and field codes, then the quoting."""
    escapes = {"n": "\n", "t": "\t", "r": "\r", "s": " "}
    text, i = "", 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            text += escapes.get(value[i + 1], value[i + 1])
            i += 2
        else:
            text += value[i]
            i += 1
    words, current, started_word, quoted, i = [], "", False, False, 0
    while i < len(text):
        c = text[i]
        if c == "%" and i + 1 < len(text):
            current += "%" if text[i + 1] == "%" else "%" + text[i + 1]
            started_word, i = True, i + 2
            continue
        if quoted:
            if c == "\\" and i + 1 < len(text):
                current += text[i + 1]
                i += 1
            elif c == '"':
                quoted = False
            else:
                current += c
        elif c == '"':
            quoted = started_word = True
        elif c == " ":
            if started_word:
                words.append(current)
            current, started_word = "", False
        else:
            current += c
            started_word = True
        i += 1
    if started_word:
        words.append(current)
    return words


def exec_value(home):
    with open(os.path.join(home, "data", "applications", "brelvio.desktop"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("Exec="):
                return line[len("Exec="):].rstrip("\n")
    raise rt.Failure("the desktop entry has no Exec line")


def copy_program(program, folder):
    """The program with its checker and data folder in folder/bin and folder/share."""
    os.makedirs(os.path.join(folder, "bin"))
    for name in ("brelvio", "OpenCLCheck"):
        source = os.path.join(os.path.dirname(program), name)
        if os.path.exists(source):
            shutil.copy2(source, os.path.join(folder, "bin", name))
    share = os.path.normpath(os.path.join(os.path.dirname(program), "..", "share"))
    os.symlink(share, os.path.join(folder, "share"))
    return os.path.join(folder, "bin", "brelvio")


def check_first_start(program, work, project, output):
    for locale, comment in (("de_DE", "Brelvio Projektdatei"), ("en_GB", "Brelvio project file")):
        home = os.path.join(work, "first-" + locale)
        os.makedirs(home)
        set_language(home, locale)
        quit_started(started(program, home, os.path.join(output, "first-%s.log" % locale)), output)
        files = ours(written(home))
        kinds = {"data/mime/packages/brelvio-project.xml", "data/applications/brelvio.desktop",
                 "config/mimeapps.list"}
        for n in (48, 256):
            kinds |= {"data/icons/hicolor/%dx%d/apps/brelvio.png" % (n, n),
                      "data/icons/hicolor/%dx%d/mimetypes/application-x-brelvio-project.png" % (n, n)}
        rt.check(set(files) == kinds, "%s: written %s" % (locale, sorted(files)))
        saved = os.path.join(work, "x.brelvio")
        shutil.copy(project, saved)
        code, out, err = tool(home, "xdg-mime", "query", "filetype", saved)
        rt.check(out == TYPE, "%s: xdg-mime names the project's type %r (%s)" % (locale, out, err))
        code, out, err = tool(home, "xdg-mime", "query", "default", TYPE)
        rt.check(out == "brelvio.desktop", "%s: xdg-mime names the default %r (%s)" % (locale, out, err))
        code, out, err = tool(home, "desktop-file-validate", os.path.join(home, "data/applications/brelvio.desktop"))
        rt.check(code == 0, "%s: desktop-file-validate: %s %s" % (locale, out, err))
        with open(os.path.join(home, "data/mime/application/x-brelvio-project.xml"), encoding="utf-8") as f:
            database = f.read()
        rt.check("<comment>%s</comment>" % comment in database, "%s: the database's entry: %s" % (locale, database))
        code, out, err = tool(home, "gio", "info", "-a", "standard::content-type", saved)
        rt.check(TYPE in out, "%s: gio names %r" % (locale, out))
        print("%s: the four kinds written, xdg-mime and gio name the type and its default, comment %r"
              % (locale, comment))
        if locale == "en_GB":
            quit_started(started(program, home, os.path.join(output, "second.log")), output)
            rt.check(ours(written(home)) == files, "a second start changed the files")
            print("a second start wrote the same bytes")


def check_moved_program(program, work, output):
    folder = os.path.join(work, 'Pro gram "q" $HOME 100%')
    moved = copy_program(program, folder)
    home = os.path.join(work, "moved")
    os.makedirs(home)
    quit_started(started(moved, home, os.path.join(output, "moved.log")), output)
    words = split_exec(exec_value(home))
    rt.check(words == [moved, "%f"], "the Exec line %r gives %r" % (exec_value(home), words))
    code, out, err = tool(home, "desktop-file-validate", os.path.join(home, "data/applications/brelvio.desktop"))
    rt.check(code == 0, "desktop-file-validate on the moved entry: %s %s" % (out, err))
    print("the copied program wrote its own path: %s" % exec_value(home))


def check_other_default(program, work, output):
    home = os.path.join(work, "other-default")
    os.makedirs(os.path.join(home, "config"))
    listed = ("[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
              "text/plain=edit.desktop\n%s=other.desktop\n" % TYPE)
    with open(os.path.join(home, "config", "mimeapps.list"), "w") as f:
        f.write(listed)
    quit_started(started(program, home, os.path.join(output, "other-default.log")), output)
    with open(os.path.join(home, "config", "mimeapps.list")) as f:
        rt.check(f.read() == listed, "mimeapps.list was changed")
    print("another default application stayed, mimeapps.list unchanged")


def check_unwritable(program, work, output):
    home = os.path.join(work, "unwritable")
    # A folder where the package file belongs: no write succeeds, not even as root.
    package = os.path.join(home, "data", "mime", "packages", "brelvio-project.xml")
    os.makedirs(package)
    before = rt.visible_windows()
    run = started(program, home, os.path.join(output, "unwritable.log"))
    try:
        warning = rt.wait_until("the warning", lambda: [w for w in rt.visible_windows(WARNING_TITLE)
                                                        if w not in before], rt.START_TIMEOUT)[0]
        time.sleep(1)
        subprocess.run(["import", "-window", "root", os.path.join(output, "unwritable-warning.png")], timeout=60)
        text = " ".join(rt.xdotool("getwindowname", warning, check_result=False))
        rt.check(text == WARNING_TITLE, "the warning's title %r" % text)
        rt.xdotool("windowactivate", "--sync", warning, check_result=False)
        rt.xdotool("key", "--window", warning, "Return", check_result=False)
        window = rt.main_window()
        time.sleep(2)
        subprocess.run(["import", "-window", "root", os.path.join(output, "unwritable-main-window.png")], timeout=60)
        others = [w for w in rt.visible_windows(WARNING_TITLE) if w not in before]
        rt.check(not others, "a second warning appeared")
        rt.quit_program(run, window, output)
    finally:
        run.stop()
    rt.check(ours(written(home)) == {}, "written despite the failure: %s" % sorted(ours(written(home))))
    print("an unwritable package file: one warning, the main window appeared, nothing written")


def check_no_registration(program, work, project, output):
    home = os.path.join(work, "installer")
    os.makedirs(home)
    code, _, err = tool(home, program, "-InitializeAndExit")
    rt.check(code == 0, "-InitializeAndExit ended with %d: %s" % (code, err))
    rt.check(ours(written(home)) == {}, "-InitializeAndExit registered: %s" % sorted(ours(written(home))))

    home = os.path.join(work, "hand-over")
    os.makedirs(home)
    run = started(program, home, os.path.join(output, "hand-over-first.log"))
    try:
        window = rt.main_window()
        shutil.rmtree(os.path.join(home, "data"))
        shutil.rmtree(os.path.join(home, "config"))
        code, _, err = tool(home, program, project)
        rt.check(code == 0, "the second start ended with %d: %s" % (code, err))
        rt.wait_until("the project to arrive", lambda: (run._collect(), "Message received: " in run.output)[1],
                      rt.STEP_TIMEOUT)
        rt.check(ours(written(home)) == {}, "the second start registered: %s" % sorted(ours(written(home))))
        rt.check(window in rt.visible_windows(), "the main window went away")
    finally:
        run.stop()
    print("-InitializeAndExit and a second start handing a file over wrote nothing")


def check_xdg_open(program, work, project, output):
    home = os.path.join(work, "xdg-open")
    os.makedirs(home)
    quit_started(started(program, home, os.path.join(output, "xdg-open-registration.log")), output)
    folder = os.path.join(work, "projects")
    os.makedirs(folder)
    saved = os.path.join(folder, "Terrasse.brelvio")
    shutil.copy(project, saved)
    shutil.copytree(project[:-len(".brelvio")] + ".data", saved[:-len(".brelvio")] + ".data")
    rt.skip_load_options(home)
    with open(os.path.join(output, "xdg-open.log"), "w") as log:
        # Without a desktop environment xdg-open runs the entry's Exec line and waits for the program.
        opener = subprocess.Popen(["xdg-open", saved], env=environment(home), stdout=log, stderr=subprocess.STDOUT)
        try:
            window = rt.wait_until("a main window naming the project",
                                   lambda: rt.visible_windows("Terrasse"), rt.START_TIMEOUT)[0]
            time.sleep(3)
            subprocess.run(["import", "-window", "root", os.path.join(output, "xdg-open.png")], timeout=60)
            title = " ".join(rt.xdotool("getwindowname", window, check_result=False))
            rt.check(title.endswith(" - " + saved), "the window title %r does not name the project" % title)
            print("xdg-open started the program, which opened the project: %r" % title)
            # The opened project may ask to be saved on quitting: the program started by xdg-open is ended.
            pid = rt.xdotool("getwindowpid", window, check_result=False)
            rt.check(pid and pid[0].isdigit(), "the main window names no process")
            os.kill(int(pid[0]), 9)
            opener.wait(rt.STEP_TIMEOUT)
        finally:
            if opener.poll() is None:
                opener.kill()
                opener.wait(10)


def run(program, project, output):
    work = tempfile.mkdtemp(prefix="brelvio-desktop-")
    try:
        check_first_start(program, work, project, output)
        check_moved_program(program, work, output)
        check_other_default(program, work, output)
        check_unwritable(program, work, output)
        check_no_registration(program, work, project, output)
        check_xdg_open(program, work, project, output)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, project, output = sys.argv[1:]
    code = rt.rerun_under_x(UNDER_X, TOOLS)
    if code is not None:
        return code
    if not os.path.isfile(project):
        print("skipped: the example project %s was not made" % project)
        return rt.SKIP
    return rt.outcome(run, program, project, output)


if __name__ == "__main__":
    sys.exit(main())
