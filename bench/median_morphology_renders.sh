#!/usr/bin/env bash
# Renders of the median, gap fill, erosion, dilation, dither, artefact removal and Doppler at their
# defaults and one strong setting each, on the 0 EV frame of a bracket made from the atrium radiance
# map and on a noisy -1 EV frame of the same scene (Gaussian noise of 6 8-bit steps). Writes
# BUILD_DIR/renders/median_morphology/{atrium,noisy}_<operator>_{default,strong}.png and the sources.
#
# Usage: bench/median_morphology_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
BENCH="$BUILD/bench/bench_EnhanceSharpenBench"
SHARED="$root/../shared"
OUT="$BUILD/renders/median_morphology"
OPERATORS=(DeNoiseMedian DeNoiseGapfill Erode Dilate DitherFS RemoveArtifacts Doppler)

[ -x "$BENCH" ] || { echo "build the target bench_EnhanceSharpenBench first" >&2; exit 1; }
[ -d "$SHARED/data" ] || { echo "skipped: needs the shared test data folder" >&2; exit 0; }

mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
HDR="$SHARED/data/hdr/mpi_atrium_3.hdr"
/usr/bin/python3 "$SHARED/tools/make_bracket.py" "$HDR" "$WORK/clean" 1024 680 0 --no-exif >/dev/null
/usr/bin/python3 "$SHARED/tools/make_bracket.py" "$HDR" "$WORK/noisy" 1024 680 -1 --noise 6 --no-exif >/dev/null
"$BENCH" --render "$(ls "$WORK"/clean/*.tif | head -n 1)" "$OUT" atrium "${OPERATORS[@]}" >/dev/null 2> >(grep -v "^TIFFFieldWithTag" >&2)
"$BENCH" --render "$(ls "$WORK"/noisy/*.tif | head -n 1)" "$OUT" noisy "${OPERATORS[@]}" >/dev/null 2> >(grep -v "^TIFFFieldWithTag" >&2)
echo "renders in $OUT"
