#!/usr/bin/env bash
# The photo mosaic against metapixel on the same 24-megapixel picture (6000 x 4000, photo-like), in
# one run:
#   ours: "Foto Mosaik" at its defaults with "Ausschnitte" 100 %: 10 x 10 cut-outs of the picture,
#         each in 5 tones and 4 orientations (2,000 tiles of 81 x 54), the best tile for every block
#   metapixel: a library of the same 2,000 tiles (the 10 x 10 cut-outs made by ImageMagick, each with
#         -gamma 4, 2, 1, 0.5, 0.25 and -flip, -flop, both) prepared at 81 x 54 by metapixel-prepare,
#         then the mosaic of the picture from that library (metapixel --metapixel, its defaults but
#         --distance=0: a tile may repeat next to itself, as ours may)
# Ours is the median of $RUNS (default 3) in-place operator calls; metapixel's mosaic and its library
# preparation are timed once each as whole runs (the picture is an 8-bit PNG for it, written before).
# The cube look is timed alone at its defaults. Prints the times, the machine's load, our memory (the mosaic image and the tile store) and, last,
# "ratio: N.NNx": metapixel's mosaic time over ours (ours faster above 1).
#
# Usage: bench/mosaic_vs_metapixel.sh [BUILD_DIR | path/to/bench_MosaicLooksBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_MosaicLooksBench "${1:-${BUILD_DIR:-build/release}}"
command -v metapixel >/dev/null && command -v metapixel-prepare >/dev/null || {
  echo "metapixel is not installed (Debian package metapixel)" >&2
  exit 1
}
runs=${RUNS:-3}
tw=81 th=54 # trunc(6000 * 0.0135), trunc(4000 * 0.0135)
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
roomy_imagemagick_policy
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -depth 8 "PNG24:$WORK/in.png"  # metapixel reads RGB PNGs only
mkdir -p "$WORK/pieces" "$WORK/tiles" "$WORK/library"
"$CONVERT" "$WORK/in.png" -crop 10x10@ +repage "$WORK/pieces/p%03d.png"
for piece in "$WORK"/pieces/*.png; do
  base=$WORK/tiles/$(basename "$piece" .png)
  args=()
  for g in 4 2 1 0.5 0.25; do
    args+=(\( -clone 0 -gamma "$g" -write "PNG24:${base}_g${g}.png" +delete \))
    args+=(\( -clone 0 -gamma "$g" -flip -write "PNG24:${base}_g${g}_m.png" +delete \))
    args+=(\( -clone 0 -gamma "$g" -flop -write "PNG24:${base}_g${g}_f.png" +delete \))
    args+=(\( -clone 0 -gamma "$g" -flip -flop -write "PNG24:${base}_g${g}_mf.png" +delete \))
  done
  "$CONVERT" "$piece" "${args[@]}" null:
done
tiles=$(ls "$WORK/tiles" | wc -l)

echo "picture: ${W} x ${H}; tiles: ${tiles} of ${tw} x ${th}; $(nproc) hardware threads"
echo "before: $(uptime)"
info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H fotomosaik "$runs" "$WORK/ours.raw")
ours_ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
echo "ours (median of $runs): ${ours_ms} ms   $(uptime)"
prep_ms=$(wall_ms metapixel-prepare --width=$tw --height=$th "$WORK/tiles" "$WORK/library")
echo "metapixel-prepare (library of ${tiles} tiles): ${prep_ms} ms   $(uptime)"
mp_ms=$(wall_ms metapixel --library="$WORK/library" --width=$tw --height=$th --distance=0 --metapixel "$WORK/in.png" \
  "$WORK/metapixel.png")
[ -s "$WORK/metapixel.png" ] || { echo "metapixel wrote no mosaic" >&2; exit 1; }
echo "metapixel --metapixel (the mosaic): ${mp_ms} ms   $(uptime)"
info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H cubify "$runs")
echo "ours, the cube look alone at its defaults (median of $runs): $(awk '/^run_ms/ { print $2 }' <<<"$info") ms" \
  "  $(uptime)"
awk -v w=$W -v h=$H -v tw=$tw -v th=$th -v x="$extra" 'BEGIN {
  printf "our memory: mosaic image %.0f MB + tile store %.0f MB (6,060 x %d x %d values); resident growth %s MB\n",
    w * h * 6 / 1e6, 6060 * tw * th * 2 / 1e6, tw, th, x }'
echo "ratio: $(ratio "$mp_ms" "$ours_ms")x"
