// The batch window's scan offscreen: the source folder's validation and its dialog, the log lines and
// filters of a scan, the order of the series, fixed groups with a picture too small, stops and rescans
// while images load (another grouping, another folder), the progress of the loading, damaged files
// among good ones, FIFOs, devices and sockets skipped, and real brackets of make_bracket.py grouped
// automatically in a folder with umlauts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QGroupBox>
#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "BatchFolders.h"
#include "CComboBox.h"
#include "CDialogFolders.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "HDRBatchWindow.h"
#include "ModelTestSupport.h"
#include "OddFiles.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLoadTimeoutMs = 120000;
const QString kAskFolders = QStringLiteral("Bitte gültigen Quell & Zielordner wählen...");

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

struct Scan {
    TestSupport::TempDir settings;
    CDocumentSession session{q(settings.path()) + "/"};
    ScriptedPrompt prompt;
    bool engine = [] {
        BrelvioInitResources();
        ModelTest::InitEngine();
        return true;
    }();
    HDRBatchWindow window{session, prompt, nullptr, {}};

    ~Scan() { HDRBatchWindow::s_uiNumExposuresPerSeries = 0; }

    void Grouping(int perSeries) { window.MatchModeComboBox()->setCurrentIndex(perSeries); }
    // Sets the source text and waits until the loading is over; the scan's output.
    std::string Load(const QString& source)
    {
        testing::internal::CaptureStdout();
        window.SourcePathLineEdit()->setText(source);
        Wait();
        return testing::internal::GetCapturedStdout();
    }
    void Wait()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.IsLoadingImages(); }, kLoadTimeoutMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The file names of every series, lowest (oldest) series first.
    std::vector<std::vector<std::string>> Series() const
    {
        std::vector<std::vector<std::string>> all;
        for (const HDRBatchExposureWidget* w : window.SeriesWidgets()) {
            std::vector<std::string> names;
            if (w && w->Series())
                for (int i = 0; i < w->Series()->Count(); ++i)
                    names.push_back(w->Series()->At(i)->m_sFileName.toStdString());
            std::sort(names.begin(), names.end());
            all.push_back(names);
        }
        return all;
    }
    std::vector<int> Counts() const
    {
        std::vector<int> counts;
        for (const auto& s : Series()) counts.push_back(int(s.size()));
        return counts;
    }
    QString Status() const { return window.StatusLabel()->text(); }
};

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// n JPEGs "<prefix><k>.jpg" of one size in folder.
void writeJpegs(const fs::path& folder, const std::string& prefix, int n, int width = 640, int height = 520)
{
    for (int k = 0; k < n; ++k)
        ASSERT_TRUE(
            BatchFolders::WriteJpeg(folder / (prefix + std::to_string(k) + ".jpg"), width, height, unsigned(k)));
}

}  // namespace

