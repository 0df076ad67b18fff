#!/usr/bin/env bash
# The lightning flash ("Blitz") at its default controls against ImageMagick's -blur with the flash's
# aura radius, on the same 24-megapixel picture (6000 x 4000, 16-bit RGB): the aura's blur is the
# flash's main cost. The lens flare and the polar light at their defaults are timed too.
#
# The aura at the defaults: radius ra = trunc(min(6000, 4000) * 0.45 * 0.5) = 900, blurred by eight box
# passes of radius 112 (a Gaussian of sigma sqrt(8 * ((2 * 112 + 1)^2 - 1) / 12) = 183.7).
# ImageMagick side: convert ... -blur 900x183.7, radius and sigma of that aura.
#
# Usage: bench/flash_vs_imagemagick.sh [BUILD_DIR | path/to/bench_GeneratedLightBench]
#   default: ${BUILD_DIR:-build}, whose bench/bench_GeneratedLightBench runs.
#   REPEAT (default 3): runs of ours, the median is kept; ImageMagick runs once (about a minute).
# Prints both times and, last, "ratio: N.NNx" (ImageMagick's time / ours: ours faster above 1).
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_GeneratedLightBench "${1:-${BUILD_DIR:-build}}"
REPEAT=${REPEAT:-3}
RA=900
SIGMA=183.7

echo "picture: ${W} x ${H} 16-bit RGB; ours: $BENCH ($(nproc) hardware threads, load $(cut -d' ' -f1-3 /proc/loadavg))"
"$BENCH" --make-raw "$WORK/in.raw" $W $H

ms_of() { awk -v k="$1_ms" '$1 == k { print $2 }'; }
FLASH=$("$BENCH" --time-raw flash "$WORK/in.raw" $W $H "$REPEAT" | ms_of flash)
FLARE=$("$BENCH" --time-raw flare "$WORK/in.raw" $W $H "$REPEAT" | ms_of flare)
POLAR=$("$BENCH" --time-raw polar "$WORK/in.raw" $W $H "$REPEAT" | ms_of polar)

runs=1
IM_S=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -blur ${RA}x${SIGMA} "${RAW[@]}" "rgb:$WORK/im.raw")
IM_MS=$(awk -v s="$IM_S" 'BEGIN { printf "%.1f", s * 1000 }')

echo "ours, lens flare at its defaults:  ${FLARE} ms"
echo "ours, polar light at its defaults: ${POLAR} ms"
echo "ours, flash at its defaults (median of $REPEAT): ${FLASH} ms"
echo "ImageMagick -blur ${RA}x${SIGMA} (reading and writing included): ${IM_MS} ms"
echo "ratio: $(ratio "$IM_MS" "$FLASH")x"
