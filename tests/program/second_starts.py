#!/usr/bin/env python3
"""Second starts of the real program under a virtual X server, as a user double-clicks files while it
works: with a project open, while a bracket loads and merges, while the save question is open, and
with names that hold blanks and "ü". Every second start must end with code 0 within 5 seconds (on top
of what a start of the same build takes that hands nothing over), the running program must receive
every name in order, answer a key within 2 seconds and live on.

usage: second_starts.py PROGRAM MAKE_BRACKET SOURCE_HDR PROJECT OUTPUT_FOLDER

PROJECT is a saved project (its ".data" folder beside it) that the first start opens. Exits 77
(skipped) when Xvfb or xdotool is missing. The program's output stays in OUTPUT_FOLDER.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import project_round_trip as rt  # noqa: E402  (the shared helpers of the program tests)

SECOND_START_LIMIT = 5.0
KEY_ANSWER_LIMIT = 2.0


def second_start(program, home, arguments):
    """Runs one second start; its exit code and seconds taken."""
    environment = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb", BRELVIO_UPDATE_SERVER="http://127.0.0.1:9",
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CONFIG_HOME=os.path.join(home, ".config"))
    began = time.monotonic()
    try:
        done = subprocess.run([program, *arguments], env=environment, capture_output=True, text=True,
                              errors="replace", timeout=30)
    except subprocess.TimeoutExpired:
        raise rt.Failure("a second start with %r did not end" % (arguments,))
    return done.returncode, time.monotonic() - began, done.stderr


def received_messages(output):
    prefix = "Message received: "
    return [line[len(prefix):] for line in output.splitlines() if line.startswith(prefix)]


def run(program, make_bracket, source, project, output):
    work = tempfile.mkdtemp(prefix="brelvio-second-starts-")
    try:
        home = os.path.join(work, "home")
        os.makedirs(home)
        brackets = os.path.join(work, "bracket")
        pictures = rt.bracket_pictures(make_bracket, source, brackets, 600, 400)
        # The project under a name with a blank and an umlaut, its data folder beside it.
        folder = os.path.join(work, "Fotos Südtirol")
        os.makedirs(folder)
        opened = os.path.join(folder, "Über den Dächern.brelvio")
        shutil.copy(project, opened)
        shutil.copytree(project[:-len(".brelvio")] + ".data", opened[:-len(".brelvio")] + ".data")

        # A start of this build that hands nothing over (installer mode) sets the baseline: the time
        # allowed is 5 seconds on top of it, so a sanitizer build on a loaded machine is judged by its
        # hand-over, not by how slowly it starts.
        baseline = max(second_start(program, os.path.join(work, "baseline"), ["-InitializeAndExit"])[1]
                       for _ in range(2))
        limit = SECOND_START_LIMIT + baseline
        print("a start without hand-over takes %.1f s: second starts may take %.1f s" % (baseline, limit))

        sent = []
        counter = [0]

        def hand_over(what):
            """One second start naming a file that is not a picture: the running program only logs it."""
            counter[0] += 1
            name = os.path.join(folder, "Bild ü %02d %s.txt" % (counter[0], what))
            code, seconds, errors = second_start(program, home, [name])
            rt.check(code == 0, "second start %d (%s) ended with %d: %s" % (counter[0], what, code, errors.strip()))
            rt.check(seconds <= limit, "second start %d (%s) took %.1f s" % (counter[0], what, seconds))
            sent.append(name)

        first = rt.Program(program, home, [opened], os.path.join(output, "running.log"))
        try:
            window = rt.main_window()
            shown = first.wait_for_output("HDR calculation time", rt.START_TIMEOUT)
            for _ in range(4):
                hand_over("project open")

            # The bracket loads and merges while more starts come.
            code, seconds, errors = second_start(program, home, pictures)
            rt.check(code == 0 and seconds <= limit, "the bracket's start: %d, %.1f s, %s"
                     % (code, seconds, errors.strip()))
            sent.append(" ".join(pictures))
            for _ in range(4):
                hand_over("during the merge")
            first.wait_for_output("HDR calculation time", rt.START_TIMEOUT, shown)
            for _ in range(2):
                hand_over("bracket open")

            # The merged bracket is not saved: opening the project asks first. Starts keep coming while the
            # question is open; Escape then answers it as "Abbrechen" and keeps the bracket.
            before = rt.visible_windows()
            code, seconds, errors = second_start(program, home, [opened])
            rt.check(code == 0 and seconds <= limit, "the project's start: %d, %.1f s, %s"
                     % (code, seconds, errors.strip()))
            sent.append(opened)
            question = rt.new_window(before, "the save question")
            for _ in range(4):
                hand_over("save question open")
            rt.xdotool("windowactivate", "--sync", question, check_result=False)
            rt.xdotool("windowfocus", "--sync", question, check_result=False)
            pressed = time.monotonic()
            rt.xdotool("key", "--clearmodifiers", "Escape")
            rt.wait_until("the save question to answer Escape", lambda: question not in rt.visible_windows(),
                          rt.STEP_TIMEOUT)
            answered = time.monotonic() - pressed
            rt.check(answered <= KEY_ANSWER_LIMIT, "the save question answered Escape after %.1f s" % answered)
            for _ in range(4):
                hand_over("after the question")

            # Every name arrives, in the order the starts were made, and the program lives on.
            rt.wait_until("every name to arrive", lambda: (first._collect(), len(received_messages(first.output)))[1]
                          >= len(sent), rt.STEP_TIMEOUT)
            received = received_messages(first.output)
            rt.check(received == sent, "received in another order or not all:\n%s\nagainst\n%s"
                     % ("\n".join(received), "\n".join(sent)))
            rt.check(first.process.poll() is None, "the running program ended (code %s)" % first.process.returncode)
            rt.check(window in rt.visible_windows(), "the main window went away")
            rt.check(len(sent) >= 20, "only %d second starts were made" % len(sent))
        finally:
            first.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    if rt.missing_shared(sys.argv[2]):
        return rt.SKIP
    code = rt.rerun_under_x(rt.UNDER_X, ("Xvfb", "xdotool"))
    if code is not None:
        return code
    program, make_bracket, source, project, output = sys.argv[1:]
    if not os.path.isfile(project):
        print("skipped: the example project %s was not made" % project)
        return rt.SKIP
    code = rt.outcome(run, program, make_bracket, source, project, output)
    if code == 0:
        print("20 and more second starts taken in order")
    return code


if __name__ == "__main__":
    sys.exit(main())
