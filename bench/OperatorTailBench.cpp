// Cost of the operator frame on 24 MP of 16-bit RGB with a trivial operator (invert): the reduced
// task (effect written directly) against the full task (layer blend and selective geometry per
// pixel) with a mix (70 %) only, hard light, three shapes, both, soft light (square roots), all
// 32 shapes, the four-wide paths only, and the same full task composed pixel by pixel from the
// per-pixel functions for comparison.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "MP_Avx2.h"
#include "MP_OperatorTail.h"
#include "MP_Settings.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kLayerRow = 1;
constexpr int kGeometryRow = 2;
constexpr MP_KernelEntry kRow{.name = "MP_calcPixelTailBench", .layerRow = kLayerRow, .geometryRow = kGeometryRow};

std::vector<std::uint16_t>& picture()
{
    static std::vector<std::uint16_t> pic = [] {
        std::vector<std::uint16_t> p(std::size_t(kWidth) * kHeight * 3);
        std::uint32_t v = 1;
        for (auto& x : p) {
            v = v * 1664525u + 1013904223u;
            x = static_cast<std::uint16_t>(v >> 16);
        }
        return p;
    }();
    return pic;
}

void invert(const MP_OperatorSpan& s)
{
    const int n = 3 * s.count();
    for (int i = 0; i < n; ++i) s.e[i] = 1.0f - s.o[i];
}

enum Geometry { kNoSets = 0, kThreeSets = 3, kAllSets = 32 };

MP_Params makeParams(float mode, float opacity, int sets)
{
    MP_Params p{};
    p.p[kLayerRow][0] = mode;
    p.p[kLayerRow][1] = opacity;
    float* g = p.p[kGeometryRow];
    for (int k = 0; k < sets; ++k) {
        float* s = g + 8 * k;
        if (sets == kThreeSets) {
            const float three[3][8] = {{1, 0.35f, 0.3f, 0.6f, 0.5f, 1.0f, 0.45f, 0.4f},
                                       {1, 0.2f, 0.2f, 0.2f, 0.9f, 0.7f, 0.8f, 0.8f},
                                       {2, 0.1f, 0.15f, 0.5f, 0.1f, 0.8f, 0.45f, 0.4f}};
            std::memcpy(s, three[k], sizeof(three[k]));
        } else {
            const float f = float(k) / float(sets);
            const float set[8] = {
                k % 4 == 3 ? 2.0f : 1.0f, 0.1f + 0.2f * f, 0.15f + 0.1f * f, f, 1.0f - f, 0.8f, f, 1.0f - f};
            std::memcpy(s, set, sizeof(set));
        }
    }
    return p;
}

// Argument: worker threads (0 = all hardware threads). One thread gives the per-core cost free of
// the noise of other processes; all threads the wall time a user sees.
void useThreads(const benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    MP_UI_SetIdealThreadCount(threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency()));
}

void run(benchmark::State& state, float mode, float opacity, int sets)
{
    useThreads(state);
    auto& pic = picture();
    const MP_Params prototype = makeParams(mode, opacity, sets);
    static MP_Params params;
    for (auto _ : state) {
        params = prototype;  // the geometry row is rewritten by every run
        const int status = MP_RunOperator(kRow, kWidth, kHeight, pic.data(), pic.data(), 6, 6, &params, invert);
        benchmark::DoNotOptimize(status);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

void BM_ReducedTask(benchmark::State& state) { run(state, 0, 100, kNoSets); }
void BM_FullTaskOpacity(benchmark::State& state) { run(state, 0, 70, kNoSets); }
void BM_FullTaskHardLight(benchmark::State& state) { run(state, 13, 70, kNoSets); }
void BM_FullTaskThreeSets(benchmark::State& state) { run(state, 0, 100, kThreeSets); }
void BM_FullTaskHardLightThreeSets(benchmark::State& state) { run(state, 13, 70, kThreeSets); }
void BM_FullTaskHardLight32Sets(benchmark::State& state) { run(state, 13, 70, kAllSets); }
void BM_FullTaskSoftLightThreeSets(benchmark::State& state) { run(state, 12, 70, kThreeSets); }
// The same with the four-wide vector paths only (what processors without AVX2 run).
void BM_FullTaskHardLightThreeSetsNarrow(benchmark::State& state)
{
    const bool previous = MP_setUseAvx2(false);
    run(state, 13, 70, kThreeSets);
    MP_setUseAvx2(previous);
}

// The same full task composed pixel by pixel from the per-pixel functions, as a baseline.
void BM_FullTaskPerPixelCalls(benchmark::State& state)
{
    useThreads(state);
    auto& pic = picture();
    const MP_Params prototype = makeParams(13, 70, kThreeSets);
    static MP_Params params;
    for (auto _ : state) {
        params = prototype;
        MP_calcPrepareGeometry(kWidth, kHeight, kGeometryRow, &params);
        const MP_OperatorLayer layer = MP_readLayerRow(&params, kLayerRow);
        std::uint16_t* d = pic.data();
        MP_ForEachBandBatched(kHeight, true, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    std::uint16_t* px = d + (std::size_t(y) * kWidth + x) * 3;
                    const float g = MP_calcGeometryMethodOpacity(x, y, kWidth, kHeight, kGeometryRow, &params);
                    if (g <= 0.0f) continue;
                    const float3 o{px[0] * 1.5259022e-5f, px[1] * 1.5259022e-5f, px[2] * 1.5259022e-5f};
                    float3 l = MP_calcLayerMethodOpacity(layer.mode, o, {1 - o.r, 1 - o.g, 1 - o.b}, layer.opacity);
                    if (g < 1.0f) l = MP_calcGeometryMethodBlend(o, l, g);
                    px[0] = static_cast<std::uint16_t>(l.r * 65535.0f);
                    px[1] = static_cast<std::uint16_t>(l.g * 65535.0f);
                    px[2] = static_cast<std::uint16_t>(l.b * 65535.0f);
                }
        });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

// Single thread and all threads; with --benchmark_repetitions the minimum is reported too, the
// figure least disturbed by other processes.
void configure(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_ReducedTask)->Apply(configure);
BENCHMARK(BM_FullTaskOpacity)->Apply(configure);
BENCHMARK(BM_FullTaskHardLight)->Apply(configure);
BENCHMARK(BM_FullTaskThreeSets)->Apply(configure);
BENCHMARK(BM_FullTaskHardLightThreeSets)->Apply(configure);
BENCHMARK(BM_FullTaskHardLight32Sets)->Apply(configure);
BENCHMARK(BM_FullTaskSoftLightThreeSets)->Apply(configure);
BENCHMARK(BM_FullTaskHardLightThreeSetsNarrow)->Apply(configure);
BENCHMARK(BM_FullTaskPerPixelCalls)->Apply(configure);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