TEST(HDRBatchWindowScan, AnInvalidSourceClearsTheListAndOnlyANewSourceOrTheDialogRescans)
{
    Scan s;
    TestSupport::TempDir dir;
    writeJpegs(dir.path(), "img", 2);
    s.Grouping(1);
    const QString folder = q(dir.path());
    const std::string loaded = s.Load(folder);
    EXPECT_EQ(count(loaded, "LoadPath: "), 1) << loaded;
    ASSERT_EQ(s.Counts(), std::vector<int>({1, 1}));
    EXPECT_EQ(s.window.LoadedSourcePath(), folder);

    // The source unchanged (as every edit of the target reports it) and changing only the target: no scan.
    testing::internal::CaptureStdout();
    s.window.pathChanged(folder);
    s.window.TargetPathLineEdit()->setText(folder);
    s.window.TargetPathLineEdit()->setText(QStringLiteral("/tmp"));
    EXPECT_EQ(count(testing::internal::GetCapturedStdout(), "LoadPath: "), 0);
    EXPECT_EQ(s.Counts(), std::vector<int>({1, 1}));

    // Empty, relative, missing and a file: the list goes and the window asks for folders.
    for (const QString& bad :
         {QString(), QStringLiteral("relative/folder"), folder + "/missing", folder + "/img0.jpg"}) {
        SCOPED_TRACE(bad.toStdString());
        s.Load(folder);
        ASSERT_FALSE(s.window.SeriesWidgets().isEmpty());
        s.window.SourcePathLineEdit()->setText(bad);
        EXPECT_TRUE(s.window.SeriesWidgets().isEmpty());
        EXPECT_TRUE(s.window.LoadedSourcePath().isEmpty());
        EXPECT_FALSE(s.window.IsLoadingImages());
        EXPECT_EQ(s.Status(), kAskFolders);
    }

    // The dialog on the folder shown scans it afresh; its start is the field's text; the choice is
    // remembered; a cancelled dialog changes nothing.
    s.Load(folder);
    s.prompt.files = {{folder}};
    testing::internal::CaptureStdout();
    QTest::mouseClick(s.window.SourcePathButton(), Qt::LeftButton);
    s.Wait();
    EXPECT_EQ(count(testing::internal::GetCapturedStdout(), "LoadPath: "), 1);
    ASSERT_EQ(s.prompt.fileAsked.size(), 1u);
    EXPECT_EQ(s.prompt.fileAsked[0].mode, IPrompt::EFileMode::eFolder);
    EXPECT_EQ(s.prompt.fileAsked[0].title, QStringLiteral("Quellpfad auswählen"));
    EXPECT_EQ(s.prompt.fileAsked[0].path, folder);
    EXPECT_EQ(s.session.DialogFolders().Value(CDialogFolders::kDialogKey), folder);
    EXPECT_EQ(s.Counts(), std::vector<int>({1, 1}));
    testing::internal::CaptureStdout();
    QTest::mouseClick(s.window.SourcePathButton(), Qt::LeftButton);
    QTest::mouseClick(s.window.TargetPathButton(), Qt::LeftButton);
    EXPECT_EQ(count(testing::internal::GetCapturedStdout(), "LoadPath: "), 0);
    EXPECT_EQ(s.prompt.fileAsked.back().title, QStringLiteral("Zielpfad auswählen"));
    EXPECT_EQ(s.Counts(), std::vector<int>({1, 1}));
}

