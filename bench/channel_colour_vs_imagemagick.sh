#!/usr/bin/env bash
# The per-channel colour corrections against ImageMagick on the same 24-megapixel picture (6000 x 4000,
# 16-bit RGB), best of $RUNS (default 3) whole program runs on both sides:
#   ColorGradation (red S, greens lifted, blues flat)    vs -clut with the same three curves
#   ColorExchange (red-green 0.3, red-blue 0.2, green-blue 0.1) vs -color-matrix of the same mix
#   AutoRGBTransform (defaults: brightness 0.15, 8 renders) vs -auto-level -auto-gamma
#   Negative                                              vs -negate
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture. The pointwise operators may not grow our resident size by a second picture
# (16 MB limit); the automatic transform renders into one effect layer (144 MB) beside it (160 MB
# limit). Prints both times per pair and, last, "ratio: N.NNx": ImageMagick's summed operator time
# over ours.
#
# Usage: bench/channel_colour_vs_imagemagick.sh [BUILD_DIR | path/to/bench_ChannelColourBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_ChannelColourBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-3}
"$BENCH" --make-raw "$WORK/in.raw" $W $H
"$BENCH" --clut "$WORK/clut.ppm"

# The exchange's mix as a matrix (rows: output red, green, blue; columns: input red, green, blue).
MATRIX="0.56 0.24 0.2 0.284 0.636 0.08 0.156 0.124 0.72"

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair 16 gradation "$WORK/clut.ppm" -clut
operator_pair 16 exchange -color-matrix "$MATRIX"
operator_pair 160 autorgb -auto-level -auto-gamma
operator_pair 16 negative -negate
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_op_ms: ImageMagick's run minus reading and writing; extra_mb: growth of"
echo "our resident size while the operator ran in place. Load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "whole runs summed: ours ${ours_proc} s, ImageMagick ${im_proc} s ($(ratio "$im_proc" "$ours_proc")x)"
echo "operators summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
