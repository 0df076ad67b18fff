#!/usr/bin/env bash
# The selective painter's stored buffers following a rotation and a crop of the document, against vips
# on the same buffers, at 24 megapixels (6000 x 4000): 17 masks of 16-bit grey (48 MB each) and 4 layer
# images of 16-bit RGB (144 MB each), all holding content.
#   ours: bench_PainterContainersBench, both containers in memory: a right turn of every buffer
#         (BM_RotateRight: each into one work buffer, which then takes the turned buffer's memory), and
#         a crop of 60 pixels on every side (BM_Crop: rows moved in place).
#   vips: libvips in one process on the same 21 buffers in memory (python3 ctypes on libvips.so.42):
#         per buffer vips_rot (d90) or vips_crop of the same rectangle, written to memory
#         (vips_image_write_to_memory, so that the pixels are really moved).
# Both sides run REPEAT times (default 3) and keep the median. Ours prints the memory its buffers hold;
# the last line is the ratio of the vips time to ours for rotation and crop together: ours is faster
# above 1.
#
# Usage: bench/painter_containers_vs_vips.sh [build folder]   (default: build/release)
set -euo pipefail

BUILD=${1:-build/release}
BENCH=$BUILD/bench/bench_PainterContainersBench
REPEAT=${REPEAT:-3}
[ -x "$BENCH" ] || { echo "bench program not found: $BENCH (build bench_PainterContainersBench first)" >&2; exit 1; }
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
need_libvips

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Ours: median real time (ms) and the buffers' memory (MB) of one benchmark, from its CSV line.
"$BENCH" --benchmark_repetitions="$REPEAT" --benchmark_report_aggregates_only=true --benchmark_format=csv \
  --benchmark_counters_tabular=true 2>/dev/null >"$WORK/ours.csv"
# The median row, or with REPEAT=1 the one row there is (the program's log lines are on stdout too).
row() { awk -F, -v name="\"$1" 'index($1, name) == 1 && !/_(mean|stddev|cv)"/' "$WORK/ours.csv" | tail -1; }
ours() { row "$1" | awk -F, '{ printf "%.1f", $3 }'; }
ours_mb() { row "$1" | awk -F, '{ printf "%.0f", $NF }'; }
OURS_ROT=$(ours BM_RotateRight)
OURS_CROP=$(ours BM_Crop)
OURS_MB=$(ours_mb BM_RotateRight)

cat >"$WORK/vips_containers.py" <<'PY'
import ctypes, statistics, sys, time
from ctypes import byref, c_char_p, c_int, c_size_t, c_void_p

vips = ctypes.CDLL("libvips.so.42")
gobject = ctypes.CDLL("libgobject-2.0.so.0")
glib = ctypes.CDLL("libglib-2.0.so.0")
vips.vips_image_new_from_memory.restype = c_void_p
vips.vips_image_new_from_memory.argtypes = [c_void_p, c_size_t, c_int, c_int, c_int, c_int]
vips.vips_image_write_to_memory.restype = c_void_p
vips.vips_image_write_to_memory.argtypes = [c_void_p, ctypes.POINTER(c_size_t)]
vips.vips_error_buffer.restype = c_char_p
gobject.g_object_unref.argtypes = [c_void_p]
glib.g_free.argtypes = [c_void_p]
if vips.vips_init(b"painter_containers_vs_vips") != 0:
    sys.exit("vips_init failed")

W, H, M, USHORT, D90 = 6000, 4000, 60, 2, 1
repeat = int(sys.argv[1])
buffers = []
for bands in [1] * 17 + [3] * 4:
    size = W * H * bands * 2
    data = ctypes.create_string_buffer(size)
    ctypes.memset(data, 0x5A, size)  # pages of their own, as ours are
    buffers.append((data, size, bands))

def check(pointer):
    if not pointer:
        sys.exit("vips: " + vips.vips_error_buffer().decode())

def run(op):
    start = time.perf_counter()
    for data, size, bands in buffers:
        image = c_void_p(vips.vips_image_new_from_memory(data, size, W, H, bands, USHORT))
        out = c_void_p()
        if op == "rot":
            status = vips.vips_rot(image, byref(out), c_int(D90), None)
        else:
            status = vips.vips_crop(image, byref(out), c_int(M), c_int(M), c_int(W - 2 * M), c_int(H - 2 * M), None)
        check(status == 0)
        written = c_size_t()
        pixels = vips.vips_image_write_to_memory(out, byref(written))
        check(pixels)
        glib.g_free(pixels)
        gobject.g_object_unref(out)
        gobject.g_object_unref(image)
    return (time.perf_counter() - start) * 1000

for op in ("rot", "crop"):
    print("%s_ms %.1f" % (op, statistics.median(run(op) for _ in range(repeat))))
PY
VIPS_OUT=$(python3 "$WORK/vips_containers.py" "$REPEAT")
VIPS_ROT=$(awk '/^rot_ms/ { print $2 }' <<<"$VIPS_OUT")
VIPS_CROP=$(awk '/^crop_ms/ { print $2 }' <<<"$VIPS_OUT")
OURS_BOTH=$(awk -v a="$OURS_ROT" -v b="$OURS_CROP" 'BEGIN { printf "%.1f", a + b }')
VIPS_BOTH=$(awk -v a="$VIPS_ROT" -v b="$VIPS_CROP" 'BEGIN { printf "%.1f", a + b }')

LOAD=$(cut -d' ' -f1 /proc/loadavg)
echo "17 masks + 4 layer images of 6000 x 4000 (${OURS_MB} MB); $(nproc) hardware threads, load $LOAD; median of $REPEAT"
echo "ours rotate right:   ${OURS_ROT} ms"
echo "ours crop:           ${OURS_CROP} ms"
echo "vips rot d90:        ${VIPS_ROT} ms"
echo "vips crop:           ${VIPS_CROP} ms"
echo "rotation ratio:      $(ratio "$VIPS_ROT" "$OURS_ROT")x"
echo "crop ratio:          $(ratio "$VIPS_CROP" "$OURS_CROP")x"
echo "ratio: $(ratio "$VIPS_BOTH" "$OURS_BOTH")x"
