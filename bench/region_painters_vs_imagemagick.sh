#!/usr/bin/env bash
# The region painters and light drawing against ImageMagick on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB), one run each:
#   brush painting at its defaults (paths of up to 436 pixels)   vs -paint 4 (a 9 x 9 patch)
#   baroque painting at its defaults (patches and wax relief)    vs -paint 4
#   light drawing at its defaults (edges, 3 passes, 2 blurs of two box passes of radius 15)
#                                                                vs -edge 1 -blur 0x8 -blur 0x8
# and, without a peer, Polygonize at "Feinheit" 100 % with "Auflösen" 50 % (up to 80,000 facets and
# the merge) and the abstract painting at its defaults (25 passes).
# Ours: the operator call alone (bench_RegionPaintersBench --run-raw, in place), with the growth of
# the resident size while it ran (extra_mb) and the process's peak. ImageMagick: its whole run minus
# a run that only reads and writes the picture. Prints both times per pair; the last line is
# "ratio: N.NNx", ImageMagick's summed time over ours for the three pairs (ours faster above 1).
#
# Usage: bench/region_painters_vs_imagemagick.sh [BUILD_DIR | path/to/bench_RegionPaintersBench]
#   default: ${BUILD_DIR:-build/release}.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_RegionPaintersBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
IM_IO=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/io.raw")
echo "ImageMagick reading and writing the picture alone: ${IM_IO} ms"
echo
printf '%-11s %-34s %10s %10s %8s %9s %8s\n' operator peer ours_ms peer_ms ratio extra_mb peak_mb
OURS_SUM=0
PEER_SUM=0
# ours OPERATOR: sets OURS, EXTRA and PEAK from one in-place run.
ours() {
  local info
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$1" 1)
  OURS=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  EXTRA=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  PEAK=$(awk '/^peak_mb/ { print $2 }' <<<"$info")
}
# pair OPERATOR LABEL IMAGEMAGICK-OPTIONS...: one row; adds to the sums.
pair() {
  local op=$1 label=$2 peer
  shift 2
  ours "$op"
  peer=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "$@" "${RAW[@]}" "rgb:$WORK/peer.raw")
  peer=$(awk -v a="$peer" -v r="$IM_IO" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
  printf '%-11s %-34s %10.1f %10.1f %7sx %9s %8s\n' "$op" "$label" "$OURS" "$peer" "$(ratio "$peer" "$OURS")" "$EXTRA" \
    "$PEAK"
  OURS_SUM=$(awk -v a="$OURS_SUM" -v b="$OURS" 'BEGIN { print a + b }')
  PEER_SUM=$(awk -v a="$PEER_SUM" -v b="$peer" 'BEGIN { print a + b }')
}
alone() {
  ours "$1"
  printf '%-11s %-34s %10.1f %10s %8s %9s %8s\n' "$1" "(no peer)" "$OURS" - - "$EXTRA" "$PEAK"
}
pair brush "convert -paint 4" -paint 4
pair baroque "convert -paint 4" -paint 4
pair light "convert -edge 1 -blur 0x8 -blur 0x8" -edge 1 -blur 0x8 -blur 0x8
alone polygonize
alone abstract
echo
echo "peer_ms: ImageMagick's run minus its reading and writing alone; extra_mb: growth of our resident"
echo "size while the operator ran in place; peak_mb: our process's peak (the picture itself is 137 MiB)."
echo "load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ratio: $(ratio "$PEER_SUM" "$OURS_SUM")x"
