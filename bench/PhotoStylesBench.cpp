// The photo styles and the polarising filter on a 24-megapixel picture (6000 x 4000), in place as the
// pipeline runs them, each at the defaults of its definition entry, with the half-widths the kernel call
// would give it.
//
// Besides the Google Benchmark runs, the program has a command-line mode for
// bench/styles_vs_imagemagick.sh:
//   bench_PhotoStylesBench --make-raw FILE WIDTH HEIGHT
//   bench_PhotoStylesBench --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//       lomo, orton, lithprint (and every other style) at their defaults
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchOperatorFamily.h"
#include "MP_KernelOutline.h"
#include "MP_Params.h"
#include "MP_PhotoStyles.h"
#include "MP_Polfilter.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using BenchOperatorFamily::Operator;

// Sliders of rows 0.. at their defaults, then the half-widths of the kernel's size factor.
BenchOperatorFamily::Setting defaults(std::vector<float> sliders, float window, void (*more)(MP_Params&) = nullptr)
{
    return {"defaults", [sliders, window, more](MP_Params& p) {
                for (std::size_t r = 0; r < sliders.size(); ++r) p.p[r][0] = sliders[r];
                if (more) more(p);
                MP_setKernelSuperquadricTable(
                    static_cast<int>(window * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
            }};
}
void centre(MP_Params& p) { p.p[3][0] = p.p[3][1] = 0.5f; }
void lithColour(MP_Params& p) { p.p[3][2] = 0.98f, p.p[3][3] = 0.82f, p.p[3][4] = 0.63f; }
void butterColour(MP_Params& p) { p.p[3][2] = 0.63f, p.p[3][3] = 0.4f, p.p[3][4] = 0.4f; }

const std::vector<Operator>& operators()
{
    static const std::vector<Operator> kOperators = {
        {"lomo", MP_calcPixelStyleLomo, {defaults({0.5f, 0.5f, 0.15f}, 100, centre)}},
        {"orton", MP_calcPixelStyleOrton, {defaults({0.5f, 0.5f, 0.1f}, 100)}},
        {"lithprint", MP_calcPixelStyleLithPrint, {defaults({0.75f, 0.5f, 0.4f}, 500, lithColour)}},
        {"lowkey", MP_calcPixelStyleLowKey, {defaults({0.5f, 0.25f, 0.4f, 0.5f}, 500)}},
        {"highkey", MP_calcPixelStyleHighKey, {defaults({0.5f, 0.25f, 0.15f, 0.5f, 0.0f}, 500)}},
        {"dragan", MP_calcPixelStyleDragan, {defaults({0.5f, 0.5f, 0.5f, 0.5f}, 500)}},
        {"holga", MP_calcPixelStyleHolga, {defaults({0.75f, 0.5f, 0.25f}, 80, centre)}},
        {"cross", MP_calcPixelStyleCross, {defaults({0.5f, 0.5f, 0.5f, 0.55f, 0.2f, 0.3f}, 500)}},
        {"buttercream", MP_calcPixelStyleButtercream, {defaults({0.5f, 0.5f, 0.1f}, 50, butterColour)}},
        {"indiansummer", MP_calcPixelStyleIndianSummer, {defaults({0.6f, 0.55f, 0.65f, 0.0f, 0.0f}, 500)}},
        {"infrared", MP_calcPixelStyleInfrared, {defaults({0.6f, 0.5f, 0.0f}, 500)}},
        {"polfilter", MP_calcPixelPolfilter, {defaults({0.5f, 0.75f, 0.75f}, 250)}},
    };
    return kOperators;
}

void BM_Operator(benchmark::State& state, int index)
{
    BenchOperatorFamily::TimeFirstSetting(state, operators()[static_cast<std::size_t>(index)], kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Operator, Lomo, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Orton, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, LithPrint, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Operator, Polfilter, 11)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return BenchOperatorFamily::Main(argc, argv, operators()); }
