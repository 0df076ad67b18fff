// The batch window's previews and run offscreen: the start waits for the previews and asks for the
// folders it lacks, the run processes the checked series from the top with its progress lines,
// hides every series and resets the window, the engine steps of each series, numbered names in both
// modes, cancel, edits made after the start, series that fail (files gone, target gone, no memory)
// reported by name while the run goes on, and the series browser's hand-back.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "BatchFolders.h"
#include "BatchWindowParts.h"
#include "ContinueClicker.h"
#include "CBatchEngineMode.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "CSeriesWindowsLink.h"
#include "HDRBatchPreviewsThread.h"
#include "HDRBatchProcessThread.h"
#include "HDRBatchWindow.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "IPostProcessingControls.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutMs = 180000;

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

struct BatchRun {
    TestSupport::TempDir settings, source, target, presetDir;
    CDocumentSession session{q(settings.path()) + "/"};
    ScriptedPrompt prompt;
    bool engine = [] {
        BrelvioInitResources();
        ModelTest::InitEngine();
        return true;
    }();
    ModelTest::ScopedWindowSettings windowSettings{ModelTest::PlainLoadOptions()};
    HDRBatchWindow window{session, prompt, nullptr, {}};
    // A run that reported an error waits for Continue at its end.
    ContinueClicker clicker;
    QString& errorLog = clicker.log;

    BatchRun()
    {
        window.SetRunPreset(BatchWindowTest::NegativePreset(presetDir.path()));
        window.setWindowMode(0);
        window.setHDRMode(0);
        testing::internal::CaptureStdout();
        window.show();
        testing::internal::GetCapturedStdout();
    }
    ~BatchRun()
    {
        if (window.isVisible()) window.reject();
        HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
    }

