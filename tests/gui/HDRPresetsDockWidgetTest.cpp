// The presets dock offscreen: the order of its sources and their tiles, the construction's timing
// lines (category lines only with kernel output), the sizes of the title area and the tiles, its
// docked and floating widths, the end of the program without a system preset, a click on a preview,
// copying and deleting own presets (the tile goes only once its own click has returned) and the
// preview timer.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <iostream>
#include <map>

#include "CDocumentSession.h"
#include "CExposureLabel.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "GuiTestMain.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "MP_Settings.h"
#include "PresetTestFiles.h"
#include "ScriptedPrompt.h"
#include "_QPushButton.h"

namespace {

class ScriptedAddons : public IAddonPresets {
public:
    std::map<int, QString> prefixes;
    bool AddonIsValid(int slot) const override { return prefixes.count(slot) > 0; }
    QString AddonGetPresetPrefix(int slot) const override
    {
        const auto it = prefixes.find(slot);
        return it == prefixes.end() ? QString() : it->second;
    }
};

// The folders of the source-order case: two system presets, add-on slot 5 with prefix P, two own presets.
struct Sources {
    Sources()
    {
        for (const char* n : {"pp_v2_b.ini", "pp_v2_a.ini", "pp_v1_x.ini"})
            PresetTest::WritePreset(folders.System() + n, QString(n).mid(6, 1), "natural");
        for (const char* n : {"P1.ini", "P2.ini", "Q1.ini"})
            PresetTest::WritePreset(folders.User() + "Addons/settings/" + n, QString(n).left(2), "glow");
        for (const char* n : {"pp_vu_000002.ini", "pp_vu_000001.ini"})
            PresetTest::WritePreset(folders.User() + n, QString(n).mid(6, 6), "user");
        addons.prefixes = {{5, "P"}};
    }
    PresetTest::Folders folders;
    ScriptedAddons addons;
};

struct Dock : Sources {
    CDocumentSession session{folders.User()};
    ScriptedPrompt prompt;
    HDRPresetsDockWidget dock{session, prompt, "Voreinstellungen", nullptr, folders.Data(), folders.User(), addons};

    QStringList names() const
    {
        QStringList n;
        for (const HDRPresetGroupBox* t : dock.Tiles()) n.append(t->m_pPostProcessing->m_sDisplayName);
        return n;
    }
};

// Restores the engine's kernel output switch.
struct KernelOutput {
    explicit KernelOutput(int on) { MP_UI_SetShowExecuteKernelOutput(on); }
    ~KernelOutput() { MP_UI_SetShowExecuteKernelOutput(m_iBefore); }
    int m_iBefore = MP_UI_GetShowExecuteKernelOutput();
};

const char* const kTimingLines[] = {"System getPresetsFromFolder",
                                    "System CreatePresetGroupBoxes",
                                    "Addon getPresetsFromFolder",
                                    "Addon CreatePresetGroupBoxes",
                                    "User getPresetsFromFolder",
                                    "User CreatePresetGroupBoxes",
                                    "Connect",
                                    "FillFilterTagComboBoxFromPresets",
                                    "resetLabelHighlights",
                                    "EnableFilterButtons",
                                    "ActivateFirstPresetInCategory"};

QString timingPattern(const QString& categoryLines)
{
    QString pattern = "^" + categoryLines;
    for (const char* step : kTimingLines) pattern += QString(" \\d+ ms - ") + step + "\n";
    return pattern + "$";
}

}  // namespace

TEST(HDRPresetsDockWidget, SourcesInOrderWithTheirTimingLines)
{
    for (const int kernelOutput : {0, 1}) {
        SCOPED_TRACE(kernelOutput ? "kernel output on" : "kernel output off");
        Sources s;
        CDocumentSession session(s.folders.User());
        ScriptedPrompt prompt;
        const KernelOutput switched(kernelOutput);
        TestSupport::StdoutCapture out;
        HDRPresetsDockWidget dock(session, prompt, "Voreinstellungen", nullptr, s.folders.Data(), s.folders.User(),
                                  s.addons);
        const QString text = QString::fromStdString(out.finish());
        QString categories;
        if (kernelOutput)
            for (const char* c : {"Alle", "Benutzer", "Natürlich", "Surreal", "Landschaft", "Architektur", "Monochrom",
                                  "Künstlerisch", "Farbtreue", "Leuchten", "Favouriten"})
                categories += QString(" Create Preset Category: ") + c + "\n";
        EXPECT_TRUE(QRegularExpression(timingPattern(categories)).match(text).hasMatch()) << text.toStdString();

        QStringList names, kinds;
        for (const HDRPresetGroupBox* t : dock.Tiles()) {
            names.append(t->m_pPostProcessing->m_sDisplayName);
            kinds.append(t->m_bEditButtons ? "edit" : "plain");
        }
        EXPECT_EQ(names, QStringList({"a", "b", "P1", "P2", "000001", "000002"}));
        EXPECT_EQ(kinds, QStringList({"plain", "plain", "edit", "edit", "edit", "edit"}));
        EXPECT_EQ(dock.Tiles()[2]->m_pPostProcessing->m_sSettingsPath, s.folders.User() + "Addons/settings/P1.ini");
        EXPECT_TRUE(prompt.asked.empty());
    }
}

