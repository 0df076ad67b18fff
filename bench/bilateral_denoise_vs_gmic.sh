#!/usr/bin/env bash
# The variance denoise and the flat-area denoise against their nearest peers on the same 24-megapixel
# picture (6000 x 4000, 16-bit RGB made from the atrium radiance map with noise of 6 8-bit steps), one
# run each:
#   variance at r = 25 ("Radius" 1 at quality 0.5, step 1: about 2,500 samples a pixel, "Schärfe"
#     0.25)  vs G'MIC -bilateral 25,5%  (spatial standard deviation 25, range 5 %)
#   flatten at its defaults ("Radius" 1: r 24 on a step of 3, "Intensität" 0.75)
#     vs ImageMagick's mean of a 49 x 49 box, as two passes of 49 (the same values within one 16-bit
#     level as -statistic Mean 49x49, which takes hours at this size)
# each at every hardware thread and at one thread (BRELVIO_BENCH_THREADS=1), the peers as they come.
# Then the iterative denoise at its defaults alone. Ours: the operator call alone (median of REPEAT
# in-place runs, default 1) with the growth of the resident size while it ran, in pictures; peers:
# their whole run minus a run that only reads and writes the picture. The last line is
# "ratio: N.NNx", the smaller of the two peers' times over ours at every thread (goal 3x).
#
# Usage: bench/bilateral_denoise_vs_gmic.sh [BUILD_DIR | path/to/bench_RadiusDenoiseBench]
#   Needs G'MIC (Debian package gmic) and ImageMagick (scripts/install-deps.sh bench).
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_RadiusDenoiseBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
gmic_peer
REPEAT=${REPEAT:-1}

noisy_atrium_raw
PICTURE_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", w * h * 6 / 1048576 }')
echo "picture: ${W} x ${H} 16-bit RGB (${PICTURE_MB} MB); $(nproc) hardware threads"

GMIC_IO=$(wall_ms gmic -v -1 "$PICTURE" -o "$WORK/io.tif,ushort")
IM_IO=$(wall_ms "$CONVERT" "$PICTURE" "$WORK/io.tif")
echo "reading and writing the picture alone: G'MIC ${GMIC_IO} ms, ImageMagick ${IM_IO} ms"
echo

# ours OPERATOR THREADS: prints "run_ms extra_pictures".
ours() {
  local info
  info=$(BRELVIO_BENCH_THREADS=$2 "$BENCH" --run-raw "$WORK/in.raw" $W $H "$1" "$REPEAT")
  awk -v p="$PICTURE_MB" '/^run_ms/ { t = $2 } /^extra_mb/ { e = $2 } END { printf "%s %.2f", t, e / p }' <<<"$info"
}
# peer IO LABEL COMMAND...: the peer's operator time in ms (its run less IO).
peer() {
  local io=$1 t
  shift
  t=$(wall_ms "$@")
  awk -v a="$t" -v r="$io" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }'
}

printf '%-10s %-28s %8s %11s %11s %8s %16s  %s\n' operator peer threads ours_ms peer_ms ratio extra/picture load
RATIOS=()
row() {
  local op=$1 label=$2 peer_ms=$3 threads=$4 ms extra r
  read -r ms extra <<<"$(ours "$op" "$threads")"
  r=$(ratio "$peer_ms" "$ms")
  printf '%-10s %-28s %8s %11.1f %11.1f %7sx %16s  %s\n' "$op" "$label" "$threads" "$ms" "$peer_ms" "$r" "$extra" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  [ "$threads" = 1 ] || RATIOS+=("$r")
}
G=$(peer "$GMIC_IO" gmic -v -1 "$PICTURE" -bilateral 25,5% -o "$WORK/g.tif,ushort")
row variance "gmic -bilateral 25,5%" "$G" "$(nproc)"
row variance "gmic -bilateral 25,5%" "$G" 1
ONES=$(printf '1%.0s,' {1..49})
ONES=${ONES%,}
M=$(peer "$IM_IO" "$CONVERT" "$PICTURE" -define convolve:scale='!' -morphology Convolve "49x1:$ONES" \
  -morphology Convolve "1x49:$ONES" "$WORK/m.tif")
row flatten "convert box mean 49x49" "$M" "$(nproc)"
row flatten "convert box mean 49x49" "$M" 1
echo
read -r ms extra <<<"$(ours iterative "$(nproc)")"
printf '%-10s %-28s %8s %11.1f %11s %8s %16s  %s\n' iterative "(no peer)" "$(nproc)" "$ms" - - "$extra" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "ours_ms: the operator call alone (median of $REPEAT); peer_ms: the peer's run minus reading and writing;"
echo "extra/picture: growth of our resident size while the operator ran in place, in pictures (goal: below 4)."
printf 'ratio: %sx\n' "$(printf '%s\n' "${RATIOS[@]}" | sort -g | head -1)"
