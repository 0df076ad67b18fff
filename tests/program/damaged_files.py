#!/usr/bin/env python3
"""Damaged picture files given to the real program under a virtual X server: the Radiance file whose
resolution line reads "-Y 1 +X 4294967295", the Kodak camera file with byte 58 changed, and a size
mutation of every format the loader reads (a side set to one no picture has). Each is opened by a
start of the program, and handed to a running copy that has a project open: each is refused with
the loader's message in the progress window ("<file>: Datei konnte nicht geladen werden.", read by
text recognition), and the program and its open project live on.

usage: damaged_files.py PROGRAM RAW_FOLDER PROJECT OUTPUT_FOLDER

RAW_FOLDER is the shared test data folder's "data/raw" with the camera files; PROJECT a saved project
(its ".data" folder beside it). Exits 77 (skipped) when Xvfb, xdotool, import or tesseract is
missing, or the shared test data folder. The screenshots, the recognised texts and the program's
output stay in OUTPUT_FOLDER.
"""
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import project_round_trip as rt  # noqa: E402  (the shared helpers of the program tests)

UNDER_X = "BRELVIO_DAMAGED_FILES_UNDER_X"
W, H = 78, 56
REFUSED = "Datei konnte nicht geladen werden."
# A reader that hangs (the XBM file's) is stopped sooner than a camera file would need, and it spins until
# then: every other file here is refused within a tenth of a second.
DECODE_TIMEOUT_MS = 2000
ENLARGE = 3


# ----- the damaged files --------------------------------------------------------------------------

def picture():
    import numpy
    y, x = numpy.mgrid[0:H, 0:W]
    return numpy.dstack([(x * 3) % 256, (y * 4) % 256, ((x + y) * 2) % 256]).astype(numpy.uint8)


def pil_bytes(fmt, mode="RGB"):
    import PIL.Image
    out = io.BytesIO()
    PIL.Image.fromarray(picture()).convert(mode).save(out, fmt)
    return out.getvalue()


def cv2_bytes(ext, floating):
    import cv2
    import numpy
    pixels = picture().astype(numpy.float32) / 255.0 if floating else picture()
    ok, data = cv2.imencode(ext, pixels)
    rt.check(ok, "OpenCV could not write a %s file" % ext)
    return bytes(data)


def put(data, offset, fmt, value):
    return data[:offset] + struct.pack(fmt, value) + data[offset + struct.calcsize(fmt):]


def jpeg_width_zero():
    data = pil_bytes("JPEG")
    sof = data.index(b"\xff\xc0")
    return put(data, sof + 7, ">H", 0)  # marker, length, precision, height, then the width


def png_wide():
    data = pil_bytes("PNG")
    ihdr = data.index(b"IHDR")
    body = struct.pack(">I", 0x7FFFFFFF) + data[ihdr + 8:ihdr + 17]
    return data[:ihdr + 4] + body + struct.pack(">I", zlib.crc32(b"IHDR" + body)) + data[ihdr + 21:]


def tiff_wide():
    data = pil_bytes("TIFF")
    big = data[:2] == b"MM"
    e = ">" if big else "<"
    ifd = struct.unpack(e + "I", data[4:8])[0]
    for i in range(struct.unpack(e + "H", data[ifd:ifd + 2])[0]):
        entry = ifd + 2 + 12 * i
        if struct.unpack(e + "H", data[entry:entry + 2])[0] == 256:  # ImageWidth, as one long
            return data[:entry + 2] + struct.pack(e + "HII", 4, 1, 0xFFFFFFFF) + data[entry + 12:]
    raise rt.Failure("the TIFF file has no width entry")


def bmp_wide():
    return put(pil_bytes("BMP"), 18, "<i", 0x7FFFFFFF)


def gif_width_zero():
    data = pil_bytes("GIF", "P")
    data = put(data, 6, "<H", 0)  # the logical screen
    descriptor = data.index(b"\x2c", 13)
    return put(data, descriptor + 5, "<H", 0)


def ppm_wide():
    data = pil_bytes("PPM")
    return data.replace(b"%d %d" % (W, H), b"4294967297 %d" % H, 1)


def targa_width_zero():
    return put(pil_bytes("TGA"), 12, "<H", 0)


def icon_wide():
    line, mask = (W * 24 + 31) // 32 * 4, (W + 31) // 32 * 4
    image = struct.pack("<IiiHHIIiiII", 40, W, 2 * H, 1, 24, 0, (line + mask) * H, 0, 0, 0, 0)
    image += bytes(line * H) + bytes(mask * H)
    data = struct.pack("<HHHBBBBHHII", 0, 1, 1, W, H, 0, 0, 1, 24, len(image), 22) + image
    return put(data, 22 + 4, "<i", 0x7FFFFFFF)