TEST(HDRPresetsDockWidget, TitleAreaAndTileSizes)
{
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    {
        Dock d;
        for (int i = 0; i < 11; ++i) {
            SCOPED_TRACE(i);
            const _QPushButton* b = d.dock.CategoryButton(i);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->width(), i == 10 ? 284 : 140);
            if (i < 2 || i == 10) {
                EXPECT_EQ(b->height(), i == 10 ? 18 : 20);
            }
            EXPECT_EQ(b->isChecked(), i == 0);
        }
        EXPECT_EQ(d.dock.CategoryButton(1)->m_sCategory, "user");
        EXPECT_EQ(d.dock.CategoryButton(9)->m_sCategory, "glow");
        EXPECT_EQ(d.dock.ImportButton()->size(), QSize(122, 28));
        EXPECT_EQ(d.dock.ExportButton()->size(), QSize(122, 28));
        EXPECT_EQ(d.dock.ShopButton()->size(), QSize(32, 32));
        EXPECT_EQ(d.dock.GalleryButton()->size(), QSize(140, 26));
        const QPushButton* iconButtons[] = {d.dock.CategoryButton(10), d.dock.ShopButton(), d.dock.GalleryButton(),
                                            d.dock.CombineButton()};
        for (const QPushButton* b : iconButtons) EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();
        const HDRPresetGroupBox* first = d.dock.Tiles().first();
        EXPECT_EQ(first->size(), first->sizeHint()) << "the first tile has its layout's size";
        for (const HDRPresetGroupBox* t : d.dock.Tiles()) {
            EXPECT_EQ(t->size(), first->size());
            EXPECT_FALSE(t->FavouriteButton()->icon().isNull());
            EXPECT_FALSE(t->CopyButton()->icon().isNull());
            EXPECT_FALSE(t->ReloadButton()->icon().isNull());
            if (t->SaveButton()) {
                for (QPushButton* b : {t->SaveButton(), t->RenameButton(), t->DeleteButton(), t->SearchTagButton()})
                    EXPECT_FALSE(b->icon().isNull());
            }
        }
    }
    QIcon::setThemeName(theme);
}

TEST(HDRPresetsDockWidget, DockedExactly312WideFloatingAtLeast312)
{
    Sources s;
    CDocumentSession session(s.folders.User());
    ScriptedPrompt prompt;
    QMainWindow window;
    auto* dock = new HDRPresetsDockWidget(session, prompt, "Voreinstellungen", &window, s.folders.Data(),
                                          s.folders.User(), s.addons);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(dock->width(), 312);
    dock->hide();
    dock->setFloating(true);
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 312);
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);
    dock->resize(700, 500);
    EXPECT_EQ(dock->width(), 700);
    dock->resize(200, 500);
    EXPECT_EQ(dock->width(), 312);
    dock->hide();
    dock->setFloating(false);
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 312);
    EXPECT_EQ(dock->maximumWidth(), 312);
}

// Writes every question to the error stream, where the dying process can be heard.
class ToldPrompt : public IPrompt {
public:
    int Ask(const SQuestion& q) override
    {
        std::cerr << q.title.toStdString() << " / " << q.text.toStdString() << " / "
                  << q.buttons.join(',').toStdString() << std::endl;
        return 0;
    }
};

TEST(HDRPresetsDockWidgetDeathTest, NoSystemPresetEndsTheProgramWithMinusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PresetTest::Folders folders;
    PresetTest::WritePreset(folders.System() + "pp_v1_alt.ini", "alt");
    PresetTest::WritePreset(folders.User() + "pp_vu_000001.ini", "eigen", "user");
    EXPECT_EXIT(
        {
            CDocumentSession session(folders.User());
            ToldPrompt prompt;
            HDRPresetsDockWidget dock(session, prompt, "Voreinstellungen", nullptr, folders.Data(), folders.User(),
                                      IAddonPresets::None());
        },
        ::testing::ExitedWithCode(255),
        "Critical error / No post-processing presets found! Please reinstall\\.\\.\\. / OK");
}

