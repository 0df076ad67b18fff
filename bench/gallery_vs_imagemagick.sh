#!/usr/bin/env bash
# The preset gallery against ImageMagick, from the same 24-megapixel picture (6000 x 4000, 16-bit RGB;
# PICTURE, else the 0 EV frame of a bracket made from the atrium radiance map with
# ../shared/tools/make_bracket.py):
#   ours: the picture loaded as a one-picture document in preview mode; a gallery of 12 presets (the
#     shipped presets, cycled as own copies): each preset made current and run on the preview-size
#     picture, written as a JPEG at the options' quality, with the merged picture and the page;
#   ImageMagick: one run that reads our preview picture (written by our program) and writes 12 JPEGs
#     from it, each with a tone curve (-sigmoidal-contrast 4x50%) at quality 95, plus the picture
#     itself as a 13th; its time for reading the preview picture alone is taken off.
# Also printed: the share of our time spent writing JPEGs. Last line: "ratio: N.NNx", ImageMagick's
# time over ours.
#
# Usage: bench/gallery_vs_imagemagick.sh [BUILD_DIR | path/to/bench_GuiPresetsGalleryBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_GuiPresetsGalleryBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
atrium_picture "${PICTURE:-}"
echo "picture: $PICTURE; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"

mkdir -p "$WORK/ours"
out=$(GALLERY_BENCH_PICTURE="$PICTURE" GALLERY_BENCH_PREVIEW_OUT="$WORK/preview.tif" GALLERY_BENCH_OUT="$WORK/ours" \
  "$BENCH" --benchmark_filter=BM_GalleryPage 2>/dev/null)
line=$(grep '^gallery:' <<<"$out" || true)
ours=$(awk '{ print $5 }' <<<"$line")
jpeg=$(awk '{ print $7 }' <<<"$line")
pictures=$(awk '{ print $2 }' <<<"$line")
grep '^result picture:' <<<"$out" | sed 's/^/ours: /'
written=$(find "$WORK/ours" -name '*.jpg' | wc -l)
if [ -z "$ours" ] || [ "$pictures" != 13 ] || [ "$written" != 13 ] || [ ! -s "$WORK/preview.tif" ] ||
  [ -z "$(find "$WORK/ours" -name '*.html')" ]; then
  echo "our run wrote no gallery:" >&2
  echo "$out" >&2
  exit 1
fi

im_args=(-write "$WORK/im_00.jpg")
for i in $(seq -w 1 12); do
  im_args+=("(" +clone -sigmoidal-contrast 4x50% -depth 8 -quality 95 -write "$WORK/im_$i.jpg" +delete ")")
done
read_ms=$(wall_ms "$CONVERT" "$WORK/preview.tif" null:)
im_run=$(wall_ms "$CONVERT" "$WORK/preview.tif" -depth 8 -quality 95 "${im_args[@]}" null:)
[ -s "$WORK/im_12.jpg" ] || { echo "ImageMagick wrote no outputs" >&2; exit 1; }
im=$(awk -v a="$im_run" -v r="$read_ms" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')

echo "ours: gallery of 12 presets and the merged picture in ${ours} ms, ${jpeg} ms of it writing JPEGs" \
  "($(awk -v j="$jpeg" -v t="$ours" 'BEGIN { printf "%.0f", 100 * j / t }') %)"
echo "ImageMagick: 13 JPEGs in ${im} ms (run ${im_run} ms less ${read_ms} ms reading the preview picture)"
echo "ratio: $(ratio "$im" "$ours")x"
