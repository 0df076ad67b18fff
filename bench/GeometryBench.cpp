// The straightening and lens operators on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them: rotation by 30 degrees, horizon, frame, perspective, keystone, lens correction
// and chromatic move.
//
// Besides the Google Benchmark runs, a command-line mode for bench/geometry_vs_imagemagick.sh:
//   bench_GeometryBench --make-raw FILE WIDTH HEIGHT
//       writes a 16-bit RGB test picture (little-endian, rows without gaps)
//   bench_GeometryBench --run-raw SETTING FILE WIDTH HEIGHT OUT
//       reads such a picture, runs one setting (rotate30, perspective, lens) in place once, prints
//       "kernel_ms <time>" and "peak_rss_mb <peak resident memory of the process>" and writes the
//       result to OUT ("-" for none)
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "PlatformMemory.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<unsigned short> testPicture(int width, int height)
{
    std::vector<unsigned short> v(std::size_t(width) * height * 3);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c, ++i)
                v[i] = static_cast<unsigned short>(((x / 40 + y / 40) % 2 ? 50000 : 8000) +
                                                   (x * 3 + y * 5 + c * 700) % 4000);
    return v;
}

// A setting: the kernel and the controls that differ from mid range (layer at 100 %).
struct Setting {
    const char* name;
    const char* kernel;
    std::vector<std::pair<int, float>> rows;
};

const Setting kSettings[] = {
    {"rotate30", "MP_calcPixelRotate", {{0, 0.5f + 30.0f / 360.0f}, {2, 0.0f}}},  // clockwise 30 degrees
    {"horizon", "MP_calcPixelHorizon", {{0, 0.2f}, {1, 0.0f}}},
    {"frame", "MP_calcPixelAddFrame", {{0, 0.6f}}},
    {"perspective", "MP_calcPixelPerspective", {{0, 0.0f}, {2, 0.0f}}},  // top narrower
    {"keystone", "MP_calcPixelTrapez", {{0, 0.2f}}},
    {"lens", "MP_calcPixelLensCorrection", {{0, 0.25f}}},  // a quarter towards "Tonne"
    {"chromatic", "MP_calcPixelChromaticMove", {{0, 0.3f}, {1, 1.0f}, {2, 0.0f}, {3, 0.0f}}},
};

const Setting* findSetting(const char* name)
{
    for (const Setting& s : kSettings)
        if (std::strcmp(s.name, name) == 0) return &s;
    return nullptr;
}

MP_Params recordFor(const Setting& s, const MP_KernelEntry& row)
{
    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    for (int r = 0; r < row.layerRow; ++r) p.p[r][0] = p.p[r][1] = 0.5f;
    p.p[row.layerRow][1] = 100.0f;
    for (const auto& [r, v] : s.rows) p.p[r][0] = v;
    return p;
}

int runSetting(const Setting& s, int width, int height, unsigned short* picture)
{
    const MP_KernelEntry* row = MP_FindKernel(s.kernel);
    if (!row || !row->driver) return -1000;
    MP_Params p = recordFor(s, *row);
    return row->driver(width, height, picture, picture, 6, 6, &p);
}

void BM_Geometry(benchmark::State& state, const Setting* s)
{
    const auto source = testPicture(kWidth, kHeight);
    auto image = source;
    for (auto _ : state) {
        if (runSetting(*s, kWidth, kHeight, image.data()) != 0) state.SkipWithError("operator failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

// ---------------------------------------------------------------------------------------------
// Command-line mode

int makeRaw(const char* path, int w, int h)
{
    const auto img = testPicture(w, h);
    return BenchInput::WriteRaw16(path, img) ? 0 : 1;
}

int runRaw(const char* setting, const char* path, const char* width, const char* height, const char* outPath)
{
    const Setting* s = findSetting(setting);
    if (s == nullptr) {
        std::fprintf(stderr, "unknown setting %s\n", setting);
        return 2;
    }
    int w = 0, h = 0;
    std::string error;
    if (!BenchInput::ParseInt(width, 1, 65536, w, error) || !BenchInput::ParseInt(height, 1, 65536, h, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // Not zero-filled first: the file fills every value, as a decoder fills a picture.
    const std::size_t n = std::size_t(w) * h * 3;
    const std::unique_ptr<unsigned short[]> img(new unsigned short[n]);
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return 1;
    const bool ok = std::fread(img.get(), sizeof(unsigned short), n, f) == n;
    std::fclose(f);
    if (!ok) return 1;
    const auto t0 = std::chrono::steady_clock::now();
    const int status = runSetting(*s, w, h, img.get());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (status != 0) {
        std::fprintf(stderr, "%s failed: %d\n", s->kernel, status);
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("kernel_ms %.3f\npeak_rss_mb %.1f\n", ms, static_cast<double>(usage.ru_maxrss) / 1024.0);
    if (std::strcmp(outPath, "-") != 0) {
        std::FILE* o = std::fopen(outPath, "wb");
        if (o == nullptr) return 1;
        const bool written = std::fwrite(img.get(), sizeof(unsigned short), n, o) == n;
        if (std::fclose(o) != 0 || !written) return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 5 && std::strcmp(argv[1], "--make-raw") == 0)
        return makeRaw(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc >= 7 && std::strcmp(argv[1], "--run-raw") == 0) return runRaw(argv[2], argv[3], argv[4], argv[5], argv[6]);
    for (const Setting& s : kSettings)
        benchmark::RegisterBenchmark((std::string("BM_Geometry/") + s.name).c_str(), BM_Geometry, &s)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
