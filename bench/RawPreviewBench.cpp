// The RAW adjust dialog's preview calculations: the large preview on the series' preview picture
// and 19 exposure thumbnails (each the preview picture scaled to just above 160 x 120 and adjusted
// in place), with temperature, colour balance, shadows and highlights, luminosity and a rotation
// with automatic fit. The benchmark cases start from a 24-megapixel series; the command-line mode
// serves bench/rawpreview_vs_rawtherapee.sh:
//
//   bench_RawPreviewBench --preview-size W H     prints the preview size of a W x H series
//   bench_RawPreviewBench --run IN OUT [N [W H]]   adjusts IN, the preview picture of a W x H series
//                                                  (default: IN's own size), into OUT (TIFF) and
//                                                  makes N thumbnails of it (default 19)
//   bench_RawPreviewBench --thumbnails IN OUT [N [W H]]   only the N thumbnails, one at a time as
//                                                  the exposure strip makes them; OUT is the last
//                                                  (serves bench/rawstrip_vs_vips.sh)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QSize>
#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchPicture.h"
#include "CExposureSeries.h"
#include "CRawModulePictures.h"
#include "MP_DisplayConvert.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "RawAdjustBenchValues.h"
#include "SRawModuleData.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kThumbnails = 19;

QSize previewSize(int width, int height)
{
    float w = 0, h = 0;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, static_cast<float>(width), static_cast<float>(height),
                                MP_UI_GetPreviewSize());
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

// A series of the full size whose pictures the calculation reads through its scale.
struct Series : CExposureSeries {
    Series(int width, int height) : CExposureSeries(false)
    {
        m_uiWidth = static_cast<unsigned>(width);
        m_uiHeight = static_cast<unsigned>(height);
    }
};

// The large preview from preview into target (unless largePreview is false), then the
// thumbnails, each in place on its own scaled copy (the dialog's shared thumbnail buffer).
void calculate(Series& series, const SRawModuleData& d, const unsigned short* preview, int pw, int ph,
               std::vector<unsigned short>& target, std::vector<unsigned short>& thumbnail, int thumbnails,
               bool largePreview = true)
{
    if (largePreview) {
        target.resize(std::size_t(pw) * ph * 3);
        series.CalcRAWAdjustOnBuffer(d.m_Values, static_cast<unsigned>(pw), static_cast<unsigned>(ph),
                                     const_cast<unsigned short*>(preview), target.data(), -1, 0.0f, 1.0f, 1.0f);
    }
    unsigned tw = 0, th = 0;
    CExposureSeries::CalcRAWAdjustMinimumSize(static_cast<unsigned>(pw), static_cast<unsigned>(ph), &tw, &th);
    thumbnail.resize(std::size_t(tw) * th * 3);
    for (int i = 0; i < thumbnails; ++i) {
        CRawModulePictures::ScalePicture(preview, pw, ph, thumbnail.data(), static_cast<int>(tw), static_cast<int>(th));
        series.CalcRAWAdjustOnBuffer(d.m_Values, tw, th, thumbnail.data(), thumbnail.data(), -1, 0.0f, 1.0f, 1.0f);
    }
}

void BM_LargePreviewAndThumbnails(benchmark::State& state)
{
    const QSize p = previewSize(kWidth, kHeight);
    const std::vector<unsigned short> preview = BenchInput::SyntheticRGB16(p.width(), p.height());
    Series series(kWidth, kHeight);
    const SRawModuleData d = BenchInput::RawAdjustValues();
    std::vector<unsigned short> target, thumbnail;
    const int thumbnails = static_cast<int>(state.range(0));
    for (auto _ : state) {
        calculate(series, d, preview.data(), p.width(), p.height(), target, thumbnail, thumbnails);
        benchmark::DoNotOptimize(target.data());
    }
    state.counters["preview_w"] = p.width();
    state.counters["preview_h"] = p.height();
}
BENCHMARK(BM_LargePreviewAndThumbnails)->Arg(0)->Arg(kThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

int runMode(int argc, char** argv)
{
    int thumbnails = kThumbnails;
    std::string error;
    if (argc > 4 && !BenchInput::ParseInt(argv[4], 0, 1000, thumbnails, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    BenchInput::Picture16 in;
    if (!BenchInput::LoadRGB16(argv[2], in, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The chain's radii follow the preview's scale against the series' full size.
    int fullWidth = in.width, fullHeight = in.height;
    if (argc > 6 && (!BenchInput::ParseInt(argv[5], 1, 100000, fullWidth, error) ||
                     !BenchInput::ParseInt(argv[6], 1, 100000, fullHeight, error))) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Series series(fullWidth, fullHeight);
    BenchInput::Picture16 out;
    out.width = in.width;
    out.height = in.height;
    std::vector<unsigned short> thumbnail;
    const bool thumbnailsOnly = std::strcmp(argv[1], "--thumbnails") == 0;
    const double t0 = MP_UI_GetActualTime();
    calculate(series, BenchInput::RawAdjustValues(), in.rgb.data(), in.width, in.height, out.rgb, thumbnail, thumbnails,
              !thumbnailsOnly);
    std::printf("preview_ms %.1f\n", MP_UI_CalcTimeDifference(t0));
    if (thumbnailsOnly) {
        unsigned tw = 0, th = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(static_cast<unsigned>(in.width), static_cast<unsigned>(in.height),
                                                  &tw, &th);
        out.width = static_cast<int>(tw);
        out.height = static_cast<int>(th);
        out.rgb = thumbnail;
    }
    if (!BenchInput::SaveRGB16(argv[3], FIF_TIFF, out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 4 && std::strcmp(argv[1], "--preview-size") == 0) {
        std::string error;
        int w = 0, h = 0;
        if (!BenchInput::ParseInt(argv[2], 1, 100000, w, error) || !BenchInput::ParseInt(argv[3], 1, 100000, h, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        const QSize p = previewSize(w, h);
        std::printf("%d %d\n", p.width(), p.height());
        return 0;
    }
    if (argc >= 4 && (std::strcmp(argv[1], "--run") == 0 || std::strcmp(argv[1], "--thumbnails") == 0))
        return runMode(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