    // n single pictures "img<k>.jpg" in the source folder, each a series of its own.
    void WritePictures(int n)
    {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(BatchFolders::WriteJpeg(source.path() / ("img" + std::to_string(k) + ".jpg"), 640, 520,
                                                unsigned(k + 1)));
    }
    // Scans the folder (one series per picture) and waits for the previews.
    void Scan(const QString& folder)
    {
        window.MatchModeComboBox()->setCurrentIndex(1);
        testing::internal::CaptureStdout();
        window.SourcePathLineEdit()->setText(folder);
        WaitReady();
        testing::internal::GetCapturedStdout();
    }
    void WaitReady()
    {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window.IsLoadingImages() && window.PreviewsFinished(); }, kTimeoutMs));
    }
    void Target(const QString& folder, const QString& ending = ".jpg")
    {
        window.TargetPathLineEdit()->setText(folder);
        window.FormatComboBox()->setCurrentIndex(window.FormatComboBox()->findData(ending));
        ASSERT_GE(window.FormatComboBox()->currentIndex(), 0) << ending.toStdString();
    }
    // Presses Start; onSeries runs on the GUI thread while the worker waits, as each checked series
    // begins (from the second on at the latest). Returns when the run has ended.
    void Start(std::function<void(int)> onSeries = {})
    {
        testing::internal::CaptureStdout();
        // Set before the worker starts, read by it: the connection's function captures nothing the GUI
        // thread writes once the worker runs.
        s_pCurrent = this;
        m_onSeries = std::move(onSeries);
        window.startClicked();
        if (m_onSeries && window.ProcessThread())
            QObject::connect(
                window.ProcessThread(), &HDRBatchProcessThread::seriesStarted, &window,
                [](quint32 index) {
                    s_pCurrent->OnGuiThreadWhileTheWorkerWaits([index] { s_pCurrent->m_onSeries(int(index)); });
                },
                Qt::DirectConnection);
        WaitEnd();
        testing::internal::GetCapturedStdout();
        s_pCurrent = nullptr;
    }
    static inline BatchRun* s_pCurrent = nullptr;
    std::function<void(int)> m_onSeries;
    // Called on the worker: runs f on the GUI thread and returns when it has run. What a blocking queued
    // connection does, with the hand-over in std::mutex terms, which the race detector sees (Qt's semaphore
    // it does not): the worker holds the mutex until it waits, f runs under it.
    void OnGuiThreadWhileTheWorkerWaits(const std::function<void()>& f)
    {
        std::mutex mutex;
        std::condition_variable ran;
        bool done = false;
        std::unique_lock<std::mutex> lock(mutex);
        QMetaObject::invokeMethod(
            &window,
            [&] {
                const std::lock_guard<std::mutex> guard(mutex);
                f();
                done = true;
                ran.notify_one();
            },
            Qt::QueuedConnection);
        ran.wait(lock, [&] { return done; });
    }
    void WaitEnd()
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !window.StartRequested() && !window.ProcessThread() && !window.ProgressScope(); },
            kTimeoutMs));
    }
    // The titles of the series slots, index 0 (the bottom of the list) first.
    std::vector<QString> Titles() const
    {
        std::vector<QString> titles;
        for (const HDRBatchExposureWidget* w : window.SeriesWidgets()) titles.push_back(w ? w->title() : QString());
        return titles;
    }
    bool Written(const QString& name) const { return fs::exists(target.path() / name.toStdString()); }
    static QSize PictureSize(const fs::path& file)
    {
        const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(file.string().c_str(), 0);
        FIBITMAP* bitmap = FreeImage_Load(fif, file.string().c_str(), 0);
        if (!bitmap) return {};
        const QSize size(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
        FreeImage_Unload(bitmap);
        return size;
    }
    int Messages(const QString& line) const
    {
        int n = 0;
        for (const QString& m : window.LastRunReport().messages) n += m == line ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(HDRBatchWindowRun, StartWhilePreviewsRunWaitsWithStarteAndRunsAfterTheLastPreview)
{
    BatchRun r;
    r.WritePictures(2);
    r.Scan(q(r.source.path()));
    r.Target(q(r.target.path()));
    ASSERT_EQ(r.window.SeriesWidgets().size(), 2);
    const std::vector<QString> titles = r.Titles();

    // New previews are under way (as after an edit of the grouping): Start waits for them.
    r.window.startPreviewCalculation(-1, -1, true);
    ASSERT_NE(r.window.PreviewsThread(), nullptr);
    r.window.startClicked();
    EXPECT_TRUE(r.window.StartRequested());
    EXPECT_EQ(r.window.ProcessThread(), nullptr);
    EXPECT_FALSE(r.window.StartButton()->isEnabled());
    EXPECT_EQ(r.window.StartButton()->text(), "starte...");

    EXPECT_TRUE(QTest::qWaitFor([&] { return r.window.ProcessThread() != nullptr; }, kTimeoutMs));
    EXPECT_TRUE(r.window.PreviewsFinished()) << "the run begins only after the last preview";
    r.WaitEnd();
    for (const QString& t : titles) EXPECT_TRUE(r.Written(t + ".jpg")) << t.toStdString();
    EXPECT_TRUE(r.window.StartButton()->isEnabled());
    EXPECT_EQ(r.window.StartButton()->text(), "Starten");
    EXPECT_FALSE(r.window.StartRequested());
}

TEST(HDRBatchWindowRun, RequestsOfAStoppedPreviewThreadAndEmptiedSlotsAreSkippedByPreviewsAndTheRun)
{
    BatchRun r;
    r.WritePictures(3);
    r.Scan(q(r.source.path()));
    r.Target(q(r.target.path()));
    ASSERT_EQ(r.window.SeriesWidgets().size(), 3);
    const std::vector<QString> titles = r.Titles();
    // A slot emptied (as the resort run leaves them), then requests for it and past the end.
    r.window.removeBatchExposure(1);
    EXPECT_EQ(r.window.SeriesWidgets()[1], nullptr);
    EXPECT_EQ(r.window.SeriesGroupBox()->title(), "Belichtungsreihen: 2");
    r.window.calculatePreview(1);
    r.window.calculatePreview(7);
    // A preview thread stopped at once: what it posted before the stop changes nothing.
    r.window.startPreviewCalculation(-1, -1, true);
    r.window.stopPreviewCalculation();
    EXPECT_FALSE(r.window.PreviewsFinished());
    r.window.startPreviewCalculation(-1, -1, true);
    r.WaitReady();
    r.Start();
    const SBatchRunReport& report = r.window.LastRunReport();
    ASSERT_EQ(report.series.size(), 2);
    EXPECT_EQ(report.series[0].fileName, titles[2] + ".jpg");
    EXPECT_EQ(report.series[1].fileName, titles[0] + ".jpg");
    EXPECT_EQ(report.passed, QVector<int>({2, 1, 0}));
    EXPECT_EQ(report.messages.last(), "Stapelverarbeitung beendet: 2 gespeichert, 0 fehlgeschlagen");
}

TEST(HDRBatchWindowRun, TheEndKeepsTheLogOfEveryWrittenFileWithItsSeriesAndTheStatusSaysWhere)
{
    BatchRun r;
    r.WritePictures(2);
    r.Scan(q(r.source.path()));
    r.Target(q(r.target.path()));
    const std::vector<QString> titles = r.Titles();
    ASSERT_EQ(titles.size(), 2u);
    // A name taken: the bottom series is written as "<title>_0.jpg".
    ASSERT_TRUE(BatchFolders::WriteJpeg(r.target.path() / (titles[0] + ".jpg").toStdString(), 64, 64, 9));
    r.Start();
    ASSERT_EQ(r.window.LastRunReport().Written(), 2);
    // Without an error the progress window waited for Continue with its log, which names each file.
    const QString target = q(r.target.path());
    for (const auto& [title, file] : {std::pair{titles[1], titles[1] + ".jpg"}, {titles[0], titles[0] + "_0.jpg"}}) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_TRUE(r.Written(file));
        EXPECT_TRUE(r.errorLog.contains(title + ": " + target + "/" + file)) << r.errorLog.toStdString();
    }
    EXPECT_FALSE(r.errorLog.contains("Es ist ein Fehler aufgetreten")) << r.errorLog.toStdString();
    // The window is reset for the next run, and says what this one did.
    EXPECT_TRUE(r.window.SourcePathLineEdit()->text().isEmpty());
    EXPECT_EQ(r.window.StatusLabel()->text(),
              "Stapelverarbeitung beendet: 2 gespeichert, 0 fehlgeschlagen - " + target);
}

TEST(HDRBatchWindowRun, StartWithoutAScannedFolderAsksForTheSourceAndAnUnusableTargetForTheTarget)
{
    BatchRun r;
    r.WritePictures(1);
    r.Target(q(r.target.path()));
    // No folder scanned: the source chooser; its folder is scanned and the run follows the previews.
    r.prompt.files.push_back({q(r.source.path())});
    r.window.MatchModeComboBox()->setCurrentIndex(1);
    r.Start();
    ASSERT_EQ(r.prompt.fileAsked.size(), 1u);
    EXPECT_EQ(r.prompt.fileAsked[0].title, "Quellpfad auswählen");
    EXPECT_EQ(r.window.LastRunReport().Written(), 1);
    EXPECT_TRUE(r.Written("img0.jpg"));

    // The source chooser cancelled: nothing runs.
    r.prompt.fileAsked.clear();
    r.window.startClicked();
    EXPECT_EQ(r.prompt.fileAsked.size(), 1u);
    EXPECT_EQ(r.window.ProcessThread(), nullptr);
    EXPECT_FALSE(r.window.StartRequested());

    // A relative or missing target: the target chooser; still unusable after it, nothing runs.
    for (const QString& target : QStringList{QString("relative/folder"), q(r.target.path() / "missing")}) {
        r.Scan(q(r.source.path()));
        r.window.TargetPathLineEdit()->setText(target);
        r.prompt.fileAsked.clear();
        r.window.startClicked();
        ASSERT_EQ(r.prompt.fileAsked.size(), 1u) << target.toStdString();
        EXPECT_EQ(r.prompt.fileAsked[0].title, "Zielpfad auswählen");
        EXPECT_EQ(r.window.ProcessThread(), nullptr);
        EXPECT_EQ(r.window.ProgressScope(), nullptr);
        EXPECT_FALSE(r.window.StartRequested());
    }
}

TEST(HDRBatchWindowRun, TheCheckedSeriesRunFromTheTopWithTheirCountsAndEveryOneIsHiddenAfterwards)
{
    BatchRun r;
    r.WritePictures(4);
    r.Scan(q(r.source.path()));
    r.Target(q(r.target.path()));
    ASSERT_EQ(r.window.SeriesWidgets().size(), 4);
    const std::vector<QString> titles = r.Titles();
    // The second from the top is unchecked.
    r.window.SeriesWidgets()[2]->setChecked(false);
    // The store's luminance sliders count, not the engine's weights as they stand at the start.
    float before[3];
    MP_UI_GetLuminanzConvRGB(&before[0], &before[1], &before[2]);
    r.session.Options().SetLuminanceRGBSliderValues(0.5f, 0.3f, 0.2f);
    float expected[3];
    MP_UI_GetLuminanzConvRGB(&expected[0], &expected[1], &expected[2]);
    COptionsStore::ApplyLuminanceSliders({10, 10, 80});

    std::vector<int> hiddenWhenStarted;
    r.Start([&](int index) {
        // Each series the run has passed is hidden before the next begins.
        if (index == 0) {
            for (int i = 1; i < 4; ++i) hiddenWhenStarted.push_back(r.window.SeriesWidgets()[i]->isHidden() ? i : -1);
        }
    });

    const SBatchRunReport& report = r.window.LastRunReport();
    ASSERT_EQ(report.series.size(), 3);
    const int order[] = {3, 1, 0};
    for (int k = 0; k < 3; ++k) {
        const SBatchSeriesReport& s = report.series[k];
        EXPECT_EQ(s.index, order[k]);
        EXPECT_EQ(s.outcome, EBatchOutcome::eWritten);
        EXPECT_EQ(s.fileName, titles[std::size_t(order[k])] + ".jpg");
        EXPECT_EQ(BatchRun::PictureSize(r.target.path() / s.fileName.toStdString()), QSize(640, 520));
        // The engine per series: the counter one higher, a seed of its own, the store's weights.
        EXPECT_EQ(s.animationCount, float(k + 1));
        if (k > 0) EXPECT_NE(s.randomSeed, report.series[k - 1].randomSeed);
        for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(s.luminance[std::size_t(c)], expected[c]);
    }
    EXPECT_FALSE(r.Written(titles[2] + ".jpg"));
    // "%1/%2 " with 1 and 3, 2 and 3, 3 and 3, each followed by "abgeschlossen" (and maybe an estimate).
    QStringList counts;
    for (const QString& m : report.messages)
        if (m.contains("abgeschlossen")) counts << m.section(" - ", 0, 0);
    EXPECT_EQ(counts, QStringList({"1/3 abgeschlossen", "2/3 abgeschlossen", "3/3 abgeschlossen"}));
    EXPECT_EQ(report.messages.last(), "Stapelverarbeitung beendet: 3 gespeichert, 0 fehlgeschlagen");
    // Every series was handed back to be hidden, checked or not, top first.
    EXPECT_EQ(report.passed, QVector<int>({3, 2, 1, 0}));
    EXPECT_EQ(hiddenWhenStarted, std::vector<int>({1, 2, 3}));
    EXPECT_FALSE(report.cancelled);
    // Back at the defaults: empty list and fields, the JPEG format, Start enabled.
    EXPECT_TRUE(r.window.SeriesWidgets().isEmpty());
    EXPECT_TRUE(r.window.SourcePathLineEdit()->text().isEmpty());
    EXPECT_TRUE(r.window.TargetPathLineEdit()->text().isEmpty());
    EXPECT_EQ(r.window.FormatComboBox()->currentData().toString(), ".jpg");
    EXPECT_EQ(r.window.StartButton()->text(), "Starten");
    EXPECT_TRUE(r.window.StartButton()->isEnabled());
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
    MP_UI_SetLuminanzConvRGB(before[0], before[1], before[2]);
}

TEST(HDRBatchWindowRun, ExistingFilesAreNeverReplacedInEitherModeTheNamesAreNumberedFromZero)
{
    for (int hdrMode : {0, 1}) {
        BatchRun r;
        r.window.setHDRMode(hdrMode);
        r.WritePictures(1);
        const QString ending = hdrMode == 0 ? ".jpg" : ".exr";
        std::vector<QString> written;
        for (int round = 0; round < 3; ++round) {
            r.Scan(q(r.source.path()));
            r.Target(q(r.target.path()), ending);
            r.Start();
            ASSERT_EQ(r.window.LastRunReport().series.size(), 1) << hdrMode;
            written.push_back(r.window.LastRunReport().series[0].fileName);
        }
        EXPECT_EQ(written, std::vector<QString>({"img0" + ending, "img0_0" + ending, "img0_1" + ending})) << hdrMode;
        for (const QString& name : written) {
            const fs::path file = r.target.path() / name.toStdString();
            EXPECT_EQ(BatchRun::PictureSize(file), QSize(640, 520)) << name.toStdString();
            if (hdrMode == 1) {
                FIBITMAP* bitmap = FreeImage_Load(FIF_EXR, file.string().c_str(), 0);
                ASSERT_NE(bitmap, nullptr);
                const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
                EXPECT_TRUE(type == FIT_RGBF || type == FIT_RGBAF) << int(type);
                FreeImage_Unload(bitmap);
            }
        }
    }
}

namespace {

// The post-processing dock's optimizer panel with all five switches on or off.
class OptimizerSwitches : public QObject, public IPostProcessingControls {
public:
    bool on = false;
    IPostProcessingEnvironment::OptimizerState ControlsOptimizerState() const override
    {
        IPostProcessingEnvironment::OptimizerState state;
        for (bool& enabled : state.enabled) enabled = on;
        return state;
    }
};

// The 24-bit pixels of a written picture, row by row.
std::vector<unsigned char> Pixels(const fs::path& file)
{
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(file.string().c_str(), 0), file.string().c_str(), 0);
    if (!bitmap) return {};
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
    FreeImage_Unload(bitmap);
    if (!rgb) return {};
    std::vector<unsigned char> pixels;
    for (unsigned y = 0; y < FreeImage_GetHeight(rgb); ++y) {
        const BYTE* row = FreeImage_GetScanLine(rgb, int(y));
        pixels.insert(pixels.end(), row, row + FreeImage_GetWidth(rgb) * 3);
    }
    FreeImage_Unload(rgb);
    return pixels;
}

}  // namespace

