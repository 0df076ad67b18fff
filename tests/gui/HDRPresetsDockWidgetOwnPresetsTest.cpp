// The presets dock's own presets offscreen, on the twelve-preset catalogue with three own presets:
// copies (unsaved edits, untouched source, category and view afterwards, a failed write), the
// favourites filter following a cleared favourite, deleting (layout, selection, category switch, tag
// list, the number handed out again, a file that cannot be deleted), importing with its report and
// exporting the selected preset, and the combine button.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPresetFavourites.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "LoadedSession.h"
#include "PresetTestFiles.h"
#include "ScriptedPrompt.h"
#include "_QPushButton.h"

namespace {

// Indexes of the dock's filter buttons, as SelectFilterButton, IsFilterButtonChecked and
// CategoryButton take them. kFavourites is also the upper bound of the scan in checked(), so a
// button with a higher index would go unnoticed there.
constexpr int kAll = 0;
constexpr int kUser = 1;
constexpr int kLandscape = 4;
constexpr int kFavourites = 10;
constexpr int kFirstOwn = 12;  // tiles 12, 13, 14: "Eigen A", "Eigen B", "Eigen C" (tag "Einzig")

// A file that can't be opened gives an empty array, the same result as an empty file. The bytes
// are compared whole, so a rewrite that changes nothing but a time stamp shows up too.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The catalogue, three own presets, a dock shown 500 pixels high (its tile column scrolls) and the
// requests to make a preset current.
struct OwnPresets {
    // Members are built in the order they stand here, and that order matters: the folders first,
    // then the files in them, then the session and the dock that read them, and the spy last
    // because it needs a finished dock.
    PresetTest::Folders folders;
    // A member initialised by a lambda that runs at once, used to get the preset files on disk
    // before the dock's constructor looks for them. The constructor body would be too late. The
    // value itself carries no information.
    bool written = [this] {
        PresetTest::WriteCatalogue(folders);
        PresetTest::WritePreset(folders.User() + "pp_vu_000000.ini", "Eigen A", "user");
        PresetTest::WritePreset(folders.User() + "pp_vu_000001.ini", "Eigen B", "user");
        PresetTest::WritePreset(folders.User() + "pp_vu_000002.ini", "Eigen C", "user", "Einzig");
        return true;
    }();
    CDocumentSession session{folders.User()};
    // The tests fill its answers after the dock is built and read its recorded questions
    // afterwards, so it has to outlive the dock. Standing above it in the struct ensures that.
    ScriptedPrompt prompt;
    PresetTest::RecordedCounters counters;
    // The pointer type must be known to the meta-type system before the spy below is created,
    // since the spy stores each signal argument as a QVariant.
    int registered = qRegisterMetaType<CPostProcessing*>();
    HDRPresetsDockWidget dock{session,        prompt,         "Voreinstellungen",   nullptr,
                              folders.Data(), folders.User(), IAddonPresets::None()};
    // Each emission is one request to make a preset current. Requests sent while the dock was
    // being constructed are not in the list, because the spy attaches afterwards.
    QSignalSpy current{&dock,
                       qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing)};

