#!/usr/bin/env bash
# Renders of the edge-aware radius denoisers on a noisy frame: the 0 EV frame (1024 x 680) of a bracket
# made from the atrium radiance map with noise of 12 8-bit steps, through the variance, iterative,
# colour and flat-area denoise at two or three settings each, and the detail recovery after a strong
# average denoise (the average alone beside it). Writes BUILD_DIR/renders/radius_denoise/
# noisy_<operator>.png, each the source and its settings side by side, and prints which setting is
# which.
#
# Usage: bench/radius_denoise_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

# shellcheck source=bench/render_frame.sh
source "$(dirname "$0")/render_frame.sh"
start_renders bench_RadiusDenoiseBench "${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}" radius_denoise 12
"$BENCH" --render "$FRAME" "$OUT" noisy 2> >(grep -v "^TIFFFieldWithTag" >&2)
echo "renders in $OUT"
