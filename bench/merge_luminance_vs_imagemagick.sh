#!/usr/bin/env bash
# The mean luminance that every step of the operator dock's dynamics fitting and de-ghost search
# measures (CMergeDynamics::MeanLuminance on the band runners) against ImageMagick's
# -format "%[fx:mean]" on the same 24-megapixel 16-bit RGB picture, one run each; prints both values,
# both times and their ratio. ImageMagick's mean is the plain channel mean, ours the luminance-weighted
# mean: the two values differ by the weighting, the work is the same pass over the picture. Then the
# "Optimal" fitting loop and the de-ghost search on a 3 x 24-megapixel bracket of the atrium radiance
# map: merges and wall time of each.
#
# Usage: bench/merge_luminance_vs_imagemagick.sh [BUILD_DIR | path/to/bench_MergeDynamicsBench]
set -euo pipefail
source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_MergeDynamicsBench "${1:-${BUILD_DIR:-build}}"
echo "picture: ${W} x ${H} 16-bit RGB; ours: $BENCH ($(nproc) hardware threads);" \
  "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$BENCH" --make-raw "$WORK/in.raw" $W $H

OURS=$("$BENCH" --mean-raw "$WORK/in.raw" $W $H 1)
OURS_MS=$(awk '/^mean_ms/ { print $2 }' <<<"$OURS")
t0=$(date +%s%N)
IM_MEAN=$("$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -format "%[fx:mean]" info:)
IM_TOTAL=$(( ($(date +%s%N) - t0) / 1000 ))
t0=$(date +%s%N)
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" null: >/dev/null
IM_READ=$(( ($(date +%s%N) - t0) / 1000 ))
awk -v ours="$OURS_MS" -v total="$IM_TOTAL" -v readus="$IM_READ" -v om="$(awk '/^mean / { print $2 }' <<<"$OURS")" \
  -v im="$IM_MEAN" 'BEGIN {
    m = (total - readus) / 1000; if (m < 0.1) m = 0.1
    printf "ours:        mean luminance %.6f in %.2f ms\n", om, ours
    printf "ImageMagick: %%[fx:mean] %.6f in %.2f ms (whole run %.1f ms less reading alone %.1f ms)\n", im, m,
           total / 1000, readus / 1000
    printf "ratio: %.2fx\n", m / ours }'

echo
PY=/usr/bin/python3
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
if "$PY" -c "import numpy, cv2" 2>/dev/null; then
  "$PY" "$ROOT/../shared/tools/make_bracket.py" "$ROOT/../shared/data/hdr/mpi_atrium_3.hdr" "$WORK/bracket" $W $H \
    -2 0 2 >/dev/null
  "$BENCH" --fit "$WORK"/bracket/*.tif 2>&1 >/dev/null | grep -E "^(picture|optimal|deghost)"
else
  echo "bracket: python3-numpy and python3-opencv are missing, the 3 x 24 MP runs are left out"
fi
