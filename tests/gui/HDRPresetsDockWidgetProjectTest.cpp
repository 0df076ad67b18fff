// The presets dock's part of a project offscreen: the copies of changed presets in the data folder (written, old
// ones removed, links left alone, read back into their tiles and written again), the selected tile by its
// position, and the category buttons with the favourites and own-presets guards.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <memory>

#include "CDocumentSession.h"
#include "CPostProcessing.h"
#include "CPresetFavourites.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "IProject.h"
#include "ModelTestSupport.h"
#include "PresetCatalogueDock.h"
#include "PresetTestFiles.h"
#include "ScriptedPrompt.h"
#include "_QPushButton.h"

namespace {

constexpr int kAll = 0, kUser = 1, kFavourites = 10;

void setStamp(const QString& path, int stamp)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("TimeStamp", stamp);
}

// Folders with two system presets (stamps 10, 11) and, unless none, two own presets pp_vu_000009 (stamp 300) and
// pp_vu_000010 (stamp 301): tiles 0 "A", 1 "B", 2 "U9", 3 "U10".
struct Presets {
    explicit Presets(bool own = true, const QStringList& extraSystem = {})
    {
        int stamp = 10;
        for (const QString& n : QStringList({"pp_v2_a.ini", "pp_v2_b.ini"}) + extraSystem) {
            PresetTest::WritePreset(folders.System() + n, n.mid(6, 1).toUpper(), "natural");
            setStamp(folders.System() + n, stamp++);
        }
        if (own) {
            PresetTest::WritePreset(folders.User() + "pp_vu_000009.ini", "U9", "user");
            setStamp(folders.User() + "pp_vu_000009.ini", 300);
            PresetTest::WritePreset(folders.User() + "pp_vu_000010.ini", "U10", "user");
            setStamp(folders.User() + "pp_vu_000010.ini", 301);
        }
        QDir().mkpath(DataFolder());
    }
    QString DataFolder() const { return folders.User() + "../project.data"; }
    QString Project() const { return folders.User() + "../project.brelvio"; }
    PresetTest::Folders folders;
};

struct Dock {
    explicit Dock(const Presets& p)
        : session(p.folders.User()),
          dock(std::make_unique<HDRPresetsDockWidget>(session, prompt, "Voreinstellungen", nullptr, p.folders.Data(),
                                                      p.folders.User(), IAddonPresets::None()))
    {}
    HDRPresetGroupBox* tile(int i) const { return dock->Tiles()[i]; }
    CPostProcessing& preset(int i) const { return *tile(i)->m_pPostProcessing; }
    // A change of the tile's preset as the main window marks it.
    void change(int i, const QString& tag) const
    {
        preset(i).m_sSearchTag = tag;
        dock->MarkPresetChanged(&preset(i));
    }
    bool save(const QString& project, const QString& dataFolder) const
    {
        QSettings settings(project, QSettings::IniFormat);
        return IProject::Save(settings, dataFolder);
    }
    bool load(const QString& project, const QString& dataFolder) const
    {
        QSettings settings(project, QSettings::IniFormat);
        return IProject::Load(settings, dataFolder);
    }
    QVector<int> marked() const
    {
        QVector<int> m;
        for (int i = 0; i < dock->Tiles().size(); ++i)
            if (tile(i)->m_bCurrentPreset) m.append(i);
        return m;
    }

    CDocumentSession session;
    ScriptedPrompt prompt;
    std::unique_ptr<HDRPresetsDockWidget> dock;
};

QStringList regularFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
}

QString searchTag(const QString& path) { return QSettings(path, QSettings::IniFormat).value("SearchTag").toString(); }

}  // namespace

