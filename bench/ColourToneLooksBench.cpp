// The colour looks steered by tone and place on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them: chroma balance, vibrance, colour mix, daytime and season, and for the renders
// also temperature, grey tint, tilt colour, colour filter, intensity and light/shadow colouring.
//
// Besides the Google Benchmark runs, the program has the command-line modes of
// bench/input/BenchOperatorRuns.h for bench/colour_tone_looks_vs_imagemagick.sh and
// bench/colour_tone_looks_renders.sh:
//   bench_ColourToneLooksBench --make-raw FILE WIDTH HEIGHT
//   bench_ColourToneLooksBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       runs OPERATOR at its first setting (the one the comparison uses)
//   bench_ColourToneLooksBench --render PICTURE OUTDIR NAME
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDriverRuns.h"
#include "BenchOperatorFamily.h"
#include "BenchPictures.h"
#include "MP_ColorFilter.h"
#include "MP_ColorTemperature.h"
#include "MP_ColorVibrance.h"
#include "MP_Params.h"
#include "MP_TimeLooks.h"

namespace {
// The buffer in benchPicture and the size handed to the driver in BM_Operator both come from these
// two constants, so a change here keeps them in step.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;

// Writes a flat curve of six points as x, y pairs. The row must have room for twelve floats, and
// every one of them is overwritten, so set other values of the same row only after this call.
void mask(float* row, float value)
{
    // x runs evenly from 0 to 1 while y stays at value: with value 1, k = 0 gives (0, 1), k = 3
    // gives (0.6, 1) in slots 6 and 7, and k = 5 gives (1, 1) in slots 10 and 11.
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * static_cast<float>(k);
        row[2 * k + 1] = value;
    }
}

// Fills slots 2 to 4 only; slots 0 and 1 of the row keep what the record already held.
void colour(float* row, float r, float g, float b)
{
    row[2] = r;
    row[3] = g;
    row[4] = b;
}