TEST(HDRBatchWindowRun, TheOptimizerSwitchesReachTheRunAsTheyAreAtItsStart)
{
    // The check box "automatic optimisation" switches the dock's optimizers, mostly after the previews.
    OptimizerSwitches dock;
    CSeriesWindowsLink link({}, nullptr);
    link.SetControls(&dock, nullptr);
    BatchRun r;
    r.WritePictures(1);
    std::map<std::string, std::vector<unsigned char>> pictures;
    for (const auto& [name, onAtScan, onAtStart] :
         {std::tuple{"off", false, false}, std::tuple{"on", true, true}, std::tuple{"on after the scan", false, true},
          std::tuple{"off after the scan", true, false}}) {
        dock.on = onAtScan;
        r.Scan(q(r.source.path()));
        dock.on = onAtStart;
        r.Target(q(r.target.path()), ".png");
        r.Start();
        ASSERT_EQ(r.window.LastRunReport().series.size(), 1) << name;
        pictures[name] = Pixels(r.target.path() / r.window.LastRunReport().series[0].fileName.toStdString());
        ASSERT_FALSE(pictures[name].empty()) << name;
    }
    EXPECT_TRUE(pictures["on"] != pictures["off"]) << "the optimizers change the picture";
    EXPECT_TRUE(pictures["on after the scan"] == pictures["on"]);
    EXPECT_TRUE(pictures["off after the scan"] == pictures["off"]);
}

