#!/usr/bin/env bash
# Configures (once) and builds the project. Usage: scripts/build.sh [release|sanitize|tsan|fuzz] [targets...]
# tsan: ThreadSanitizer, sources in $BRELVIO_TSAN_UNINSTRUMENTED (;-separated) left uninstrumented;
# fuzz: clang with libFuzzer and AddressSanitizer, the fuzz targets only.
# The compiler cache: $CCACHE_DIR, by default ${XDG_CACHE_HOME:-~/.cache}/brelvio-ccache (build/ccache without a
# writable home).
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
# The compiler cache lives outside the clone, so that a fresh clone on a machine that built the project
# before starts warm; paths inside the clone are hashed relative to it, so clones in other folders share it.
# Without a home (or one that cannot be written, as on some CI runners) it lives in the build folder.
if [ -z "${CCACHE_DIR:-}" ]; then
  cache_home="${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}"
  CCACHE_DIR="$root/build/ccache"
  if [ -n "$cache_home" ] && mkdir -p "$cache_home/brelvio-ccache" 2>/dev/null && [ -w "$cache_home/brelvio-ccache" ]; then
    CCACHE_DIR="$cache_home/brelvio-ccache"
  fi
fi
export CCACHE_DIR
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
# Kept in the cache's own settings too, so that a build started without this script (ninja in the build
# folder) does not trim the cache to ccache's default size.
if [ -d "$CCACHE_DIR" ] || mkdir -p "$CCACHE_DIR" 2>/dev/null; then
  grep -qs '^max_size' "$CCACHE_DIR/ccache.conf" || ccache -M "$CCACHE_MAXSIZE" >/dev/null 2>&1 || true
fi
# A file's hash is kept by its inode and times: the test programs' precompiled headers (100-200 MB) and the
# Qt headers are then read once per build, not once per object, which makes a cached object five times
# faster to fetch.
export CCACHE_INODECACHE="${CCACHE_INODECACHE:-true}"
# The test programs' precompiled headers are cached too.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# BRELVIO_TEST_SUITES (;-separated suite file names) builds only those suites into their programs; set and
# empty, every suite. The folder is configured again when the choice differs from the one it was made with.
configure=0
[ -f "$dir/build.ninja" ] || configure=1
if [ -n "${BRELVIO_TEST_SUITES+set}" ]; then
  extra+=("-DBRELVIO_TEST_SUITES=${BRELVIO_TEST_SUITES}")
  configured="$(sed -n 's/^BRELVIO_TEST_SUITES:STRING=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)"
  [ "$configured" = "$BRELVIO_TEST_SUITES" ] || configure=1
fi
if [ "$configure" = 1 ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$root/scripts/compile.sh" "${extra[@]}"
fi
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "${BRELVIO_BUILD_JOBS:-$(nproc)}" "${targets[@]}"
echo "$dir"