TEST(HDRBatchWindowScan, TheScanLogsItsCountsAndKeepsTheFilesOfTheTypeAndTextFilter)
{
    Scan s;
    TestSupport::TempDir dir;
    const fs::path folder = dir.file("img");  // the filter searches file names, never folders
    fs::create_directory(folder);
    writeJpegs(folder, "IMG_", 2);
    writeJpegs(folder, "a", 1);
    writeJpegs(folder, "X_IMG", 1);
    BatchFolders::WriteText(folder / "noext", "x");
    BatchFolders::WriteText(folder / "b.png", "x");
    s.Grouping(1);
    s.window.ExtensionComboBox()->setCurrentIndex(2);  // "Jpeg"
    const std::string out = s.Load(q(folder));
    EXPECT_NE(out.find("LoadPath: " + folder.string() + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Batchfiles before Extension Filter: 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Batchfiles after Extension Filter: 4\n"), std::string::npos) << out;
    EXPECT_EQ(s.Counts().size(), 4u);

    struct Case {
        const char* filter;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"img", {"IMG_0.jpg", "IMG_1.jpg", "X_IMG0.jpg"}}, {"/IMG", {"IMG_0.jpg", "IMG_1.jpg"}}, {"*", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        s.window.TextFilterLineEdit()->setText(QString::fromLatin1(c.filter));
        testing::internal::CaptureStdout();
        QTest::keyClick(s.window.TextFilterLineEdit(), Qt::Key_Return);
        s.Wait();
        const std::string filtered = testing::internal::GetCapturedStdout();
        EXPECT_EQ(count(filtered, "LoadPath: "), 1);
        std::vector<std::string> kept;
        for (const auto& series : s.Series()) kept.insert(kept.end(), series.begin(), series.end());
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept);
        if (c.kept.empty()) EXPECT_EQ(s.Status(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));
        // Enter again without a change: no scan.
        testing::internal::CaptureStdout();
        QTest::keyClick(s.window.TextFilterLineEdit(), Qt::Key_Return);
        EXPECT_EQ(count(testing::internal::GetCapturedStdout(), "LoadPath: "), 0);
    }
    // The reset button scans once with the emptied filter, then not again.
    testing::internal::CaptureStdout();
    QTest::mouseClick(s.window.ResetTextFilterButton(), Qt::LeftButton);
    s.Wait();
    QTest::mouseClick(s.window.ResetTextFilterButton(), Qt::LeftButton);
    EXPECT_EQ(count(testing::internal::GetCapturedStdout(), "LoadPath: "), 1);
    EXPECT_EQ(s.Counts().size(), 4u);

    // "alle Bilder" lists the PNG (a text: not loaded); sub-folders list the name without a dot.
    s.window.ExtensionComboBox()->setCurrentIndex(0);
    s.Wait();
    testing::internal::CaptureStdout();
    s.window.RecursiveCheckBox()->click();
    s.Wait();
    const std::string recursive = testing::internal::GetCapturedStdout();
    EXPECT_NE(recursive.find("Batchfiles before Extension Filter: 6\n"), std::string::npos) << recursive;
    EXPECT_NE(recursive.find("Batchfiles after Extension Filter: 5\n"), std::string::npos) << recursive;
    EXPECT_NE(recursive.find("Batchfile not loaded: " + (folder / "b.png").string() + "\n"), std::string::npos);
    EXPECT_EQ(s.Counts().size(), 4u);
}

TEST(HDRBatchWindowScan, SingleImagesLoadInDescendingOrderSoTheLastNameIsTheTopSeries)
{
    Scan s;
    TestSupport::TempDir dir;
    for (const char* name : {"b.jpg", "A.jpg", "c.jpg"}) ASSERT_TRUE(BatchFolders::WriteJpeg(dir.file(name), 600, 500));
    s.Grouping(1);  // "Einzelbilder"
    EXPECT_EQ(s.window.MatchModeComboBox()->currentText(), QStringLiteral("Einzelbilder"));
    EXPECT_EQ(HDRBatchWindow::s_uiNumExposuresPerSeries, 1u);
    s.Load(q(dir.path()));
    using V = std::vector<std::vector<std::string>>;
    EXPECT_EQ(s.Series(), V({{"c.jpg"}, {"b.jpg"}, {"A.jpg"}}));
    // The list is laid out bottom to top: the first series made is the lowest.
    const auto& widgets = s.window.SeriesWidgets();
    ASSERT_EQ(widgets.size(), 3);
    EXPECT_EQ(s.window.SeriesListLayout()->indexOf(widgets[0]), 0);
    EXPECT_EQ(s.window.SeriesListLayout()->direction(), QBoxLayout::BottomToTop);
    EXPECT_TRUE(widgets[2]->m_bLoadingFinished);
}

TEST(HDRBatchWindowScan, FixedGroupsOfThreeAreFilledWaveByWaveAndASmallPictureIsReplacedFromTheNextWave)
{
    using V = std::vector<std::vector<std::string>>;
    {
        SCOPED_TRACE("seven of one size");
        Scan s;
        TestSupport::TempDir dir;
        writeJpegs(dir.path(), "f", 7);
        s.Grouping(3);
        EXPECT_EQ(s.window.MatchModeComboBox()->currentText(), QStringLiteral("3-Bilder Gruppierung"));
        s.Load(q(dir.path()));
        // Waves of three in the order f6 .. f0.
        EXPECT_EQ(s.Series(), V({{"f4.jpg", "f5.jpg", "f6.jpg"}, {"f1.jpg", "f2.jpg", "f3.jpg"}, {"f0.jpg"}}));
    }
    {
        SCOPED_TRACE("f5 of the first wave 400 x 400");
        Scan s;
        TestSupport::TempDir dir;
        writeJpegs(dir.path(), "f", 7);
        ASSERT_TRUE(BatchFolders::WriteJpeg(dir.file("f5.jpg"), 400, 400));
        s.Grouping(3);
        const std::string out = s.Load(q(dir.path()));
        EXPECT_EQ(count(out, "Batchfile not loaded: "), 1) << out;
        const V series = s.Series();
        ASSERT_EQ(series.size(), 2u);
        // The first series: f6, f4 and whichever image of the second wave (f3, f2, f1) came first.
        std::vector<std::string> rest = {"f0.jpg", "f1.jpg", "f2.jpg", "f3.jpg"};
        ASSERT_EQ(series[0].size(), 3u);
        const std::string& third = series[0][0] == "f4.jpg" ? series[0][1] : series[0][0];
        EXPECT_TRUE(third == "f1.jpg" || third == "f2.jpg" || third == "f3.jpg") << third;
        std::vector<std::string> first = {"f4.jpg", "f6.jpg", third};
        std::sort(first.begin(), first.end());
        EXPECT_EQ(series[0], first);
        rest.erase(std::find(rest.begin(), rest.end(), third));
        EXPECT_EQ(series[1], rest);
    }
}

TEST(HDRBatchWindowScan, LoadingRunsTheProgressTo80AndAnotherGroupingStopsAndStartsOver)
{
    Scan s;
    TestSupport::TempDir dir;
    writeJpegs(dir.path(), "p", 7, 1400, 1000);
    s.Grouping(1);
    QSignalSpy progress(s.window.ProgressBar(), &QProgressBar::valueChanged);
    s.window.SourcePathLineEdit()->setText(q(dir.path()));
    EXPECT_TRUE(s.window.IsLoadingImages());
    EXPECT_TRUE(s.window.ProgressBar()->isEnabled());
    EXPECT_EQ(s.window.RunningLoadThreads(), 1);  // single images load one at a time
    // The grouping changes while the first images load: the scan starts over with the new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.window.SeriesWidgets().size() >= 2; }, kLoadTimeoutMs));
    s.Grouping(3);
    EXPECT_TRUE(s.window.IsLoadingImages());
    EXPECT_EQ(s.window.LoadThreadCount(), 7);
    EXPECT_EQ(s.window.RunningLoadThreads(), 3);
    EXPECT_TRUE(s.window.SeriesWidgets().isEmpty());
    s.Wait();
    EXPECT_EQ(s.Counts(), std::vector<int>({3, 3, 1}));
    EXPECT_EQ(s.window.ProgressBar()->value(), 80);

    // The progress of the second scan: from 0 up to 80 by the share of handled images, never beyond.
    std::vector<int> values;
    bool restarted = false;
    for (const QList<QVariant>& v : progress) {
        if (v.at(0).toInt() == 0) {
            restarted = true;
            values.clear();
            continue;
        }
        values.push_back(v.at(0).toInt());
    }
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values, std::vector<int>({11, 22, 34, 45, 57, 68, 80}));
}

