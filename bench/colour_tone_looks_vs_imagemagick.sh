#!/usr/bin/env bash
# The colour looks steered by tone and place against ImageMagick on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB), best of $RUNS (default 3) whole program runs on both sides:
#   BalanceChroma (strength 0.5, 20 steps)   vs -modulate 100,120
#   ColorVibrance ("Dynamik" 0.7)            vs -modulate 100,120
#   ColorMix (strength 0.3, its default colour) vs -fill the same colour -colorize 30
#   Daytime (7 o'clock)                      vs -sepia-tone 60%
#   Yeartime (October)                       vs -sepia-tone 60%
# Both sides read and write the raw picture; our operator time is measured around the call (median
# of 3 in-place runs), ImageMagick's is its run minus a run that only reads and writes the picture.
# Our pointwise runs are in place and must grow the resident size by less than 16 MB (no second
# picture); the season look keeps one intermediate picture (144 MB) and must stay below 160 MB.
# Prints both times per pair and, last, "ratio: N.NNx": ImageMagick's summed operator time over ours.
#
# Usage: bench/colour_tone_looks_vs_imagemagick.sh [BUILD_DIR | path/to/bench_ColourToneLooksBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_ColourToneLooksBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-3}
"$BENCH" --make-raw "$WORK/in.raw" $W $H

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair 16 balancechroma -modulate 100,120
operator_pair 16 vibrance -modulate 100,120
operator_pair 16 colormix -fill "rgb(90%,70%,30%)" -colorize 30
operator_pair 16 daytime -sepia-tone 60%
operator_pair 160 yeartime -sepia-tone 60%
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_op_ms: ImageMagick's run minus reading and writing; extra_mb: growth of"
echo "our resident size while the operator ran in place."
echo "whole runs summed: ours ${ours_proc} s, ImageMagick ${im_proc} s ($(ratio "$im_proc" "$ours_proc")x)"
echo "operators summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
