#!/bin/bash
# Times the engine's exposure alignment (bench_AlignTiff: the three exposures aligned to the middle
# one, one job per exposure in parallel threads, as the class layer's job runner does) against
# Hugin's `align_image_stack -a` on the same 24-megapixel hand-held bracket, in the same run, and
# prints both wall-clock times (loading and writing the TIFFs included), their ratio and the
# congruence each output reaches with its reference (measured by bench_AlignTiff --measure; Hugin
# aligns to its first exposure, so its outputs are measured against its remapped middle one).
# Two pairs with the same degrees of freedom: shift and rotation (`align_image_stack -a`,
# `bench_AlignTiff --no-zoom`) and shift, rotation and zoom (`-m -a`, `bench_AlignTiff`).
# Target: bench_AlignTiff at least 8 times faster on the first pair.
#
#   bench/align_vs_hugin.sh [BUILD_DIR]     (default: $BUILD_DIR, else build/release of the checkout;
#                                            needs bench_AlignTiff built there)
#
# Environment: WIDTH, HEIGHT (default 6000 x 4000), SHIFT (default 40,-25 pixels between
# neighbouring exposures), ROTATE (default 0.3 degrees), ZOOM (default 0 %), RUNS (default 1; the
# median time is taken), ALIGNTIFF_OPTS (extra options of bench_AlignTiff), KEEP=1 keeps the
# temporary folder. The bracket tool needs python3-numpy and python3-opencv.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build/release}}"
shared="${BRELVIO_SHARED_DIR:-$repo/../shared}"
aligner="$build/bench/bench_AlignTiff"
width="${WIDTH:-6000}"
height="${HEIGHT:-4000}"
shift_px="${SHIFT:-40,-25}"
rotate="${ROTATE:-0.3}"
zoom="${ZOOM:-0}"
runs="${RUNS:-1}"

if [ ! -x "$aligner" ]; then
    echo "missing $aligner: build it first (ninja -C $build bench_AlignTiff)" >&2
    exit 1
fi
if ! command -v align_image_stack >/dev/null; then
    echo "installing hugin-tools for align_image_stack" >&2
    apt-get install -y hugin-tools >/dev/null
fi
source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"
peer_version align_image_stack align_image_stack --help

work="$(mktemp -d /tmp/align_vs_hugin.XXXXXX)"
if [ "${KEEP:-0}" != 1 ]; then trap 'rm -rf "$work"' EXIT; fi

echo "bracket: ${width} x ${height}, EV -2 0 +2, shift ${shift_px} px, rotation ${rotate} deg, zoom ${zoom} % per step"
/usr/bin/python3 "$shared/tools/make_bracket.py" "$shared/data/hdr/mpi_atrium_3.hdr" "$work/in" "$width" "$height" \
    -2 0 2 --shift "$shift_px" --rotate "$rotate" --zoom "$zoom" --noise 1 --no-exif >/dev/null
inputs=("$work/in/exp_0_-2.0.tif" "$work/in/exp_1_+0.0.tif" "$work/in/exp_2_+2.0.tif")

# Wall-clock seconds of a command (its output goes to $work/last.log; the image library's notes on
# unknown private TIFF tags, on standard error, are dropped).
seconds() {
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >"$work/last.log" 2>/dev/null
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc -l
}
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# Two like-for-like pairs: shift and rotation (Hugin's default: yaw, pitch and roll) and shift,
# rotation and zoom (Hugin's -m also optimises the field of view).
ours_rs=()
ours_rsz=()
hugin=()
hugin_m=()
for ((i = 1; i <= runs; ++i)); do
    rm -f "$work"/ours_* "$work"/hugin_*
    # shellcheck disable=SC2086
    ours_rs+=("$(seconds "$aligner" --no-zoom ${ALIGNTIFF_OPTS:-} "$work/ours_" "${inputs[@]}")")
    cp "$work/last.log" "$work/log_rs.txt"
    hugin+=("$(seconds align_image_stack -a "$work/hugin_" "${inputs[@]}")")
    "$aligner" --measure "${inputs[1]}" "$work/ours_0000.tif" "$work/ours_0002.tif" >"$work/measure_rs.log" 2>/dev/null
    "$aligner" --measure "$work/hugin_0001.tif" "$work/hugin_0000.tif" "$work/hugin_0002.tif" >"$work/measure_h.log" 2>/dev/null
    rm -f "$work"/ours_* "$work"/hugin_*
    # shellcheck disable=SC2086
    ours_rsz+=("$(seconds "$aligner" ${ALIGNTIFF_OPTS:-} "$work/ours_" "${inputs[@]}")")
    cp "$work/last.log" "$work/log_rsz.txt"
    hugin_m+=("$(seconds align_image_stack -m -a "$work/hugin_" "${inputs[@]}")")
    "$aligner" --measure "${inputs[1]}" "$work/ours_0000.tif" "$work/ours_0002.tif" >"$work/measure_rsz.log" 2>/dev/null
    "$aligner" --measure "$work/hugin_0001.tif" "$work/hugin_0000.tif" "$work/hugin_0002.tif" >"$work/measure_hm.log" 2>/dev/null
done

show() { sed -e "s|$work/in/||" -e "s|$work/||" -e 's/^/    /' "$1"; }
echo "congruence of the inputs with the middle exposure:"
"$aligner" --measure "${inputs[1]}" "${inputs[0]}" "${inputs[2]}" 2>/dev/null | sed -e "s|$work/in/||" -e 's/^/    /'
echo "bench_AlignTiff --no-zoom (shift and rotation):"
show "$work/log_rs.txt"
show "$work/measure_rs.log"
echo "align_image_stack -a (measured against its remapped middle exposure hugin_0001):"
show "$work/measure_h.log"
echo "bench_AlignTiff (shift, rotation and zoom):"
show "$work/log_rsz.txt"
show "$work/measure_rsz.log"
echo "align_image_stack -m -a:"
show "$work/measure_hm.log"

report() {
    local name="$1" theirs="$2" ours="$3"
    printf '%-44s align_image_stack %7.2f s   bench_AlignTiff %6.2f s   %5.1f x faster\n' "$name" "$theirs" "$ours" \
        "$(echo "$theirs / $ours" | bc -l)"
}
echo "wall-clock times (median of $runs):"
report "shift + rotation (-a / --no-zoom):" "$(median "${hugin[@]}")" "$(median "${ours_rs[@]}")"
report "shift + rotation + zoom (-m -a / default):" "$(median "${hugin_m[@]}")" "$(median "${ours_rsz[@]}")"
echo "ratio: $(ratio "$(median "${hugin[@]}")" "$(median "${ours_rs[@]}")")x (shift + rotation, -a; target: at least 8x);" \
    "$(machine_load)"
