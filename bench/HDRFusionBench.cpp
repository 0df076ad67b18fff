// Merge at 24 megapixels (6000 x 4000), series of 3 and 5 exposures: the weight stage of every
// neighbourhood operator at radius 1, 10 and 50 pixels, and the fusion by each of its paths
// (discrete, metric, integral with 4 and 31 samples per knot interval, the float fusion).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_HDRFusion.h"
#include "MP_HDRNeighbourhood.h"
#include "MP_HDRNormalize.h"
#include "MP_KernelOutline.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// A picture of three 16-bit channels takes 144 MB and one map 48 MB, so the cached series of five
// holds about 1.3 GB and the series of three about 0.9 GB until the program ends.
constexpr std::size_t kPixels = std::size_t(kWidth) * kHeight;

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A bracketed series of one scene: smooth structure with fine noise, 16 stops of range; exposure k
// is the scene at EV k - count / 2 (two stops apart), gamma 1 / 2.2, clipped.
struct Series {
    int count = 0;
    std::vector<std::vector<unsigned short>> images, maps;
    std::vector<std::vector<short>> manual;
    std::vector<unsigned short> result;
    // Borrows raw pointers into the vectors above. None of them may be resized or replaced once
    // series() has filled the record.
    MP_HDR_DATA record{};
};

// Builds the series on the first request for a count and returns the same object afterwards, so
// the costly setup stays out of the timed loops. The cache has six slots, which limits count to at
// most 5. Callers share one mutable object: the maps and the result hold whatever the previous
// benchmark wrote.
Series& series(int count)
{
    static std::unique_ptr<Series> cache[6];
    if (!cache[count]) {
        auto s = std::make_unique<Series>();
        s->count = count;
        std::vector<float> scene(kPixels * 3);
        MP_ForEachBand(kHeight, [&](int first, int end, int task) {
            // Each band seeds a generator of its own, so the tasks share no random state. The
            // noise therefore depends on how the rows are divided among the tasks.
            std::mt19937 rng(1000 + task);
            std::normal_distribution<float> noise(0.0f, 0.05f);
            for (int y = first; y < end; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    // At x = 0, y = 0 both waves are 0, so without noise the first channel is 2^-4
                    // = 0.0625. Each further channel lies 0.2 stops higher.
                    const float stops =
                        8.0f * std::sin(x * 0.0011f) * std::cos(y * 0.0017f) + 2.0f * std::sin(x * 0.05f + y * 0.03f);
                    for (int c = 0; c < 3; ++c)
                        scene[(std::size_t(y) * kWidth + x) * 3 + c] = std::exp2(stops + noise(rng) + 0.2f * c - 4.0f);
                }
        });
        MP_HDRClearData(&s->record);
        s->record.width = kWidth;
        s->record.height = kHeight;
        s->record.previewscalingfactor = 1.0f;
        s->record.sigmoid = 0.5f;
        for (int k = 0; k < count; ++k) {
            // The integer division puts gain 1 on the middle exposure: 0.25, 1, 4 for three
            // exposures and 1/16, 1/4, 1, 4, 16 for five. A scene value of 0.0625 thus just
            // reaches full scale in the brightest of five.
            const float gain = std::exp2(2.0f * static_cast<float>(k - count / 2));
            std::vector<unsigned short> image(scene.size());
            MP_ForEachBand(kHeight, [&](int first, int end, int) {
                // The index counts samples, not pixels, hence the factor 3 on both band limits.
                // Limiting the product to 1 before the power keeps the result within 16 bits.
                for (std::size_t i = std::size_t(first) * kWidth * 3; i < std::size_t(end) * kWidth * 3; ++i)
                    image[i] =
                        static_cast<unsigned short>(65535.0f * std::pow(std::min(1.0f, scene[i] * gain), 1.0f / 2.2f));
            });
            s->images.push_back(std::move(image));
            s->maps.emplace_back(kPixels, 0);
            s->manual.emplace_back(kPixels, 0);
            s->record.globalweight[k] = 0.5f;
            s->record.ev[k] = 2.0f * static_cast<float>(k - count / 2);
        }
        // The pointers are taken after all buffers exist. They point at the inner vectors' heap
        // storage, which stays in place when the Series is handed to the cache, since only the
        // unique_ptr moves.
        for (int k = 0; k < count; ++k) {
            s->record.image[k] = s->images[k].data();
            s->record.weightmap[k] = s->maps[k].data();
            s->record.manualweightmap[k] = s->manual[k].data();
        }
        s->result.assign(kPixels * 3, 0);
        s->record.result = s->result.data();
        // The master is the exposure with EV 0: index 1 of 3, index 2 of 5.
        s->record.master = s->images[count / 2].data();
        cache[count] = std::move(s);
    }
    return *cache[count];
}

