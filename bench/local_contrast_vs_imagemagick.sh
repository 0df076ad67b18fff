#!/usr/bin/env bash
# The local-contrast family against ImageMagick on the same 24-megapixel picture (6000 x 4000, 16-bit
# RGB), one whole program run on both sides unless $RUNS says more:
#   LocalContrast at its defaults (Radius 0.5: a round window of radius 125 at the engine's quality,
#     sampled every 12th pixel; Stärke 0.5)                            vs -local-contrast 125x50
#   LightTuner at its defaults (a slope window of radius 25, light at 0.4, 0.4) vs -shade 135x30
#   VeilingGlare (defaults) and ReduceFog (Stärke 0.6): ours alone, no peer operator
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture. Our runs are in place and report how much the resident size grew: local
# contrast must stay below 3 x the picture (its own planes are 10 bytes a pixel), the others below
# 4 x. Then local contrast's thread scaling (1, 2, 4 and all hardware threads, one run each).
# Prints both times per pair and, last, "ratio: N.NNx": ImageMagick's summed operator time over
# ours for the two pairs.
#
# Usage: bench/local_contrast_vs_imagemagick.sh [BUILD_DIR | path/to/bench_LocalContrastBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_LocalContrastBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-1}
PICTURE_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", w * h * 6 / 1048576 }')
LIMIT3=$(awk -v p="$PICTURE_MB" 'BEGIN { printf "%.1f", 3 * p }')
LIMIT4=$(awk -v p="$PICTURE_MB" 'BEGIN { printf "%.1f", 4 * p }')

"$BENCH" --make-raw "$WORK/in.raw" $W $H
echo "picture: ${W} x ${H} 16-bit RGB (${PICTURE_MB} MB); $(nproc) hardware threads;" \
  "load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair "$LIMIT3" localcontrast -local-contrast 125x50
operator_pair "$LIMIT4" lighttuner -shade 135x30
pairs_ours=$ours_total
pairs_im=$im_total

echo
for op in veilingglare reducefog; do
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 1)
  run_ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  if awk -v e="$extra" -v l="$LIMIT4" 'BEGIN { exit !(e >= l) }'; then
    echo "$op: the in-place run grew by $extra MB (limit $LIMIT4 MB)" >&2
    exit 1
  fi
  printf '%-13s ours_op_ms %9s  extra_mb %7s  (no peer operator)\n' "$op" "$run_ms" "$extra"
done

echo
echo "local contrast thread scaling (one in-place run each; load: $(cut -d' ' -f1-3 /proc/loadavg)):"
one=""
for t in 1 2 4 "$(nproc)"; do
  ms=$(BRELVIO_BENCH_THREADS=$t "$BENCH" --run-raw "$WORK/in.raw" $W $H localcontrast 1 | awk '/^run_ms/ { print $2 }')
  [ -z "$one" ] && one=$ms
  printf '  %2s threads: %9s ms  speed-up %sx\n' "$t" "$ms" "$(ratio "$one" "$ms")"
done

echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone (median of 3); im_op_ms: ImageMagick's run minus reading and writing; extra_mb:"
echo "growth of our resident size while the operator ran in place (limits $LIMIT3 MB for local contrast,"
echo "$LIMIT4 MB for the others)."
echo "pairs summed: ours ${pairs_ours} ms, ImageMagick ${pairs_im} ms"
echo "ratio: $(ratio "$pairs_im" "$pairs_ours")x"
