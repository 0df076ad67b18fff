// The chalk drawing, the brush strokes and the hatching on a 24-megapixel picture (6000 x 4000), in
// place as the pipeline runs them, with the brush stamps and chalk papers scripts/make_textures.py
// draws (made on first use in the build tree's data folder) in their slots: chalk and brush strokes
// at their defaults (paper 1, brush 1) and the hatching at "Dichte" 100 % (2.5 million strokes), the
// three the comparison times; for renders every chalk paper and every brush.
//
// Besides the Google Benchmark runs, the program has the command-line modes of the operator benches
// (bench/input/BenchOperatorRuns.h) for bench/texture_drawings_vs_imagemagick.sh and
// bench/texture_drawings_renders.sh:
//   bench_TextureDrawingsBench --make-raw FILE WIDTH HEIGHT
//   bench_TextureDrawingsBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       hatching, chalk or brushstrokes at its first setting
//   bench_TextureDrawingsBench --render PICTURE OUTDIR NAME
//       OUTDIR/NAME_<operator>.png: the hatching at three settings, the four chalk papers, and the 32
//       brushes eight to a sheet
// BRELVIO_BENCH_THREADS sets the task pool's thread count (default: every hardware thread).
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "MP_BrushStrokes.h"
#include "MP_ChalkDrawing.h"
#include "MP_Hatching.h"
#include "MP_Params.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;
using BenchOperatorFamily::Setting;

// "Kreidezeichnung" at its defaults but for the paper (type 0..3) and "Bleichen".
std::function<void(MP_Params&)> chalk(int type, float bleach)
{
    return [=](MP_Params& p) {
        p.p[0][0] = static_cast<float>(type) / 3.0f, p.p[1][0] = 0.75f, p.p[2][0] = 0.5f, p.p[3][0] = bleach;
        p.p[4][0] = 0.0f, p.p[5][2] = 0.05f, p.p[5][3] = 0.25f, p.p[5][4] = 0.2f;
    };
}
// "Pinselstriche" at its defaults but for the brush (0..31) and "Größe".
std::function<void(MP_Params&)> brush(int type, float size)
{
    return [=](MP_Params& p) {
        p.p[0][0] = static_cast<float>(type) / 31.0f, p.p[1][0] = 0.5f, p.p[2][0] = size, p.p[3][0] = 0.6f;
        p.p[4][0] = 0.5f, p.p[5][0] = 0.5f, p.p[6][0] = 0.6f, p.p[6][1] = 0.4f;
    };
}
std::function<void(MP_Params&)> hatching(float density, float length, float direction, float intensity)
{
    return [=](MP_Params& p) { p.p[0][0] = density, p.p[1][0] = length, p.p[2][0] = direction, p.p[3][0] = intensity; };
}

// Eight brushes from first, at a size that shows their shapes.
Operator brushSheet(const char* name, int first)
{
    static const std::vector<std::string> kLabels = [] {
        std::vector<std::string> labels;
        for (int k = 1; k <= 32; ++k) labels.push_back("Typ " + std::to_string(k) + ", Größe 25 %");
        return labels;
    }();
    Operator op{name, MP_calcPixelPaintbrush, {}, {}};
    for (int k = first; k < first + 8; ++k) {
        op.settings.push_back({kLabels[static_cast<std::size_t>(k)].c_str(), brush(k, 0.25f)});
        op.slots.push_back(440 + k);
    }
    return op;
}

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"hatching",
         MP_calcPixelHatching,
         {{"Dichte 100 % (2.5 million strokes at 24 MP), defaults otherwise", hatching(1.0f, 0.7f, 0.28f, 0.5f)},
          {"defaults (Dichte 49.5 %, Länge 70 %, Richtung 0.28, Intensität 50 %)", hatching(0.495f, 0.7f, 0.28f, 0.5f)},
          {"vertical, short, strong", hatching(0.8f, 0.3f, 0.5f, 1.0f)}}},
        {"chalk",
         MP_calcPixelChalkPaint,
         {{"Typ 1, defaults (white chalk on the green board)", chalk(0, 1.0f)},
          {"Typ 2, coloured chalk", chalk(1, 0.0f)},
          {"Typ 3", chalk(2, 1.0f)},
          {"Typ 4, coloured chalk", chalk(3, 0.3f)}},
         {510, 511, 512, 513}},
        {"brushstrokes",
         MP_calcPixelPaintbrush,
         {{"Typ 1, defaults (Schichten 50 %, Größe 40 %, Deckkraft 60 %, Relief 50 %)", brush(0, 0.4f)}},
         {440}},
        brushSheet("brushes01-08", 0),
        brushSheet("brushes09-16", 8),
        brushSheet("brushes17-24", 16),
        brushSheet("brushes25-32", 24),
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, int index)
{
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, Hatching, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ChalkPaint, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Paintbrush, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return BenchOperatorFamily::Main(argc, argv, operators(), BenchOperatorFamily::LoadSlots);
}
