// The batch run without a screen: the batch window's own classes on Qt's offscreen platform, a
// folder in and the merged, post-processed (or 32-bit) files out. Serves the end-to-end test of the
// batch run and bench/batch_run_vs_enfuse.sh.
//
//   brelvio_batch_driver --source DIR --target DIR [--format ENDING] [--hdr32] [--grouping N]
//                        [--preset FILE]
// ENDING is one of the window's target formats (".jpg" by default, ".exr" for --hdr32); N the images
// per series (0, the default, groups automatically); FILE a preset file (default the program's
// "natuerlich" preset; without post-processing in 32-bit mode). Prints "series <n>", one line
// "wrote <file>" or "failed <title>" per processed series, the run's end line, and "scan_ms <ms>"
// and "run_ms <ms>". Exit code 0 when every checked series was written, 1 otherwise, 2 for bad use.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineSession.h"
#include "COptions.h"
#include "CPostProcessing.h"
#include "HDRBatchWindow.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "IPrompt.h"
#include "ResourcesInit.h"

namespace {

// Nothing is asked: the folders come from the command line.
class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

int usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s --source DIR --target DIR [--format ENDING] [--hdr32] [--grouping N] [--preset FILE]\n",
                 program);
    return 2;
}

void waitFor(const std::function<bool()>& done)
{
    while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString source, target, ending, preset = QStringLiteral(BRELVIO_DATA_DIR "/settings/pp_v2_0_natuerlich.ini");
    int grouping = 0;
    bool hdr32 = false;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool value = i + 1 < args.size();
        if (a == "--source" && value)
            source = QFileInfo(args[++i]).absoluteFilePath();
        else if (a == "--target" && value)
            target = QFileInfo(args[++i]).absoluteFilePath();
        else if (a == "--format" && value)
            ending = args[++i];
        else if (a == "--grouping" && value)
            grouping = args[++i].toInt();
        else if (a == "--preset" && value)
            preset = args[++i];
        else if (a == "--hdr32")
            hdr32 = true;
        else
            return usage(argv[0]);
    }
    if (source.isEmpty() || target.isEmpty() || grouping < 0 || grouping > 9) return usage(argv[0]);
    if (ending.isEmpty()) ending = hdr32 ? QStringLiteral(".exr") : QStringLiteral(".jpg");
    for (const QString& folder : {source, target})
        if (!QFileInfo(folder).isDir()) {
            std::fprintf(stderr, "not a folder: %s\n", qPrintable(folder));
            return 2;
        }

    BrelvioInitResources();
    CEngineSession::Start(QStringLiteral(BRELVIO_DATA_DIR "/textures/"), QThread::idealThreadCount());
    COptions::getInstance()->init();
    HDRProgressThread::InstallAsProgressSink();

    QTemporaryDir settings;
    CDocumentSession session(settings.path() + "/");
    NoPrompt prompt;
    HDRBatchWindow window(session, prompt, nullptr, {});
    if (!hdr32) {
        auto pp = std::make_shared<CPostProcessing>();
        pp->SetSettingsPath(preset);
        pp->FromSettings();
        if (pp->m_vOperators.isEmpty()) {
            std::fprintf(stderr, "no preset read from %s\n", qPrintable(preset));
            return 2;
        }
        window.SetRunPreset(pp);
    }
    window.setWindowMode(0);
    window.setHDRMode(hdr32 ? 1 : 0);
    // The window's show steps without a window on the screen: no previews are drawn.
    window.DoShowBatchWindowActions();
    window.MatchModeComboBox()->setCurrentIndex(grouping);
    window.TargetPathLineEdit()->setText(target);
    const int format = window.FormatComboBox()->findData(ending);
    if (format < 0) {
        std::fprintf(stderr, "unknown target format %s\n", qPrintable(ending));
        return 2;
    }
    window.FormatComboBox()->setCurrentIndex(format);

    // A run that reported an error waits for Continue at its end.
    QTimer continueClicker;
    QObject::connect(&continueClicker, &QTimer::timeout, [] {
        HDRProgressThread* live = HDRProgressThread::Live();
        if (live && live->m_pProgressWindow && live->m_pProgressWindow->ContinueButton()->isVisible())
            live->m_pProgressWindow->ContinueButton()->click();
    });
    continueClicker.start(50);

    QElapsedTimer clock;
    clock.start();
    window.SourcePathLineEdit()->setText(source);
    waitFor([&] { return !window.IsLoadingImages() && window.PreviewsFinished(); });
    const double scanMs = double(clock.nsecsElapsed()) / 1e6;
    const int series = window.getNumVisibleBatchExposures();
    std::printf("series %d\n", series);
    std::fflush(stdout);
    if (series == 0) return 1;

    clock.restart();
    window.startClicked();
    waitFor([&] { return !window.StartRequested() && !window.ProcessThread() && !window.ProgressScope(); });
    const double runMs = double(clock.nsecsElapsed()) / 1e6;
    const SBatchRunReport& report = window.LastRunReport();
    for (const SBatchSeriesReport& s : report.series) {
        if (s.outcome == EBatchOutcome::eWritten)
            std::printf("wrote %s\n", qPrintable(target + "/" + s.fileName));
        else
            std::printf("failed %s: %s\n", qPrintable(s.title), qPrintable(CBatchRun::FailureText(s.outcome)));
    }
    std::printf("%s\nscan_ms %.1f\nrun_ms %.1f\n", qPrintable(CBatchRun::EndText(report)), scanMs, runMs);
    window.DoLeaveBatchWindowActions();
    const int failed = report.Failed();
    CEngineSession::Release();
    return failed == 0 && report.Written() > 0 ? 0 : 1;
}
