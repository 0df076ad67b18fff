#!/bin/bash
# Times the layer export of a 24-megapixel series of four exposures (bench_SeriesExportBench's pictures):
# four uncompressed 16-bit RGBA TIFFs, each exposure with its weight picture as alpha, written by the series
# export against ImageMagick writing the same four pictures from the same files
# (`convert exposure.tif weight.pgm -compose CopyOpacity -composite -compress none layer.tif` in a loop).
# One run each, reading included; prints both times, the export's own writing time and "ratio: N.NNx"
# (ImageMagick's time over ours; above 1 means we are faster).
#
#   bench/series_export_vs_imagemagick.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: KEEP=1 keeps the temporary folder (about 1.5 GB). Needs ImageMagick (scripts/install-deps.sh bench).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
bench="$build/bench/bench_SeriesExportBench"

[[ -x "$bench" ]] || { echo "no $bench: build it first (ninja -C $build bench_SeriesExportBench)" >&2; exit 1; }
command -v convert >/dev/null 2>&1 || { echo "convert missing: scripts/install-deps.sh bench" >&2; exit 1; }

work="$(mktemp -d /tmp/series_export_vs_im.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi
source "$here/timing.sh"
peer_version ImageMagick convert -version

"$bench" --write-input "$work"
cat "$work"/exposure_*.tif "$work"/weight_*.pgm >/dev/null  # both read them from the page cache

imagemagick_layers() {
  for n in 1 2 3 4; do
    convert "$work/exposure_$n.tif" "$work/weight_$n.pgm" -compose CopyOpacity -composite -compress none \
      "$work/im_0$n.tif"
  done
}

sync
t_ours=$(runs=1 best_time "$work/ours_04.tiff" "$bench" --export "$work" "$work/ours.tiff")
export_ms=$("$bench" --export "$work" "$work/ours.tiff" | awk '/export_ms/ { print $2 }')
t_im=$(runs=1 best_time "$work/im_04.tif" imagemagick_layers)
echo "layers of the same size: $(identify -format '%w x %h %[channels] %z bits\n' "$work/ours_02.tiff")" \
     "(ours), $(identify -format '%w x %h %[channels] %z bits\n' "$work/im_02.tif") (ImageMagick)"
echo "four layers: ours ${t_ours} s (writing alone ${export_ms} ms), ImageMagick ${t_im} s"
echo "ratio: $(ratio "$t_im" "$t_ours")x"
