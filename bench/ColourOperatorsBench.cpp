// The hue, saturation and palette operators on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them: HSL, HueShift, ColorPalette and C64.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/colour_vs_imagemagick.sh and bench/colour_renders.sh:
//   bench_ColourOperatorsBench --make-raw FILE WIDTH HEIGHT
//       writes a 16-bit RGB test picture (little-endian, rows without gaps)
//   bench_ColourOperatorsBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       reads such a picture into one buffer and runs OPERATOR (hsl, hueshift, palette or c64, at
//       the settings the comparison uses) on it in place REPEAT times (default 3); prints
//       "run_ms <median>", "peak_mb <peak resident size>" and "extra_mb <peak minus the size after
//       reading>", and writes the result of the first run to OUT when given
//   bench_ColourOperatorsBench --render PICTURE OUTDIR NAME
//       runs every operator of the family at two or three settings on a picture file and writes
//       OUTDIR/NAME_<operator>.png: the source and each setting side by side, 8 bits a channel
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_ColorPalette.h"
#include "MP_HueSaturation.h"
#include "MP_IndianSummerMap.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A record as the program completes it for a CPU run at full size; rows cleared.
std::unique_ptr<MP_Params> cpuRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

// One operator at one setting.
struct Setting {
    const char* label;
    std::function<void(MP_Params&)> set;
};
struct Operator {
    const char* name;
    MP_KernelDriver driver;  // null: the Indian-summer map
    std::vector<Setting> settings;
};

void curve(float* row, float value)
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * static_cast<float>(k);
        row[2 * k + 1] = value;
    }
}

