// The geometry step of the RAW adjustment on a 24-megapixel picture (6000 x 4000): a shift alone,
// and a rotation with the automatic fit (the zoom search plus the mapping pass).
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "MP_Params.h"
#include "MP_RAWGeometry.h"
#include "MP_Settings.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<unsigned short> testPicture()
{
    std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
    // The product is 64 bits wide and the cast keeps its bits 16 to 31, so neighbouring values
    // jump: i = 1 gives 40503, i = 2 gives 81006 - 65536 = 15470.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
    return v;
}

std::unique_ptr<MP_Params> neutral()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    // Sliders rest at 0.5, not 0; rows 4 and 8 are left at 0 by the memset.
    for (int row : {0, 1, 2, 3, 5}) p->p[row][0] = 0.5f;
    p->p[6][0] = p->p[6][1] = p->p[7][0] = p->p[7][1] = 0.5f;
    for (int i = 0; i < 4; ++i) p->p[9][i] = 0.5f;
    return p;
}

void run(benchmark::State& state, MP_Params& controls)
{
    const auto source = testPicture();
    auto image = source;
    for (auto _ : state) {
        // The call gets a fresh copy through a non-const pointer, so nothing it writes there
        // reaches the next pass.
        MP_Params p = controls;
        // One buffer is passed twice, so the picture is overwritten in place and not refilled
        // between passes.
        if (MP_calcPixelRAWGeometry(kWidth, kHeight, image.data(), image.data(), 6, 6, &p) != 0)
            state.SkipWithError("geometry failed");
        benchmark::ClobberMemory();
    }
    // Items are pixels, 24 million per pass.
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

void BM_RAWGeometryShift(benchmark::State& state)
{
    auto p = neutral();
    // Only this value leaves neutral, by 0.1; row 8 stays 0, unlike in the autofit case.
    p->p[6][0] = 0.6f;
    run(state, *p);
}
BENCHMARK(BM_RAWGeometryShift)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RAWGeometryRotateAutofit(benchmark::State& state)
{
    auto p = neutral();
    p->p[3][0] = 0.8f;
    p->p[0][0] = 0.6f;
    p->p[8][0] = 1.0f;
    run(state, *p);
}
BENCHMARK(BM_RAWGeometryRotateAutofit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
