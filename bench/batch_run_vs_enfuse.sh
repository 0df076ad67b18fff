#!/usr/bin/env bash
# The batch run of a folder of four brackets of three 24-megapixel JPEGs (6000 x 4000, made from the
# radiance maps of the shared data folder by ../shared/tools/make_bracket.py --jpeg, capture times ten
# minutes apart) through the headless batch driver (bench/driver: scan, automatic grouping, then per
# series the full-size load, alignment, merge, the "natuerlich" preset and a JPEG written), against a
# shell loop of align_image_stack plus enfuse over the same brackets, one folder of three after
# another, writing a JPEG each. One run of each; prints both wall-clock times, the peak resident
# memory of both (for the loop its largest program) and "ratio: N.NNx" (the loop's time over ours).
#
# Usage: bench/batch_run_vs_enfuse.sh [BUILD_DIR | path/to/brelvio_batch_driver]
#   default: ${BUILD_DIR:-build}, the build folder whose bench/brelvio_batch_driver runs.
# Needs exiftool, GNU time (/usr/bin/time), align_image_stack and enfuse.
set -euo pipefail

DRIVER=${1:-${BUILD_DIR:-build}}
[ -d "$DRIVER" ] && DRIVER="$DRIVER/bench/brelvio_batch_driver"
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SHARED=${SHARED_DIR:-$ROOT/../shared}
if [ ! -x "$DRIVER" ]; then
  echo "batch driver not found: $DRIVER (build the target brelvio_batch_driver first)" >&2
  exit 1
fi
for tool in exiftool align_image_stack enfuse /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool not found" >&2; exit 1; }
done

source "$(dirname "$0")/timing.sh"
peer_version enfuse enfuse --version
peer_version align_image_stack align_image_stack --help
PYTHON=python3
if [ -x /usr/bin/python3 ]; then PYTHON=/usr/bin/python3; fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FOLDER="$WORK/brackets"
mkdir -p "$FOLDER" "$WORK/ours" "$WORK/peer"
MAPS=(mpi_atrium_3.hdr Desk.exr MtTamWest.exr mpi_atrium_3.hdr)
for ((b = 0; b < 4; ++b)); do
  scratch="$WORK/scratch$b"
  "$PYTHON" "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/${MAPS[b]}" "$scratch" 6000 4000 -2 0 2 --jpeg \
    --no-exif --shift "$b,$((b / 2))" >/dev/null
  mkdir -p "$WORK/peer/in$b"
  k=0
  for f in "$scratch"/exp_0_*.jpg "$scratch"/exp_1_*.jpg "$scratch"/exp_2_*.jpg; do
    out=$(printf '%s/bracket%02d_%d.jpg' "$FOLDER" "$b" "$k")
    mv "$f" "$out"
    exiftool -q -overwrite_original "-IFD0:ModifyDate=2026:01:01 1$b:00:0$k" "$out"
    cp "$out" "$WORK/peer/in$b/"
    k=$((k + 1))
  done
  rm -rf "$scratch"
done

# Ours: the whole folder in one program run.
t0=$(now)
/usr/bin/time -f %M -o "$WORK/ours.peak" "$DRIVER" --source "$FOLDER" --target "$WORK/ours" >"$WORK/ours.log" 2>&1
t1=$(now)
OURS_S=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }')
grep -q "beendet: 4 gespeichert, 0 fehlgeschlagen" "$WORK/ours.log" || { tail -20 "$WORK/ours.log" >&2; exit 1; }
SCAN_MS=$(awk '/^scan_ms/ { print $2 }' "$WORK/ours.log")
RUN_MS=$(awk '/^run_ms/ { print $2 }' "$WORK/ours.log")

# The peer: per bracket, align (aligned TIFFs) and fuse into a JPEG.
cat >"$WORK/peer.sh" <<'LOOP'
set -e
for d in "$1"/in*; do
  align_image_stack -a "$d/aligned_" "$d"/*.jpg >/dev/null 2>&1
  enfuse -o "$d.jpg" "$d"/aligned_*.tif >/dev/null 2>&1
done
LOOP
t0=$(now)
/usr/bin/time -f %M -o "$WORK/peer.peak" bash "$WORK/peer.sh" "$WORK/peer"
t1=$(now)
PEER_S=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }')
[ "$(ls "$WORK"/peer/in*.jpg | wc -l)" = 4 ] || { echo "the peer loop wrote no four files" >&2; exit 1; }

echo "brelvio_batch_driver: ${OURS_S} s (scan ${SCAN_MS} ms, run ${RUN_MS} ms), peak $(($(cat "$WORK/ours.peak") / 1024)) MB"
echo "align_image_stack + enfuse: ${PEER_S} s, peak $(($(cat "$WORK/peer.peak") / 1024)) MB"
echo "ratio: $(ratio "$PEER_S" "$OURS_S")x; $(machine_load)"
