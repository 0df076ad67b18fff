// Box blurs on a 24-megapixel picture (6000 x 4000) at radius 2, 20 and 200: running sums keep the
// time of a pass flat over the radius.
//
// Besides the Google Benchmark runs, the program has a small command-line mode for
// bench/blur_vs_imagemagick.sh:
//   bench_BlurBench --make-raw FILE WIDTH HEIGHT
//       writes a 16-bit RGB test picture (little-endian, rows without gaps)
//   bench_BlurBench --blur-raw FILE WIDTH HEIGHT RADIUS [OUT] [REPEAT]
//       reads such a picture, blurs it with one pass of MP_MT_BlurUnsignedShort3BufferKernelSize
//       REPEAT times (default 3, each on a fresh copy), prints "blur_ms <median>" and writes the
//       last result to OUT when given ("-" for none)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "MP_Blur.h"
#include "MP_Settings.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

template <class T>
std::vector<T> testPicture(int width, int height, int channels)
{
    std::vector<T> v(std::size_t(width) * height * channels);
    std::mt19937 rng(42);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c, ++i) {
                const unsigned base = (unsigned(x) * 7 + unsigned(y) * 5 + unsigned(c) * 9000) % 50000;
                const unsigned noise = rng() % 8192;
                if constexpr (sizeof(T) == 4)
                    v[i] = T(base + noise) / 65535.0f;
                else
                    v[i] = T(base + noise);
            }
    return v;
}

// One pass of radius r, in place, as the callers run it.
void BM_BlurRGB16Pool(benchmark::State& state)
{
    const int r = static_cast<int>(state.range(0));
    auto img = testPicture<unsigned short>(kWidth, kHeight, 3);
    for (auto _ : state) {
        if (MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, kWidth, kHeight, img.data(), img.data(), 0, 6) != 0)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_BlurRGB16Pool)->ArgName("radius")->Arg(2)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BlurGrey16Pool(benchmark::State& state)
{
    const int r = static_cast<int>(state.range(0));
    auto img = testPicture<unsigned short>(kWidth, kHeight, 1);
    for (auto _ : state) {
        if (MP_MT_BlurUnsignedShortBufferKernelSize(r, 1, kWidth, kHeight, img.data(), img.data(), 0, 2) != 0)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_BlurGrey16Pool)
    ->ArgName("radius")
    ->Arg(2)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BlurFloatRGBPool(benchmark::State& state)
{
    const int r = static_cast<int>(state.range(0));
    auto img = testPicture<float>(kWidth, kHeight, 3);
    for (auto _ : state) {
        if (MP_MT_BlurFloat3BufferKernelSize(r, 1, kWidth, kHeight, img.data(), img.data(), 0, 12) != 0)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_BlurFloatRGBPool)
    ->ArgName("radius")
    ->Arg(2)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The caller's-thread member (what the structure detection runs inside pool tasks).
void BM_BlurGrey16SingleThread(benchmark::State& state)
{
    const int r = static_cast<int>(state.range(0));
    auto img = testPicture<unsigned short>(kWidth, kHeight, 1);
    for (auto _ : state) {
        if (MP_BlurUnsignedShortBufferKernelSize(r, 1, kWidth, kHeight, img.data(), img.data(), 0, 2) != 0)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_BlurGrey16SingleThread)
    ->ArgName("radius")
    ->Arg(2)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Command-line mode

int makeRaw(const char* path, int w, int h)
{
    const auto img = testPicture<unsigned short>(w, h, 3);
    return BenchInput::WriteRaw16(path, img) ? 0 : 1;
}

int blurRaw(const char* path, int w, int h, int r, const char* outPath, int repeat)
{
    std::vector<unsigned short> src(std::size_t(w) * h * 3);
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return 1;
    const bool ok = std::fread(src.data(), sizeof(unsigned short), src.size(), f) == src.size();
    std::fclose(f);
    if (!ok) return 1;
    std::vector<unsigned short> img;
    std::vector<double> times;
    for (int i = 0; i < std::max(1, repeat); ++i) {
        img = src;
        const auto t0 = std::chrono::steady_clock::now();
        const int status = MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, w, h, img.data(), img.data(), 0, 6);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (status != 0) {
            std::fprintf(stderr, "blur failed: %d\n", status);
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("blur_ms %.3f\n", times[times.size() / 2]);
    if (outPath != nullptr && std::strcmp(outPath, "-") != 0) {
        std::FILE* o = std::fopen(outPath, "wb");
        if (o == nullptr) return 1;
        const bool written = std::fwrite(img.data(), sizeof(unsigned short), img.size(), o) == img.size();
        if (std::fclose(o) != 0 || !written) return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 5 && std::strcmp(argv[1], "--make-raw") == 0)
        return makeRaw(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc >= 6 && std::strcmp(argv[1], "--blur-raw") == 0)
        return blurRaw(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                       argc >= 7 ? argv[6] : nullptr, argc >= 8 ? std::atoi(argv[7]) : 3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
