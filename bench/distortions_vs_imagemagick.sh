#!/usr/bin/env bash
# Twirl, airbag, wave and dissolve against ImageMagick on the same 24-megapixel picture (6000 x 4000,
# 16-bit RGB), one whole program run on both sides unless $RUNS says more:
#   Twirl, Größe 1, Twist 0 (the strongest left swirl)   vs -swirl 90
#   Airbag, Verzerrung 1, zoom 0                          vs -implode -0.5
#   WaveDistort at its defaults                           vs -wave 20x300
#   Dissolve at its defaults (25 iterations)              vs -spread 3, 25 times in one run
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture. Our in-place runs may grow the resident size by one private picture (the
# mappings' copy of the source) and by two for Dissolve's work pictures (plus a quarter for the
# program). Prints both times per pair and, last, "ratio: N.NNx": ImageMagick's summed operator time
# over ours.
#
# Usage: bench/distortions_vs_imagemagick.sh [BUILD_DIR | path/to/bench_DistortionsBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_DistortionsBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
PICTURE_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", w * h * 6 / 1048576 }')
ONE=$(awk -v p="$PICTURE_MB" 'BEGIN { printf "%.1f", 1.25 * p }')
TWO=$(awk -v p="$PICTURE_MB" 'BEGIN { printf "%.1f", 2.25 * p }')
ITERATIONS=25  # int(1 + 49 * 0.505)
spread=()
for ((i = 0; i < ITERATIONS; ++i)); do spread+=(-spread 3); done

"$BENCH" --make-raw "$WORK/in.raw" $W $H
echo "picture: ${W} x ${H} 16-bit RGB (${PICTURE_MB} MB); $(nproc) hardware threads;" \
  "load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair "$ONE" twirl -swirl 90
operator_pair "$ONE" airbag -implode -0.5
operator_pair "$ONE" wave -wave 20x300
operator_pair "$TWO" dissolve "${spread[@]}"

echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone (median of 3); im_op_ms: ImageMagick's run minus reading and writing; extra_mb:"
echo "growth of our resident size while the operator ran in place (limits $ONE and $TWO MB)."
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "pairs summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
