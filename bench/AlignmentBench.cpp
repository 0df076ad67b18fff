// Threshold bitmaps and the alignment searches on 24 megapixels (6000 x 4000), single-threaded as
// the class layer's alignment jobs run them.
//
// The master is the shared atrium radiance map enlarged to 6000 x 4000 and tone-scaled to 16 bits
// (a procedural picture when the data folder is missing); each exposure is the master seen one stop
// brighter through a small hand-held transform. Every search iteration starts from a fresh copy of
// the exposure (copied outside the timing) and uses a caller-owned work buffer.
// BRELVIO_SHARED_DIR may point to the shared folder (default: ../shared beside the checkout).
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "MP_AlignSettings.h"
#include "MP_Alignment.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_ThresholdBitmap.h"

namespace {

// Times the alignment engine's bitmap functions, bare searches and complete alignment calls with
// Google Benchmark on one shared set of rendered exposures. The first benchmark that calls
// Data::get() pays for rendering, before its timed loop; later ones reuse the pictures, the
// reference bitmap and the single work buffer, so benchmarks must not run concurrently. The bare
// searches get bitmaps prepared outside the loop, while runSearch hands the complete calls raw
// pixels and reports their status and congruence as counters. setUp fixes the engine's global
// settings before the searches.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr double kPi = 3.14159265358979323846;

using Picture = std::vector<unsigned short>;

std::filesystem::path sharedDir()
{
    if (const char* env = std::getenv("BRELVIO_SHARED_DIR")) return env;
    // From bench/AlignmentBench.cpp the three steps up lead to bench, the checkout and the folder
    // that holds the checkout.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "shared";
}

// Linear float RGB of the atrium at kWidth x kHeight (rows top to bottom), empty when unreadable.
std::vector<float> loadRadiance()
{
    const std::string path = (sharedDir() / "data/hdr/mpi_atrium_3.hdr").string();
    FIBITMAP* decoded = FreeImage_Load(FIF_HDR, path.c_str(), 0);
    if (!decoded) return {};
    FIBITMAP* scaled = FreeImage_Rescale(decoded, kWidth, kHeight, FILTER_BILINEAR);
    FreeImage_Unload(decoded);
    // The rows are read as packed floats below, so any other pixel type is turned away here; the
    // empty result makes Data fall back to the procedural picture.
    if (!scaled || FreeImage_GetImageType(scaled) != FIT_RGBF) {
        if (scaled) FreeImage_Unload(scaled);
        return {};
    }
    std::vector<float> rgb(std::size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        // FreeImage keeps the bottom row first, so output row 0 comes from scanline 3999.
        const auto* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(scaled, kHeight - 1 - y));
        std::copy(row, row + kWidth * 3, rgb.begin() + std::ptrdiff_t(y) * kWidth * 3);
    }
    FreeImage_Unload(scaled);
    return rgb;
}

// Procedural stand-in: overlapping soft discs and stripes.
std::vector<float> proceduralRadiance()
{
    std::vector<float> rgb(std::size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The amplitudes add up to 0.5, so v stays within 0 to 1 and the clamp below only
            // catches rounding just under zero.
            const double v = 0.5 + 0.25 * std::sin(x * 0.013) * std::cos(y * 0.021) +
                             0.2 * std::sin((x + 2 * y) * 0.0041) + 0.05 * std::sin(x * 0.11 + y * 0.07);
            float* p = &rgb[(std::size_t(y) * kWidth + x) * 3];
            p[0] = p[1] = p[2] = static_cast<float>(std::max(0.0, v));
        }
    return rgb;
}

