#!/usr/bin/env bash
# Our rotation, perspective correction and lens correction against ImageMagick's -distort on the
# same 24-megapixel picture (6000 x 4000, 16-bit RGB, raw file in and raw file out for both), in
# one run. Both sides are timed as whole program runs (the best of REPEAT, default 3) and by their
# mapping alone: our operator call, and ImageMagick's run less a run that only reads and writes the
# picture. Prints both per pair, the peak memory of our run above the picture itself, and last
# "ratio: N.NNx", the summed mapping times of ImageMagick over ours.
#
# The pairs, both sides with bilinear sampling and black outside the picture:
#   rotate30:    ours MP_calcPixelRotate at 30 degrees clockwise   | -distort SRT 30
#   perspective: ours MP_calcPixelPerspective, "Vertikal" at 0     | -distort Perspective, the corners
#                (top narrower, bottom wider)                      |  moved as ours moves them
#   lens:        ours MP_calcPixelLensCorrection, "Stärke" 0.25    | -distort Barrel "0 0 -0.05 1.05"
# ImageMagick: -virtual-pixel black -interpolate bilinear -filter point (direct bilinear lookup
# instead of its slower elliptical averaging, so both do the same work per pixel).
#
# Usage: bench/geometry_vs_imagemagick.sh [BUILD_DIR | path/to/bench_GeometryBench]
#   default: ${BUILD_DIR:-build/release}, the build folder whose bench/bench_GeometryBench runs.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_GeometryBench "${1:-${BUILD_DIR:-build/release}}"
REPEAT=${REPEAT:-3}
IM=(-virtual-pixel black -interpolate bilinear -filter point)

# Perspective: where our operator puts the source corners at "Vertikal" 0 (V = 0.5, centre in the
# middle): the top row's span starts at x with x - (x - cx) ln(0.75) = 0, the bottom row's at
# x - (x - cx) ln(1.25) = 0; rows stay where they are at the top and bottom edges to within a few
# pixels.
read -r TOPX BOTX < <(awk -v w=$W 'BEGIN { cx = w / 2; u = log(0.75); v = log(1.25)
  printf "%.1f %.1f\n", -u * cx / (1 - u), -v * cx / (1 - v) }')
PERSPECTIVE="0,0 $TOPX,0  $W,0 $(awk -v w=$W -v t=$TOPX 'BEGIN { print w - t }'),0  0,$H $BOTX,$H  $W,$H $(awk -v w=$W -v b=$BOTX 'BEGIN { print w - b }'),$H"

echo "picture: ${W} x ${H} 16-bit RGB; ours: $BENCH ($(nproc) hardware threads); ImageMagick: $CONVERT"
echo "machine load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
"$BENCH" --make-raw "$WORK/in.raw" $W $H
PICTURE_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", w * h * 6 / 1048576 }')

runs=$REPEAT
im_run() {
  case "$1" in
    rotate30) "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${IM[@]}" -distort SRT 30 "${RAW[@]}" "rgb:$2" ;;
    perspective) "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${IM[@]}" -distort Perspective "$PERSPECTIVE" \
                   "${RAW[@]}" "rgb:$2" ;;
    lens) "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${IM[@]}" -distort Barrel "0 0 -0.05 1.05" "${RAW[@]}" "rgb:$2" ;;
  esac
}

# ImageMagick's reading and writing alone, to take out of its runs: what remains is its mapping.
IM_IO=$(best_time "$WORK/copy.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/copy.raw")
echo "ImageMagick reading and writing the picture alone: ${IM_IO} s"
echo
printf '%-12s %9s %9s %11s %13s %13s %8s %8s\n' pair ours_run_s im_run_s ours_map_ms im_map_ms_est extra_mem_mb \
  run_x map_x
OURS_SUM=0
IM_SUM=0
for pair in rotate30 perspective lens; do
  OURS=$(best_time "$WORK/ours.raw" "$BENCH" --run-raw "$pair" "$WORK/in.raw" $W $H "$WORK/ours.raw")
  # Our mapping alone: the best kernel time of REPEAT runs, with the peak memory of that run.
  read -r KERNEL_MS PEAK_MB < <(for ((r = 0; r < REPEAT; ++r)); do
      "$BENCH" --run-raw "$pair" "$WORK/in.raw" $W $H - |
        awk '/^kernel_ms/ { k = $2 } /^peak_rss_mb/ { p = $2 } END { print k, p }'
    done | sort -n | head -n 1)
  IMT=$(best_time "$WORK/im.raw" im_run "$pair" "$WORK/im.raw")
  IM_MAP=$(awk -v t="$IMT" -v io="$IM_IO" 'BEGIN { m = (t - io) * 1000; printf "%.1f", (m > 0 ? m : 0) }')
  EXTRA=$(awk -v p="$PEAK_MB" -v m="$PICTURE_MB" 'BEGIN { printf "%.1f", p - m }')
  printf '%-12s %9s %9s %11s %13s %13s %7sx %7sx\n' "$pair" "$OURS" "$IMT" "$KERNEL_MS" "$IM_MAP" "$EXTRA" \
    "$(ratio "$IMT" "$OURS")" "$(ratio "$IM_MAP" "$KERNEL_MS")"
  OURS_SUM=$(awk -v a="$OURS_SUM" -v b="$KERNEL_MS" 'BEGIN { print a + b }')
  IM_SUM=$(awk -v a="$IM_SUM" -v b="$IM_MAP" 'BEGIN { print a + b }')
done
echo
echo "*_run_s: whole program runs, raw file in and out (run_x: ImageMagick / ours); ours_map_ms: our"
echo "operator call alone; im_map_ms_est: ImageMagick's run less its reading and writing alone (map_x)."
echo "extra_mem_mb: our peak resident memory above the picture (${PICTURE_MB} MB): the private copy of"
echo "the in-place run and the program itself."
echo "summed mapping times: ours ${OURS_SUM} ms, ImageMagick ${IM_SUM} ms"
echo "machine load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ratio: $(ratio "$IM_SUM" "$OURS_SUM")x"
