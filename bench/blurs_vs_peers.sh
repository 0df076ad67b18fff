#!/usr/bin/env bash
# The whole-picture blurs against their nearest peers on the same 24-megapixel picture (6000 x 4000,
# 16-bit RGB), one run each:
#   gausssmooth (Radius 0.1: blur size 96, four box passes of radius 24, a Gaussian of sigma
#     sqrt(4 * (49^2 - 1) / 12) = 28.3)                 vs vips gaussblur 28.3
#   radialblur (defaults: 60 samples over 0.4 * 0.3 * 0.314 rad = 2.16 degrees)
#                                                        vs ImageMagick -rotational-blur 2.16
#   dirblur (defaults: line (0.4, 0.55) to (0.6, 0.45), 316 samples over 316 pixels at -18.4 degrees)
#                                                        vs ImageMagick -motion-blur 0x105-18.4
#                                                           (its kernel reaches about 3 sigma = 316 pixels)
#   warp (defaults: rays of up to 251 samples reaching about half way to the centre)
#                                                        vs G'MIC -blur_radial 10%
# Ours: the operator call alone (median of 3 in-place runs of bench_BlursGlowsBench --run-raw), with
# the growth of the resident size while it ran, which must stay within two pictures (2 x 137 MiB)
# plus 8 MiB for tables and thread buffers. Peers: their whole run minus a run that only reads and
# writes the picture. Prints both times per pair; the last line is "ratio: N.NNx", the peers' summed
# time over ours.
#
# Usage: bench/blurs_vs_peers.sh [BUILD_DIR | path/to/bench_BlursGlowsBench]
#   default: ${BUILD_DIR:-build/release}. Needs vips (libvips-tools), gmic and ImageMagick.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_BlursGlowsBench "${1:-${BUILD_DIR:-build/release}}"
for tool in vips gmic; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found; install libvips-tools and gmic" >&2; exit 1; }
done
peer_version vips vips --version
gmic_version() { gmic version 2>&1 | sed 's/\x1b\[[0-9;]*m//g'; }
peer_version "G'MIC" gmic_version
roomy_imagemagick_policy
LIMIT_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", 2 * w * h * 6 / 1048576 + 8 }')

"$BENCH" --make-raw "$WORK/in.raw" $W $H
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -depth 16 "$WORK/in.tif"
echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
IM_IO=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/io.raw")
VIPS_IO=$(wall_ms vips copy "$WORK/in.tif" "$WORK/io.v")
GMIC_IO=$(wall_ms gmic -v -1 "$WORK/in.tif" -o "$WORK/io.tif,ushort")
echo "reading and writing the picture alone: ImageMagick ${IM_IO} ms, vips ${VIPS_IO} ms, G'MIC ${GMIC_IO} ms"
echo
printf '%-12s %-34s %10s %10s %8s %9s\n' operator peer ours_ms peer_ms ratio extra_mb
OURS_SUM=0
PEER_SUM=0
# pair OPERATOR PEER_IO_MS LABEL COMMAND...: one row; adds to the sums.
pair() {
  local op=$1 io=$2 label=$3
  shift 3
  local info ours extra peer
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 3)
  ours=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  if awk -v e="$extra" -v l="$LIMIT_MB" 'BEGIN { exit !(e > l) }'; then
    echo "$op: the in-place run grew by $extra MB (limit $LIMIT_MB MB)" >&2
    exit 1
  fi
  peer=$(wall_ms "$@")
  peer=$(awk -v a="$peer" -v r="$io" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
  printf '%-12s %-34s %10.1f %10.1f %7sx %9s\n' "$op" "$label" "$ours" "$peer" "$(ratio "$peer" "$ours")" "$extra"
  OURS_SUM=$(awk -v a="$OURS_SUM" -v b="$ours" 'BEGIN { print a + b }')
  PEER_SUM=$(awk -v a="$PEER_SUM" -v b="$peer" 'BEGIN { print a + b }')
}
pair gausssmooth "$VIPS_IO" "vips gaussblur 28.3" vips gaussblur "$WORK/in.tif" "$WORK/g.v" 28.3
pair radialblur "$IM_IO" "convert -rotational-blur 2.16" \
  "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -rotational-blur 2.16 "${RAW[@]}" "rgb:$WORK/r.raw"
pair dirblur "$IM_IO" "convert -motion-blur 0x105-18.4" \
  "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -motion-blur 0x105-18.4 "${RAW[@]}" "rgb:$WORK/d.raw"
pair warp "$GMIC_IO" "gmic -blur_radial 10%" gmic -v -1 "$WORK/in.tif" -blur_radial 10% -o "$WORK/w.tif,ushort"
echo
echo "peer_ms: the peer's run minus its reading and writing alone; extra_mb: growth of our resident size"
echo "while the operator ran in place (limit $LIMIT_MB MB). Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "summed: ours ${OURS_SUM} ms, peers ${PEER_SUM} ms"
echo "ratio: $(ratio "$PEER_SUM" "$OURS_SUM")x"
