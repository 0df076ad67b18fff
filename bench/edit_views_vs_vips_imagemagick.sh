#!/usr/bin/env bash
# The views of the crop window and the shape-area editor: a 6000 x 4000 16-bit RGB picture drawn
# into a 2048 x 1152 view (the picture fits as 1728 x 1152). Ours: the crop view (nearest
# neighbour, selection dimmed) and the shape-area view (bilinear, three areas shading it), each on
# the pool. Peers on the same picture and size: nearest neighbour against ImageMagick "-sample" and
# "vips resize --kernel nearest", linear against ImageMagick "-filter Triangle -resize" and
# "vips resize --kernel linear".
#
# Like with like, in memory: our median of REPEAT runs against ImageMagick's own "-bench" timing on
# its pixel cache format (.mpc, mapped, nothing decoded) written to "null:"; its fastest thread
# count counts. vips has no in-memory timing on the command line, so it enters as whole processes
# (its own .v input) against ours as a whole process on the raw file.
#
# Usage: bench/edit_views_vs_vips_imagemagick.sh [BUILD_DIR]   (default: $BUILD_DIR, else build/release)
#   REPEAT (default 5): runs per measurement; in-memory times are medians, process times the best.
set -euo pipefail

BUILD=${1:-${BUILD_DIR:-build/release}}
VIEWS=$BUILD/bench/bench_EditViewsBench
MAKER=$BUILD/bench/bench_BlurBench
REPEAT=${REPEAT:-5}
W=6000 H=4000 VW=2048 VH=1152 FW=1728 FH=1152
for p in "$VIEWS" "$MAKER"; do
  [ -x "$p" ] || { echo "bench program not found: $p (build the bench targets first)" >&2; exit 1; }
done
source "$(dirname "$0")/imagemagick.sh"
if ! command -v vips >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    apt-get install -y -qq --no-install-recommends libvips-tools >/dev/null
  else
    echo "install the Debian package libvips-tools" >&2
    exit 1
  fi
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
peer_version ImageMagick "$CONVERT" -version
peer_version vips vips --version
runs=$REPEAT

"$MAKER" --make-raw "$WORK/in.raw" $W $H
RAW=(-size ${W}x${H} -depth 16 -endian LSB)
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "$WORK/in.tif"
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "$WORK/in.mpc"
vips copy "$WORK/in.tif" "$WORK/in.v"
SCALE=$(awk -v a=$FW -v b=$W 'BEGIN { printf "%.6f", a / b }')

OUT=$("$VIEWS" --views-raw "$WORK/in.raw" $W $H $VW $VH "$REPEAT" "$WORK/crop.rgb" "$WORK/geometry.rgb")
CROP_MEM=$(awk '/^crop_ms/ { print $2 }' <<<"$OUT")
GEO_MEM=$(awk '/^geometry_ms/ { print $2 }' <<<"$OUT")
ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }
# "Performance[N]: Ki X.XXXips ...": the fastest thread count counts.
im_bench() {
  "$CONVERT" -bench "$REPEAT" "$WORK/in.mpc" "$@" -depth 8 null: 2>&1 |
    awk '/^ *Performance\[/ && match($0, /[0-9.]+ips/) { v = substr($0, RSTART, RLENGTH - 3) + 0; if (v > best) best = v }
         END { if (best > 0) printf "%.1f", 1000 / best }'
}
IM_SAMPLE=$(im_bench -sample ${FW}x${FH}!)
IM_TRIANGLE=$(im_bench -filter Triangle -resize ${FW}x${FH}!)
[ -n "$IM_SAMPLE" ] && [ -n "$IM_TRIANGLE" ] || { echo "no timing from convert -bench" >&2; exit 1; }
OURS_PROC=$(ms "$(best_time "$WORK/crop.rgb" "$VIEWS" --views-raw "$WORK/in.raw" $W $H $VW $VH 1 "$WORK/crop.rgb" \
  "$WORK/geometry.rgb")")
VIPS_NEAREST=$(ms "$(best_time "$WORK/vn.v" vips resize "$WORK/in.v" "$WORK/vn.v" "$SCALE" --kernel nearest)")
VIPS_LINEAR=$(ms "$(best_time "$WORK/vl.v" vips resize "$WORK/in.v" "$WORK/vl.v" "$SCALE" --kernel linear)")
VIPS_BOTH=$(awk -v a="$VIPS_NEAREST" -v b="$VIPS_LINEAR" 'BEGIN { printf "%.1f", a + b }')

echo "picture ${W} x ${H} 16-bit RGB -> view ${VW} x ${VH} (fitted ${FW} x ${FH}); $(nproc) hardware threads;" \
  "load $(cut -d' ' -f1-3 /proc/loadavg); $REPEAT runs each"
echo "crop view, ours (in memory):                ${CROP_MEM} ms"
echo "ImageMagick -sample (in memory):            ${IM_SAMPLE} ms"
echo "shape-area view, ours (in memory):          ${GEO_MEM} ms"
echo "ImageMagick -filter Triangle (in memory):   ${IM_TRIANGLE} ms"
echo "ours, both views (whole process):           ${OURS_PROC} ms"
echo "vips nearest + linear (two processes):      ${VIPS_BOTH} ms (${VIPS_NEAREST} + ${VIPS_LINEAR})"
awk -v a="$IM_SAMPLE" -v b="$CROP_MEM" 'BEGIN { printf "ratio: %.2fx (ImageMagick -sample / crop view, in memory)\n", a / b }'
awk -v a="$IM_TRIANGLE" -v b="$GEO_MEM" \
  'BEGIN { printf "ratio: %.2fx (ImageMagick Triangle resize / shape-area view, in memory)\n", a / b }'
awk -v a="$VIPS_BOTH" -v b="$OURS_PROC" 'BEGIN { printf "ratio: %.2fx (vips processes / ours process)\n", a / b }'