// One exposure: radiance seen through `inverse` (exposure pixel -> master position), scaled so the
// 85 % luminance quantile sits at mid grey times `gain`, gamma 1 / 2.2, 16 bits.
Picture expose(const std::vector<float>& radiance, double gain, const std::function<void(double&, double&)>& inverse)
{
    // Computed once, from the radiance of the first call, and reused by every later call. All
    // exposures therefore share one scale and differ in brightness only by gain; a call with
    // another radiance would still get the first one's scale.
    static const float scale = [&] {
        std::vector<float> lum;
        // Takes one pixel in 97, about 247,000 samples. The step is a multiple of 3, so i always
        // lands on a red value, and 97 does not divide the width, so the sampled columns move from
        // row to row.
        for (std::size_t i = 0; i < radiance.size(); i += 3 * 97)
            lum.push_back((radiance[i] + radiance[i + 1] + radiance[i + 2]) / 3);
        std::nth_element(lum.begin(), lum.begin() + std::ptrdiff_t(lum.size() * 85 / 100), lum.end());
        // The quantile maps to 0.5 in linear light, about 0.73 after gamma; with gain 2 it reaches
        // 1.0 and everything brighter clips. The lower bound avoids a division by zero on a black
        // picture.
        return 0.5f / std::max(1e-12f, lum[lum.size() * 85 / 100]);
    }();
    Picture out(std::size_t(kWidth) * kHeight * 3);
    auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kWidth; ++x) {
                double sx = x, sy = y;
                inverse(sx, sy);
                // The upper limit 5998.999 keeps ix at 5998 or less, so the neighbour ix + 1 still
                // lies inside the row. Positions outside the master repeat its border pixels.
                sx = std::clamp(sx, 0.0, kWidth - 1.001);
                sy = std::clamp(sy, 0.0, kHeight - 1.001);
                const int ix = int(sx), iy = int(sy);
                const double fx = sx - ix, fy = sy - iy;
                for (int c = 0; c < 3; ++c) {
                    auto at = [&](int xx, int yy) { return double(radiance[(std::size_t(yy) * kWidth + xx) * 3 + c]); };
                    const double v = (1 - fy) * ((1 - fx) * at(ix, iy) + fx * at(ix + 1, iy)) +
                                     fy * ((1 - fx) * at(ix, iy + 1) + fx * at(ix + 1, iy + 1));
                    // Negative values are cut before pow, which would return NaN for them; the
                    // outer clamp limits highlights to full scale.
                    const double t = std::clamp(std::pow(std::max(0.0, v * scale * gain), 1 / 2.2), 0.0, 1.0);
                    out[(std::size_t(y) * kWidth + x) * 3 + c] = static_cast<unsigned short>(t * 65535 + 0.5);
                }
            }
    };
    // hardware_concurrency may return 0, which would leave no thread to fill the picture.
    const int n = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    // Each band ends where the next begins, so every row is written exactly once whatever n is;
    // with 12 threads band 1 covers rows 333 to 665. The threads call inverse concurrently, so it
    // must not change shared state.
    for (int k = 0; k < n; ++k) threads.emplace_back(rows, kHeight * k / n, kHeight * (k + 1) / n);
    for (auto& t : threads) t.join();
    return out;
}

// The master, four misaligned exposures at twice its brightness, the master's smoothed threshold
// bitmap and the work buffer. Benchmarks must leave all but work unchanged, since every later one
// reads them.
struct Data {
    Picture master, shifted, rotated, zoomed, warped;
    std::vector<unsigned char> reference;
    std::vector<unsigned char> work;

    Data()
    {
        std::vector<float> radiance = loadRadiance();
        if (radiance.empty()) radiance = proceduralRadiance();
        const double cx = kWidth / 2.0, cy = kHeight / 2.0;
        master = expose(radiance, 1.0, [](double&, double&) {});
        const double brighter = 2.0;
        // Exposure pixel (x, y) shows master position (x - 140, y + 85), so the scene appears 140
        // pixels further right and 85 higher.
        shifted = expose(radiance, brighter, [](double& x, double& y) {
            x -= 140;
            y += 85;
        });
        rotated = expose(radiance, brighter, [&](double& x, double& y) {
            // Turning by 0.4 degrees about the centre moves the corners, some 3606 pixels away, by
            // about 25 pixels.
            const double a = -0.4 * kPi / 180, u = x - cx, v = y - cy;
            x = cx + u * std::cos(a) - v * std::sin(a);
            y = cy + u * std::sin(a) + v * std::cos(a);
        });
        zoomed = expose(radiance, brighter, [&](double& x, double& y) {
            // Sampling nearer the centre magnifies the scene by 1.2 %; column 0 shows master
            // column 35.6.
            x = cx + (x - cx) / 1.012;
            y = cy + (y - cy) / 1.012;
        });
        warped = expose(radiance, brighter, [&](double& x, double& y) {
            // The bulge is 1 at the centre and 0 along the borders, so the displacement varies
            // across the picture and no single shift, rotation or zoom can undo it.
            const double bulge = std::sin(kPi * x / kWidth) * std::sin(kPi * y / kHeight);
            x -= 12 * bulge;
            y += 8 * bulge;
        });
        const std::size_t n = std::size_t(kWidth) * kHeight;
        reference.resize(n);
        std::vector<unsigned char> scratch(n);
        MP_convertToMTB(master.data(), reference.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, kWidth, kHeight, reference.data(), scratch.data());
        // Eight bytes a pixel, 192 MB here. The resize also writes zeros, so the pages are already
        // mapped when timing starts.
        work.resize(8 * n);
    }

