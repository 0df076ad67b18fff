#!/usr/bin/env bash
# Renders of the local-contrast family (local contrast, its masked form, colour contrast, local
# contour, veiling glare, light tuner, brightness flattening, fog reduction) at two or three settings
# each, on the 0 EV frame of a bracket made from the atrium radiance map and on a hazy version of it
# (0.55 c + 0.4). Writes BUILD_DIR/renders/local_contrast/{atrium,hazy}_<operator>.png, each the
# source and its settings side by side, and prints which setting is which.
#
# Usage: bench/local_contrast_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

# shellcheck source=bench/render_frame.sh
source "$(dirname "$0")/render_frame.sh"
start_renders bench_LocalContrastBench "${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}" local_contrast
"$BENCH" --haze "$FRAME" "$WORK/hazy.png" 2> >(grep -v "^TIFFFieldWithTag" >&2)
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2)
"$BENCH" --render "$WORK/hazy.png" "$OUT" hazy
echo "renders in $OUT"
