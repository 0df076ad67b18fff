#!/usr/bin/env bash
# The wide bilateral denoisers against G'MIC's bilateral filter on the same 24-megapixel picture
# (6000 x 4000, 16-bit RGB TIFF made from the atrium radiance map with noise of 6 8-bit steps), one run
# each:
#   Clouds ("Entrauschen Farbwolken" at its defaults: radius 120 on a step of 12 at quality 0.5)
#          vs gmic -bilateral 120,5%   (spatial standard deviation 120, range 5 %)
#   Sky    ("Himmel entrauschen" at its defaults: radius 60 on a step of 6)
#          vs gmic -bilateral 60,5%
# ours on the CPU (every hardware thread) and on the OpenCL CPU device (PoCL), the same call through the
# OpenCL manager, in place. Ours: the operator call alone as bench_BilateralWideBench --run times it,
# with its peak resident memory beyond the loaded picture, in pictures (goal: below 1.5, the plane of 2
# and the result of 6 bytes a pixel). G'MIC: the whole gmic run minus a run that only reads the picture.
# Prints both times per pair and their ratio (G'MIC / ours on the CPU); the last line is
# "ratio: N.NNx", the smaller of the two (goal 3x).
#
# Usage: bench/bilateral_wide_vs_gmic.sh [BUILD_DIR | path/to/bench_BilateralWideBench] [PICTURE.tif]
#   default: ${BUILD_DIR:-build/release}; without a picture one is made with ../shared/tools/make_bracket.py.
set -euo pipefail

here="$(dirname "$0")"
source "$here/timing.sh"
source "$here/nlm_setup.sh"
BENCH="${1:-${BUILD_DIR:-build/release}}"
[ -d "$BENCH" ] && BENCH="$BENCH/bench/bench_BilateralWideBench"
[ -x "$BENCH" ] || { echo "bench program not found: $BENCH (build the target bench_BilateralWideBench first)" >&2; exit 1; }
nlm_setup "$BENCH" "${2:-}"  # G'MIC, W x H, WORK and the picture

# ours SETTING cpu|device: prints "ms extra_peak/picture where".
ours() {
  local out
  out=$("$BENCH" --run "$1" "$PICTURE" "$2" 2>/dev/null)
  awk '/^op_ms/ { t = $2 } /^extra_peak_mb/ { p = $2 } /^picture_mb/ { q = $2 } /^where/ { w = $2 }
       END { printf "%.1f %.2f %s", t, p / q, w }' <<<"$out"
}
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "picture: $PICTURE (${W} x ${H}, 16-bit RGB); ours: $BENCH; $(nproc) hardware threads; load average: $(load)"
READ=$(wall_ms "$GMIC" "$PICTURE")
echo "G'MIC reading the picture alone: ${READ} ms"
echo
printf '%-7s %-20s %10s %9s %11s %8s %18s  %s\n' setting gmic cpu_ms extra/pic device_ms gmic_ms ratio "load average"
RATIOS=()
for pair in "Clouds|-bilateral 120,5%" "Sky|-bilateral 60,5%"; do
  setting=${pair%%|*}
  peer=${pair#*|}
  read -r CPU PEAK _ <<<"$(ours "$setting" cpu)"
  read -r DEV _ WHERE <<<"$(ours "$setting" device)"
  [ "$WHERE" = device ] || DEV="$DEV(CPU)"  # the device run fell back to the CPU code
  # shellcheck disable=SC2086
  G=$(wall_ms "$GMIC" "$PICTURE" $peer)
  G_OP=$(awk -v a="$G" -v r="$READ" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
  R=$(ratio "$G_OP" "$CPU")
  RATIOS+=("$R")
  printf '%-7s %-20s %10.1f %9s %11s %8.1f %17sx  %s\n' "$setting" "$peer" "$CPU" "$PEAK" "$DEV" "$G_OP" "$R" "$(load)"
done
echo
echo "cpu_ms, device_ms: the operator call on the CPU and on the OpenCL CPU device (PoCL); extra/pic: the CPU"
echo "call's peak resident memory beyond the loaded picture, in pictures (goal: below 1.5); gmic_ms: the gmic"
echo "run minus reading alone; ratio: gmic_ms / cpu_ms."
printf 'ratio: %sx\n' "$(printf '%s\n' "${RATIOS[@]}" | sort -g | head -1)"