TEST(HDRBatchWindowRun, CancelDuringTheThirdOfFiveWritesTheThirdAndLeavesTheRestAndClosesTheScope)
{
    BatchRun r;
    r.WritePictures(5);
    r.Scan(q(r.source.path()));
    r.Target(q(r.target.path()));
    const std::vector<QString> titles = r.Titles();
    QString logAtCancel;
    // By index (the run goes from the top, 4, 3, 2): the connection may come after the first series began.
    r.Start([&](int index) {
        if (index != 2) return;
        r.window.progressCancelRequested();
        r.window.progressCancelRequested();  // a second click says nothing more
        logAtCancel = r.window.ProgressScope()->m_pProgressWindow->Log()->toPlainText();
    });
    EXPECT_EQ(logAtCancel.count("Wird abgebrochen"), 1) << logAtCancel.toStdString();
    const SBatchRunReport& report = r.window.LastRunReport();
    EXPECT_TRUE(report.cancelled);
    ASSERT_EQ(report.series.size(), 3);
    EXPECT_EQ(report.passed, QVector<int>({4, 3, 2}));
    for (int i = 4; i >= 2; --i) EXPECT_TRUE(r.Written(titles[std::size_t(i)] + ".jpg")) << i;
    for (int i = 1; i >= 0; --i) EXPECT_FALSE(r.Written(titles[std::size_t(i)] + ".jpg")) << i;
    EXPECT_EQ(r.window.ProgressScope(), nullptr);
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
    EXPECT_FALSE(r.window.CancelRequested());
}

