#!/usr/bin/env bash
# The median, the dilation and the dither against their nearest ImageMagick operations on the same
# 24-megapixel picture (6000 x 4000, 16-bit RGB TIFF made from the atrium radiance map), one run each:
#   DeNoiseMedian ("Entrauschen (Median)" at its default weight 0.5, a 3 x 3 median per channel)
#     vs -statistic Median 3x3
#   Dilate ("Dilatation" at its defaults: two passes of the 3 x 3 brighter-neighbour mean)
#     vs -morphology Dilate Square:1
#   DitherFS ("Dither (Floyd Steinberg)" at its default 0.5: about 77 levels, sequential)
#     vs -dither FloydSteinberg -posterize 77
# Ours: the operator call alone as bench_EnhanceSharpenBench --run times it (in place), with the
# peak resident memory of the call beyond the loaded picture (goal: below 2.5 pictures). ImageMagick:
# the whole convert run minus a run that only reads the picture. Then the median on the OpenCL CPU
# device against the CPU code (bench_OpenCLKernelsBench, whole picture, upload and read-back
# included). The last line is "ratio: N.NNx", the smaller of the median's and the dilation's ratios
# (ImageMagick / ours; goal 3x; the dither's goal is to be on par).
#
# Usage: bench/median_morphology_vs_imagemagick.sh [BUILD_DIR | path/to/bench_EnhanceSharpenBench] [PICTURE.tif]
#   default: ${BUILD_DIR:-build/release}; without a picture one is made with ../shared/tools/make_bracket.py.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_EnhanceSharpenBench "${1:-${BUILD_DIR:-build/release}}"
atrium_picture "${2:-}"

picture_baseline
printf '%-14s %-38s %10s %10s %9s %16s\n' operator imagemagick ours_ms im_ms ratio extra_peak/picture
GOAL_RATIOS=()
for pair in "DeNoiseMedian|-statistic Median 3x3" "Dilate|-morphology Dilate Square:1" \
  "DitherFS|-dither FloydSteinberg -posterize 77"; do
  compare_operator "${pair%%|*}" "${pair#*|}" '%-14s %-38s %10.1f %10.1f %8sx %16s\n'
  [ "${pair%%|*}" = DitherFS ] || GOAL_RATIOS+=("$R")
done
echo
DEVICE_BENCH="$(dirname "$BENCH")/bench_OpenCLKernelsBench"
if [ -x "$DEVICE_BENCH" ]; then
  "$DEVICE_BENCH" --benchmark_filter='BM_DeNoiseMedian/(CPU|OpenCL)/' --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"BM_DeNoiseMedian/ { gsub(/"/, "", $1); t[$1] = $3; err[$1] = $9 }
      END {
        c = t["BM_DeNoiseMedian/CPU/real_time"]; d = t["BM_DeNoiseMedian/OpenCL/real_time"]
        if (c == "" || d == "" || err["BM_DeNoiseMedian/OpenCL/real_time"] != "")
          print "median on the OpenCL CPU device: not measured (no device)"
        else
          printf "median through the kernel runner: CPU %.1f ms, OpenCL CPU device %.1f ms (device time %.2fx the CPU time)\n", c, d, d / c
      }'
else
  echo "median on the OpenCL CPU device: not measured (build bench_OpenCLKernelsBench)"
fi
echo "im_ms: the convert run minus reading alone; extra_peak/picture: the operator call's peak resident"
echo "memory beyond the loaded picture, in pictures (goal: below 2.5)."
printf 'ratio: %sx\n' "$(printf '%s\n' "${GOAL_RATIOS[@]}" | sort -g | head -1)"
