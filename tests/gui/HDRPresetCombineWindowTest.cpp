// The preset combination window offscreen on a merged bracket: where A and B start, which presets are
// offered and which dock tile each entry names, the combination's operators, name, category, time stamp
// and search tag, the one result file rewritten on every change, confirming with and without a name,
// and the files left behind by every way of closing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "CComboBox.h"
#include "CExposureLabel.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "HDRMainWindow.h"
#include "HDRPresetCombineWindow.h"
#include "HDRStartupFiles.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "LoadedSession.h"
#include "MainWindowParts.h"
#include "PresetTestFiles.h"
#include "ScopedMainWindow.h"
#include "ScriptedPrompt.h"

namespace {

// A preset file with the given operators, in order.
void writePreset(const QString& path, const QString& name, const QString& category, const QStringList& kernels,
                 const QString& tag = QString(), int stamp = 1000)
{
    // The folder part of the path is created first, so a preset can go into a subfolder that does
    // not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("DisplayName", name);
    ini.setValue("Category", category);
    ini.setValue("TimeStamp", stamp);
    // Without a tag the file gets no SearchTag key at all, rather than an empty one.
    if (!tag.isEmpty()) ini.setValue("SearchTag", tag);
    for (int i = 0; i < kernels.size(); ++i) {
        // The number is padded to six digits, so i = 1 gives "Operator_000001/", and text order
        // equals numeric order. The slash puts Kernel and bActive into that group.
        const QString group = QString("Operator_%1/").arg(i, 6, 10, QChar('0'));
        ini.setValue(group + "Kernel", kernels[i]);
        ini.setValue(group + "bActive", true);
    }
    ini.sync();
}

QStringList kernelsOf(const QString& path)
{
    // The file is read by the class the program itself uses for presets, so the list holds the
    // operators as loaded, in their order in m_vOperators.
    CPostProcessing p;
    p.SetSettingsPath(path);
    p.FromSettings();
    QStringList k;
    for (const SOperator& op : p.m_vOperators) k << op.m_sKernel;
    return k;
}

// Three system presets (tile 1 "Berge" has an operator the program lacks), one own preset, a dock over
// them and the window, all on one merged bracket.
struct Combine {
    // The order of the members matters, as they are built from top to bottom and destroyed in
    // reverse: the dock needs the session, the prompt and the folders, and the window holds a
    // pointer to the dock, so it has to go first.
    ModelTest::LoadedSession loaded;
    PresetTest::Folders folders;
    // The value carries nothing. The initializer exists to write the files after the folders are
    // there and before the dock is built, because the dock's tiles are already indexed in the
    // constructor body below.
    bool written = [this] {
        writePreset(folders.System() + "pp_v2_00.ini", "Morgen", "natural", {"MP_calcPixelNegative"}, "Sky");
        writePreset(folders.System() + "pp_v2_01.ini", "Berge", "landscape", {"MP_calcPixelSharpen"});
        writePreset(folders.System() + "pp_v2_02.ini", "Stadt", "architecture",
                    {"MP_calcPixelSharpen", "MP_calcPixelColorVibrance"});
        // This file takes the number 000000, so the first free one for a combination is 000001.
        // Its stamp 77 sets it apart from the system presets, which get the default 1000.
        writePreset(folders.User() + "pp_vu_000000.ini", "Eigen", "user", {"MP_calcPixelNegative"}, QString(), 77);
        return true;
    }();
    CDocumentSession& session = loaded.Session();
    ScriptedPrompt prompt;
    PresetTest::RecordedCounters counters;
    // A QSignalSpy can only store argument types known to the meta-type system. Registering the
    // pointer here comes before any test creates its spy on updatePostProcessing.
    int registered = qRegisterMetaType<CPostProcessing*>();
    HDRPresetsDockWidget dock{session,        prompt,         "Voreinstellungen",   nullptr,
                              folders.Data(), folders.User(), IAddonPresets::None()};
    HDRPresetCombineWindow window{session, prompt, nullptr, &dock, folders.User()};

