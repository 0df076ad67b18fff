#!/usr/bin/env bash
# Renders of the non-local-means operators (luminance HD denoise and sharpen, the chrominance HD
# pair, the masked pair at their defaults and with "Maske anzeigen" 100 %) on the 0 EV frame of a
# bracket made from the atrium radiance map with noise of 10 8-bit steps. Writes
# BUILD_DIR/renders/nlm/noisy_<setting>.png (16-bit) and noisy_source.png; the settings are those of
# bench_LuminanceHDBench (see its first comment).
#
# Usage: bench/nlm_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

# shellcheck source=bench/render_frame.sh
source "$(dirname "$0")/render_frame.sh"
start_renders bench_LuminanceHDBench "${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}" nlm
/usr/bin/python3 "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK/noisy" 1024 680 0 \
  --noise 10 --no-exif >/dev/null
"$BENCH" --render "$WORK/noisy/exp_0_+0.0.tif" "$OUT" noisy 2> >(grep -v "^TIFFFieldWithTag" >&2)
echo "renders in $OUT"
