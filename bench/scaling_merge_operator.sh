#!/bin/bash
# How the cost grows with the picture: the merge of a three-exposure 16-bit TIFF bracket
# (bench_MergeTiff, whole process: decoding, merging and writing) and one heavy operator (local
# contrast, bench_LocalContrastBench --run-raw: the operator call alone, in place) at 6, 12, 24 and
# 48 megapixels (3:2 frames). Prints for each size the times, the peak resident memory, the time and
# memory per megapixel and the time per megapixel relative to the 6 MP run (1.00 for a linear
# cost), with the machine's load beside each row.
#
#   bench/scaling_merge_operator.sh [BUILD_DIR]     (default: $BUILD_DIR, else build/release)
#
# Environment: RUNS (default 1; the best time is kept), SIZES (default "3000x2000 4242x2828
# 6000x4000 8484x5656"; even widths, since the merge tool takes rows without padding), KEEP=1 keeps
# the temporary folder (about 1.2 GB at 48 MP). Needs python3-numpy and python3-opencv (the bracket
# tool) and GNU time (/usr/bin/time).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build/release}}"
shared="${BRELVIO_SHARED_DIR:-$repo/../shared}"
merge="$build/bench/bench_MergeTiff"
operator="$build/bench/bench_LocalContrastBench"
runs="${RUNS:-1}"
sizes=(${SIZES:-3000x2000 4242x2828 6000x4000 8484x5656})

for p in "$merge" "$operator"; do
    [[ -x "$p" ]] || { echo "no $p: build it first (bench_MergeTiff bench_LocalContrastBench)" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "GNU time missing: apt-get install time" >&2; exit 1; }
source "$here/timing.sh"

work="$(mktemp -d /tmp/scaling_merge_operator.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi

# best_run COMMAND...: the shortest wall-clock seconds of $runs runs and the peak resident MB of
# that run ("SECONDS MB"), by GNU time.
best_run() {
    local best="" mb="" t m
    for ((r = 0; r < runs; ++r)); do
        /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>"$work/errors" ||
            { grep -v '^TIFFFieldWithTag' "$work/errors" >&2; echo "failed: $*" >&2; exit 1; }
        read -r t m <"$work/time"
        if [[ -z "$best" ]] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t mb=$((m / 1024)); fi
    done
    echo "$best $mb"
}

printf '%-10s %6s | %9s %8s %9s %7s %6s | %9s %8s %9s %6s | %s\n' size MP merge_s peak_MB s/MP MB/MP rel \
    op_ms peak_MB ms/MP rel load
merge_base="" op_base=""
for size in "${sizes[@]}"; do
    w=${size%x*} h=${size#*x}
    mp=$(awk -v w="$w" -v h="$h" 'BEGIN { printf "%.1f", w * h / 1e6 }')
    rm -rf "$work/bracket" "$work"/*.tif "$work"/*.raw
    /usr/bin/python3 "$shared/tools/make_bracket.py" "$shared/data/hdr/mpi_atrium_3.hdr" "$work/bracket" "$w" "$h" \
        -2 0 2 >/dev/null
    inputs=("$work/bracket/exp_0_-2.0.tif" "$work/bracket/exp_1_+0.0.tif" "$work/bracket/exp_2_+2.0.tif")
    cat "${inputs[@]}" >/dev/null  # read from the page cache
    read -r merge_s merge_mb < <(best_run "$merge" -o "$work/merge.tif" "${inputs[@]}")
    [[ -s "$work/merge.tif" ]] || { echo "no merge at $size" >&2; exit 1; }
    rm -f "$work/merge.tif"
    "$operator" --make-raw "$work/in.raw" "$w" "$h" >/dev/null
    op_ms="" op_mb=""
    for ((r = 0; r < runs; ++r)); do
        info=$("$operator" --run-raw "$work/in.raw" "$w" "$h" localcontrast 1)
        ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
        if [[ -z "$op_ms" ]] || awk -v t="$ms" -v b="$op_ms" 'BEGIN { exit !(t < b) }'; then
            op_ms=$ms op_mb=$(awk '/^peak_mb/ { print $2 }' <<<"$info")
        fi
    done
    merge_per=$(awk -v t="$merge_s" -v m="$mp" 'BEGIN { printf "%.4f", t / m }')
    op_per=$(awk -v t="$op_ms" -v m="$mp" 'BEGIN { printf "%.2f", t / m }')
    [[ -z "$merge_base" ]] && merge_base=$merge_per op_base=$op_per
    printf '%-10s %6s | %9s %8s %9s %7s %6s | %9s %8s %9s %6s | %s\n' "$size" "$mp" "$merge_s" "$merge_mb" \
        "$merge_per" "$(awk -v b="$merge_mb" -v m="$mp" 'BEGIN { printf "%.1f", b / m }')" \
        "$(ratio "$merge_per" "$merge_base")" "$op_ms" "$op_mb" "$op_per" "$(ratio "$op_per" "$op_base")" \
        "$(machine_load)"
done
echo "merge_s: whole process, best of $runs; op_ms: the local contrast call alone, best of $runs; peak_MB:"
echo "the largest resident size; rel: time per megapixel against the first size (1.00: linear)."
