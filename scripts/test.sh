#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Usage: scripts/test.sh [--sanitize]   (--sanitize: AddressSanitizer + UndefinedBehaviorSanitizer)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode=release
[ "${1:-}" = "--sanitize" ] && mode=sanitize
"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" "$mode" >/dev/null
cd "$root/build/$mode"
export QT_QPA_PLATFORM=offscreen
if [ "$mode" = sanitize ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
ctest --output-on-failure -j "$(nproc)"
