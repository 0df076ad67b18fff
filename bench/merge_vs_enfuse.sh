#!/bin/bash
# Times the merge of a 24-megapixel bracket of three 16-bit TIFF exposures by bench_MergeTiff
# (default merge operator, discrete fusion) against `enfuse -o out.tif` on the same files, in one
# run, and prints both wall-clock times, their ratio and the peak memory of both. Targets:
# bench_MergeTiff at least 10 times faster (whole process: decoding, merging and writing), and
# its peak resident memory at most 1.0 GB.
#
#   bench/merge_vs_enfuse.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: RUNS (default 1) repeats each program and keeps its best time; KEEP=1 keeps the
# temporary folder. Needs python3-numpy and python3-opencv (bracket tool), libimage-exiftool-perl
# (EXIF of the bracket), GNU time (/usr/bin/time) and enfuse (installed with apt-get when missing).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
merge="$build/bench/bench_MergeTiff"
tool="$repo/../shared/tools/make_bracket.py"
source_hdr="$repo/../shared/data/hdr/mpi_atrium_3.hdr"
runs="${RUNS:-1}"

if [[ ! -x "$merge" ]]; then
    echo "no $merge: build it first (ninja -C $build bench_MergeTiff)" >&2
    exit 1
fi
if ! command -v enfuse >/dev/null 2>&1; then
    echo "enfuse missing: installing the Debian package" >&2
    apt-get install -y enfuse >/dev/null
fi

[[ -x /usr/bin/time ]] || { echo "GNU time missing: apt-get install time" >&2; exit 1; }

work="$(mktemp -d /tmp/merge_vs_enfuse.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi

echo "making the 6000 x 4000 bracket (EV -2, 0, +2) in $work"
"$tool" "$source_hdr" "$work" 6000 4000 -2 0 2 >/dev/null
inputs=("$work/exp_0_-2.0.tif" "$work/exp_1_+0.0.tif" "$work/exp_2_+2.0.tif")
cat "${inputs[@]}" >/dev/null  # both programs read the files from the page cache

source "$here/timing.sh"
peer_version enfuse enfuse --version

t_merge=$(best_time "$work/merge.tif" "$merge" -o "$work/merge.tif" "${inputs[@]}")
t_enfuse=$(best_time "$work/enfuse.tif" enfuse -o "$work/enfuse.tif" "${inputs[@]}")
ratio=$(awk -v a="$t_enfuse" -v b="$t_merge" 'BEGIN { printf "%.2f", a / b }')

# Peak resident memory of one more run of each (kilobytes, GNU time).
peak() { /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 && cat "$work/peak"; }
m_merge=$(peak "$merge" -o "$work/merge.tif" "${inputs[@]}")
m_enfuse=$(peak enfuse -o "$work/enfuse.tif" "${inputs[@]}")

echo "bench_MergeTiff: ${t_merge} s, peak $((m_merge / 1024)) MB"
echo "enfuse:          ${t_enfuse} s, peak $((m_enfuse / 1024)) MB"
echo "ratio: ${ratio}x (target: at least 10x); $(machine_load)"
awk -v r="$ratio" 'BEGIN { exit !(r >= 10) }' && echo "time target met" || echo "time target NOT met"
awk -v m="$m_merge" 'BEGIN { exit !(m * 1024 <= 1e9) }' && echo "memory target met (at most 1.0 GB)" ||
    echo "memory target NOT met (at most 1.0 GB)"
