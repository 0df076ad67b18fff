// The views of the crop window and the shape-area editor at 24 megapixels: a 6000 x 4000 16-bit
// RGB picture drawn into a 2048 x 1152 view, nearest-neighbour with the selection dimmed (crop
// view) and bilinear with three shape areas shading it (shape-area view).
//
// Besides the Google Benchmark cases the program has one command-line mode for the comparison
// script bench/edit_views_vs_vips_imagemagick.sh:
//   --views-raw IN W H VW VH REPEAT CROP_OUT GEOMETRY_OUT
//       reads raw 16-bit RGB (little endian), draws both views REPEAT times each, prints
//       "crop_ms <median>" and "geometry_ms <median>" and writes the fitted picture of each view
//       as raw 8-bit RGB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "BenchInput.h"
#include "MP_CropView.h"
#include "MP_GeometryView.h"
#include "MP_Settings.h"
#include "PlatformMemory.h"

namespace {

constexpr int kW = 6000, kH = 4000, kVw = 2048, kVh = 1152;

// Three areas: two positive ellipses and a negative rectangle.
std::vector<float> geometryRow()
{
    std::vector<float> row(256, 0.0f);
    const float areas[3][8] = {{1, 0.18f, 0.25f, 0.3f, 0.5f, 1, 0.25f, 0.45f},
                               {2, 0.12f, 0.12f, 0.8f, 1.0f, 0.8f, 0.5f, 0.55f},
                               {1, 0.15f, 0.3f, 0.6f, 0.1f, 0.9f, 0.78f, 0.5f}};
    for (int i = 0; i < 3; ++i) std::copy(areas[i], areas[i] + 8, row.begin() + 8 * i);
    return row;
}

int cropView(const unsigned short* src, int w, int h, unsigned int* view, int vw, int vh)
{
    return MP_UI_previewCropView(vw, vh, view, w, h, src, 0.1f, 0.1f, 0.9f, 0.9f);
}

int geometryView(const unsigned short* src, int w, int h, unsigned int* view, int vw, int vh, const float* row)
{
    return MP_UI_previewGeometryViewGeometries(vw, vh, view, w, h, src, 0.5f, row, 256);
}

std::vector<unsigned short> testPicture()
{
    std::vector<unsigned short> src(static_cast<std::size_t>(kW) * kH * 3);
    unsigned s = 1;
    for (auto& v : src) v = static_cast<unsigned short>((s = s * 1664525u + 1013904223u) >> 16);
    return src;
}

void BM_CropView(benchmark::State& state)
{
    const auto src = testPicture();
    std::vector<unsigned int> view(static_cast<std::size_t>(kVw) * kVh);
    for (auto _ : state) benchmark::DoNotOptimize(cropView(src.data(), kW, kH, view.data(), kVw, kVh));
}
BENCHMARK(BM_CropView)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GeometryView(benchmark::State& state)
{
    const auto src = testPicture();
    const auto row = geometryRow();
    std::vector<unsigned int> view(static_cast<std::size_t>(kVw) * kVh);
    for (auto _ : state) benchmark::DoNotOptimize(geometryView(src.data(), kW, kH, view.data(), kVw, kVh, row.data()));
}
BENCHMARK(BM_GeometryView)->Unit(benchmark::kMillisecond)->UseRealTime();

double medianMs(int repeat, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int r = 0; r < std::max(repeat, 1); ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The fitted picture of a view (the part that is not margin) as raw 8-bit RGB.
bool writeFitted(const char* path, const std::vector<unsigned int>& view, int vw, int vh, int w, int h)
{
    float l, t, r, b;
    MP_UI_previewGeometryViewCalcValues(vw, vh, w, h, &l, &t, &r, &b);
    const int x0 = static_cast<int>(l * vw + 0.5f), x1 = static_cast<int>(r * vw + 0.5f);
    const int y0 = static_cast<int>(t * vh + 0.5f), y1 = static_cast<int>(b * vh + 0.5f);
    std::vector<unsigned char> rgb;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned int p = view[static_cast<std::size_t>(y) * vw + x];
            rgb.push_back(static_cast<unsigned char>(p >> 16));
            rgb.push_back(static_cast<unsigned char>(p >> 8));
            rgb.push_back(static_cast<unsigned char>(p));
        }
    std::FILE* o = std::fopen(path, "wb");
    if (!o) return false;
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), o) == rgb.size();
    return std::fclose(o) == 0 && written;
}

int viewsRaw(const char* in, int w, int h, int vw, int vh, int repeat, const char* cropOut, const char* geometryOut)
{
    if (w <= 0 || h <= 0 || vw <= 0 || vh <= 0) {
        std::fprintf(stderr, "sizes must be positive\n");
        return 2;
    }
    std::vector<unsigned short> src(static_cast<std::size_t>(w) * h * 3);
    if (!BenchInput::ReadRaw16(in, src.data(), src.size())) {
        std::fprintf(stderr, "cannot read %d x %d 16-bit RGB from %s\n", w, h, in);
        return 1;
    }
    std::vector<unsigned int> crop(static_cast<std::size_t>(vw) * vh), geometry(crop.size());
    const auto row = geometryRow();
    std::printf("crop_ms %.3f\n", medianMs(repeat, [&] { cropView(src.data(), w, h, crop.data(), vw, vh); }));
    std::printf("geometry_ms %.3f\n",
                medianMs(repeat, [&] { geometryView(src.data(), w, h, geometry.data(), vw, vh, row.data()); }));
    return writeFitted(cropOut, crop, vw, vh, w, h) && writeFitted(geometryOut, geometry, vw, vh, w, h) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 10 && std::strcmp(argv[1], "--views-raw") == 0)
        return viewsRaw(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                        std::atoi(argv[7]), argv[8], argv[9]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
