// The tonal operators on a 24-megapixel picture (6000 x 4000), in place as the pipeline runs them:
// BlackWhite, HistogramEqualize, GradationLagrange (an S-curve) and WeighedBW.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/tonal_vs_imagemagick.sh and bench/tonal_renders.sh:
//   bench_TonalOperatorsBench --make-raw FILE WIDTH HEIGHT
//       writes a 16-bit RGB test picture (little-endian, rows without gaps)
//   bench_TonalOperatorsBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       runs OPERATOR (blackwhite, histeq, scurve or weighedbw, at the settings the comparison uses)
//       in place REPEAT times (default 3) on the picture read from FILE; prints "run_ms <median>",
//       "peak_mb" and "extra_mb", and writes the first result to OUT when given
//   bench_TonalOperatorsBench --render PICTURE OUTDIR NAME
//       runs every operator of the tonal group at two or three settings on a picture file and writes
//       OUTDIR/NAME_<operator>.png: the source and each setting side by side, 8 bits a channel
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_BasicTools.h"
#include "MP_BlackWhite.h"
#include "MP_BlackWhitePoint.h"
#include "MP_DynamicLuminance.h"
#include "MP_Gradation.h"
#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_LuminanceStats.h"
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
    bool readBWpoint = false;  // the pipeline measures the luminance range first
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

// The spline settings of both gradation curves.
std::vector<Setting> curves()
{
    return {{"S-curve 0.1, 0.32, 0.68, 0.9",
             [](MP_Params& p) {
                 curve(p.p[0], {0, 0.1f, 0.32f, 0.68f, 0.9f, 1});
             }},
            {"lifted shadows", [](MP_Params& p) {
                 curve(p.p[0], {0, 0.35f, 0.6f, 0.78f, 0.9f, 1});
             }}};
}

// The first setting of the four compared operators is the one the comparison with ImageMagick uses.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"blackwhite",
         MP_calcPixelBlackWhite,
         {{"defaults (Radius 0.5, Weißpunkt 0.5)",
           [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f, fullMask(p.p[2]); }},
          {"Weißpunkt 0.3", [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.3f, fullMask(p.p[2]); }},
          {"Radius 0.1, half mask",
           [](MP_Params& p) {
               p.p[0][0] = 0.1f, p.p[1][0] = 0.5f, curve(p.p[2], {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
           }}}},
        {"histeq",
         MP_calcPixelHistogramEqualize,
         {{"Stärke 1", [](MP_Params& p) { p.p[0][0] = 1.0f; }},
          {"Stärke 0.5 (default)", [](MP_Params& p) { p.p[0][0] = 0.5f; }}}},
        {"scurve", MP_calcPixelGradationLagrange, curves()},
        {"weighedbw",
         MP_calcPixelWeighedBW,
         {{"Spreizung 0 (default)", [](MP_Params& p) { p.p[0][0] = 0.0f; }},
          {"Spreizung 0.5", [](MP_Params& p) { p.p[0][0] = 0.5f; }}}},
        {"loggradation", MP_calcPixelLogGradationLagrange, curves()},
        {"adjustluminance",
         MP_calcPixelAdjustLuminance,
         {{"defaults",
           [](MP_Params& p) {
               for (int k = 0; k < 8; ++k) p.p[k][0] = 0.111f * static_cast<float>(k + 1) + 0.001f;
           }},
          {"shadows up, lights down",
           [](MP_Params& p) {
               const float v[8] = {0.25f, 0.38f, 0.47f, 0.52f, 0.58f, 0.64f, 0.72f, 0.82f};
               for (int k = 0; k < 8; ++k) p.p[k][0] = v[k];
           }}}},
        {"manualbwpoint",
         MP_calcPixelmanualbwpoint,
         {{"black 0.2, white 0.8", [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.8f; }},
          {"white 0.5", [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][0] = 0.5f; }}}},
        {"automaticbwpoint", MP_calcPixelautomaticbwpoint, {{"the picture's range", [](MP_Params&) {}}}, true},
        {"percentbwpoint",
         MP_calcPixelpercentbwpoint,
         {{"defaults (0, 0.5, 1)", [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][0] = 0.5f, p.p[2][0] = 1.0f; }},
          {"shadows 0.6, mid-tones 0.3, lights 0.5",
           [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f; }}}},
        {"basictools",
         MP_calcPixelBasicTools,
         {{"brighter, more contrast",
           [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.65f, p.p[2][0] = 0.5f, fullMask(p.p[3]); }},
          {"gamma 0.3", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, fullMask(p.p[3]); }}}},
        {"bleachbypass",
         MP_calcPixelBleachBypass,
         {{"defaults (0.25, 0.5)", [](MP_Params& p) { p.p[0][0] = 0.25f, p.p[1][0] = 0.5f, fullMask(p.p[2]); }},
          {"Stärke 1, Entfärbung 1", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 1.0f, fullMask(p.p[2]); }}}},
        {"greyscale",
         MP_calcPixelGreyscale,
         {{"defaults",
           [](MP_Params& p) {
               for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
           }},
          {"red filter (red 1, blue 0)",
           [](MP_Params& p) {
               for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
               p.p[0][0] = 1.0f, p.p[1][0] = 0.8f, p.p[4][0] = 0.0f, p.p[3][0] = 0.2f;
           }}}},
        {"dynamicluminance",
         MP_calcPixelDynamicLuminance,
         {{"Intensität 0.8", [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.0f; }},
          {"Intensität 0.2, Kompression 0.5", [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f; }}}},
    };
    return kOperators;
}

const Operator* findOperator(const std::string& name)
{
    for (const Operator& op : operators())
        if (name == op.name) return &op;
    return nullptr;
}

// One setting in place, with the layer row at normal mode and full opacity.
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
    if (op.readBWpoint)
        MP_UI_GetMinMaxLuminance(picture, &params->lummin, &params->lummax, static_cast<float>(w),
                                 static_cast<float>(h));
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
BENCHMARK_CAPTURE(BM_Operator, BlackWhite, "blackwhite")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, HistogramEqualize, "histeq")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, GradationLagrange, "scurve")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, WeighedBW, "weighedbw")->Unit(benchmark::kMillisecond)->UseRealTime();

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
