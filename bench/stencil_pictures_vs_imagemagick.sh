#!/usr/bin/env bash
# The retouch window's picture rebuild against ImageMagick on the same 24-megapixel picture (6000 x
# 4000, 16-bit RGB), one run each:
#   ours: pixmap 0 after a drag with 200 stencils and the variation on (copy, 200 stencils, the
#         variation picture at intensity 0.5, the display conversion), and the variation part alone
#   peer: -statistic StandardDeviation 3x3 (its local deviation over a 3 x 3 neighbourhood)
# Ours: the call alone (bench_StencilPicturesBench --run-raw), with the growth of the resident size
# while it ran (extra_mb). ImageMagick: its whole run minus a run that only reads and writes the
# picture. Prints both times; the last line is "ratio: N.NNx", ImageMagick's time over our variation
# part (ours faster above 1).
#
# Usage: bench/stencil_pictures_vs_imagemagick.sh [BUILD_DIR | path/to/bench_StencilPicturesBench]
#   default: ${BUILD_DIR:-build/release}.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_StencilPicturesBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
IM_IO=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/io.raw")
echo "ImageMagick reading and writing the picture alone: ${IM_IO} ms"
field() { awk -v k="$1" '$1 == k { print $2 }' <<<"$2"; }
PIX=$("$BENCH" --run-raw "$WORK/in.raw" $W $H pixmap0 3)
VAR=$("$BENCH" --run-raw "$WORK/in.raw" $W $H variation 3)
PEER=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -statistic StandardDeviation 3x3 "${RAW[@]}" \
  "rgb:$WORK/peer.raw")
PEER=$(awk -v a="$PEER" -v r="$IM_IO" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
echo
printf '%-44s %10s %9s\n' step ms extra_mb
printf '%-44s %10.1f %9s\n' "ours: pixmap 0 (200 stencils, variation on)" "$(field run_ms "$PIX")" \
  "$(field extra_mb "$PIX")"
printf '%-44s %10.1f %9s\n' "ours: variation picture alone" "$(field run_ms "$VAR")" "$(field extra_mb "$VAR")"
printf '%-44s %10.1f %9s\n' "ImageMagick -statistic StandardDeviation 3x3" "$PEER" -
echo
echo "ours: the median of 3 runs; extra_mb: growth of our resident size during the call (the variation's"
echo "work plane), on top of the window's own buffers (work 144 MB, display 96 MB, held while it is open)."
echo "load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ratio: $(ratio "$PEER" "$(field run_ms "$VAR")")x"
