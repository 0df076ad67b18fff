#!/bin/bash
# Times the Fattal tone mapping of a 24-megapixel radiance map by bench_ToneMapHdr
# (MP_calcPixelTMfattal with its default controls) against `pfsin | pfstmo_fattal02 | pfsout` on
# the same .hdr file, in one run, whole process (reading, tone mapping, writing a PNG), and prints
# both wall-clock times and their ratio. Target: bench_ToneMapHdr at least 5 times faster.
#
#   bench/fattal_vs_pfstmo.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: RUNS (default 1) repeats each program and keeps its best time; KEEP=1 keeps the
# temporary folder; SIZE (default 6000x4000) the picture size. Needs pfstools and pfstmo
# (installed with apt-get when missing).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
tool="$build/bench/bench_ToneMapHdr"
source_hdr="$repo/../shared/data/hdr/mpi_atrium_3.hdr"
runs="${RUNS:-1}"
size="${SIZE:-6000x4000}"

if [[ ! -x "$tool" ]]; then
    echo "no $tool: build it first (ninja -C $build bench_ToneMapHdr)" >&2
    exit 1
fi
if ! command -v pfstmo_fattal02 >/dev/null 2>&1 || ! command -v pfsin >/dev/null 2>&1; then
    echo "pfstools/pfstmo missing: installing the Debian packages" >&2
    apt-get install -y pfstools pfstmo >/dev/null
fi

work="$(mktemp -d /tmp/fattal_vs_pfstmo.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi

echo "making the $size radiance map in $work"
"$tool" -k none --resize "$size" -o "$work/input.hdr" "$source_hdr" >/dev/null
cat "$work/input.hdr" >/dev/null  # both programs read the file from the page cache

# shellcheck source=bench/timing.sh
source "$(dirname "$0")/timing.sh"
peer_version pfstmo_fattal02 pfstmo_fattal02 --help

t_ours=$(best_time "$work/ours.png" "$tool" -o "$work/ours.png" "$work/input.hdr")
t_pfs=$(best_time "$work/pfs.png" bash -c "pfsin '$work/input.hdr' | pfstmo_fattal02 | pfsout '$work/pfs.png'")
ratio=$(ratio "$t_pfs" "$t_ours")

echo "bench_ToneMapHdr (MP_calcPixelTMfattal): ${t_ours} s"
echo "pfsin | pfstmo_fattal02 | pfsout:         ${t_pfs} s"
echo "ratio: ${ratio}x (target: at least 5x)"
awk -v r="$ratio" 'BEGIN { exit !(r >= 5) }' && echo "target met" || echo "target NOT met"
