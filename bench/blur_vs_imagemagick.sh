#!/usr/bin/env bash
# One box-blur pass of our pool blur for 16-bit RGB (MP_MT_BlurUnsignedShort3BufferKernelSize)
# against ImageMagick's separable box convolution, on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB). Prints both times and their ratio per radius, and checks on the
# smallest radius that both programs compute the same blur (our integer blur rounds down, so a
# difference of some tens of 16-bit units is expected).
#
# ImageMagick side: -define convolve:scale=! -morphology Convolve "Rectangle:Nx1;Rectangle:1xN"
# with N = 2r + 1, a horizontal then a vertical box of 2r + 1 samples, edges repeated (the same
# operation as ours; -statistic Mean would cost (2r + 1)^2 per pixel).
#
# Usage: bench/blur_vs_imagemagick.sh [BUILD_DIR | path/to/bench_BlurBench] [radius ...]
#   default: ${BUILD_DIR:-build}, the build folder whose bench/bench_BlurBench runs; default radii: 2 20 200.
#   REPEAT (default 3): runs per measurement, the median is kept; radii of 100 and more run once
#   on the ImageMagick side (a single run takes about a minute there).
set -euo pipefail

# A build folder names its bench program; a path to the program itself is taken as it is.
source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_BlurBench "${1:-${BUILD_DIR:-build}}"
shift || true
RADII=("$@")
[ ${#RADII[@]} -gt 0 ] || RADII=(2 20 200)
REPEAT=${REPEAT:-3}

now_ns() { date +%s%N; }

# Median wall time (ms) of a command run n times.
median_ms() {
  local n=$1; shift
  local times=()
  for ((i = 0; i < n; i++)); do
    local t0 t1
    t0=$(now_ns)
    "$@" >/dev/null
    t1=$(now_ns)
    times+=($(( (t1 - t0) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'
}

box_kernel() { local n=$((2 * $1 + 1)); echo "Rectangle:${n}x1;Rectangle:1x${n}"; }

echo "picture: ${W} x ${H} 16-bit RGB; ours: $BENCH ($(nproc) hardware threads); ImageMagick: $CONVERT"
"$BENCH" --make-raw "$WORK/in.raw" $W $H

# Same blur? (smallest radius)
R0=${RADII[0]}
"$BENCH" --blur-raw "$WORK/in.raw" $W $H "$R0" "$WORK/ours.raw" 1 >/dev/null
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -define convolve:scale=! -morphology Convolve "$(box_kernel "$R0")" \
  "${RAW[@]}" "rgb:$WORK/im.raw"
DIFF=$("$CONVERT" "${RAW[@]}" "rgb:$WORK/ours.raw" "rgb:$WORK/im.raw" -compose difference -composite \
  -format "%[max] %[mean]" info:)
echo "radius $R0, ours vs ImageMagick (16-bit units): max difference ${DIFF% *}, mean ${DIFF#* }"
rm -f "$WORK/ours.raw" "$WORK/im.raw"

IM_LOAD=$(median_ms "$REPEAT" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" null:)
echo "ImageMagick reading the picture alone: ${IM_LOAD} ms"
echo
printf '%7s %14s %15s %14s %16s %13s %13s\n' radius ours_blur_ms ours_process_ms im_process_ms im_blur_ms_est \
  ratio_blur ratio_process
for r in "${RADII[@]}"; do
  OURS_BLUR=$("$BENCH" --blur-raw "$WORK/in.raw" $W $H "$r" - "$REPEAT" | awk '/^blur_ms/ { print $2 }')
  OURS_PROC=$(median_ms "$REPEAT" "$BENCH" --blur-raw "$WORK/in.raw" $W $H "$r" - 1)
  n=$REPEAT
  [ "$r" -lt 100 ] || n=1
  IM_PROC=$(median_ms "$n" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -define convolve:scale=! \
    -morphology Convolve "$(box_kernel "$r")" null:)
  awk -v r="$r" -v ob="$OURS_BLUR" -v op="$OURS_PROC" -v ip="$IM_PROC" -v il="$IM_LOAD" 'BEGIN {
    ib = ip - il; if (ib < 0) ib = 0
    printf "%7d %14.1f %15.1f %14.1f %16.1f %12.1fx %12.1fx\n", r, ob, op, ip, ib, ib / ob, ip / op }'
done
echo
echo "ours_blur_ms: the blur call alone (median); *_process_ms: whole program run, reading the picture"
echo "included; im_blur_ms_est = im_process_ms - reading alone; ratios: ImageMagick time / ours."
