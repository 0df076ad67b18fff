#!/usr/bin/env bash
# Decoding five full-size JPEG files (6000 x 4000, a bracket made from a real radiance map by
# ../shared/tools/make_bracket.py --jpeg) into 16-bit RGB: our parallel image loader followed by
# the conversion of each picture, against ImageMagick's convert decoding the same files to 16-bit
# RGB one after another, and against ImageMagick and vips each run as five processes at once.
# Prints the times (median of REPEAT runs), the ratios and the machine's load.
#
# Usage: bench/loader_vs_imagemagick.sh [BUILD_DIR | path/to/bench_ImageLoaderBench]
#   default: ${BUILD_DIR:-build}, the build folder whose bench/bench_ImageLoaderBench runs; REPEAT (default 3).
set -euo pipefail

BENCH=${1:-${BUILD_DIR:-build}}
# A build folder names its bench program; a path to the program itself is taken as it is.
[ -d "$BENCH" ] && BENCH="$BENCH/bench/bench_ImageLoaderBench"
REPEAT=${REPEAT:-3}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SHARED=${SHARED_DIR:-$ROOT/../shared}

if [ ! -x "$BENCH" ]; then
  echo "bench program not found: $BENCH (build the target bench_ImageLoaderBench first)" >&2
  exit 1
fi

# CONVERT: the ImageMagick 6 binary itself.
source "$(dirname "$0")/imagemagick.sh"
source "$(dirname "$0")/timing.sh"
peer_version ImageMagick "$CONVERT" -version
# The bracket tool needs numpy and OpenCV: the system's Python has them (python3-numpy, python3-opencv).
PYTHON=python3
if [ -x /usr/bin/python3 ]; then PYTHON=/usr/bin/python3; fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$PYTHON" "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK" 6000 4000 -2 -1 0 1 2 --jpeg \
  >/dev/null
FILES=("$WORK"/exp_*.jpg)

now_ns() { date +%s%N; }

# ImageMagick: each file decoded and written as 16-bit RGB samples (to nowhere), one after another.
im_once() {
  local t0 t1
  t0=$(now_ns)
  for f in "${FILES[@]}"; do "$CONVERT" "$f" -depth 16 rgb:- >/dev/null; done
  t1=$(now_ns)
  echo $(( (t1 - t0) / 1000000 ))
}
IM_TIMES=()
for ((i = 0; i < REPEAT; i++)); do IM_TIMES+=("$(im_once)"); done
IM_MS=$(printf '%s\n' "${IM_TIMES[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')

# The same files decoded by five processes at once (what many cores get from a one-file-at-a-time
# peer): ImageMagick to 16-bit RGB samples (to nowhere), vips to 16-bit RGB in its own format in
# memory (/dev/shm, removed after each run).
median_of() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
im_parallel_once() {
  local t0 t1
  t0=$(now_ns)
  for f in "${FILES[@]}"; do "$CONVERT" "$f" -depth 16 rgb:- >/dev/null & done
  wait
  t1=$(now_ns)
  echo $(( (t1 - t0) / 1000000 ))
}
SHM=$(mktemp -d /dev/shm/loader_vips.XXXXXX)
trap 'rm -rf "$WORK" "$SHM"' EXIT
vips_parallel_once() {
  local t0 t1 i=0
  t0=$(now_ns)
  for f in "${FILES[@]}"; do vips colourspace "$f" "$SHM/out$((i++)).v" rgb16 & done
  wait
  t1=$(now_ns)
  rm -f "$SHM"/out*.v
  echo $(( (t1 - t0) / 1000000 ))
}
IM_PAR=()
VIPS_PAR=()
HAVE_VIPS=0
command -v vips >/dev/null 2>&1 && HAVE_VIPS=1
[ "$HAVE_VIPS" = 1 ] && peer_version vips vips --version
for ((i = 0; i < REPEAT; i++)); do
  IM_PAR+=("$(im_parallel_once)")
  [ "$HAVE_VIPS" = 1 ] && VIPS_PAR+=("$(vips_parallel_once)")
done
IM_PAR_MS=$(median_of "${IM_PAR[@]}")

ours() { "$BENCH" --load "$1" "$REPEAT" "${FILES[@]}" 2>/dev/null | awk '/^load_ms/ { print $2 }'; }
OURS_MS=$(ours 0)
OURS_ALL_MS=$(ours ${#FILES[@]})

echo "files: ${#FILES[@]} JPEG files of 6000 x 4000 ($(nproc) hardware threads); ImageMagick: $CONVERT"
echo "ours (the build's loader limit): ${OURS_MS} ms"
echo "ours (every file at once): ${OURS_ALL_MS} ms"
echo "ImageMagick, one file after another: ${IM_MS} ms"
awk -v o="$OURS_MS" -v i="$IM_MS" 'BEGIN { printf "ratio: %.2fx\n", i / o }'
echo "ImageMagick, ${#FILES[@]} processes at once: ${IM_PAR_MS} ms"
awk -v o="$OURS_MS" -v i="$IM_PAR_MS" 'BEGIN { printf "against ImageMagick in parallel: ratio: %.2fx (goal: at least 1.5x)\n", i / o }'
if [ "$HAVE_VIPS" = 1 ]; then
  VIPS_PAR_MS=$(median_of "${VIPS_PAR[@]}")
  echo "vips, ${#FILES[@]} processes at once: ${VIPS_PAR_MS} ms"
  awk -v o="$OURS_MS" -v i="$VIPS_PAR_MS" 'BEGIN { printf "against vips in parallel: ratio: %.2fx (goal: at least 1.5x)\n", i / o }'
fi
machine_load
