// The compare dock at 24 megapixels: one mouse event over the dock renders the threshold bar and
// the split picture of the 6000 x 4000 master and merged pictures at the dock's picture size
// (256 x 200), the divider moving every time, with marking off, marking on (the mark table kept
// while the thresholds stay) and with a threshold moving every time (the mark table rebuilt), and
// through the HDR gamma (its table kept while the gamma stays).
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "MP_CompareView.h"
#include "MP_Engine.h"
#include "MP_Settings.h"

namespace {

constexpr int kW = 6000, kH = 4000, kViewW = 256, kViewH = 200, kBarW = 180, kBarH = 18;

std::vector<unsigned short> picture(unsigned seed)
{
    std::vector<unsigned short> p(static_cast<std::size_t>(kW) * kH * 3);
    for (auto& v : p) v = static_cast<unsigned short>((seed = seed * 1664525u + 1013904223u) >> 16);
    return p;
}

// range(0): luminance mode; range(1): 1 = the upper threshold moves every event; range(2): gamma.
void BM_CompareMouseEvent(benchmark::State& state)
{
    static const std::vector<unsigned short> master = picture(1), merged = picture(2);
    std::vector<unsigned> view(kViewW * kViewH), bar(kBarW * kBarH);
    const int mode = static_cast<int>(state.range(0));
    const bool moving = state.range(1) == 1, gamma = state.range(2) == 1;
    int i = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(i % 97) / 96.0f;
        const float upper = moving ? 0.6f + 0.3f * x : 0.95454544f;
        ++i;
        MP_UI_previewCompareViewBarLumMode(kBarW, kBarH, bar.data(), mode, 2, 0.045454547f, upper);
        if (MP_UI_previewCompareViewLumMode(kViewW, kViewH, view.data(), kW, kH, master.data(), x, 0.0f, x, 1.0f,
                                            0.045454547f, upper, merged.data(), gamma, gamma, 0, mode) != 1)
            state.SkipWithError("not drawn");
        benchmark::DoNotOptimize(view.data());
    }
}
BENCHMARK(BM_CompareMouseEvent)
    ->ArgNames({"mode", "moving", "gamma"})
    ->Args({0, 0, 0})
    ->Args({2, 0, 0})
    ->Args({2, 1, 0})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_SetShowExecuteKernelOutput(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