TEST(HDRBatchWindowRun, ClosingTheWindowDuringARunEndsItAfterItsCurrentSeries)
{
    BatchRun r;
    r.WritePictures(4);
    r.Scan(q(r.source.path()));
    r.Target(q(r.target.path()));
    r.window.startClicked();
    ASSERT_NE(r.window.ProcessThread(), nullptr);
    r.window.reject();
    EXPECT_EQ(r.window.ProcessThread(), nullptr);
    EXPECT_EQ(r.window.ProgressScope(), nullptr);
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
    EXPECT_FALSE(r.window.isVisible());
    EXPECT_FALSE(CBatchEngineMode::IsOn());
    const SBatchRunReport& report = r.window.LastRunReport();
    EXPECT_TRUE(report.cancelled);
    EXPECT_LE(report.series.size(), 1);
    EXPECT_TRUE(r.window.SeriesWidgets().isEmpty());
    // The worker's finished() arrives afterwards and finds nothing left to end.
    QTest::qWait(50);
    EXPECT_EQ(r.window.ProcessThread(), nullptr);
}

TEST(HDRBatchWindowRun, EditsAfterTheStartChangeNothingOfTheRun)
{
    BatchRun r;
    r.WritePictures(3);
    r.Scan(q(r.source.path()));
    r.Target(q(r.target.path()));
    const std::vector<QString> titles = r.Titles();
    r.window.SeriesWidgets()[0]->setChecked(false);
    TestSupport::TempDir other;
    bool edited = false;
    r.Start([&](int) {
        if (edited) return;
        edited = true;
        // Uncheck, check and retitle the series still to come; another target and format.
        r.window.SeriesWidgets()[1]->setChecked(false);
        r.window.SeriesWidgets()[1]->setTitle("renamed");
        r.window.SeriesWidgets()[0]->setChecked(true);
        r.window.TargetPathLineEdit()->setText(q(other.path()));
        r.window.FormatComboBox()->setCurrentIndex(r.window.FormatComboBox()->findData(".png"));
    });
    ASSERT_TRUE(edited);
    const SBatchRunReport& report = r.window.LastRunReport();
    ASSERT_EQ(report.series.size(), 2);
    EXPECT_EQ(report.series[0].fileName, titles[2] + ".jpg");
    EXPECT_EQ(report.series[1].fileName, titles[1] + ".jpg");
    EXPECT_TRUE(r.Written(titles[1] + ".jpg"));
    EXPECT_FALSE(r.Written(titles[0] + ".jpg"));
    EXPECT_TRUE(fs::is_empty(other.path()));
}

