// Smoke and fire on a 24-megapixel picture (6000 x 4000), in place as the pipeline runs them, each at
// its defaults (the first setting) and at a second setting for the renders.
//
// Besides the Google Benchmark runs, the program has the command-line modes of
// bench/input/BenchOperatorRuns.h for bench/smoke_fire_vs_imagemagick.sh and bench/smoke_fire_renders.sh:
//   bench_SmokeFireBench --make-raw FILE WIDTH HEIGHT
//   bench_SmokeFireBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       OPERATOR: smoke or fire, at its first setting
//   bench_SmokeFireBench --render PICTURE OUTDIR NAME
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "MP_Params.h"
#include "MP_SmokeFire.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;

void smoke(MP_Params& p, float density, float wind, float swirl, float variation, float grey)
{
    p.p[0][0] = 0.25f, p.p[2][0] = density, p.p[3][0] = wind, p.p[4][0] = 0.40f, p.p[5][0] = swirl;
    p.p[6][0] = variation;
    p.p[7][2] = p.p[7][3] = p.p[7][4] = grey;
}
void fire(MP_Params& p, float heat, float aura, float wind, float r, float g, float b)
{
    p.p[0][0] = 0.25f, p.p[1][0] = 0.50f, p.p[2][0] = heat, p.p[3][0] = aura, p.p[4][0] = wind, p.p[5][0] = 0.50f;
    p.p[7][2] = r, p.p[7][3] = g, p.p[7][4] = b;
}

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"smoke",
         MP_calcPixelSmoke,
         {{"defaults (Dichte 0.75, Wind 0.5, Wirbel 0.7, dark grey)",
           [](MP_Params& p) { smoke(p, 0.75f, 0.5f, 0.7f, 0.0f, 0.1f); }},
          {"Wind 0.8, Wirbel 1, Variation 0.4, light grey",
           [](MP_Params& p) { smoke(p, 0.9f, 0.8f, 1.0f, 0.4f, 0.8f); }}}},
        {"fire",
         MP_calcPixelFire,
         {{"defaults (Hitze 0.4, Aura 0.5, orange)", [](MP_Params& p) { fire(p, 0.4f, 0.5f, 0.5f, 0.7f, 0.22f, 0.05f); }},
          {"Hitze 0.25, Aura 0.2, Wind 0.3, blue", [](MP_Params& p) { fire(p, 0.25f, 0.2f, 0.3f, 0.2f, 0.4f, 1.0f); }}}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, const char* name)
{
    BenchOperatorFamily::TimeFirstSetting(state, *BenchOperatorFamily::Find(operators(), name), kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, Smoke, "smoke")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(BM_Operator, Fire, "fire")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return BenchOperatorFamily::Main(argc, argv, operators(), nullptr); }
