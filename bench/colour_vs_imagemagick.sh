#!/usr/bin/env bash
# The hue, saturation and palette operators against ImageMagick on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB), best of $RUNS (default 3) whole program runs on both sides:
#   HSL (hue +18, saturation +0.3)        vs -modulate 100,130,110 (saturation x 1.3, hue +18 degrees)
#   HueShift (every family +18 degrees)   vs -modulate 100,130,110
#   ColorPalette (every reference +0.6)   vs -modulate 100,130     (saturation alone)
#   C64 (3 x 6 cells)                     vs +dither -remap with the same 16-colour palette
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture. Our runs are in place; each reports how much its resident size grew while
# the operator ran, which must stay below 16 MB (no second picture). Prints both times per pair and,
# last, "ratio: N.NNx": ImageMagick's summed operator time over ours.
#
# Usage: bench/colour_vs_imagemagick.sh [BUILD_DIR | path/to/bench_ColourOperatorsBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_ColourOperatorsBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-3}
"$BENCH" --make-raw "$WORK/in.raw" $W $H

# The C64 palette as a 16 x 1 picture for -remap.
PALETTE=(0,0,0 255,255,255 104,55,43 112,164,178 111,61,134 88,141,67 53,40,121 184,199,111
         111,79,37 67,57,0 154,103,89 68,68,68 108,108,108 154,210,132 108,94,181 149,149,149)
SWATCHES=()
for c in "${PALETTE[@]}"; do SWATCHES+=("xc:rgb($c)"); done
"$CONVERT" -size 1x1 "${SWATCHES[@]}" +append "$WORK/palette.png"

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair 16 hsl -modulate 100,130,110
operator_pair 16 hueshift -modulate 100,130,110
operator_pair 16 palette -modulate 100,130
operator_pair 16 c64 +dither -remap "$WORK/palette.png"
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_op_ms: ImageMagick's run minus reading and writing; extra_mb: growth of"
echo "our resident size while the operator ran in place (limit 16 MB)."
echo "whole runs summed: ours ${ours_proc} s, ImageMagick ${im_proc} s ($(ratio "$im_proc" "$ours_proc")x)"
echo "operators summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