// Weight parameters as the kernel call completes them, for a radius in pixels.
MP_Params weightParams(const Series& s, int radius)
{
    MP_Params params;
    MP_HDRInitWeightParams(&s.record, &params);
    // Radii 1, 10 and 50 become 0.02, 0.2 and 1.0.
    params.p[0][0] = static_cast<float>(radius) / 50.0f;
    params.p[1][0] = 0.5f;
    params.p[3][0] = 0.5f;
    params.unit_kernel_multiplier = 1.0f;
    params.cpu_loopstep_mulitplier = params.gpu_loopstep_mulitplier = MP_UI_GetKernelSampleRate() * 17.5f;
    // The table gets a radius of at least 1, whereas the parameter above keeps the value passed
    // in.
    MP_setKernelSuperquadricTable(std::max(1, radius), &params);
    return params;
}

// One merge's weight stage with one neighbourhood operator: a kernel call per exposure.
// Arguments: exposures, radius in pixels.
void BM_NeighbourhoodWeights(benchmark::State& state, Driver driver)
{
    Series& s = series(static_cast<int>(state.range(0)));
    MP_Params params = weightParams(s, static_cast<int>(state.range(1)));
    const int none[MP_MAX_HDR_IMAGES] = {};
    const float masterEV = MP_HDRMasterEV(none, s.record.ev, s.count);
    for (auto _ : state) {
        for (int k = 0; k < s.count; ++k) {
            // The parameter block is reused, so its exposure-dependent part must be rewritten
            // before each driver call. This small cost is part of the measured time.
            MP_HDRSetExposureWeightParams(&params, &s.record, k, masterEV);
            if (driver(kWidth, kHeight, s.record.image[k], s.record.weightmap[k], 6, 2, &params) != 0)
                state.SkipWithError("weight driver failed");
        }
        benchmark::DoNotOptimize(s.maps[0].data());
    }
    // Counts every exposure's pixels: 72 million items per iteration for a series of three.
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPixels) * s.count);
}

// Weight maps for the fusion: one operator's normalised weights.
void prepareMaps(Series& s)
{
    // Recomputes all maps from the images, so a fusion benchmark does not depend on which weight
    // benchmark ran before it. Radius 1 keeps this untimed preparation short.
    MP_Params params = weightParams(s, 1);
    for (int k = 0; k < s.count; ++k) {
        MP_HDRSetExposureWeightParams(&params, &s.record, k, 1.0f);
        MP_calcPixelHDRlinear(kWidth, kHeight, s.record.image[k], s.record.weightmap[k], 6, 2, &params);
    }
    // The mode is a global setting, so it is set here rather than assumed. Normalising has to wait
    // until the loop above has written every exposure's map, because it works on the whole record.
    MP_UI_SetHDRNormalizeMode(0);
    MP_ForEachBand(kHeight, [&](int first, int end, int) { MP_UI_normalizeWeightmaps(&s.record, first, end, 0); });
}

// The 16-bit fusion on the pool. Arguments: exposures, multiplier, metric.
void BM_Fusion(benchmark::State& state)
{
    Series& s = series(static_cast<int>(state.range(0)));
    prepareMaps(s);
    // Multiplier and metric are global settings that choose the fusion path. Both are set for each
    // case, as the previous case leaves its own values behind.
    MP_UI_SetIntegralHDRMultiplier(static_cast<float>(state.range(1)));
    MP_UI_SetIntegralHDRFusionMetric(static_cast<int>(state.range(2)));
    for (auto _ : state) {
        // Runs before every fusion, so that each iteration starts from the same tracker state. It
        // lies inside the timed loop.
        MP_HDRResetEVTrackers();
        if (MP_MT_calcHDRfusionIntegral(&s.record) != 0) state.SkipWithError("fusion failed");
        benchmark::DoNotOptimize(s.result.data());
    }
    // Counts result pixels, not multiplied by the exposures, so the rate for five exposures shows
    // directly what the two extra ones cost.
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPixels));
}

