#!/usr/bin/env bash
# The tonal operators against ImageMagick on the same 24-megapixel picture (6000 x 4000, 16-bit RGB),
# best of $RUNS (default 1) whole program runs on both sides:
#   BlackWhite at its defaults (Radius 0.5, Weißpunkt 0.5: a round window of radius 125 at the
#     engine's quality, sampled every 12th pixel, local median threshold)  vs -lat 251x251+0%
#     (local mean threshold over the same 251-pixel square)
#   HistogramEqualize (Stärke 1)                                          vs -equalize
#   GradationLagrange (S-curve 0.1, 0.32, 0.68, 0.9 on the luminance)     vs -sigmoidal-contrast 5x50%
#   WeighedBW at its default (0.005 % of the samples clipped black, 0.00125 % white)
#                                                                         vs -contrast-stretch 0.005%x0.00125%
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture. Our runs are in place; each reports how much its resident size grew while
# the operator ran, which must stay below twice the picture. Prints both times per pair and, last,
# "ratio: N.NNx": ImageMagick's summed operator time over ours.
#
# Usage: bench/tonal_vs_imagemagick.sh [BUILD_DIR | path/to/bench_TonalOperatorsBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_TonalOperatorsBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-1}
LIMIT_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", 2 * w * h * 6 / 1048576 }')

"$BENCH" --make-raw "$WORK/in.raw" $W $H
echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair "$LIMIT_MB" blackwhite -lat 251x251+0%
operator_pair "$LIMIT_MB" histeq -equalize
operator_pair "$LIMIT_MB" scurve -sigmoidal-contrast 5x50%
operator_pair "$LIMIT_MB" weighedbw -contrast-stretch 0.005%x0.00125%
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone (median of 3); im_op_ms: ImageMagick's run minus reading and writing; extra_mb:"
echo "growth of our resident size while the operator ran in place (limit $LIMIT_MB MB, twice the picture)."
echo "operators summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
