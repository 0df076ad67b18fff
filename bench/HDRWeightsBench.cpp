// Merge weight stage at 24 megapixels: each per-pixel weight operator over a series of 3 or 5
// exposures, and the normalisation of their maps in the 32 row-band jobs of the job runner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_HDRNormalize.h"
#include "MP_HDRWeights.h"
#include "MP_Params.h"
#include "MP_Settings.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr std::size_t kPixels = std::size_t(kWidth) * kHeight;

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// One bracketed series: exposure k is the same random scene, darker or brighter by a power of 2.
struct Series {
    int count = 0;
    std::vector<std::vector<unsigned short>> images;
    std::vector<std::vector<unsigned short>> maps;
    // Points into images and maps, so those buffers must keep their storage as long as the record
    // is in use.
    MP_HDR_DATA record{};
};

// Creates each series once and keeps it for the whole run; count may be at most 5, the last cache
// slot. BM_Weights and BM_Normalize work on the same maps, so neither may rely on their contents
// at its start.
Series& series(int count)
{
    static std::unique_ptr<Series> cache[6];
    if (!cache[count]) {
        auto s = std::make_unique<Series>();
        s->count = count;
        // A photo-like scene: smooth colour gradients with some noise, so that neighbouring
        // pixels look up neighbouring table entries as they do in real pictures.
        std::mt19937 rng(42);
        // The fixed seed and the single-threaded loop give the same scene in each run of a build.
        std::uniform_int_distribution<int> noise(-1500, 1500);
        std::vector<unsigned short> scene(kPixels * 3);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double fx = double(x) / kWidth, fy = double(y) / kHeight;
                // The base stays within 0 to 50000. With the offset of 4000 and the noise, samples
                // lie between 2500 and 55500, so the scene itself is not clipped; clipping arises
                // only from the gains below.
                const double base[3] = {fx * 50000.0, (0.5 + 0.5 * std::sin(6.0 * fx + 4.0 * fy)) * 50000.0,
                                        fy * 50000.0};
                unsigned short* px = &scene[(std::size_t(y) * kWidth + x) * 3];
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<unsigned short>(std::clamp(base[c] + 4000.0 + noise(rng), 0.0, 65535.0));
            }
        MP_HDRClearData(&s->record);
        s->record.width = kWidth;
        s->record.height = kHeight;
        s->record.previewscalingfactor = 1.0f;
        for (int k = 0; k < count; ++k) {
            // One stop per step. For five exposures the gains are 0.25, 0.5, 1, 2 and 4, so a
            // scene value of 20000 becomes 5000, 10000, 20000, 40000 and, clipped, 65535.
            const double gain = std::ldexp(1.0, k - count / 2);
            std::vector<unsigned short> image(scene.size());
            for (std::size_t i = 0; i < scene.size(); ++i)
                image[i] = static_cast<unsigned short>(std::min(65535.0, scene[i] * gain));
            s->images.push_back(std::move(image));
            s->maps.emplace_back(kPixels, 0);
            s->record.globalweight[k] = 0.5f;
            // Must agree with the exponent of the gain above, or the record would describe other
            // exposures than the images show.
            s->record.ev[k] = static_cast<float>(k - count / 2);
        }
        // Attached only after every buffer has been created. Moving the unique_ptr into the cache
        // afterwards leaves these addresses unchanged.
        for (int k = 0; k < count; ++k) {
            s->record.image[k] = s->images[k].data();
            s->record.weightmap[k] = s->maps[k].data();
        }
        cache[count] = std::move(s);
    }
    return *cache[count];
}

// One merge's weight stage with one operator: a kernel call per exposure.
void BM_Weights(benchmark::State& state, Driver driver)
{
    Series& s = series(static_cast<int>(state.range(0)));
    MP_Params params;
    MP_HDRInitWeightParams(&s.record, &params);
    // Shared by all exposures and set once, outside the timed loop.
    params.p[1][0] = 0.5f;
    params.p[3][0] = 0.5f;
    const int none[MP_MAX_HDR_IMAGES] = {};
    const float masterEV = MP_HDRMasterEV(none, s.record.ev, s.count);
    for (auto _ : state) {
        for (int k = 0; k < s.count; ++k) {
            // Adapts the one parameter block to exposure k, so it has to precede the driver call.
            MP_HDRSetExposureWeightParams(&params, &s.record, k, masterEV);
            if (driver(kWidth, kHeight, s.record.image[k], s.record.weightmap[k], 6, 2, &params) != 0)
                state.SkipWithError("weight driver failed");
        }
        benchmark::DoNotOptimize(s.maps[0].data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPixels) * s.count);
}

