#!/usr/bin/env bash
# The selective painter's whole-mask passes and the clone-stencil search against their nearest peers on
# one 24-megapixel picture (6000 x 4000, 16-bit RGB TIFF made from the atrium radiance map, with dark
# specks and two scratches drawn in by bench_PainterMasksBench --speckle), one run each:
#   fill of a whole empty mask from its centre       vs ImageMagick -fill white -draw "color x,y floodfill"
#                                                       on an empty 16-bit canvas (less making the canvas)
#   five erosion passes of the picture's luminance   vs vips morph (erode, 3 x 3 of 255) five times on its
#                                                       8-bit luminance, in one process from memory to memory
#   best match of one stencil of radius 0.025        vs G'MIC patch inpainting of the same disc (less loading
#                                                       and saving alone)
#   the variation picture (intensity 0.5)            vs ImageMagick -statistic StandardDeviation 3x3 (less
#                                                       reading the picture alone)
# Ours: the engine call alone as bench_PainterMasksBench --run times it, with its peak resident memory
# beyond the loaded picture. The renders (the stencil copied from the found source, G'MIC's inpainting,
# crops around the destination, the variation picture) are kept in OUTDIR for a look. The last line is
# "ratio: N.NNx", ImageMagick's fill time over ours (goal 3x).
#
# Usage: bench/painter_masks_vs_peers.sh [BUILD_DIR] [OUTDIR]
#   default: ${BUILD_DIR:-build/release}, OUTDIR BUILD_DIR/renders/painter.
set -euo pipefail

HERE="$(dirname "$0")"
BUILD="${1:-${BUILD_DIR:-build/release}}"
source "$HERE/raw_bench.sh"
start_raw_bench bench_PainterMasksBench "$BUILD"
OUT="${2:-$BUILD/renders/painter}"
mkdir -p "$OUT"
command -v gmic >/dev/null || { echo "G'MIC not found; install the Debian package gmic" >&2; exit 1; }
command -v vips >/dev/null || { echo "vips not found; install the Debian package libvips-tools" >&2; exit 1; }
peer_version vips vips --version
peer_version "G'MIC" gmic -version

atrium_picture ""
"$BENCH" --speckle "$PICTURE" "$WORK/specked.tif" >/dev/null 2>&1
PICTURE="$WORK/specked.tif"
picture_baseline

# ours OP [OUTDIR]: sets OURS (ms) and PEAK (MB beyond the picture) of our call.
ours() {
  local out
  out=$("$BENCH" --run "$@" 2>/dev/null)
  OURS=$(awk '/^op_ms/ { print $2 }' <<<"$out")
  PEAK=$(awk '/^extra_peak_mb/ { print $2 }' <<<"$out")
  SOURCE=$(awk '/^source/ { print $2, $3 }' <<<"$out")
}
less_ms() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 1) d = 1; printf "%.1f", d }'; }

printf '%-12s %10s %10s %8s %14s  %s\n' pass ours_ms peer_ms ratio ours_extra_mb peer
# Fill.
ours Fill "$PICTURE"
CANVAS=(-size ${W}x${H} xc:black -depth 16)
canvas_ms=$(wall_ms "$CONVERT" "${CANVAS[@]}" null:)
im_fill=$(less_ms "$(wall_ms "$CONVERT" "${CANVAS[@]}" -fill white -draw "color $((W / 2)),$((H / 2)) floodfill" null:)" \
  "$canvas_ms")
FILL_RATIO=$(ratio "$im_fill" "$OURS")
printf '%-12s %10s %10s %7sx %14s  %s\n' fill "$OURS" "$im_fill" "$FILL_RATIO" "$PEAK" "ImageMagick floodfill"

# Erosion.
ours Erode5 "$PICTURE"
vips colourspace "$PICTURE" "$WORK/grey16.v" b-w >/dev/null
vips msb "$WORK/grey16.v" "$WORK/grey8.v" >/dev/null
cat >"$WORK/vips_erode.py" <<'PY'
import ctypes, sys, time
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p

vips = ctypes.CDLL("libvips.so.42")
gobject = ctypes.CDLL("libgobject-2.0.so.0")
glib = ctypes.CDLL("libglib-2.0.so.0")
vips.vips_image_new_from_file.restype = c_void_p
vips.vips_image_new_matrix_from_array.restype = c_void_p
vips.vips_image_new_matrix_from_array.argtypes = [c_int, c_int, POINTER(c_double), c_int]
vips.vips_image_copy_memory.restype = c_void_p
vips.vips_image_copy_memory.argtypes = [c_void_p]
vips.vips_image_write_to_memory.restype = c_void_p
vips.vips_image_write_to_memory.argtypes = [c_void_p, POINTER(c_size_t)]
vips.vips_error_buffer.restype = c_char_p
gobject.g_object_unref.argtypes = [c_void_p]
glib.g_free.argtypes = [c_void_p]
if vips.vips_init(b"painter_masks_vs_peers") != 0:
    sys.exit("vips_init failed")
