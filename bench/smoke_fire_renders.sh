#!/usr/bin/env bash
# Renders of smoke and fire at two settings each, on the 0 EV frame of a bracket made from the atrium
# radiance map. Writes BUILD_DIR/renders/smokefire/atrium_<operator>.png, each the source and its
# settings side by side, and prints which setting is which.
#
# Usage: bench/smoke_fire_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

# shellcheck source=bench/render_frame.sh
source "$(dirname "$0")/render_frame.sh"
start_renders bench_SmokeFireBench "${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}" smokefire
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2) | grep -v ' ms '
echo "renders in $OUT"
