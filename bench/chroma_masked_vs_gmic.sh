#!/usr/bin/env bash
# The chrominance HD denoise and the masked luminance HD denoise against G'MIC's patch-based
# denoise (gmic -denoise, Debian package gmic) on the same 24-megapixel picture (6000 x 4000,
# 16-bit RGB TIFF made from the atrium radiance map with noise of 6 8-bit steps), one run each:
#   Chroma2 ("Entrauschen Chrominance (HD)" at its defaults: "Qualität" 0.223, a 13-pixel patch
#           per channel, search radius 3)        vs -denoise 10,1592,5,7  (5 x 5 patch, 7 x 7 window)
#   MaskDN  ("Mask Entrauschen Luminance (HD)" at its defaults: the same search on the luminance
#           into a private copy, then the detail mask and the mix)  vs -denoise 10,530,5,7
# (1592 and 530 / 65535 are the noise widths of "Schärfe" 0.3 with the chrominance and the luminance
# factors.) Ours: the operator call alone as bench_LuminanceHDBench --run times it (in place), with
# the peak resident memory of the call beyond the loaded picture, in pictures (6 bytes a pixel; the
# masked denoise holds 22 bytes a pixel in its filter stage, 3.7 pictures). G'MIC: the whole gmic run
# minus a run that only reads the picture. Prints both times per pair and their ratio
# (G'MIC / ours); the last line is "ratio: N.NNx", the smaller of the two.
#
# Usage: bench/chroma_masked_vs_gmic.sh [BUILD_DIR | path/to/bench_LuminanceHDBench] [PICTURE.tif]
#   default: ${BUILD_DIR:-build/release}; without a picture one is made with ../shared/tools/make_bracket.py.
set -euo pipefail

here="$(dirname "$0")"
source "$here/timing.sh"
source "$here/nlm_setup.sh"
nlm_setup "$@"

# ours SETTING: prints "ms extra_peak/picture".
ours() {
  "$BENCH" --run "$1" "$PICTURE" cpu 2>/dev/null |
    awk '/^op_ms/ { t = $2 } /^extra_peak_mb/ { p = $2 } /^picture_mb/ { q = $2 }
         END { printf "%.1f %.2f", t, p / q }'
}

echo "picture: $PICTURE (${W} x ${H}, 16-bit RGB); ours: $BENCH; $(nproc) hardware threads"
READ=$(wall_ms "$GMIC" "$PICTURE")
echo "G'MIC reading the picture alone: ${READ} ms"
echo
printf '%-8s %-22s %10s %11s %9s %19s  %s\n' setting gmic ours_ms gmic_ms ratio extra_peak/picture "load average"
RATIOS=()
for pair in "Chroma2|-denoise 10,1592,5,7" "MaskDN|-denoise 10,530,5,7"; do
  setting=${pair%%|*}
  peer=${pair#*|}
  read -r OURS PEAK <<<"$(ours "$setting")"
  # shellcheck disable=SC2086
  G=$(wall_ms "$GMIC" "$PICTURE" $peer)
  G_OP=$(awk -v a="$G" -v r="$READ" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
  R=$(ratio "$G_OP" "$OURS")
  RATIOS+=("$R")
  printf '%-8s %-22s %10.1f %11.1f %8sx %19s  %s\n' "$setting" "$peer" "$OURS" "$G_OP" "$R" "$PEAK" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
done
echo
echo "gmic_ms: the gmic run minus reading alone; extra_peak/picture: the operator call's peak resident"
echo "memory beyond the loaded picture, in pictures (goal: below 4). Goal of the ratio: 3x or more."
printf 'ratio: %sx\n' "$(printf '%s\n' "${RATIOS[@]}" | sort -g | head -1)"