    OwnPresets()
    {
        session.Options().m_bAutoSafeBox = false;
        dock.resize(312, 500);
        dock.show();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function it stands
        // in and can't be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dock));
        dock.setAllVisibleStates();
    }
    QString root() const { return QString::fromStdString(folders.dir.path().string()) + "/"; }
    // Looked up anew at each call, so an index means the position after earlier copies and
    // deletions. value() gives a null pointer for an index out of range instead of asserting.
    HDRPresetGroupBox* tile(int i) const { return dock.Tiles().value(i); }
    HDRPresetGroupBox* lastMadeCurrent() const
    {
        // The tile is the signal's second argument, hence index 1. Null means that nothing was
        // requested so far.
        return current.isEmpty() ? nullptr : current.last()[1].value<HDRPresetGroupBox*>();
    }
    int checked() const
    {
        // Gives the lowest checked index from 0 to 10, or -1 if none is checked.
        for (int i = 0; i <= kFavourites; ++i)
            if (dock.IsFilterButtonChecked(i)) return i;
        return -1;
    }
    // Tile indexes that pass the filter, in ascending order. The flag is read instead of the
    // widget's visibility, so tiles scrolled out of view count as well.
    std::vector<int> shown() const
    {
        std::vector<int> v;
        for (int i = 0; i < dock.Tiles().size(); ++i)
            if (dock.Tiles()[i]->m_bFilterVisible) v.push_back(i);
        return v;
    }
    // Counts the grid's items, which shows whether the column was really laid out again and not
    // just flagged. It needs the scroll area's widget to have a grid layout, as the cast result is
    // used unchecked.
    int laidOut() const { return qobject_cast<QGridLayout*>(dock.PresetScrollArea()->widget()->layout())->count(); }
    QStringList tags() const
    {
        QStringList t;
        for (int i = 0; i < dock.TagComboBox()->count(); ++i) t << dock.TagComboBox()->itemText(i);
        return t;
    }
    void clickDelete(int i)
    {
        // The tile is resolved before the click. After a successful deletion the tiles behind it
        // move down by one, so a pointer or index taken earlier may no longer fit.
        QTest::mouseClick(tile(i)->DeleteButton(), Qt::LeftButton);
        // Objects released with deleteLater() normally wait for the event loop, which doesn't run
        // here. Sending the deferred deletions now lets the checks that follow see the final
        // state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList userFiles() const { return QDir(folders.User()).entryList(QDir::Files, QDir::Name); }
};

}  // namespace

