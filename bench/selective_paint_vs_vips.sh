#!/usr/bin/env bash
# Selective painting against vips on the same input: a 24-megapixel picture (6000 x 4000, 16-bit
# RGB), its original and twelve painted 16-bit masks at a quarter of its size (1500 x 1000), with
# 1, 4 and 12 standard masks switched on over the whole picture.
#   ours: bench_SelectivePaintBench --time-raw (MP_UI_CalcSPEffects into a result buffer, masks
#         mapped to the picture by nearest neighbour).
#   vips: libvips in one process (python3 ctypes on libvips.so.42) on the same raw data in memory:
#         per mask, in the same order, an adjusted copy of the current result and
#         vips_ifthenelse(mask, adjusted, result, blend) with the mask enlarged 4 x by vips_zoom
#         (nearest neighbour) and cast to 8 bits, each step's result made in memory (it is read
#         twice by the next step); the last one written to memory. The adjusted
#         copies: contrast +/- and colour +/- by vips_linear and vips_bandmean, brighter/darker by
#         vips_math2_const (pow), original blend and original colour from the original, sharpen as
#         2 c - (3 x 3 box of c), blur and the details' local mean as vips_resize down by 10 (20)
#         and back up (a cheap large blur in place of our box blurs).
# Both sides run REPEAT times (default 3) and keep the median. Also prints the brush-square update
# (Google Benchmark BM_SelectivePaintBrush, masks at the picture's size). The last line is the
# ratio of the vips time to ours for 12 masks: ours is faster above 1.
#
# Usage: bench/selective_paint_vs_vips.sh [build folder]   (default: build/release)
set -euo pipefail

BUILD=${1:-build/release}
BENCH=$BUILD/bench/bench_SelectivePaintBench
REPEAT=${REPEAT:-3}
[ -x "$BENCH" ] || { echo "bench program not found: $BENCH (build bench_SelectivePaintBench first)" >&2; exit 1; }
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
need_libvips

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$BENCH" --write-raw "$WORK" >/dev/null

ours() { "$BENCH" --time-raw "$WORK" "$1" "$REPEAT" 2>/dev/null | awk '/^run_ms/ { print $2 }'; }

cat >"$WORK/vips_paint.py" <<'PY'
import ctypes, statistics, sys, time
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p

vips = ctypes.CDLL("libvips.so.42")
gobject = ctypes.CDLL("libgobject-2.0.so.0")
glib = ctypes.CDLL("libglib-2.0.so.0")
vips.vips_image_new_from_memory.restype = c_void_p
vips.vips_image_new_from_memory.argtypes = [c_void_p, c_size_t, c_int, c_int, c_int, c_int]
vips.vips_image_copy_memory.restype = c_void_p
vips.vips_image_copy_memory.argtypes = [c_void_p]
vips.vips_image_write_to_memory.restype = c_void_p
vips.vips_image_write_to_memory.argtypes = [c_void_p, POINTER(c_size_t)]
vips.vips_image_new_matrix_from_array.restype = c_void_p
vips.vips_image_new_matrix_from_array.argtypes = [c_int, c_int, POINTER(c_double), c_int]
vips.vips_error_buffer.restype = c_char_p
gobject.g_object_unref.argtypes = [c_void_p]
glib.g_free.argtypes = [c_void_p]
if vips.vips_init(b"selective_paint_vs_vips") != 0:
    sys.exit("vips_init failed")

W, H, WM, HM = 6000, 4000, 1500, 1000
USHORT, UCHAR, POW = 2, 0, 0  # VipsBandFormat values, VIPS_OPERATION_MATH2_POW
ORDER = [10, 0, 3, 2, 11, 4, 1, 8, 9, 6, 7, 5]
folder, repeat = sys.argv[1], int(sys.argv[2])
keep = []  # buffers vips reads from memory must stay alive

def load(name, bands, w, h):
    data = open("%s/%s" % (folder, name), "rb").read()
    buf = ctypes.create_string_buffer(data, len(data))
    keep.append(buf)
    return c_void_p(vips.vips_image_new_from_memory(buf, len(data), w, h, bands, USHORT))

def check(status):
    if status != 0:
        sys.exit("vips: " + vips.vips_error_buffer().decode())

def call(fn, ins, *rest):
    o = c_void_p()
    check(fn(*ins, byref(o), *rest, None))
    return o

def dv(*values):
    return (c_double * len(values))(*values)

def linear(img, a, b):
    return call(vips.vips_linear, [img], dv(a), dv(b), c_int(1))

def ushort(img):
    return call(vips.vips_cast, [img], c_int(USHORT))

