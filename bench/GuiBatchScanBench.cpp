// The batch window's scan of a folder, offscreen: listing, decoding in load waves (large pictures
// shrunk to about 10.8 megapixels) and the automatic grouping into series, timed from the choice of
// the folder until the last image is placed. Run by bench/batch_scan_vs_imagemagick.sh:
//   bench_GuiBatchScanBench --scan FOLDER
// prints "scan_ms <ms>", "series <n>" and "images <n>".
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <string>

#include "CDocumentSession.h"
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

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BrelvioInitResources();
    MP_UI_Init("", QThread::idealThreadCount());
    if (argc == 3 && std::string(argv[1]) == "--scan") return scanMode(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: %s --scan FOLDER\n", argv[0]);
    return 2;
}
