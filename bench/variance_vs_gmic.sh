#!/usr/bin/env bash
# The variance denoise against G'MIC's bilateral filter of the same spatial radius on the same
# 24-megapixel picture (6000 x 4000, 16-bit RGB made from the atrium radiance map with noise of 6
# 8-bit steps): ours at r = 25 ("Radius" 1, step 1: about 2,600 samples a pixel, "Schärfe" 0.25)
# against `gmic -bilateral 25,5%` (spatial standard deviation 25, range 5 %), each RUNS times
# (default 3, the shortest counts), the two alternating so that both meet the same load. Ours: the
# operator call alone (bench_RadiusDenoiseBench --run-raw); G'MIC: its whole run minus a run that only
# reads and writes the picture. Prints both times with the load, and "ratio: N.NNx" = G'MIC's time
# over ours (goal: at least 1). The slower flat-area comparison with ImageMagick stays in
# bench/bilateral_denoise_vs_gmic.sh.
#
# Usage: bench/variance_vs_gmic.sh [BUILD_DIR | path/to/bench_RadiusDenoiseBench]
#   Needs G'MIC (Debian package gmic) and ImageMagick (to turn the picture into raw samples).
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_RadiusDenoiseBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
gmic_peer
RUNS=${RUNS:-3}

noisy_atrium_raw
echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads"

best=""
peer_best=""
for ((r = 0; r < RUNS; ++r)); do
  ms=$("$BENCH" --run-raw "$WORK/in.raw" $W $H variance 1 | awk '/^run_ms/ { print $2 }')
  io=$(wall_ms gmic -v -1 "$PICTURE" -o "$WORK/io.tif,ushort")
  all=$(wall_ms gmic -v -1 "$PICTURE" -bilateral 25,5% -o "$WORK/g.tif,ushort")
  peer=$(awk -v a="$all" -v b="$io" 'BEGIN { d = a - b; if (d < 1) d = 1; printf "%.1f", d }')
  printf 'run %d: ours %8.1f ms   gmic -bilateral 25,5%% %8.1f ms (%s ms less %s ms reading and writing)   load %s\n' \
    $((r + 1)) "$ms" "$peer" "$all" "$io" "$(cut -d' ' -f1-3 /proc/loadavg)"
  if [[ -z "$best" ]] || awk -v a="$ms" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$ms; fi
  if [[ -z "$peer_best" ]] || awk -v a="$peer" -v b="$peer_best" 'BEGIN { exit !(a < b) }'; then peer_best=$peer; fi
done
echo "ours: ${best} ms; gmic: ${peer_best} ms (shortest of ${RUNS})"
printf 'ratio: %sx\n' "$(ratio "$peer_best" "$best")"
