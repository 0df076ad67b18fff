// The edge enhancers, the sharpeners, the denoisers and the small-window filters on a 24-megapixel
// picture (6000 x 4000, 16-bit RGB) at their definition defaults, in place as the post-processing
// stack runs them.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/enhance_sharpen_vs_imagemagick.sh and for looking at the operators:
//   bench_EnhanceSharpenBench --run KERNEL IN.tif [OUT.tif]
//       reads a 16-bit RGB TIFF, runs the operator (the name after MP_calcPixel) at its defaults in
//       place, prints "op_ms <time>", "extra_peak_mb <peak resident memory of the run beyond the
//       loaded picture>" and "picture_mb <size of the picture>", and writes OUT.tif when given
//   bench_EnhanceSharpenBench --render IN.tif OUTDIR PREFIX [KERNEL ...]
//       writes OUTDIR/PREFIX_<kernel>_default.png and _strong.png for every operator of the family,
//       or the operators named (16-bit PNG), and PREFIX_source.png
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "MP_Engine.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "PlatformMemory.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Rows of a record as the operator stack fills them: sliders, flat mask, layer normal 100 %.
struct Setting {
    const char* kernel;  // after MP_calcPixel
    std::vector<float> sliders;
    int maskRow = -1;    // flat "Maskierung" of 1
    int colourRow = -1;  // white "Farbton" at entries 2..4
    int layerRow = -1;   // normal mode at 100 %
};

// Defaults of the definitions (internal operators: mid values) and one strong setting each.
const Setting kDefaults[] = {
    {"Enhance", {0.7f, 0.6f, 0.1f}, 3, -1, 4},      {"ColorEnhance", {0.7f, 0.5f, 0.2f}, -1, 3, 4},
    {"ArtworkEnhance", {0.5f, 0.5f}, -1, -1, 2},    {"Sharpen", {0.5f}, 1, -1, 2},
    {"SubSharpen", {0.5f, 0.5f}},                   {"DeNoiseMinMax", {0.5f}, 1, -1, 2},
    {"DeNoiseAverage", {0.1f}, 1, -1, 2},           {"SubDeNoiseAverage", {0.5f, 0.5f}},
    {"DeNoiseMedian", {0.5f}, 1, -1, 2},            {"DeNoiseGapfill", {0.25f, 0.3f, 0.0f}, 3, -1, 4},
    {"Erode", {0.112f, 0.75f}, 2, -1, 3},           {"Dilate", {0.112f, 0.75f}, 2, -1, 3},
    {"DitherFS", {0.5f}, -1, -1, 1},                {"RemoveArtifacts", {0.3f, 0.3f, 0.0f}, -1, -1, 3},
    {"Doppler", {0.223f, 0.3f}, 2, -1, 3},
};
const Setting kStrong[] = {
    {"Enhance", {0.7f, 1.0f, 0.6f}, 3, -1, 4},      {"ColorEnhance", {0.7f, 1.0f, 0.8f}, -1, 3, 4},
    {"ArtworkEnhance", {0.5f, 1.0f}, -1, -1, 2},    {"Sharpen", {1.0f}, 1, -1, 2},
    {"SubSharpen", {1.0f, 1.0f}},                   {"DeNoiseMinMax", {1.0f}, 1, -1, 2},
    {"DeNoiseAverage", {1.0f}, 1, -1, 2},           {"SubDeNoiseAverage", {1.0f, 1.0f}},
    {"DeNoiseMedian", {1.0f}, 1, -1, 2},            {"DeNoiseGapfill", {0.6f, 0.5f, 0.5f}, 3, -1, 4},
    {"Erode", {0.5f, 0.75f}, 2, -1, 3},             {"Dilate", {0.5f, 0.75f}, 2, -1, 3},
    {"DitherFS", {0.99f}, -1, -1, 1},               {"RemoveArtifacts", {1.0f, 0.6f, 0.9f}, -1, -1, 3},
    {"Doppler", {0.6f, 1.0f}, 2, -1, 3},
};

const Setting* find(const Setting* settings, std::size_t n, const std::string& kernel)
{
    for (std::size_t i = 0; i < n; ++i)
        if (kernel == settings[i].kernel) return &settings[i];
    return nullptr;
}

