// The region painters and light drawing on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them: Polygonize (at "Feinheit" 100 % with "Auflösen" 50 %: up to 80,000 facets and
// the merge), brush and baroque painting, abstract painting and light drawing.
//
// Besides the Google Benchmark runs, the program has the command-line modes of
// bench/input/BenchOperatorRuns.h for bench/region_painters_vs_imagemagick.sh and
// bench/region_painters_renders.sh:
//   bench_RegionPaintersBench --make-raw FILE WIDTH HEIGHT
//   bench_RegionPaintersBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       OPERATOR: polygonize, brush, baroque, abstract or light, at its first setting
//   bench_RegionPaintersBench --render PICTURE OUTDIR NAME
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDriverRuns.h"
#include "BenchOperatorFamily.h"
#include "BenchPictures.h"
#include "MP_AbstractPainting.h"
#include "MP_LightDrawing.h"
#include "MP_Params.h"
#include "MP_PatchPainting.h"
#include "MP_Polygonize.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;

// The first setting of each operator is the one the comparison uses.
const std::vector<Operator>& operators()
{
    const auto polygonize = [](float fineness, float relief, float corners, float outline, float dissolve) {
        return [=](MP_Params& p) {
            p.p[1][0] = fineness, p.p[2][0] = relief, p.p[3][0] = corners, p.p[4][0] = outline;
            p.p[6][0] = dissolve;
            p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
        };
    };
    static const std::vector<Operator> kOperators = {
        {"polygonize",
         MP_calcPixelPolygonize,
         {{"Feinheit 100 %, Auflösen 50 %, defaults otherwise", polygonize(1.0f, 0.5f, 1.0f, 0.25f, 0.5f)},
          {"defaults (Feinheit 0.505, quadrilaterals)", polygonize(0.505f, 0.5f, 1.0f, 0.25f, 0.0f)},
          {"coarse triangles, strong outline, no relief", polygonize(0.2f, 0.0f, 0.0f, 1.0f, 0.0f)}}},
        {"brush",
         MP_calcPixelPainting,
         {{"defaults (Pinsel 0.5, Schärfe 0.5)", [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f; }},
          {"long strokes, fine (Pinsel 1, Schärfe 0.2)", [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.2f; }}}},
        {"baroque",
         MP_calcPixelOelbild,
         {{"defaults (Relief 0.2, Pinsel 0.5, Schärfe 0.3)",
           [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = p.p[3][1] = 0.2f; }},
          {"coarse (Schärfe 1), light from the lower right",
           [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.5f, p.p[2][0] = 1.0f, p.p[3][0] = p.p[3][1] = 0.8f; }}}},
        {"abstract",
         MP_calcPixelPointilize,
         {{"defaults (Pinsel 0.505, Glättung 0)", [](MP_Params& p) { p.p[0][0] = 0.505f, p.p[1][0] = 0.0f; }},
          {"Pinsel 1, Glättung 0.6", [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.6f; }}}},
        {"light",
         MP_calcPixelLightPaint,
         {{"defaults (Intensität 0.75, Kontrast 0.25, Glätten 0.223: 3 passes)",
           [](MP_Params& p) { p.p[0][0] = 0.75f, p.p[1][0] = 0.25f, p.p[2][0] = 0.5f, p.p[3][0] = 0.223f; }},
          {"grey light over half the picture, 10 passes",
           [](MP_Params& p) {
               p.p[0][0] = 0.5f, p.p[1][0] = 0.1f, p.p[2][0] = 0.0f, p.p[3][0] = 1.0f, p.p[4][0] = 0.5f;
           }}}},
    };
    return kOperators;
}

const std::vector<unsigned short>& benchPicture()
{
    static const std::vector<unsigned short> picture = [] {
        std::vector<unsigned short> p(static_cast<std::size_t>(kWidth) * kHeight * 3);
        FillPhotoLike(p.data(), kWidth, kHeight, 1);
        return p;
    }();
    return picture;
}

void BM_Operator(benchmark::State& state, const char* name)
{
    const Operator& op = *BenchOperatorFamily::Find(operators(), name);
    BenchDriverInPlace(state, op.driver, benchPicture(), kWidth, kHeight,
                       [&op] { return BenchOperatorFamily::RecordOf(op, op.settings[0]); });
}
BENCHMARK_CAPTURE(BM_Operator, Polygonize, "polygonize")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Painting, "brush")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Oelbild, "baroque")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Pointilize, "abstract")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, LightPaint, "light")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return BenchOperatorFamily::Main(argc, argv, operators()); }