    Combine()
    {
        session.Options().m_bAutoSafeBox = false;
        // The flag is set by hand: "Berge" uses an operator that "Stadt" uses too, so its file
        // alone would not make it incomplete. The window already exists at this point, so the
        // tests rely on it reading the tiles when it is shown, not when it is built.
        dock.Tiles()[1]->m_bMissingEffects = true;
    }
    // Sorted by name, so the result can be compared with a literal list.
    QStringList userFiles() const { return QDir(folders.User()).entryList({"*.ini"}, QDir::Files, QDir::Name); }
    void open()
    {
        window.show();
        // A failing ASSERT leaves only open(); the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Each entry becomes "text=data", where the data is the index of the tile in the dock and not
    // the position in the list.
    QStringList entries(const GUI::CComboBox* c) const
    {
        QStringList e;
        for (int i = 0; i < c->count(); ++i) e << c->itemText(i) + "=" + c->itemData(i).toString();
        return e;
    }
};

}  // namespace

TEST(HDRPresetCombineWindow, OffersCompletePresetsAndCombinesAThenB)
{
    Combine c;
    ASSERT_TRUE(c.loaded.Loaded());
    // The highlight has to be set before the window opens, because it decides where A starts.
    c.dock.Tiles()[2]->SetLabelHighlight(true);
    c.open();
    EXPECT_EQ(c.window.objectName(), QString()) << "the registry names it";
    EXPECT_EQ(c.window.windowTitle(), "Voreinstellungen kombinieren");
    {
        // The icon theme is global to the application, so the previous one is put back for the
        // tests that follow.
        const QString theme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
        const HDRPresetCombineWindow themed(c.session, c.prompt, nullptr, &c.dock, c.folders.User());
        EXPECT_FALSE(themed.windowIcon().isNull());
        QIcon::setThemeName(theme);
    }

    // The incomplete preset is left out; every entry still names its own dock tile.
    const QStringList expected = {c.dock.Tiles()[0]->title() + "=0", c.dock.Tiles()[2]->title() + "=2",
                                  c.dock.Tiles()[3]->title() + "=3"};
    // From the left-out tile on, list position and tile index differ: "Stadt" is entry 1 but
    // carries the data 2.
    EXPECT_EQ(c.entries(c.window.PresetAComboBox()), expected);
    EXPECT_EQ(c.entries(c.window.PresetBComboBox()), expected);
    EXPECT_EQ(c.window.PresetAComboBox()->currentIndex(), 1) << "A starts at the dock's selected tile";
    EXPECT_EQ(c.window.PresetBComboBox()->currentIndex(), 0);

    const QString result = c.window.ResultFilePath();
    EXPECT_EQ(result, c.folders.User() + "pp_vu_000001.ini");
    // A's operators come first, each side in its own order: two from "Stadt", then one from
    // "Morgen".
    EXPECT_EQ(kernelsOf(result),
              QStringList({"MP_calcPixelSharpen", "MP_calcPixelColorVibrance", "MP_calcPixelNegative"}));
    QSettings ini(result, QSettings::IniFormat);
    EXPECT_EQ(ini.value("DisplayName").toString(), "Stadt + Morgen");
    EXPECT_EQ(ini.value("Category").toString(), "user");
    // Both sources carry the stamp 1000, so a 0 shows that neither value was taken over.
    EXPECT_EQ(ini.value("TimeStamp").toInt(), 0) << "a combination of system presets is not stamped";
    EXPECT_EQ(ini.value("SearchTag").toString(), QString()) << "A's tag is not taken over";
    // Besides the result, A and B each have a scratch file while the window is open.
    EXPECT_TRUE(QFile::exists(c.window.TempPathA()));
    EXPECT_TRUE(QFile::exists(c.window.TempPathB()));

    // The tiles show the three presets with previews of the bracket, no buttons, never highlighted.
    EXPECT_EQ(c.window.PresetAGroupBox()->title(), c.dock.Tiles()[2]->title());
    EXPECT_EQ(c.window.ResultGroupBox()->PreviewLabel()->size(), QSize(596, 320));
    EXPECT_EQ(c.window.PresetAGroupBox()->PreviewLabel()->size(), QSize(230, 160));
    EXPECT_EQ(c.window.PresetBGroupBox()->PreviewLabel()->size(), QSize(230, 160));
    for (HDRPresetGroupBox* t :
         {c.window.PresetAGroupBox(), c.window.PresetBGroupBox(), c.window.ResultGroupBox()}) {
        EXPECT_FALSE(t->PreviewLabel()->pixmap().isNull()) << t->title().toStdString();
        EXPECT_FALSE(t->CopyButton()->isVisible());
        // The click goes to the preview label, the place where a tile in the dock is selected.
        QTest::mouseClick(t->PreviewLabel(), Qt::LeftButton);
        EXPECT_FALSE(t->IsLabelHighlighted());
    }
    EXPECT_EQ(c.window.PresetAComboBox()->width(), c.window.PresetAGroupBox()->width());

    // Each change of choice rewrites the same file, which ends with the last choice; the dock's presets
    // are only read.
    const QByteArray dockFile = [&] {
        QFile f(c.folders.System() + "pp_v2_02.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Entry 2 is tile 3, "Eigen", and entry 0 is "Morgen". The first line makes "Stadt + Eigen",
    // the second "Morgen + Eigen". Both presets hold the same single operator, so only the name
    // below tells which two were combined.
    c.window.PresetBComboBox()->setCurrentIndex(2);
    c.window.PresetAComboBox()->setCurrentIndex(0);
    EXPECT_EQ(c.window.ResultFilePath(), result);
    EXPECT_EQ(kernelsOf(result), QStringList({"MP_calcPixelNegative", "MP_calcPixelNegative"}));
    EXPECT_EQ(QSettings(result, QSettings::IniFormat).value("DisplayName").toString(), "Morgen + Eigen");
    QFile f(c.folders.System() + "pp_v2_02.ini");
    // The ASSERT also covers the earlier read, which gives an empty array when the file cannot be
    // opened: two failed reads would otherwise compare as equal.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), dockFile);
    c.window.close();
}

TEST(HDRPresetCombineWindow, APresetWithItselfHoldsEveryOperatorTwiceUnderADoubledName)
{
    Combine c;
    c.dock.Tiles()[2]->m_pPostProcessing->m_vOperators.removeLast();  // an unsaved edit is combined as it is
    c.open();
    EXPECT_EQ(c.window.PresetAComboBox()->currentIndex(), 0) << "nothing selected: A starts at the first";
    // Entry 1 is "Stadt", as "Berge" is not offered. Its file still lists two operators while the
    // tile in memory holds one, so one Sharpen from each side shows that the memory was combined.
    c.window.PresetAComboBox()->setCurrentIndex(1);
    c.window.PresetBComboBox()->setCurrentIndex(1);
    EXPECT_EQ(kernelsOf(c.window.ResultFilePath()), QStringList({"MP_calcPixelSharpen", "MP_calcPixelSharpen"}));
    EXPECT_EQ(c.window.ResultGroupBox()->m_pPostProcessing->GetDisplayName(), "Stadt + Stadt");
    c.window.close();
}

TEST(HDRPresetCombineWindow, ConfirmingAsksForTheNameAndAddsTheCurrentTile)
{
    Combine c;
    c.open();
    // The path is kept from before confirming, to check later that the new tile uses this very
    // file.
    const QString result = c.window.ResultFilePath();
    const int tiles = c.dock.Tiles().size();

    // Cancelled: the window stays open with its files.
    c.window.ConfirmButton()->click();
    ASSERT_EQ(c.prompt.textAsked.size(), 1u);
    // The reference points into the prompt's list, so it is used only before the second click adds
    // another question.
    const IPrompt::STextQuestion& q = c.prompt.textAsked[0];
    EXPECT_EQ(q.title, "Voreinstellungen kombinieren");
    EXPECT_EQ(q.label, "Vergeben sie einen Namen:");
    // The proposal is the combined name. With nothing selected in the dock, A and B both start at
    // the first entry.
    EXPECT_EQ(q.text, "Morgen + Morgen");
    EXPECT_EQ(q.buttons, QStringList({"OK", "Abbrechen"}));
    EXPECT_TRUE(c.window.isVisible());
    EXPECT_TRUE(QFile::exists(result));
    EXPECT_EQ(c.dock.Tiles().size(), tiles);

    // The spy starts after the cancelled attempt, so it sees only what confirming emits. The
    // signal is overloaded, so its signature has to be spelled out.
    QSignalSpy current{&c.dock,
                       qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing)};
    c.prompt.texts = {"Abend"};
    c.window.ConfirmButton()->click();
    EXPECT_FALSE(c.window.isVisible());
    ASSERT_EQ(c.dock.Tiles().size(), tiles + 1);
    HDRPresetGroupBox* added = c.dock.Tiles().last();
    EXPECT_EQ(added->m_pPostProcessing->m_sSettingsPath, result);
    EXPECT_EQ(added->m_pPostProcessing->GetDisplayName(), "Abend");
    EXPECT_TRUE(added->IsLabelHighlighted());
    ASSERT_FALSE(current.isEmpty());
    // Earlier emissions are allowed; the last one has to name the new tile, which is the second
    // argument.
    EXPECT_EQ(current.last()[1].value<HDRPresetGroupBox*>(), added);
    EXPECT_EQ(c.counters.keys.count("m_iPresetCreated"), 1);
    // Of the four files present while the window was open, the result stays as the new preset and
    // the two scratch files go.
    EXPECT_EQ(c.userFiles(), QStringList({"pp_vu_000000.ini", "pp_vu_000001.ini"})) << "no scratch file is left";
}

TEST(HDRPresetCombineWindow, EveryWayOfClosingLeavesNoFileAndTheNumberIsTakenAgain)
{
    struct Case {
        const char* name;
        // The window is passed in as an argument, because the table is built before the fixture
        // exists.
        std::function<void(HDRPresetCombineWindow&)> close;
    };
    const Case cases[] = {
        {"Escape", [](HDRPresetCombineWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](HDRPresetCombineWindow& w) { w.close(); }},
        {"Abbrechen", [](HDRPresetCombineWindow& w) { w.CancelButton()->click(); }},
        {"new project", [](HDRPresetCombineWindow& w) { w.CloseControlled(); }},
    };
    // One fixture serves all the cases, so the window is reopened after each way of closing.
    // Getting 000001 again shows that the previous result file is gone.
    Combine c;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.open();
        EXPECT_EQ(c.window.ResultFilePath(), c.folders.User() + "pp_vu_000001.ini");
        // These are the own preset, the result and one scratch file each for A and B.
        EXPECT_EQ(c.userFiles().size(), 4) << "result and scratch files while open";
        k.close(c.window);
        EXPECT_FALSE(c.window.isVisible());
        EXPECT_EQ(c.userFiles(), QStringList({"pp_vu_000000.ini"}));
    }
    EXPECT_EQ(c.counters.keys.count("m_iPresetCreated"), 0);
    c.window.CloseControlled();  // not shown: nothing happens
    EXPECT_EQ(c.userFiles(), QStringList({"pp_vu_000000.ini"}));
}

TEST(HDRPresetCombineWindow, WithNothingToOfferNothingIsWrittenAndCombiningIsOff)
{
    Combine c;
    // The tiles are marked before opening, since the lists are filled when the window is shown.
    for (HDRPresetGroupBox* t : c.dock.Tiles()) t->m_bMissingEffects = true;
    c.open();
    EXPECT_EQ(c.window.PresetAComboBox()->count(), 0);
    EXPECT_FALSE(c.window.ConfirmButton()->isEnabled());
    EXPECT_EQ(c.userFiles(), QStringList({"pp_vu_000000.ini"}));
    // A disabled button ignores click(), so the slot is called directly to check that it also
    // stops by itself when nothing is offered.
    c.window.confirmClicked();
    EXPECT_TRUE(c.prompt.textAsked.empty());
    c.window.close();
    EXPECT_EQ(c.userFiles(), QStringList({"pp_vu_000000.ini"}));
}

TEST(HDRPresetCombineWindow, TheDockOffersCombiningOnlyOnAMergedPicture)
{
    PresetTest::Folders folders;
    PresetTest::WriteCatalogue(folders);
    // The session starts without pictures, so both buttons have to be off at first.
    CDocumentSession session{folders.User()};
    ScriptedPrompt prompt;
    HDRPresetsDockWidget dock{session, prompt, "Voreinstellungen", nullptr, folders.Data(), folders.User(),
                              IAddonPresets::None()};
    EXPECT_FALSE(dock.CombineButton()->isEnabled());
    EXPECT_FALSE(dock.GalleryButton()->isEnabled());
    // This second session only supplies the picture files. The dock listens to the one above,
    // which loads and merges them itself.
    ModelTest::LoadedSession loaded;
    ASSERT_GT(session.LoadFiles(loaded.Files()), 0);
    ASSERT_TRUE(session.Merge(true));
    EXPECT_TRUE(dock.CombineButton()->isEnabled());
    EXPECT_TRUE(dock.GalleryButton()->isEnabled());
    // Nothing is called on the dock here: it has to follow the session's state by itself.
    session.Close();
    EXPECT_FALSE(dock.CombineButton()->isEnabled());
}

// The main window builds the window from its registry on its presets dock and shows it modally while
// the tiles' previews wait.
TEST(HDRPresetCombineWindow, TheMainWindowOpensItWithThePreviewsPaused)
{
    ScopedMainWindow<HDRMainWindow> w;
    auto* window = Registered<HDRPresetCombineWindow>(w.get(), CWindowRegistry::ePresetCombineWindow);
    auto* dock = Registered<HDRPresetsDockWidget>(w.get(), CWindowRegistry::ePresetsDock);
    EXPECT_EQ(window->objectName(), "preset_combine_window");
    // The timer is started by hand, so that there is something running to pause and to resume.
    dock->PreviewTimer().start(HDRPresetsDockWidget::kPreviewInterval);
    bool shown = false, paused = false;
    int offered = 0;
    // The call below blocks until the window closes, so the checks are queued beforehand and run
    // in its event loop. They only note their findings and then cancel; without that click the
    // test would never return.
    QTimer::singleShot(0, window, [&] {
        shown = window->isVisible();
        paused = !dock->PreviewTimer().isActive();
        offered = window->PresetAComboBox()->count();
        window->CancelButton()->click();
    });
    w->presetCombineClicked();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(paused);
    EXPECT_GT(offered, 0) << "the dock's presets are offered";
    EXPECT_TRUE(dock->PreviewTimer().isActive());
    // The main window works in the program's own user folder, so that is where leftovers of the
    // result or the scratch files would show.
    EXPECT_TRUE(QDir(HDRStartupFiles::UserFolder()).entryList({"pp_vu_*.ini", "_temp*.ini"}, QDir::Files).isEmpty());
}
