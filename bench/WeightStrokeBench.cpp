// One weight-map stroke of 100 points on a document of three 24-megapixel exposures (6000 x 4000
// full-size maps, 1224 x 816 preview maps), per tool: brush with stamp (three maps a point),
// soften, flat with stamp and erase. Each run paints the same stroke into the same maps.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <thread>

#include "CExposureSeries.h"
#include "CWeightStroke.h"
#include "MP_Engine.h"
#include "MP_Settings.h"

namespace {

constexpr int kW = 6000, kH = 4000, kPW = 1224, kPH = 816;

CExposure* mapsOnly(float luminance)
{
    auto* e = new CExposure;
    e->m_fAvgLuminance = luminance;
    e->m_uiWidth = kW;
    e->m_uiHeight = kH;
    e->m_uiPreviewWidth = kPW;
    e->m_uiPreviewHeight = kPH;
    e->m_psManualWeight = static_cast<short*>(std::calloc(std::size_t(kW) * kH, sizeof(short)));
    e->m_psManualWeightPreview = static_cast<short*>(std::calloc(std::size_t(kPW) * kPH, sizeof(short)));
    return e;
}

void BM_WeightStroke(benchmark::State& state)
{
    CExposureSeries series(false);
    for (int i = 0; i < 3; ++i) series.AddExposure(mapsOnly(0.2f + 0.2f * float(i)));
    CWeightStroke::SStroke stroke;
    stroke.tool = CWeightStroke::ETool(state.range(0));
    stroke.stamp = stroke.tool == CWeightStroke::eBrush || stroke.tool == CWeightStroke::eFlat;
    // 100 points 5 label pixels apart across the picture at 10 % zoom, brush 5 % of the long side.
    for (int i = 0; i < 100; ++i) stroke.points.append(QPoint(50 + 5 * i, 200));
    stroke.diameter = 0.05f * kW;
    CWeightStroke::SView view;
    view.zoomSlider = 5.0f / 995.0f;
    view.previewFactor = float(kPW) / float(kW);
    // Each stroke also prints its own timing lines.
    for (auto _ : state) {
        const CWeightStroke::SResult r = CWeightStroke::Apply(series, 1, stroke, view);
        benchmark::DoNotOptimize(r.painted);
    }
}
BENCHMARK(BM_WeightStroke)
    ->ArgName("tool")
    ->Arg(CWeightStroke::eBrush)
    ->Arg(CWeightStroke::eSoften)
    ->Arg(CWeightStroke::eFlat)
    ->Arg(CWeightStroke::eErase)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