TEST(HDRBatchWindowRun, FailingSeriesAreReportedByNameAndWhyAndTheRunGoesOn)
{
    BatchRun r;
    r.WritePictures(4);
    r.Scan(q(r.source.path()));
    r.Target(q(r.target.path()));
    const std::vector<QString> titles = r.Titles();
    // The top series' file is deleted after the scan.
    ASSERT_TRUE(fs::remove(r.source.path() / (titles[3].toStdString() + ".jpg")));
    const fs::path away = r.target.path().string() + ".away";
    r.Start([&](int index) {
        if (index == 2) {
            // The target goes (a plain file in its place) while the second series runs.
            fs::rename(r.target.path(), away);
            std::ofstream(r.target.path()) << "x";
        } else if (index == 1) {
            fs::remove(r.target.path());
            fs::rename(away, r.target.path());
            // The third series' work buffer cannot be had.
            CPostProcessingBuffers::FailNextInits(1);
        }
    });
    CPostProcessingBuffers::FailNextInits(0);
    const SBatchRunReport& report = r.window.LastRunReport();
    ASSERT_EQ(report.series.size(), 4);
    EXPECT_EQ(report.series[0].outcome, EBatchOutcome::eNotLoaded);
    EXPECT_EQ(report.series[1].outcome, EBatchOutcome::eNotWritten);
    EXPECT_EQ(report.series[2].outcome, EBatchOutcome::eNoMemory);
    EXPECT_EQ(report.series[3].outcome, EBatchOutcome::eWritten);
    EXPECT_EQ(r.Messages(titles[3] + ": Belichtungsreihe konnte nicht geladen werden."), 1);
    EXPECT_EQ(r.Messages(titles[2] + ": Datei konnte nicht gespeichert werden."), 1);
    EXPECT_EQ(r.Messages(titles[1] + ": Zu wenig Arbeitsspeicher"), 1);
    EXPECT_TRUE(r.Written(titles[0] + ".jpg"));
    EXPECT_FALSE(r.Written(titles[1] + ".jpg"));
    EXPECT_EQ(report.messages.last(), "Stapelverarbeitung beendet: 1 gespeichert, 3 fehlgeschlagen");
    // The errors kept the progress window open until Continue; its log named them too.
    EXPECT_TRUE(r.errorLog.contains(titles[1] + ": Zu wenig Arbeitsspeicher")) << r.errorLog.toStdString();
}

