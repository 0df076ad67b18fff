// The whole-picture blurs and glows on a 24-megapixel picture (6000 x 4000), in place as the pipeline
// runs them: Gaussian smoothing at three radii (its cost does not grow with the radius), the aura,
// neon light, intense glow, radial and directional blur and warp at their defaults.
//
// Besides the Google Benchmark runs, the program has the command-line modes of
// bench/input/BenchOperatorRuns.h for bench/blurs_vs_peers.sh and bench/blurs_renders.sh:
//   bench_BlursGlowsBench --make-raw FILE WIDTH HEIGHT
//   bench_BlursGlowsBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       OPERATOR: gausssmooth, aura, neon, softrgb, radialblur, dirblur or warp, at its first setting
//   bench_BlursGlowsBench --render PICTURE OUTDIR NAME
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDriverRuns.h"
#include "BenchOperatorFamily.h"
#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_GaussSmooth.h"
#include "MP_Glows.h"
#include "MP_KernelTable.h"
#include "MP_MotionBlur.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;
using BenchOperatorFamily::Setting;

void flatMask(float* row)
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * static_cast<float>(k);
        row[2 * k + 1] = 1.0f;
    }
}
void line(float* row, float x1, float y1, float x2, float y2) { row[0] = x1, row[1] = y1, row[2] = x2, row[3] = y2; }

// The first setting of each operator is the one the comparison with the peers uses.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"gausssmooth",
         MP_calcPixelGaussSmooth,
         {{"Radius 0.1 (default)", [](MP_Params& p) { p.p[0][0] = 0.1f; }},
          {"Radius 0.3", [](MP_Params& p) { p.p[0][0] = 0.3f; }}}},
        {"aura",
         MP_calcPixelGaussAura,
         {{"defaults (Radius 0.2, Intensität 0.5, Abdunkeln 0)",
           [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.0f; }},
          {"Intensität 1, Abdunkeln 0.5", [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 1.0f, p.p[2][0] = 0.5f; }}}},
        {"neon",
         MP_calcPixelNeonLight,
         {{"defaults (red glow)",
           [](MP_Params& p) {
               p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f;
               p.p[3][2] = 1.0f, p.p[3][3] = 0.2f, p.p[3][4] = 0.2f;
           }},
          {"warm yellow, Stärke 1",
           [](MP_Params& p) {
               p.p[0][0] = 1.0f, p.p[1][0] = 0.3f, p.p[2][0] = 0.3f;
               p.p[3][2] = 1.0f, p.p[3][3] = 0.8f, p.p[3][4] = 0.4f;
           }}}},
        {"softrgb",
         MP_calcPixelSoftRGBContrast,
         {{"defaults (Glättung 0.5, Leuchten 0.5)",
           [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f, flatMask(p.p[2]); }},
          {"Glättung 1, Leuchten 1", [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 1.0f, flatMask(p.p[2]); }}}},
        {"radialblur",
         MP_calcPixelRadialBlur,
         {{"defaults (Länge 0.3, Winkel 0.55)", [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.55f; }},
          {"Länge 1, Winkel 0.8", [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.8f; }}}},
        {"dirblur",
         MP_calcPixelDirBlur,
         {{"defaults (Leuchten 0.8, line 0.4, 0.55 to 0.6, 0.45)",
           [](MP_Params& p) { p.p[0][0] = 0.8f, line(p.p[1], 0.4f, 0.55f, 0.6f, 0.45f), flatMask(p.p[2]); }},
          {"Leuchten 0, vertical line",
           [](MP_Params& p) { p.p[0][0] = 0.0f, line(p.p[1], 0.5f, 0.3f, 0.5f, 0.7f), flatMask(p.p[2]); }}}},
        {"warp",
         MP_calcPixelWarp,
         {{"defaults (Länge 0.5, Leuchten 0.8, centre)",
           [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.8f, p.p[2][0] = p.p[2][1] = 0.5f, flatMask(p.p[3]); }},
          {"Länge 1, Leuchten 0, centre upper left",
           [](MP_Params& p) {
               p.p[0][0] = 1.0f, p.p[1][0] = 0.0f, p.p[2][0] = 0.3f, p.p[2][1] = 0.3f, flatMask(p.p[3]);
           }}}},
    };
    return kOperators;
}

const std::vector<unsigned short>& benchPicture()
{
    static const std::vector<unsigned short> kPicture = [] {
        std::vector<unsigned short> img(std::size_t(kWidth) * kHeight * 3);
        FillPhotoLike(img.data(), kWidth, kHeight, 1);
        return img;
    }();
    return kPicture;
}

void BM_Operator(benchmark::State& state, const char* name)
{
    const Operator& op = *BenchOperatorFamily::Find(operators(), name);
    BenchDriverInPlace(state, op.driver, benchPicture(), kWidth, kHeight,
                       [&op] { return BenchOperatorFamily::RecordOf(op, op.settings[0]); });
}

// Gaussian smoothing at the radius slider's value (percent): the blur size grows 20-fold from 0.05 to
// 0.5, the time must not.
void BM_GaussSmoothRadius(benchmark::State& state)
{
    const float radius = static_cast<float>(state.range(0)) / 100.0f;
    state.SetLabel("blur size " + std::to_string(MP_gaussBlurSize(radius, kWidth, kHeight)));
    const Setting setting{"", [radius](MP_Params& p) { p.p[0][0] = radius; }};
    BenchDriverInPlace(state, MP_calcPixelGaussSmooth, benchPicture(), kWidth, kHeight,
                       [&setting] { return BenchOperatorFamily::RecordOf(operators()[0], setting); });
}
BENCHMARK(BM_GaussSmoothRadius)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, GaussAura, "aura")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, NeonLight, "neon")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, SoftRGBContrast, "softrgb")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, RadialBlur, "radialblur")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, DirBlur, "dirblur")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Warp, "warp")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return BenchOperatorFamily::Main(argc, argv, operators()); }
