#!/usr/bin/env bash
# Three of our operators against their nearest ImageMagick operations on the same 24-megapixel
# picture (6000 x 4000, 16-bit RGB TIFF made from the atrium radiance map), one run each:
#   Enhance ("Kantenverstärker" at its defaults: radius 175 px at full size, macro 0.6, micro 0.1)
#     vs -local-contrast 175x60
#   Sharpen ("Schärfen" at its default strength 0.5, a 3 x 3 neighbourhood) vs -unsharp 0x1+0.5+0
#   DeNoiseAverage ("Entrauschen" at its default 0.1, a 3 x 3 window) vs -enhance
# Ours: the operator call alone as bench_EnhanceSharpenBench --run times it (in place), with the
# peak resident memory of the call beyond the loaded picture. ImageMagick: the whole convert run
# minus a run that only reads the picture. Prints both times per pair and their ratio
# (ImageMagick / ours); the last line is "ratio: N.NNx", the smallest of the three.
#
# Usage: bench/enhance_sharpen_vs_imagemagick.sh [BUILD_DIR | path/to/bench_EnhanceSharpenBench] [PICTURE.tif]
#   default: ${BUILD_DIR:-build/release}; without a picture one is made with ../shared/tools/make_bracket.py.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_EnhanceSharpenBench "${1:-${BUILD_DIR:-build/release}}"
atrium_picture "${2:-}"

picture_baseline
printf '%-16s %-26s %10s %10s %9s %16s\n' operator imagemagick ours_ms im_ms ratio extra_peak/picture
RATIOS=()
for pair in "Enhance|-local-contrast 175x60" "Sharpen|-unsharp 0x1+0.5+0" "DeNoiseAverage|-enhance"; do
  compare_operator "${pair%%|*}" "${pair#*|}" '%-16s %-26s %10.1f %10.1f %8sx %16s\n'
  RATIOS+=("$R")
done
echo
echo "im_ms: the convert run minus reading alone; extra_peak/picture: the operator call's peak resident"
echo "memory beyond the loaded picture, in pictures (goal: below 2)."
printf 'ratio: %sx\n' "$(printf '%s\n' "${RATIOS[@]}" | sort -g | head -1)"
