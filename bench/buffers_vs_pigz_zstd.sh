#!/bin/bash
# Times writing and reading five 24-megapixel 16-bit RGB buffer files (bench_BufferFilesBench: one
# parallel job per buffer, raw and compressed at level 1) against `pigz -1` and `zstd -1` (all
# cores, -T0) compressing and decompressing the same raw bytes, in one run; prints times, MB/s of
# the 720 MB in memory, the stored sizes and the ratio of each peer's time to ours.
#
#   bench/buffers_vs_pigz_zstd.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: KEEP=1 keeps the temporary folder (about 2.5 GB). Needs pigz and zstd (bench set of
# scripts/install-deps.sh).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
bench="$build/bench/bench_BufferFilesBench"

[[ -x "$bench" ]] || { echo "no $bench: build it first (ninja -C $build bench_BufferFilesBench)" >&2; exit 1; }
for tool in pigz zstd; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool missing: scripts/install-deps.sh bench" >&2; exit 1; }
done

work="$(mktemp -d /tmp/buffers_vs_pigz_zstd.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi
source "$here/timing.sh"
peer_version pigz pigz --version
peer_version zstd zstd --version

echo "ours: 5 x 6000 x 4000 x 6 bytes (720 MB in memory), raw (/0) and compressed at level 1 (/1)"
BUFFER_BENCH_DIR="$work/ours" "$bench" --benchmark_format=csv 2>/dev/null | grep '^"BM_' >"$work/ours.csv"
awk -F, '{ gsub(/"/, "", $1); printf "  %-18s %8.0f ms  %7.1f MB/s", $1, $3, $6 / 1e6;
           if ($NF != "" && $NF + 0 > 0) printf "  stored %7.1f MB", $NF; printf "\n" }' "$work/ours.csv"
rm -rf "$work/ours"

"$bench" --write-raw "$work/raw" >/dev/null
raw=("$work"/raw/buf?.raw)
bytes=$(cat "${raw[@]}" | wc -c)
mbps() { awk -v b="$bytes" -v t="$1" 'BEGIN { printf "%.1f", b / 1e6 / t }'; }
megabytes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 1e6 }'; }

# peer NAME EXT COMPRESS... -- DECOMPRESS...: times both directions over the five files (the
# decompressor writes to standard output).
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
    t_c=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    stored=$(cat "${raw[@]/%/.$ext}" | wc -c)
    mkdir -p "$work/back"
    sync
    start=$(now)
    for f in "${raw[@]}"; do "${unpack[@]}" "$f.$ext" >"$work/back/$(basename "$f")"; done
    sync
    end=$(now)
    t_d=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    cmp -s "${raw[0]}" "$work/back/buf0.raw" || { echo "$name: round trip differs" >&2; exit 1; }
    rm -rf "$work/back" "${raw[@]/%/.$ext}"
    echo "$name: compress ${t_c} s ($(mbps "$t_c") MB/s, stored $(megabytes "$stored") MB), decompress ${t_d} s ($(mbps "$t_d") MB/s)"
    t_save=$(awk -F, '/BM_SaveBuffers\/1/ { printf "%.3f", $3 / 1000 }' "$work/ours.csv")
    t_load=$(awk -F, '/BM_LoadBuffers\/1/ { printf "%.3f", $3 / 1000 }' "$work/ours.csv")
    echo "  write, compressed, against $name: ratio: $(ratio "$t_c" "$t_save")x"
    echo "  read, compressed, against $name: ratio: $(ratio "$t_d" "$t_load")x"
}

peer "pigz -1" gz pigz -1 -k -f -- pigz -d -c
peer "zstd -1" zst zstd -1 -T0 -q -f -- zstd -d -q -c
