// The selective painter's brush on a 24-megapixel picture (6000 x 4000): one cursor move at the
// largest brush (radius 510) = the stamp built, committed to a full-size mask and the effect
// recalculated around the brush (one standard mask, contrast +), for both brush types and edge
// detection 0, 0.5 and 1.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/selective_brush_vs_imagemagick.sh:
//   bench_SelectivePaintBrushBench --write-window FILE
//       writes the 1024 x 1024 window of the picture around its centre as a 16-bit TIFF
//   bench_SelectivePaintBrushBench --grow FILE EDGE REPEAT
//       reads it and builds the region-growing stamp of radius 510 at its centre (edge detection
//       EDGE, no softness) REPEAT times; prints "run_ms <median>"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchInput.h"
#include "BenchPicture.h"
#include "MP_Engine.h"
#include "MP_SPBrush.h"
#include "MP_SPEffects.h"
#include "MP_Settings.h"

namespace {

constexpr int kW = 6000, kH = 4000;

const std::vector<unsigned short>& picture()
{
    static const std::vector<unsigned short> p = BenchInput::SyntheticRGB16(kW, kH);
    return p;
}

void BM_CursorMove(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    const float edge = static_cast<float>(state.range(1)) / 2.0f;
    std::vector<unsigned short> mask(static_cast<std::size_t>(kW) * kH, 0), source(picture()), original(picture()),
        result(picture());
    SSePa_Data rec;
    rec.SetImageResolution(kW, kH);
    rec.SetMaskResolution(kW, kH);
    rec.pusOriginal = original.data();
    rec.pusSource = source.data();
    rec.pusResult = result.data();
    rec.apusMask[10] = mask.data();
    rec.aiActive[10] = 1;
    rec.afIntensity[10] = 1.0f;
    int x = 2000;
    for (auto _ : state) {
        x = x < 4000 ? x + 7 : 2000;
        MP_UI_CalcSPBrush(type, x, kH / 2, kW, kH, picture().data(), 1.0f, 1.0f, edge, 0.3f);
        MP_UI_AddSPBrushToMask(x, kH / 2, kW, kH, mask.data());
        rec.SetBrush(x, kH / 2, 1.0f);
        if (MP_UI_CalcSPEffects(&rec) != 0) state.SkipWithError("effects failed");
        benchmark::DoNotOptimize(result.data());
    }
}
BENCHMARK(BM_CursorMove)
    ->ArgNames({"type", "edge2"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int writeWindow(const char* file)
{
    BenchInput::Picture16 window;
    window.width = window.height = 1024;
    window.rgb.resize(1024 * 1024 * 3);
    for (int y = 0; y < 1024; ++y)
        std::memcpy(&window.rgb[static_cast<std::size_t>(y) * 1024 * 3],
                    &picture()[(static_cast<std::size_t>(kH / 2 - 512 + y) * kW + kW / 2 - 512) * 3], 1024 * 6);
    return BenchInput::SaveRGB16(file, FIF_TIFF, window) ? 0 : 1;
}

int grow(const char* file, float edge, int repeat)
{
    BenchInput::Picture16 window;
    std::string error;
    if (!BenchInput::LoadRGB16(file, window, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<double> ms;
    for (int i = 0; i < repeat; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_UI_CalcSPBrush(2, window.width / 2, window.height / 2, window.width, window.height, window.rgb.data(), 1.0f,
                          1.0f, edge, 0.0f);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + repeat / 2, ms.end());
    std::printf("run_ms %.2f\n", ms[static_cast<std::size_t>(repeat / 2)]);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_SetShowExecuteKernelOutput(0);
    if (argc >= 3 && std::strcmp(argv[1], "--write-window") == 0) return writeWindow(argv[2]);
    if (argc >= 5 && std::strcmp(argv[1], "--grow") == 0)
        return grow(argv[2], static_cast<float>(std::atof(argv[3])), std::max(1, std::atoi(argv[4])));
    picture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
