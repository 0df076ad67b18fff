#!/usr/bin/env bash
# The region-growing brush against ImageMagick's flood fill on the same 1024 x 1024 window of the
# bench picture (16-bit TIFF): ours builds the region-growing stamp of radius 510 from the window's
# centre at edge detection 0.5 (edge threshold 9226 of 65535, about 14 %), ImageMagick fills from
# the same point with -fuzz 14 %. Ours: median of REPEAT runs (default 5) in one process, the file
# read once; ImageMagick: the best of REPEAT whole runs (reading and writing the window included,
# which is how it is used). Also prints the cursor-move times of the Google Benchmark cases (goal
# 30 ms). The last line is the ratio of ImageMagick's time to ours: ours is faster above 1.
#
# Usage: bench/selective_brush_vs_imagemagick.sh [build folder]   (default: build/release)
set -euo pipefail

BUILD=${1:-build/release}
BENCH=$BUILD/bench/bench_SelectivePaintBrushBench
REPEAT=${REPEAT:-5}
[ -x "$BENCH" ] || { echo "bench program not found: $BENCH (build bench_SelectivePaintBrushBench first)" >&2; exit 1; }
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
# shellcheck source=bench/imagemagick.sh
source "$(dirname "$0")/imagemagick.sh"
peer_version ImageMagick "$CONVERT" -version

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$BENCH" --write-window "$WORK/window.tif" >/dev/null

"$BENCH" --benchmark_filter=BM_CursorMove --benchmark_min_time=0.5s 2>/dev/null | grep BM_ || true
ours=$("$BENCH" --grow "$WORK/window.tif" 0.5 "$REPEAT" 2>/dev/null | awk '/^run_ms/ { print $2 }')
runs=$REPEAT
theirs_s=$(best_time "$WORK/filled.tif" "$CONVERT" "$WORK/window.tif" -fuzz 14% -fill red \
  -draw "color 512,512 floodfill" "$WORK/filled.tif")
theirs=$(awk -v s="$theirs_s" 'BEGIN { printf "%.2f", s * 1000 }')
echo "region growth of the 1024 x 1024 window: ours ${ours} ms, ImageMagick ${theirs} ms"
echo "ratio: $(ratio "$theirs" "$ours")x"
