#!/usr/bin/env bash
# Renders of the film looks (grains, light overlays, structure light and spot, double exposure and
# dust) at two settings each on the 0 EV frame of a bracket made from the atrium radiance map, with
# the texture files scripts/make_textures.py draws (in the build tree's data folder, on first use).
# Writes BUILD_DIR/renders/film_looks/atrium_<operator>.png, each the source and its settings side by
# side, and prints which setting is which.
#
# Usage: bench/film_looks_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD=${1:-$root/build/release}
source "$root/bench/render_frame.sh"
start_renders bench_FilmLooksBench "$BUILD" film_looks
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2)
echo "renders in $OUT"
