// The main window's project files and restore points with a real document: a project saved and
// opened again gives the same pixels, refused projects say why, a failed save keeps the changes,
// restore points are written, taken back, carried in a project and swept at the end, and an apply in the
// options window trims them to its limit.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "CEngineLink.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CRestorePoints.h"
#include "CStencilPainter.h"
#include "HDROptionsWindow.h"
#include "HDRMainWindow.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "HDRTimelineDockWidget.h"
#include "HDRImagePreview.h"
#include "MP_Engine.h"
#include "MainWindowParts.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace fs = std::filesystem;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr int kW = 48, kH = 32;

class TestWindow : public HDRMainWindow {
public:
    using HDRMainWindow::HDRMainWindow;
    // A document of three exposures (gradients with noise and manual maps), merged.
    void LoadDocument()
    {
        auto* series = new CExposureSeries;
        series->m_uiWidth = kW;
        series->m_uiHeight = kH;
        series->m_uiPreviewWidth = kW / 2;
        series->m_uiPreviewHeight = kH / 2;
        std::mt19937 rng(7);
        for (int k = 0; k < 3; ++k) {
            auto* e = new CExposure;
            e->m_uiWidth = kW;
            e->m_uiHeight = kH;
            e->m_uiPreviewWidth = kW / 2;
            e->m_uiPreviewHeight = kH / 2;
            e->m_sFileName = QString("img%1.tif").arg(k);
            e->m_fExposureValue = float(k - 1);
            ASSERT_TRUE(e->CreateBuffer());
            for (int i = 0; i < kW * kH * 3; ++i)
                e->m_pusBuffer[i] = static_cast<unsigned short>((i * 37 + k * 15000 + rng() % 2048) & 0xFFFF);
            for (int i = 0; i < kW * kH; ++i) e->m_psManualWeight[i] = static_cast<short>(int(rng() % 2001) - 1000);
            series->m_vExposures.append(e);
        }
        series->SetMaster(series->m_vExposures[1]);
        takeMergeOperator(*series);
        series->HDR(true);
        Session().TakeSeries(series);
        Part(this, "saveProjectAsAct")->setEnabled(true);
        Part(this, "setUndoAct")->setEnabled(true);
        Part(this, "saveProjectAct")->setEnabled(true);
    }
};

std::vector<unsigned short> pixels(const unsigned short* p, std::size_t n) { return {p, p + n}; }

QString iconName(const QAction* a) { return a->icon().name(); }

}  // namespace

class MainWindowProject : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        MP_UI_Init("", 2);
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(Settings()));
        CEngineState::SetAskForSaveProject(false);
        m_saveTimeline = CEngineLink::SaveTimeline();
        CRestorePoints::SetFreeSpaceSource([](const QString&) { return qint64(500) << 30; });
        w = std::make_unique<TestWindow>(0, QString(), QStringLiteral("Linux"), &m_prompt);
        w->LoadDocument();
        // A scope that showed an error waits for Continue: the test reads its log and clicks.
        m_continue.setInterval(20);
        QObject::connect(&m_continue, &QTimer::timeout, [this] {
            HDRProgressThread* scope = HDRProgressThread::Live();
            if (!scope || !scope->m_pProgressWindow || !scope->m_pProgressWindow->ContinueButton()->isVisible()) return;
            errorLogs << scope->m_pProgressWindow->Log()->toPlainText();
            scope->m_pProgressWindow->ContinueButton()->click();
        });
        m_continue.start();
    }
    void TearDown() override
    {
        w.reset();
        COptions::getInstance()->m_bPreviewBuffer = true;
        CRestorePoints::SetFreeSpaceSource({});
        CEngineLink::SetSaveTimeline(m_saveTimeline);
        qputenv("HOME", m_oldHome);
    }
    QString Settings() const { return m_home.path() + "/Brelvio 5/"; }
    fs::path Path(const QString& name) const { return fs::path(m_home.path().toStdString()) / name.toStdString(); }
    QString Project() const { return m_home.path() + "/work/X.brelvio"; }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    bool m_saveTimeline = false;
    ScriptedPrompt m_prompt;
    std::unique_ptr<TestWindow> w;
    QTimer m_continue;
    QStringList errorLogs;
};

