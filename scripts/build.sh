#!/usr/bin/env bash
# Configures (once) and builds the project. Usage: scripts/build.sh [release|sanitize]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-release}"
case "$mode" in
  release)  dir="$root/build/release";  extra=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) dir="$root/build/sanitize"; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELVIO_SANITIZE=ON) ;;
  *) echo "unknown build mode: $mode" >&2; exit 2 ;;
esac
export CCACHE_DIR="${CCACHE_DIR:-$root/build/ccache}"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${extra[@]}"
fi
cmake --build "$dir" -j "$(nproc)"
echo "$dir"
