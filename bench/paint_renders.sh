#!/usr/bin/env bash
# Renders of the relief, oil, under-water and halftone looks at their default controls on the atrium
# radiance map (../shared/data/hdr/mpi_atrium_3.hdr, 1024 x 676) tone-mapped by bench_ToneMapHdr with
# its default operator, each run as a preview of a 24-megapixel picture. Writes
# BUILD_DIR/renders/paint/source.png and BUILD_DIR/renders/paint/<kernel>.png, for a look.
#
# Usage: bench/paint_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
BENCH="$BUILD/bench/bench_PaintLooksBench"
TONEMAP="$BUILD/bench/bench_ToneMapHdr"
ATRIUM="$root/../shared/data/hdr/mpi_atrium_3.hdr"
OUT="$BUILD/renders/paint"

for program in "$BENCH" "$TONEMAP"; do
  [ -x "$program" ] || { echo "build the target $(basename "$program") first" >&2; exit 1; }
done
[ -f "$ATRIUM" ] || { echo "skipped: needs the shared test data folder" >&2; exit 0; }

mkdir -p "$OUT"
"$TONEMAP" -o "$OUT/atrium.tif" "$ATRIUM"
"$BENCH" --render "$OUT/atrium.tif" "$OUT"
echo "renders in $OUT"
