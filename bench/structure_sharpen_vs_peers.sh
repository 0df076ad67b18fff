#!/usr/bin/env bash
# The structure-guided sharpeners against their nearest peers on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB made from the atrium radiance map), one run each:
#   adaptive ("adaptive Bildschärfe" at its defaults: a 13-pixel window)  vs convert -adaptive-sharpen 6x2
#   motion ("Bewegungsunschärfe reduzieren" at its default line: a segment of 316 samples towards
#     300 px right and 100 px up)  vs convert -motion-blur 316x105+341.57 (the same length and direction: 18.43 degrees up)
#   shake ("Verwacklungen reduzieren" at its defaults: levels 25, 12, 6, 3, 1)
#     vs G'MIC -deblur_richardsonlucy 2 (its 50 iterations)
# then the shake reduction's time per scale level, and the contour-guided soften and HD sharpen at
# their defaults alone. Ours: the operator call alone (median of REPEAT in-place runs, default 1) with
# the growth of the resident size while it ran, in pictures; peers: their whole run minus a run that
# only reads and writes the picture. The last line is "ratio: N.NNx", the smallest of the three
# peers' times over ours (goal 3x).
#
# Usage: bench/structure_sharpen_vs_peers.sh [BUILD_DIR | path/to/bench_StructureSharpenBench]
#   Needs G'MIC (Debian package gmic) and ImageMagick (scripts/install-deps.sh bench).
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_StructureSharpenBench "${1:-${BUILD_DIR:-build/release}}"
roomy_imagemagick_policy
command -v gmic >/dev/null 2>&1 || { echo "gmic not found; install the Debian package gmic" >&2; exit 1; }
gmic_version() { gmic version 2>&1 | sed 's/\x1b\[[0-9;]*m//g'; }
peer_version "G'MIC" gmic_version
REPEAT=${REPEAT:-1}

atrium_picture ""
"$CONVERT" "$PICTURE" -depth 16 -endian LSB "rgb:$WORK/in.raw"
PICTURE_MB=$(awk -v w=$W -v h=$H 'BEGIN { printf "%.1f", w * h * 6 / 1048576 }')
echo "picture: ${W} x ${H} 16-bit RGB (${PICTURE_MB} MB); $(nproc) hardware threads"

GMIC_IO=$(wall_ms gmic -v -1 "$PICTURE" -o "$WORK/io.tif,ushort")
IM_IO=$(wall_ms "$CONVERT" "$PICTURE" "$WORK/io.tif")
echo "reading and writing the picture alone: G'MIC ${GMIC_IO} ms, ImageMagick ${IM_IO} ms"
echo

# ours OPERATOR: prints "run_ms extra_pictures".
ours() {
  local info
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$1" "$REPEAT")
  awk -v p="$PICTURE_MB" '/^run_ms/ { t = $2 } /^extra_mb/ { e = $2 } END { printf "%s %.2f", t, e / p }' <<<"$info"
}
# peer IO COMMAND...: the peer's operator time in ms (its run less IO).
peer() {
  local io=$1 t
  shift
  t=$(wall_ms "$@")
  awk -v a="$t" -v r="$io" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }'
}

printf '%-10s %-36s %11s %11s %8s %16s  %s\n' operator peer ours_ms peer_ms ratio extra/picture load
RATIOS=()
row() {
  local op=$1 label=$2 peer_ms=$3 ms extra r
  read -r ms extra <<<"$(ours "$op")"
  r=$(ratio "$peer_ms" "$ms")
  printf '%-10s %-36s %11.1f %11.1f %7sx %16s  %s\n' "$op" "$label" "$ms" "$peer_ms" "$r" "$extra" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  RATIOS+=("$r")
}
A=$(peer "$IM_IO" "$CONVERT" "$PICTURE" -adaptive-sharpen 6x2 "$WORK/a.tif")
row adaptive "convert -adaptive-sharpen 6x2" "$A"
M=$(peer "$IM_IO" "$CONVERT" "$PICTURE" -motion-blur 316x105+341.57 "$WORK/m.tif")
row motion "convert -motion-blur 316x105+341.57" "$M"
G=$(peer "$GMIC_IO" gmic -v -1 "$PICTURE" -deblur_richardsonlucy 2 -o "$WORK/g.tif,ushort")
row shake "gmic -deblur_richardsonlucy 2" "$G"
echo
echo "shake reduction per scale level (load $(cut -d' ' -f1-3 /proc/loadavg)):"
"$BENCH" --shake-levels "$WORK/in.raw" $W $H | grep -E "^(level|run_ms) " | sed 's/^/  /'
echo
for op in soften hdsharpen; do
  read -r ms extra <<<"$(ours "$op")"
  printf '%-10s %-36s %11.1f %11s %8s %16s  %s\n' "$op" "(no peer)" "$ms" - - "$extra" "$(cut -d' ' -f1-3 /proc/loadavg)"
done
echo
echo "ours_ms: the operator call alone (median of $REPEAT); peer_ms: the peer's run minus reading and writing;"
echo "extra/picture: growth of our resident size while the operator ran in place, in pictures (goal: below 4)."
printf 'ratio: %sx\n' "$(printf '%s\n' "${RATIOS[@]}" | sort -g | head -1)"
