#!/usr/bin/env bash
# Renders of the colour looks steered by tone and place at two to four settings each, on the 0 EV
# frame of a bracket made from the atrium radiance map and on the colour chart drawn at build time
# (scripts/make_colour_chart.py). Writes BUILD_DIR/renders/colour_tone_looks/{atrium,chart}_<operator>.png,
# each the source and its settings side by side, and prints which setting is which.
#
# Usage: bench/colour_tone_looks_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
CHART="$BUILD/bench/colour_chart.png"
[ -f "$CHART" ] || { echo "colour chart missing: $CHART (python3-numpy is needed to draw it)" >&2; exit 1; }
source "$root/bench/render_frame.sh"
start_renders bench_ColourToneLooksBench "$BUILD" colour_tone_looks
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2)
"$BENCH" --render "$CHART" "$OUT" chart
echo "renders in $OUT"