TEST(HDRPresetsDockWidget, ClickOnAPreviewMakesItCurrentThenHighlightsIt)
{
    Dock d;
    struct Asked {
        CPostProcessing* preset;
        HDRPresetGroupBox* tile;
        bool highlighted;
    };
    std::vector<Asked> asked;
    QObject::connect(&d.dock,
                     qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     [&](CPostProcessing* p, HDRPresetGroupBox* t) {
                         asked.push_back({p, t, t->IsLabelHighlighted()});
                     });
    struct Case {
        int tile;
        bool highlightedBefore;
    };
    for (const Case c : {Case{1, false}, Case{4, false}, Case{4, true}}) {
        SCOPED_TRACE(c.tile);
        HDRPresetGroupBox* tile = d.dock.Tiles()[c.tile];
        QTest::mouseClick(tile->PreviewLabel(), Qt::LeftButton);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().preset, tile->m_pPostProcessing);
        EXPECT_EQ(asked.back().tile, tile);
        EXPECT_EQ(asked.back().highlighted, c.highlightedBefore) << "made current first, highlighted afterwards";
        for (const HDRPresetGroupBox* t : d.dock.Tiles()) EXPECT_EQ(t->IsLabelHighlighted(), t == tile);
    }
    EXPECT_EQ(asked.size(), 3u);
}

TEST(HDRPresetsDockWidget, CopyMakesAnOwnPresetTileAndDeleteRemovesItAfterItsClick)
{
    Dock d;
    PresetTest::RecordedCounters counters;
    d.session.Options().m_bAutoSafeBox = false;
    QSignalSpy current(&d.dock,
                       qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
    d.prompt.texts = {"Meine Kopie"};
    d.dock.Tiles()[0]->CopyButton()->click();
    ASSERT_EQ(d.dock.Tiles().size(), 7);
    HDRPresetGroupBox* copy = d.dock.Tiles().last();
    EXPECT_EQ(copy->m_pPostProcessing->m_sSettingsPath, d.folders.User() + "pp_vu_000003.ini");
    EXPECT_EQ(copy->m_pPostProcessing->m_sDisplayName, "Meine Kopie");
    EXPECT_EQ(copy->m_pPostProcessing->m_sCategory, "user");
    EXPECT_FALSE(copy->DeleteButton()->isHidden());
    EXPECT_TRUE(copy->IsLabelHighlighted());
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][1].value<HDRPresetGroupBox*>(), copy);
    EXPECT_EQ(d.dock.createNewPresetFilePath(), d.folders.User() + "pp_vu_000004.ini");

    // Deleting the selected own preset: the file goes, the first tile becomes current, and the
    // tile itself goes once its click handler has returned.
    d.session.SetShownPreset(copy->m_pPostProcessing);
    QPointer<HDRPresetGroupBox> gone(copy);
    QTest::mouseClick(copy->DeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(gone.isNull()) << "not deleted under its own click";
    EXPECT_FALSE(QFileInfo::exists(d.folders.User() + "pp_vu_000003.ini"));
    EXPECT_EQ(d.dock.Tiles().size(), 6);
    EXPECT_NE(d.session.ShownPreset(), copy->m_pPostProcessing);
    EXPECT_EQ(current.last()[1].value<HDRPresetGroupBox*>(), d.dock.Tiles().first());
    EXPECT_TRUE(d.dock.Tiles().first()->IsLabelHighlighted());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(counters.keys, QStringList({"m_iPresetCreated", "m_iPresetDeleted"}));
}

TEST(HDRPresetsDockWidget, OwnsTheRepeatingPreviewTimer)
{
    Dock d;
    EXPECT_FALSE(d.dock.PreviewTimer().isSingleShot());
    EXPECT_FALSE(d.dock.PreviewTimer().isActive());
    d.dock.CreateAllPreviews(true);
    EXPECT_TRUE(d.dock.PreviewTimer().isActive());
    EXPECT_EQ(d.dock.PreviewTimer().interval(), 20);
    // Without a document no preview can be made; every tile is marked done, two per step.
    d.dock.createOnePreview();
    int done = 0;
    for (const HDRPresetGroupBox* t : d.dock.Tiles()) done += t->m_bPreviewCalculated;
    EXPECT_EQ(done, 2);
    for (int i = 0; i < 4; ++i) d.dock.createOnePreview();
    EXPECT_FALSE(d.dock.PreviewTimer().isActive()) << "stops once no preview is missing";
    d.dock.CreateAllPreviews(false);
    d.dock.StopAllPreviews();
    EXPECT_FALSE(d.dock.PreviewTimer().isActive());
}

BRELVIO_GUI_TEST_MAIN()