// The first setting of each of the five compared operators is the one the comparison times.
const std::vector<Operator>& operators()
{
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid. The sliders span 0 to 1: for daytime the hour is 24 times the slider (0.75 is
    // 18, 0.9167 is 22), and for yeartime the slider times 12 counts months from January (0.25 is
    // 3, April; 0.75 is 9, October). Each operator needs at least one setting, because BM_Operator
    // reads settings[0].
    static const std::vector<Operator> kOperators = {
        {"balancechroma",
         MP_calcPixelBalanceChroma,
         {{"strength 0.5, 20 steps", [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 1.0f, mask(p.p[2], 1); }},
          {"strength 1, 10 steps", [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.49f, mask(p.p[2], 1); }}}},
        {"vibrance",
         MP_calcPixelColorVibrance,
         {{"Dynamik 0.7", [](MP_Params& p) { p.p[0][0] = 0.7f, mask(p.p[1], 1); }},
          {"Dynamik 1", [](MP_Params& p) { p.p[0][0] = 1.0f, mask(p.p[1], 1); }},
          {"Dynamik 0.2", [](MP_Params& p) { p.p[0][0] = 0.2f, mask(p.p[1], 1); }}}},
        {"colormix",
         MP_calcPixelColorMix,
         {{"strength 0.3, default colour", [](MP_Params& p) { p.p[0][0] = 0.3f, colour(p.p[1], 0.9f, 0.7f, 0.3f); }},
          {"strength 0.6, blue", [](MP_Params& p) { p.p[0][0] = 0.6f, colour(p.p[1], 0.2f, 0.4f, 0.9f); }}}},
        {"daytime",
         MP_calcPixelDaytime,
         {{"7 o'clock", [](MP_Params& p) { p.p[0][0] = 0.3f, mask(p.p[1], 1); }},
          {"noon", [](MP_Params& p) { p.p[0][0] = 0.5f, mask(p.p[1], 1); }},
          {"18 o'clock", [](MP_Params& p) { p.p[0][0] = 0.75f, mask(p.p[1], 1); }},
          {"22 o'clock", [](MP_Params& p) { p.p[0][0] = 0.9167f, mask(p.p[1], 1); }}}},
        {"yeartime",
         MP_calcPixelYeartime,
         {{"October", [](MP_Params& p) { p.p[0][0] = 0.75f; }},
          {"January", [](MP_Params& p) { p.p[0][0] = 0.0f; }},
          {"April", [](MP_Params& p) { p.p[0][0] = 0.25f; }},
          {"July", [](MP_Params& p) { p.p[0][0] = 0.5f; }}}},
        {"temperature",
         MP_calcPixelColorTemperature,
         {{"cold end", [](MP_Params& p) { p.p[0][0] = 0.0f, mask(p.p[1], 1); }},
          {"warm 0.7", [](MP_Params& p) { p.p[0][0] = 0.7f, mask(p.p[1], 1); }}}},
        {"tint",
         MP_calcPixelColorTint,
         {{"Bleichung 0.3", [](MP_Params& p) { p.p[0][0] = 0.3f, mask(p.p[1], 1); }},
          {"Bleichung 0.8", [](MP_Params& p) { p.p[0][0] = 0.8f, mask(p.p[1], 1); }}}},
        {"tiltcolor",
         MP_calcPixelTiltColor,
         {{"default line and colour",
           [](MP_Params& p) {
               // Row 2 takes its four values from slot 0 on, whereas the colour in row 3 starts at
               // slot 2, so the two rows are laid out differently.
               p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f, p.p[2][1] = 0.4f, p.p[2][2] = 0.9f,
               p.p[2][3] = 0.6f, colour(p.p[3], 0.9f, 0.8f, 0.45f);
           }},
          {"narrow, blue, luminance kept",
           [](MP_Params& p) {
               p.p[0][0] = 1.0f, p.p[1][0] = 1.0f, p.p[2][0] = 0.0f, p.p[2][1] = 0.2f, p.p[2][2] = 1.0f,
               p.p[2][3] = 0.3f, colour(p.p[3], 0.3f, 0.5f, 1.0f);
           }}}},
        {"colorfilter",
         MP_calcPixelColorFilter,
         {{"red, default intensity", [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][0] = 0.3f, p.p[2][0] = 0.0f; }},
          {"yellow, strong, colourless",
           [](MP_Params& p) { p.p[0][0] = 1.0f / 6.0f, p.p[1][0] = 0.6f, p.p[2][0] = 1.0f; }},
          {"blue, full", [](MP_Params& p) { p.p[0][0] = 0.6667f, p.p[1][0] = 0.25f, p.p[2][0] = 0.0f; }}}},
        {"intensity",
         MP_calcPixelColorIntensity,
         {{"Stärke 0.8", [](MP_Params& p) { p.p[0][0] = 0.8f, mask(p.p[1], 1); }},
          {"Stärke 0.2", [](MP_Params& p) { p.p[0][0] = 0.2f, mask(p.p[1], 1); }}}},
        {"lightshadow",
         MP_calcPixelColorLightShadow,
         {{"lights 1, shadows 0.5", [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.5f; }},
          {"lights 0, shadows 1", [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][0] = 1.0f; }}}},
    };
    return kOperators;
}

// One source picture shared by all the benchmarks. Nothing is allocated until the first of them
// asks for it, and the const reference keeps a benchmark from changing the input of the next.
const std::vector<unsigned short>& benchPicture()
{
    static const std::vector<unsigned short> kPicture = [] {
        // 6000 x 4000 x 3 is 72 million samples, about 144 MB at two bytes each.
        std::vector<unsigned short> img(std::size_t(kWidth) * kHeight * 3);
        FillPhotoLike(img.data(), kWidth, kHeight, 1);
        return img;
    }();
    return kPicture;
}

// The name must be one from operators(), since the result of Find is dereferenced at once.
void BM_Operator(benchmark::State& state, const char* name)
{
    const Operator& op = *BenchOperatorFamily::Find(operators(), name);
    // The record comes from a callable rather than a finished object. Capturing op by reference is
    // fine because it refers to an entry of the static table.
    BenchDriverInPlace(state, op.driver, benchPicture(), kWidth, kHeight,
                       [&op] { return BenchOperatorFamily::RecordOf(op, op.settings[0]); });
}
// The second argument is the name in the benchmark report, the string is the key into operators().
// Real time is used so that work done on other threads counts as well.
BENCHMARK_CAPTURE(BM_Operator, BalanceChroma20, "balancechroma")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ColorVibrance, "vibrance")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ColorMix, "colormix")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Daytime, "daytime")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Yeartime, "yeartime")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The command line and the benchmarks draw on the same table, so a setting edited there changes
// both.
int main(int argc, char** argv) { return BenchOperatorFamily::Main(argc, argv, operators()); }