TEST(HDRPresetsDockWidgetOwnPresets, CopyHoldsTheEditsLeavesTheSourceAndShowsTheNewTile)
{
    struct Case {
        const char* name;
        int source;
        int checkedBefore;
        int checkedAfter;
    };
    // A copy gets the category "user", so the landscape view (4) would not show it and the dock
    // has to move to button 1. "Alle" and "Benutzer" show it already and must stay as they are.
    const Case cases[] = {
        {"system preset under a category: switches to Benutzer", 0, kLandscape, kUser},
        {"own preset under Alle: no switch", kFirstOwn + 1, kAll, kAll},
        {"system preset under Benutzer: no switch", 3, kUser, kUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnPresets o;
        o.dock.SelectFilterButton(c.checkedBefore);
        HDRPresetGroupBox* source = o.tile(c.source);
        CPostProcessing& preset = *source->m_pPostProcessing;
        // These values are taken before the click. Comparing with them later proves that copying
        // didn't save the pending edit into the source or restamp it.
        const QByteArray sourceFile = bytesOf(preset.m_sSettingsPath);
        const quint32 sourceStamp = preset.m_uiTimeStamp;
        const QString sourceCategory = preset.m_sCategory;
        SOperator edit;  // an edit not saved: the reload and save buttons are on
        edit.m_sKernel = "MP_calcPixelTMmeanlog";
        edit.m_bActive = true;
        preset.m_vOperators.append(edit);
        source->SetReloadButtonEnabledState(true);
        // A tile may have no save button, so the pointer is tested here and again when the source
        // is checked.
        if (source->SaveButton()) source->SaveButton()->setEnabled(true);

        // Stamps count whole seconds, so the clock is read before the click and compared with "at
        // least". A copy made within the same second still passes.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        o.prompt.texts = {"Kopie"};
        source->CopyButton()->click();

        // Twelve catalogue presets, three own ones and the copy make 16. Later checks use the last
        // tile, so a wrong count stops the test here.
        ASSERT_EQ(o.dock.Tiles().size(), 16);
        HDRPresetGroupBox* copy = o.dock.Tiles().last();
        EXPECT_EQ(copy->m_pPostProcessing->m_sSettingsPath, o.folders.User() + "pp_vu_000003.ini");
        EXPECT_EQ(o.userFiles(),
                  QStringList({"pp_vu_000000.ini", "pp_vu_000001.ini", "pp_vu_000002.ini", "pp_vu_000003.ini"}))
            << "no temp.ini nor anything else left";
        // The copy is read back from disk through a fresh object. Checking the tile's own preset
        // would show what is in memory, not that the unsaved operator reached the file.
        CPostProcessing written;
        written.SetSettingsPath(copy->m_pPostProcessing->m_sSettingsPath);
        written.FromSettings();
        EXPECT_EQ(written.m_sDisplayName, "Kopie");
        EXPECT_EQ(written.m_sCategory, "user");
        EXPECT_GE(qint64(written.m_uiTimeStamp), before);
        ASSERT_EQ(written.m_vOperators.size(), 1);
        EXPECT_EQ(written.m_vOperators[0].m_sKernel, "MP_calcPixelTMmeanlog");
        // The copy must offer the full set of buttons of an own preset, even when its source is a
        // system preset. isHidden() asks about the button itself and doesn't depend on whether its
        // parents are on screen.
        for (QPushButton* b : {copy->FavouriteButton(), copy->CopyButton(), copy->ReloadButton(), copy->SaveButton(),
                               copy->RenameButton(), copy->DeleteButton(), copy->SearchTagButton()}) {
            ASSERT_NE(b, nullptr);
            EXPECT_FALSE(b->isHidden());
        }

        // The source: file, stamp, category and buttons as they were.
        EXPECT_EQ(bytesOf(preset.m_sSettingsPath), sourceFile);
        EXPECT_EQ(preset.m_uiTimeStamp, sourceStamp);
        EXPECT_EQ(preset.m_sCategory, sourceCategory);
        EXPECT_TRUE(source->ReloadButton()->isEnabled());
        if (source->SaveButton()) EXPECT_TRUE(source->SaveButton()->isEnabled());

        // The copy is current, highlighted, shown under the expected category, at the scrolled end.
        EXPECT_EQ(o.checked(), c.checkedAfter);
        EXPECT_EQ(o.lastMadeCurrent(), copy);
        EXPECT_TRUE(copy->IsLabelHighlighted());
        EXPECT_EQ(o.dock.GetSelectedPresetGroupBox(), copy);
        EXPECT_TRUE(copy->m_bFilterVisible);
        const QScrollBar* bar = o.dock.PresetScrollArea()->verticalScrollBar();
        // Without a scroll range the next check would compare 0 with 0 and prove nothing.
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), bar->maximum());
    }
}

