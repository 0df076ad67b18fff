#!/usr/bin/env bash
# Renders of the local-contrast family (local contrast, its masked form, colour contrast, local
# contour, veiling glare, light tuner, brightness flattening, fog reduction) at two or three settings
# each, on the 0 EV frame of a bracket made from the atrium radiance map and on a hazy version of it
# (0.55 c + 0.4). Writes BUILD_DIR/renders/local_contrast/{atrium,hazy}_<operator>.png, each the
# source and its settings side by side, and prints which setting is which.
#
# Usage: bench/local_contrast_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
BENCH="$BUILD/bench/bench_LocalContrastBench"
SHARED="$root/../shared"
OUT="$BUILD/renders/local_contrast"

[ -x "$BENCH" ] || { echo "build the target bench_LocalContrastBench first" >&2; exit 1; }
[ -d "$SHARED/data" ] || { echo "skipped: needs the shared test data folder" >&2; exit 0; }

mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
/usr/bin/python3 "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK" 1024 680 0 --no-exif \
  >/dev/null
FRAME=$(ls "$WORK"/*.tif | head -n 1)
"$BENCH" --haze "$FRAME" "$WORK/hazy.png" 2> >(grep -v "^TIFFFieldWithTag" >&2)
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2)
"$BENCH" --render "$WORK/hazy.png" "$OUT" hazy
echo "renders in $OUT"
