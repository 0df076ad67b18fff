#!/usr/bin/env bash
# The texture library loading every family (all 473 files, about 1.1 GiB, drawn by
# scripts/make_textures.py into the build tree's data folder on first use) against `cat` of the same
# files to /dev/null, both from the page cache (one warm-up run each first), one run: the read ceiling.
# The library also halves and converts most textures to 8 bits on the engine's pool. Prints both times,
# the MiB read and, last, "ratio: N.NNx": the library's time over cat's.
#
# Usage: bench/textures_vs_cat.sh [BUILD_DIR]
set -euo pipefail

BUILD=${1:-${BUILD_DIR:-build/release}}
HERE=$(cd "$(dirname "$0")" && pwd)
DIR="$BUILD/share/brelvio/textures"
BENCH="$BUILD/bench/bench_TextureLibraryBench"
[ -x "$BENCH" ] || { echo "build the target bench_TextureLibraryBench first" >&2; exit 1; }

/usr/bin/python3 "$HERE/../scripts/make_textures.py" --out "$DIR"
mapfile -t FILES < <(/usr/bin/python3 "$HERE/../scripts/make_textures.py" --out "$DIR" --list | awk 'NF == 6 { print $6 }')

cat "${FILES[@]}" > /dev/null
start=$(date +%s%N)
cat "${FILES[@]}" > /dev/null
cat_ms=$(( ($(date +%s%N) - start) / 1000000 ))

out=$("$BENCH" "$DIR")
library_ms=$(awk '$1 == "library_ms" { print $2 }' <<< "$out")
mib=$(awk '$1 == "files_mib" { print $2 }' <<< "$out")
memory=$(awk '$1 == "texture_memory_mib" { print $2 }' <<< "$out")

echo "files: ${#FILES[@]}, ${mib} MiB; $(nproc) hardware threads; load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "cat_ms ${cat_ms}"
echo "library_ms ${library_ms} (slots hold ${memory} MiB afterwards)"
echo "ratio: $(awk -v a="$library_ms" -v b="$cat_ms" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')x"
