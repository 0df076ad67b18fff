#!/usr/bin/env bash
# The operators that kept the user waiting longest at 24 megapixels, each once at its family bench's
# first setting (its defaults, or for the variance denoise r = 25) on one photograph-like 6000 x 4000
# picture, in place as the pipeline runs them; printed slowest first with the machine's load beside
# each. Goal: every one at most 3 s on an idle 15-core machine (denoise and sharpen 1.5 s).
#
# Usage: bench/slow_operators.sh [BUILD_DIR]   (default build/release)
#   W, H (default 6000 x 4000), REPEAT (default 1: median of REPEAT runs), ONLY (a name part: only
#   the operators whose label holds it), BEFORE (another build folder, say of the commit before a
#   speed-up: each operator then runs there and here back to back, so that both see the same load,
#   and the line gives both times and their ratio).
set -euo pipefail

BUILD_DIR="${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}"
W=${W:-6000}
H=${H:-4000}
REPEAT=${REPEAT:-1}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# label program operator
OPERATORS=(
  "Fire SmokeFireBench fire"
  "Smoke SmokeFireBench smoke"
  "Kirlian StreakBlursBench kirlian"
  "soft-Kirlian StreakBlursBench softkirlian"
  "fluid-Kirlian StreakBlursBench fluidkirlian"
  "veiling-glare LocalContrastBench veilingglare"
  "fog-reduction LocalContrastBench reducefog"
  "variance-denoise RadiusDenoiseBench variance"
  "iterative-denoise RadiusDenoiseBench iterative"
  "High-Key PhotoStylesBench highkey"
  "Low-Key PhotoStylesBench lowkey"
  "Dragan PhotoStylesBench dragan"
  "Lith-Print PhotoStylesBench lithprint"
  "Warp BlursGlowsBench warp"
  "Kaleidoskop DistortionsBench kaleidoskop"
  "Hatching TextureDrawingsBench hatching"
)

"$BUILD_DIR/bench/bench_SmokeFireBench" --make-raw "$WORK/in.raw" "$W" "$H"
echo "picture: ${W} x ${H} 16-bit RGB, photograph-like; $(nproc) hardware threads, ${BRELVIO_BENCH_THREADS:-all} used"
# run BUILD PROGRAM OPERATOR: the operator's time in ms.
run() {
  "$1/bench/bench_$2" --run-raw "$WORK/in.raw" "$W" "$H" "$3" "$REPEAT" 2>/dev/null | awk '/^run_ms/ { print $2 }'
}
RESULTS=()
for entry in "${OPERATORS[@]}"; do
  read -r label program op <<<"$entry"
  [[ -z "${ONLY:-}" || "$label" == *"$ONLY"* ]] || continue
  if [[ -n "${BEFORE:-}" ]]; then
    before=$(run "$BEFORE" "$program" "$op")
    ms=$(run "$BUILD_DIR" "$program" "$op")
    RESULTS+=("$(printf '%10.0f ms  %-20s before %8.0f ms  %6.2fx  load %s' "${ms:-0}" "$label" "${before:-0}" \
      "$(awk -v a="${before:-0}" -v b="${ms:-1}" 'BEGIN { printf "%.2f", a / b }')" "$(cut -d' ' -f1-3 /proc/loadavg)")")
  else
    ms=$(run "$BUILD_DIR" "$program" "$op")
    RESULTS+=("$(printf '%10.0f ms  %-20s load %s' "${ms:-0}" "$label" "$(cut -d' ' -f1-3 /proc/loadavg)")")
  fi
done
printf '%s\n' "${RESULTS[@]}" | sort -rn
