#!/usr/bin/env bash
# Soft contrast, highlight recovery and centre light against ImageMagick on the same 24-megapixel
# picture (6000 x 4000, 16-bit RGB), one whole program run on both sides unless $RUNS says more:
#   SoftContrast at its defaults (Glättung 0.75: two box passes of radius 562 over the luminance,
#     Stärke 0.375: the darkening overlay gain)  vs the overlay of the blurred negated grey picture,
#     \( +clone -colorspace gray -negate -blur 0xSIGMA \) -compose overlay -composite, SIGMA the
#     standard deviation of our two box passes (sqrt(2 ((2 r + 1)^2 - 1) / 12) = 459)
#   CenterLight at its defaults (Mitte 0.6, Ränder 0.4)  vs -vignette 0x100
#   HighlightRecover at its defaults (four passes over a blurred highlight map): ours alone, no peer
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture. Our in-place runs must grow the resident size by less than 2.5 x the
# picture. Prints both times per pair and, last, "ratio: N.NNx": ImageMagick's summed operator time
# over ours for the two pairs.
#
# Usage: bench/soft_highlight_vs_imagemagick.sh [BUILD_DIR | path/to/bench_SoftHighlightBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_SoftHighlightBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
runs=${RUNS:-1}
PICTURE_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", w * h * 6 / 1048576 }')
LIMIT=$(awk -v p="$PICTURE_MB" 'BEGIN { printf "%.1f", 2.5 * p }')
# Our kernel: 2 trunc(0.5 max(W, H) 0.25 G), two passes of half of it.
R=$(awk -v w=$W -v h=$H 'BEGIN { m = (w > h ? w : h); print int(0.5 * m * 0.25 * 0.75) }')
SIGMA=$(awk -v r="$R" 'BEGIN { printf "%.0f", sqrt(2 * ((2 * r + 1) ^ 2 - 1) / 12) }')

"$BENCH" --make-raw "$WORK/in.raw" $W $H
echo "picture: ${W} x ${H} 16-bit RGB (${PICTURE_MB} MB); $(nproc) hardware threads;" \
  "load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair "$LIMIT" softcontrast \( +clone -colorspace gray -negate -blur 0x"$SIGMA" \) -compose overlay -composite
operator_pair "$LIMIT" centerlight -vignette 0x100
pairs_ours=$ours_total
pairs_im=$im_total

echo
info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H highlightrecover 3)
run_ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
if awk -v e="$extra" -v l="$LIMIT" 'BEGIN { exit !(e >= l) }'; then
  echo "highlightrecover: the in-place run grew by $extra MB (limit $LIMIT MB)" >&2
  exit 1
fi
printf '%-16s ours_op_ms %9s  extra_mb %7s  (no peer operator)\n' highlightrecover "$run_ms" "$extra"

echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone (median of 3); im_op_ms: ImageMagick's run minus reading and writing; extra_mb:"
echo "growth of our resident size while the operator ran in place (limit $LIMIT MB, 2.5 x the picture)."
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "pairs summed: ours ${pairs_ours} ms, ImageMagick ${pairs_im} ms"
echo "ratio: $(ratio "$pairs_im" "$pairs_ours")x"
