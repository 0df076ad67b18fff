#!/bin/bash
# Times "Anwenden" of the RAW adjust dialog (bench_GuiRawAdjustBench --run: the adjustment of a series
# of three 24-megapixel 16-bit exposures with temperature, colour balance, shadows and highlights,
# luminosity and a rotation with automatic fit) against `rawtherapee-cli` applying a comparable .pp3
# to the same three TIFFs, in one run; prints both wall-clock times (loading and writing the TIFFs
# included), the ratio of the peer's time to ours (ours is faster above 1) and, from the benchmark
# program, how long the dialog takes to show its first preview on a 19-exposure 24-megapixel series.
#
#   bench/rawadjust_vs_rawtherapee.sh [BUILD_DIR]   (default: $BUILD_DIR, else build/release of the
#                                                    checkout; needs bench_GuiRawAdjustBench built there)
#
# Environment: RUNS (default 3; the shortest time is taken), KEEP=1 keeps the temporary folder.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build/release}}"
ours="$build/bench/bench_GuiRawAdjustBench"
runs="${RUNS:-3}"
W=6000 H=4000

[ -x "$ours" ] || { echo "missing $ours: build it first (ninja -C $build bench_GuiRawAdjustBench)" >&2; exit 1; }
if ! command -v rawtherapee-cli >/dev/null; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    apt-get install -y -qq --no-install-recommends rawtherapee >/dev/null
  else
    echo "install the Debian package rawtherapee" >&2
    exit 1
  fi
fi
source "$here/timing.sh"
peer_version rawtherapee-cli rawtherapee-cli --help

work="$(mktemp -d /tmp/rawadjust_vs_rawtherapee.XXXXXX)"
if [ "${KEEP:-0}" != 1 ]; then trap 'rm -rf "$work"' EXIT; fi

# Three exposures (-2, 0 and +2 EV) of the atrium radiance map as 16-bit TIFFs.
/usr/bin/python3 "$repo/../shared/tools/make_bracket.py" "$repo/../shared/data/hdr/mpi_atrium_3.hdr" "$work/in" \
  $W $H -2 0 2 --no-exif >/dev/null
inputs=("$work/in/exp_0_-2.0.tif" "$work/in/exp_1_+0.0.tif" "$work/in/exp_2_+2.0.tif")
echo "series: 3 exposures of ${W} x ${H}, 16 bit"

# The same adjustment for the peer: white balance 6200 K, red +10 % and blue -10 % through the
# channel mixer (our cyan/red and yellow/blue balance), shadows +30 and highlights 30, brightness
# +20, a rotation of 3 degrees with automatic fill.
cp "$here/raw_adjust.pp3" "$work/bench.pp3"

mkdir -p "$work/ours" "$work/rt"
echo "load: $(uptime)"
ours_s=$(best_time "$work/ours/adjusted_2.tif" "$ours" --run "$work/ours" "${inputs[@]}")
rt_s=$(best_time "$work/rt/exp_2_+2.0.tif" rawtherapee-cli -q -Y -b16 -t -p "$work/bench.pp3" -o "$work/rt" \
  -c "${inputs[@]}")
echo "load: $(uptime)"
echo "first preview: $("$ours" --benchmark_filter=OpenWith19 2>/dev/null | grep -m1 '^first preview')"
echo "ours (Anwenden on 3 exposures): ${ours_s} s"
echo "rawtherapee-cli (3 exposures): ${rt_s} s"
echo "ratio: $(ratio "$rt_s" "$ours_s")x (rawtherapee-cli / ours; ours is faster above 1)"
