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
# Every start of the program (the program tests start it about 150 times, each in a home folder of its own)
# builds its OpenCL check kernel on the CPU device, and the OpenCL suites build every kernel family; one kernel
# cache keeps that to the first build. Like the compiler cache it lives outside the clone, in the user's cache
# folder, so that a later run on the same machine builds no kernel again (entries are found by their source,
# options and device, never stale); without a writable home it is a temporary folder of this run.
# POCL_CACHE_DIR still overrides it.
if [ -z "${POCL_CACHE_DIR:-}" ]; then
  cache_home="${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}"
  if [ -n "$cache_home" ] && mkdir -p "$cache_home/brelvio-pocl" 2>/dev/null && [ -w "$cache_home/brelvio-pocl" ]; then
    POCL_CACHE_DIR="$cache_home/brelvio-pocl"
  else
    POCL_CACHE_DIR="$(mktemp -d)"
    trap 'rm -rf "$POCL_CACHE_DIR"' EXIT
  fi
  export POCL_CACHE_DIR
fi

# Runs scripts/build.sh with the given arguments, its output kept aside: shown only when the build fails,
# so that a broken build says why instead of ending the run without a word.
quiet_build() {
  local log
  log="$(mktemp)"
  if ! "$root/scripts/build.sh" "$@" >"$log" 2>&1; then
    tail -n 200 "$log" >&2
    rm -f "$log"
    echo "build failed: scripts/build.sh $*" >&2
    exit 1
  fi
  rm -f "$log"
}

# Builds only the named suites (file names without extension) into their test programs in build/$1 and runs
# every case of them through CTest, each in a process of its own; the failures' output ends the run. The tests
# that drive the built program (program_*) are left out: the program is not built here.
run_suites() {
  local build="$1"
  shift
  local IFS=';'
  BRELVIO_TEST_SUITES="$*" quiet_build "$build" brelvio_test_programs ${BRELVIO_EXTRA_TARGETS:-}
  unset IFS
  cd "$root/build/$build"
  ctest --output-on-failure -j "$(nproc)" -E '^program_'
  exit $?
}

