// The cube and mosaic looks on a 24-megapixel picture (6000 x 4000), in place as the pipeline runs
// them, with the cube strip and the theme pictures scripts/make_textures.py draws (made on first use in
// the build tree's data folder) in their slots.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/mosaic_vs_metapixel.sh and bench/mosaic_renders.sh:
//   bench_MosaicLooksBench --make-raw FILE WIDTH HEIGHT
//   bench_MosaicLooksBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       fotomosaik at its defaults with "Ausschnitte" 100 % (10 x 10 cut-outs, 2,000 tiles), cubify at
//       its defaults, thememosaik at its defaults (leaves)
//   bench_MosaicLooksBench --render PICTURE OUTDIR NAME
//       every operator at its settings, OUTDIR/NAME_<operator>.png (each theme picture once)
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "MP_Cubify.h"
#include "MP_Mosaics.h"
#include "MP_Params.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;

void flatMask(float* row, float level)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * static_cast<float>(k), row[2 * k + 1] = level;
}

// A mask rising with brightness: the cubes in the light parts, the picture in the shadows.
void risingMask(float* row)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = row[2 * k + 1] = 0.2f * static_cast<float>(k);
}

// The first setting of each operator is the one the comparison and the benchmarks time.
const std::vector<Operator>& operators()
{
    const auto photo = [](float fine, float pieces, float tone) {
        return [=](MP_Params& p) { p.p[0][0] = fine, p.p[1][0] = pieces, p.p[2][0] = tone; };
    };
    const auto theme = [](float type, float fine, float tone) {
        return [=](MP_Params& p) { p.p[0][0] = type, p.p[1][0] = fine, p.p[2][0] = tone; };
    };
    static const std::vector<Operator> kOperators = {
        {"fotomosaik",
         MP_calcPixelFotoMosaik,
         {{"Feinheit 75 %, Ausschnitte 100 % (2,000 tiles), Tonung 50 %", photo(0.75f, 1.0f, 0.5f)},
          {"defaults (Ausschnitte 6 x 6)", photo(0.75f, 0.56f, 0.5f)},
          {"Feinheit 100 %, Ausschnitte 3 x 3, Tonung 0 %", photo(1.0f, 0.23f, 0.0f)}}},
        {"cubify",
         MP_calcPixelCubify,
         {{"defaults (Größe 0.43, Transparenz 0, Rand 0.125)",
           [](MP_Params& p) { p.p[0][0] = 0.43f, p.p[1][0] = 0.0f, p.p[2][0] = 0.125f, flatMask(p.p[3], 1.0f); }},
          {"largest cubes, Transparenz 50 %, Rand 0",
           [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.5f, p.p[2][0] = 0.0f, flatMask(p.p[3], 1.0f); }},
          {"smallest cubes, widest border, mask rising with brightness",
           [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][0] = 0.0f, p.p[2][0] = 1.0f, risingMask(p.p[3]); }}},
         {3}},
        {"thememosaik",
         MP_calcPixelThemeMosaik,
         {{"leaves, defaults (Feinheit 75 %, Tonung 50 %)", theme(0.0f, 0.75f, 0.5f)},
          {"stones, Feinheit 50 %, Tonung 75 %", theme(0.5f, 0.5f, 0.75f)},
          {"fabrics, Feinheit 100 %, Tonung 25 %", theme(1.0f, 1.0f, 0.25f)}},
         {540, 541, 542}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, int index)
{
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, FotoMosaik, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Cubify, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ThemeMosaik, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return BenchOperatorFamily::Main(argc, argv, operators(), BenchOperatorFamily::LoadSlots);
}