TEST(HDRBatchWindowRun, TheBrowserHandsBackCheckedImagesInSeriesOrderOrOneSeriesToOpen)
{
    BatchRun r;
    r.window.setWindowMode(1);
    r.WritePictures(4);
    // Groups of two: two series.
    r.window.MatchModeComboBox()->setCurrentIndex(2);
    testing::internal::CaptureStdout();
    r.window.SourcePathLineEdit()->setText(q(r.source.path()));
    r.WaitReady();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(r.window.SeriesWidgets().size(), 2);

    // Nothing checked: the warning, and the window stays open.
    r.window.LoadSelectedButton()->click();
    ASSERT_EQ(r.prompt.asked.size(), 1u);
    EXPECT_EQ(r.prompt.asked[0].title, "Warnung");
    EXPECT_EQ(r.prompt.asked[0].text, "Bitte wählen Sie eine oder mehrere Dateien aus.");
    EXPECT_EQ(r.prompt.asked[0].buttons, QStringList({"Ok"}));
    QTest::qWait(20);
    EXPECT_TRUE(r.window.isVisible());
    EXPECT_TRUE(r.window.SelectedFiles().isEmpty());

    // One image of the top series, both of the bottom one: the bottom (first) series' files first.
    HDRBatchExposureWidget* bottom = r.window.SeriesWidgets()[0];
    HDRBatchExposureWidget* top = r.window.SeriesWidgets()[1];
    top->Thumbnail(1)->SetChecked(true);
    bottom->Thumbnail(0)->SetChecked(true);
    bottom->Thumbnail(1)->SetChecked(true);
    const QStringList expected = {bottom->Series()->At(0)->m_sFilePath, bottom->Series()->At(1)->m_sFilePath,
                                  top->Series()->At(1)->m_sFilePath};
    r.window.LoadSelectedButton()->click();
    EXPECT_EQ(r.window.SelectedFiles(), expected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !r.window.isVisible(); }, 2000));

    // "Als Projekt öffnen" hands the series over and closes the window.
    r.window.show();
    r.window.MatchModeComboBox()->setCurrentIndex(2);
    testing::internal::CaptureStdout();
    r.window.SourcePathLineEdit()->setText(q(r.source.path()));
    r.WaitReady();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(r.window.SeriesWidgets().size(), 2);
    HDRBatchExposureWidget* chosen = r.window.SeriesWidgets()[1];
    QStringList files;
    for (int i = 0; i < chosen->Series()->Count(); ++i) files << chosen->Series()->At(i)->m_sFilePath;
    chosen->OpenAsProjectAction()->trigger();
    QStringList handed;
    for (const SExposure& e : r.window.SeriesToOpen()) handed << e.m_sFilePath;
    EXPECT_EQ(handed, files);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !r.window.isVisible(); }, 2000));
}
