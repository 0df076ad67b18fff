#!/usr/bin/env bash
# Smoke and fire at their defaults against a comparable ImageMagick chain on the same 24-megapixel
# picture (the 0 EV frame of the atrium bracket, 6000 x 4000, 16-bit RGB), one run each:
#   smoke, fire  vs  convert PICTURE ( +clone -edge 1 -motion-blur 0x25+270 ) -compose screen -composite
#                    (edges smeared upwards and screened over the picture)
# Ours: the operator call alone (bench_SmokeFireBench --run-raw, in place) on every core, with the
# peak resident size and its growth while the operator ran; then 1 against 2 threads on the picture
# at a quarter of its size (3000 x 2000: a single-threaded fire at full size takes minutes).
# The peer: its whole run minus a run that only reads and writes the picture. Prints both times per
# operator; the last line is "ratio: N.NNx", the peer's summed time over ours (ours faster above 1).
#
# Usage: bench/smoke_fire_vs_imagemagick.sh [BUILD_DIR | path/to/bench_SmokeFireBench]
#   default: ${BUILD_DIR:-build/release}. Needs ImageMagick and ../shared.
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_SmokeFireBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
atrium_picture ""
"$CONVERT" "$PICTURE" -depth 16 -endian LSB "rgb:$WORK/in.raw"
echo "picture: atrium, ${W} x ${H} 16-bit RGB; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
IM_IO=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/io.raw")
echo "ImageMagick reading and writing the picture alone: ${IM_IO} ms"
echo

# ours OPERATOR [THREADS [RAW WIDTH HEIGHT]]: sets OURS (ms), PEAK and EXTRA (MB).
ours() {
  local info
  info=$(BRELVIO_BENCH_THREADS=${2:-$(nproc)} "$BENCH" --run-raw "${3:-$WORK/in.raw}" "${4:-$W}" "${5:-$H}" "$1" 1 |
    grep -v ' ms ')
  OURS=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  PEAK=$(awk '/^peak_mb/ { print $2 }' <<<"$info")
  EXTRA=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
}
PEER=$(wall_ms "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" \( +clone -edge 1 -motion-blur 0x25+270 \) \
  -compose screen -composite "${RAW[@]}" "rgb:$WORK/peer.raw")
PEER=$(awk -v a="$PEER" -v r="$IM_IO" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')

printf '%-8s %10s %10s %8s %9s %9s\n' operator ours_ms peer_ms ratio peak_mb extra_mb
OURS_SUM=0
declare -A ALL
for op in smoke fire; do
  ours "$op"
  ALL[$op]=$OURS
  printf '%-8s %10.1f %10.1f %7sx %9s %9s\n' "$op" "$OURS" "$PEER" "$(ratio "$PEER" "$OURS")" "$PEAK" "$EXTRA"
  OURS_SUM=$(awk -v a="$OURS_SUM" -v b="$OURS" 'BEGIN { print a + b }')
done
echo
"$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" -resize 3000x2000! -depth 16 -endian LSB "rgb:$WORK/quarter.raw"
printf '%-8s %12s %12s %10s   (3000 x 2000)\n' operator 1_thread_ms 2_threads_ms speedup
for op in smoke fire; do
  ours "$op" 1 "$WORK/quarter.raw" 3000 2000
  one=$OURS
  ours "$op" 2 "$WORK/quarter.raw" 3000 2000
  printf '%-8s %12.1f %12.1f %9sx\n' "$op" "$one" "$OURS" "$(ratio "$one" "$OURS")"
done
echo
echo "peer_ms: the ImageMagick chain minus its reading and writing alone; peak_mb: our resident size at"
echo "its peak, extra_mb: its growth while the operator ran. Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
PEER_SUM=$(awk -v a="$PEER" 'BEGIN { print 2 * a }')
echo "summed: ours ${OURS_SUM} ms, peer ${PEER_SUM} ms (its chain once for each operator)"
echo "ratio: $(ratio "$PEER_SUM" "$OURS_SUM")x"