TEST_F(MainWindowProject, SavedProjectOpensWithTheSamePixels)
{
    ASSERT_TRUE(QDir().mkpath(m_home.path() + "/work"));
    const std::size_t n = std::size_t(kW) * kH * 3;
    // The merge works on the exposures in place; their manual maps and the result must come back.
    std::vector<std::vector<short>> maps;
    for (const CExposure* e : w->ExposureSeries()->m_vExposures)
        maps.emplace_back(e->m_psManualWeight, e->m_psManualWeight + kW * kH);
    // The results are compared at full size, where the merge writes the series' own buffer (an
    // opened project starts in the preview mode).
    w->previewModeToggled(false);
    const auto result = pixels(w->ExposureSeries()->m_pusBuffer, n);
    ASSERT_NE(result, std::vector<unsigned short>(n, 0));

    w->setProjectPath(Project());
    ASSERT_TRUE(w->saveProjectFile());
    EXPECT_FALSE(Part(w, "saveProjectAct")->isEnabled());
    for (const char* f : {"work/X.data/CMap0000.dat", "work/X.data/MWMap0000.dat", "work/X.data/CMap0002.dat"})
        EXPECT_TRUE(fs::exists(Path(f))) << f;
    const QSettings ini(Project(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Version").toInt(), 200);
    EXPECT_EQ(ini.value("SaveMode").toInt(), 1);
    EXPECT_FALSE(ini.value("IsActualProjectUndo").toBool());
    EXPECT_EQ(ini.value("ExposureSeries/Size").toInt(), 3);

    // The retouch window's stencils belong to the project: a new project has none.
    auto* stencils = Part<CStencilPainter>(w, "stencil_painter_window");
    EXPECT_EQ(stencils->ShortcutCount(), 21) << "its shortcuts are registered at start";
    stencils->SetStencilData(0, SStencilData());
    w->newProject();
    EXPECT_EQ(stencils->GetNumStencils(), 0u);
    ASSERT_EQ(w->ExposureSeries(), nullptr);
    w->setProjectPath(Project());
    ASSERT_TRUE(w->openProjectFile());
    ASSERT_NE(w->ExposureSeries(), nullptr);
    ASSERT_EQ(w->ExposureSeries()->m_vExposures.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const short* map = w->ExposureSeries()->m_vExposures[k]->m_psManualWeight;
        EXPECT_EQ(std::vector<short>(map, map + kW * kH), maps[k]) << k;
    }
    EXPECT_FALSE(Part(w, "saveProjectAct")->isEnabled());
    w->previewModeToggled(false);
    EXPECT_EQ(pixels(w->ExposureSeries()->m_pusBuffer, n), result);  // the merge gives the same result
    EXPECT_TRUE(m_prompt.asked.empty());
}

TEST_F(MainWindowProject, RefusedProjectsSayWhyAndLeaveNoDocument)
{
    ASSERT_TRUE(QDir().mkpath(m_home.path() + "/work"));
    w->setProjectPath(Project());
    ASSERT_TRUE(w->saveProjectFile());
    struct Case {
        const char* name;
        void (*damage)(const fs::path& project, const fs::path& data);
        const char* text;
    } cases[] = {
        {"newer version",
         [](const fs::path& p, const fs::path&) {
             QSettings(QString::fromStdString(p.string()), QSettings::IniFormat).setValue("Version", 201);
         },
         "Projektdateien sind nicht kompatibel."},
        {"no data folder", [](const fs::path&, const fs::path& d) { fs::remove_all(d); },
         "Projektdateien unvollständig."},
        {"cut buffer file", [](const fs::path&, const fs::path& d) { fs::resize_file(d / "CMap0001.dat", 100); },
         "Projektdatei ist beschädigt."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the good project of its own for each case.
        const QString base = QString("Y%1").arg(n++);
        const fs::path project = Path("work/" + base + ".brelvio"), data = Path("work/" + base + ".data");
        fs::copy(Path("work/X.data"), data, fs::copy_options::recursive);
        fs::copy_file(Path("work/X.brelvio"), project);
        c.damage(project, data);
        w->newProject();
        m_prompt.asked.clear();
        w->setProjectPath(QString::fromStdString(project.string()));
        EXPECT_FALSE(w->openProjectFile());
        ASSERT_EQ(m_prompt.asked.size(), 1u);
        EXPECT_EQ(m_prompt.asked[0].text, c.text);
        EXPECT_EQ(m_prompt.asked[0].title, "Warnung");
        EXPECT_EQ(w->ExposureSeries(), nullptr);
        EXPECT_TRUE(w->ProjectPath().isEmpty());
        EXPECT_FALSE(w->windowTitle().contains(base));
    }
}

TEST_F(MainWindowProject, FailedSaveKeepsTheChangesAndThePreviousProject)
{
    ASSERT_TRUE(QDir().mkpath(m_home.path() + "/work"));
    w->setProjectPath(Project());
    ASSERT_TRUE(w->saveProjectFile());
    const auto projectBefore = QSettings(Project(), QSettings::IniFormat).allKeys();
    std::ifstream in(Path("work/X.data/CMap0000.dat"), std::ios::binary);
    const std::string mapBefore(std::istreambuf_iterator<char>(in), {});

    // A disk that takes no file above 4 KB: the new buffer files cannot be written. (A leftover in
    // the way would not do: a save first removes what an interrupted one left.)
    w->ExposureSeries()->m_vExposures[0]->m_pusBuffer[0] ^= 0x5555;
    Part(w, "saveProjectAct")->setEnabled(true);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = w->saveProjectFile();
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(written);
    ASSERT_FALSE(errorLogs.isEmpty());
    EXPECT_TRUE(errorLogs.last().contains("Dateifehler:")) << errorLogs.last().toStdString();
    EXPECT_FALSE(errorLogs.last().contains("Projekt gespeichert")) << errorLogs.last().toStdString();
    EXPECT_TRUE(Part(w, "saveProjectAct")->isEnabled());  // the changes are still unsaved
    EXPECT_FALSE(fs::exists(Path("work/X.brelvio.saving")));
    std::ifstream again(Path("work/X.data/CMap0000.dat"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), mapBefore);
    EXPECT_EQ(QSettings(Project(), QSettings::IniFormat).allKeys(), projectBefore);

    // The crash guard's save needs a document on show, and then writes where it is told.
    EXPECT_TRUE(w->SaveProjectFromFilePath(Settings() + "Recover.brelvio"));
    EXPECT_TRUE(QFile::exists(Settings() + "Recover.data/CMap0000.dat"));
    Part(w, "saveProjectAsAct")->setEnabled(false);
    EXPECT_FALSE(w->SaveProjectFromFilePath(Settings() + "Other.brelvio"));
    EXPECT_FALSE(QFile::exists(Settings() + "Other.brelvio"));
}

TEST_F(MainWindowProject, RestorePointsAreWrittenTakenBackCarriedAndSwept)
{
    ASSERT_TRUE(QDir().mkpath(m_home.path() + "/work"));
    w->setProjectPath(Project());
    // Each restore point marks its state in a manual map, which the merge leaves alone.
    const auto mark = [this] { return w->ExposureSeries()->m_vExposures[0]->m_psManualWeight[5]; };
    for (int k = 0; k < 3; ++k) {
        w->ExposureSeries()->m_vExposures[0]->m_psManualWeight[5] = static_cast<short>(1000 * (k + 1));
        w->SaveUndo();
    }
    EXPECT_EQ(w->UndoLevel(), 2);
    EXPECT_EQ(iconName(Part(w, "getUndoAct")), "UndoLaden03");
    EXPECT_EQ(w->ProjectPath(), Project());  // the open project's path stays
    EXPECT_EQ(w->RestorePoints().EntryAmount(), 3);
    for (int k = 0; k < 3; ++k) {
        const QString folder = Settings() + QString("temp%1/").arg(k);
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(QSettings(folder + "undo.brelvio", QSettings::IniFormat).value("IsActualProjectUndo").toBool());
        EXPECT_TRUE(QFile::exists(folder + "undo.data/CMap0000.dat"));
        EXPECT_EQ(QFileInfo(folder + "undo.dat").size(), 115200);
        EXPECT_FALSE(QSettings(folder + "datetime.ini", QSettings::IniFormat).value("datetime").toString().isEmpty());
        int W = 0, H = 0;
        w->GetTimeLineImageSize(W, H);
        EXPECT_EQ(QImage(folder + "undo.png").size(), QSize(W, H));
    }

    // The newest one back: the document of the third point, two points left.
    w->getUndo();
    EXPECT_EQ(w->UndoLevel(), 1);
    EXPECT_EQ(iconName(Part(w, "getUndoAct")), "UndoLaden02");
    EXPECT_FALSE(QFile::exists(Settings() + "temp2"));
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(mark(), 3000);
    EXPECT_EQ(w->ProjectPath(), Project());

    // Carried in a saved project and back into an emptied settings folder.
    CEngineLink::SetSaveTimeline(true);
    ASSERT_TRUE(w->saveProjectFile());
    EXPECT_EQ(QSettings(m_home.path() + "/work/X.data/timeline.ini", QSettings::IniFormat).value("undolevel"), 1);
    w->clearUndo();
    EXPECT_FALSE(QFile::exists(Settings() + "temp0"));
    w->newProject();
    w->setUndoLevel(-1);
    w->setProjectPath(Project());
    ASSERT_TRUE(w->openProjectFile());
    EXPECT_EQ(w->UndoLevel(), 1);
    EXPECT_EQ(w->RestorePoints().EntryAmount(), 2);
    EXPECT_TRUE(QFile::exists(Settings() + "temp1/undo.brelvio"));
    w->RestoreTimeline(0);
    EXPECT_EQ(mark(), 1000);
    EXPECT_EQ(w->UndoLevel(), 1);

    // Nothing is left after the sweep at close.
    w->clearUndo();
    EXPECT_TRUE(QDir(Settings()).entryList({"temp*"}, QDir::Dirs).isEmpty());
    EXPECT_EQ(w->RestorePoints().EntryAmount(), 0);
}

// The timeline dock in the window: it shows while it has entries, a load after more than one change
// takes a new restore point first, a change after it leaves no entry selected, and deleting the last
// entry hides the dock.
TEST_F(MainWindowProject, TheTimelineDockLoadsAndDeletesRestorePoints)
{
    auto* dock = Registered<HDRTimelineDockWidget>(w, CWindowRegistry::eTimelineDock);
    QAction* shown = Part(w, "timelineWindowAct");
    auto* preview = Part<HDRImagePreview>(w, "m_pImagePreview");
    shown->setEnabled(true);  // as a loaded document has it
    w->Session().Options().m_bAutoSafeBox = false;
    const auto mark = [this]() -> short& { return w->ExposureSeries()->m_vExposures[0]->m_psManualWeight[5]; };
    for (int k = 0; k < 3; ++k) {
        mark() = static_cast<short>(1000 * (k + 1));
        w->SaveUndo();
    }
    ASSERT_EQ(dock->GetEntryAmount(), 3);
    EXPECT_TRUE(shown->isChecked());
    EXPECT_FALSE(dock->isHidden());

    // Two changes since the last point: the load first keeps the state as a fourth point.
    mark() = 4000;
    for (int n = 0; n < 2; ++n) emit preview->resultOutdated();
    ASSERT_GT(w->ChangeCount(), 3);
    dock->LoadButton(0)->click();
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(mark(), 1000);
    EXPECT_EQ(dock->GetEntryAmount(), 4);
    EXPECT_EQ(w->UndoLevel(), 3);
    EXPECT_EQ(dock->LastIndex(), 3);
    const auto selected = [dock] {
        std::vector<bool> on;
        for (int i = 0; i < dock->GetEntryAmount(); ++i) on.push_back(dock->IsSelected(i));
        return on;
    };
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(dock->isHidden());
    EXPECT_TRUE(dock->windowTitle().startsWith("Timeline Window - 4 Undo-Einträge - "));

    // Changes of the loaded document: none looks current any more.
    do
        emit preview->resultOutdated();
    while (w->ChangeCount() <= 2);
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, false, false}));
    // The count stays at 3 or below after the load's new document: the fourth point loads without a fifth.
    ASSERT_LE(w->ChangeCount(), 3);
    dock->LoadButton(3)->click();
    EXPECT_EQ(mark(), 4000);
    EXPECT_EQ(dock->GetEntryAmount(), 4);

    // Deleted one by one down to none: the dock goes with its last entry.
    while (dock->GetEntryAmount() > 0) dock->DeleteButton(0)->click();
    EXPECT_EQ(w->UndoLevel(), -1);
    EXPECT_FALSE(Part(w, "getUndoAct")->isEnabled());
    EXPECT_FALSE(shown->isChecked());
    EXPECT_TRUE(dock->isHidden());
    EXPECT_TRUE(m_prompt.asked.empty());
    EXPECT_TRUE(QDir(Settings()).entryList({"temp*"}, QDir::Dirs).isEmpty());
}

