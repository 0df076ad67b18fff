// The colour-fringe operators on a 24-megapixel picture (6000 x 4000, 16-bit RGB) in place, as the
// post-processing stack runs them: LocalWhitebalance and ChromaticAberration at their definition
// defaults, ChromaticZoom at a lateral-colour setting (its defaults change nothing).
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/fringes_vs_gmic_fulla.sh and bench/fringe_renders.sh:
//   bench_ColourFringesBench --run KERNEL IN.tif [OUT.tif]
//       reads a 16-bit RGB TIFF, runs the operator (the name after MP_calcPixel) at the setting above
//       in place, prints "op_ms <time>", "extra_peak_mb <peak resident memory of the run beyond the
//       loaded picture>" and "picture_mb <size of the picture>", and writes OUT.tif when given
//   bench_ColourFringesBench --render IN OUTDIR PREFIX
//       writes OUTDIR/PREFIX_source.png and OUTDIR/PREFIX_<kernel>_<setting>.png (16-bit PNG) for
//       every setting of the family, and prints each file with its setting
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchPictures.h"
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

// One setting: the operator (after MP_calcPixel), a label, its first rows' slider values; the
// layer row is at normal mode and 100 %, a position row in the middle.
struct Setting {
    const char* kernel;
    const char* label;
    std::vector<float> sliders;
};

// The first setting of each kernel is the one --run and the benchmarks time. ChromaticZoom: green
// pushed out (k = +0.009), red pulled in (k = -0.004); "fringe" undoes the build-time chart's
// +/-0.3 % (k = +/-0.006 for red and blue).
const Setting kSettings[] = {
    {"LocalWhitebalance", "default", {0.5f, 0.5f}},         {"LocalWhitebalance", "strong", {0.5f, 1.0f}},
    {"ChromaticAberration", "default", {0.4f, 0.5f}},       {"ChromaticAberration", "strong", {0.4f, 1.0f}},
    {"ChromaticZoom", "lateral", {0.8f, 0.5f, 0.3f, 0.0f}}, {"ChromaticZoom", "fringe", {0.5f, 0.2551f, 0.7449f, 0.0f}},
};

const Setting* find(const std::string& kernel)
{
    for (const Setting& s : kSettings)
        if (kernel == s.kernel) return &s;
    return nullptr;
}

// The record of a run at full size, completed as the runner completes it (outline, multipliers).
MP_Params recordOf(const Setting& s, int width, int height)
{
    const std::string name = "MP_calcPixel" + std::string(s.kernel);
    const MP_KernelEntry* row = MP_FindKernel(name.c_str());
    MP_Params p{};
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    for (std::size_t r = 0; r < s.sliders.size(); ++r) p.p[r][0] = s.sliders[r];
    if (std::strcmp(s.kernel, "ChromaticZoom") == 0) p.p[4][0] = p.p[4][1] = 0.5f;
    if (row && row->layerRow >= 0) p.p[row->layerRow][1] = 100.0f;
    MP_CompleteKernelParams(row, width, height, &p);
    return p;
}

int runOperator(const Setting& s, int width, int height, unsigned short* rgb)
{
    MP_Params p = recordOf(s, width, height);
    return MP_UI_executeKernel(("MP_calcPixel" + std::string(s.kernel)).c_str(), width, height, rgb, rgb, 6, 6, &p, -1,
                               0.0f, 1.0f);
}

void BM_Operator(benchmark::State& state, const char* kernel)
{
    const Setting* s = find(kernel);
    std::vector<unsigned short> picture(std::size_t(kWidth) * kHeight * 3);
    FillPhotoLike(picture.data(), kWidth, kHeight, 1);
    for (auto _ : state) {
        if (runOperator(*s, kWidth, kHeight, picture.data()) != MP_SUCCESS) state.SkipWithError("operator failed");
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Operator, LocalWhitebalance, "LocalWhitebalance")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ChromaticAberration, "ChromaticAberration")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ChromaticZoom, "ChromaticZoom")->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// Command-line mode

int runOne(const char* kernel, const char* in, const char* out)
{
    const Setting* s = find(kernel);
    if (s == nullptr) {
        std::fprintf(stderr, "unknown operator %s\n", kernel);
        return 2;
    }
    return BenchInput::RunOnPicture(in, out,
                                    [s](int w, int h, unsigned short* rgb) { return runOperator(*s, w, h, rgb); });
}

int render(const char* in, const std::string& dir, const std::string& prefix)
{
    BenchInput::Picture16 source;
    if (!BenchInput::LoadRenderSource(in, dir, prefix, source)) return 1;
    for (const Setting& s : kSettings) {
        BenchInput::Picture16 picture = source;
        if (runOperator(s, picture.width, picture.height, picture.rgb.data()) != MP_SUCCESS) return 1;
        const std::string path = dir + "/" + prefix + "_" + s.kernel + "_" + s.label + ".png";
        if (!BenchInput::SaveRGB16(path, FIF_PNG, picture)) return 1;
        std::printf("%s:", path.c_str());
        for (const float v : s.sliders) std::printf(" %g", v);
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 4 && std::strcmp(argv[1], "--run") == 0) return runOne(argv[2], argv[3], argc >= 5 ? argv[4] : nullptr);
    if (argc >= 5 && std::strcmp(argv[1], "--render") == 0) return render(argv[2], argv[3], argv[4]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
