#!/usr/bin/env bash
# Renders of the per-channel colour corrections at one or two settings each on the 0 EV frame of a
# bracket made from the atrium radiance map. Writes BUILD_DIR/renders/channel_colour/atrium_<operator>.png,
# each the source and its settings side by side, and prints which setting is which.
#
# Usage: bench/channel_colour_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/render_frame.sh"
start_renders bench_ChannelColourBench "${1:-$root/build/release}" channel_colour
"$BENCH" --render "$FRAME" "$OUT" atrium 2> >(grep -v "^TIFFFieldWithTag" >&2)
echo "renders in $OUT"
