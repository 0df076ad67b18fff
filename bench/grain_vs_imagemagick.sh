#!/usr/bin/env bash
# The two grain steps of the post-processing pipeline against ImageMagick on the same 24-megapixel
# picture (6000 x 4000, 16-bit RGB), one run each:
#   natural film grain (ISO 800, grain texture "gr_grain01.dat")   vs -attenuate 0.5 +noise Gaussian
#   fractal film grain (its first setting)                          vs -attenuate 0.5 +noise Gaussian
# Both sides read and write the raw picture; the operator's own time is ours measured around the call
# (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads and writes
# the picture. Each of our runs reports how much its resident size grew (limit 2.5 pictures, 360 MB).
# Prints both times per pair and, last, "ratio: N.NNx": ImageMagick's summed operator time over ours.
#
# Usage: bench/grain_vs_imagemagick.sh [BUILD_DIR | path/to/bench_FilmLooksBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_FilmLooksBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair 360 analoggrain -attenuate 0.5 +noise Gaussian
operator_pair 360 fractalgrain -attenuate 0.5 +noise Gaussian
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_op_ms: ImageMagick's run minus reading and writing; extra_mb: growth of"
echo "our resident size while the operator ran in place (limit 360 MB, 2.5 pictures)."
echo "operators summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
