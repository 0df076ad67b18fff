// The list of clone stencils at its full 200 stencils on a 24-megapixel picture: sorting by radius,
// packing for the engine, and the collision check of one stencil against all others (sources not
// searched: the search itself is the stencil engine's bench). The list's memory is fixed (200
// stencils and one packed record), printed once.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "CStencilList.h"
#include "IStencilListOwner.h"
#include "MP_Engine.h"
#include "MP_Settings.h"

namespace {

struct View : IStencilListOwner {
    const unsigned short* InputImage() const override { return nullptr; }
    QSize ImageSize() const override { return QSize(6000, 4000); }
    QPointF ViewPos(const CImagePosRel& p) const override { return QPointF(p.x * 1500, p.y * 1000); }
    double ViewRadius(float r) const override { return r * 1000; }
    bool ShowsAllSources() const override { return true; }
    SStencilData NewStencilTemplate() const override { return SStencilData(); }
};

// 200 stencils of rising radius (the worst order for the sort), sources off.
void fill(CStencilList& list)
{
    for (unsigned i = 0; i < CStencilList::kSlots; ++i) {
        SStencilData d;
        d.bFindBestMatch = false;
        d.fRadius = 0.009f + 0.041f * static_cast<float>(i) / 199.0f;
        d.dDstX = (i % 20) / 20.0 + 0.02;
        d.dDstY = (i / 20) / 10.0 + 0.05;
        d.dSrcX = 1.0 - d.dDstX;
        d.dSrcY = 1.0 - d.dDstY;
        list.SetStencilData(i, d);
    }
}

void BM_SortPackCollide(benchmark::State& state)
{
    View view;
    CStencilList list(&view);
    for (auto _ : state) {
        state.PauseTiming();
        fill(list);
        state.ResumeTiming();
        list.SortStencils();
        const SStencilRawData& raw = list.GetStencilRawData();
        list.DetectCollisions(100);
        benchmark::DoNotOptimize(raw.uiCount);
    }
}
BENCHMARK(BM_SortPackCollide)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", 1);
    MP_UI_SetShowExecuteKernelOutput(0);
    std::printf("stencil_list_bytes %zu\n", sizeof(CStencilList) + CStencilList::kSlots * sizeof(CStencil));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
