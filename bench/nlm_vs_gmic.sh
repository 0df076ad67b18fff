#!/usr/bin/env bash
# The luminance HD denoise against G'MIC's patch-based denoise (gmic -denoise, Debian package gmic)
# on the same 24-megapixel picture (6000 x 4000, 16-bit RGB TIFF made from the atrium radiance map
# with noise of 6 8-bit steps), one run each:
#   HD2  ("Entrauschen Luminance (HD)" at "Qualität" 0.223: 13-pixel patch, search radius 3)
#        vs -denoise 10,530,5,7   (5 x 5 patch, 7 x 7 search window)
#   HD9  ("Qualität" 1: search radius 10)  vs -denoise 10,530,5,21
#   UHD4 ("Entrauschen Luminance (UHD)" at its default 0.5: search radius 15) vs -denoise 10,530,5,31
# (530 / 65535 is the noise width of "Schärfe" 0.3.) Then the iterated denoise at its default
# "Iterationen" (N = 10 runs) alone, and HD2 and HD9 on the OpenCL CPU device (PoCL).
# Ours: the operator call alone as bench_LuminanceHDBench --run times it (in place), with the peak
# resident memory of the call beyond the loaded picture. G'MIC: the whole gmic run minus a run that
# only reads the picture; it works on one thread, so its three runs take many minutes. Prints both
# times per pair and their ratio (G'MIC / ours); the last line is "ratio: N.NNx", the smallest.
#
# Usage: bench/nlm_vs_gmic.sh [BUILD_DIR | path/to/bench_LuminanceHDBench] [PICTURE.tif]
#   default: ${BUILD_DIR:-build/release}; without a picture one is made with ../shared/tools/make_bracket.py.
set -euo pipefail

here="$(dirname "$0")"
source "$here/timing.sh"
source "$here/nlm_setup.sh"
nlm_setup "$@"

# ours SETTING cpu|device: prints "ms extra_peak/picture where".
ours() {
  local out
  out=$("$BENCH" --run "$1" "$PICTURE" "$2" 2>/dev/null)
  awk '/^op_ms/ { t = $2 } /^extra_peak_mb/ { p = $2 } /^picture_mb/ { q = $2 } /^where/ { w = $2 }
       END { printf "%.1f %.2f %s", t, p / q, w }' <<<"$out"
}

echo "picture: $PICTURE (${W} x ${H}, 16-bit RGB); ours: $BENCH; $(nproc) hardware threads;" \
  "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
READ=$(wall_ms "$GMIC" "$PICTURE")
echo "G'MIC reading the picture alone: ${READ} ms"
echo
printf '%-8s %-22s %10s %11s %9s %16s\n' setting gmic ours_ms gmic_ms ratio extra_peak/picture
RATIOS=()
for pair in "HD2|-denoise 10,530,5,7" "HD9|-denoise 10,530,5,21" "UHD4|-denoise 10,530,5,31"; do
  setting=${pair%%|*}
  peer=${pair#*|}
  read -r OURS PEAK _ <<<"$(ours "$setting" cpu)"
  # shellcheck disable=SC2086
  G=$(wall_ms "$GMIC" "$PICTURE" $peer)
  G_OP=$(awk -v a="$G" -v r="$READ" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
  R=$(ratio "$G_OP" "$OURS")
  RATIOS+=("$R")
  printf '%-8s %-22s %10.1f %11.1f %8sx %16s\n' "$setting" "$peer" "$OURS" "$G_OP" "$R" "$PEAK"
done
echo
printf '%-8s %-12s %10s %16s %s\n' setting where ours_ms extra_peak/picture "(load average)"
read -r T P _ <<<"$(ours Iter10 cpu)"
printf '%-8s %-12s %10.1f %16s (%s)\n' Iter10 CPU "$T" "$P" "$(cut -d' ' -f1-3 /proc/loadavg)"
for setting in HD2 HD9; do
  read -r T P WHERE <<<"$(ours "$setting" device)"
  printf '%-8s %-12s %10.1f %16s (%s)\n' "$setting" "OpenCL:$WHERE" "$T" "$P" "$(cut -d' ' -f1-3 /proc/loadavg)"
done
echo
echo "gmic_ms: the gmic run minus reading alone; extra_peak/picture: the operator call's peak resident"
echo "memory beyond the loaded picture, in pictures (goal: below 3); OpenCL:CPU would mean a fallback."
printf 'ratio: %sx\n' "$(printf '%s\n' "${RATIOS[@]}" | sort -g | head -1)"