def pcx_width_one():
    return put(pil_bytes("PCX"), 8, "<H", 0)  # the last column


def sgi_width_zero():
    return put(pil_bytes("SGI"), 6, ">H", 0)


def jpeg2000_wide():
    data = pil_bytes("JPEG2000")
    siz = data.index(b"\xff\x51")
    return put(data, siz + 6, ">I", 0xFFFFFFFF)  # marker, length, capabilities, then the width


def webp_wide():
    data = pil_bytes("WEBP")
    vp8 = data.index(b"\x9d\x01\x2a")  # the key frame's start code, then 14-bit sides
    return put(data, vp8 + 3, "<H", 0x3FFF)


def dds_wide():
    return put(pil_bytes("DDS"), 16, "<I", 0xFFFFFFFF)


def xbm_wide():
    return pil_bytes("XBM", "1").replace(b"_width %d" % W, b"_width 65536", 1)


def sun_raster_wide():
    return put(cv2_bytes(".ras", False), 4, ">I", 65536)


def radiance(resolution):
    data = cv2_bytes(".hdr", True)
    return re.sub(rb"-Y %d \+X %d" % (H, W), resolution, data, count=1)


def pfm_tall():
    data = cv2_bytes(".pfm", True)
    return data.replace(b"%d %d" % (W, H), b"%d 4294967295" % W, 1)


def exr_wide():
    data = cv2_bytes(".exr", True)
    window = data.index(b"dataWindow\0box2i\0") + len(b"dataWindow\0box2i\0") + 4
    return put(data, window + 8, "<i", 0x7FFFFFFF)  # xMin, yMin, then xMax


def psd_wide():
    rows = bytes(picture().transpose(2, 0, 1).tobytes())
    data = b"8BPS" + struct.pack(">H6xHIIHH", 1, 3, H, W, 8, 3) + struct.pack(">III", 0, 0, 0)
    return put(data + struct.pack(">H", 0) + rows, 18, ">I", 0xFFFFFFFF)