// The record of a run at full size, completed as the runner completes it (outline, multipliers).
MP_Params recordOf(const Setting& s, int width, int height)
{
    MP_Params p{};
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    for (std::size_t r = 0; r < s.sliders.size(); ++r) p.p[r][0] = s.sliders[r];
    if (s.maskRow >= 0)
        for (int k = 0; k < 6; ++k) {
            p.p[s.maskRow][2 * k] = 0.2f * static_cast<float>(k);
            p.p[s.maskRow][2 * k + 1] = 1.0f;
        }
    if (s.colourRow >= 0) p.p[s.colourRow][2] = p.p[s.colourRow][3] = p.p[s.colourRow][4] = 1.0f;
    if (s.layerRow >= 0) p.p[s.layerRow][1] = 100.0f;
    MP_CompleteKernelParams(MP_FindKernel(("MP_calcPixel" + std::string(s.kernel)).c_str()), width, height, &p);
    return p;
}

int runOperator(const Setting& s, int width, int height, unsigned short* rgb)
{
    MP_Params p = recordOf(s, width, height);
    return MP_UI_executeKernel(("MP_calcPixel" + std::string(s.kernel)).c_str(), width, height, rgb, rgb, 6, 6, &p,
                               -1, 0.0f, 1.0f);
}

std::vector<unsigned short> testPicture()
{
    std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
    std::size_t i = 0;
    unsigned state = 42;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c, ++i) {
                state = state * 1664525u + 1013904223u;
                v[i] = static_cast<unsigned short>((unsigned(x) * 7 + unsigned(y) * 5 + unsigned(c) * 9000) % 50000 +
                                                   (state >> 19));
            }
    return v;
}

void BM_Operator(benchmark::State& state, const char* kernel)
{
    const Setting* s = find(kDefaults, std::size(kDefaults), kernel);
    auto picture = testPicture();
    for (auto _ : state) {
        if (runOperator(*s, kWidth, kHeight, picture.data()) != MP_SUCCESS) state.SkipWithError("operator failed");
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Operator, Enhance, "Enhance")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Sharpen, "Sharpen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, DeNoiseMinMax, "DeNoiseMinMax")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, DeNoiseAverage, "DeNoiseAverage")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, DeNoiseMedian, "DeNoiseMedian")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, DeNoiseGapfill, "DeNoiseGapfill")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Dilate, "Dilate")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, DitherFS, "DitherFS")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Doppler, "Doppler")->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Command-line mode

int runOne(const char* kernel, const char* in, const char* out)
{
    const Setting* s = find(kDefaults, std::size(kDefaults), kernel);
    if (s == nullptr) {
        std::fprintf(stderr, "unknown operator %s\n", kernel);
        return 2;
    }
    return BenchInput::RunOnPicture(in, out, [s](int w, int h, unsigned short* rgb) { return runOperator(*s, w, h, rgb); });
}

// only: the operators to render (all when empty).
int render(const char* in, const std::string& dir, const std::string& prefix, const std::vector<std::string>& only)
{
    BenchInput::Picture16 source;
    if (!BenchInput::LoadRenderSource(in, dir, prefix, source)) return 1;
    for (const auto& [settings, label] : {std::pair{kDefaults, "default"}, std::pair{kStrong, "strong"}})
        for (std::size_t i = 0; i < std::size(kDefaults); ++i) {
            if (!only.empty() && std::find(only.begin(), only.end(), settings[i].kernel) == only.end()) continue;
            BenchInput::Picture16 picture = source;
            if (runOperator(settings[i], picture.width, picture.height, picture.rgb.data()) != MP_SUCCESS) return 1;
            const std::string path = dir + "/" + prefix + "_" + settings[i].kernel + "_" + label + ".png";
            if (!BenchInput::SaveRGB16(path, FIF_PNG, picture)) return 1;
            std::printf("%s\n", path.c_str());
        }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 4 && std::strcmp(argv[1], "--run") == 0) return runOne(argv[2], argv[3], argc >= 5 ? argv[4] : nullptr);
    if (argc >= 5 && std::strcmp(argv[1], "--render") == 0)
        return render(argv[2], argv[3], argv[4], std::vector<std::string>(argv + 5, argv + argc));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