// The settings of the comparison with ImageMagick: -modulate 100,130,110 is value kept, saturation
// times 1.3 and the hue turned by +18 degrees; the same turn for HueShift's six families.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"hsl",
         MP_calcPixelHSL,
         {{"hue +18, saturation +0.3",
           [](MP_Params& p) { p.p[0][0] = 0.55f, p.p[1][0] = 0.65f, p.p[2][0] = 0.5f, curve(p.p[3], 1); }},
          {"hue -90", [](MP_Params& p) { p.p[0][0] = 0.25f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, curve(p.p[3], 1); }},
          {"saturation -1, value +0.1",
           [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.0f, p.p[2][0] = 0.55f, curve(p.p[3], 1); }}}},
        {"hueshift",
         MP_calcPixelHueShift,
         {{"every family +18",
           [](MP_Params& p) {
               for (int k = 0; k < 6; ++k) p.p[k][0] = 0.55f;
           }},
          {"red +60, blue -60",
           [](MP_Params& p) {
               for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
               p.p[0][0] = 0.6667f, p.p[4][0] = 0.3333f;
           }},
          {"green and cyan +180",
           [](MP_Params& p) {
               for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
               p.p[2][0] = p.p[3][0] = 1.0f;
           }}}},
        {"palette",
         MP_calcPixelColorPalette,
         {{"every reference stronger",
           [](MP_Params& p) {
               for (int k = 0; k < 8; ++k) p.p[k][0] = 0.8f;
           }},
          {"every reference weaker",
           [](MP_Params& p) {
               for (int k = 0; k < 8; ++k) p.p[k][0] = 0.0f;
           }},
          {"red and orange strong, blues weak",
           [](MP_Params& p) {
               for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5f;
               p.p[0][0] = p.p[1][0] = 1.0f, p.p[4][0] = p.p[5][0] = 0.0f;
           }}}},
        {"c64",
         MP_calcPixelC64,
         {{"Raster 0.2222 (3 x 6)", [](MP_Params& p) { p.p[0][0] = 0.2222f; }},
          {"Raster 0 (1 x 2)", [](MP_Params& p) { p.p[0][0] = 0.0f; }},
          {"Raster 1 (10 x 20)", [](MP_Params& p) { p.p[0][0] = 1.0f; }}}},
        {"adjusthsl",
         MP_calcPixelAdjustHSL,
         {{"sky blue: hue +36, saturation up",
           [](MP_Params& p) {
               p.p[0][0] = 0.6f, p.p[1][0] = 1.0f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f, p.p[4][2] = 0.2f,
               p.p[4][3] = 0.5f, p.p[4][4] = 1.0f;
           }},
          {"red: hue +90, narrow",
           [](MP_Params& p) {
               p.p[0][0] = 0.75f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 1.0f, p.p[4][2] = 1.0f;
           }},
          {"orange: darker, wide",
           [](MP_Params& p) {
               p.p[0][0] = 0.5f, p.p[1][0] = 0.3f, p.p[2][0] = 0.0f, p.p[3][0] = 0.0f, p.p[4][2] = 1.0f,
               p.p[4][3] = 0.6f;
           }}}},
        {"hueexpose",
         MP_calcPixelHueExpose,
         {{"reds and yellows brighter",
           [](MP_Params& p) {
               for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
               p.p[0][0] = p.p[1][0] = 1.0f;
           }},
          {"blues darker",
           [](MP_Params& p) {
               for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
               p.p[4][0] = p.p[3][0] = 0.0f;
           }},
          {"greens brighter",
           [](MP_Params& p) {
               for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
               p.p[2][0] = 1.0f;
           }}}},
        {"spectrum",
         MP_calcPixelColorSpectrum,
         {{"every reference stronger",
           [](MP_Params& p) {
               for (int k = 0; k < 8; ++k) p.p[k][0] = 0.8f;
           }},
          {"every reference weaker",
           [](MP_Params& p) {
               for (int k = 0; k < 8; ++k) p.p[k][0] = 0.2f;
           }}}},
        {"sigmoid",
         MP_calcPixelSigmoidColor,
         {{"defaults (value 0.5, spread 0)", [](MP_Params& p) { p.p[0][0] = p.p[2][0] = p.p[4][0] = 0.5f; }},
          {"spread 1 on every channel",
           [](MP_Params& p) { p.p[0][0] = p.p[2][0] = p.p[4][0] = 0.5f, p.p[1][0] = p.p[3][0] = p.p[5][0] = 1.0f; }},
          {"red bright, blue dark, spread 0.5",
           [](MP_Params& p) {
               p.p[0][0] = 1.0f, p.p[2][0] = 0.5f, p.p[4][0] = 0.0f, p.p[1][0] = p.p[3][0] = p.p[5][0] = 0.5f;
           }}}},
        {"indiansummer",
         nullptr,
         {{"A 0.6, B 0, C 0 (style defaults)",
           [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.0f, p.p[2][0] = 0.0f; }},
          {"A 1, B +0.2, C -0.2", [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.2f, p.p[2][0] = -0.2f; }}}},
    };
    return kOperators;
}

const Operator* findOperator(const std::string& name)
{
    for (const Operator& op : operators())
        if (name == op.name) return &op;
    return nullptr;
}

// Runs one setting in place; the Indian-summer map takes A, B and C from p[0..2][0].
int runSetting(const Operator& op, const Setting& setting, unsigned short* picture, int w, int h)
{
    auto params = cpuRecord();
    setting.set(*params);
    if (!op.driver)
        return MP_TaskMap_calcPixelStyleIndianSummer(w, h, picture, picture, params->p[0][0], params->p[1][0],
                                                     params->p[2][0]);
    const MP_KernelEntry& row = MP_KernelRowOf(op.driver);
    if (row.layerRow >= 0) params->p[row.layerRow][1] = 100.0f;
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
BENCHMARK_CAPTURE(BM_Operator, HSL, "hsl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, HueShift, "hueshift")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ColorPalette, "palette")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, C64, "c64")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    if (const int rc =
            BenchOperatorRuns::RunCommandLine(argc, argv, BenchOperatorRuns::FamilyOf(operators(), runSetting));
        rc >= 0)
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
