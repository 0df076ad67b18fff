#!/usr/bin/env bash
# The weight-map brush against vips on the same stroke: 200 dabs of radius 200 on a 24-megapixel
# signed 16-bit map (6000 x 4000), dab k at (400 + k * 5200 / 199, 600 + k * 2800 / 199), first
# painted, then smoothed.
#   ours: bench_WeightBrushBench, disc shape, in memory: MP_BrushPaintType (a paraboloid added per
#         dab) and MP_BrushSmoothType (the 470 x 470 window around each dab copied, box-blurred with
#         radius 35 and blended back under the disc).
#   vips: libvips in one process on the same map in memory (python3 ctypes on libvips.so.42, no
#         bindings needed): vips_draw_circle (filled, the same discs) per dab, then per dab
#         vips_extract_area of the same 470 x 470 window, vips_convsep with a 71-tap box of ones
#         (integer precision: the approximate one gives wrong values on this map) and
#         vips_draw_image of its 401 x 401 centre back into the map.
# Both sides run the whole stroke REPEAT times (default 3) and keep the median. The last line is
# the ratio of the vips time to ours (paint and smooth together): ours is faster above 1.
#
# Usage: bench/brush_vs_vips.sh [build folder]   (default: build/release)
set -euo pipefail

BUILD=${1:-build/release}
BENCH=$BUILD/bench/bench_WeightBrushBench
REPEAT=${REPEAT:-3}
[ -x "$BENCH" ] || { echo "bench program not found: $BENCH (build bench_WeightBrushBench first)" >&2; exit 1; }
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
need_libvips

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Ours: median real time (ms) of each part, from Google Benchmark's CSV lines.
ours() {
  "$BENCH" --benchmark_filter="BM_BrushStroke/shape:0/work:$1/" --benchmark_repetitions="$REPEAT" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ { printf "%.1f", $3 }'
}
OURS_PAINT=$(ours 0)
OURS_SMOOTH=$(ours 1)
OURS_BOTH=$(ours 2)

cat >"$WORK/vips_brush.py" <<'PY'
import ctypes, statistics, sys, time
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p

vips = ctypes.CDLL("libvips.so.42")
gobject = ctypes.CDLL("libgobject-2.0.so.0")
vips.vips_image_new_from_memory.restype = c_void_p
vips.vips_image_new_from_memory.argtypes = [c_void_p, c_size_t, c_int, c_int, c_int, c_int]
vips.vips_image_new_matrix_from_array.restype = c_void_p
vips.vips_image_new_matrix_from_array.argtypes = [c_int, c_int, POINTER(c_double), c_int]
vips.vips_image_set_double.argtypes = [c_void_p, c_char_p, c_double]
vips.vips_error_buffer.restype = c_char_p
gobject.g_object_unref.argtypes = [c_void_p]
if vips.vips_init(b"brush_vs_vips") != 0:
    sys.exit("vips_init failed")

W, H, R, DABS, MARGIN = 6000, 4000, 200, 200, 35
repeat = int(sys.argv[1])
dabs = [(400 + k * 5200 // 199, 600 + k * 2800 // 199) for k in range(DABS)]
n = 2 * R + 2 * MARGIN
ones = (c_double * (2 * MARGIN + 1))(*([1.0] * (2 * MARGIN + 1)))
box = vips.vips_image_new_matrix_from_array(2 * MARGIN + 1, 1, ones, 2 * MARGIN + 1)
vips.vips_image_set_double(box, b"scale", float(2 * MARGIN + 1))
ink = (c_double * 1)(3000.0)

def check(status):
    if status != 0:
        sys.exit("vips: " + vips.vips_error_buffer().decode())

paint, smooth = [], []
for _ in range(repeat):
    pixels = (ctypes.c_short * (W * H))()
    for i in range(0, W * H, 4099):
        pixels[i] = (i * 7919) % 20000 - 10000
    image = c_void_p(vips.vips_image_new_from_memory(pixels, W * H * 2, W, H, 1, 3))  # 3: signed short
    t0 = time.perf_counter()
    for x, y in dabs:
        check(vips.vips_draw_circle(image, ink, c_int(1), c_int(x), c_int(y), c_int(R), c_char_p(b"fill"), c_int(1),
                                    None))
    t1 = time.perf_counter()
    for x, y in dabs:
        window, blurred, centre = c_void_p(), c_void_p(), c_void_p()
        check(vips.vips_extract_area(image, byref(window), c_int(x - R - MARGIN), c_int(y - R - MARGIN), c_int(n),
                                     c_int(n), None))
        check(vips.vips_convsep(window, byref(blurred), c_void_p(box), c_char_p(b"precision"), c_int(0), None))
        check(vips.vips_extract_area(blurred, byref(centre), c_int(MARGIN), c_int(MARGIN), c_int(2 * R + 1),
                                     c_int(2 * R + 1), None))
        check(vips.vips_draw_image(image, centre, c_int(x - R), c_int(y - R), None))
        for o in (centre, blurred, window):
            gobject.g_object_unref(o)
    t2 = time.perf_counter()
    gobject.g_object_unref(image)
    paint.append((t1 - t0) * 1000)
    smooth.append((t2 - t1) * 1000)
print("paint_ms %.1f" % statistics.median(paint))
print("smooth_ms %.1f" % statistics.median(smooth))
PY
VIPS_OUT=$(python3 "$WORK/vips_brush.py" "$REPEAT")
VIPS_PAINT=$(awk '/^paint_ms/ { print $2 }' <<<"$VIPS_OUT")
VIPS_SMOOTH=$(awk '/^smooth_ms/ { print $2 }' <<<"$VIPS_OUT")
VIPS_BOTH=$(awk -v a="$VIPS_PAINT" -v b="$VIPS_SMOOTH" 'BEGIN { printf "%.1f", a + b }')

LOAD=$(cut -d' ' -f1 /proc/loadavg)
echo "map 6000 x 4000 signed 16-bit, 200 dabs of radius 200; $(nproc) hardware threads, load $LOAD; median of $REPEAT"
echo "ours paint:                ${OURS_PAINT} ms"
echo "ours smooth:               ${OURS_SMOOTH} ms"
echo "ours paint then smooth:    ${OURS_BOTH} ms"
echo "vips draw_circle:          ${VIPS_PAINT} ms"
echo "vips box-blur windows:     ${VIPS_SMOOTH} ms"
echo "vips both:                 ${VIPS_BOTH} ms"
echo "ratio: $(ratio "$VIPS_BOTH" "$OURS_BOTH")x"