loaded = c_void_p(vips.vips_image_new_from_file(sys.argv[1].encode(), None))
image = c_void_p(vips.vips_image_copy_memory(loaded))
if not image:
    sys.exit("vips: " + vips.vips_error_buffer().decode())
ones = (c_double * 9)(*([255.0] * 9))
mask = c_void_p(vips.vips_image_new_matrix_from_array(3, 3, ones, 9))
t0 = time.perf_counter()
current = image
for _ in range(5):
    out = c_void_p()
    if vips.vips_morph(current, byref(out), mask, c_int(0), None) != 0:  # 0: erode
        sys.exit("vips: " + vips.vips_error_buffer().decode())
    current = out
size = c_size_t()
data = vips.vips_image_write_to_memory(current, byref(size))
t1 = time.perf_counter()
glib.g_free(c_void_p(data))
print("erode_ms %.1f" % ((t1 - t0) * 1000))
PY
vips_erode=$(python3 "$WORK/vips_erode.py" "$WORK/grey8.v" | awk '/^erode_ms/ { print $2 }')
printf '%-12s %10s %10s %7sx %14s  %s\n' erode_x5 "$OURS" "$vips_erode" "$(ratio "$vips_erode" "$OURS")" "$PEAK" \
  "vips morph erode x5 (8-bit)"

# Best match, and G'MIC's inpainting of the same disc.
ours BestMatch "$PICTURE" "$OUT"
ours_best=$OURS
best_peak=$PEAK
# This G'MIC's patch-based inpainting is its inpaint command with a patch size (here 7, the rest at
# their defaults).
gmic_io=$(wall_ms gmic "$PICTURE" "$OUT/bestmatch_mask.png" channels[1] 0 rm[1] -o "$WORK/gmic_io.tif,ushort")
gmic_all=$(wall_ms gmic "$PICTURE" "$OUT/bestmatch_mask.png" channels[1] 0 inpaint[0] [1],7 rm[1] \
  -o "$WORK/bestmatch_gmic.tif,ushort")
[ -s "$WORK/bestmatch_gmic.tif" ] || { echo "G'MIC wrote no result" >&2; exit 1; }
gmic_best=$(less_ms "$gmic_all" "$gmic_io")
printf '%-12s %10s %10s %7sx %14s  %s\n' best_match "$ours_best" "$gmic_best" "$(ratio "$gmic_best" "$ours_best")" \
  "$best_peak" "G'MIC inpaint, patch 7 (another method: it fills the disc)"
echo "  our source for the stencil at (0.42, 0.57): ($SOURCE)"
CROP=600x600+$((W * 42 / 100 - 300))+$((H * 57 / 100 - 300))
"$CONVERT" "$PICTURE" -crop "$CROP" +repage -depth 8 "$OUT/bestmatch_before_crop.png"
"$CONVERT" "$OUT/bestmatch_ours.png" -crop "$CROP" +repage -depth 8 "$OUT/bestmatch_ours_crop.png"
"$CONVERT" "$WORK/bestmatch_gmic.tif" -crop "$CROP" +repage -depth 8 "$OUT/bestmatch_gmic_crop.png"

# Variation picture.
ours Variation "$PICTURE" "$OUT"
im_var=$(less_ms "$(wall_ms "$CONVERT" "$PICTURE" -statistic StandardDeviation 3x3 null:)" "$READ")
printf '%-12s %10s %10s %7sx %14s  %s\n' variation "$OURS" "$im_var" "$(ratio "$im_var" "$OURS")" "$PEAK" \
  "ImageMagick -statistic StandardDeviation 3x3"
"$CONVERT" "$OUT/variation_ours.png" -resize 1500x1000 -depth 8 "$OUT/variation_ours_small.png"

# Memory of the pick (pick buffer and scratch buffer) beside the search's copy and map above.
ours Pick "$PICTURE"
echo
echo "memory beyond the picture: colour pick ${PEAK} MB (pick buffer and scratch buffer);" \
  "best match ${best_peak} MB (search copy and forbidden map)"
echo "renders: $OUT"
echo "ratio: ${FILL_RATIO}x"
