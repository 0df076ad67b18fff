#!/usr/bin/env bash
# Renders of the weather and sky operators on the 0 EV frame of a bracket made from the atrium radiance
# map and on a developed RAW file of the shared data: rain, snow, starry sky, water reflection, soap and
# air bubbles, the fog band and the moon, each at its settings, with the texture files
# scripts/make_textures.py draws (in the build tree's data folder, on first use).
# Writes BUILD_DIR/renders/weather_sky/{atrium,raw}_<operator>.png, each the source and its settings
# side by side, and prints which setting is which.
#
# Usage: bench/weather_sky_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/render_frame.sh"
start_renders bench_WeatherSkyBench "${1:-$root/build/release}" weather_sky
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2) | grep '\.png:'
"$BENCH" --render "$SHARED/data/raw/Canon_EOS_D30.CRW" "$OUT" raw | grep '\.png:'
echo "renders in $OUT"
