#!/usr/bin/env bash
# Renders of the edge-aware radius denoisers on a noisy frame: the 0 EV frame (1024 x 680) of a bracket
# made from the atrium radiance map with noise of 12 8-bit steps, through the variance, iterative,
# colour and flat-area denoise at two or three settings each, and the detail recovery after a strong
# average denoise (the average alone beside it). Writes BUILD_DIR/renders/radius_denoise/
# noisy_<operator>.png, each the source and its settings side by side, and prints which setting is
# which.
#
# Usage: bench/radius_denoise_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$root/build/release}"
BENCH="$BUILD/bench/bench_RadiusDenoiseBench"
SHARED="$root/../shared"
OUT="$BUILD/renders/radius_denoise"
[ -x "$BENCH" ] || { echo "build the target bench_RadiusDenoiseBench first" >&2; exit 1; }
[ -d "$SHARED/data" ] || { echo "skipped: needs the shared test data folder" >&2; exit 0; }
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
/usr/bin/python3 "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK" 1024 680 0 \
  --noise 12 --no-exif >/dev/null
FRAME=$(ls "$WORK"/*.tif | head -n 1)
"$BENCH" --render "$FRAME" "$OUT" noisy 2> >(grep -v "^TIFFFieldWithTag" >&2)
echo "renders in $OUT"