// The float fusion into a float bitmap. Arguments: exposures, multiplier.
void BM_FloatFusion(benchmark::State& state)
{
    Series& s = series(static_cast<int>(state.range(0)));
    prepareMaps(s);
    MP_UI_SetIntegralHDRMultiplier(static_cast<float>(state.range(1)));
    // Needed because the last BM_Fusion cases leave metric 4 set.
    MP_UI_SetIntegralHDRFusionMetric(0);
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight);
    // The record only borrows the bitmap, which this function allocates once for all iterations
    // and frees at its end.
    s.record.floatbitmap = bitmap;
    for (auto _ : state) {
        // One call covers all 4000 rows, unlike prepareMaps, which hands out bands.
        if (MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.record, 0, kHeight, -1) != 0)
            state.SkipWithError("fusion failed");
        benchmark::DoNotOptimize(FreeImage_GetBits(bitmap));
    }
    // The record lives on in the cache, so its pointer is cleared before the bitmap is freed.
    // Otherwise the next user of the series would find a dangling pointer.
    s.record.floatbitmap = nullptr;
    FreeImage_Unload(bitmap);
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPixels));
}

// Pastes the name onto MP_calcPixel to find the driver and also uses it as the label of the case.
// Each use registers six cases, two series sizes by three radii. Real time is reported because CPU
// time of the calling thread would miss work done on other threads.
#define NEIGHBOURHOOD_BENCH(name)                                        \
    BENCHMARK_CAPTURE(BM_NeighbourhoodWeights, name, MP_calcPixel##name) \
        ->ArgsProduct({{3, 5}, {1, 10, 50}})                             \
        ->ArgNames({"exposures", "radius"})                              \
        ->Unit(benchmark::kMillisecond)                                  \
        ->UseRealTime()

// A further operator needs one line here, provided its function has the Driver signature.
NEIGHBOURHOOD_BENCH(HDRlinear);
NEIGHBOURHOOD_BENCH(HDRlumrgb);
NEIGHBOURHOOD_BENCH(HDRloglinear);
NEIGHBOURHOOD_BENCH(HDRquadriclinear);
NEIGHBOURHOOD_BENCH(HDRsatlig);
NEIGHBOURHOOD_BENCH(HDRlumentropy);
NEIGHBOURHOOD_BENCH(HDRdetail);
NEIGHBOURHOOD_BENCH(HDRrgbdetail);

// Discrete (multiplier 0), metric (1; metrics 0 and 4), integral (4 and 31; metric 4).
BENCHMARK(BM_Fusion)
    ->ArgsProduct({{3, 5}, {0}, {0}})
    ->ArgsProduct({{3, 5}, {1}, {0, 4}})
    ->ArgsProduct({{3, 5}, {4, 31}, {4}})
    ->ArgNames({"exposures", "multiplier", "metric"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Six cases: both series sizes with multipliers 0, 1 and 4.
BENCHMARK(BM_FloatFusion)
    ->ArgsProduct({{3, 5}, {0, 1, 4}})
    ->ArgNames({"exposures", "multiplier"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}  // namespace

// Sets up the engine, the table and FreeImage before any benchmark runs, and releases them in
// reverse order. The cached series are destroyed only after main returns, so they must not own
// anything that needs the engine or FreeImage for its release.
int main(int argc, char** argv)
{
    const int threads = static_cast<int>(std::thread::hardware_concurrency());
    MP_UI_Init("", threads);
    MP_UI_SetIdealThreadCount(threads);
    MP_UI_SetShowExecuteKernelOutput(0);
    // Uses the same 0.5 that series() stores as the record's sigmoid.
    MP_Pre_calcPixelMWtable(0.5f);
    FreeImage_Initialise(FALSE);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}