TEST(HDRPresetsDockWidgetProject, ChangedPresetsTravelAsCopiesAndComeBackIntoTheirTiles)
{
    Presets p;
    const QString data = p.DataFolder();
    // An earlier save left a copy of U10, which is no longer changed, and a link that must not be followed.
    PresetTest::WritePreset(data + "/pp_vu_000010.ini", "U10", "user");
    // The link's target would pass for a copy of U10 (stamp 301).
    PresetTest::WritePreset(p.folders.User() + "../outside.ini", "U10", "user", "Fremd");
    setStamp(p.folders.User() + "../outside.ini", 301);
    ASSERT_TRUE(QFile::link(p.folders.User() + "../outside.ini", data + "/pp_vu_000077.ini"));
    {
        Dock d(p);
        d.change(1, "Nebel");
        d.change(2, "Wolken");
        ASSERT_TRUE(d.save(p.Project(), data));
    }
    EXPECT_EQ(regularFiles(data), QStringList({"pp_v2_b.ini", "pp_vu_000009.ini"}));
    EXPECT_TRUE(QFileInfo(data + "/pp_vu_000077.ini").isSymLink()) << "a link is neither followed nor removed";
    EXPECT_TRUE(QFileInfo::exists(p.folders.User() + "../outside.ini"));
    EXPECT_EQ(searchTag(data + "/pp_v2_b.ini"), "Nebel") << "the preset as held in memory";
    EXPECT_EQ(searchTag(data + "/pp_vu_000009.ini"), "Wolken");
    EXPECT_EQ(QSettings(data + "/pp_vu_000009.ini", QSettings::IniFormat).value("TimeStamp").toInt(), 300);
    EXPECT_EQ(searchTag(p.folders.System() + "pp_v2_b.ini"), "") << "the preset's own file is left unchanged";

    // Another session opens the project: the copies go into their tiles, which count as changed again.
    Dock e(p);
    ASSERT_TRUE(e.load(p.Project(), data));
    EXPECT_EQ(e.preset(1).m_sSearchTag, "Nebel");
    EXPECT_EQ(e.preset(2).m_sSearchTag, "Wolken");
    EXPECT_EQ(e.preset(1).m_sSettingsPath, p.folders.System() + "pp_v2_b.ini") << "the tile keeps its own file";
    EXPECT_EQ(e.preset(0).m_sSearchTag, "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e.tile(i)->ReloadButton()->isEnabled(), i == 1 || i == 2) << i;
    ASSERT_TRUE(e.tile(2)->SaveButton());
    EXPECT_TRUE(e.tile(2)->SaveButton()->isEnabled());
    EXPECT_NE(e.preset(3).m_sSearchTag, "Fremd") << "the link's target was not read into a tile";

    // The next save writes the same copies.
    const QString again = p.folders.User() + "../again.data";
    QDir().mkpath(again);
    ASSERT_TRUE(e.save(p.folders.User() + "../again.brelvio", again));
    EXPECT_EQ(regularFiles(again), QStringList({"pp_v2_b.ini", "pp_vu_000009.ini"}));
    EXPECT_EQ(searchTag(again + "/pp_v2_b.ini"), "Nebel");
}

TEST(HDRPresetsDockWidgetProject, ACopyThatCannotBeWrittenFailsTheSaveAndReplacesNothing)
{
    Presets p;
    const QString data = p.DataFolder();
    PresetTest::WritePreset(data + "/pp_vu_000009.ini", "U9", "user", "alt");
    // A folder where the copy of B would be written first.
    ASSERT_TRUE(QDir().mkpath(data + "/pp_v2_b.ini.saving/x"));
    Dock d(p);
    d.change(1, "Nebel");
    d.change(2, "Wolken");
    ModelTest::RecordingProgress progress;
    EXPECT_FALSE(d.save(p.Project(), data));
    const std::vector<QString> errors = progress.Texts(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(data + "/pp_v2_b.ini")) << errors[0].toStdString();
    EXPECT_EQ(regularFiles(data), QStringList({"pp_vu_000009.ini"}));
    EXPECT_EQ(searchTag(data + "/pp_vu_000009.ini"), "alt") << "the earlier save's copy stays as it was";
}

TEST(HDRPresetsDockWidgetProject, AUserCopyFindsItsPresetByTimeStamp)
{
    Presets p;
    const QString data = p.DataFolder();
    // Written on a computer where the preset with stamp 300 was number 3; a combination's copy with stamp 0.
    PresetTest::WritePreset(data + "/pp_vu_000003.ini", "U9", "user", "Sonne");
    setStamp(data + "/pp_vu_000003.ini", 300);
    PresetTest::WritePreset(data + "/pp_vu_000004.ini", "Kombi", "user", "Mond");
    setStamp(data + "/pp_vu_000004.ini", 0);
    PresetTest::WritePreset(data + "/pp_v2_q.ini", "Q", "natural", "Regen");
    QSettings(p.Project(), QSettings::IniFormat).setValue("PresetsDock/Selected", 0);
    Dock d(p);
    ASSERT_TRUE(d.load(p.Project(), data));
    EXPECT_EQ(d.preset(2).m_sSearchTag, "Sonne") << "pp_vu_000009 carries the stamp";
    EXPECT_TRUE(d.tile(2)->ReloadButton()->isEnabled());
    for (int i : {0, 1, 3}) {
        EXPECT_FALSE(d.tile(i)->ReloadButton()->isEnabled()) << i << ": a copy of no local preset is ignored";
        EXPECT_NE(d.preset(i).m_sSearchTag, "Mond");
    }
}

TEST(HDRPresetsDockWidgetProject, TheSelectedTileByPosition)
{
    Presets p;
    const QString data = p.DataFolder();
    {
        Dock d(p);
        d.dock->resetLabelHighlights();
        ASSERT_TRUE(d.save(p.Project(), data));
        EXPECT_EQ(QSettings(p.Project(), QSettings::IniFormat).value("PresetsDock/Selected").toInt(), -1);
        ASSERT_TRUE(d.load(p.Project(), data));
        EXPECT_TRUE(d.marked().isEmpty()) << "no highlighted tile, nothing marked";

        d.dock->resetLabelHighlights();
        d.tile(2)->SetLabelHighlight(true);
        ASSERT_TRUE(d.save(p.Project(), data));
        QSettings ini(p.Project(), QSettings::IniFormat);
        ini.beginGroup("PresetsDock");
        EXPECT_EQ(ini.childKeys(), QStringList({"ScrollHorPos", "ScrollVerPos", "Selected"}));
        EXPECT_EQ(ini.value("Selected").toInt(), 2);
    }
    // Another computer has one more system preset before the others: the position marks the tile that is
    // there now.
    Presets more(true, {"pp_v2_0.ini"});
    QDir().mkpath(more.DataFolder());
    QFile::copy(p.Project(), more.Project());
    Dock e(more);
    ASSERT_TRUE(e.load(more.Project(), more.DataFolder()));
    ASSERT_EQ(e.marked(), QVector<int>({2}));
    EXPECT_EQ(e.dock->GetSelectedPresetGroupBox(), nullptr) << "the highlight waits for the next preview start";

    // Without the key the first tile; a position outside the list marks none.
    QSettings(more.Project(), QSettings::IniFormat).remove("PresetsDock/Selected");
    ASSERT_TRUE(e.load(more.Project(), more.DataFolder()));
    EXPECT_EQ(e.marked(), QVector<int>({0}));
    QSettings(more.Project(), QSettings::IniFormat).setValue("PresetsDock/Selected", 99);
    ASSERT_TRUE(e.load(more.Project(), more.DataFolder()));
    EXPECT_TRUE(e.marked().isEmpty());
}

TEST(HDRPresetsDockWidgetProject, TheScrollPositionWaitsForTheNextPreviewStart)
{
    PresetTest::CatalogueDock c;
    c.dock.resize(312, 500);
    c.dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.dock));
    c.dock.setAllVisibleStates();
    QScrollBar* bar = c.dock.PresetScrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 300);
    bar->setValue(300);
    const QString project = QString::fromStdString(c.folders.dir.path().string()) + "/scroll.brelvio";
    {
        QSettings settings(project, QSettings::IniFormat);
        c.dock.SaveProject(settings, QString::fromStdString(c.folders.dir.path().string()));
    }
    EXPECT_EQ(QSettings(project, QSettings::IniFormat).value("PresetsDock/ScrollVerPos").toInt(), 300);
    bar->setValue(0);
    {
        QSettings settings(project, QSettings::IniFormat);
        c.dock.LoadProject(settings, QString::fromStdString(c.folders.dir.path().string()));
    }
    EXPECT_EQ(bar->value(), 0) << "not at the open";
    c.dock.CreateAllPreviews(true);
    EXPECT_EQ(bar->value(), 300) << "at the next preview start";
    c.dock.StopAllPreviews();
}

