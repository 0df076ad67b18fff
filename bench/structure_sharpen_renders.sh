#!/usr/bin/env bash
# Renders of the structure-guided sharpeners: the 0 EV frame (1024 x 680) of a bracket made from the
# atrium radiance map, blurred by a known streak (9 px at 20 degrees below the horizontal, drawn here
# with ImageMagick's -motion-blur 9x1000+20: nearly equal weights along the streak), through the
# camera-shake and motion-blur reductions, and every sharpener at its defaults and one stronger
# setting; the unblurred frame through the same settings beside it. Writes BUILD_DIR/renders/
# structure_sharpen/streaked_<operator>.png and sharp_<operator>.png, each the source and its
# settings side by side, and prints which setting is which.
#
# Usage: bench/structure_sharpen_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

# shellcheck source=bench/render_frame.sh
source "$(dirname "$0")/render_frame.sh"
start_renders bench_StructureSharpenBench "${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}" structure_sharpen
source "$(dirname "$0")/imagemagick.sh"
"$CONVERT" "$FRAME" -motion-blur 9x1000+20 -depth 16 "$WORK/streaked.tif"
"$BENCH" --render "$WORK/streaked.tif" "$OUT" streaked 2> >(grep -v "^TIFFFieldWithTag" >&2)
"$BENCH" --render "$FRAME" "$OUT" sharp 2> >(grep -v "^TIFFFieldWithTag" >&2)
echo "renders in $OUT"
