// Cost of the local tone-mapping operators on 24 MP of 16-bit RGB by kernel radius (0, 100, 500
// pixels at full size and quality): the window is sampled on a grid whose step grows with the
// radius, so radius 100 and radius 500 cost about the same. Flat members (Fattal, Intensiv) and a
// Gaussian one (Mittelwert); Retinex, whose recursive surrounds cost the same at every scale.
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_Params.h"
#include "MP_Retinex.h"
#include "MP_Settings.h"
#include "MP_ToneMapFattal.h"
#include "MP_ToneMapGradient.h"
#include "MP_ToneMapMean.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

std::vector<std::uint16_t>& picture()
{
    static std::vector<std::uint16_t> pic = [] {
        MP_UI_Init("", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
        std::vector<std::uint16_t> p(std::size_t(kWidth) * kHeight * 3);
        std::uint32_t v = 1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                v = v * 1664525u + 1013904223u;
                const int base = (x * 7 + y * 5) % 50000 + static_cast<int>((v >> 16) % 8000);
                std::uint16_t* px = &p[(std::size_t(y) * kWidth + x) * 3];
                px[0] = static_cast<std::uint16_t>(base);
                px[1] = static_cast<std::uint16_t>(base * 3 / 4);
                px[2] = static_cast<std::uint16_t>(base / 2);
            }
        return p;
    }();
    return pic;
}

// The record as the OpenCL manager completes it for a CPU run at full quality.
std::unique_ptr<MP_Params> record(int radius, float multiplier)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->loopstep = MP_UI_GetLoopstep();
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = multiplier * MP_UI_GetKernelSampleRate() * 17.5f;
    p->p[0][0] = static_cast<float>(radius) / 500.0f;
    p->p[1][0] = 0.501f;
    p->p[2][0] = 0.25f;
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * k;
        p->p[5][2 * k + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    MP_setKernelSuperquadricTable(radius > 0 ? radius : 1, p.get());
    return p;
}

void run(benchmark::State& state, Driver driver, float multiplier)
{
    std::vector<std::uint16_t>& src = picture();
    std::vector<std::uint16_t> dst(src.size());
    for (auto _ : state) {
        auto p = record(static_cast<int>(state.range(0)), multiplier);
        benchmark::DoNotOptimize(driver(kWidth, kHeight, src.data(), dst.data(), 6, 6, p.get()));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

void BM_Fattal(benchmark::State& state) { run(state, MP_calcPixelTMfattal, 0.9f); }
void BM_Intense(benchmark::State& state) { run(state, MP_calcPixelTMintense, 1.0f); }
void BM_Meanlog(benchmark::State& state) { run(state, MP_calcPixelTMmeanlog, 0.9f); }
void BM_Retinex(benchmark::State& state) { run(state, MP_calcPixelRetinex, 1.0f); }

}  // namespace

BENCHMARK(BM_Fattal)->Arg(0)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Intense)->Arg(0)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Meanlog)->Arg(0)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Retinex)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_MAIN();
