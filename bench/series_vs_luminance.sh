#!/bin/bash
# Times loading, aligning and merging a hand-held 24-megapixel JPEG bracket (three exposures,
# EV -2, 0, +2) through the exposure series (bench_SeriesMerge) against
# `luminance-hdr-cli -a MTB -e -2,0,2 -s out.exr` on the same files, in one run, and prints both
# wall-clock times, peak memory and result sizes and the ratio of the times. Target: the series at
# least 5 times faster, whole process.
#
#   bench/series_vs_luminance.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: RUNS (default 1) repeats each program and keeps its best time; KEEP=1 keeps the
# temporary folder. Needs python3-numpy and python3-opencv (bracket tool), libimage-exiftool-perl
# (EXIF of the bracket), GNU time (/usr/bin/time) and luminance-hdr (installed with apt-get when
# missing).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
series="$build/bench/bench_SeriesMerge"
tool="$repo/../shared/tools/make_bracket.py"
source_hdr="$repo/../shared/data/hdr/mpi_atrium_3.hdr"
runs="${RUNS:-1}"

if [[ ! -x "$series" ]]; then
    echo "no $series: build it first (ninja -C $build bench_SeriesMerge)" >&2
    exit 1
fi
if ! command -v luminance-hdr-cli >/dev/null 2>&1; then
    echo "luminance-hdr-cli missing: installing the Debian package" >&2
    apt-get install -y luminance-hdr >/dev/null
fi
[[ -x /usr/bin/time ]] || { echo "GNU time missing: apt-get install time" >&2; exit 1; }
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3

work="$(mktemp -d /tmp/series_vs_luminance.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi

echo "making the hand-held 6000 x 4000 JPEG bracket (EV -2, 0, +2) in $work"
"$python" "$tool" "$source_hdr" "$work" 6000 4000 -2 0 2 --jpeg --shift 6,4 --rotate 0.2 >/dev/null
inputs=("$work/exp_0_-2.0.jpg" "$work/exp_1_+0.0.jpg" "$work/exp_2_+2.0.jpg")
cat "${inputs[@]}" >/dev/null  # both programs read the files from the page cache

source "$here/timing.sh"
peer_version luminance-hdr-cli luminance-hdr-cli --version

t_series=$(best_time "$work/series.tif" "$series" -q -o "$work/series.tif" "${inputs[@]}")
t_peer=$(best_time "$work/out.exr" env QT_QPA_PLATFORM=offscreen luminance-hdr-cli -a MTB -e -2,0,2 \
    -s "$work/out.exr" "${inputs[@]}")
ratio=$(ratio "$t_peer" "$t_series")
# Peak resident memory of one more run of each (kilobytes, GNU time).
peak() { /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 && cat "$work/peak"; }
m_series=$(peak "$series" -q -o "$work/series.tif" "${inputs[@]}")
m_peer=$(peak env QT_QPA_PLATFORM=offscreen luminance-hdr-cli -a MTB -e -2,0,2 -s "$work/out.exr" "${inputs[@]}")
size() { local s=""; command -v identify >/dev/null 2>&1 && s=$(identify -format '%wx%h' "$1" 2>/dev/null); echo "${s:-?}"; }

echo "same work on both sides: 3 x 6000 x 4000 JPEG, load + align + merge + write at full size"
echo "bench_SeriesMerge:  ${t_series} s, peak $((m_series / 1024)) MB, result $(size "$work/series.tif")"
echo "luminance-hdr-cli:  ${t_peer} s, peak $((m_peer / 1024)) MB, result $(size "$work/out.exr")"
echo "ratio: ${ratio}x (target: at least 5x)"
awk -v r="$ratio" 'BEGIN { exit !(r >= 5) }' && echo "target met" || echo "target NOT met"
