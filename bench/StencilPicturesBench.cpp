// The retouch window's picture rebuild on a 24-megapixel picture (6000 x 4000) with 200 stencils:
// pixmap 0 after a drag (the picture copied, all 200 stencils applied from the untouched picture,
// the variation picture over it at intensity 0.5, the conversion for display), and the variation
// picture alone. The buffers the window holds while open are printed once: work_mb and display_mb,
// and what is left after Free. The first rebuild in a process also pays the engine's first use of
// its work planes and pool (about a second more here); later rebuilds show the steady cost.
//
// Besides the Google Benchmark runs, the program has the modes used by
// bench/stencil_pictures_vs_imagemagick.sh:
//   bench_StencilPicturesBench --make-raw FILE WIDTH HEIGHT
//   bench_StencilPicturesBench --run-raw FILE WIDTH HEIGHT pixmap0|variation [REPEAT]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchInput.h"
#include "BenchPictures.h"
#include "CStencilPictures.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Stencil.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr float kIntensity = 0.5f;

// 200 stencils over the picture in a 20 x 10 grid, radii across the whole range, each source a
// quarter of the picture away.
SStencilRawData stencils()
{
    SStencilRawData raw;
    raw.uiCount = 200;
    for (int i = 0; i < 200; ++i) {
        raw.afDstX[i] = ((i % 20) + 0.5f) / 20.0f;
        raw.afDstY[i] = ((i / 20) + 0.5f) / 10.0f;
        raw.afSrcX[i] = raw.afDstX[i] < 0.5f ? raw.afDstX[i] + 0.25f : raw.afDstX[i] - 0.25f;
        raw.afSrcY[i] = raw.afDstY[i];
        raw.afRadius[i] = 0.05f - 0.041f * static_cast<float>(i) / 199.0f;  // largest first, as the list sorts
    }
    return raw;
}

const std::vector<unsigned short>& picture()
{
    static const std::vector<unsigned short> p = [] {
        std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
        FillPhotoLike(v.data(), kWidth, kHeight, 1);
        return v;
    }();
    return p;
}

void BM_RebuildPixmap0AfterDrag(benchmark::State& state)
{
    CStencilPictures pictures;
    if (!pictures.Create(kWidth, kHeight)) {
        state.SkipWithError("no buffers");
        return;
    }
    const SStencilRawData raw = stencils();
    for (auto _ : state) {
        QImage image = pictures.Render(picture().data(), &raw, true, kIntensity);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RebuildPixmap0AfterDrag)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VariationPicture(benchmark::State& state)
{
    std::vector<unsigned short> work = picture();
    for (auto _ : state) {
        MP_UI_StencilCalcVariationToBuffer(kWidth, kHeight, work.data(), work.data(), kIntensity);
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_VariationPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of the rebuild: the 200 stencils alone (from the untouched picture into a copy) and the
// display conversion alone.
void BM_StencilsAlone(benchmark::State& state)
{
    std::vector<unsigned short> work = picture();
    const SStencilRawData raw = stencils();
    for (auto _ : state) {
        MP_UI_StencilCopyAll(200, raw.afDstX, raw.afDstY, raw.afRadius, raw.afSrcX, raw.afSrcY, kWidth, kHeight,
                             work.data(), picture().data());
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_StencilsAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RebuildWithoutVariation(benchmark::State& state)
{
    CStencilPictures pictures;
    if (!pictures.Create(kWidth, kHeight)) {
        state.SkipWithError("no buffers");
        return;
    }
    for (auto _ : state) {
        QImage image = pictures.Render(picture().data(), nullptr, false, kIntensity);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RebuildWithoutVariation)->Unit(benchmark::kMillisecond)->UseRealTime();

int runRaw(int argc, char** argv)
{
    int w = 0, h = 0, repeat = 1;
    // --run-raw FILE WIDTH HEIGHT MODE [REPEAT]: the mode sits before the repeat count.
    if (argc < 6 || argc > 7) {
        std::fprintf(stderr, "usage: --run-raw FILE WIDTH HEIGHT pixmap0|variation [REPEAT]\n");
        return 2;
    }
    const std::string mode = argv[5];
    char* args[7] = {argv[0], argv[1], argv[5], argv[2], argv[3], argv[4], argc == 7 ? argv[6] : nullptr};
    if (!BenchInput::ParseTimeRaw(argc, args, w, h, repeat) || (mode != "pixmap0" && mode != "variation")) {
        std::fprintf(stderr, "usage: --run-raw FILE WIDTH HEIGHT pixmap0|variation [REPEAT]\n");
        return 2;
    }
    CStencilPictures pictures;
    if (mode == "pixmap0" && !pictures.Create(static_cast<unsigned>(w), static_cast<unsigned>(h))) return 1;
    const SStencilRawData raw = stencils();
    return BenchInput::RunRawInPlace(argv[2], w, h, repeat, nullptr, mode.c_str(), [&](unsigned short* p) {
        if (mode == "variation") {
            MP_UI_StencilCalcVariationToBuffer(w, h, p, p, kIntensity);
            return 0;
        }
        return pictures.Render(p, &raw, true, kIntensity).isNull() ? 1 : 0;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_SetShowExecuteKernelOutput(0);
    if (argc > 1 && std::strcmp(argv[1], "--make-raw") == 0) return BenchInput::MakeRawMode(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--run-raw") == 0) return runRaw(argc, argv);
    {
        CStencilPictures pictures;
        pictures.Create(kWidth, kHeight);
        std::printf("work_mb %.1f display_mb %.1f\n", pictures.WorkBytes() / 1e6, pictures.DisplayBytes() / 1e6);
        pictures.Free();
        std::printf("after_free_bytes %zu\n", pictures.WorkBytes() + pictures.DisplayBytes());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
