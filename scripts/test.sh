#!/usr/bin/env bash
# Installs what is missing, builds and runs the test suite.
# Usage: scripts/test.sh [--sanitize | --tsan | --fuzz [SECONDS]]
#   --sanitize  the whole suite with AddressSanitizer + UndefinedBehaviorSanitizer
#   --tsan      the threaded suites with ThreadSanitizer (engine suites run on the plain-thread test
#               pool, whose hand-overs the detector sees)
#   --fuzz      the libFuzzer targets of tests/fuzz (clang), SECONDS each (default 180), starting from
#               their corpora in tests/fuzz/corpus
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode=release
case "${1:-}" in
  --sanitize) mode=sanitize ;;
  --tsan) mode=tsan ;;
  --fuzz) mode=fuzz ;;
  "") ;;
  *) echo "unknown option: $1" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh" test
export QT_QPA_PLATFORM=offscreen

if [ "$mode" = tsan ]; then
  # Left uninstrumented, with the reason:
  #   engine/alignment/MP_Alignment.cpp  run-time dispatch through target_clones: the dispatch
  #       resolver runs while the program is loaded, before the detector's run time is up, and an
  #       instrumented resolver crashes every program at start.
  export BRELVIO_TSAN_UNINSTRUMENTED="engine/alignment/MP_Alignment.cpp"
  suites=(MP_TaskTest MP_BlurTest MP_HDRWeightsTest MP_HDRNormalizeTest MP_HDRNeighbourhoodTest MP_DetailMergeTest
          MP_StackingTest MP_FocusStackTest MP_HDRMergeEndToEndTest MP_HDRFusionTest MP_AlignmentTest
          MP_ThresholdBitmapTest MP_DeGhostTest MP_StructureDetectionTest MP_OptimizeEstimatesTest MP_FlipRotateTest
          MP_DetailMaskTest MP_DenoiseTest MP_PaintingTest OpenCLManagerTest)
  # OpenCLCheck: the manager suite also runs the OpenCL checker program.
  "$root/scripts/build.sh" tsan "${suites[@]/#/test_}" OpenCLCheck >/dev/null
  cd "$root/build/tsan/tests"
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:allocator_may_return_null=1"
  failed=()
  for suite in "${suites[@]}"; do
    if ./"test_$suite" --gtest_brief=1 >"$suite.tsan.log" 2>&1; then
      echo "passed: $suite"
    else
      echo "FAILED: $suite (build/tsan/tests/$suite.tsan.log)"
      tail -40 "$suite.tsan.log"
      failed+=("$suite")
    fi
  done
  [ ${#failed[@]} -eq 0 ] || { echo "race detector or test failures in: ${failed[*]}"; exit 1; }
  exit 0
fi

if [ "$mode" = fuzz ]; then
  seconds="${2:-180}"
  "$root/scripts/install-deps.sh" fuzz
  "$root/scripts/build.sh" fuzz fuzz_BufferDecode fuzz_KernelIni fuzz_ProjectReader >/dev/null
  for target in BufferDecode KernelIni ProjectReader; do
    work="$(mktemp -d)"
    cp "$root/tests/fuzz/corpus/$target/"* "$work/"
    echo "fuzz_$target: $seconds s"
    "$root/build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 "$work"
    rm -rf "$work"
  done
  exit 0
fi

"$root/scripts/build.sh" "$mode" >/dev/null
cd "$root/build/$mode"
if [ "$mode" = sanitize ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Leaks of third-party libraries held until exit; never one of ours.
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
fi
ctest --output-on-failure -j "$(nproc)"
