#!/bin/bash
# Times saving and loading a project of five 24-megapixel exposures (bench_ProjectSaveBench, save
# modes 0, 1, 3 and 8, compressed at the engine's level 1) against `pigz -1` compressing and
# decompressing the same raw bytes (the five 16-bit RGB pictures and their manual maps), in one
# run, and prints the times, MB/s of the bytes in memory, the stored sizes and the ratio of pigz's
# time to ours for each direction in mode 8 (the block transform of earlier versions) and last in
# mode 1 (the save mode projects are written in); then the same against pigz run on every file at
# once, one process per file, the goal's comparison. The machine's load is printed beside them.
#
#   bench/project_vs_pigz.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: KEEP=1 keeps the temporary folder (about 3 GB). Needs pigz (bench set of
# scripts/install-deps.sh).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
bench="$build/bench/bench_ProjectSaveBench"

[[ -x "$bench" ]] || { echo "no $bench: build it first (ninja -C $build bench_ProjectSaveBench)" >&2; exit 1; }
command -v pigz >/dev/null 2>&1 || { echo "pigz missing: scripts/install-deps.sh bench" >&2; exit 1; }

work="$(mktemp -d /tmp/project_vs_pigz.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi
source "$here/timing.sh"
peer_version pigz pigz --version

echo "ours: save and load, modes 0, 1, 3, 8 (5 x 6000 x 4000, 960 MB in memory)"
PROJECT_BENCH_DIR="$work/projects" "$bench" --benchmark_format=csv 2>/dev/null | grep -v '^\s*[0-9.]* ms\|^_\|Project$' \
    >"$work/ours.csv"
awk -F, '/^"BM_/ { gsub(/"/, "", $1); printf "  %-20s %9.0f ms  %7.1f MB/s", $1, $3, $6 / 1e6;
                   if ($NF != "" && $NF + 0 > 0) printf "  stored %7.1f MB", $NF; printf "\n" }' "$work/ours.csv"

"$bench" --write-raw "$work/raw" >/dev/null
raw=("$work"/raw/raw?.dat "$work"/raw/map?.dat)
bytes=$(cat "${raw[@]}" | wc -c)
cat "${raw[@]}" >/dev/null  # both read from the page cache

start=$(now)
for f in "${raw[@]}"; do pigz -1 -k -f "$f"; done
sync
end=$(now)
t_pigz_c=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
stored=$(cat "${raw[@]/%/.gz}" | wc -c)
rm -f "${raw[@]}"
start=$(now)
for f in "${raw[@]}"; do pigz -d -k -f "$f.gz"; done
sync
end=$(now)
t_pigz_d=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')

# The same, every file at once (one pigz process per file): what many cores get from pigz.
rm -f "${raw[@]/%/.gz}"
start=$(now)
for f in "${raw[@]}"; do pigz -1 -k -f "$f" & done
wait
sync
end=$(now)
t_pigz_pc=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
rm -f "${raw[@]}"
start=$(now)
for f in "${raw[@]}"; do pigz -d -k -f "$f.gz" & done
wait
sync
end=$(now)
t_pigz_pd=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')

mbps() { awk -v b="$bytes" -v t="$1" 'BEGIN { printf "%.1f", b / 1e6 / t }'; }
echo "pigz -1: compress ${t_pigz_c} s ($(mbps "$t_pigz_c") MB/s, stored $(awk -v s="$stored" 'BEGIN { printf "%.1f", s / 1e6 }') MB)," \
    "decompress ${t_pigz_d} s ($(mbps "$t_pigz_d") MB/s)"

echo "pigz -1, ${#raw[@]} files at once: compress ${t_pigz_pc} s ($(mbps "$t_pigz_pc") MB/s)," \
    "decompress ${t_pigz_pd} s ($(mbps "$t_pigz_pd") MB/s)"
machine_load

for mode in 8 1; do
    t_save=$(awk -F, -v m="BM_SaveProject/$mode/" 'index($0, m) { printf "%.3f", $3 / 1000 }' "$work/ours.csv")
    t_load=$(awk -F, -v m="BM_LoadProject/$mode/" 'index($0, m) { printf "%.3f", $3 / 1000 }' "$work/ours.csv")
    echo "save, mode $mode against pigz -1: ratio: $(ratio "$t_pigz_c" "$t_save")x"
    echo "load, mode $mode against pigz -d: ratio: $(ratio "$t_pigz_d" "$t_load")x"
done
# The goal: against pigz run in parallel, in the mode projects are written in.
echo "save, mode 1 against ${#raw[@]} pigz -1 at once: ratio: $(ratio "$t_pigz_pc" "$t_save")x"
echo "load, mode 1 against ${#raw[@]} pigz -d at once: ratio: $(ratio "$t_pigz_pd" "$t_load")x"
