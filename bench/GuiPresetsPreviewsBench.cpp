// Tile previews of the presets dock and one search keystroke: the tool behind
// bench/presetpreviews_vs_imagemagick.sh.
//
// With PRESET_BENCH_PICTURE set (a picture file, 24 megapixels in the script) the picture is loaded
// as a one-picture document, its preview picture (what every tile preview is scaled from) is written
// as a 16-bit TIFF to PRESET_BENCH_PREVIEW_OUT for the peer, and a shown dock of 30 tiles (the
// shipped presets, cycled as own copies) computes all its previews by its own timer steps. Printed:
// "preview picture: W x H", "previews: 30 in N ms, M with a picture" and "longest step: N ms".
// BM_SearchKeystroke: one keystroke in the search field of a shown dock with the shipped presets and
// 300 own presets that are all favourites (filtering and laying the tiles out).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CExposureLabel.h"
#include "CPresetFavourites.h"
#include "GuiBenchMain.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "HDRStartupFiles.h"
#include "IAddonPresets.h"
#include "IPrompt.h"
#include "MP_Engine.h"
#include "QLineEditExt.h"

namespace {

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

QString dataFolder() { return HDRStartupFiles::DataFolder(QCoreApplication::applicationDirPath()); }

// A per-user folder with `count` own presets copied in turn from the shipped ones; with favourites,
// every own preset is in the favourites list.
QString userFolder(QTemporaryDir& dir, int count, bool favourites)
{
    const QDir shipped(dataFolder() + "/settings");
    const QStringList files = shipped.entryList({"pp_v2_*.ini"}, QDir::Files, QDir::Name);
    const QString folder = dir.path() + "/";
    CPresetFavourites list(folder);
    for (int i = 0; i < count && !files.isEmpty(); ++i) {
        const QString path = folder + QString::asprintf("pp_vu_%06d.ini", i);
        QFile::copy(shipped.filePath(files[i % files.size()]), path);
        if (favourites) list.Add(path);
    }
    return folder;
}

std::unique_ptr<HDRPresetsDockWidget> makeDock(CDocumentSession& session, IPrompt& prompt, const QString& user)
{
    std::ostringstream lines;  // the construction's timing lines are not wanted here
    std::streambuf* old = std::cout.rdbuf(lines.rdbuf());
    auto dock = std::make_unique<HDRPresetsDockWidget>(session, prompt, "Voreinstellungen", nullptr, dataFolder(),
                                                       user, IAddonPresets::None());
    std::cout.rdbuf(old);
    dock->resize(312, 900);
    dock->show();
    QApplication::processEvents();
    return dock;
}

void BM_SearchKeystroke(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString user = userFolder(dir, 300, true);
    CDocumentSession session(user);
    NoPrompt prompt;
    auto dock = makeDock(session, prompt, user);
    int shown = 0;
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        dock->SearchLineEdit()->setText(longer ? "ka" : "k");  // one letter typed or taken back
        shown = int(std::count_if(dock->Tiles().cbegin(), dock->Tiles().cend(),
                                  [](const HDRPresetGroupBox* t) { return t->m_bFilterVisible; }));
    }
    state.counters["tiles"] = double(dock->Tiles().size());
    state.counters["shown"] = shown;
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3);

bool writePreview(const CExposureSeries& series, const std::string& path)
{
    const int w = int(series.m_uiPreviewWidth), h = int(series.m_uiPreviewHeight);
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
        const unsigned short* in = series.m_pusPreviewBuffer + std::size_t(y) * w * 3;
        for (int x = 0; x < w; ++x) row[x] = {in[3 * x], in[3 * x + 1], in[3 * x + 2]};
    }
    const bool saved = FreeImage_Save(FIF_TIFF, b, path.c_str(), TIFF_NONE) != 0;
    FreeImage_Unload(b);
    return saved;
}

// The previews of 30 tiles from the picture, step by step as the dock's timer runs them.
void previews(const QString& picture, const QString& previewOut)
{
    constexpr int kTiles = 30;
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    QTemporaryDir dir;
    const int shipped = int(QDir(dataFolder() + "/settings").entryList({"pp_v2_*.ini"}, QDir::Files).size());
    const QString user = userFolder(dir, kTiles - shipped, false);
    CDocumentSession session(user);
    if (session.LoadFiles({picture}) <= 0 || !session.Merge(true) || !session.Series()->m_pusPreviewBuffer) {
        std::printf("cannot load %s\n", qPrintable(picture));
        return;
    }
    const CExposureSeries& series = *session.Series();
    std::printf("picture: %u x %u; preview picture: %u x %u\n", series.m_uiWidth, series.m_uiHeight,
                series.m_uiPreviewWidth, series.m_uiPreviewHeight);
    if (!previewOut.isEmpty() && !writePreview(series, previewOut.toStdString()))
        std::printf("cannot write %s\n", qPrintable(previewOut));
    NoPrompt prompt;
    auto dock = makeDock(session, prompt, user);
    dock->PreviewTimer().stop();  // the steps are driven here, back to back
    const auto done = [&dock] {
        return int(std::count_if(dock->Tiles().cbegin(), dock->Tiles().cend(),
                                 [](const HDRPresetGroupBox* t) { return t->m_bPreviewCalculated; }));
    };
    QElapsedTimer total;
    total.start();
    double longest = 0;
    while (done() < int(dock->Tiles().size())) {
        QElapsedTimer step;
        step.start();
        dock->createOnePreview();
        longest = std::max(longest, step.nsecsElapsed() / 1e6);
    }
    const double ms = total.nsecsElapsed() / 1e6;
    const int pictures = int(std::count_if(dock->Tiles().cbegin(), dock->Tiles().cend(), [](HDRPresetGroupBox* t) {
        return !t->PreviewLabel()->pixmap().isNull();
    }));
    std::printf("previews: %d in %.1f ms, %d with a picture\n", done(), ms, pictures);
    std::printf("longest step: %.1f ms\n", longest);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv, [] {
        const QString picture = qEnvironmentVariable("PRESET_BENCH_PICTURE");
        if (!picture.isEmpty()) previews(picture, qEnvironmentVariable("PRESET_BENCH_PREVIEW_OUT"));
    });
}