def xpm_wide():
    lines = ['"%d %d 2 1",' % (W, H), '"a c #ff0000",', '"b c #0000ff",']
    lines += ['"%s",' % ("ab" * (W // 2)) for _ in range(H)]
    text = "/* XPM */\nstatic char *picture[] = {\n" + "\n".join(lines) + "\n};\n"
    return text.replace('"%d %d 2 1"' % (W, H), '"2147483647 %d 2 1"' % H, 1).encode()


def kodak_byte_58(raw_folder):
    with open(os.path.join(raw_folder, "RAW_KODAK_DC50.KDC"), "rb") as f:
        data = bytearray(f.read())
    rt.check(data[58] == 0x01, "the Kodak file is not the one this test knows")
    data[58] = 0x24
    return bytes(data)


def kodak_thumbnail_wide(raw_folder):
    """The Kodak file with the width of its first directory (its thumbnail's, a short) set to 65535."""
    with open(os.path.join(raw_folder, "RAW_KODAK_DC50.KDC"), "rb") as f:
        data = f.read()
    rt.check(data[:2] == b"MM", "the Kodak file is not the one this test knows")
    first = struct.unpack(">I", data[4:8])[0]
    for i in range(struct.unpack(">H", data[first:first + 2])[0]):
        entry = first + 2 + 12 * i
        if data[entry:entry + 8] == struct.pack(">HHI", 256, 3, 1):
            return put(data, entry + 8, ">H", 65535)
    raise rt.Failure("the Kodak file has no width entry")


def damaged_files(folder, raw_folder):
    """The table, written into folder; the paths. A format whose ending a message does not take as a
    picture's is written under the ending ".jpg" behind its own: the loader reads a file by its content."""
    table = [
        ("radiance-width-4294967295.hdr", lambda: radiance(b"-Y 1 +X 4294967295")),
        ("kodak-byte-58.KDC", lambda: kodak_byte_58(raw_folder)),
        ("radiance-height-4294967295.hdr", lambda: radiance(b"-Y 4294967295 +X %d" % W)),
        ("kodak-thumbnail-width-65535.KDC", lambda: kodak_thumbnail_wide(raw_folder)),
        ("jpeg-width-0.jpg", jpeg_width_zero), ("png-width-2147483647.png", png_wide),
        ("tiff-width-4294967295.tif", tiff_wide), ("bmp-width-2147483647.bmp", bmp_wide),
        ("gif-width-0.gif.jpg", gif_width_zero), ("ppm-width-4294967297.ppm", ppm_wide),
        ("targa-width-0.tga", targa_width_zero), ("icon-width-2147483647.ico.jpg", icon_wide),
        ("pcx-width-1.pcx", pcx_width_one), ("sgi-width-0.sgi", sgi_width_zero),
        ("jpeg2000-width-4294967295.j2k.jpg", jpeg2000_wide), ("webp-width-16383.webp.jpg", webp_wide),
        ("dds-width-4294967295.dds.jpg", dds_wide), ("xbm-width-65536.xbm.jpg", xbm_wide),
        ("sun-raster-width-65536.ras.jpg", sun_raster_wide), ("pfm-height-4294967295.pfm", pfm_tall),
        ("openexr-width-2147483648.exr", exr_wide), ("psd-width-4294967295.psd", psd_wide),
        ("xpm-width-2147483647.xpm.jpg", xpm_wide),
    ]
    paths = []
    for name, make in table:
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(make())
        paths.append(path)
    return paths


# ----- the program --------------------------------------------------------------------------------

def second_start(program, home, path):
    """A start that hands path to the running copy; fails unless it ends with 0."""
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb", BRELVIO_UPDATE_SERVER="http://127.0.0.1:9")
    done = subprocess.run([program, path], env=env, capture_output=True, text=True, errors="replace", timeout=60)
    rt.check(done.returncode == 0, "the second start with %s ended with %d: %s"
             % (os.path.basename(path), done.returncode, done.stderr.strip()))


def progress_window(before, program, name):
    """The progress window that opened after before: it waits for "Fortfahren" once it showed an error. Fails
    at once when program (a running rt.Program) ended."""
    def opened():
        if program.process.poll() is not None:
            raise rt.Failure("the program ended (code %s) with %s" % (program.process.returncode, name))
        return [w for w in rt.visible_windows("Bilder laden") if w not in before]
    return rt.wait_until("the progress window", opened, rt.STEP_TIMEOUT + DECODE_TIMEOUT_MS / 1000)[0]


def grab(window):
    import cv2
    import numpy
    shot = subprocess.run(["import", "-window", window, "ppm:-"], check=True, capture_output=True,
                          timeout=rt.STEP_TIMEOUT).stdout
    return cv2.imdecode(numpy.frombuffer(shot, numpy.uint8), cv2.IMREAD_COLOR)


def shows_error(picture):
    """True when the upper part of a progress window's picture, its log, holds the red lines of an error (not
    the button below it: a button's icon may be red)."""
    import numpy
    log = picture[:picture.shape[0] * 2 // 3].astype(numpy.int16)
    blue, green, red = log[:, :, 0], log[:, :, 1], log[:, :, 2]
    return int(((red > 150) & (red - green > 60) & (red - blue > 60)).sum()) >= 300


def shows_refusal(text, name):
    """True when the recognised text holds the refusal of name: its first word (the format), the rest of
    the name as the recognition reads it, ": " and the refusal."""
    first = re.escape(name.split("-")[0])
    return re.search(first + r"[^:]{0,40}:\s*" + re.escape(REFUSED[:20]), text, re.IGNORECASE) is not None


def error_in_progress_window(before, program, name, output, label):
    """Waits for program's progress window to show an error, the same picture twice, and clicks "Fortfahren";
    (name, the picture enlarged for text recognition). The pictures of all files are read after the run
    (one recognition for all: check_refusals)."""
    import cv2
    import numpy
    window = progress_window(before, program, name)
    seen = []

    def error_shown():
        shown = grab(window)
        # A window mapped but not yet laid out is a strip a few lines high showing what lies behind it (the
        # splash's colours can pass for an error's red): only a window with room for its log and bar counts.
        if shown.shape[0] < 150:
            seen[:] = []
            return False
        settled = bool(seen) and numpy.array_equal(seen[-1], shown)
        seen[:] = [shown]
        return settled and shows_error(shown)
    try:
        rt.wait_until("an error in the progress window for %s" % name, error_shown, rt.STEP_TIMEOUT)
        failed = False
    except rt.Failure:
        failed = True
    enlarged = os.path.join(output, label + ".png-ocr.png")
    if seen:
        cv2.imwrite(os.path.join(output, label + ".png"), seen[-1])
        grey = cv2.cvtColor(seen[-1], cv2.COLOR_BGR2GRAY)
        cv2.imwrite(enlarged, cv2.resize(255 - grey, None, fx=ENLARGE, fy=ENLARGE, interpolation=cv2.INTER_CUBIC))
    if failed:
        text = " ".join(rt.recognition(enlarged, "--psm", "6").split()) if seen else ""
        raise rt.Failure("the progress window shows no error and reads %r, without %r for %s" % (text, REFUSED, name))
    # "Fortfahren" is the icon button in the window's bottom right corner. On a loaded machine the window may
    # still be growing to its full height when the error settles, so a click that does not close it is
    # repeated where the button is then.
    def continue_clicked():
        if window not in rt.visible_windows():
            return True
        geometry = dict(item.split("=") for item in rt.xdotool("getwindowgeometry", "--shell", window) if "=" in item)
        rt.xdotool("mousemove", "--window", window, str(int(geometry["WIDTH"]) - 28), str(int(geometry["HEIGHT"]) - 22))
        rt.xdotool("click", "1")
        return rt.wait_until_or_none(lambda: window not in rt.visible_windows(), 5.0)
    rt.wait_until("the progress window to close", continue_clicked, rt.STEP_TIMEOUT)
    return name, enlarged


def check_refusals(shown, how):
    """Reads the error pictures of shown ((name, enlarged picture), ...) by text recognition, keeps each text
    beside its picture and checks that each shows the loader's refusal of its file."""
    texts = rt.recognitions([path for _, path in shown], "--psm", "6")
    for (name, path), text in zip(shown, texts):
        text = " ".join(text.split())
        with open(path[:-len("-ocr.png")] + ".txt", "w", encoding="utf-8") as f:
            f.write(text + "\n")
        rt.check(shows_refusal(text, name), "the progress window reads %r, without %r for %s" % (text, REFUSED, name))
        print("%s: %s refused" % (how, name))


def run(program, raw_folder, project, output):
    # The program speaks German (a home folder without settings follows the system's language), and
    # stops a reader that hangs after DECODE_TIMEOUT_MS.
    os.environ["LANG"] = os.environ["LC_ALL"] = "de_DE.UTF-8"
    os.environ["BRELVIO_DECODE_TIMEOUT_MS"] = str(DECODE_TIMEOUT_MS)
    work = tempfile.mkdtemp(prefix="brelvio-damaged-files-")
    try:
        folder = os.path.join(work, "Kaputte Bilder ü")
        os.makedirs(folder)
        files = damaged_files(folder, raw_folder)
        opened = os.path.join(work, "Projekt.brelvio")
        shutil.copy(project, opened)
        shutil.copytree(project[:-len(".brelvio")] + ".data", opened[:-len(".brelvio")] + ".data")

        # Opened by the program: each file on the command line of a start of its own.
        home = os.path.join(work, "home")
        os.makedirs(home)
        errors = []
        for i, path in enumerate(files):
            name = os.path.basename(path)
            before = rt.visible_windows()
            start = rt.Program(program, home, [path], os.path.join(output, "start-%02d.log" % i))
            try:
                errors.append(error_in_progress_window(before, start, name, output, "start-%02d" % i))
                rt.check(start.process.poll() is None, "the program ended (code %s) after opening %s"
                         % (start.process.returncode, name))
                rt.main_window()
            finally:
                start.stop()
        check_refusals(errors, "opened")

        # Handed to a running copy with a project open.
        first = rt.Program(program, home, [opened], os.path.join(output, "running.log"))
        try:
            window = rt.main_window()
            first.wait_for_output("HDR calculation time", rt.START_TIMEOUT)
            shown = rt.screenshot(window, os.path.join(output, "project.png"))
            errors = []
            for i, path in enumerate(files):
                name = os.path.basename(path)
                before = rt.visible_windows()
                second_start(program, home, path)
                errors.append(error_in_progress_window(before, first, name, output, "handed-%02d" % i))
                rt.check(first.process.poll() is None, "the running program ended (code %s) after %s"
                         % (first.process.returncode, name))
                rt.check(window in rt.visible_windows(), "the main window went away after %s" % name)
                title = rt.xdotool("getwindowname", window)
                rt.check(" ".join(title).endswith("Projekt.brelvio"), "the window title reads %r after %s"
                         % (" ".join(title), name))
                print("handed over: %s, the project stays open" % name)
            check_refusals(errors, "handed over")
            # The project's picture is still the one shown.
            after = rt.screenshot(window, os.path.join(output, "project-after.png"))
            differing, larger, pixels = rt.compare_screenshots(shown, after)
            rt.check(larger <= rt.MAX_LARGER_STEPS, "the main window changed: %d of %d pixels differ by more than %d"
                     % (larger, pixels, rt.MAX_STEP))
        finally:
            first.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    program, raw_folder, project, output = sys.argv[1:]
    if not os.path.isfile(os.path.join(raw_folder, "RAW_KODAK_DC50.KDC")):
        print("skipped: needs the shared test data folder (%s is missing)" % raw_folder)
        return rt.SKIP
    code = rt.rerun_under_x(UNDER_X, ("Xvfb", "xdotool", "import", "tesseract"))
    if code is not None:
        return code
    if not os.path.isfile(project):
        print("skipped: the example project %s was not made" % project)
        return rt.SKIP
    code = rt.outcome(run, program, raw_folder, project, output)
    if code == 0:
        print("every damaged file refused, the program and its project alive")
    return code


if __name__ == "__main__":
    sys.exit(main())
