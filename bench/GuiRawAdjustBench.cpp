// The RAW adjust dialog's two costs the user waits for: "Anwenden" on a series of three 24-megapixel
// exposures (CExposureSeries::CalcRAWAdjust, which the main window runs on acceptance, without the
// merge that refreshes the display afterwards), and the opening of the dialog on a 19-exposure
// 24-megapixel series until its first large preview is shown (goal: below 500 ms). Both with
// temperature, colour balance, shadows and highlights, luminosity and a rotation with automatic fit.
// The opening reads only the exposures' preview pictures, so the series holds no full-size ones.
// The command-line mode serves bench/rawadjust_vs_rawtherapee.sh:
//
//   bench_GuiRawAdjustBench --run OUTDIR IN...   adjusts the 16-bit TIFFs IN as one series (all of
//                                                one size) and writes OUTDIR/adjusted_<k>.tif
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchPicture.h"
#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CRawModule.h"
#include "CRawModuleImage.h"
#include "IPrompt.h"
#include "MP_DisplayConvert.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "RawAdjustBenchValues.h"
#include "ResourcesInit.h"
#include "SRawModuleData.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr double kFirstPreviewGoalMs = 500.0;
double g_firstPreviewMs = -1.0;

unsigned short* copyOf(const std::vector<unsigned short>& picture)
{
    auto* p = static_cast<unsigned short*>(std::malloc(picture.size() * sizeof(unsigned short)));
    std::copy(picture.begin(), picture.end(), p);
    return p;
}

// A series of count exposures of width x height; full: with full-size pictures (else only the
// preview pictures, as the dialog's opening reads them).
CExposureSeries* makeSeries(int count, int width, int height, bool full)
{
    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, float(width), float(height), MP_UI_GetPreviewSize());
    const std::vector<unsigned short> picture =
        full ? BenchInput::SyntheticRGB16(width, height) : std::vector<unsigned short>();
    const std::vector<unsigned short> preview = BenchInput::SyntheticRGB16(int(pw), int(ph));
    auto* series = new CExposureSeries(false);
    series->m_uiWidth = unsigned(width);
    series->m_uiHeight = unsigned(height);
    for (int i = 0; i < count; ++i) {
        auto* e = new CExposure();
        e->m_uiWidth = unsigned(width);
        e->m_uiHeight = unsigned(height);
        if (full) e->m_pusBuffer = copyOf(picture);
        e->m_uiPreviewWidth = unsigned(pw);
        e->m_uiPreviewHeight = unsigned(ph);
        e->m_pusPreviewBuffer = copyOf(preview);
        e->m_bMaster = i == count / 2;
        series->m_vExposures.push_back(e);
    }
    return series;
}

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

void BM_ApplyToThreeExposures(benchmark::State& state)
{
    std::unique_ptr<CExposureSeries> series(makeSeries(3, kWidth, kHeight, true));
    const SRawModuleData d = BenchInput::RawAdjustValues();
    for (auto _ : state) {
        state.PauseTiming();
        for (CExposure* e : series->m_vExposures) std::fill_n(e->m_pusBuffer, std::size_t(kWidth) * kHeight * 3, 30000);
        state.ResumeTiming();
        series->CalcRAWAdjust(d.m_Values);
        benchmark::DoNotOptimize(series->m_vExposures[0]->m_pusBuffer);
    }
}
BENCHMARK(BM_ApplyToThreeExposures)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// From Show until the large preview shows its first calculated picture, then closed.
void BM_OpenWith19ExposuresUntilTheFirstPreview(benchmark::State& state)
{
    QTemporaryDir home;  // the profile row writes the automatic profile there
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    CDocumentSession session(home.path() + "/settings/");
    session.TakeSeries(makeSeries(19, kWidth, kHeight, false));
    NoPrompt prompt;
    CRawModule dialog(session, prompt, nullptr, QSize(1920, 1080));
    for (auto _ : state) {
        QElapsedTimer clock;
        double ms = -1.0;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (ms >= 0.0 || dialog.Image()->ShownImage() != CRawModuleLabel::eSHOWN_CALC) return;
            ms = double(clock.nsecsElapsed()) / 1e6;
            dialog.CloseControlled();
        });
        poll.start();
        clock.start();
        dialog.Show();
        poll.stop();
        state.SetIterationTime(ms / 1000.0);
        if (g_firstPreviewMs < 0.0 || ms > g_firstPreviewMs) g_firstPreviewMs = ms;
    }
    qputenv("HOME", oldHome);
}
BENCHMARK(BM_OpenWith19ExposuresUntilTheFirstPreview)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int runMode(int argc, char** argv)
{
    const std::string outDir = argv[2];
    std::vector<BenchInput::Picture16> pictures(static_cast<std::size_t>(argc - 3));
    for (int i = 3; i < argc; ++i) {
        std::string error;
        if (!BenchInput::LoadRGB16(argv[i], pictures[std::size_t(i - 3)], error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (pictures[std::size_t(i - 3)].width != pictures[0].width ||
            pictures[std::size_t(i - 3)].height != pictures[0].height) {
            std::fprintf(stderr, "%s: not the size of %s\n", argv[i], argv[3]);
            return 1;
        }
    }
    const int w = pictures[0].width, h = pictures[0].height;
    CExposureSeries series(false);
    series.m_uiWidth = unsigned(w);
    series.m_uiHeight = unsigned(h);
    for (const BenchInput::Picture16& p : pictures) {
        auto* e = new CExposure();
        e->m_uiWidth = unsigned(w);
        e->m_uiHeight = unsigned(h);
        e->m_pusBuffer = copyOf(p.rgb);
        series.m_vExposures.push_back(e);
    }
    const double t0 = MP_UI_GetActualTime();
    series.CalcRAWAdjust(BenchInput::RawAdjustValues().m_Values);
    std::printf("apply_ms %.1f\n", MP_UI_CalcTimeDifference(t0));
    for (int k = 0; k < series.m_vExposures.size(); ++k) {
        BenchInput::Picture16 out;
        out.width = w;
        out.height = h;
        const unsigned short* b = series.m_vExposures[k]->m_pusBuffer;
        out.rgb.assign(b, b + std::size_t(w) * h * 3);
        const std::string path = outDir + "/adjusted_" + std::to_string(k) + ".tif";
        if (!BenchInput::SaveRGB16(path, FIF_TIFF, out)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    if (argc >= 4 && std::strcmp(argv[1], "--run") == 0) return runMode(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BrelvioInitResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("first preview of a 19 x 24 MP series: %.1f ms (slowest of 3; goal below %.0f ms: %s)\n",
                g_firstPreviewMs, kFirstPreviewGoalMs, g_firstPreviewMs < kFirstPreviewGoalMs ? "met" : "missed");
    return 0;
}