TEST(HDRPresetsDockWidgetProject, CategoryButtonsComeBackUnlessTheyWouldShowNothingSelected)
{
    struct Case {
        const char* name;
        bool own;        // own presets exist where the project opens
        bool favourite;  // the selected tile 0 is a favourite there
        int saved;       // the button checked at the save
        int checked;     // the button checked after the open
    };
    const Case cases[] = {
        {"a category", true, false, 3, 3},
        {"own presets", true, false, kUser, kUser},
        {"own presets where there are none", false, false, kUser, kAll},
        {"favourites with the selected one among them", true, true, kFavourites, kFavourites},
        {"favourites without the selected one", true, false, kFavourites, kAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Presets p(c.own);
        CPresetFavourites favourites(p.folders.User());
        ASSERT_TRUE(favourites.Add(p.folders.System() + (c.favourite ? "pp_v2_a.ini" : "pp_v2_b.ini")));
        {
            QSettings project(p.Project(), QSettings::IniFormat);
            project.setValue("PresetsDock/Selected", 0);
            for (int i = 0; i <= kFavourites; ++i) project.setValue(QString("Filter/Button%1").arg(i), i == c.saved);
        }
        Dock d(p);
        ASSERT_TRUE(d.load(p.Project(), p.DataFolder()));
        for (int i = 0; i <= kFavourites; ++i)
            EXPECT_EQ(d.dock->CategoryButton(i)->isChecked(), i == c.checked) << "button " << i;
    }
}
