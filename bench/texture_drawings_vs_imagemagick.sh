#!/usr/bin/env bash
# The texture drawings against ImageMagick on the same 24-megapixel picture (6000 x 4000, 16-bit RGB),
# best of $RUNS (default 1) whole program runs on both sides:
#   Hatching at "Dichte" 100 % (2.5 million strokes)   vs -sketch 0x20+120
#   ChalkPaint at its defaults (paper 1)              vs -charcoal 2
#   Paintbrush at its defaults (brush 1, 52 layers)   vs -paint 16
# -paint 16 paints over neighbourhoods of the size of our smallest stamps: at the defaults the 52
# layers' stamps shrink from a half size of 76 pixels to one of 16 (first and last layer).
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of $REPEAT in-place runs, default 1) and ImageMagick's estimated as its run minus a run
# that only reads and writes the picture, timed just before it. ImageMagick runs under a policy of its
# own with 8 GiB of memory (Debian's 256 MiB would send the picture to the disk cache). Each of our runs
# reports how much its resident size grew while the operator ran in place (chalk: two RGB pictures and
# two planes, about 384 MB; hatching: its 144 MB copy; brush strokes: its 144 MB canvas). The texture
# files are drawn by scripts/make_textures.py into the build tree's data folder on first use.
# Prints both times per pair and, last, "ratio: N.NNx": the smallest of the three ratios ImageMagick /
# ours (ours faster above 1).
#
# Usage: bench/texture_drawings_vs_imagemagick.sh [BUILD_DIR | path/to/bench_TextureDrawingsBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_TextureDrawingsBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-1}
repeat=${REPEAT:-1}
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
roomy_imagemagick_policy

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-13s %9s %9s %8s %11s %11s %8s %9s  %s\n' operator ours_s im_s im_io_s ours_op_ms im_op_ms ratio \
  extra_mb "ImageMagick side"
smallest=""
pair() {
  local op=$1
  shift
  local ours im io info run_ms extra im_op r
  ours=$(best_time "$WORK/ours.raw" "$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 1 "$WORK/ours.raw")
  io=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/im.raw")
  im=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "$@" "${RAW[@]}" "rgb:$WORK/im.raw")
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" "$repeat")
  run_ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  im_op=$(awk -v a="$im" -v b="$io" 'BEGIN { d = (a - b) * 1000; printf "%.1f", (d > 0 ? d : 0) }')
  r=$(ratio "$im_op" "$run_ms")
  printf '%-13s %9s %9s %8s %11s %11s %7sx %9s  %s   (load %s)\n' "$op" "$ours" "$im" "$io" "$run_ms" "$im_op" "$r" \
    "$extra" "$*" "$(cut -d' ' -f1 /proc/loadavg)"
  if [ -z "$smallest" ] || awk -v a="$r" -v b="$smallest" 'BEGIN { exit !(a < b) }'; then smallest=$r; fi
  return 0
}
pair hatching -sketch 0x20+120
pair chalk -charcoal 2
pair brushstrokes -paint 16
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_io_s: ImageMagick reading and writing alone, just before; im_op_ms:"
echo "ImageMagick's run minus that; extra_mb: growth of our resident size while the operator ran in place."
echo "ratio: ${smallest}x"
