#!/usr/bin/env bash
# Three photo styles against ImageMagick chains of a comparable kind on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB), one run each, every style at the defaults of its definition entry:
#   Lomo        vs vignette, sigmoidal contrast, a blur laid over as overlay, noise
#   Orton       vs gamma, a blur laid over as overlay, sigmoidal contrast, noise
#   Lith-Print  vs sigmoidal contrast, sepia, a blur laid over as screen, noise
# Both sides read and write the raw picture; the style's own time is ours measured around the call
# (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads and writes
# the picture. Each of our runs reports how much its resident size grew (limit 600 MB: four pictures).
# Prints both times per pair and, last, "ratio: N.NNx": ImageMagick's summed operator time over ours.
#
# Usage: bench/styles_vs_imagemagick.sh [BUILD_DIR | path/to/bench_PhotoStylesBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_PhotoStylesBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair 600 lomo -vignette 0x40 -sigmoidal-contrast 4x50% '(' +clone -blur 0x4 ')' -compose overlay \
  -composite -attenuate 0.3 +noise Gaussian
operator_pair 600 orton -gamma 1.1 '(' +clone -blur 0x8 ')' -compose overlay -composite -sigmoidal-contrast 3x50% \
  -attenuate 0.2 +noise Gaussian
operator_pair 600 lithprint -sigmoidal-contrast 5x50% -sepia-tone 80% '(' +clone -blur 0x15 ')' -compose screen \
  -composite -attenuate 0.4 +noise Gaussian
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "style call alone; im_op_ms: ImageMagick's run minus reading and writing; extra_mb: growth of our"
echo "resident size while the style ran in place (limit 600 MB, four pictures)."
echo "operators summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
