// The local-contrast family on a 24-megapixel picture (6000 x 4000), in place as the pipeline runs
// them: local contrast at its defaults, veiling glare, the light tuner and fog reduction (the four
// the comparison times), and for renders the masked local contrast, colour contrast, local contour
// and brightness flattening.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/local_contrast_vs_imagemagick.sh and bench/local_contrast_renders.sh:
//   bench_LocalContrastBench --make-raw FILE WIDTH HEIGHT
//       writes a 16-bit RGB test picture (little-endian, rows without gaps)
//   bench_LocalContrastBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       runs OPERATOR at its first setting in place REPEAT times (default 3); prints "run_ms
//       <median>", "peak_mb" and "extra_mb", and writes the first result to OUT when given
//   bench_LocalContrastBench --render PICTURE OUTDIR NAME
//       every operator at its settings on a picture file: OUTDIR/NAME_<operator>.png, the source and
//       each setting side by side
//   bench_LocalContrastBench --haze IN OUT
//       writes a hazy version of a picture as a 16-bit PNG: every channel 0.55 c + 0.4 (a veil of
//       grey light over a flattened picture)
// BRELVIO_BENCH_THREADS sets the task pool's thread count (default: every hardware thread).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_FlattenFog.h"
#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_LocalContour.h"
#include "MP_LocalContrast.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorRuns::EngineRecord;

struct Setting {
    const char* label;
    std::function<void(MP_Params&)> set;
};
struct Operator {
    const char* name;
    MP_KernelDriver driver;
    std::vector<Setting> settings;
};

void curve(float* row, std::initializer_list<float> ys)
{
    int k = 0;
    for (float y : ys) {
        row[2 * k] = 0.2f * static_cast<float>(k);
        row[2 * k + 1] = y;
        ++k;
    }
}
void fullMask(float* row) { curve(row, {1, 1, 1, 1, 1, 1}); }
// Radius and strength with a full "Maskierung" curve in row 2.
std::function<void(MP_Params&)> radiusStrength(float radius, float strength)
{
    return [=](MP_Params& p) { p.p[0][0] = radius, p.p[1][0] = strength, fullMask(p.p[2]); };
}

// The first setting of each operator is the one --run-raw and the benchmarks time.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"localcontrast",
         MP_calcPixelLocalContrast,
         {{"defaults (Radius 0.5, Stärke 0.5)", radiusStrength(0.5f, 0.5f)},
          {"Radius 0.1, Stärke 1", radiusStrength(0.1f, 1.0f)},
          {"Stärke -75 % (smoothing)", radiusStrength(0.5f, 0.0625f)}}},
        {"veilingglare",
         MP_calcPixelVeilingGlare,
         {{"defaults (Radius 0.75, Stärke 0.6)", radiusStrength(0.75f, 0.6f)},
          {"Radius 0.2, Stärke 1", radiusStrength(0.2f, 1.0f)}}},
        {"lighttuner",
         MP_calcPixelLightTuner,
         {{"defaults (Radius 0.5, Lichtschärfe 0.5, light at 0.4, 0.4)",
           [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = p.p[2][1] = 0.4f; }},
          {"light from the right, Lichtschärfe 1",
           [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 1.0f, p.p[2][0] = 1.0f, p.p[2][1] = 0.5f; }}}},
        {"reducefog",
         MP_calcPixelReduceFog,
         {{"Stärke 0.6", [](MP_Params& p) { p.p[0][0] = 0.6f; }},
          {"Stärke 1", [](MP_Params& p) { p.p[0][0] = 1.0f; }}}},
        {"masklocalcontrast",
         MP_calcPixelMaskLocalContrast,
         {{"defaults",
           [](MP_Params& p) {
               p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[4][0] = 0.5f, p.p[3][0] = 0.2f, fullMask(p.p[7]);
           }},
          {"mask shown (Maske anzeigen 100 %)", [](MP_Params& p) {
               p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[4][0] = 0.5f, p.p[3][0] = 0.2f, p.p[6][0] = 1.0f;
               fullMask(p.p[7]);
           }}}},
        {"colorcontrast",
         MP_calcPixelColorContrast,
         {{"defaults (Radius 0.5, Stärke 0.5)", radiusStrength(0.5f, 0.5f)},
          {"Stärke -100 %", radiusStrength(0.5f, 0.0f)}}},
        {"localcontour",
         MP_calcPixelLocalContour,
         {{"defaults (Radius 0.2, Stärke 0.75)", radiusStrength(0.2f, 0.75f)},
          {"Stärke -100 % (darker contours)", radiusStrength(0.2f, 0.0f)}}},
        {"flatten",
         MP_calcPixelFlattenLuminance,
         {{"defaults (0.75, 0.2, 0.5, base 0.15)",
           [](MP_Params& p) {
               p.p[0][0] = 0.75f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f, p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
           }},
          {"brighter (Helligkeit 0.8), base 0.4", [](MP_Params& p) {
               p.p[0][0] = 0.75f, p.p[1][0] = 0.2f, p.p[2][0] = 0.8f, p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.4f;
           }}}},
    };
    return kOperators;
}

const Operator* findOperator(const std::string& name)
{
    for (const Operator& op : operators())
        if (name == op.name) return &op;
    return nullptr;
}

// One setting in place, with the layer row at normal mode and full opacity and the outline of the
// kernel size (as the dispatcher fills it).
int runSetting(const Operator& op, const Setting& setting, unsigned short* picture, int w, int h)
{
    auto params = EngineRecord();
    setting.set(*params);
    const MP_KernelEntry& row = MP_KernelRowOf(op.driver);
    if (row.layerRow >= 0) params->p[row.layerRow][1] = 100.0f;
    if (row.size.rule == MP_KSIZE_SLIDER_SCALED)
        MP_setKernelSuperquadricTable(static_cast<int>(row.size.factor * params->p[0][0] *
                                                       params->previewscalingfactor * params->unit_kernel_multiplier),
                                      params.get());
    return op.driver(w, h, picture, picture, 6, 6, params.get());
}

void BM_Operator(benchmark::State& state, const char* name)
{
    std::vector<unsigned short> img(std::size_t(kWidth) * kHeight * 3);
    FillPhotoLike(img.data(), kWidth, kHeight, 1);
    const Operator& op = *findOperator(name);
    for (auto _ : state) {
        if (runSetting(op, op.settings[0], img.data(), kWidth, kHeight) != MP_SUCCESS) state.SkipWithError("failed");
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Operator, LocalContrast, "localcontrast")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, VeilingGlare, "veilingglare")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, LightTuner, "lighttuner")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ReduceFog, "reducefog")->Unit(benchmark::kMillisecond)->UseRealTime();

// A veil of grey light: every channel 0.55 c + 0.4 of the full scale.
int haze(const char* in, const char* out)
{
    BenchInput::Picture16 picture;
    std::string error;
    if (!BenchInput::LoadRGB16(in, picture, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (unsigned short& v : picture.rgb) v = static_cast<unsigned short>(0.55f * static_cast<float>(v) + 0.4f * 65535.0f);
    return BenchInput::SaveRGB16(out, FIF_PNG, picture) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* threads = std::getenv("BRELVIO_BENCH_THREADS");
    MP_UI_SetIdealThreadCount(threads ? std::atoi(threads) : static_cast<int>(std::thread::hardware_concurrency()));
    if (argc == 4 && std::strcmp(argv[1], "--haze") == 0) return haze(argv[2], argv[3]);
    if (const int rc =
            BenchOperatorRuns::RunCommandLine(argc, argv, BenchOperatorRuns::FamilyOf(operators(), runSetting));
        rc >= 0)
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
