#!/usr/bin/env bash
# Installs what is missing, builds and runs the test suite.
# Usage: scripts/test.sh [--sanitize | --sanitize-core | --tsan | --fuzz [SECONDS]]
#   --sanitize  the whole suite with AddressSanitizer + UndefinedBehaviorSanitizer
#   --sanitize-core  the same detectors on the crash-safety suites of the engine and the document
#               model only (no widget library): small enough for CI
#   --tsan      the threaded suites with ThreadSanitizer (engine suites run on the plain-thread test
#               pool, whose hand-overs the detector sees)
#   --fuzz      the libFuzzer targets of tests/fuzz (clang), SECONDS each (default 180), starting from
#               their corpora in tests/fuzz/corpus
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode=release
case "${1:-}" in
  --sanitize) mode=sanitize ;;
  --sanitize-core) mode=sanitize-core ;;
  --tsan) mode=tsan ;;
  --fuzz) mode=fuzz ;;
  "") ;;
  *) echo "unknown option: $1" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh" test
export QT_QPA_PLATFORM=offscreen

# Runs each named suite program of build/$1/tests alone, its output in <suite>.$1.log; says which
# passed and ends the script with the failures' tails, or with 0 when all passed.
run_suites() {
  local build="$1"
  shift
  cd "$root/build/$build/tests"
  local failed=()
  for suite in "$@"; do
    if ./"test_$suite" --gtest_brief=1 >"$suite.$build.log" 2>&1; then
      echo "passed: $suite"
    else
      echo "FAILED: $suite (build/$build/tests/$suite.$build.log)"
      tail -40 "$suite.$build.log"
      failed+=("$suite")
    fi
  done
  [ ${#failed[@]} -eq 0 ] || { echo "detector or test failures in: ${failed[*]}"; exit 1; }
  exit 0
}

if [ "$mode" = tsan ]; then
  # Left uninstrumented, with the reason:
  #   engine/alignment/MP_Alignment.cpp  run-time dispatch through target_clones: the dispatch
  #       resolver runs while the program is loaded, before the detector's run time is up, and an
  #       instrumented resolver crashes every program at start.
  #   engine/operators/MP_ColorVibrance.cpp, MP_LocalContour.cpp, MP_Morphology.cpp, MP_WindowLanes.cpp and
  #       engine/painter/MP_MaskTools.cpp  the same (target_clones); every suite that links the kernel
  #       table links them.
  export BRELVIO_TSAN_UNINSTRUMENTED="engine/alignment/MP_Alignment.cpp;engine/operators/MP_ColorVibrance.cpp;engine/operators/MP_LocalContour.cpp;engine/operators/MP_Morphology.cpp;engine/operators/MP_WindowLanes.cpp;engine/painter/MP_MaskTools.cpp"
  suites=(MP_TaskTest MP_BlurTest MP_HDRWeightsTest MP_HDRNormalizeTest MP_HDRNeighbourhoodTest MP_DetailMergeTest
          MP_StackingTest MP_FocusStackTest MP_HDRMergeEndToEndTest MP_HDRFusionTest MP_AlignmentTest
          MP_ThresholdBitmapTest MP_DeGhostTest MP_StructureDetectionTest MP_OptimizeEstimatesTest MP_FlipRotateTest
          MP_DetailMaskTest MP_DenoiseTest MP_PaintingTest OpenCLManagerTest MP_MaskToolsTest MP_StencilTest
          HDRStatisticTest MP_SPBrushTest CSePa_PainterTest CRawModuleCalcRunnerTest MP_ChalkDrawingTest
          MP_HatchingTest MP_BrushStrokesTest MP_MoonOverlaysTest MP_RisingStreaksTest MP_SmokeFireTest)
  # OpenCLCheck: the manager suite also runs the OpenCL checker program.
  "$root/scripts/build.sh" tsan "${suites[@]/#/test_}" OpenCLCheck >/dev/null
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:allocator_may_return_null=1"
  run_suites tsan "${suites[@]}"
fi

sanitizer_options() {
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Leaks of third-party libraries held until exit; never one of ours.
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
}

if [ "$mode" = sanitize-core ]; then
  # Bad input, failed allocations, interrupted saves and damaged projects: the suites that feed
  # the engine and the document model what should never crash them.
  suites=(MP_TaskTest MP_OperatorContractTest MP_HDRFusionTest MP_BufferPrecodingTest CImageLoaderTest
          CExposureDecodeTest CExposureSeriesTest CExposureSeriesProjectTest CSaveJournalTest CProjectFileTest
          ProjectReaderFuzzTest BufferPrecodingFuzzTest CBufferFilesTest CRestorePointsTest CHistoryStoreTest)
  "$root/scripts/build.sh" sanitize "${suites[@]/#/test_}" >/dev/null
  sanitizer_options
  run_suites sanitize "${suites[@]}"
fi

if [ "$mode" = fuzz ]; then
  seconds="${2:-180}"
  "$root/scripts/install-deps.sh" fuzz
  targets=(BufferDecode KernelIni ProjectReader RadianceHeader RawPreview)
  "$root/scripts/build.sh" fuzz "${targets[@]/#/fuzz_}" >/dev/null
  for target in "${targets[@]}"; do
    work="$(mktemp -d)"
    cp "$root/tests/fuzz/corpus/$target/"* "$work/"
    # A camera file with its preview and mosaic is larger than the other inputs.
    max_len=4096
    [ "$target" = RawPreview ] && max_len=16384
    echo "fuzz_$target: $seconds s"
    "$root/build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" "$work"
    rm -rf "$work"
  done
  exit 0
fi

"$root/scripts/build.sh" "$mode" >/dev/null
cd "$root/build/$mode"
if [ "$mode" = sanitize ]; then
  sanitizer_options
fi
ctest --output-on-failure -j "$(nproc)"
