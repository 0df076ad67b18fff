// The batch window's resort run offscreen on three brackets of make_bracket.py grouped by three into three
// series (from the top a, b, c): Start with the resort check box switched on copies the files of the checked
// series under the mask's names, byte for byte, numbered by slot so that removed and unchecked series
// leave gaps, into a folder per series when asked; and the bad cases (a target file that exists, a
// read-only target, sources that cannot be deleted, a copy that stops part-way, a title that would leave
// the target) are each listed by name in the run's progress window while the run goes on and keeps
// every source a failure touches.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BatchFolders.h"
#include "BatchWindowParts.h"
#include "ContinueClicker.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "HDRBatchWindow.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutMs = 180000;

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool sameBytes(const fs::path& a, const fs::path& b)
{
    return ModelTest::Run("cmp -s '" + a.string() + "' '" + b.string() + "'") == 0;
}

// The three brackets, made once: a at 12:00, b at 12:10, c at 12:20.
const std::vector<fs::path>& brackets()
{
    static TestSupport::TempDir folder;
    static const std::vector<fs::path> files = [] {
        std::vector<fs::path> all;
        const auto made =
            BatchFolders::WriteBrackets({{folder.path(), "data/hdr/mpi_atrium_3.hdr", "a", "12:00", 800, 600},
                                         {folder.path(), "data/hdr/Desk.exr", "b", "12:10", 800, 600},
                                         {folder.path(), "data/hdr/MtTamWest.exr", "c", "12:20", 800, 600}});
        for (const auto& bracket : made) all.insert(all.end(), bracket.begin(), bracket.end());
        return all;
    }();
    return files;
}

struct Resort {
    TestSupport::TempDir settings, dir;
    fs::path source = dir.file("source"), target = dir.file("target");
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
    // The source files of each slot in the series' order, index 0 (the bottom of the list) first.
    std::vector<std::vector<fs::path>> files;

    Resort()
    {
        fs::create_directory(source);
        fs::create_directory(target);
        for (const fs::path& f : brackets()) fs::copy_file(f, source / f.filename());
        window.setWindowMode(0);
        window.setHDRMode(0);
        testing::internal::CaptureStdout();
        window.show();
        window.MatchModeComboBox()->setCurrentIndex(3);  // "3-Bilder Gruppierung": the brackets in load order
        window.SourcePathLineEdit()->setText(q(source));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !window.IsLoadingImages() && window.PreviewsFinished(); }, kTimeoutMs));
        testing::internal::GetCapturedStdout();
        window.TargetPathLineEdit()->setText(q(target));
        window.ResortCheckBox()->click();
    }
    ~Resort()
    {
        if (window.isVisible()) window.reject();
    }
    HDRBatchExposureWidget* W(int i) const { return window.SeriesWidgets()[i]; }
    void Start()
    {
        files.clear();
        for (const HDRBatchExposureWidget* w : window.SeriesWidgets()) {
            std::vector<fs::path> names;
            if (w && w->Series())
                for (int k = 0; k < w->Series()->Count(); ++k)
                    names.emplace_back(w->Series()->At(k)->m_sFilePath.toStdString());
            files.push_back(names);
        }
        testing::internal::CaptureStdout();
        window.startClicked();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !window.StartRequested() && !window.ProcessThread() && !window.ProgressScope(); },
            kTimeoutMs));
        testing::internal::GetCapturedStdout();
    }
    QString EndLine() const
    {
        const auto& m = window.LastRunReport().messages;
        return m.isEmpty() ? QString() : m.back();
    }
};

}  // namespace