TEST(HDRPresetsDockWidgetOwnPresets, FailedCopyIsToldAndMakesNoTile)
{
    OwnPresets o;
    // The per-user folder becomes a file: nothing can be written into it.
    ASSERT_TRUE(QDir(o.folders.User()).removeRecursively());
    // The folder string ends in a slash; chopped(1) removes it so that the same name can be used
    // for a file.
    QFile blocker(o.folders.User().chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    o.prompt.texts = {"Kopie"};
    o.tile(0)->CopyButton()->click();
    // Still 12 + 3 tiles: the own presets stay in the dock although their files are gone.
    EXPECT_EQ(o.dock.Tiles().size(), 15);
    ASSERT_EQ(o.prompt.asked.size(), 1u);
    EXPECT_EQ(o.prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    // The warning names number 0, though tiles with the numbers 0 to 2 still exist: the next
    // number follows from the files in the folder, which are gone.
    EXPECT_TRUE(o.prompt.asked[0].text.contains("pp_vu_000000.ini"));
    EXPECT_EQ(bytesOf(o.folders.User().chopped(1)), QByteArray());
}

TEST(HDRPresetsDockWidgetOwnPresets, ClearedFavouritesLeaveTheFavouritesView)
{
    OwnPresets o;
    CPresetFavourites favourites(o.folders.User());
    for (int i : {2, kFirstOwn}) {
        // setChecked() doesn't emit clicked(), so the stored favourite and the button's state are
        // set separately. Both are needed for the later clicks to start from a consistent state.
        ASSERT_TRUE(favourites.Add(o.tile(i)->m_pPostProcessing->m_sSettingsPath));
        o.tile(i)->FavouriteButton()->setChecked(true);
    }
    // The favourites button is enabled according to whether favourites exist, so its state has to
    // be refreshed before the view is selected.
    o.dock.EnableFilterButtons();
    o.dock.SelectFilterButton(kFavourites);
    ASSERT_EQ(o.shown(), std::vector<int>({2, kFirstOwn}));

    o.tile(2)->FavouriteButton()->click();
    EXPECT_EQ(o.checked(), kFavourites);
    EXPECT_EQ(o.shown(), std::vector<int>({kFirstOwn}));

    // The last favourite goes, which would leave an empty view. The dock returns to "Alle" with 15
    // tiles and disables the favourites button.
    o.tile(kFirstOwn)->FavouriteButton()->click();
    EXPECT_EQ(o.checked(), kAll);
    EXPECT_EQ(o.shown().size(), 15u);
    EXPECT_FALSE(o.dock.CategoryButton(kFavourites)->isEnabled());
}

TEST(HDRPresetsDockWidgetOwnPresets, DeleteLaysOutSelectsAndSwitchesAsTheViewNeeds)
{
    OwnPresets o;
    o.dock.SelectFilterButton(kUser);
    // Selecting a category also selects its first shown tile, which the later checks for the
    // current tile build on.
    ASSERT_EQ(o.dock.GetSelectedPresetGroupBox(), o.tile(kFirstOwn));

    // The selected one with others left: laid out again, the first shown tile current.
    ASSERT_TRUE(o.tags().contains("Einzig"));
    o.dock.LabelClicked(o.tile(kFirstOwn + 2));
    // The own presets are deleted from the highest index down, so kFirstOwn and kFirstOwn + 1 keep
    // pointing at the same tiles throughout.
    o.clickDelete(kFirstOwn + 2);
    EXPECT_EQ(o.checked(), kUser);
    EXPECT_EQ(o.laidOut(), 2);
    EXPECT_EQ(o.lastMadeCurrent(), o.tile(kFirstOwn));
    EXPECT_TRUE(o.tile(kFirstOwn)->IsLabelHighlighted());
    EXPECT_FALSE(o.tags().contains("Einzig")) << "the tag list is filled anew";
    // Numbers 0 and 1 remain, so 2 is free again. The call yields a path without leaving a file
    // there, as the empty folder listing at the end confirms.
    EXPECT_EQ(o.dock.createNewPresetFilePath(), o.folders.User() + "pp_vu_000002.ini")
        << "the highest number is handed out again";

    // One that is not selected: the selection stays, nobody is made current.
    const qsizetype requests = o.current.size();
    o.clickDelete(kFirstOwn + 1);
    EXPECT_EQ(o.checked(), kUser);
    EXPECT_EQ(o.current.size(), requests);
    EXPECT_TRUE(o.tile(kFirstOwn)->IsLabelHighlighted());
    EXPECT_EQ(o.laidOut(), 1);

    // The last own preset: back to "Alle".
    o.clickDelete(kFirstOwn);
    EXPECT_EQ(o.checked(), kAll);
    EXPECT_EQ(o.laidOut(), 12);
    EXPECT_EQ(o.dock.Tiles().size(), 12);
    EXPECT_TRUE(QDir(o.folders.User()).entryList({"pp_vu_*"}, QDir::Files).isEmpty());
    EXPECT_EQ(o.dock.createNewPresetFilePath(), o.folders.User() + "pp_vu_000000.ini");
}

TEST(HDRPresetsDockWidgetOwnPresets, AFileThatCannotBeDeletedKeepsItsTile)
{
    OwnPresets o;
    const QString path = o.tile(kFirstOwn)->m_pPostProcessing->m_sSettingsPath;
    CPresetFavourites favourites(o.folders.User());
    ASSERT_TRUE(favourites.Add(path));
    o.tile(kFirstOwn)->FavouriteButton()->setChecked(true);
    // A folder in the file's place: it cannot be removed as a preset file.
    ASSERT_TRUE(QFile::remove(path));
    // The subfolder keeps the replacement from being empty, and its survival is checked below to
    // show that nothing inside was removed.
    ASSERT_TRUE(QDir().mkpath(path + "/inhalt"));

    o.clickDelete(kFirstOwn);
    EXPECT_EQ(o.dock.Tiles().size(), 15);
    EXPECT_EQ(o.tile(kFirstOwn)->m_pPostProcessing->m_sSettingsPath, path);
    EXPECT_TRUE(QFileInfo::exists(path + "/inhalt"));
    EXPECT_TRUE(favourites.Contains(path)) << "the favourite mark comes back with the tile";
    ASSERT_EQ(o.prompt.asked.size(), 1u);
    EXPECT_EQ(o.prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    EXPECT_TRUE(o.prompt.asked[0].text.contains("pp_vu_000000.ini"));
}

TEST(HDRPresetsDockWidgetOwnPresets, ImportTakesTheNewFilesAndReportsEveryFile)
{
    OwnPresets o;
    const QString in = o.root() + "fremd/";
    PresetTest::WritePreset(in + "neu.ini", "Neu", "user");
    // A backslash is a name character here: the file is found under its real name, shown by the rest.
    PresetTest::WritePreset(in + "C:\\Bilder\\zweit.ini", "Zweit", "landscape");
    // The same preset under a different file name: it must be recognised as present by its
    // content, not by its name.
    ASSERT_TRUE(QFile::copy(o.folders.System() + "pp_v2_03.ini", in + "doppelt.ini"));
    {
        // The inner block matters: QSettings writes the file at the latest in its destructor, so
        // it is on disk before the import. The angle brackets in the name also test the escaping
        // in the HTML report.
        QSettings broken(in + "<ohne>.ini", QSettings::IniFormat);
        broken.setValue("DisplayName", "ohne");
        broken.setValue("TimeStamp", 5);
    }
    o.dock.SetRememberedFolderSource([] { return QString("/bilder"); });
    // The outer list holds one entry per dialog, the inner one the files chosen in it. neu.ini
    // stands there twice: the first is imported, and by the time the second is reached the preset
    // already exists.
    o.prompt.files = {
        {in + "neu.ini", in + "doppelt.ini", in + "<ohne>.ini", in + "C:\\Bilder\\zweit.ini", in + "neu.ini"}};
    o.dock.ImportButton()->click();

    ASSERT_EQ(o.prompt.fileAsked.size(), 1u);
    const IPrompt::SFileQuestion& q = o.prompt.fileAsked[0];
    EXPECT_EQ(q.mode, IPrompt::EFileMode::eOpenFiles);
    EXPECT_EQ(q.title, "Presets importieren");
    EXPECT_EQ(q.path, "/bilder");
    EXPECT_EQ(q.filter, "ini (*.ini)");
    EXPECT_EQ(q.selectedFilter, "ini (*.ini)");

    // 15 tiles plus the two accepted files. They take the numbers 3 and 4 in the order of the
    // selection, and the last one imported becomes current.
    ASSERT_EQ(o.dock.Tiles().size(), 17);
    EXPECT_EQ(o.tile(15)->m_pPostProcessing->m_sDisplayName, "Neu");
    EXPECT_EQ(o.tile(16)->m_pPostProcessing->m_sDisplayName, "Zweit");
    EXPECT_EQ(o.tile(16)->m_pPostProcessing->m_sCategory, "landscape") << "copied as it is";
    EXPECT_EQ(bytesOf(o.folders.User() + "pp_vu_000003.ini"), bytesOf(in + "neu.ini"));
    EXPECT_EQ(bytesOf(o.folders.User() + "pp_vu_000004.ini"), bytesOf(in + "C:\\Bilder\\zweit.ini"));
    EXPECT_EQ(o.checked(), kAll);
    EXPECT_EQ(o.lastMadeCurrent(), o.tile(16));
    // The counter is raised once per imported file; the duplicates and the faulty file don't
    // count.
    EXPECT_EQ(o.counters.keys, QStringList({"m_iPresetsImported", "m_iPresetsImported"}));

    ASSERT_EQ(o.prompt.asked.size(), 1u);
    const IPrompt::SQuestion& box = o.prompt.asked[0];
    EXPECT_EQ(box.icon, IPrompt::EIcon::eInformation);
    EXPECT_EQ(box.title, "Preset Import Messagetitle");
    EXPECT_EQ(box.buttons, QStringList({"Ok"}));
    // The report groups by outcome, not by the order of selection: imported, already present,
    // faulty. neu.ini therefore appears in two groups. The adjacent raw strings form a single
    // text.
    EXPECT_EQ(box.text, R"(<font color="#5fbf5f">Importierte Presets:<br/> - neu.ini<br/> - zweit.ini</font>)"
                        R"(<br/><br/><font color="#bf5f5f">Bereits vorhandene Presets:<br/> - doppelt.ini)"
                        R"(<br/> - neu.ini</font><br/><br/><font color="#bf5f5f">Fehlerhafte Presets:)"
                        R"(<br/> - &lt;ohne&gt;.ini</font>)");
}

TEST(HDRPresetsDockWidgetOwnPresets, ImportWhoseCopyFailsListsItAsFaultyWithoutATile)
{
    OwnPresets o;
    const QString in = o.root() + "fremd/";
    PresetTest::WritePreset(in + "neu.ini", "Neu", "user");
    ASSERT_TRUE(QDir(o.folders.User()).removeRecursively());
    QFile blocker(o.folders.User().chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    o.session.Options().m_asPath[COptionsStore::ePATH_PRESETS] = in;  // the options' folder comes first
    // One answer for two clicks: the second dialog finds none left, which stands for a cancelled
    // one.
    o.prompt.files = {{in + "neu.ini"}};
    o.dock.ImportButton()->click();

    ASSERT_EQ(o.prompt.fileAsked.size(), 1u);
    EXPECT_EQ(o.prompt.fileAsked[0].path, in);
    EXPECT_EQ(o.dock.Tiles().size(), 15);
    EXPECT_TRUE(o.counters.keys.isEmpty());
    ASSERT_EQ(o.prompt.asked.size(), 1u);
    // The text is compared up to the opening bracket after the file name; what follows in the
    // bracket is left open.
    EXPECT_TRUE(o.prompt.asked[0].text.startsWith(R"(<font color="#bf5f5f">Fehlerhafte Presets:<br/> - neu.ini ()"))
        << o.prompt.asked[0].text.toStdString();

    // A cancelled dialog: nothing further is asked.
    o.dock.ImportButton()->click();
    EXPECT_EQ(o.prompt.fileAsked.size(), 2u);
    EXPECT_EQ(o.prompt.asked.size(), 1u);
}

TEST(HDRPresetsDockWidgetOwnPresets, ExportWritesTheSelectedPresetAsAnOwnOne)
{
    struct Case {
        const char* name;
        int tile;
        bool system;
    };
    const Case cases[] = {{"system preset: stamped now, category user", 1, true},
                          {"own preset: stamp and category kept", kFirstOwn + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnPresets o;
        const QString out = o.root() + "export/";
        QDir().mkpath(out);
        // The folder is captured by value, so the source stays valid however long the dock keeps
        // it.
        o.dock.SetRememberedFolderSource([out] { return out; });
        o.dock.LabelClicked(o.tile(c.tile));
        const CPostProcessing& preset = *o.tile(c.tile)->m_pPostProcessing;
        const QByteArray sourceFile = bytesOf(preset.m_sSettingsPath);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        o.prompt.files = {{out + "geteilt.ini"}};
        o.dock.ExportButton()->click();

        ASSERT_EQ(o.prompt.fileAsked.size(), 1u);
        const IPrompt::SFileQuestion& q = o.prompt.fileAsked[0];
        EXPECT_EQ(q.mode, IPrompt::EFileMode::eSaveFile);
        EXPECT_EQ(q.title, "Preset exportieren");
        // The remembered folder already ends in a slash and the suggested path has another one
        // after it, giving "export//" followed by the display name.
        EXPECT_TRUE(q.path.startsWith(out + "/")) << q.path.toStdString();
        EXPECT_TRUE(q.path.endsWith(preset.m_sDisplayName)) << q.path.toStdString();
        EXPECT_EQ(q.filter, "ini (*.ini)");
        EXPECT_EQ(q.selectedFilter, "ini (*.ini)");

        CPostProcessing written;
        written.SetSettingsPath(out + "geteilt.ini");
        written.FromSettings();
        EXPECT_EQ(written.m_sDisplayName, preset.m_sDisplayName);
        EXPECT_EQ(written.m_sCategory, "user");
        // A system preset becomes a new own preset on export and gets a current stamp. An own
        // preset keeps its stamp, by which it can be told to be the same preset elsewhere.
        if (c.system)
            EXPECT_GE(qint64(written.m_uiTimeStamp), before);
        else
            EXPECT_EQ(written.m_uiTimeStamp, preset.m_uiTimeStamp);
        // Exporting must not redirect the preset to the exported file, or later saves would go
        // there.
        EXPECT_EQ(preset.m_sSettingsPath.startsWith(out), false);
        EXPECT_EQ(bytesOf(preset.m_sSettingsPath), sourceFile);
        EXPECT_EQ(o.counters.keys, QStringList({"m_iPresetsExported"}));
        EXPECT_TRUE(o.prompt.asked.empty());

        // Cancelled: nothing written, nothing counted.
        ASSERT_TRUE(QFile::remove(out + "geteilt.ini"));
        o.dock.ExportButton()->click();
        EXPECT_EQ(o.prompt.fileAsked.size(), 2u);
        EXPECT_FALSE(QFileInfo::exists(out + "geteilt.ini"));
        EXPECT_EQ(o.counters.keys.size(), 1);
    }
}

TEST(HDRPresetsDockWidgetOwnPresets, ExportWithoutASelectionAsksNothing)
{
    OwnPresets o;
    // Clears the highlight that marks the selected tile, so the export has no preset to work on
    // and must not open a dialog.
    o.dock.resetLabelHighlights();
    o.dock.ExportButton()->click();
    EXPECT_TRUE(o.prompt.fileAsked.empty());
}

TEST(HDRPresetsDockWidgetOwnPresets, CombineButtonCountsAndPausesThePreviewsWhileTheWindowIsOpen)
{
    OwnPresets o;
    // The button waits for a merged picture.
    ModelTest::LoadedSession loaded;
    ASSERT_GT(o.session.LoadFiles(loaded.Files()), 0);
    ASSERT_TRUE(o.session.Merge(true));
    o.counters.keys.clear();  // what loading counted
    // Started by hand so that there is a running timer to pause; otherwise the check for an
    // inactive timer would hold without any pause.
    o.dock.PreviewTimer().start(HDRPresetsDockWidget::kPreviewInterval);
    bool pausedWhileOpen = false;
    int opened = 0;
    // The handler stands in for the combine window. It runs inside the emission, so the timer
    // state it records is the one while the window would be open, and the dock resumes the timer
    // after it returns.
    QObject::connect(&o.dock, &HDRPresetsDockWidget::combineClicked, [&] {
        ++opened;
        pausedWhileOpen = !o.dock.PreviewTimer().isActive();
    });
    o.dock.CombineButton()->click();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(o.dock.PreviewTimer().isActive()) << "the previews go on once the window is closed";
    EXPECT_EQ(o.counters.keys, QStringList({"m_iPresetCombinerOpened"}));
}
