#!/usr/bin/env bash
# Renders of the drawing and colour-reduction looks at two settings each, on the 0 EV frame of a
# bracket made from the atrium radiance map and on a developed RAW file of the shared data.
# Writes BUILD_DIR/renders/drawing/{atrium,raw}_<operator>.png, each the source and its settings
# side by side, and prints which setting is which.
#
# Usage: bench/drawing_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
BENCH="$BUILD/bench/bench_DrawingLooksBench"
SHARED="$root/../shared"
OUT="$BUILD/renders/drawing"

[ -x "$BENCH" ] || { echo "build the target bench_DrawingLooksBench first" >&2; exit 1; }
[ -d "$SHARED/data" ] || { echo "skipped: needs the shared test data folder" >&2; exit 0; }

mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
/usr/bin/python3 "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK" 1024 680 0 --no-exif \
  >/dev/null
FRAME=$(ls "$WORK"/*.tif | head -n 1)
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2) | grep '\.png:'
"$BENCH" --render "$SHARED/data/raw/Canon_EOS_D30.CRW" "$OUT" raw | grep '\.png:'
echo "renders in $OUT"
