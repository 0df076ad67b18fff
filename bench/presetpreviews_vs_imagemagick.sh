#!/usr/bin/env bash
# Tile previews of the presets dock against ImageMagick, from the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB; PICTURE, else the 0 EV frame of a bracket made from the atrium radiance
# map with ../shared/tools/make_bracket.py):
#   ours: the picture loaded as a one-picture document; then a shown dock of 30 tiles (the shipped
#     presets, cycled) computes its 30 previews at 230 x 160 by its own timer steps, each scaling the
#     document's preview picture to the tile and running the whole preset on it;
#   ImageMagick: one run that reads that same preview picture (written by our program) and makes 30
#     outputs from it, each -resize 230x160 with a tone curve (-sigmoidal-contrast 4x50%), written
#     as PNG; its time for reading the preview picture alone is taken off.
# Also printed: the longest timer step (two previews at most) and one search keystroke in a shown
# dock with 300 own presets that are all favourites (median of 3 x 10; meant to stay under 50 ms).
# Last line: "ratio: N.NNx", ImageMagick's time over ours.
#
# Usage: bench/presetpreviews_vs_imagemagick.sh [BUILD_DIR | path/to/bench_GuiPresetsPreviewsBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_GuiPresetsPreviewsBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
atrium_picture "${PICTURE:-}"
echo "picture: $PICTURE; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"

out=$(PRESET_BENCH_PICTURE="$PICTURE" PRESET_BENCH_PREVIEW_OUT="$WORK/preview.tif" "$BENCH" 2>/dev/null)
ours=$(awk '/^previews:/ { print $4 }' <<<"$out")
# Every tile must show a computed picture: a preview that failed would leave its label empty.
count=$(awk '/^previews:/ { print $6 }' <<<"$out")
longest=$(awk '/^longest step:/ { print $3 }' <<<"$out")
keystroke=$(awk '/BM_SearchKeystroke.*_median/ { print $2 }' <<<"$out")
grep '^picture:' <<<"$out" | sed 's/^/ours: /'
if [ -z "$ours" ] || [ "$count" != 30 ] || [ ! -s "$WORK/preview.tif" ]; then
  echo "our run gave no previews:" >&2
  echo "$out" >&2
  exit 1
fi

im_args=()
for i in $(seq -w 1 30); do
  im_args+=("(" +clone -resize 230x160 -sigmoidal-contrast 4x50% -write "$WORK/im_$i.png" +delete ")")
done
read_ms=$(wall_ms "$CONVERT" "$WORK/preview.tif" null:)
im_run=$(wall_ms "$CONVERT" "$WORK/preview.tif" "${im_args[@]}" null:)
[ -s "$WORK/im_30.png" ] || { echo "ImageMagick wrote no outputs" >&2; exit 1; }
im=$(awk -v a="$im_run" -v r="$read_ms" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')

echo "ours: 30 previews at 230 x 160 in ${ours} ms; longest timer step ${longest} ms"
echo "ImageMagick: 30 outputs at 230x160 in ${im} ms (run ${im_run} ms less ${read_ms} ms reading the preview picture)"
echo "search keystroke, 300 own presets all favourites: ${keystroke} ms (median)"
echo "ratio: $(ratio "$im" "$ours")x"
