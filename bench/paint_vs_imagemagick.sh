#!/usr/bin/env bash
# The wax paint ("Wachsbild") at radius 25 against ImageMagick's -emboss 25, and the oil painting
# ("Gemälde") at its default radius 125 against -paint 125, at full size and quality, 16-bit RGB.
#
# Wax against emboss runs on the 24-megapixel picture (6000 x 4000). ImageMagick's -paint counts a
# histogram over the whole (2r + 1)^2 square of every pixel (63,001 samples at r 125): at 24 MP it
# would run for hours, so the oil pair runs on a 600 x 400 cut of the same kind of picture (OIL_W and
# OIL_H change it), and ours is also timed at 24 MP. ImageMagick runs once, ours REPEAT times
# (default 1, the median is kept). Memory: the growth of our process's peak over the picture.
#
# Usage: bench/paint_vs_imagemagick.sh [BUILD_DIR | path/to/bench_PaintLooksBench]
#   default: ${BUILD_DIR:-build}, whose bench/bench_PaintLooksBench runs.
# Prints both times of each pair, the memory peaks, and last "ratio: N.NNx" (ImageMagick's time / ours,
# ours faster above 1): the smaller of the two pairs' ratios.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_PaintLooksBench "${1:-${BUILD_DIR:-build}}"
REPEAT=${REPEAT:-1}
OIL_W=${OIL_W:-600}
OIL_H=${OIL_H:-400}

echo "picture: ${W} x ${H} 16-bit RGB; ours: $BENCH ($(nproc) hardware threads, load $(cut -d' ' -f1-3 /proc/loadavg))"
"$BENCH" --make-raw "$WORK/in.raw" $W $H
"$BENCH" --make-raw "$WORK/small.raw" $OIL_W $OIL_H

value_of() { awk -v k="$1" '$1 == k { print $2 }'; }
WAX_OUT=$("$BENCH" --time-raw wax "$WORK/in.raw" $W $H "$REPEAT")
OIL_OUT=$("$BENCH" --time-raw oil "$WORK/in.raw" $W $H "$REPEAT")
OIL_SMALL=$("$BENCH" --time-raw oil "$WORK/small.raw" $OIL_W $OIL_H "$REPEAT" | value_of oil_ms)
WAX=$(value_of wax_ms <<<"$WAX_OUT")
OIL=$(value_of oil_ms <<<"$OIL_OUT")

runs=1
EMBOSS_S=$(best_time "$WORK/emboss.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -emboss 25 "${RAW[@]}" "rgb:$WORK/emboss.raw")
SMALL=(-size ${OIL_W}x${OIL_H} -depth 16 -endian LSB)
PAINT_S=$(best_time "$WORK/paint.raw" "$CONVERT" "${SMALL[@]}" "rgb:$WORK/small.raw" -paint 125 "${SMALL[@]}" "rgb:$WORK/paint.raw")
EMBOSS_MS=$(awk -v s="$EMBOSS_S" 'BEGIN { printf "%.1f", s * 1000 }')
PAINT_MS=$(awk -v s="$PAINT_S" 'BEGIN { printf "%.1f", s * 1000 }')

WAX_RATIO=$(ratio "$EMBOSS_MS" "$WAX")
OIL_RATIO=$(ratio "$PAINT_MS" "$OIL_SMALL")
echo "ours, wax paint radius 25, ${W} x ${H}: ${WAX} ms, peak +$(value_of wax_peak_mb <<<"$WAX_OUT") MB"
echo "ImageMagick -emboss 25, ${W} x ${H} (reading and writing included): ${EMBOSS_MS} ms"
echo "wax ratio: ${WAX_RATIO}x"
echo "ours, oil painting radius 125, ${W} x ${H}: ${OIL} ms, peak +$(value_of oil_peak_mb <<<"$OIL_OUT") MB"
echo "ours, oil painting radius 125, ${OIL_W} x ${OIL_H}: ${OIL_SMALL} ms"
echo "ImageMagick -paint 125, ${OIL_W} x ${OIL_H} (reading and writing included): ${PAINT_MS} ms"
echo "oil ratio (${OIL_W} x ${OIL_H}): ${OIL_RATIO}x"
echo "load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ratio: $(awk -v a="$WAX_RATIO" -v b="$OIL_RATIO" 'BEGIN { printf "%.2f", a < b ? a : b }')x"
