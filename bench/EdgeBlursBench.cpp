// The edge-preserving and focus blurs on a 24-megapixel picture (6000 x 4000), in place as the pipeline
// runs them: image, channel and hue smoothing, focus, tilt-shift and bloom at their definition
// defaults (quality 0.5: image smoothing and bloom radius 120 at step 12, focus 187 at step 17), the
// image smoothing's cost over the radius (10, 100 and 500 pixels at quality 1 at the engine's step
// 1 + r / 11, 10 and 100 with every pixel sampled), and the image smoothing at radius 5 with every
// sample.
//
// Besides the Google Benchmark runs, the program has the command-line modes of
// bench/input/BenchOperatorRuns.h for bench/edge_blurs_vs_peers.sh and bench/edge_blurs_renders.sh:
//   bench_EdgeBlursBench --make-raw FILE WIDTH HEIGHT
//   bench_EdgeBlursBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       OPERATOR: imagesmooth, focus, bloom (defaults), imagesmooth5, focus5, bloom5 (radius 5),
//       channelsmooth, colorsmooth or tiltshift, at its first setting
//   bench_EdgeBlursBench --render PICTURE OUTDIR NAME
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDriverRuns.h"
#include "BenchOperatorFamily.h"
#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_EdgeBlurs.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"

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

// A setting of a window operator: its controls, then the outline of the registry's kernel size, as the
// kernel call fills it before the driver runs.
Setting windowed(const char* label, MP_KernelDriver driver, std::function<void(MP_Params&)> set)
{
    return {label, [driver, set](MP_Params& p) {
                set(p);
                const MP_KernelEntry& row = MP_KernelRowOf(driver);
                MP_setKernelSuperquadricTable(MP_KernelRunRadius(&row, &p), &p);
            }};
}

void smoothDefaults(MP_Params& p, float radius) { p.p[0][0] = radius, p.p[1][0] = 0.25f, flatMask(p.p[2]); }
void focusDefaults(MP_Params& p, float radius) { p.p[0][0] = radius, p.p[1][0] = 0.5f, p.p[2][0] = p.p[2][1] = 0.5f; }
void bloomDefaults(MP_Params& p, float radius)
{
    p.p[0][0] = radius, p.p[1][0] = 0.5f, p.p[2][0] = 0.387097f, flatMask(p.p[3]);
}

