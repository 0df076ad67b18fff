#!/usr/bin/env python3
"""The headless batch driver (bench/driver) on a folder of three brackets of three JPEGs (make_bracket.py,
capture times ten minutes apart, held steady): grouped automatically into three series, each merged, post-processed with
the program's "natuerlich" preset and written as a JPEG named by the series' title at the inputs' size
(read back with identify); then the 32-bit run of the same folder writes three ".exr" files with float
channels (read back with vipsheader, as the installed identify has no EXR reader); a second JPEG run
into the same folder writes the numbered names beside the first ones.

usage: batch_driver_run.py DRIVER MAKE_BRACKET SOURCE_HDR OUTPUT_FOLDER

Exits 77 (skipped) when the shared test data folder, exiftool, identify or vipsheader is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import batch_browser_scan
import project_round_trip

WIDTH, HEIGHT = 800, 600
TITLES = ("atrium_0_1_2_jpg", "desk_0_1_2_jpg", "tam_0_1_2_jpg")


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def run_driver(driver, home, *arguments):
    """Runs the driver with home as its home folder: its options and language file go there."""
    result = subprocess.run([driver] + list(arguments), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, timeout=600, env=dict(os.environ, HOME=home))
    lines = result.stdout.splitlines()
    if result.returncode != 0:
        fail("the driver ended with %d:\n%s" % (result.returncode, "\n".join(lines[-40:])))
    return lines


def wrote(lines):
    return sorted(os.path.basename(line[len("wrote "):]) for line in lines if line.startswith("wrote "))


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    driver, make_bracket, source, output = sys.argv[1:]
    if project_round_trip.missing_shared(make_bracket):
        return 77
    for tool in ("exiftool", "identify", "vipsheader"):
        if not shutil.which(tool):
            print("skipped: %s is missing" % tool)
            return 77
    os.makedirs(output, exist_ok=True)
    work = tempfile.mkdtemp(prefix="brelvio-batch-driver-")
    try:
        folder = os.path.join(work, "brackets")
        # Steady brackets: a hand-held one would be cropped by its alignment.
        batch_browser_scan.SCENES = tuple((name, prefix, clock, "") for name, prefix, clock, _ in
                                          batch_browser_scan.SCENES)
        batch_browser_scan.write_brackets(make_bracket, source, folder, os.path.join(work, "scratch"))
        jpegs, floats = os.path.join(work, "jpegs"), os.path.join(work, "floats")
        os.makedirs(jpegs)
        os.makedirs(floats)

        lines = run_driver(driver, work, "--source", folder, "--target", jpegs)
        with open(os.path.join(output, "jpeg-run.log"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        if "series 3" not in lines:
            fail("not three series: %s" % [l for l in lines if l.startswith("series")])
        expected = sorted(t + ".jpg" for t in TITLES)
        if wrote(lines) != expected or sorted(os.listdir(jpegs)) != expected:
            fail("written %s, folder %s, expected %s" % (wrote(lines), sorted(os.listdir(jpegs)), expected))
        if "Stapelverarbeitung beendet: 3 gespeichert, 0 fehlgeschlagen" not in lines:
            fail("no end line counting three written series")
        for name in expected:
            described = subprocess.run(["identify", "-format", "%m %w %h %z", os.path.join(jpegs, name)],
                                       stdout=subprocess.PIPE, text=True, check=True).stdout.strip()
            if described != "JPEG %d %d 8" % (WIDTH, HEIGHT):
                fail("%s reads as %r" % (name, described))

        # The same folder again: nothing replaced, the names numbered from 0.
        again = run_driver(driver, work, "--source", folder, "--target", jpegs)
        numbered = sorted(t + "_0.jpg" for t in TITLES)
        if wrote(again) != numbered or len(os.listdir(jpegs)) != 6:
            fail("second run wrote %s, folder %s" % (wrote(again), sorted(os.listdir(jpegs))))

        lines = run_driver(driver, work, "--source", folder, "--target", floats, "--hdr32")
        with open(os.path.join(output, "float-run.log"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        expected = sorted(t + ".exr" for t in TITLES)
        if wrote(lines) != expected or sorted(os.listdir(floats)) != expected:
            fail("32-bit run wrote %s, folder %s" % (wrote(lines), sorted(os.listdir(floats))))
        for name in expected:
            header = subprocess.run(["vipsheader", "-f", "format", os.path.join(floats, name)],
                                    stdout=subprocess.PIPE, text=True, check=True).stdout.strip()
            size = subprocess.run(["vipsheader", "-f", "width", os.path.join(floats, name)],
                                  stdout=subprocess.PIPE, text=True, check=True).stdout.strip()
            if "FLOAT" not in header.upper() or size != str(WIDTH):
                fail("%s: format %r, width %r" % (name, header, size))
        print("ok: three JPEGs and three float EXR files")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
