// The soft-contrast, overlay-gain, highlight and position-exposure operators and the colour-point
// curves on a 24-megapixel picture (6000 x 4000), in place as the pipeline runs them: soft contrast,
// highlight recovery and centre light at their defaults (the three the comparison times), and for
// renders every operator of those families at two or three settings.
//
// Besides the Google Benchmark runs, the program has the command-line modes of the operator benches
// (bench/input/BenchOperatorRuns.h) for bench/soft_highlight_vs_imagemagick.sh and
// bench/soft_highlight_renders.sh:
//   bench_SoftHighlightBench --make-raw FILE WIDTH HEIGHT
//   bench_SoftHighlightBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//   bench_SoftHighlightBench --render PICTURE OUTDIR NAME
// BRELVIO_BENCH_THREADS sets the task pool's thread count (default: every hardware thread).
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_Highlights.h"
#include "MP_KernelTable.h"
#include "MP_OverlayGain.h"
#include "MP_Params.h"
#include "MP_PositionExposure.h"
#include "MP_Settings.h"
#include "MP_SoftContrast.h"
#include "MP_Status.h"
#include "MP_ToneCalibration.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;


using BenchOperatorFamily::Operator;
using BenchOperatorFamily::Setting;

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
// Two sliders in rows 0 and 1 and a full "Maskierung" curve in row 2.
std::function<void(MP_Params&)> twoSliders(float a, float b)
{
    return [=](MP_Params& p) { p.p[0][0] = a, p.p[1][0] = b, fullMask(p.p[2]); };
}
std::function<void(MP_Params&)> borders(float strength, float left, float right, float top, float bottom)
{
    return [=](MP_Params& p) {
        p.p[0][0] = 0.75f, p.p[1][0] = strength, p.p[2][0] = left, p.p[3][0] = right, p.p[4][0] = top;
        p.p[5][0] = bottom, fullMask(p.p[6]);
    };
}
std::function<void(MP_Params&)> centre(float middle, float edges, float aspect)
{
    return
        [=](MP_Params& p) { p.p[0][0] = middle, p.p[1][0] = edges, p.p[2][0] = aspect, p.p[3][0] = p.p[3][1] = 0.5f; };
}
std::function<void(MP_Params&)> sliders(std::initializer_list<float> values)
{
    return [=](MP_Params& p) {
        int r = 0;
        for (float v : values) p.p[r++][0] = v;
    };
}

// The first setting of each operator is the one --run-raw and the benchmarks time.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"softcontrast",
         MP_calcPixelSoftContrast,
         {{"defaults (Glättung 0.75, Stärke 0.375)", twoSliders(0.75f, 0.375f)},
          {"Stärke 0.75 (brightening)", twoSliders(0.75f, 0.75f)}}},
        {"highlightrecover",
         MP_calcPixelHighlightRecover,
         {{"defaults (Stärke 0.5, Glättung 0.5, Kontrast 1)", sliders({0.5f, 0.5f, 1.0f})},
          {"Stärke 1, Glättung 0.2", sliders({1.0f, 0.2f, 1.0f})}}},
        {"centerlight",
         MP_calcPixelCenterLight,
         {{"defaults (Mitte 0.6, Ränder 0.4, Aspekt 0.5)", centre(0.6f, 0.4f, 0.5f)},
          {"Mitte 0.9, Ränder 0.1, Kreis", centre(0.9f, 0.1f, 0.0f)}}},
        {"softdetail",
         MP_calcPixelSoftDetail,
         {{"defaults (Glättung 0.4, Details 0.75)", twoSliders(0.4f, 0.75f)},
          {"Details 0 (evening out)", twoSliders(0.4f, 0.0f)}}},
        {"luminancecontrast",
         MP_calcPixelLuminanceContrast,
         {{"defaults (Stärke 0.5, Details 0.5, Helligkeit 0.5)",
           [](MP_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f, fullMask(p.p[3]); }},
          {"Stärke 1, Helligkeit 0.8",
           [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.5f, p.p[2][0] = 0.8f, fullMask(p.p[3]); }}}},
        {"softcontour",
         MP_calcPixelSoftContour,
         {{"defaults (Glättung 0.498, Stärke 0.25)", twoSliders(0.498f, 0.25f)},
          {"Stärke 0.75 (light contours)", twoSliders(0.498f, 0.75f)}}},
        {"borderlight",
         MP_calcPixelSoftBorderlight,
         {{"defaults (all borders 0.25)", borders(0.05f, 0.25f, 0.25f, 0.25f, 0.25f)},
          {"left dark, right bright", borders(0.05f, 0.0f, 1.0f, 0.5f, 0.5f)}}},
        {"highlightprotect",
         MP_calcPixelHighlightProtect,
         {{"5 passes, d 0.5, k2 0.5", sliders({0.5f, 0.5f, 0.5f})},
          {"10 passes, d 1, k2 1", sliders({1.0f, 1.0f, 1.0f})}}},
        {"vignette",
         MP_calcPixelVignette,
         {{"defaults (Intensität 0.45, Schärfe 0.1)",
           [](MP_Params& p) {
               p.p[0][0] = 0.45f, p.p[1][0] = 0.1f, p.p[2][0] = 0.5f, p.p[3][0] = p.p[3][1] = 0.5f;
               p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
           }},
          {"Intensität 0.8 with a warm tint",
           [](MP_Params& p) {
               p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = p.p[3][1] = 0.5f;
               p.p[4][2] = 1.0f, p.p[4][3] = 0.7f, p.p[4][4] = 0.4f;
           }}}},
        {"tiltgamma",
         MP_calcPixelTiltGamma,
         {{"defaults (Helligkeit 0.25, line along the bottom)",
           [](MP_Params& p) {
               p.p[0][0] = 0.25f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f, p.p[2][1] = 1.0f, p.p[2][2] = 0.9f;
               p.p[2][3] = 1.0f;
           }}}},
        {"tonecalibrate",
         MP_calcPixelToneCalibrate,
         {{"Rot 0.8, Blau 0.3 at (0.4, 0.5, 0.6)",
           [](MP_Params& p) {
               p.p[0][0] = 0.8f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.5f, p.p[4][0] = 0.5f;
               p.p[6][2] = 0.4f, p.p[6][3] = 0.5f, p.p[6][4] = 0.6f;
           }},
          {"curves shown (Anzeige 1)",
           [](MP_Params& p) {
               p.p[0][0] = 0.8f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.7f, p.p[4][0] = 0.5f;
               p.p[5][0] = 1.0f, p.p[6][2] = 0.4f, p.p[6][3] = 0.5f, p.p[6][4] = 0.6f;
           }}}},
        {"whitecorrection",
         MP_calcPixelBWcorrection,
         {{"Weiß 0.8, Schwarz 0.3", sliders({0.8f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f, 0.5f, 0.5f})},
          {"cyan lights, yellow darks", sliders({0.5f, 0.8f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f})}}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, int index)
{
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, SoftContrast, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, HighlightRecover, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, CenterLight, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return BenchOperatorFamily::Main(argc, argv, operators()); }
