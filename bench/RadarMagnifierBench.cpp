// The post-processing dock's magnifier at 24 megapixels: one redraw of the 262 x 196 compare view from a
// 6000 x 4000 merged and post-processed result into the magnifier's one kept picture buffer, the centre moving
// every time, in both split modes and locked. After the Google Benchmark cases the program prints
// "magnifier_redraw_ms <median of 500 redraws> (budget 2 ms)".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "CRadarMagnifier.h"
#include "MP_Settings.h"
#include "PlatformMemory.h"

namespace {

constexpr int kW = 6000, kH = 4000;

std::vector<unsigned short> picture(unsigned seed)
{
    std::vector<unsigned short> p(static_cast<std::size_t>(kW) * kH * 3);
    for (auto& v : p) v = static_cast<unsigned short>((seed = seed * 1664525u + 1013904223u) >> 16);
    return p;
}

const std::vector<unsigned short>& merged()
{
    static const std::vector<unsigned short> p = picture(1);
    return p;
}

const std::vector<unsigned short>& processed()
{
    static const std::vector<unsigned short> p = picture(2);
    return p;
}

// Moves the centre to the i-th of 97 places along the diagonal and redraws.
bool redraw(CRadarMagnifier& m, int i)
{
    const float t = static_cast<float>(i % 97) / 96.0f;
    m.MoveTo(t, 1.0f - t);
    return m.Draw(merged().data(), kW, kH, processed().data(), kW, kH);
}

void BM_MagnifierRedraw(benchmark::State& state)
{
    CRadarMagnifier m;
    if (state.range(0) == 1) m.FlipMode();
    if (state.range(1) == 1) m.ToggleLock();
    int i = 0;
    for (auto _ : state) {
        if (!redraw(m, i++)) state.SkipWithError("not drawn");
        benchmark::DoNotOptimize(m.Picture().data());
    }
}
BENCHMARK(BM_MagnifierRedraw)
    ->ArgNames({"mode", "locked"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

double medianRedrawMs(int runs)
{
    CRadarMagnifier m;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        redraw(m, i);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
    return ms[static_cast<std::size_t>(runs / 2)];
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    merged();  // the two pictures are made before any timing
    processed();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("magnifier_redraw_ms %.4f (budget 2 ms)\n", medianRedrawMs(500));
    return 0;
}