TEST_F(MainWindowProject, AnApplyInTheOptionsWindowTrimsTheRestorePointsAndCancelAloneDoesNot)
{
    COptionsStore& options = w->Session().Options();
    options.m_dUndoSafetyMemGB = 0;
    w->setUndo();
    w->setUndo();
    ASSERT_EQ(w->UndoLevel(), 1);
    // A limit of one point is stored, but the two points stay until an apply in the window.
    options.m_iUndoMaxAmount = 0;
    ASSERT_TRUE(options.applyClicked());

    struct Case {
        const char* name;
        std::function<void(HDROptionsWindow&)> close;
        int level;
    };
    const Case cases[] = {
        {"Cancel", [](HDROptionsWindow& d) { d.CancelButton()->click(); }, 1},
        {"closed without a button", [](HDROptionsWindow& d) { d.reject(); }, 1},
        {"OK", [](HDROptionsWindow& d) { d.ConfirmButton()->click(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<HDROptionsWindow*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            EXPECT_FALSE(options.m_bApplied);  // cleared when shown
            c.close(*dialog);
        });
        closer.start(10);
        w->properties();
        closer.stop();
        EXPECT_TRUE(shown);
        EXPECT_EQ(w->UndoLevel(), c.level);
    }
    EXPECT_TRUE(m_prompt.asked.empty());  // the clean-up after an apply asks nothing
}

TEST_F(MainWindowProject, LevelRisesOnlyForAWrittenPointAndTheOldestGoAtTheLimit)
{
    // A link where the first restore point belongs is never emptied or written through.
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), Settings() + "temp0"));
    w->SaveUndo();
    EXPECT_EQ(w->UndoLevel(), -1);
    EXPECT_FALSE(Part(w, "getUndoAct")->isEnabled());
    EXPECT_EQ(w->RestorePoints().EntryAmount(), 0);
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    QFile::remove(Settings() + "temp0");

    // Limit 1: the second point asks, "Nein" keeps both, "Ja" deletes the oldest.
    w->Session().Options().m_iUndoMaxAmount = 0;
    w->Session().Options().m_dUndoSafetyMemGB = 0;
    m_prompt = ScriptedPrompt({1, 0});
    w->setUndo();
    EXPECT_TRUE(m_prompt.asked.empty());  // one point is within the limit
    w->setUndo();
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].title, "Undo-Speicherplatz");
    EXPECT_EQ(w->UndoLevel(), 1);
    w->setUndo();
    EXPECT_EQ(m_prompt.asked.size(), 2u);
    // Three points and "Ja": the oldest two go, the newest becomes the first.
    EXPECT_EQ(w->UndoLevel(), 0);
    EXPECT_EQ(w->RestorePoints().EntryAmount(), 1);
    EXPECT_TRUE(QFile::exists(Settings() + "temp0/undo.brelvio"));
    EXPECT_FALSE(QFile::exists(Settings() + "temp1"));
    EXPECT_EQ(iconName(Part(w, "getUndoAct")), "UndoLaden01");
}
