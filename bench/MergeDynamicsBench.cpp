// The measurement behind the operator dock's dynamics fitting and de-ghost search: the mean luminance
// of a 24-megapixel 16-bit picture (6000 x 4000), on the band runners and on one thread.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/merge_luminance_vs_imagemagick.sh:
//   bench_MergeDynamicsBench --make-raw FILE WIDTH HEIGHT
//       writes a 16-bit RGB test picture (little-endian, rows without gaps)
//   bench_MergeDynamicsBench --mean-raw FILE WIDTH HEIGHT [REPEAT]
//       prints "mean <value>" and "mean_ms <median of REPEAT runs>" (default 5)
//   bench_MergeDynamicsBench --fit IN IN IN
//       loads a bracket as the program does (operator "Entropie", de-ghosting off), then runs the
//       "Optimal" fitting loop and the automatic de-ghost search with full-size merges; prints the
//       merges and the wall time of each
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QVector>
#include <benchmark/benchmark.h>

#include "CDeGhostOptimizer.h"
#include "CExposureSeries.h"
#include "CMergeDynamics.h"
#include "COptions.h"
#include "ISeriesWindows.h"
#include "IWindowSettings.h"
#include "MP_Engine.h"
#include "MP_LuminanceStats.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

std::vector<unsigned short> testPicture(int width, int height)
{
    std::vector<unsigned short> v(std::size_t(width) * height * 3);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c, ++i) v[i] = static_cast<unsigned short>((x * 7 + y * 5 + c * 9000) % 60000);
    return v;
}

void BM_MeanLuminanceBands(benchmark::State& state)
{
    const std::vector<unsigned short> p = testPicture(kWidth, kHeight);
    for (auto _ : state) benchmark::DoNotOptimize(CMergeDynamics::MeanLuminance(p.data(), kWidth, kHeight));
}
BENCHMARK(BM_MeanLuminanceBands)->Unit(benchmark::kMillisecond);

void BM_MeanLuminanceOneThread(benchmark::State& state)
{
    const std::vector<unsigned short> p = testPicture(kWidth, kHeight);
    for (auto _ : state) benchmark::DoNotOptimize(MP_UI_GetAverageLuminanceFull(p.data(), kWidth, kHeight));
}
BENCHMARK(BM_MeanLuminanceOneThread)->Unit(benchmark::kMillisecond);

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int meanRaw(const char* file, int w, int h, int repeat)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(p.data()), std::streamsize(p.size() * 2))) return 1;
    std::vector<double> times;
    float mean = 0.0f;
    for (int r = 0; r < repeat; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        mean = CMergeDynamics::MeanLuminance(p.data(), w, h);
        times.push_back(msSince(t0));
    }
    std::sort(times.begin(), times.end());
    std::printf("mean %.6f\nmean_ms %.2f\n", mean, times[times.size() / 2]);
    return 0;
}

// The dock's controls and load options as the bench sets them.
struct Controls : ISeriesWindows, IWindowSettings {
    float sigmoid = 0.5f;
    SLoadOptions options;
    SMergeDockState MergeDock() const override
    {
        SMergeDockState s;
        s.exists = true;
        s.fusionIndex = 1;
        s.sigmoid = sigmoid;
        s.weighedBW = true;
        return s;
    }
    SLoadOptions LoadOptions() const override { return options; }
};

int fit(const std::vector<std::string>& inputs)
{
    Controls controls;
    ISeriesWindows::Set(&controls);
    IWindowSettings::Set(&controls);
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    COptions::getInstance()->m_bPreviewBuffer = false;
    CExposureSeries series;
    series.m_sKernelName = "MP_calcPixelFastHDRentropy";
    series.m_afParameters[3][0] = 0.5f;
    series.m_afParameters[4][0] = 0.2f;
    QVector<SExposure> list;
    for (const std::string& f : inputs) list.append({QString::fromStdString(f), nullptr, -1.0f});
    series.AddSeries(list);
    if (!series.m_pusBuffer) return 1;
    const auto luminance = [&series] {
        return CMergeDynamics::MeanLuminance(series.m_pusBuffer, int(series.m_uiWidth), int(series.m_uiHeight));
    };

    auto t0 = std::chrono::steady_clock::now();
    const int fitMerges = CMergeDynamics::FitSigmoid(CMergeDynamics::kOptimal, luminance, [&](float f) {
        controls.sigmoid = f;
        series.HDR(true);
    });
    const double fitMs = msSince(t0);

    controls.options.deGhost = true;
    controls.options.deGhostLocal = true;
    int weightRuns = 0;
    CDeGhostOptimizer::STrials trials;
    trials.selectMethod = [&](int i) {
        if (i == controls.options.deGhostLocalMethod && weightRuns > 0) return;
        controls.options.deGhostLocalMethod = i;
        series.CalcDeGhostWeights(controls.options.deGhostStrength);
        ++weightRuns;
        series.HDR(true);
    };
    trials.luminanceAt = [&](float b) {
        controls.options.deGhostBlend = b;
        series.HDR(true);
        return luminance();
    };
    t0 = std::chrono::steady_clock::now();
    const CDeGhostOptimizer::SResult r = CDeGhostOptimizer::Run(trials);
    const double ghostMs = msSince(t0);
    ISeriesWindows::Set(nullptr);
    IWindowSettings::Set(nullptr);
    std::fprintf(stderr, "picture %u x %u from %d exposures\n", series.m_uiWidth, series.m_uiHeight, series.Count());
    std::fprintf(stderr, "optimal_merges %d\noptimal_ms %.0f\n", fitMerges, fitMs);
    std::fprintf(stderr,
                 "deghost_merges %d\ndeghost_weight_runs %d\ndeghost_method %d\ndeghost_blend %.4f\n"
                 "deghost_ms %.0f\n",
                 r.merges + weightRuns, weightRuns, r.method, r.blend, ghostMs);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && !std::strcmp(argv[1], "--make-raw")) {
        const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
        const std::vector<unsigned short> p = testPicture(w, h);
        std::ofstream out(argv[2], std::ios::binary);
        return out.write(reinterpret_cast<const char*>(p.data()), std::streamsize(p.size() * 2)) ? 0 : 1;
    }
    if (argc >= 5 && !std::strcmp(argv[1], "--mean-raw")) {
        MP_UI_Init("", int(std::thread::hardware_concurrency()));
        return meanRaw(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argc > 5 ? std::max(1, std::atoi(argv[5])) : 5);
    }
    if (argc >= 3 && !std::strcmp(argv[1], "--fit")) {
        QCoreApplication app(argc, argv);
        return fit(std::vector<std::string>(argv + 2, argv + argc));
    }
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
