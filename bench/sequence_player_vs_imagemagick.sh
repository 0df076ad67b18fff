#!/usr/bin/env bash
# The sequence player's picture against ImageMagick's plain cross-fade: one render of 1536 x 864 (the
# view on a 1920 x 1080 screen) of two neighbouring exposures at blend 0.5, shaded by their merge
# weights, from preview-size (1224 x 816) and from full-size 24-megapixel (6000 x 4000) exposures,
# timed inside bench_SequenceViewBench --render; the player re-renders at most every 50 ms, so a render
# must stay below that. ImageMagick: "composite -blend 50" of the same pair already at 1536 x 864
# (16-bit PPM), one run, timed over the whole command. The last line is ImageMagick's time over ours at
# full size: ours is faster above 1.
#
# Usage: bench/sequence_player_vs_imagemagick.sh [build folder]   (default: build/release)
set -euo pipefail

BUILD=${1:-build/release}
BENCH=$BUILD/bench/bench_SequenceViewBench
[ -x "$BENCH" ] || { echo "bench program not found: $BENCH (build bench_SequenceViewBench first)" >&2; exit 1; }
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
command -v composite >/dev/null 2>&1 || { echo "install the Debian package imagemagick" >&2; exit 1; }
peer_version imagemagick composite -version

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$BENCH" --write-pair "$WORK" >/dev/null

preview=$("$BENCH" --render 1224 816 | awk '/^render_ms/ { print $2 }')
full=$("$BENCH" --render 6000 4000 | awk '/^render_ms/ { print $2 }')
theirs=$(wall_ms composite -blend 50 "$WORK/b.ppm" "$WORK/a.ppm" "$WORK/out.ppm")
[ -s "$WORK/out.ppm" ] || { echo "no output from composite" >&2; exit 1; }
echo "ours, from preview size 1224x816: ${preview} ms"
echo "ours, from full size 6000x4000: ${full} ms"
echo "imagemagick composite -blend 50 at 1536x864: ${theirs} ms"
for t in "$preview" "$full"; do
  awk -v t="$t" 'BEGIN { exit !(t < 50) }' || echo "WARNING: a render took ${t} ms, above the 50 ms image interval"
done
echo "ratio: $(ratio "$theirs" "$full")x"