// The first setting of each operator is the one the comparison with the peers uses.
const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"imagesmooth",
         MP_calcPixelImageSmooth,
         {windowed("defaults (Radius 0.5, Schärfe 0.25)", MP_calcPixelImageSmooth,
                   [](MP_Params& p) { smoothDefaults(p, 0.5f); }),
          windowed("Radius 0.2, Schärfe 1", MP_calcPixelImageSmooth,
                   [](MP_Params& p) {
                       smoothDefaults(p, 0.2f);
                       p.p[1][0] = 1.0f;
                   })}},
        {"focus",
         MP_calcPixelFocus,
         {windowed("defaults (Weichzeichnung 0.75, Radius 0.5, centre)", MP_calcPixelFocus,
                   [](MP_Params& p) { focusDefaults(p, 0.75f); }),
          windowed("Weichzeichnung 0.3, Radius 0.2, upper left", MP_calcPixelFocus,
                   [](MP_Params& p) {
                       focusDefaults(p, 0.3f);
                       p.p[1][0] = 0.2f, p.p[2][0] = 0.3f, p.p[2][1] = 0.35f;
                   })}},
        {"bloom",
         MP_calcPixelImageBloom,
         {windowed("defaults (Radius 0.5, Stärke 0.5, 7000 K)", MP_calcPixelImageBloom,
                   [](MP_Params& p) { bloomDefaults(p, 0.5f); }),
          windowed("Radius 0.2, Stärke 1, 3000 K", MP_calcPixelImageBloom,
                   [](MP_Params& p) {
                       bloomDefaults(p, 0.2f);
                       p.p[1][0] = 1.0f, p.p[2][0] = 2000.0f / 15500.0f;
                   })}},
        {"imagesmooth5",
         MP_calcPixelImageSmooth,
         {windowed("radius 5, every sample", MP_calcPixelImageSmooth, [](MP_Params& p) { smoothDefaults(p, 0.02f); })}},
        {"focus5",
         MP_calcPixelFocus,
         {windowed("radius 5, every sample", MP_calcPixelFocus, [](MP_Params& p) { focusDefaults(p, 0.02f); })}},
        {"bloom5",
         MP_calcPixelImageBloom,
         {windowed("radius 5, every sample", MP_calcPixelImageBloom, [](MP_Params& p) { bloomDefaults(p, 0.02f); })}},
        {"channelsmooth",
         MP_calcPixelChannelSmooth,
         {windowed("defaults (Radius 0.5, every share 0.5)", MP_calcPixelChannelSmooth,
                   [](MP_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f; }),
          windowed("Radius 0.2, red 1, green 0, blue 1", MP_calcPixelChannelSmooth,
                   [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 1.0f, p.p[2][0] = 0.0f, p.p[3][0] = 1.0f; })}},
        {"colorsmooth",
         MP_calcPixelColorSmooth,
         {windowed("defaults (Radius 0.5, Schärfe 0.5, white)", MP_calcPixelColorSmooth,
                   [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f, p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.0f; }),
          windowed("Radius 0.5, Schärfe 1, warm orange", MP_calcPixelColorSmooth,
                   [](MP_Params& p) {
                       p.p[0][0] = 0.5f, p.p[1][0] = 1.0f, p.p[2][2] = 1.0f, p.p[2][3] = 0.6f, p.p[2][4] = 0.3f;
                   })}},
        {"tiltshift",
         MP_calcPixelTiltShift,
         {windowed("defaults (Radius 0.35, Breite 0.5, Farbe 0.5, line 0.1, 0.4 to 0.9, 0.6)", MP_calcPixelTiltShift,
                   [](MP_Params& p) {
                       p.p[0][0] = 0.35f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f;
                       p.p[3][0] = 0.1f, p.p[3][1] = 0.4f, p.p[3][2] = 0.9f, p.p[3][3] = 0.6f;
                   }),
          windowed("Radius 0.6, Breite 0.2, Farbe 0 (grey), horizontal line", MP_calcPixelTiltShift,
                   [](MP_Params& p) {
                       p.p[0][0] = 0.6f, p.p[1][0] = 0.2f, p.p[2][0] = 0.0f;
                       p.p[3][0] = 0.0f, p.p[3][1] = 0.55f, p.p[3][2] = 1.0f, p.p[3][3] = 0.55f;
                   })}},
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

// The image smoothing at a radius of range(0) pixels (quality 1), with every pixel sampled
// (range(1) = 0: loop-step multiplier above 500) or at the engine's step 1 + r / 11 (range(1) = 1).
// Radius 500 with every pixel sampled is left out: 785,000 samples a pixel take over an hour at 24 MP
// (radius 100 takes about three minutes; the time grows with the window's area).
void BM_ImageSmoothRadius(benchmark::State& state)
{
    const int radius = static_cast<int>(state.range(0));
    const bool engineStep = state.range(1) != 0;
    const Setting setting = windowed("", MP_calcPixelImageSmooth, [&](MP_Params& p) {
        smoothDefaults(p, static_cast<float>(radius) / 500.0f);
        p.unit_kernel_multiplier = 1.0f;
        if (!engineStep) p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 1000.0f;
    });
    const MP_Params probe = BenchOperatorFamily::RecordOf(operators()[0], setting);
    state.SetLabel("radius " + std::to_string(radius) + ", step " +
                   std::to_string(MP_calcLoopstep(probe.loopstep, radius, &probe)));
    BenchDriverInPlace(state, MP_calcPixelImageSmooth, benchPicture(), kWidth, kHeight,
                       [&setting] { return BenchOperatorFamily::RecordOf(operators()[0], setting); });
}
BENCHMARK(BM_ImageSmoothRadius)
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({10, 1})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Operator, ImageSmooth, "imagesmooth")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ChannelSmooth, "channelsmooth")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ColorSmooth, "colorsmooth")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Focus, "focus")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, TiltShift, "tiltshift")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ImageBloom, "bloom")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, ImageSmoothRadius5, "imagesmooth5")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // The drivers read the engine's exponential and square-root tables, filled at engine start.
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    return BenchOperatorFamily::Main(argc, argv, operators());
}
