#!/usr/bin/env bash
# The texture overlays and the border against ImageMagick on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB) with the same 512 x 512 texture ("2d_Fabric01.dat" of
# scripts/make_textures.py, drawn in the build tree's data folder on first use), one run each:
#   Stoffe (Feinheit 10 %, Prägung 50 %, Unschärfe 25 %)  vs composite -displace with the texture tiled
#   Flaggen (Intensität 25 %), the texture stretched     vs -compose blend 25 % with the texture resized
#   Rahmen (Rundung 40 %, Breite 5 %: 102 pixels, white) vs -bordercolor white -border 102x102
# Both sides read and write the raw picture; the operator's own time is ours measured around the
# call (median of 3 in-place runs) and ImageMagick's estimated as its run minus a run that only reads
# and writes the picture. ImageMagick runs under a policy with 8 GiB of memory. Our runs are in place;
# each reports how much its resident size grew while the operator ran, which must stay below 1.5
# times the picture (216 MB) beyond the picture and the texture. Prints both times per pair and,
# last, "ratio: N.NNx": ImageMagick's summed operator time over ours.
#
# Usage: bench/texture_overlays_vs_imagemagick.sh [BUILD_DIR | path/to/bench_TextureOverlaysBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_TextureOverlaysBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-1}
roomy_imagemagick_policy
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
TEXTURE=$(/usr/bin/python3 "$(dirname "$0")/../scripts/make_textures.py" --out "$(dirname "$BENCH")/../share/brelvio/textures" \
  --slot 4 | awk '{ print $6 }')
TEX=(-size 512x512 -depth 16 -endian LSB "rgb:$TEXTURE")

echo "picture: ${W} x ${H} 16-bit RGB; texture: $TEXTURE (512 x 512); $(nproc) hardware threads;" \
  "load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair 216 cloth '(' "${TEX[@]}" -write mpr:tex +delete -size ${W}x${H} tile:mpr:tex ')' \
  -compose displace -define compose:args=5x5 -composite
operator_pair 216 flags '(' "${TEX[@]}" -resize "${W}x${H}!" ')' -compose blend -define compose:args=25 -composite
operator_pair 216 border -bordercolor white -border 102x102
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_op_ms: ImageMagick's run minus reading and writing; extra_mb: growth of"
echo "our resident size while the operator ran in place (limit 216 MB, 1.5 pictures)."
echo "operators summed: ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
