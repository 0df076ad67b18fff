#!/usr/bin/env bash
# Renders of the selective-painting effects: each standard effect, composite masks (zoom 1, zoom 0.5,
# zoom 0.5 tiled) and a texture mask, each through a mask ramping from nothing at the left edge to
# full at the right, on the 0 EV frame of a bracket made from the atrium radiance map. Writes
# BUILD_DIR/renders/selective_paint/atrium_{standard,layers}.png (the source and the settings side
# by side) and prints which setting is which.
#
# Usage: bench/selective_paint_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
BENCH="$BUILD/bench/bench_SelectivePaintBench"
SHARED="$root/../shared"
OUT="$BUILD/renders/selective_paint"

[ -x "$BENCH" ] || { echo "build the target bench_SelectivePaintBench first" >&2; exit 1; }
[ -d "$SHARED/data" ] || { echo "skipped: needs the shared test data folder" >&2; exit 0; }

mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
/usr/bin/python3 "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK" 1024 680 0 --no-exif \
  >/dev/null
FRAME=$(ls "$WORK"/*.tif | head -n 1)
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2) | grep "\.png"
echo "renders in $OUT"
