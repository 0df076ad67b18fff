// The selective painter's stored buffers following the document at 24 megapixels (6000 x 4000): the
// 17 masks (10 standard, 4 composite and the clipboard, undo and overlay masks, 16-bit grey) and the
// 4 layer images (16-bit RGB) rotated right, or cropped by 60 pixels on every side, as the window
// applies a rotation or a crop of the series to both containers. Every mask and layer image holds
// content (occupied), so every one is transformed; the special masks are cleared at the new size.
// bench/painter_containers_vs_vips.sh runs the same buffers through vips rot and vips crop.
#include <benchmark/benchmark.h>

#include <memory>

#include <QColor>
#include <QString>

#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "IPrompt.h"

namespace {

constexpr int kW = 6000, kH = 4000, kMargin = 60;

class Owner : public ISePa_ContainerOwner, public IPrompt {
public:
    QColor MaskColor() const override { return Qt::red; }
    void RecalculateResult() override {}
    IPrompt& Prompt() override { return *this; }
    QString AskImageFile() override { return {}; }
    int LoadImageToGrey16Buffer(const QString&, int, int, unsigned short*) override { return -1; }
    void SaveGrey16BufferToImage(int, int, const unsigned short*) override {}
    int Ask(const SQuestion&) override { return 0; }
};

// Both containers at 6000 x 4000, every enabled buffer holding a ramp.
struct Buffers {
    Owner owner;
    CSePa_MaskContainer masks{&owner};
    CSePa_ImageContainer images{&owner};

    void Fill()
    {
        masks.tCreateMasks({kW, kH});
        images.tCreateImages({kW, kH});
        using Desc = CSePa_MaskDescription;
        for (const Desc::EType type : {Desc::eSTANDARD, Desc::eCOMPOSITE})
            for (int i = 0; i < Desc::sMaxSubTypes(type); ++i) {
                auto& m = masks.AccessMask(Desc(type, unsigned(i)));
                if (!m.IsAllocated()) continue;
                for (unsigned int k = 0; k < m.Count(); ++k) m.Data()[k] = static_cast<unsigned short>(k * 13u + i);
                m.SetOccupied(true);
            }
        for (int i = 0; i < CSePa_ImageContainer::kImages; ++i) {
            auto& image = images.AccessCompositeImage(i);
            for (unsigned int k = 0; k < image.Count(); ++k) image.Data()[k] = static_cast<unsigned short>(k * 7u + i);
            image.SetOccupied(true);
        }
    }
};

void BM_RotateRight(benchmark::State& state)
{
    Buffers b;
    b.Fill();
    for (auto _ : state) {
        b.masks.tRotateRight();
        b.images.tRotateRight();
        benchmark::ClobberMemory();
    }
    state.counters["MB"] = double(b.masks.AllocatedBytes() + b.images.AllocatedBytes()) / 1e6;
}
BENCHMARK(BM_RotateRight)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Crop(benchmark::State& state)
{
    Buffers b;
    Helper::CRect rect;
    rect.setTop(kMargin);
    rect.setLeft(kMargin);
    rect.setBottom(kH - kMargin);
    rect.setRight(kW - kMargin);
    for (auto _ : state) {
        state.PauseTiming();
        b.masks.DestroyMasks();
        b.images.DestroyImages();
        b.Fill();
        state.ResumeTiming();
        b.masks.tCrop(rect);
        b.images.tCrop(rect);
        benchmark::ClobberMemory();
    }
    state.counters["MB"] = double(b.masks.AllocatedBytes() + b.images.AllocatedBytes()) / 1e6;
}
BENCHMARK(BM_Crop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
