// The history browser and the exposure dock on a full-HD screen (1920 x 1080, so a 1728 x 864 view):
// the time of one browser frame with 11 thumbnails drawn (of a dozen history entries with thumbnails of
// the store's size, about 273 x 182), the time to read the 11 thumbnails into the emptied cache, and a
// full update of the exposure dock for 19 exposures of 24 MP (6000 x 4000), each box drawing its two
// 104 x 60 thumbnails from the full-size picture and weight map. The browser's frame counter
// "bucket_ms" is the frame period it would choose (1.5 times the frame time, quantised to 16.66,
// 33.33, 50, 66.66 or 100 ms).
//
// Runs on Qt's offscreen platform.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureDock.h"
#include "CExposureSeries.h"
#include "CHistoryBrowser.h"
#include "CHistoryFrame.h"
#include "CHistoryStore.h"
#include "COptions.h"
#include "IPrompt.h"
#include "ResourcesInit.h"

namespace {

constexpr int kEntries = 12;

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

// A dozen entry files with thumbnails in folder, oldest first.
QStringList makeEntries(const QString& folder)
{
    QStringList entries;
    for (int i = 1; i <= kEntries; ++i) {
        const QString entry = folder + QString::asprintf("/hist_%09d.ini", i);
        QSettings s(entry, QSettings::IniFormat);
        s.setValue("Images", 1);
        s.setValue("ImagePath_00000", QString::asprintf("/photos/IMG_%04d.jpg", i));
        s.setValue("Width", 6000);
        s.setValue("Height", 4000);
        QImage thumb(273, 182, QImage::Format_RGB32);
        for (int y = 0; y < thumb.height(); ++y)
            for (int x = 0; x < thumb.width(); ++x) thumb.setPixel(x, y, qRgb((x * 7 + i * 20) & 255, y, (x ^ y) & 255));
        thumb.save(CHistoryStore::ThumbnailPath(entry));
        entries << entry;
    }
    return entries;
}

void BM_HistoryFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    CHistoryBrowser browser;
    browser.SetEntries(makeEntries(dir.path()), {});
    browser.Filter(CHistoryBrowser::kAllDays, 0);
    const QSize view = CHistoryBrowser::ViewSize({1920, 1080});
    CHistoryFrame frame(view);
    const float p = 6.0f;  // 11 thumbnails: entries 1 to 11 around entry 6
    frame.Render(browser, p, QPoint(view.width() / 2, view.height() / 2), 10.0f);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(frame.Render(browser, p, QPoint(view.width() / 2, view.height() / 2), 10.0f));
    const double frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                           double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["bucket_ms"] = CHistoryBrowser::QuantiseFrameTime(float(1.5 * frameMs));
    state.counters["view_w"] = view.width();
}
BENCHMARK(BM_HistoryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HistoryCacheFill(benchmark::State& state)
{
    QTemporaryDir dir;
    const QStringList entries = makeEntries(dir.path());
    CHistoryFrame frame(CHistoryBrowser::ViewSize({1920, 1080}));
    for (auto _ : state) {
        frame.ClearImageCache();
        for (int i = 0; i < 11; ++i) benchmark::DoNotOptimize(frame.AddImageToCache(CHistoryStore::ThumbnailPath(entries[i])));
    }
}
BENCHMARK(BM_HistoryCacheFill)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExposureDockUpdate(benchmark::State& state)
{
    constexpr int kWidth = 6000, kHeight = 4000, kExposures = 19;
    COptions::getInstance()->m_bPreviewBuffer = false;
    std::vector<unsigned short> picture(std::size_t(kWidth) * kHeight * 3);
    std::vector<unsigned short> weights(std::size_t(kWidth) * kHeight);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<unsigned short>(i * 2654435761u >> 16);
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = static_cast<unsigned short>(i * 40503u);
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    NoPrompt prompt;
    CExposureDock dock(session, prompt, "Belichtungsreihe");
    auto* series = new CExposureSeries(false);
    for (int i = 0; i < kExposures; ++i) {
        auto* e = new CExposure;
        e->SetFilePath(QString::asprintf("/photos/IMG_%04d.jpg", i + 1));
        // Every exposure shows the same picture; the dock draws each box's thumbnails anew.
        e->m_uiWidth = kWidth;
        e->m_uiHeight = kHeight;
        e->m_pusBuffer = picture.data();
        e->m_pusAutoWeight = weights.data();
        series->m_vExposures.append(e);
    }
    session.TakeSeries(series);
    for (auto _ : state) dock.UpdateDisplay(false);
    for (CExposure* e : series->m_vExposures) {
        e->m_pusBuffer = nullptr;  // the bench owns the pictures
        e->m_pusAutoWeight = nullptr;
    }
    session.Close();
    state.counters["exposures"] = kExposures;
}
BENCHMARK(BM_ExposureDockUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BrelvioInitResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