TEST(HDRBatchWindowScan, AFolderChosenWhileAnotherLoadsNeverAddsItsImagesToTheFirstFoldersSeries)
{
    Scan s;
    TestSupport::TempDir first, second;
    writeJpegs(first.path(), "first", 4);
    writeJpegs(second.path(), "second", 2);
    s.Grouping(3);
    s.window.SourcePathLineEdit()->setText(q(first.path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.window.SeriesWidgets().isEmpty(); }, kLoadTimeoutMs));
    s.window.SourcePathLineEdit()->setText(q(second.path()));
    s.Wait();
    using V = std::vector<std::vector<std::string>>;
    EXPECT_EQ(s.Series(), V({{"second0.jpg", "second1.jpg"}}));
    // Notices of the first scan queued before its stop are ignored: nothing changes afterwards.
    QTest::qWait(200);
    EXPECT_EQ(s.Series(), V({{"second0.jpg", "second1.jpg"}}));
    EXPECT_FALSE(s.window.IsLoadingImages());
}

TEST(HDRBatchWindowScan, DamagedAndUnreadableFilesAreSkippedWithALogLineAndTheRestIsGrouped)
{
    Scan s;
    TestSupport::TempDir dir;
    writeJpegs(dir.path(), "good", 3);
    ASSERT_TRUE(BatchFolders::WriteTruncatedJpeg(dir.file("cut.jpg"), 640, 520));
    BatchFolders::WriteText(dir.file(".jpg"), "text\n");  // hidden: never listed
    BatchFolders::WriteText(dir.file("notes.jpg"), "text, not a picture\n");
    BatchFolders::WriteHugeHeader(dir.file("huge.ppm"));
    ASSERT_TRUE(BatchFolders::WriteJpeg(dir.file("locked.jpg"), 640, 520));
    fs::permissions(dir.file("locked.jpg"), fs::perms::none);
    const bool lockedReadable = ::access(dir.file("locked.jpg").c_str(), R_OK) == 0;  // the superuser's

    s.Grouping(9);
    const std::string out = s.Load(q(dir.path()));
    fs::permissions(dir.file("locked.jpg"), fs::perms::owner_all);
    EXPECT_NE(out.find("Batchfiles before Extension Filter: 7\n"), std::string::npos) << out;
    for (const char* bad : {"cut.jpg", "notes.jpg", "huge.ppm"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(out.find("Batchfile not loaded: " + dir.file(bad).string() + "\n"), std::string::npos) << out;
    }
    EXPECT_EQ(out.find("Batchfile not loaded: " + dir.file("locked.jpg").string()) == std::string::npos,
              lockedReadable);
    using V = std::vector<std::vector<std::string>>;
    if (lockedReadable)
        EXPECT_EQ(s.Series(), V({{"good0.jpg", "good1.jpg", "good2.jpg", "locked.jpg"}}));
    else
        EXPECT_EQ(s.Series(), V({{"good0.jpg", "good1.jpg", "good2.jpg"}}));
}

// A FIFO named like a picture used to hold the scan for ever; a link to /dev/zero and a socket are no pictures
// either. Each is skipped with a log line, in the folder and below it, and the pictures beside them are grouped.
TEST(HDRBatchWindowScan, FifosDevicesAndSocketsAreSkippedWithALogLineAndTheRestIsGrouped)
{
    for (const bool recursive : {false, true}) {
        SCOPED_TRACE(recursive ? "recursive" : "folder only");
        Scan s;
        TestSupport::TempDir dir;
        writeJpegs(dir.path(), "good", 3);
        ASSERT_TRUE(OddFiles::MakeFifo(dir.file("x.jpg")));
        ASSERT_TRUE(OddFiles::LinkToDevZero(dir.file("zero.jpg")));
        OddFiles::BoundSocket socket(dir.file("socket.jpg"));
        ASSERT_TRUE(socket.Bound());
        OddFiles::OpenWatch watch(dir.path(), {dir.file("x.jpg")});
        s.window.RecursiveCheckBox()->setChecked(recursive);
        s.Grouping(9);
        QElapsedTimer clock;
        clock.start();
        const std::string out = s.Load(q(dir.path()));
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_FALSE(watch.ReleasedAReader()) << "the FIFO was opened";
        EXPECT_EQ(watch.Opened().count("x.jpg"), 0u);
        EXPECT_NE(out.find("Batchfiles before Extension Filter: 3\n"), std::string::npos) << out;
        for (const char* odd : {"x.jpg", "zero.jpg", "socket.jpg"}) {
            SCOPED_TRACE(odd);
            EXPECT_EQ(count(out, "Skipped, not a regular file: " + dir.file(odd).string() + "\n"), 1) << out;
        }
        EXPECT_EQ(s.Series(), (std::vector<std::vector<std::string>>{{"good0.jpg", "good1.jpg", "good2.jpg"}}));
    }
}

TEST(HDRBatchWindowScan, ThreeRealBracketsTenMinutesApartAreGroupedAutomaticallyIntoThreeSeries)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    Scan s;
    TestSupport::TempDir dir;
    const fs::path folder = dir.file("Belichtungsreihen äöü");
    fs::create_directory(folder);
    const auto brackets =
        BatchFolders::WriteBrackets({{folder, "data/hdr/mpi_atrium_3.hdr", "Atrium", "12:00", 800, 600},
                                     {folder, "data/hdr/Desk.exr", "Büro", "12:10", 800, 600, "--shift 6,4"},
                                     {folder, "data/hdr/MtTamWest.exr", "Tam", "12:20", 800, 600}});
    ASSERT_EQ(brackets.size(), 3u) << "make_bracket.py needs python3-numpy and python3-opencv, and exiftool";
    ASSERT_EQ(brackets[0].size() + brackets[1].size() + brackets[2].size(), 9u)
        << "make_bracket.py needs python3-numpy and python3-opencv, and exiftool";
    const std::string out = s.Load(q(folder));
    EXPECT_EQ(count(out, "Batchfile not loaded: "), 0) << out;
    using V = std::vector<std::vector<std::string>>;
    V expected = {{"Atrium_0.jpg", "Atrium_1.jpg", "Atrium_2.jpg"},
                  {"Büro_0.jpg", "Büro_1.jpg", "Büro_2.jpg"},
                  {"Tam_0.jpg", "Tam_1.jpg", "Tam_2.jpg"}};
    V found = s.Series();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << out;
    EXPECT_EQ(s.window.SeriesGroupBox()->title(), QStringLiteral("Belichtungsreihen: 3"));
}
