#!/usr/bin/env bash
# Configures (once) and builds the project. Usage: scripts/build.sh [release|sanitize|tsan|fuzz] [targets...]
# tsan: ThreadSanitizer, sources in $BRELVIO_TSAN_UNINSTRUMENTED (;-separated) left uninstrumented;
# fuzz: clang with libFuzzer and AddressSanitizer, the fuzz targets only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-release}"
case "$mode" in
  release)  dir="$root/build/release";  extra=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) dir="$root/build/sanitize"; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELVIO_SANITIZE=ON) ;;
  tsan)     dir="$root/build/tsan"; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELVIO_TSAN=ON -DBRELVIO_BUILD_BENCH=OFF
                                            "-DBRELVIO_TSAN_UNINSTRUMENTED=${BRELVIO_TSAN_UNINSTRUMENTED:-}") ;;
  fuzz)     dir="$root/build/fuzz"; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELVIO_FUZZ=ON -DBRELVIO_BUILD_TESTS=OFF
                                            -DBRELVIO_BUILD_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown build mode: $mode" >&2; exit 2 ;;
esac
export CCACHE_DIR="${CCACHE_DIR:-$root/build/ccache}"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${extra[@]}"
fi
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "${BRELVIO_BUILD_JOBS:-$(nproc)}" "${targets[@]}"
echo "$dir"
