#!/usr/bin/env bash
# The panorama view against ffmpeg's v360 filter on the same input: an 8000 x 4000 16-bit RGB
# equirectangular picture, N perspective views (default 60) of 1600 x 800 and of 3200 x 1600, the
# same field of view (the image plane at 0.7 with half width 1 and half height 0.5: 110.0 x 71.1
# degrees), nearest-pixel sampling on both sides.
#   ours:   bench_PanoramaViewBench --frames (the yaw turning by 0.002 each frame).
#   ffmpeg: the raw picture read once and looped N times through v360=e:flat into the null muxer.
# Both are timed over the whole run, reading the picture included, and shown as frames per
# second. The last line is the ratio of the summed times, ffmpeg's over ours: ours is faster above 1.
#
# Usage: bench/panorama_vs_ffmpeg.sh [build folder]   (default: build/release)
set -euo pipefail

BUILD=${1:-build/release}
BENCH=$BUILD/bench/bench_PanoramaViewBench
N=${N:-60}
[ -x "$BENCH" ] || { echo "bench program not found: $BENCH (build bench_PanoramaViewBench first)" >&2; exit 1; }
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
if ! command -v ffmpeg >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    apt-get install -y -qq --no-install-recommends ffmpeg >/dev/null
  else
    echo "install the Debian package ffmpeg" >&2
    exit 1
  fi
fi
peer_version ffmpeg ffmpeg -version

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$BENCH" --write-raw "$WORK/pano.raw" >/dev/null

ours_total=0
theirs_total=0
for size in 1600x800 3200x1600; do
  w=${size%x*}
  h=${size#*x}
  t_ours=$(wall_ms "$BENCH" --frames "$WORK/pano.raw" "$w" "$h" "$N")
  t_theirs=$(wall_ms ffmpeg -v error -f rawvideo -pix_fmt rgb48le -s 8000x4000 -i "$WORK/pano.raw" \
    -vf "loop=loop=$((N - 1)):size=1:start=0,v360=input=e:output=flat:interp=near:h_fov=110.0:v_fov=71.1:w=$w:h=$h" \
    -f null -)
  echo "$size x $N: ours $t_ours ms ($(awk -v n="$N" -v t="$t_ours" 'BEGIN { printf "%.1f", n / t * 1000 }') fps)," \
    "ffmpeg $t_theirs ms ($(awk -v n="$N" -v t="$t_theirs" 'BEGIN { printf "%.1f", n / t * 1000 }') fps)"
  ours_total=$(awk -v a="$ours_total" -v b="$t_ours" 'BEGIN { print a + b }')
  theirs_total=$(awk -v a="$theirs_total" -v b="$t_theirs" 'BEGIN { print a + b }')
done
echo "ours: ${ours_total} ms, ffmpeg: ${theirs_total} ms"
echo "ratio: $(ratio "$theirs_total" "$ours_total")x"
