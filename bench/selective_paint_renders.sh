#!/usr/bin/env bash
# Renders of the selective-painting effects: each standard effect, composite masks (zoom 1, zoom 0.5,
# zoom 0.5 tiled) and a texture mask, each through a mask ramping from nothing at the left edge to
# full at the right, on the 0 EV frame of a bracket made from the atrium radiance map. Writes
# BUILD_DIR/renders/selective_paint/atrium_{standard,layers}.png (the source and the settings side
# by side) and prints which setting is which.
#
# Usage: bench/selective_paint_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

# shellcheck source=bench/render_frame.sh
source "$(dirname "$0")/render_frame.sh"
start_renders bench_SelectivePaintBench "${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}" selective_paint
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2) | grep "\.png"
echo "renders in $OUT"
