// The preset gallery: the tool behind bench/gallery_vs_imagemagick.sh, and the page on its own.
//
// With GALLERY_BENCH_PICTURE set (a picture file, 24 megapixels in the script) the picture is loaded as
// a one-picture document in preview mode, its preview picture is written as a 16-bit TIFF to
// GALLERY_BENCH_PREVIEW_OUT for the peer, and a gallery of 12 presets (the shipped presets, cycled as
// own copies) is written below GALLERY_BENCH_OUT, each preset made current and computed as the main
// window does. Printed: "result picture: W x H", "gallery: N pictures in T ms, J ms writing JPEGs".
// BM_GalleryPage: the page of 500 pictures with names that need escaping.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CJpegImageWriter.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CPresetGallery.h"
#include "CPostProcessing.h"
#include "CPresetGalleryPage.h"
#include "GuiBenchMain.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "HDRStartupFiles.h"
#include "IAddonPresets.h"
#include "IPrompt.h"
#include "MP_Engine.h"

namespace {

// Answers every question with its last button and the folder dialog with one folder.
class FolderPrompt : public IPrompt {
public:
    explicit FolderPrompt(QString folder) : m_sFolder(std::move(folder)) {}
    int Ask(const SQuestion& q) override { return int(q.buttons.size()) - 1; }
    QStringList AskFiles(const SFileQuestion&, QString*) override { return {m_sFolder}; }

private:
    QString m_sFolder;
};

// The JPEG writer with a stopwatch.
class TimedWriter : public IImageWriter {
public:
    explicit TimedWriter(IImageWriter& writer) : m_writer(writer) {}
    bool SaveImageFile(const QString& path, const unsigned short* buffer, int quality, int width,
                       int height) override
    {
        QElapsedTimer t;
        t.start();
        const bool ok = m_writer.SaveImageFile(path, buffer, quality, width, height);
        ms += t.nsecsElapsed() / 1e6;
        ++written;
        return ok;
    }
    double ms = 0;
    int written = 0;

private:
    IImageWriter& m_writer;
};

void BM_GalleryPage(benchmark::State& state)
{
    CPresetGalleryPage::SContent c;
    c.title = "Brelvio 5";
    c.category = CPresetGalleryPage::CategoryName("Alle <&>");
    c.cameraModel = "EOS \"R5\"";
    c.iso = 100;
    for (int i = 0; i < 500; ++i) c.imageNames << CPresetGalleryPage::ImageName(i, QString("Preset %1 <&> 50%").arg(i));
    std::size_t bytes = 0;
    for (auto _ : state) bytes = CPresetGalleryPage::Html(c).size();
    state.counters["chars"] = double(bytes);
}
BENCHMARK(BM_GalleryPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

QString dataFolder() { return HDRStartupFiles::DataFolder(QCoreApplication::applicationDirPath()); }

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

void gallery(const QString& picture, const QString& previewOut, const QString& out)
{
    constexpr int kPresets = 12;
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    COptions::getInstance()->m_bPreviewBuffer = true;
    QTemporaryDir dir;
    const QDir shipped(dataFolder() + "/settings");
    const QStringList files = shipped.entryList({"pp_v2_*.ini"}, QDir::Files, QDir::Name);
    const QString user = dir.path() + "/";
    for (int i = 0; i < kPresets - int(files.size()) && !files.isEmpty(); ++i)
        QFile::copy(shipped.filePath(files[i % files.size()]), user + QString::asprintf("pp_vu_%06d.ini", i));
    CDocumentSession session(user);
    if (session.LoadFiles({picture}) <= 0 || !session.Merge(true) || !session.Series()->m_pusPreviewBuffer) {
        std::printf("cannot load %s\n", qPrintable(picture));
        return;
    }
    if (!previewOut.isEmpty() && !writePreview(*session.Series(), previewOut.toStdString()))
        std::printf("cannot write %s\n", qPrintable(previewOut));
    session.Options().m_bAutoSafeBox = false;
    FolderPrompt prompt(out);
    std::ostringstream lines;  // the dock's construction lines are not wanted here
    std::streambuf* old = std::cout.rdbuf(lines.rdbuf());
    HDRPresetsDockWidget dock(session, prompt, "Voreinstellungen", nullptr, dataFolder(), user, IAddonPresets::None());
    std::cout.rdbuf(old);
    // The main window's part: the preset made current is computed.
    QObject::connect(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     [&session](CPostProcessing* p, HDRPresetGroupBox*) {
                         session.ApplyPreset(p, CDocumentSession::ERun::eFullSize, QSize());
                     });
    CJpegImageWriter jpeg(session.Options(), prompt);
    TimedWriter writer(jpeg);
    CPresetGallery::SHooks hooks;
    hooks.previewMode = [] { return true; };
    hooks.openUrl = [](const QUrl&) {};
    QElapsedTimer t;
    t.start();
    const QString page = CPresetGallery(session, prompt, dock, writer, hooks).Run();
    const double ms = t.nsecsElapsed() / 1e6;
    int w = 0, h = 0;
    session.ResultBuffer(false, &w, &h);
    std::printf("result picture: %d x %d\n", w, h);
    std::printf("gallery: %d pictures in %.1f ms, %.1f ms writing JPEGs%s\n", writer.written, ms, writer.ms,
                page.isEmpty() ? " (no page)" : "");
}

}  // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv, [] {
        const QString picture = qEnvironmentVariable("GALLERY_BENCH_PICTURE");
        if (!picture.isEmpty())
            gallery(picture, qEnvironmentVariable("GALLERY_BENCH_PREVIEW_OUT"), qEnvironmentVariable("GALLERY_BENCH_OUT"));
    });
}
