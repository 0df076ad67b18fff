// The edge-aware radius denoisers (variance, iterative, colour, flat-area) and the detail recovery on a
// 24-megapixel picture (6000 x 4000), in place as the pipeline runs them.
//
// Besides the Google Benchmark runs, the program has the command-line modes of the operator benches
// (bench/input/BenchOperatorRuns.h) for bench/bilateral_denoise_vs_gmic.sh and
// bench/radius_denoise_renders.sh:
//   bench_RadiusDenoiseBench --make-raw FILE WIDTH HEIGHT
//   bench_RadiusDenoiseBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//   bench_RadiusDenoiseBench --render PICTURE OUTDIR NAME
// The first setting of each operator is the one --run-raw and the benchmarks time. "recover" is the
// recovery after a strong average denoise: the picture as it came is its reference, the denoised one
// its current picture. BRELVIO_BENCH_THREADS sets the task pool's thread count (default: every
// hardware thread).
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "BenchPictures.h"
#include "MP_DenoiseAverage.h"
#include "MP_DenoiseRescale.h"
#include "MP_DenoiseVariance.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Status.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;
using BenchOperatorFamily::Setting;

// Row r holds a "Maskierung" of 1 everywhere.
void fullMask(float* row)
{
    for (int k = 0; k < 6; ++k) row[2 * k] = 0.2f * static_cast<float>(k), row[2 * k + 1] = 1.0f;
}

// The radius slider of a kernel size 50 p (scaled by the record's quality 0.5) with its outline,
// then the sliders after it and the mask in maskRow.
std::function<void(MP_Params&)> radiusSliders(float radius, std::vector<float> sliders, int maskRow, float kernelDivisor = 1.0f)
{
    return [=](MP_Params& p) {
        p.p[0][0] = radius;
        int r = 1;
        for (float v : sliders) p.p[r++][0] = v;
        fullMask(p.p[maskRow]);
        MP_setKernelSuperquadricTable(static_cast<int>(50.0f * radius / kernelDivisor * p.unit_kernel_multiplier), &p);
    };
}

// The average denoise at full strength, then the recovery with the picture before it as reference.
int recoverAfterAverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    const std::unique_ptr<unsigned short[]> reference(new (std::nothrow) unsigned short[n]);
    if (!reference) return MP_OUTOFMEMORY;
    std::copy(src, src + n, reference.get());
    MP_Params average = *params;
    average.p[0][0] = 1.0f;
    fullMask(average.p[1]);
    average.p[2][0] = 0.0f;
    average.p[2][1] = 100.0f;
    for (float& v : average.p[3]) v = 0.0f;
    if (const int status = MP_calcPixelDeNoiseAverage(width, height, src, dst, srcBpp, dstBpp, &average);
        status != MP_SUCCESS)
        return status;
    return MP_calcPixelDeNoiseRecover(width, height, reference.get(), dst, srcBpp, dstBpp, params);
}

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"variance",
         MP_calcPixelDeNoiseVariance,
         {{"r 25 (Radius 1), Schärfe 0.25", radiusSliders(1.0f, {0.25f}, 2)},
          {"defaults (Radius 0.2: r 5, Schärfe 0.25)", radiusSliders(0.2f, {0.25f}, 2)},
          {"r 10, Schärfe 1 (soft)", radiusSliders(0.4f, {1.0f}, 2)}}},
        {"iterative",
         MP_calcPixelDeNoiseIterative,
         {{"defaults (r 5, 4 passes, Schärfe 0.25)", radiusSliders(0.2f, {0.334f, 0.25f}, 3)},
          {"10 passes, Schärfe 1", radiusSliders(0.2f, {1.0f, 1.0f}, 3)}}},
        {"colour",
         MP_calcPixelDeNoiseColor,
         {{"defaults (r 8 step 4, Intensität 1)", radiusSliders(1.0f, {1.0f}, 2, 3.0f)},
          {"Intensität 0.5", radiusSliders(1.0f, {0.5f}, 2, 3.0f)}}},
        {"flatten",
         MP_calcPixelDeNoiseFlatten,
         {{"defaults (r 24 step 3, Intensität 0.75)", radiusSliders(1.0f, {0.75f}, 2)},
          {"Intensität 1", radiusSliders(1.0f, {1.0f}, 2)}}},
        {"recover",
         recoverAfterAverage,
         {{"defaults after the average denoise (r 24 step 4, Intensität 0.5)", radiusSliders(1.0f, {0.5f}, 2)},
          {"Intensität 1 after the average denoise", radiusSliders(1.0f, {1.0f}, 2)},
          {"the average denoise alone (Intensität 0)", radiusSliders(1.0f, {0.0f}, 2)}}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, int index)
{
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, Variance25, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Iterative, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Colour, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Flatten, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));  // the exponential table of the windows
    return BenchOperatorFamily::Main(argc, argv, operators());
}
