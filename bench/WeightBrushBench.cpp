// The weight-map brush on a 24-megapixel map (6000 x 4000 signed 16-bit): a stroke of 200 dabs of
// radius 200 from (400, 600) to (5600, 3400), dab k at (400 + k * 5200 / 199, 600 + k * 2800 / 199)
// (integer division), painted (strength 0.3), smoothed, or painted and then smoothed, per brush
// shape. bench/brush_vs_vips.sh runs the same stroke through vips.
#include <benchmark/benchmark.h>

#include <vector>

#include "MP_Painting.h"

namespace {

constexpr int kW = 6000, kH = 4000, kDabs = 200;
constexpr float kRadius = 200.0f;

enum EWork { ePaint, eSmooth, ePaintThenSmooth };

void BM_BrushStroke(benchmark::State& state)
{
    const int shape = int(state.range(0));
    const EWork work = EWork(state.range(1));
    std::vector<short> map(std::size_t(kW) * kH);
    for (std::size_t i = 0; i < map.size(); ++i) map[i] = short((i * 7919u) % 20000u) - 10000;  // some structure
    for (auto _ : state) {
        if (work != eSmooth)
            for (int k = 0; k < kDabs; ++k)
                MP_BrushPaintType(shape, kW, kH, map.data(), float(400 + k * 5200 / 199), float(600 + k * 2800 / 199),
                                  kRadius, 0.3f);
        if (work != ePaint)
            for (int k = 0; k < kDabs; ++k)
                MP_BrushSmoothType(shape, 0, kW, kH, map.data(), float(400 + k * 5200 / 199),
                                   float(600 + k * 2800 / 199), kRadius);
        benchmark::DoNotOptimize(map.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BrushStroke)
    ->ArgNames({"shape", "work"})
    ->ArgsProduct({{0, 1, 3, 4, 6, 9}, {ePaint, eSmooth, ePaintThenSmooth}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// The brush needs no engine start: it reads no table and uses neither the pool nor the scratch buffer.
BENCHMARK_MAIN();
