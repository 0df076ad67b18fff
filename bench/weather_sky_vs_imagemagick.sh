#!/usr/bin/env bash
# The rain against ImageMagick on the same 24-megapixel picture (6000 x 4000, 16-bit RGB), best of
# $RUNS (default 1) whole program runs on both sides, and the snow timed alone:
#   Rain at "Dichte" and "Länge" 100 % (500,000 drops drawn one after another)
#       vs +noise Impulse followed by -motion-blur 0x12+110 (the noise smeared into slanted streaks)
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of $REPEAT in-place runs, default 1) and ImageMagick's estimated as its run minus a run
# that only reads and writes the picture, timed just before it. ImageMagick runs under a policy of its
# own with 8 GiB of memory. Each of our runs reports how much its resident size grew while the
# operator ran in place (rain and snow: their 144 MB copy). The snow's atlas is drawn by
# scripts/make_textures.py into the build tree's data folder on first use.
# Prints both times and, last, "ratio: N.NNx": ImageMagick / ours for the rain (ours faster above 1).
#
# Usage: bench/weather_sky_vs_imagemagick.sh [BUILD_DIR | path/to/bench_WeatherSkyBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_WeatherSkyBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-1}
repeat=${REPEAT:-1}
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
roomy_imagemagick_policy

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-9s %9s %9s %8s %11s %11s %8s %9s  %s\n' operator ours_s im_s im_io_s ours_op_ms im_op_ms ratio extra_mb \
  "ImageMagick side"
ours=$(best_time "$WORK/ours.raw" "$BENCH" --run-raw "$WORK/in.raw" $W $H rain 1 "$WORK/ours.raw")
io=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/im.raw")
streaks=(+noise Impulse -motion-blur 0x12+110)
im=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${streaks[@]}" "${RAW[@]}" "rgb:$WORK/im.raw")
info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H rain "$repeat")
run_ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
im_op=$(awk -v a="$im" -v b="$io" 'BEGIN { d = (a - b) * 1000; printf "%.1f", (d > 0 ? d : 0) }')
r=$(ratio "$im_op" "$run_ms")
printf '%-9s %9s %9s %8s %11s %11s %7sx %9s  %s   (load %s)\n' rain "$ours" "$im" "$io" "$run_ms" "$im_op" "$r" \
  "$extra" "${streaks[*]}" "$(cut -d' ' -f1 /proc/loadavg)"
snow=$("$BENCH" --run-raw "$WORK/in.raw" $W $H snow "$repeat")
printf '%-9s %9s %9s %8s %11s %11s %8s %9s  %s   (load %s)\n' snow - - - "$(awk '/^run_ms/ { print $2 }' <<<"$snow")" - - \
  "$(awk '/^extra_mb/ { print $2 }' <<<"$snow")" "timed alone" "$(cut -d' ' -f1 /proc/loadavg)"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_io_s: ImageMagick reading and writing alone, just before; im_op_ms:"
echo "ImageMagick's run minus that; extra_mb: growth of our resident size while the operator ran in place."
echo "ratio: ${r}x"
