#!/usr/bin/env bash
# The batch window's scan of a folder of 30 JPEG files of 6000 x 4000 (ten brackets of three made
# from the three radiance maps of the shared data folder by ../shared/tools/make_bracket.py --jpeg,
# capture times ten minutes apart): listing, decoding in load waves with the shrink to about 10.8
# megapixels and the automatic grouping into series, against a shell loop of ImageMagick's convert
# doing the decode and shrinks the loader does before grouping (to 10.8 megapixels, then to the
# 0.1-megapixel preview) one file after another. One run of each; prints both times and their ratio.
#
# Usage: bench/batch_scan_vs_imagemagick.sh [BUILD_DIR | path/to/bench_GuiBatchScanBench]
#   default: ${BUILD_DIR:-build}, the build folder whose bench/bench_GuiBatchScanBench runs.
set -euo pipefail

BENCH=${1:-${BUILD_DIR:-build}}
[ -d "$BENCH" ] && BENCH="$BENCH/bench/bench_GuiBatchScanBench"
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SHARED=${SHARED_DIR:-$ROOT/../shared}
if [ ! -x "$BENCH" ]; then
  echo "bench program not found: $BENCH (build the target bench_GuiBatchScanBench first)" >&2
  exit 1
fi
command -v exiftool >/dev/null || { echo "exiftool not found; install libimage-exiftool-perl" >&2; exit 1; }

source "$(dirname "$0")/imagemagick.sh"
source "$(dirname "$0")/timing.sh"
peer_version ImageMagick "$CONVERT" -version
PYTHON=python3
if [ -x /usr/bin/python3 ]; then PYTHON=/usr/bin/python3; fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FOLDER="$WORK/brackets"
mkdir -p "$FOLDER" "$WORK/png"
MAPS=(mpi_atrium_3.hdr Desk.exr MtTamWest.exr)
for ((b = 0; b < 10; ++b)); do
  scratch="$WORK/scratch$b"
  "$PYTHON" "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/${MAPS[b % 3]}" "$scratch" 6000 4000 -2 0 2 --jpeg \
    --no-exif --shift "$b,$((b / 2))" >/dev/null
  k=0
  for f in "$scratch"/exp_0_*.jpg "$scratch"/exp_1_*.jpg "$scratch"/exp_2_*.jpg; do
    out=$(printf '%s/bracket%02d_%d.jpg' "$FOLDER" "$b" "$k")
    mv "$f" "$out"
    exiftool -q -overwrite_original "-IFD0:ModifyDate=2026:01:01 $((10 + b / 6)):$(printf '%02d' $(((b % 6) * 10))):0$k" \
      "$out"
    k=$((k + 1))
  done
  rm -rf "$scratch"
done
FILES=("$FOLDER"/*.jpg)

SCAN=$("$BENCH" --scan "$FOLDER" 2>/dev/null | grep -E '^(scan_ms|series|images) ')
OURS_MS=$(awk '/^scan_ms/ { print $2 }' <<<"$SCAN")
SERIES=$(awk '/^series/ { print $2 }' <<<"$SCAN")
IMAGES=$(awk '/^images/ { print $2 }' <<<"$SCAN")

t0=$(now)
for f in "${FILES[@]}"; do
  "$CONVERT" "$f" -resize 10800000@ -resize 100000@ "$WORK/png/$(basename "$f" .jpg).png"
done
t1=$(now)
IM_MS=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')

echo "files: ${#FILES[@]} JPEG files of 6000 x 4000 ($(nproc) hardware threads); ImageMagick: $CONVERT"
echo "ours (scan, load waves, grouping): ${OURS_MS} ms, ${SERIES} series of ${IMAGES} images"
echo "ImageMagick convert loop (decode, shrink to 10.8 and 0.1 megapixels): ${IM_MS} ms"
awk -v o="$OURS_MS" -v i="$IM_MS" 'BEGIN { printf "ratio: %.2fx\n", i / o }'
