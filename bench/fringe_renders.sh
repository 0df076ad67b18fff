#!/usr/bin/env bash
# Renders of the colour-fringe operators (local white balance, fringe correction, chromatic zoom)
# at two settings each, on the fringe chart drawn at build time (scripts/make_fringe_chart.py: red
# magnified and blue shrunk radially by 0.3 % at the corners) and on the 0 EV frame of a bracket
# made from the atrium radiance map. Writes BUILD_DIR/renders/fringes/{chart,atrium}_source.png and
# {chart,atrium}_<kernel>_<setting>.png (16-bit PNG) and prints which setting is which; the
# chromatic zoom's "fringe" setting is the one that undoes the chart's 0.3 %.
#
# Usage: bench/fringe_renders.sh [BUILD_DIR]   (default build/release; the atrium frame needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
BENCH="$BUILD/bench/bench_ColourFringesBench"
CHART="$BUILD/bench/fringe_chart.png"
SHARED="$root/../shared"
OUT="$BUILD/renders/fringes"

[ -x "$BENCH" ] || { echo "build the target bench_ColourFringesBench first" >&2; exit 1; }
[ -f "$CHART" ] || { echo "fringe chart missing: $CHART (python3-numpy is needed to draw it)" >&2; exit 1; }

mkdir -p "$OUT"
"$BENCH" --render "$CHART" "$OUT" chart
if [ -d "$SHARED/data" ]; then
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  /usr/bin/python3 "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK" 1024 680 0 \
    --no-exif >/dev/null
  "$BENCH" --render "$(ls "$WORK"/*.tif | head -n 1)" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2)
else
  echo "atrium renders skipped: needs the shared test data folder"
fi
echo "renders in $OUT"
