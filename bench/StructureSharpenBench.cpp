// The structure-guided sharpeners (contour-guided soften and HD sharpen, adaptive sharpen,
// camera-shake and motion-blur reduction) on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them.
//
// Besides the Google Benchmark runs, the program has the command-line modes of the operator benches
// (bench/input/BenchOperatorRuns.h) for bench/structure_sharpen_vs_peers.sh and
// bench/structure_sharpen_renders.sh:
//   bench_StructureSharpenBench --make-raw FILE WIDTH HEIGHT
//   bench_StructureSharpenBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//   bench_StructureSharpenBench --render PICTURE OUTDIR NAME
// and one of its own:
//   bench_StructureSharpenBench --shake-levels FILE WIDTH HEIGHT
//       the camera-shake reduction at its defaults in place, printing "level <k> radius <rho> ms <t>"
//       for each scale level (the time from the previous level's last progress report to its own)
//       and "run_ms <t>" for the whole call.
// The first setting of each operator is its definition's defaults, the one --run-raw and the
// benchmarks time; "motion" at its default line (on 6000 x 4000 a segment of 316 samples, about
// 300 px right and 100 px up). The render settings "along the streak" follow the streak the render
// script draws (9 px at 20 degrees below the horizontal). BRELVIO_BENCH_THREADS sets the task pool's
// thread count (default: every hardware thread).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchOperatorFamily.h"
#include "MP_AdaptiveSharpen.h"
#include "MP_Engine.h"
#include "MP_GradientGuided.h"
#include "MP_KernelOutline.h"
#include "MP_MotionDeblur.h"
#include "MP_Params.h"
#include "MP_ShakeReduction.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;
using BenchOperatorFamily::Setting;

void fullMask(float* row)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * static_cast<float>(k), row[2 * k + 1] = 1.0f;
}

// The contour-guided pair: radius slider with its outline (kernel size 50 p), Konturen, Stärke, Qualität.
std::function<void(MP_Params&)> contourSliders(float radius, float contours, float strength, float quality)
{
    return [=](MP_Params& p) {
        p.p[0][0] = radius, p.p[1][0] = contours, p.p[2][0] = strength, p.p[3][0] = quality;
        fullMask(p.p[4]);
        MP_setKernelSuperquadricTable(static_cast<int>(50.0f * radius * p.unit_kernel_multiplier), &p);
    };
}

std::function<void(MP_Params&)> sliders(std::vector<float> values)
{
    return [=](MP_Params& p) {
        for (std::size_t r = 0; r < values.size(); ++r) p.p[r][0] = values[r];
    };
}

// The motion-blur reduction's strength and line (fractions of the picture).
std::function<void(MP_Params&)> motionLine(float strength, float x1, float y1, float x2, float y2)
{
    return [=](MP_Params& p) {
        p.p[0][0] = strength;
        p.p[1][0] = x1, p.p[1][1] = y1, p.p[1][2] = x2, p.p[1][3] = y2;
        fullMask(p.p[2]);
    };
}

const std::vector<float> kShakeDefaults = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"adaptive",
         MP_calcPixelGradientSharpen,
         {{"defaults (Radius 0.5: a 13-pixel window, Stärke 0.5, Glättung 0.5)",
           sliders({0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f})},
          {"Stärke 1, Artefakte 0.3", sliders({0.5f, 1.0f, 0.5f, 0.3f, 0.75f, 0.5f})}}},
        {"motion",
         MP_calcPixelDirSharpen,
         {{"defaults (the default line)", motionLine(0.5f, 0.4f, 0.55f, 0.6f, 0.45f)},
          {"along the streak, Stärke 0.5",
           motionLine(0.5f, 0.5f, 0.5f, 0.5f + 36.0f / 1024.0f * 0.94f, 0.5f + 36.0f / 680.0f * 0.342f)},
          {"along the streak, Stärke 1",
           motionLine(1.0f, 0.5f, 0.5f, 0.5f + 36.0f / 1024.0f * 0.94f, 0.5f + 36.0f / 680.0f * 0.342f)}}},
        {"shake",
         MP_calcPixelKernelSharpen,
         {{"defaults (levels 25, 12, 6, 3, 1; Stärke 0.5)", sliders(kShakeDefaults)},
          {"Verwacklung 0.2 (levels 10, 5, 2), Stärke 1", sliders({0.2f, 0.0f, 1.0f, 0.499f, 0.4975f, 0.75f, 0.5f})}}},
        {"soften",
         MP_calcPixelGradientSoften,
         {{"defaults (r 3, Konturen 0.5, Stärke 0.75)", contourSliders(0.125f, 0.5f, 0.75f, 0.223f)},
          {"Stärke 1, Konturen 0.2", contourSliders(0.125f, 0.2f, 1.0f, 0.223f)}}},
        {"hdsharpen",
         MP_calcPixelGradientHDSharpen,
         {{"defaults (r 3, Konturen 0.5, Stärke 0.75)", contourSliders(0.125f, 0.5f, 0.75f, 0.112f)},
          {"Stärke 1, Konturen 0.8", contourSliders(0.125f, 0.8f, 1.0f, 0.112f)}}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, int index)
{
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, Adaptive, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Motion, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Shake, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Soften, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, HDSharpen, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Progress reports of the running call with their times (the sink may be called from any thread).
std::mutex gReportsLock;
std::vector<std::pair<double, float>> gReports;
std::chrono::steady_clock::time_point gStart;

void recordReport(int, float progress)
{
    const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gStart).count();
    const std::lock_guard<std::mutex> lock(gReportsLock);
    gReports.emplace_back(t, progress);
}

int shakeLevels(const char* path, int width, int height)
{
    const Operator& op = *BenchOperatorFamily::Find(operators(), "shake");
    MP_Params p = BenchOperatorFamily::RecordOf(op, op.settings[0]);
    const std::vector<int> levels =
        MP_shakeLevels(1.0f + p.p[0][0] * 49.0f * p.previewscalingfactor, 0.6f * p.p[3][0] + 0.2f, width, height);
    std::vector<unsigned short> picture(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    if (!BenchInput::ReadRaw16(path, picture.data(), picture.size())) return 1;
    const MP_MessageSink previous = MP_RegisterMessageSink(recordReport);
    _category = 0, _progressstart = 0.0f, _progressdelta = 1.0f;
    gStart = std::chrono::steady_clock::now();
    const int status = op.driver(width, height, picture.data(), picture.data(), 6, 6, &p);
    const double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gStart).count();
    MP_RegisterMessageSink(previous);
    if (status != MP_SUCCESS) {
        std::fprintf(stderr, "shake failed: %d\n", status);
        return 1;
    }
    const int n = static_cast<int>(levels.size());
    double before = 0.0;
    for (int k = 1; k <= n; ++k) {
        double end = total;
        for (const auto& [t, progress] : gReports)
            if (progress >= static_cast<float>(k) / static_cast<float>(n) - 1e-5f) {
                end = t;
                break;
            }
        std::printf("level %d radius %d ms %.1f\n", k, levels[static_cast<std::size_t>(k - 1)], end - before);
        before = end;
    }
    std::printf("run_ms %.1f\n", total);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 5 && std::strcmp(argv[1], "--shake-levels") == 0)
        return shakeLevels(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    return BenchOperatorFamily::Main(argc, argv, operators());
}
