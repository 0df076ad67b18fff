// The batch window's scan of a folder, offscreen: listing, decoding in load waves (large pictures
// shrunk to about 10.8 megapixels) and the automatic grouping into series, timed from the choice of
// the folder until the last image is placed. Run by bench/batch_scan_vs_imagemagick.sh:
//   bench_GuiBatchScanBench --scan FOLDER
// prints "scan_ms <ms>", "series <n>" and "images <n>";
//   bench_GuiBatchScanBench --decode FILE...
// prints the mean time of one file's fast decode alone ("decode_ms") and of the whole decoding for
// the grouping with its shrink ("grouping_decode_ms") and of the conversion of the shrunk picture into
// the grouping's exposure ("prepare_ms", the GUI thread's share), one file after another.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <string>

#include <FreeImage.h>

#include "CBatchGrouping.h"
#include "CDocumentSession.h"
#include "CExposureBatch.h"
#include "CLoadThread.h"
#include "CExposureSeries.h"
#include "HDRBatchWindow.h"
#include "IPrompt.h"
#include "MP_Engine.h"
#include "ResourcesInit.h"

namespace {

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

int scanMode(const QString& folder)
{
    QTemporaryDir settings;
    CDocumentSession session(settings.path() + "/");
    NoPrompt prompt;
    HDRBatchWindow window(session, prompt, nullptr, {});
    QElapsedTimer clock;
    clock.start();
    window.SourcePathLineEdit()->setText(folder);
    while (window.IsLoadingImages()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    int images = 0;
    for (const HDRBatchExposureWidget* w : window.SeriesWidgets())
        if (w && w->Series()) images += w->Series()->Count();
    std::printf("scan_ms %.1f\nseries %d\nimages %d\n", ms, int(window.SeriesWidgets().size()), images);
    return 0;
}

int decodeMode(int argc, char** argv)
{
    double decodeMs = 0.0, groupingMs = 0.0, prepareMs = 0.0;
    const int n = argc - 2;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QElapsedTimer clock;
        clock.start();
        FIBITMAP* plain = CLoadThread::LoadChecked(CLoadThread::ReadableFormat(path), path, JPEG_FAST);
        decodeMs += double(clock.nsecsElapsed()) / 1e6;
        if (plain) FreeImage_Unload(plain);
        clock.restart();
        FIBITMAP* bitmap = CBatchGrouping::DecodeForGrouping(path, false);
        groupingMs += double(clock.nsecsElapsed()) / 1e6;
        if (!bitmap) return 1;
        clock.restart();
        CExposureBatch exposure;
        if (!exposure.Load(path, bitmap) || !exposure.Prepare(bitmap, -1.0f)) return 1;
        prepareMs += double(clock.nsecsElapsed()) / 1e6;
        CBatchGrouping::ReleaseBitmap(bitmap);
    }
    std::printf("decode_ms %.1f\ngrouping_decode_ms %.1f\nprepare_ms %.1f\n", decodeMs / n, groupingMs / n,
                prepareMs / n);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BrelvioInitResources();
    MP_UI_Init("", QThread::idealThreadCount());
    if (argc == 3 && std::string(argv[1]) == "--scan") return scanMode(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && std::string(argv[1]) == "--decode") return decodeMode(argc, argv);
    std::fprintf(stderr, "usage: %s --scan FOLDER | --decode FILE...\n", argv[0]);
    return 2;
}
