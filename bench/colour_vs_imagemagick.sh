#!/usr/bin/env bash
# The hue, saturation and palette operators against ImageMagick on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB), best of $RUNS (default 3) whole program runs on both sides:
#   HSL (hue +18, saturation +0.3)        vs -modulate 100,130,110 (saturation x 1.3, hue +18 degrees)
#   HueShift (every family +18 degrees)   vs -modulate 100,130,110
#   ColorPalette (every reference +0.6)   vs -modulate 100,130     (saturation alone)
#   C64 (3 x 6 cells)                     vs +dither -remap with the same 16-colour palette
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture. Our runs are in place; each reports how much its resident size grew while
# the operator ran, which must stay within 16 MB (no second picture). Prints both times per pair and,
# last, "ratio: N.NNx": ImageMagick's summed operator time over ours.
#
# Usage: bench/colour_vs_imagemagick.sh [BUILD_DIR | path/to/bench_ColourOperatorsBench]
set -euo pipefail

BENCH=${1:-${BUILD_DIR:-build/release}}
[ -d "$BENCH" ] && BENCH="$BENCH/bench/bench_ColourOperatorsBench"
if [ ! -x "$BENCH" ]; then
  echo "bench program not found: $BENCH (build the target bench_ColourOperatorsBench first)" >&2
  exit 1
fi
W=6000
H=4000
runs=${RUNS:-3}

source "$(dirname "$0")/imagemagick.sh"
source "$(dirname "$0")/timing.sh"
peer_version ImageMagick "$CONVERT" -version

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
RAW=(-size ${W}x${H} -depth 16 -endian LSB)
"$BENCH" --make-raw "$WORK/in.raw" $W $H

# The C64 palette as a 16 x 1 picture for -remap.
PALETTE=(0,0,0 255,255,255 104,55,43 112,164,178 111,61,134 88,141,67 53,40,121 184,199,111
         111,79,37 67,57,0 154,103,89 68,68,68 108,108,108 154,210,132 108,94,181 149,149,149)
SWATCHES=()
for c in "${PALETTE[@]}"; do SWATCHES+=("xc:rgb($c)"); done
"$CONVERT" -size 1x1 "${SWATCHES[@]}" +append "$WORK/palette.png"

echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
IM_IO=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/im.raw")
echo "ImageMagick reading and writing the picture alone: ${IM_IO} s"
printf '%-9s %9s %9s %11s %11s %8s %9s  %s\n' operator ours_s im_s ours_op_ms im_op_ms ratio extra_mb \
  "ImageMagick side"
ours_total=0
im_total=0
ours_proc=0
im_proc=0
pair() {
  local op=$1
  shift
  local ours im info run_ms extra im_op
  ours=$(best_time "$WORK/ours.raw" "$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 1 "$WORK/ours.raw")
  im=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "$@" "${RAW[@]}" "rgb:$WORK/im.raw")
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 3)
  run_ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  if awk -v e="$extra" 'BEGIN { exit !(e > 16) }'; then
    echo "$op: the in-place run grew by $extra MB (more than 16 MB)" >&2
    exit 1
  fi
  im_op=$(awk -v a="$im" -v b="$IM_IO" 'BEGIN { d = (a - b) * 1000; printf "%.1f", (d > 0 ? d : 0) }')
  printf '%-9s %9s %9s %11s %11s %7sx %9s  %s\n' "$op" "$ours" "$im" "$run_ms" "$im_op" "$(ratio "$im_op" "$run_ms")" \
    "$extra" "$*"
  ours_total=$(awk -v a="$ours_total" -v b="$run_ms" 'BEGIN { print a + b }')
  im_total=$(awk -v a="$im_total" -v b="$im_op" 'BEGIN { print a + b }')
  ours_proc=$(awk -v a="$ours_proc" -v b="$ours" 'BEGIN { print a + b }')
  im_proc=$(awk -v a="$im_proc" -v b="$im" 'BEGIN { print a + b }')
}
pair hsl -modulate 100,130,110
pair hueshift -modulate 100,130,110
pair palette -modulate 100,130
pair c64 +dither -remap "$WORK/palette.png"
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_op_ms: ImageMagick's run minus reading and writing; extra_mb: growth of"
echo "our resident size while the operator ran in place (limit 16 MB)."
echo "whole runs summed: ours ${ours_proc} s, ImageMagick ${im_proc} s ($(ratio "$im_proc" "$ours_proc")x)"
echo "operators summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