    static Data& get()
    {
        // Built on first use rather than at program start, because loading needs
        // FreeImage_Initialise from main; a run that only lists benchmarks renders nothing.
        static Data d;
        return d;
    }
};

// These settings are global to the engine, so each benchmark that depends on them sets them again
// and gives the same figures when run alone through a filter.
void setUp()
{
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAlignQualityValues(1);
    // The same interpolation type 1 that the complete searches below pass; change them together.
    MP_UI_CalcZoomTable(1);
    MP_UI_SetAlignMeshSmooth(1);
}

// ---------------------------------------------------------------------------------------------
// Threshold bitmaps

void BM_ConvertToMTB(benchmark::State& state)
{
    Data& d = Data::get();
    setUp();
    std::vector<unsigned char> bitmap(std::size_t(kWidth) * kHeight);
    for (auto _ : state) {
        MP_convertToMTB(d.shifted.data(), bitmap.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(bitmap.data());
    }
    // iterations() is 64 bits wide and comes first, so the product does not overflow int, which it
    // would from 90 iterations on.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ConvertToMTB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SmoothMTB4x4(benchmark::State& state)
{
    Data& d = Data::get();
    // Works on a copy because the searches compare against d.reference. Nothing restores the copy
    // between iterations.
    std::vector<unsigned char> bitmap(d.reference), scratch(bitmap.size());
    for (auto _ : state) {
        MP_smoothMTB(2, kWidth, kHeight, bitmap.data(), scratch.data());
        benchmark::DoNotOptimize(bitmap.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_SmoothMTB4x4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Congruence(benchmark::State& state)
{
    Data& d = Data::get();
    std::vector<unsigned char> other(d.reference);
    // Reversing the bytes turns the picture by 180 degrees: each level occurs as often as before,
    // but at other places.
    std::reverse(other.begin(), other.end());
    const bool full = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(full ? MP_calcMTBcongruenceFull(d.reference.data(), other.data(), kWidth, kHeight)
                                      : MP_calcMTBcongruence(d.reference.data(), other.data(), kWidth, kHeight));
}
BENCHMARK(BM_Congruence)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Searches alone (on bitmaps)

void BM_FindOnBitmaps(benchmark::State& state)
{
    Data& d = Data::get();
    setUp();
    const int kind = static_cast<int>(state.range(0));
    const Picture& exposure = kind == 0 ? d.shifted : kind == 1 ? d.rotated : d.zoomed;
    std::vector<unsigned char> bitmap(std::size_t(kWidth) * kHeight), scratch(bitmap.size());
    // Conversion and smoothing stay outside the loop, so only the search is timed; the bitmap is
    // prepared in the same way as the reference.
    MP_convertToMTB(exposure.data(), bitmap.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, kWidth, kHeight, bitmap.data(), scratch.data());
    for (auto _ : state) {
        if (kind == 0)
            benchmark::DoNotOptimize(MP_findAlignmentScroll(d.reference.data(), bitmap.data(), kWidth, kHeight, 1.0f));
        else if (kind == 1)
            benchmark::DoNotOptimize(MP_findAlignmentRotate(d.reference.data(), bitmap.data(), kWidth, kHeight));
        else
            benchmark::DoNotOptimize(MP_findAlignmentZoom(d.reference.data(), bitmap.data(), kWidth, kHeight));
    }
}
// The range 0 to 2 must match the tests on kind, where anything but 0 and 1 selects zoom.
BENCHMARK(BM_FindOnBitmaps)
    ->ArgName("shift0_rotate1_zoom2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Whole searches: conversion, search, resampling, measurement and copy

template <class Run>
void runSearch(benchmark::State& state, const Picture& source, Run run)
{
    // The callable receives the shared data, a private copy of the exposure and two floats for the
    // congruence before and after, and returns the engine's status.
    Data& d = Data::get();
    setUp();
    Picture exposure(source.size());
    int status = 0;
    float before = 0, after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The engine aligns the exposure in place; without a fresh copy, the second iteration
        // would start from an already aligned picture.
        std::memcpy(exposure.data(), source.data(), source.size() * sizeof(unsigned short));
        state.ResumeTiming();
        status = run(d, exposure.data(), before, after);
    }
    // The counters hold the values of the last iteration and show whether the measured time
    // belongs to a successful alignment.
    state.counters["status"] = status;
    state.counters["before"] = before;
    state.counters["after"] = after;
}

void BM_ShiftSearch(benchmark::State& state)
{
    runSearch(state, Data::get().shifted, [](Data& d, unsigned short* e, float& b, float& a) {
        // The call fills in the valid rectangle, which is of no use to the measurement.
        int l, t, r, bt;
        return MP_UI_buildAlignmentScroll(d.work.data(), d.master.data(), e, kWidth, kHeight, &b, 1.0f, 1.0f, &a, &l,
                                          &t, &r, &bt, d.reference.data());
    });
}
BENCHMARK(BM_ShiftSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RotationSearch(benchmark::State& state)
{
    runSearch(state, Data::get().rotated, [](Data& d, unsigned short* e, float& b, float& a) {
        int l, t, r, bt;
        // The leading 0 is the pass number, so this times the search of a first pass; the zoom
        // benchmark does the same.
        return MP_UI_buildAlignmentRotate(0, d.work.data(), d.master.data(), e, kWidth, kHeight, 1, &b, &a, &l, &t, &r,
                                          &bt, d.reference.data());
    });
}
BENCHMARK(BM_RotationSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomSearch(benchmark::State& state)
{
    runSearch(state, Data::get().zoomed, [](Data& d, unsigned short* e, float& b, float& a) {
        int l, t, r, bt;
        return MP_UI_buildAlignmentZoom(0, d.work.data(), d.master.data(), e, kWidth, kHeight, 1, &b, &a, &l, &t, &r,
                                        &bt, d.reference.data());
    });
}
BENCHMARK(BM_ZoomSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MeshAlignment(benchmark::State& state)
{
    runSearch(state, Data::get().warped, [](Data& d, unsigned short* e, float& b, float& a) {
        // The numeric arguments equal those of the mesh step in AlignTiff.cpp at its default
        // interpolation, which keeps the two comparable.
        return MP_UI_buildAlignmentDetail(d.work.data(), d.master.data(), e, kWidth, kHeight, 1, 1.0f, 1.0f, 0.9f, 64,
                                          &b, &a, d.reference.data());
    });
}
BENCHMARK(BM_MeshAlignment)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MicroMeshAlignment(benchmark::State& state)
{
    // Starts from the warped exposure itself, not from the result of the mesh alignment.
    runSearch(state, Data::get().warped, [](Data& d, unsigned short* e, float& b, float& a) {
        return MP_UI_buildAlignmentMicroDetail(d.work.data(), d.master.data(), e, kWidth, kHeight, 1, &b, &a,
                                               d.reference.data());
    });
}
BENCHMARK(BM_MicroMeshAlignment)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    FreeImage_Initialise(FALSE);
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The shared Data lives on until the program exits, but it holds only vectors and no FreeImage
    // bitmaps, so the library can be shut down first.
    FreeImage_DeInitialise();
    return 0;
}
