#!/usr/bin/env bash
# Renders of the region painters and light drawing (Polygonize, brush, baroque and abstract painting,
# light drawing) at their settings, on the 0 EV frame of a bracket made from the atrium radiance map
# and on a developed RAW file of the shared data. Writes BUILD_DIR/renders/regions/{atrium,raw}_<operator>.png,
# each the source and its settings side by side, and prints which setting is which.
#
# Usage: bench/region_painters_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=bench/render_frame.sh
source "$root/bench/render_frame.sh"
start_renders bench_RegionPaintersBench "${1:-$root/build/release}" regions
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2)
"$BENCH" --render "$SHARED/data/raw/Canon_EOS_D30.CRW" "$OUT" raw
echo "renders in $OUT"
