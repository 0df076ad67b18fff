// The folds and distortions on a 24-megapixel picture (6000 x 4000), in place as the pipeline runs
// them: twirl, airbag, wave and dissolve (the four the comparison times) and the mirrors,
// kaleidoscope, magnet and glass pane.
//
// Besides the Google Benchmark runs, the program has the command-line modes of the operator benches
// (bench/input/BenchOperatorRuns.h) for bench/distortions_vs_imagemagick.sh:
//   bench_DistortionsBench --make-raw FILE WIDTH HEIGHT
//   bench_DistortionsBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//   bench_DistortionsBench --render PICTURE OUTDIR NAME
// The glass pane reads the structure texture of slot 2, drawn into the build tree's data folder on
// first use. BRELVIO_BENCH_THREADS sets the task pool's thread count (default: every hardware thread).
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "MP_Dissolve.h"
#include "MP_Distortions.h"
#include "MP_Mirrors.h"
#include "MP_Params.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;

// Sliders from row 0 on, then a centre or position at (0.5, 0.5) in row `position` (-1: none).
std::function<void(MP_Params&)> controls(std::vector<float> sliders, int position = -1)
{
    return [=](MP_Params& p) {
        for (std::size_t r = 0; r < sliders.size(); ++r) p.p[r][0] = sliders[r];
        if (position >= 0) p.p[position][0] = p.p[position][1] = 0.5f;
    };
}

// The first setting of each operator is the one --run-raw and the benchmarks time.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"twirl", MP_calcPixelTwirl, {{"Größe 1, Twist 0 (strongest to the left)", controls({1.0f, 0.0f, 0.0f}, 3)}}},
        {"airbag", MP_calcPixelAirbag, {{"Verzerrung 1, zoom 0", controls({1.0f, 0.0f}, 2)}}},
        {"wave",
         MP_calcPixelWaveDistort,
         {{"defaults (0.3 each, reflection rising to 0.6)",
           [](MP_Params& p) {
               controls({0.3f, 0.3f, 0.3f, 0.3f, 0.0f})(p);
               for (int k = 0; k < 6; ++k) p.p[5][2 * k] = 0.2f * k, p.p[5][2 * k + 1] = 0.12f * k;
           }}}},
        {"dissolve",
         MP_calcPixelDissolve,
         {{"defaults (Radius 0.505: 25 iterations, Zufall 0.5, Glättung 0.25)", controls({0.505f, 0.5f, 0.25f})}}},
        {"hormirror", MP_calcPixelHorMirror, {{"default (Richtung links)", controls({0.0f}, 1)}}},
        {"kaleidoskop", MP_calcPixelKaleidoskop, {{"defaults (6 passes)", controls({0.25f, 0.5f, 0.0f, 0.5f}, 4)}}},
        {"magnet", MP_calcPixelMagnet, {{"Stärke 1, Größe 0.5", controls({1.0f, 0.5f, 0.0f}, 3)}}},
        {"glass",
         MP_calcPixelGlasStruct,
         {{"defaults (Struktur 0.2, Brechung 0.5)",
           [](MP_Params& p) {
               controls({0.2f, 0.5f})(p);
               p.p[2][0] = 0.9f, p.p[2][1] = 0.1f;
           }}},
         {2}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, int index)
{
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, Twirl, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Airbag, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, WaveDistort, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Dissolve, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, HorMirror, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Kaleidoskop, 5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Magnet, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return BenchOperatorFamily::Main(argc, argv, operators(), BenchOperatorFamily::LoadSlots); }