def grey3(img):  # the band mean repeated in three bands
    m = call(vips.vips_bandmean, [img])
    arr = (c_void_p * 3)(m, m, m)
    return call(vips.vips_bandjoin, [arr], c_int(3))

def shrunk_blur(img, factor):
    small = call(vips.vips_resize, [img], c_double(1.0 / factor))
    return call(vips.vips_resize, [small], c_double(float(factor)))

box = vips.vips_image_new_matrix_from_array(3, 1, dv(1.0, 1.0, 1.0), 3)
vips.vips_image_set_double.argtypes = [c_void_p, c_char_p, c_double]
vips.vips_image_set_double(box, b"scale", 3.0)

def adjusted(sub, c, original):
    if sub == 0:
        return original
    if sub == 1:
        return ushort(linear(call(vips.vips_math2_const, [linear(c, 1 / 65535.0, 0)], c_int(POW), dv(4.0), c_int(1)), 65535, 0))
    if sub == 2:
        return ushort(linear(call(vips.vips_math2_const, [linear(c, 1 / 65535.0, 0)], c_int(POW), dv(0.25), c_int(1)), 65535, 0))
    if sub == 3:
        return ushort(call(vips.vips_subtract, [linear(c, 3, 0), linear(grey3(c), 2, 0)]))
    if sub == 4:
        return ushort(grey3(c))
    if sub == 5:
        ratio = call(vips.vips_divide, [grey3(c), linear(grey3(original), 1, 0.001)])
        return ushort(call(vips.vips_multiply, [original, ratio]))
    if sub == 6:
        blurred = call(vips.vips_convsep, [c], c_void_p(box))
        return ushort(call(vips.vips_subtract, [linear(c, 2, 0), blurred]))
    if sub == 7:
        return ushort(shrunk_blur(c, 10))
    if sub in (8, 9):
        lum = grey3(c)
        mean = linear(shrunk_blur(lum, 20), 1, 1)
        ratio = call(vips.vips_divide, [lum, mean]) if sub == 8 else call(vips.vips_divide, [mean, linear(lum, 1, 1)])
        return ushort(call(vips.vips_multiply, [c, ratio]))
    a = 2.0 if sub == 10 else 0.5
    return ushort(linear(c, a, 32767 * (1 - a)))

picture = load("picture.raw", 3, W, H)
original = load("original.raw", 3, W, H)
masks = {s: load("mask_%02d.raw" % s, 1, WM, HM) for s in ORDER}
for count in (1, 4, 12):
    times = []
    for _ in range(repeat):
        t0 = time.perf_counter()
        result = picture
        for s in ORDER[:count]:
            cond = call(vips.vips_cast, [linear(call(vips.vips_zoom, [masks[s]], c_int(4), c_int(4)), 1 / 257.0, 0)], c_int(UCHAR))
            blended = call(vips.vips_ifthenelse, [cond, adjusted(s, result, original), result], c_char_p(b"blend"), c_int(1))
            # Each step reads the previous result twice: made in memory once, as ours is.
            result = c_void_p(vips.vips_image_copy_memory(blended))
            if not result:
                sys.exit("vips: " + vips.vips_error_buffer().decode())
        size = c_size_t()
        mem = vips.vips_image_write_to_memory(result, byref(size))
        if not mem:
            sys.exit("vips: " + vips.vips_error_buffer().decode())
        glib.g_free(mem)
        times.append((time.perf_counter() - t0) * 1000)
    print("vips_%d_ms %.1f" % (count, statistics.median(times)))
PY
VIPS_OUT=$(python3 "$WORK/vips_paint.py" "$WORK" "$REPEAT")

LOAD=$(cut -d' ' -f1 /proc/loadavg)
echo "picture 6000 x 4000 16-bit RGB, masks 1500 x 1000; $(nproc) hardware threads, load $LOAD; median of $REPEAT"
for n in 1 4 12; do
  O=$(ours "$n")
  V=$(awk -v k="vips_${n}_ms" '$1 == k { print $2 }' <<<"$VIPS_OUT")
  printf "%2d masks: ours %8.1f ms   vips %8.1f ms   ratio %sx\n" "$n" "$O" "$V" "$(ratio "$V" "$O")"
  [ "$n" = 12 ] && LAST="$(ratio "$V" "$O")"
done
"$BENCH" --benchmark_filter=BM_SelectivePaintBrush --benchmark_repetitions="$REPEAT" \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '/real_time(_median)?"/ { split($1, n, "/"); printf "brush square 1024 px, %s: %.1f ms\n", n[2], $3 }'
echo "ratio: ${LAST}x"
