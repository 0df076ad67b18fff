#!/bin/bash
# Times saving and loading the selective painter's share of a 24-megapixel project
# (bench_PainterProjectBench: 14 masks and 4 layer pictures, 1,248 MB in memory, through the painter's
# project folder; raw and compressed at level 1) against `pigz -1` and `zstd -1` (all cores, -T0)
# compressing and decompressing the same raw bytes, in one run; prints both sides' times, MB/s of the
# bytes in memory, the stored sizes and the ratio of each peer's time to ours. It does so twice: with
# photograph-like masks (the worst case for every compressor) and with masks as the brush and the
# pick leave them; last the ratio of the faster peer's compress-and-decompress time to our compressed
# save-and-load time on the painted masks (ours faster above 1).
#
#   bench/painter_project_vs_pigz_zstd.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: KEEP=1 keeps the temporary folder (about 3.5 GB). Needs pigz and zstd (bench set of
# scripts/install-deps.sh).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
bench="$build/bench/bench_PainterProjectBench"

[[ -x "$bench" ]] || { echo "no $bench: build it first (ninja -C $build bench_PainterProjectBench)" >&2; exit 1; }
for tool in pigz zstd; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool missing: scripts/install-deps.sh bench" >&2; exit 1; }
done

work="$(mktemp -d /tmp/painter_project_vs_pigz_zstd.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi
source "$here/timing.sh"
peer_version pigz pigz --version
peer_version zstd zstd --version

mbps() { awk -v b="$bytes" -v t="$1" 'BEGIN { printf "%.1f", b / 1e6 / t }'; }
megabytes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 1e6 }'; }

# ours: our save and load of both forms; sets t_save, t_load (compressed) and ours, their sum.
ours() {
    echo "ours: 14 x 6000 x 4000 x 2 + 4 x 6000 x 4000 x 6 bytes (1,248 MB in memory), raw (/0) and compressed at level 1 (/1)"
    PAINTER_BENCH_DIR="$work/ours" "$bench" --benchmark_format=csv 2>/dev/null | grep '^"BM_' >"$work/ours.csv"
    awk -F, '{ gsub(/"/, "", $1); printf "  %-18s %8.0f ms  %7.1f MB/s", $1, $3, $6 / 1e6;
               if ($NF != "" && $NF + 0 > 0) printf "  stored %7.1f MB", $NF; printf "\n" }' "$work/ours.csv"
    rm -rf "$work/ours"
    t_save=$(awk -F, '/BM_SaveProject\/1/ { printf "%.3f", $3 / 1000 }' "$work/ours.csv")
    t_load=$(awk -F, '/BM_LoadProject\/1/ { printf "%.3f", $3 / 1000 }' "$work/ours.csv")
    ours=$(awk -v a="$t_save" -v b="$t_load" 'BEGIN { printf "%.3f", a + b }')
}

# peer NAME EXT COMPRESS... -- DECOMPRESS...: times both directions over the 18 files of $raw (the
# decompressor writes to standard output); keeps the faster total in best_total and best_peer.
peer() {
    local name="$1" ext="$2"
    shift 2
    local pack=() unpack=()
    while [[ "$1" != "--" ]]; do pack+=("$1"); shift; done
    shift
    unpack=("$@")
    cat "${raw[@]}" >/dev/null  # read from the page cache, as ours reads memory
    sync
    local start end
    start=$(now)
    for f in "${raw[@]}"; do "${pack[@]}" "$f" >/dev/null 2>&1; done
    sync
    end=$(now)
    local t_c t_d stored total
    t_c=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    stored=$(cat "${raw[@]/%/.$ext}" | wc -c)
    mkdir -p "$work/back"
    sync
    start=$(now)
    for f in "${raw[@]}"; do "${unpack[@]}" "$f.$ext" >"$work/back/$(basename "$f")"; done
    sync
    end=$(now)
    t_d=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    cmp -s "${raw[0]}" "$work/back/buf00.raw" || { echo "$name: round trip differs" >&2; exit 1; }
    rm -rf "$work/back" "${raw[@]/%/.$ext}"
    echo "$name: compress ${t_c} s ($(mbps "$t_c") MB/s, stored $(megabytes "$stored") MB), decompress ${t_d} s ($(mbps "$t_d") MB/s)"
    echo "  save, compressed, ours ${t_save} s against $name ${t_c} s: ratio: $(ratio "$t_c" "$t_save")x"
    echo "  load, compressed, ours ${t_load} s against $name ${t_d} s: ratio: $(ratio "$t_d" "$t_load")x"
    total=$(awk -v a="$t_c" -v b="$t_d" 'BEGIN { printf "%.3f", a + b }')
    if [[ -z "$best_total" ]] || awk -v t="$total" -v b="$best_total" 'BEGIN { exit !(t < b) }'; then
        best_total="$total"
        best_peer="$name"
    fi
}

# compare KIND: ours and both peers with the masks of KIND (photo or painted) in the same bytes.
compare() {
    export PAINTER_BENCH_MASKS="$1"
    echo
    echo "masks: $1 (load: $(uptime))"
    ours
    "$bench" --write-raw "$work/raw" >/dev/null
    raw=("$work"/raw/buf??.raw)
    bytes=$(cat "${raw[@]}" | wc -c)
    best_peer=""
    best_total=""
    peer "pigz -1" gz pigz -1 -k -f -- pigz -d -c
    peer "zstd -1" zst zstd -1 -T0 -q -f -- zstd -d -q -c
    rm -rf "$work/raw"
    echo "  save and load, compressed: ours ${ours} s, ${best_peer} ${best_total} s: ratio: $(ratio "$best_total" "$ours")x"
}

compare photo
worst="$(ratio "$best_total" "$ours")"
compare painted
echo
echo "load: $(uptime)"
echo "photograph-like masks: ratio ${worst}x"
echo "painted masks, save and load, compressed: ours ${ours} s, ${best_peer} ${best_total} s"
echo "ratio: $(ratio "$best_total" "$ours")x"
