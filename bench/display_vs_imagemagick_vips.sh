#!/usr/bin/env bash
# The display path: a 6000 x 4000 16-bit RGB picture to the 1224 x 816 8-bit display picture.
# Ours: area-average rescale on the pool and the conversion to display pixels.
# Peers on the same picture: ImageMagick "-filter Box -resize" and "vips resize".
#
# Like with like, in memory: our rescale (median of REPEAT runs on a picture in memory) against
# ImageMagick's own timing of the same resize, "-bench", on its pixel cache format (.mpc, mapped
# into memory, so nothing is decoded) written to "null:" (nothing is encoded). ImageMagick repeats
# the bench for 1 .. N threads; its fastest thread count counts. Target: at least 10x.
# vips has no in-memory timing on the command line (its Python binding is not packaged for Debian
# 12), so it enters the second figure only: whole processes, ours on the raw file against the
# faster peer on the input it reads fastest (ImageMagick: raw RGB; vips: its own .v format).
#
# Usage: bench/display_vs_imagemagick_vips.sh [BUILD_DIR]   (default: $BUILD_DIR, else build/release)
#   REPEAT (default 5): runs per measurement; the in-memory time is the median, process times the best.
set -euo pipefail

BUILD=${1:-${BUILD_DIR:-build/release}}
DISPLAY_BENCH=$BUILD/bench/bench_DisplayBench
MAKER=$BUILD/bench/bench_BlurBench
REPEAT=${REPEAT:-5}
W=6000 H=4000 DW=1224 DH=816
for p in "$DISPLAY_BENCH" "$MAKER"; do
  [ -x "$p" ] || { echo "bench program not found: $p (build the bench targets first)" >&2; exit 1; }
done
if ! command -v convert >/dev/null 2>&1 || ! command -v vips >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    apt-get install -y -qq --no-install-recommends imagemagick libvips-tools >/dev/null
  else
    echo "install the Debian packages imagemagick and libvips-tools" >&2
    exit 1
  fi
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
peer_version ImageMagick convert -version
peer_version vips vips --version
runs=$REPEAT

"$MAKER" --make-raw "$WORK/in.raw" $W $H
RAW=(-size ${W}x${H} -depth 16 -endian LSB)
convert "${RAW[@]}" "rgb:$WORK/in.raw" "$WORK/in.tif"
convert "${RAW[@]}" "rgb:$WORK/in.raw" "$WORK/in.mpc"
vips copy "$WORK/in.tif" "$WORK/in.v"
SCALE=$(awk -v a=$DW -v b=$W 'BEGIN { printf "%.6f", a / b }')

OURS_MEM=$("$DISPLAY_BENCH" --display-raw "$WORK/in.raw" $W $H "$WORK/ours.rgb" $DW $DH "$REPEAT" |
  awk '/^display_ms/ { print $2 }')
ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }
OURS_PROC=$(ms "$(best_time "$WORK/ours.rgb" "$DISPLAY_BENCH" --display-raw "$WORK/in.raw" $W $H "$WORK/ours.rgb" $DW $DH 1)")
IM=$(ms "$(best_time "$WORK/im.rgb" convert "${RAW[@]}" "rgb:$WORK/in.raw" -filter Box -resize ${DW}x${DH}! \
  -depth 8 "rgb:$WORK/im.rgb")")
VIPS=$(ms "$(best_time "$WORK/vips.v" vips resize "$WORK/in.v" "$WORK/vips.v" "$SCALE")")
# "Performance[N]: Ki X.XXXips ..." per thread count N: the fastest thread count counts.
IM_MEM=$(convert -bench "$REPEAT" "$WORK/in.mpc" -filter Box -resize ${DW}x${DH}! -depth 8 null: 2>&1 |
  awk '/^ *Performance\[/ && match($0, /[0-9.]+ips/) { v = substr($0, RSTART, RLENGTH - 3) + 0; if (v > best) best = v }
       END { if (best > 0) printf "%.1f", 1000 / best }')
[ -n "$IM_MEM" ] || { echo "no timing from convert -bench" >&2; exit 1; }
FASTEST=$(awk -v a="$IM" -v b="$VIPS" 'BEGIN { print (a < b ? a : b) }')

echo "picture ${W} x ${H} 16-bit RGB -> ${DW} x ${DH} 8-bit; $(nproc) hardware threads; $REPEAT runs each"
echo "ours (in memory):              ${OURS_MEM} ms"
echo "ImageMagick -bench (in memory): ${IM_MEM} ms"
echo "ours (whole process):          ${OURS_PROC} ms"
echo "ImageMagick (process):         ${IM} ms"
echo "vips resize (process):         ${VIPS} ms"
awk -v i="$IM_MEM" -v f="$FASTEST" -v m="$OURS_MEM" -v p="$OURS_PROC" 'BEGIN {
  printf "ratio: %.2fx (ImageMagick in memory / ours in memory; target at least 10x)\n", i / m
  printf "ratio: %.2fx (faster peer process / ours process)\n", f / p
  print (i / m >= 10 ? "target met" : "target NOT met") }'
