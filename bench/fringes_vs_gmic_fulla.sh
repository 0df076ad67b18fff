#!/usr/bin/env bash
# The colour-fringe operators against their nearest peers on the same 24-megapixel picture (6000 x
# 4000, 16-bit RGB TIFF made from the atrium radiance map), one run each:
#   LocalWhitebalance (defaults: radius 0.5 -> 125 px at quality 0.5, step 12, radius 120)
#     vs G'MIC -bilateral 120,10%  (the same spatial radius as its standard deviation)
#   ChromaticAberration (defaults: radius 0.4 -> 6 px at quality 0.5, "Schärfe" 0.5)
#     vs G'MIC -bilateral 6,5%
#   ChromaticZoom (green k = +0.009, red k = -0.004, zoom z = 1 + 0.015 x 0.36, centre in the middle)
#     vs fulla --green/--red with the same radial coefficients (fulla's a:b:c:d scale a radius r, the
#     distance over half the shorter side, by a r^3 + b r^2 + c r + d: green c = k (r / rho) / z and
#     d = 1 / z; red, applied on top of green, the difference of the two coefficients)
# Ours: the operator call alone as bench_ColourFringesBench --run times it (in place), with the peak
# resident memory of the call beyond the loaded picture. Peers: their whole run minus a run that only
# reads and writes the picture (G'MIC: -o alone; fulla: the identity coefficients). Prints both times
# per pair; the last line is "ratio: N.NNx", the peers' summed time over ours.
#
# Usage: bench/fringes_vs_gmic_fulla.sh [BUILD_DIR | path/to/bench_ColourFringesBench] [PICTURE.tif]
#   default: ${BUILD_DIR:-build/release}; without a picture one is made with ../shared/tools/make_bracket.py.
#   Needs the Debian packages gmic and hugin-tools (scripts/install-deps.sh bench).
set -euo pipefail

BENCH=${1:-${BUILD_DIR:-build/release}}
[ -d "$BENCH" ] && BENCH="$BENCH/bench/bench_ColourFringesBench"
if [ ! -x "$BENCH" ]; then
  echo "bench program not found: $BENCH (build the target bench_ColourFringesBench first)" >&2
  exit 1
fi
for tool in gmic fulla; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found; install gmic and hugin-tools" >&2; exit 1; }
done
source "$(dirname "$0")/timing.sh"
gmic_version() { gmic version 2>&1 | sed 's/\x1b\[[0-9;]*m//g'; }
peer_version "G'MIC" gmic_version
peer_version fulla fulla --help

W=6000
H=4000
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PICTURE=${2:-$(atrium_frame "$WORK/bracket" $W $H)}

# fulla's coefficients for ours: r = distance / (min(W, H) / 2), rho = distance / sqrt(W^2 + H^2).
Z=$(awk 'BEGIN { printf "%.6f", 1 + 0.015 * 0.36 }')
fulla_c() { awk -v k="$1" -v z="$2" -v w=$W -v h=$H 'BEGIN { printf "%.6f", k * (h / 2) / sqrt(w * w + h * h) / z }'; }
D=$(awk -v z="$Z" 'BEGIN { printf "%.6f", 1 / z }')
GREEN="0:0:$(fulla_c 0.009 "$Z"):$D"
RED="0:0:$(fulla_c -0.013 1):1"

echo "picture: $PICTURE (${W} x ${H}, 16-bit RGB); ours: $BENCH; $(nproc) hardware threads;" \
  "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
GMIC_IO=$(wall_ms gmic -v -1 "$PICTURE" -o "$WORK/io.tif,ushort")
FULLA_IO=$(wall_ms fulla --dont-rescale --green=0:0:0:1 --output="$WORK/fio.tif" "$PICTURE")
echo "reading and writing the picture alone: G'MIC ${GMIC_IO} ms, fulla ${FULLA_IO} ms"
echo
printf '%-20s %-44s %10s %10s %8s %16s\n' operator peer ours_ms peer_ms ratio extra_peak/picture
OURS_SUM=0
PEER_SUM=0
pair() {
  local op=$1 io=$2 label=$3
  shift 3
  local out ours peak pic peer peer_op
  out=$("$BENCH" --run "$op" "$PICTURE" 2>/dev/null)
  ours=$(awk '/^op_ms/ { print $2 }' <<<"$out")
  peak=$(awk '/^extra_peak_mb/ { print $2 }' <<<"$out")
  pic=$(awk '/^picture_mb/ { print $2 }' <<<"$out")
  peer=$(wall_ms "$@")
  peer_op=$(awk -v a="$peer" -v r="$io" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
  printf '%-20s %-44s %10.1f %10.1f %7sx %16s\n' "$op" "$label" "$ours" "$peer_op" "$(ratio "$peer_op" "$ours")" \
    "$(awk -v p="$peak" -v q="$pic" 'BEGIN { printf "%.2f", p / q }')"
  OURS_SUM=$(awk -v a="$OURS_SUM" -v b="$ours" 'BEGIN { print a + b }')
  PEER_SUM=$(awk -v a="$PEER_SUM" -v b="$peer_op" 'BEGIN { print a + b }')
}
pair LocalWhitebalance "$GMIC_IO" "gmic -bilateral 120,10%" \
  gmic -v -1 "$PICTURE" -bilateral 120,10% -o "$WORK/lwb.tif,ushort"
pair ChromaticAberration "$GMIC_IO" "gmic -bilateral 6,5%" \
  gmic -v -1 "$PICTURE" -bilateral 6,5% -o "$WORK/ca.tif,ushort"
pair ChromaticZoom "$FULLA_IO" "fulla --green=$GREEN --red=$RED" \
  fulla --dont-rescale --green="$GREEN" --red="$RED" --output="$WORK/zoom.tif" "$PICTURE"
echo
echo "peer_ms: the peer's run minus its reading and writing alone; extra_peak/picture: the operator call's"
echo "peak resident memory beyond the loaded picture, in pictures (goal: one picture and a 16-bit plane,"
echo "about 200 MB, 1.45 pictures); load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'ratio: %sx\n' "$(ratio "$PEER_SUM" "$OURS_SUM")"
