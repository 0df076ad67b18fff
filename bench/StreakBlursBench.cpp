// The streak and aperture blurs on a 24-megapixel picture (6000 x 4000), in place as the pipeline runs
// them: Kirlian glow, soft and fluid Kirlian at their defaults, bokeh blur and bokeh light with the
// aperture textures scripts/make_textures.py draws (made on first use in the build tree's data folder).
//
// Besides the Google Benchmark runs, the program has the command-line modes of
// bench/input/BenchOperatorRuns.h for bench/streak_blurs_vs_peers.sh and bench/streak_blurs_renders.sh:
//   bench_StreakBlursBench --make-raw FILE WIDTH HEIGHT
//   bench_StreakBlursBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       OPERATOR: kirlian, softkirlian, fluidkirlian, bokehblur or bokehlight, at its first setting
//   bench_StreakBlursBench --render PICTURE OUTDIR NAME
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "MP_Bokeh.h"
#include "MP_Kirlian.h"
#include "MP_Params.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;

void kirlian(MP_Params& p, float base, float cohesion, float unrest, float r, float g, float b)
{
    p.p[0][0] = 0.40f, p.p[1][0] = 0.50f, p.p[2][0] = 0.35f, p.p[3][0] = 1.0f;
    p.p[4][0] = base, p.p[5][0] = cohesion, p.p[6][0] = unrest;
    p.p[7][2] = r, p.p[7][3] = g, p.p[7][4] = b;
}
void flow(MP_Params& p, float smoothing, float length, float cohesion)
{
    p.p[0][0] = smoothing, p.p[1][0] = length, p.p[2][0] = cohesion;
}
void bokeh(MP_Params& p, float type, float blur, float glow, float saturation)
{
    p.p[0][0] = type, p.p[1][0] = blur, p.p[2][0] = 0.5f, p.p[3][0] = glow, p.p[4][0] = saturation, p.p[5][0] = 0.5f;
}

// The first setting of each operator is the one the comparison with the peers uses. The bokeh
// comparison's stamp: trunc(64 * 0.125 * 5 * 0.4) = 16 working pixels at scale 0.4, 40 pixels (radius 20)
// at full size.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"kirlian",
         MP_calcPixelKirlian,
         {{"defaults (Basis hell, Kohäsion 0.5, white)", [](MP_Params& p) { kirlian(p, 1.0f, 0.5f, 0.0f, 1, 1, 1); }},
          {"Basis dunkel, Kohäsion 0.8, Unruhe 0.3, orange",
           [](MP_Params& p) { kirlian(p, 0.0f, 0.8f, 0.3f, 1.0f, 0.6f, 0.2f); }}}},
        {"softkirlian",
         MP_calcPixelSoftKirlian,
         {{"defaults (Glättung 0.4, Länge 0.495, Kohäsion 0.25)", [](MP_Params& p) { flow(p, 0.4f, 0.495f, 0.25f); }},
          {"Länge 1, Kohäsion 0.9", [](MP_Params& p) { flow(p, 0.4f, 1.0f, 0.9f); }}}},
        {"fluidkirlian",
         MP_calcPixelFluidKirlian,
         {{"defaults (Glättung 0.35, Länge 0.748, Kohäsion 0.95)", [](MP_Params& p) { flow(p, 0.35f, 0.748f, 0.95f); }},
          {"Kohäsion 0.5: the drift alone", [](MP_Params& p) { flow(p, 0.35f, 0.748f, 0.5f); }}}},
        {"bokehblur",
         MP_calcPixelBokehBlur,
         {{"Unschärfe 0.125 (stamp radius 20 px)", [](MP_Params& p) { bokeh(p, 0.0f, 0.125f, 0.25f, 0.5f); }},
          {"defaults (Unschärfe 0.5), hexagon", [](MP_Params& p) { bokeh(p, 2.0f / 31.0f, 0.5f, 0.25f, 0.5f); }}},
         {68, 70}},
        {"bokehlight",
         MP_calcPixelBokehLight,
         {{"Unschärfe 0.125, Leuchten 0.625", [](MP_Params& p) { bokeh(p, 0.0f, 0.125f, 0.625f, 0.5f); }},
          {"Unschärfe 0.5, star, Sättigung 0.8", [](MP_Params& p) { bokeh(p, 7.0f / 17.0f, 0.5f, 0.625f, 0.8f); }}},
         {660, 667}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, const char* name)
{
    BenchOperatorFamily::TimeFirstSetting(state, *BenchOperatorFamily::Find(operators(), name), kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, Kirlian, "kirlian")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_Operator, SoftKirlian, "softkirlian")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, FluidKirlian, "fluidkirlian")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, BokehBlur, "bokehblur")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, BokehLight, "bokehlight")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return BenchOperatorFamily::Main(argc, argv, operators(), BenchOperatorFamily::LoadSlots);
}
