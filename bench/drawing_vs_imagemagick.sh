#!/usr/bin/env bash
# The drawing and colour-reduction looks against ImageMagick on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB), best of $RUNS (default 3) whole program runs on both sides:
#   PencilPaint at its defaults   vs -charcoal 2
#   ComicPaint at its defaults    vs -sketch 0x20+120
#   Posterize at 8 levels         vs -posterize 8
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture, timed just before it (the machine's load moves). Debian's ImageMagick
# policy allows 256 MiB of memory and 1 GiB of disk cache: a 16-bit 24 MP picture then goes to the
# disk cache (-charcoal takes minutes) or fails (a failed -sketch still writes its input unchanged),
# so ImageMagick runs here under a policy of its own with 8 GiB of memory. Each of our runs reports how much its resident size grew while the
# operator ran in place (pencil: its 48 MB luminance plane; comic: plane and the 144 MB source copy
# of an in-place run). The pencil's OpenCL kernel on the OpenCL CPU device (PoCL) is timed once.
# Prints both times per pair and, last, "ratio: N.NNx": ImageMagick's -charcoal time over our
# pencil's (ours faster above 1).
#
# Usage: bench/drawing_vs_imagemagick.sh [BUILD_DIR | path/to/bench_DrawingLooksBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_DrawingLooksBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-3}
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
roomy_imagemagick_policy

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %9s %9s %8s %11s %11s %8s %9s  %s\n' operator ours_s im_s im_io_s ours_op_ms im_op_ms ratio \
  extra_mb "ImageMagick side"
pencil_ratio=""
pair() {
  local op=$1
  shift
  local ours im io info run_ms extra im_op r
  ours=$(best_time "$WORK/ours.raw" "$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 1 "$WORK/ours.raw")
  io=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/im.raw")
  im=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "$@" "${RAW[@]}" "rgb:$WORK/im.raw")
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 3)
  run_ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  im_op=$(awk -v a="$im" -v b="$io" 'BEGIN { d = (a - b) * 1000; printf "%.1f", (d > 0 ? d : 0) }')
  r=$(ratio "$im_op" "$run_ms")
  printf '%-10s %9s %9s %8s %11s %11s %7sx %9s  %s\n' "$op" "$ours" "$im" "$io" "$run_ms" "$im_op" "$r" "$extra" \
    "$*"
  [ "$op" = pencil ] && pencil_ratio=$r
  return 0
}
pair pencil -charcoal 2
pair comic -sketch 0x20+120
pair posterize -posterize 8
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
if info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H pencil-opencl 1 2>/dev/null); then
  echo "pencil on the OpenCL CPU device: $(awk '/^run_ms/ { print $2 }' <<<"$info") ms (one run, device set up before)"
else
  echo "pencil on the OpenCL CPU device: not timed (no OpenCL CPU device)"
fi
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_io_s: ImageMagick reading and writing alone, just before; im_op_ms:"
echo "ImageMagick's run minus that; extra_mb: growth of our resident size while the operator ran in place."
echo "ratio: ${pencil_ratio}x"
