#!/usr/bin/env bash
# The edge-preserving and focus blurs against their nearest peers on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB), one run each:
#   imagesmooth (defaults: radius 120 at step 12, Gaussian sigma 120, luminance weight 1 / (d + 5 %))
#                                                        vs G'MIC -bilateral 120,5%
#   focus (defaults: radius 187 at step 17, sigma 187, luminance weight 1 / (d + 25 %))
#                                                        vs G'MIC -bilateral 187,25%
#   bloom (defaults: radius 120 at step 12, exp(-d^2 / R^2): sigma 85, no luminance weight)
#                                                        vs G'MIC -bilateral 85,100%
#   imagesmooth5, focus5, bloom5 (radius 5, every sample of the 11 x 11 window)
#                                                        vs ImageMagick -selective-blur 5x5 (5x3.5 for the
#                                                           bloom) with the same threshold
# The peers sample their whole window (G'MIC on its bilateral grid); ours samples the engine's step
# grid of 1 + r / 11. Ours: the operator call alone (median of 3 in-place runs of bench_EdgeBlursBench
# --run-raw), with the growth of the resident size while it ran, which must stay within one picture
# (137 MiB), the 16-bit luminance plane (46 MiB) and 16 MiB for tables and thread buffers. Peers: their
# whole run minus a run that only reads and writes the picture. Prints both times per pair; the last
# line is "ratio: N.NNx", the peers' summed time over ours.
#
# Usage: bench/edge_blurs_vs_peers.sh [BUILD_DIR | path/to/bench_EdgeBlursBench]
#   default: ${BUILD_DIR:-build/release}. Needs gmic and ImageMagick.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_EdgeBlursBench "${1:-${BUILD_DIR:-build/release}}"
command -v gmic >/dev/null 2>&1 || { echo "gmic not found; install gmic" >&2; exit 1; }
gmic_version() { gmic version 2>&1 | sed 's/\x1b\[[0-9;]*m//g'; }
peer_version "G'MIC" gmic_version
roomy_imagemagick_policy
LIMIT_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", w * h * 8 / 1048576 + 16 }')

"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -depth 16 "$WORK/in.tif"
echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
IM_IO=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/io.raw")
GMIC_IO=$(wall_ms gmic -v -1 "$WORK/in.tif" -o "$WORK/io.tif,ushort")
echo "reading and writing the picture alone: ImageMagick ${IM_IO} ms, G'MIC ${GMIC_IO} ms"
echo
printf '%-13s %-34s %10s %10s %8s %9s\n' operator peer ours_ms peer_ms ratio extra_mb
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
  printf '%-13s %-34s %10.1f %10.1f %7sx %9s\n' "$op" "$label" "$ours" "$peer" "$(ratio "$peer" "$ours")" "$extra"
  OURS_SUM=$(awk -v a="$OURS_SUM" -v b="$ours" 'BEGIN { print a + b }')
  PEER_SUM=$(awk -v a="$PEER_SUM" -v b="$peer" 'BEGIN { print a + b }')
}
pair imagesmooth "$GMIC_IO" "gmic -bilateral 120,5%" gmic -v -1 "$WORK/in.tif" -bilateral 120,5% -o "$WORK/s.tif,ushort"
pair focus "$GMIC_IO" "gmic -bilateral 187,25%" gmic -v -1 "$WORK/in.tif" -bilateral 187,25% -o "$WORK/f.tif,ushort"
pair bloom "$GMIC_IO" "gmic -bilateral 85,100%" gmic -v -1 "$WORK/in.tif" -bilateral 85,100% -o "$WORK/b.tif,ushort"
pair imagesmooth5 "$IM_IO" "convert -selective-blur 5x5+5%" \
  "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -selective-blur 5x5+5% "${RAW[@]}" "rgb:$WORK/s5.raw"
pair focus5 "$IM_IO" "convert -selective-blur 5x5+25%" \
  "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -selective-blur 5x5+25% "${RAW[@]}" "rgb:$WORK/f5.raw"
pair bloom5 "$IM_IO" "convert -selective-blur 5x3.5+100%" \
  "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -selective-blur 5x3.5+100% "${RAW[@]}" "rgb:$WORK/b5.raw"
echo
echo "peer_ms: the peer's run minus its reading and writing alone; extra_mb: growth of our resident size"
echo "while the operator ran in place (limit $LIMIT_MB MB). Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "summed: ours ${OURS_SUM} ms, peers ${PEER_SUM} ms"
echo "ratio: $(ratio "$PEER_SUM" "$OURS_SUM")x"
