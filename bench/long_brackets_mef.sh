#!/bin/bash
# Scores the merges of long brackets with the multi-scale exposure-fusion structure score
# (bench/mef_ssim.py, 1 = best) beside enfuse on the same frames, and prints per bracket the score,
# the mean grey (0..1), the mean linear luminance and the share of black pixels of three merges:
#   series  the series as the program loads it (bench_SeriesMerge: master, alignment, "Entropie"),
#   engine  the engine's merge with the bracket's exposure values (bench_MergeTiff --ev),
#   enfuse  `enfuse -o out.tif` at its defaults.
# Brackets (../shared/tools/make_bracket.py, the atrium radiance map, tripod): 3, 7 and 15 frames at
# EV steps of 1 and 2, centred on EV 0 ("tripod") and shifted down so that the brightest frame is
# one step above EV 0 ("dark").
#
#   bench/long_brackets_mef.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: SIZE (default 1500x1000; 6000x4000 for the full size), FRAMES (default "3 7 15"),
# STEPS (default "1 2"), KINDS (default "tripod dark"), KEEP=1 keeps the temporary folder. Needs
# python3-numpy, python3-opencv, libimage-exiftool-perl and enfuse.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
series="$build/bench/bench_SeriesMerge"
engine="$build/bench/bench_MergeTiff"
tool="$repo/../shared/tools/make_bracket.py"
source_hdr="$repo/../shared/data/hdr/mpi_atrium_3.hdr"
size="${SIZE:-1500x1000}"
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3

for p in "$series" "$engine"; do
    [[ -x "$p" ]] || { echo "no $p: build it first (bench_SeriesMerge bench_MergeTiff)" >&2; exit 1; }
done
command -v enfuse >/dev/null 2>&1 || { echo "enfuse missing: apt-get install enfuse" >&2; exit 1; }

work="$(mktemp -d /tmp/long_brackets_mef.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi

echo "size ${size/x/ x }, load: $(uptime | sed 's/.*load average: //')"
printf '%-18s %-7s %9s %9s %9s %7s\n' bracket merge MEF-SSIM "mean grey" "mean lum" black
for kind in ${KINDS:-tripod dark}; do
    for n in ${FRAMES:-3 7 15}; do
        for step in ${STEPS:-1 2}; do
            # EVs: n frames, step apart; tripod centred on 0, dark with the brightest at +step.
            evs=$(awk -v n="$n" -v s="$step" -v k="$kind" 'BEGIN {
                top = (k == "dark") ? s : (n - 1) * s / 2
                for (i = 0; i < n; ++i) printf "%s%g", (i ? " " : ""), top - (n - 1 - i) * s }')
            dir="$work/$kind-$n-$step"
            "$python" "$tool" "$source_hdr" "$dir" "${size%x*}" "${size#*x}" $evs >/dev/null
            frames=()
            for ((i = 0; i < n; ++i)); do frames+=("$(ls "$dir"/exp_"${i}"_*.tif)"); done
            "$series" -q -o "$dir/series.tif" "${frames[@]}" >/dev/null 2>&1 || echo "series failed on $dir" >&2
            "$engine" --ev "${evs// /,}" -o "$dir/engine.tif" "${frames[@]}" >/dev/null 2>&1 ||
                echo "engine merge failed on $dir" >&2
            enfuse -o "$dir/enfuse.tif" "${frames[@]}" >/dev/null 2>&1 || echo "enfuse failed on $dir" >&2
            "$python" "$here/mef_ssim.py" --json "${frames[@]}" -- "$dir/series.tif" "$dir/engine.tif" \
                "$dir/enfuse.tif" | "$python" -c '
import json, sys
label = sys.argv[1]
for line in sys.stdin:
    f = json.loads(line)
    name = f["result"].rsplit("/", 1)[-1][:-4]
    print("%-18s %-7s %9.4f %9.3f %9.3f %6.1f%%" % (label, name, f["mef_ssim"], f["mean_grey"],
          f["mean_luminance"], 100 * f["black_share"]))' "$kind $n x ${step}EV"
        done
    done
done
