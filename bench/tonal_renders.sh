#!/usr/bin/env bash
# Renders of the tonal operators (points, curves, levels, bleach bypass, black-and-white conversion,
# histogram equalisation, dynamic luminance) at two or three settings each, on the 0 EV frame of a
# bracket made from the atrium radiance map. Writes BUILD_DIR/renders/tonal/atrium_<operator>.png,
# each the source and its settings side by side, and prints which setting is which.
#
# Usage: bench/tonal_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
BENCH="$BUILD/bench/bench_TonalOperatorsBench"
SHARED="$root/../shared"
OUT="$BUILD/renders/tonal"

[ -x "$BENCH" ] || { echo "build the target bench_TonalOperatorsBench first" >&2; exit 1; }
[ -d "$SHARED/data" ] || { echo "skipped: needs the shared test data folder" >&2; exit 0; }

mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
/usr/bin/python3 "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK" 1024 680 0 --no-exif \
  >/dev/null
FRAME=$(ls "$WORK"/*.tif | head -n 1)
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2)
echo "renders in $OUT"
