#!/usr/bin/env bash
# The host plug-in's exchange of a 6000 x 4000 16-bit RGB document (the atrium's 0 EV frame): the export into the
# exchanged 16-bit PPM and the import of the result back into the document, as the start call of the test host
# runs them (a stand-in main program hands the exported file back unchanged at once, as a hard link), against
# ImageMagick reading and writing the same picture as a 16-bit PPM. One run each; both times and their ratio.
#
# Usage: bench/plugin_vs_imagemagick.sh [BUILD_DIR]   (default ${BUILD_DIR:-build/release}; the targets
#   brelvio_plugin_host and brelvio_filter_x64 built)
set -euo pipefail

BUILD=${1:-${BUILD_DIR:-build/release}}
HOST="$BUILD/plugin/brelvio_plugin_host"
LIBRARY="$BUILD/plugin/brelvio_filter_x64.so"
for f in "$HOST" "$LIBRARY"; do
  [ -f "$f" ] || { echo "not found: $f (build brelvio_plugin_host and brelvio_filter_x64)" >&2; exit 1; }
done
source "$(dirname "$0")/imagemagick.sh"
source "$(dirname "$0")/timing.sh"
peer_version ImageMagick "$CONVERT" -version

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FRAME=$(atrium_frame "$WORK/frame" 6000 4000)
"$CONVERT" "$FRAME" -depth 16 "ppm:$WORK/document.ppm"

# The stand-in main program and the home folder whose plugin.ini names it; the export folder below a private
# runtime folder.
mkdir -p "$WORK/program" "$WORK/home/Brelvio 5" "$WORK/run"
chmod 700 "$WORK/run"
cat > "$WORK/program/brelvio" <<'PROGRAM'
#!/bin/sh
folder=$(dirname "$1")
ln "$folder/Unknown.ppm" "$folder/Unknown_Processed.ppm"
PROGRAM
chmod 755 "$WORK/program/brelvio"
printf '[General]\nApplicationPath=%s\nMaxImages=19\n' "$WORK/program" > "$WORK/home/Brelvio 5/plugin.ini"

LOG="$WORK/host.log"
HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" "$HOST" --plugin "$LIBRARY" --document "$WORK/document.ppm" \
  --mode rgb --depth 16 --selectors 1,2,3,4,5 --times > "$LOG"
grep -q "selector 3 result=0" "$LOG" || { echo "the start call failed" >&2; tail -5 "$LOG" >&2; exit 1; }
[ -f "$WORK/run/brelviofilter/Unknown_Processed.ppm" ] || { echo "no result was handed back" >&2; exit 1; }
OURS_MS=$(awk '/^time selector 3:/ { printf "%.0f", $4 }' "$LOG")

IM_MS=$(wall_ms "$CONVERT" "$WORK/document.ppm" -depth 16 "ppm:$WORK/imagemagick.ppm")

echo "document: 6000 x 4000 RGB, 16 bits ($(nproc) hardware threads); ImageMagick: $CONVERT"
echo "ours (export, start of the stand-in, import): ${OURS_MS} ms"
echo "ImageMagick (16-bit PPM read and written): ${IM_MS} ms"
awk -v o="$OURS_MS" -v i="$IM_MS" 'BEGIN { printf "ratio: %.2fx\n", i / o }'