if [ "$mode" = tsan ]; then
  # Left uninstrumented, with the reason:
  #   engine/alignment/MP_Alignment.cpp  run-time dispatch through target_clones: the dispatch
  #       resolver runs while the program is loaded, before the detector's run time is up, and an
  #       instrumented resolver crashes every program at start.
  #   engine/operators/MP_Bokeh.cpp, MP_ColorVibrance.cpp, MP_ErrorDiffusion.cpp, MP_GradientTasks.cpp,
  #       MP_LocalContour.cpp, MP_Morphology.cpp, MP_NonLocalMeans.cpp, MP_ShakeReduction.cpp,
  #       MP_WindowLanes.cpp and engine/painter/MP_MaskTools.cpp  the same (target_clones); every suite
  #       that links the kernel table links them, and so does the build's writer of the device row constants.
  uninstrumented=(engine/alignment/MP_Alignment.cpp engine/painter/MP_MaskTools.cpp)
  for f in Bokeh ColorVibrance ErrorDiffusion GradientTasks LocalContour Morphology NonLocalMeans ShakeReduction \
           WindowLanes; do
    uninstrumented+=("engine/operators/MP_$f.cpp")
  done
  # Every engine source that dispatches through target_clones must be in the list.
  for f in $(grep -rl "target_clones" "$root/engine" --include=*.cpp); do
    f="${f#"$root"/}"
    if [[ " ${uninstrumented[*]} " != *" $f "* ]]; then
      echo "tsan: $f uses target_clones and must be left uninstrumented (scripts/test.sh)" >&2
      exit 2
    fi
  done
  BRELVIO_TSAN_UNINSTRUMENTED="$(IFS=';'; echo "${uninstrumented[*]}")"
  export BRELVIO_TSAN_UNINSTRUMENTED
  suites=(MP_TaskTest MP_BlurTest MP_HDRWeightsTest MP_HDRNormalizeTest MP_HDRNeighbourhoodTest MP_DetailMergeTest
          MP_StackingTest MP_FocusStackTest MP_HDRMergeEndToEndTest MP_HDRFusionTest MP_AlignmentTest
          MP_ThresholdBitmapTest MP_DeGhostTest MP_StructureDetectionTest MP_OptimizeEstimatesTest MP_FlipRotateTest
          MP_DetailMaskTest MP_DenoiseTest MP_PaintingTest OpenCLManagerTest MP_MaskToolsTest MP_StencilTest
          HDRStatisticTest MP_SPBrushTest CSePa_PainterTest CRawModuleCalcRunnerTest MP_ChalkDrawingTest
          MP_HatchingTest MP_BrushStrokesTest MP_MoonOverlaysTest MP_RisingStreaksTest MP_SmokeFireTest
          CBatchRunTest HDRBatchWindowRunTest HDRBatchWindowScanTest)
  # The batch window's suites run the class layer's job runner and image loader on plain threads and
  # tell the detector about Qt's queued signals (tests/support/model/PlainThreadJobWaves.h,
  # QtHandOverAnnotations.h). ignore_noninstrumented_modules: what Qt's own library does inside (its heap
  # blocks handed between its threads, its wait conditions) is neither checked nor taken as a hand-over;
  # its mutexes are futexes the detector cannot see, so every such block would be reported.
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:allocator_may_return_null=1:ignore_noninstrumented_modules=1"
  # OpenCLCheck: the manager suite also runs the OpenCL checker program.
  BRELVIO_EXTRA_TARGETS=OpenCLCheck run_suites tsan "${suites[@]}"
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
          ProjectReaderFuzzTest BufferPrecodingFuzzTest CBufferFilesTest CRestorePointsTest CHistoryStoreTest
          CheckedDecodeTest BitmapTransferTest CDecoderProcessTest CAddonRegistryTest CExposureSeriesMergeTest)
  sanitizer_options
  run_suites sanitize "${suites[@]}"
fi

if [ "$mode" = fuzz ]; then
  seconds="${2:-180}"
  "$root/scripts/install-deps.sh" fuzz
  targets=(AddonIndex BufferDecode KernelIni PluginIni ProjectReader RadianceHeader RawPreview TransferFile)
  quiet_build fuzz "${targets[@]/#/fuzz_}"
  failed=()
  for target in "${targets[@]}"; do
    work="$(mktemp -d)"
    cp "$root/tests/fuzz/corpus/$target/"* "$work/"
    # A camera file with its preview and mosaic is larger than the other inputs.
    max_len=4096
    [ "$target" = RawPreview ] && max_len=16384
    echo "fuzz_$target: $seconds s"
    # An input that takes more than 25 s counts as a hang. Every target runs; the faults are listed at the end
    # (the reproducing input is written to build/fuzz as crash-*, timeout-* or oom-*).
    if ! (cd "$root/build/fuzz" && "$root/build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" \
          -max_len="$max_len" -timeout=25 "$work"); then
      failed+=("$target")
    fi
    rm -rf "$work"
  done
  echo "fuzz: ${#targets[@]} targets, ${#failed[@]} found a fault${failed[*]:+: ${failed[*]}}"
  [ "${#failed[@]}" -eq 0 ]
  exit $?
fi

# The whole suite (an empty suite list builds every one, also after a --sanitize-core run in the same folder).
BRELVIO_TEST_SUITES="" quiet_build "$mode"
cd "$root/build/$mode"
if [ "$mode" = sanitize ]; then
  sanitizer_options
fi
# At least six cases at once: many of them wait (on the program under the virtual X server, on timers and
# on child processes) rather than compute, so a two-core machine still runs six (a warm run on two cores:
# 12.1 min against 13.8 min with four).
jobs="$(nproc)"
[ "$jobs" -ge 6 ] || jobs=6
ctest --output-on-failure -j "$jobs"
