#!/usr/bin/env bash
# The flow blurs and the bokeh blur against their nearest peers on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB), one run each:
#   softkirlian (defaults: walks of 49 samples along the smoothed luminance gradients)
#                                                        vs G'MIC -smooth 50 (anisotropic, amplitude 50)
#   fluidkirlian (defaults: walks of 74 samples, pulled upwards)
#                                                        vs G'MIC -smooth 75
#   bokehblur (Unschärfe 0.125: a 16-pixel stamp at scale 0.4, radius 20 at full size)
#                                                        vs ImageMagick -morphology Convolve Disk:20
#                                                           (normalised: convolve:scale=!)
# Ours: the operator call alone (median of 3 in-place runs of bench_StreakBlursBench --run-raw; the
# Kirlian glow once, for its memory), with the growth of the resident size while it ran: the flow
# blurs stay within their plane, gradient data, accumulation and walk records (source and gradient
# in one place), 32 bytes a pixel, the glow within about 1 GiB (base image, gradient data, one shared
# fixed-point glow layer and the random field), each plus 64 MiB. Peers: their whole run minus a run
# that only reads and writes the picture. Prints both times per pair; the last line is "ratio:
# N.NNx", the peers' summed time over ours.
#
# Usage: bench/streak_blurs_vs_peers.sh [BUILD_DIR | path/to/bench_StreakBlursBench]
#   default: ${BUILD_DIR:-build/release}. Needs gmic and ImageMagick.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_StreakBlursBench "${1:-${BUILD_DIR:-build/release}}"
command -v gmic >/dev/null 2>&1 || { echo "gmic not found; install gmic" >&2; exit 1; }
gmic_version() { gmic version 2>&1 | sed 's/\x1b\[[0-9;]*m//g'; }
peer_version "G'MIC" gmic_version
roomy_imagemagick_policy
limit_mb() { awk -v w=$W -v h=$H -v b="$1" 'BEGIN { printf "%.1f", w * h * b / 1048576 + 64 }'; }

"$BENCH" --make-raw "$WORK/in.raw" $W $H
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -depth 16 "$WORK/in.tif"
echo "picture: ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
IM_IO=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/io.raw")
GMIC_IO=$(wall_ms gmic -v -1 "$WORK/in.tif" -o "$WORK/io.tif,ushort")
echo "reading and writing the picture alone: ImageMagick ${IM_IO} ms, G'MIC ${GMIC_IO} ms"
echo

# ours OPERATOR REPEAT BYTES_PER_PIXEL: sets OURS and EXTRA; stops when the run grew beyond its limit.
ours() {
  local info limit
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$1" "$2" | grep -v ' ms ')
  OURS=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  EXTRA=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  limit=$(limit_mb "$3")
  if awk -v e="$EXTRA" -v l="$limit" 'BEGIN { exit !(e > l) }'; then
    echo "$1: the in-place run grew by $EXTRA MB (limit $limit MB)" >&2
    exit 1
  fi
}
ours kirlian 1 44
echo "kirlian (defaults, once): ${OURS} ms, grew by ${EXTRA} MB (limit $(limit_mb 44) MB)"
echo
printf '%-13s %-38s %10s %10s %8s %9s\n' operator peer ours_ms peer_ms ratio extra_mb
OURS_SUM=0
PEER_SUM=0
# pair OPERATOR BYTES_PER_PIXEL PEER_IO_MS LABEL COMMAND...: one row; adds to the sums.
pair() {
  local op=$1 bytes=$2 io=$3 label=$4 peer
  shift 4
  ours "$op" 3 "$bytes"
  peer=$(wall_ms "$@")
  peer=$(awk -v a="$peer" -v r="$io" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
  printf '%-13s %-38s %10.1f %10.1f %7sx %9s\n' "$op" "$label" "$OURS" "$peer" "$(ratio "$peer" "$OURS")" "$EXTRA"
  OURS_SUM=$(awk -v a="$OURS_SUM" -v b="$OURS" 'BEGIN { print a + b }')
  PEER_SUM=$(awk -v a="$PEER_SUM" -v b="$peer" 'BEGIN { print a + b }')
}
pair softkirlian 32 "$GMIC_IO" "gmic -smooth 50" \
  gmic -v -1 "$WORK/in.tif" -smooth 50,0.7,0.3,0.6,1.1,0.8,30,2,0,1 -o "$WORK/s.tif,ushort"
pair fluidkirlian 32 "$GMIC_IO" "gmic -smooth 75" \
  gmic -v -1 "$WORK/in.tif" -smooth 75,0.7,0.3,0.6,1.1,0.8,30,2,0,1 -o "$WORK/f.tif,ushort"
pair bokehblur 8 "$IM_IO" "convert -morphology Convolve Disk:20" \
  "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -define 'convolve:scale=!' -morphology Convolve Disk:20 \
  "${RAW[@]}" "rgb:$WORK/b.raw"
echo
echo "peer_ms: the peer's run minus its reading and writing alone; extra_mb: growth of our resident size"
echo "while the operator ran in place. Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "summed: ours ${OURS_SUM} ms, peers ${PEER_SUM} ms"
echo "ratio: $(ratio "$PEER_SUM" "$OURS_SUM")x"