// Normalisation of the series' maps: 32 jobs at once, as the class layer's job runner runs them.
void BM_Normalize(benchmark::State& state)
{
    // The weights are computed once before timing starts; each iteration then normalises a fresh
    // copy of them.
    Series& s = series(static_cast<int>(state.range(0)));
    MP_UI_SetHDRNormalizeMode(static_cast<int>(state.range(1)));
    // Start from operator weights rather than from an earlier benchmark's leftovers.
    MP_Params params;
    MP_HDRInitWeightParams(&s.record, &params);
    params.p[3][0] = 0.5f;
    for (int k = 0; k < s.count; ++k) {
        MP_HDRSetExposureWeightParams(&params, &s.record, k, 1.0f);
        MP_calcPixelFastHDRdistance(kWidth, kHeight, s.record.image[k], s.record.weightmap[k], 6, 2, &params);
    }
    // A deep copy, 48 MB per exposure. Normalising overwrites the maps, so without it the second
    // iteration would work on maps that are already normalised.
    std::vector<std::vector<unsigned short>> original = s.maps;
    for (auto _ : state) {
        state.PauseTiming();
        // Copies into the existing storage, which keeps the record's weightmap pointers valid. The
        // pause excludes this copying from the result.
        for (int k = 0; k < s.count; ++k) std::copy(original[k].begin(), original[k].end(), s.maps[k].begin());
        state.ResumeTiming();
        // Starting and joining the threads is inside the timed part, so the figure includes their
        // overhead.
        std::vector<std::thread> jobs;
        jobs.reserve(MP_HDR_JOBS);
        int start = 0;
        // Jobs count from 1, and each starts at the row where the previous one ended, so the bands
        // join without gap or overlap.
        for (int job = 1; job <= MP_HDR_JOBS; ++job) {
            const int end = MP_HDRJobRowEnd(job, kHeight);
            // start and end are captured by value, because start changes for the next job and end
            // goes out of scope while the thread may still run.
            jobs.emplace_back([&s, start, end] { MP_UI_normalizeWeightmaps(&s.record, start, end, 0); });
            start = end;
        }
        // All bands must be finished before the maps are read or restored. Destroying a thread
        // that was not joined would also terminate the program.
        for (auto& t : jobs) t.join();
        benchmark::DoNotOptimize(s.maps[0].data());
    }
    // Undoes the global setting, so that mode 1 does not carry over to whatever runs next.
    MP_UI_SetHDRNormalizeMode(0);
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPixels) * s.count);
}

// Builds the driver's name from the argument and registers it with 3 and with 5 exposures. The
// single argument arrives as state.range(0).
#define WEIGHT_BENCH(name)                                  \
    BENCHMARK_CAPTURE(BM_Weights, name, MP_calcPixel##name) \
        ->Arg(3)                                            \
        ->Arg(5)                                            \
        ->Unit(benchmark::kMillisecond)                     \
        ->UseRealTime()

WEIGHT_BENCH(HDRaverage);
WEIGHT_BENCH(FastHDRentropy);
WEIGHT_BENCH(FastHDRmaxentropy);
WEIGHT_BENCH(FastHDRabsdist);
WEIGHT_BENCH(FastHDRrgbabsdist);
WEIGHT_BENCH(FastHDRdistance);
WEIGHT_BENCH(FastHDRrgrbgb);
// Four cases: each series size in modes 0 and 1, the mode being state.range(1).
BENCHMARK(BM_Normalize)
    ->ArgsProduct({{3, 5}, {0, 1}})
    ->ArgNames({"exposures", "mode"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}  // namespace

// The engine and its thread count are set before the first benchmark can call a driver, and the
// engine is released only after the last one has finished.
int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    MP_UI_Release();
    return 0;
}