TEST(HDRBatchWindowResort, TheCheckedSeriesAreCopiedUnderTheMasksNamesByteForByte)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    ASSERT_EQ(brackets().size(), 9u) << "make_bracket.py needs python3-numpy and python3-opencv, and exiftool";
    struct Case {
        const char* name;
        const char* mask;
        bool subfolder;
        std::function<void(Resort&)> edit;  // before Start
        // Per slot (bottom first): the folder below the target ("" none) and the name pattern of image j
        // ("%s" none: the series is not copied).
        std::vector<std::pair<std::string, std::vector<std::string>>> expected;
    };
    const Case cases[] = {
        {"three checked series in one folder",
         "Name_###_##",
         false,
         [](Resort&) {},
         {{"", {"Name_003_01.jpg", "Name_003_02.jpg", "Name_003_03.jpg"}},
          {"", {"Name_002_01.jpg", "Name_002_02.jpg", "Name_002_03.jpg"}},
          {"", {"Name_001_01.jpg", "Name_001_02.jpg", "Name_001_03.jpg"}}}},
        {"a removed and an unchecked series leave gaps; a folder per series",
         "A#B#C#",
         true,
         [](Resort& r) {
             r.window.disableBatchExposure(1);
             r.W(2)->setChecked(false);
         },
         {{"title", {"A3B1C0.jpg", "A3B2C0.jpg", "A3B3C0.jpg"}}, {"", {}}, {"", {}}}},
        {"eight fields, the bottom series unchecked",
         "#_#_#_#_#_#_#_#",
         false,
         [](Resort& r) { r.W(0)->setChecked(false); },
         {{"", {}},
          {"", {"2_1_0_0_0_0_0_0.jpg", "2_2_0_0_0_0_0_0.jpg", "2_3_0_0_0_0_0_0.jpg"}},
          {"", {"1_1_0_0_0_0_0_0.jpg", "1_2_0_0_0_0_0_0.jpg", "1_3_0_0_0_0_0_0.jpg"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resort r;
        ASSERT_EQ(r.window.SeriesWidgets().size(), 3);
        ASSERT_EQ(r.prompt.asked.size(), 1u);
        EXPECT_EQ(r.prompt.asked[0].text, QStringLiteral("Batch Dateisortierung wurde aktiviert."));
        // From the top a, b, c: the top slot is series 1.
        EXPECT_EQ(r.W(2)->Series()->At(0)->m_sFileName.left(2), QStringLiteral("a_"));
        EXPECT_EQ(r.W(0)->Series()->At(0)->m_sFileName.left(2), QStringLiteral("c_"));
        r.window.ResortMaskLineEdit()->setText(QString::fromLatin1(c.mask));
        r.window.SubfolderPerSeriesCheckBox()->setChecked(c.subfolder);
        c.edit(r);
        const QString title0 = r.W(0)->title();
        r.Start();
        std::set<std::string> expected;
        int copies = 0;
        for (int slot = 0; slot < 3; ++slot) {
            const auto& [folder, names] = c.expected[std::size_t(slot)];
            const std::string sub = folder == "title" ? title0.toStdString() : folder;
            if (!sub.empty() && !names.empty()) expected.insert(sub);
            for (std::size_t j = 0; j < names.size(); ++j) {
                const std::string path = sub.empty() ? names[j] : sub + "/" + names[j];
                expected.insert(path);
                ++copies;
                ASSERT_LT(j, r.files[std::size_t(slot)].size());
                EXPECT_TRUE(sameBytes(r.files[std::size_t(slot)][j], r.target / path)) << path;
            }
        }
        EXPECT_EQ(BatchFolders::Tree(r.target), expected);
        EXPECT_EQ(BatchFolders::Tree(r.source).size(), 9u);  // nothing deleted without "Originaldateien löschen"
        // Every slot left the window, and the window is back at its defaults.
        EXPECT_TRUE(r.window.SeriesWidgets().isEmpty());
        EXPECT_EQ(r.window.LastRunReport().passed, QVector<int>({2, 1, 0}));
        EXPECT_EQ(r.EndLine(),
                  QStringLiteral("Dateisortierung beendet: %1 Dateien kopiert, 0 fehlgeschlagen").arg(copies));
        EXPECT_TRUE(r.errorLog.isEmpty()) << r.errorLog.toStdString();
    }
}

TEST(HDRBatchWindowResort, EveryFailureIsListedByNameTheRunGoesOnAndTheSourcesStay)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    ASSERT_EQ(brackets().size(), 9u) << "make_bracket.py needs python3-numpy and python3-opencv, and exiftool";
    const std::string earlier = "an earlier file";
    struct Case {
        const char* name;
        bool subfolder;
        std::function<void(Resort&, std::unique_ptr<TestSupport::LockedFolder>&)> prepare;
        const char* reason;  // the line each failed file gets
        int failures;
        int copied;
        int targetFiles;  // files below the target afterwards
        int sourcesLeft;
    };
    const Case cases[] = {
        {"a target file that exists stays, and so does its source", false,
         [&](Resort& r, auto&) { std::ofstream(r.target / "Name_001_02.jpg") << earlier; },
         "Zieldatei existiert bereits, nicht kopiert: ", 1, 8, 9, 1},
        {"a read-only target: no copy, no deletion", false,
         [](Resort& r, auto& lock) { lock = std::make_unique<TestSupport::LockedFolder>(r.target); },
         "Datei konnte nicht kopiert werden: ", 9, 0, 0, 9},
        {"sources that cannot be deleted", false,
         [](Resort& r, auto& lock) { lock = std::make_unique<TestSupport::LockedFolder>(r.source); },
         "Originaldatei konnte nicht gelöscht werden: ", 9, 9, 9, 9},
        {"a copy that stops after half its bytes", false,
         [](Resort& r, auto&) {
             r.window.SetResortCopyStep([](const QString& from, const QString& to) {
                 const std::string bytes = readAll(from.toStdString());
                 std::ofstream(to.toStdString(), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
                 return false;
             });
         },
         "Datei konnte nicht kopiert werden: ", 9, 0, 0, 9},
        {"a title that would leave the target becomes one folder inside it", true,
         [](Resort& r, auto&) {
             for (int i = 0; i < 3; ++i) r.W(i)->setTitle(QStringLiteral("../escape"));
         },
         nullptr, 0, 9, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resort r;
        std::unique_ptr<TestSupport::LockedFolder> lock;
        r.window.ResortMaskLineEdit()->setText(QStringLiteral("Name_###_##"));
        r.window.SubfolderPerSeriesCheckBox()->setChecked(c.subfolder);
        r.window.DeleteOriginalsCheckBox()->setChecked(true);
        c.prepare(r, lock);
        if (lock && !lock->Locked()) {
            std::cout << "skipped: the folder cannot be locked here" << std::endl;
            continue;
        }
        r.Start();
        lock.reset();
        int listed = 0;
        if (c.reason) {
            // Each failure names its file in the progress window's log, after its series' title.
            for (const auto& slot : r.files)
                for (const fs::path& f : slot)
                    listed += r.errorLog.contains(QString::fromUtf8(c.reason) + q(f)) ? 1 : 0;
            EXPECT_EQ(listed, c.failures) << r.errorLog.toStdString();
        } else {
            EXPECT_TRUE(r.errorLog.isEmpty()) << r.errorLog.toStdString();
            EXPECT_TRUE(fs::is_directory(r.target / ".._escape"));
            EXPECT_EQ(BatchFolders::Tree(r.dir.path()).count("escape"), 0u);
        }
        EXPECT_EQ(r.EndLine(), QStringLiteral("Dateisortierung beendet: %1 Dateien kopiert, %2 fehlgeschlagen")
                                   .arg(c.copied)
                                   .arg(c.failures));
        int inTarget = 0;
        for (const std::string& entry : BatchFolders::Tree(r.target))
            inTarget += fs::is_regular_file(r.target / entry) ? 1 : 0;
        EXPECT_EQ(inTarget, c.targetFiles);
        EXPECT_EQ(int(BatchFolders::Tree(r.source).size()), c.sourcesLeft);
        if (c.failures == 1) {
            EXPECT_EQ(readAll(r.target / "Name_001_02.jpg"), earlier);
            EXPECT_TRUE(fs::exists(r.files[2][1])) << "the source of the file that exists stays";
        }
    }
}
