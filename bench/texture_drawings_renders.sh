#!/usr/bin/env bash
# Renders of the texture drawings on the 0 EV frame of a bracket made from the atrium radiance map and
# on a developed RAW file of the shared data: the hatching at three settings, the chalk drawing on each
# of its four papers, and the brush strokes with each of the 32 brushes (eight to a sheet), with the
# texture files scripts/make_textures.py draws (in the build tree's data folder, on first use).
# Writes BUILD_DIR/renders/texture_drawings/{atrium,raw}_<operator>.png, each the source and its
# settings side by side, and prints which setting is which.
#
# Usage: bench/texture_drawings_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/render_frame.sh"
start_renders bench_TextureDrawingsBench "${1:-$root/build/release}" texture_drawings
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2) | grep '\.png:'
"$BENCH" --render "$SHARED/data/raw/Canon_EOS_D30.CRW" "$OUT" raw | grep '\.png:'
echo "renders in $OUT"
