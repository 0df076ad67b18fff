// The presets dock offscreen: the order of its sources and their tiles, the construction's timing
// lines (category lines only with kernel output), the sizes of the title area and the tiles, its
// docked and floating widths, the end of the program without a system preset, a click on a preview,
// copying and deleting own presets (the tile goes only once its own click has returned), the order
// of tile previews and their restart, a stop from inside a running step, the docked column and the
// floating grid, scrolling, and the panel settings that reach every preset.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <map>

#include "CDocumentSession.h"
#include "CExposureLabel.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "LoadedSession.h"
#include "MP_Settings.h"
#include "PresetCatalogueDock.h"
#include "PresetTestFiles.h"
#include "QLineEditExt.h"
#include "ScriptedPrompt.h"
#include "_QPushButton.h"

namespace {

// Answers the dock's add-on queries from a map the test fills. A slot missing from the map is
// invalid and has an empty prefix, so the default object stands for no add-ons at all.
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
        // The files are written out of name order, b before a and 000002 before 000001, so the
        // order the tests expect has to come from the dock and not from the order of writing. The
        // names come from the file name: mid(6, 1) of "pp_v2_b.ini" is "b".
        for (const char* n : {"pp_v2_b.ini", "pp_v2_a.ini", "pp_v1_x.ini"})
            PresetTest::WritePreset(folders.System() + n, QString(n).mid(6, 1), "natural");
        // Two files start with the scripted prefix P and one does not. Q1.ini must therefore never
        // get a tile, which shows that the prefix decides and not the mere presence in the folder.
        for (const char* n : {"P1.ini", "P2.ini", "Q1.ini"})
            PresetTest::WritePreset(folders.User() + "Addons/settings/" + n, QString(n).left(2), "glow");
        for (const char* n : {"pp_vu_000002.ini", "pp_vu_000001.ini"})
            PresetTest::WritePreset(folders.User() + n, QString(n).mid(6, 6), "user");
        addons.prefixes = {{5, "P"}};
    }
    PresetTest::Folders folders;
    ScriptedAddons addons;
};

// Deriving from Sources matters: base classes are constructed before members, so the preset files
// and the add-on slot exist when the dock's constructor reads them. The member order matters as
// well, since the dock is given the session and the prompt and has to be built after them and
// destroyed before them.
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
    // The default initialiser of m_iBefore runs before the constructor body, so the old value is
    // read before the switch is changed. Setting the switch in an earlier initialiser would store
    // the new value and restore nothing.
    explicit KernelOutput(int on) { MP_UI_SetShowExecuteKernelOutput(on); }
    ~KernelOutput() { MP_UI_SetShowExecuteKernelOutput(m_iBefore); }
    int m_iBefore = MP_UI_GetShowExecuteKernelOutput();
};

// The order is part of the expectation, because timingPattern strings these together one after
// another. They go into a regular expression unescaped, so a new entry with special characters
// such as brackets would have to be escaped first.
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

// Builds one expression anchored at both ends, so an extra, missing or swapped line fails the
// match. The durations vary and are matched as digits: " 3 ms - Connect" fits the entry "Connect".
// Category lines are expected in front of the first timing line; an empty argument demands that
// there are none.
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
        // Switched before the capture starts and before the dock is built, because the category
        // lines are printed during construction.
        const KernelOutput switched(kernelOutput);
        TestSupport::StdoutCapture out;
        HDRPresetsDockWidget dock(session, prompt, "Voreinstellungen", nullptr, s.folders.Data(), s.folders.User(),
                                  s.addons);
        // Taken directly after the constructor, before any expectation can print a failure message
        // into the text under test.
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
        // System, add-on and own presets follow one another, sorted by name within their source.
        // Neither pp_v1_x.ini nor Q1.ini appears, so five of the eight files written would be too
        // few and seven too many: six tiles are right.
        EXPECT_EQ(names, QStringList({"a", "b", "P1", "P2", "000001", "000002"}));
        EXPECT_EQ(kinds, QStringList({"plain", "plain", "edit", "edit", "edit", "edit"}));
        // Tile 2 is the first one after the two system presets. An add-on preset keeps the path of
        // its own file in the add-on folder.
        EXPECT_EQ(dock.Tiles()[2]->m_pPostProcessing->m_sSettingsPath, s.folders.User() + "Addons/settings/P1.ini");
        EXPECT_TRUE(prompt.asked.empty());
    }
}

TEST(HDRPresetsDockWidget, TitleAreaAndTileSizes)
{
    const QString theme = QIcon::themeName();
    // The theme name is global to the process, so it is set before the dock is built and put back
    // after the inner block has destroyed the dock; later tests then see the theme they started
    // with.
    QIcon::setThemeName(QStringLiteral("silk"));
    {
        Dock d;
        for (int i = 0; i < 11; ++i) {
            SCOPED_TRACE(i);
            const _QPushButton* b = d.dock.CategoryButton(i);
            ASSERT_NE(b, nullptr);
            // Buttons 0 to 9 share one width, while button 10 is wider than two of them together.
            // Heights are compared for buttons 0, 1 and 10 alone.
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
            // The save button stands for the whole group of edit buttons: plain system tiles
            // return null here, and the other three are touched only where it exists.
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
    // Declared after the session and the prompt, so it is destroyed before them. The dock is its
    // child and goes with it, while the objects it was given are still alive.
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
    // 700 can take effect only if the docked maximum of 312 was lifted. The next resize asks for
    // 200 and is held at the minimum of 312, which Qt enforces for any resize.
    dock->resize(700, 500);
    EXPECT_EQ(dock->width(), 700);
    dock->resize(200, 500);
    EXPECT_EQ(dock->width(), 312);
    dock->hide();
    dock->setFloating(false);
    dock->show();
    // Docked again, minimum and maximum are equal, so the width is fixed once more. This proves
    // that the floating limits do not survive the return.
    EXPECT_EQ(dock->minimumWidth(), 312);
    EXPECT_EQ(dock->maximumWidth(), 312);
}

// Writes every question to the error stream, where the dying process can be heard.
class ToldPrompt : public IPrompt {
public:
    int Ask(const SQuestion& q) override
    {
        // std::endl flushes the line, so the question is out before the process ends. The layout
        // "title / text / buttons" is what the death test's expression matches, so both must
        // change together.
        std::cerr << q.title.toStdString() << " / " << q.text.toStdString() << " / "
                  << q.buttons.join(',').toStdString() << std::endl;
        return 0;
    }
};

namespace {

// The program ends from inside the dock's construction with its objects alive: under the leak
// checker those would count as leaks of the ending child.
void endWithoutLeakCheck()
{
#if defined(__SANITIZE_ADDRESS__)
    // The function exists only with the address sanitizer, hence the same condition as at the
    // include of its header.
    __lsan_disable();
#endif
}

}  // namespace

TEST(HDRPresetsDockWidgetDeathTest, NoSystemPresetEndsTheProgramWithMinusOne)
{
    // In this style the child starts the test program afresh and runs this test from its beginning
    // up to the death statement, instead of continuing from a fork of a process that may already
    // have threads. The folders below are therefore set up in the child as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PresetTest::Folders folders;
    // Neither file may count as a system preset: this one lies in the system folder but has the v1
    // name that the source-order test also sees ignored, and the next one is an own preset. The
    // folders are thus not empty, yet the dock must still give up.
    PresetTest::WritePreset(folders.System() + "pp_v1_alt.ini", "alt");
    PresetTest::WritePreset(folders.User() + "pp_vu_000001.ini", "eigen", "user");
    // An exit status keeps only its low eight bits, so an exit with -1 is seen by the parent as
    // 255. The expression is searched for in the child's error stream, where ToldPrompt writes the
    // question.
    EXPECT_EXIT(
        {
            endWithoutLeakCheck();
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
    // The highlight is read inside the slot, which runs while the signal is being emitted. Read
    // after the click it would be true in every case and would say nothing about the order.
    QObject::connect(&d.dock,
                     qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     [&](CPostProcessing* p, HDRPresetGroupBox* t) {
                         asked.push_back({p, t, t->IsLabelHighlighted()});
                     });
    struct Case {
        int tile;
        bool highlightedBefore;
    };
    // The third case clicks the tile that the second one left highlighted. It must be requested
    // again all the same, which the final count of three requests confirms.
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
    // The scripted answer to the request for a name; it becomes the display name of the copy.
    d.prompt.texts = {"Meine Kopie"};
    d.dock.Tiles()[0]->CopyButton()->click();
    ASSERT_EQ(d.dock.Tiles().size(), 7);
    HDRPresetGroupBox* copy = d.dock.Tiles().last();
    // Own presets 000001 and 000002 exist, so the copy takes the next number. Once it is written,
    // the next free path asked for further down is 000004.
    EXPECT_EQ(copy->m_pPostProcessing->m_sSettingsPath, d.folders.User() + "pp_vu_000003.ini");
    EXPECT_EQ(copy->m_pPostProcessing->m_sDisplayName, "Meine Kopie");
    EXPECT_EQ(copy->m_pPostProcessing->m_sCategory, "user");
    EXPECT_FALSE(copy->DeleteButton()->isHidden());
    EXPECT_TRUE(copy->IsLabelHighlighted());
    // Has to hold before the recorded call is indexed in the next line. Argument 1 of the signal
    // is the tile.
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][1].value<HDRPresetGroupBox*>(), copy);
    EXPECT_EQ(d.dock.createNewPresetFilePath(), d.folders.User() + "pp_vu_000004.ini");

    // Deleting the selected own preset: the file goes, the first tile becomes current, and the
    // tile itself goes once its click handler has returned.
    d.session.SetShownPreset(copy->m_pPostProcessing);
    // Becomes null by itself when the tile is destroyed, so the test can tell a tile removed from
    // the list from one that is really gone. Until the deferred deletion is delivered below, the
    // plain pointer to the copy may still be read.
    QPointer<HDRPresetGroupBox> gone(copy);
    QTest::mouseClick(copy->DeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(gone.isNull()) << "not deleted under its own click";
    EXPECT_FALSE(QFileInfo::exists(d.folders.User() + "pp_vu_000003.ini"));
    EXPECT_EQ(d.dock.Tiles().size(), 6);
    EXPECT_NE(d.session.ShownPreset(), copy->m_pPostProcessing);
    EXPECT_EQ(current.last()[1].value<HDRPresetGroupBox*>(), d.dock.Tiles().first());
    EXPECT_TRUE(d.dock.Tiles().first()->IsLabelHighlighted());
    // No event loop is running here, so the posted deletion is delivered by hand; nullptr means
    // for every receiver. Without this call the tile would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(counters.keys, QStringList({"m_iPresetCreated", "m_iPresetDeleted"}));
}

namespace {

// The twelve-preset catalogue and a main window that records what the dock asks of it and, as the
// real one, marks the tile whose preset it made current.
struct Catalogue : PresetTest::CatalogueDock {
    // (tile, preview) per three-argument request.
    std::vector<std::pair<int, bool>> asked;

    Catalogue()
    {
        // Preview requests are recorded and nothing more. For a request to make a preset current,
        // the reset comes before the mark, so it cannot touch the mark that has just been set.
        QObject::connect(&dock,
                         qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* t, bool preview) {
                             asked.emplace_back(int(dock.Tiles().indexOf(t)), preview);
                             if (preview) return;
                             dock.resetCalculatedStates();
                             t->m_bCurrentPreset = true;
                         });
    }
    std::vector<int> calculated() const
    {
        std::vector<int> v;
        for (int i = 0; i < dock.Tiles().size(); ++i)
            if (dock.Tiles()[i]->m_bPreviewCalculated) v.push_back(i);
        return v;
    }
    std::vector<int> highlighted() const
    {
        std::vector<int> v;
        for (int i = 0; i < dock.Tiles().size(); ++i)
            if (dock.Tiles()[i]->IsLabelHighlighted()) v.push_back(i);
        return v;
    }
    // Shown on its own, 500 pixels high: the tile column scrolls.
    bool showScrolling()
    {
        // Reports failure through its result because a gtest ASSERT returns without a value and
        // cannot be used in a function returning bool. Callers assert the result. The visible
        // states are brought up to date after the window is exposed and has its size.
        dock.resize(312, 500);
        dock.show();
        if (!QTest::qWaitForWindowExposed(&dock)) return false;
        dock.setAllVisibleStates();
        return true;
    }
    // One timer step; the tiles it computed, in list order.
    std::vector<int> step()
    {
        // Compares the finished tiles before and after, so the result is sorted by tile index and
        // not by the order of computing. A step that computes tile 1 and then tile 0 returns {0,
        // 1}.
        const std::vector<int> before = calculated();
        dock.createOnePreview();
        std::vector<int> made;
        for (int i : calculated())
            if (std::find(before.begin(), before.end(), i) == before.end()) made.push_back(i);
        return made;
    }
};

// Index of the "Landschaft" button, counting from "Alle" as 0 in the order in which the category
// lines are printed.
constexpr int kLandscape = 4;

}  // namespace

TEST(HDRPresetsDockWidget, PreviewStepsTakeTheCheckedCategoryFirstAndWaitWhileHidden)
{
    Catalogue c;
    c.dock.SelectFilterButton(kLandscape);
    c.dock.PreviewTimer().start(20);
    // Hidden: the timer fires, nothing is computed.
    EXPECT_TRUE(c.step().empty());
    EXPECT_TRUE(c.dock.PreviewTimer().isActive());

    c.dock.PreviewTimer().stop();  // steps by hand from here: a timeout while showing would step too
    c.dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.dock));
    EXPECT_EQ(c.step(), std::vector<int>({0, 1})) << "landscape 1, then list order 0";
    c.dock.hide();
    EXPECT_TRUE(c.step().empty());
    c.dock.show();
    // Tiles 1, 3, 5 and 8 to 11 are landscapes. A step takes the next landscape that is due and
    // then the first due tile in list order: after {4, 5} that is 8 and then 6, then 9 and 7, and
    // at the end 10 followed by 11, since no other kind is left. The last step finds nothing to
    // do.
    const std::vector<std::vector<int>> rest = {{2, 3}, {4, 5}, {6, 8}, {7, 9}, {10, 11}, {}};
    for (const std::vector<int>& expected : rest) EXPECT_EQ(c.step(), expected);
    EXPECT_TRUE(c.dock.PreviewTimer().isActive()) << "a step that computed restarts the timer; nothing stops it";

    // With "Alle" two in list order; with the landscapes done, two in list order too.
    for (const int button : {0, kLandscape}) {
        SCOPED_TRACE(button);
        c.dock.SelectFilterButton(button);
        // Sets the state of every tile: the landscapes count as done and 0, 2, 4, 6 and 7 are due
        // again. Both buttons must then give the same two steps, and tile 7 remains due for the
        // check after the loop.
        for (HDRPresetGroupBox* t : c.dock.Tiles()) t->m_bPreviewCalculated = t->m_pPostProcessing->m_sCategory == "landscape";
        EXPECT_EQ(c.step(), std::vector<int>({0, 2}));
        EXPECT_EQ(c.step(), std::vector<int>({4, 6}));
    }

    // A preview the pipeline could not compute (no document) counts, and leaves no older picture.
    QPixmap older(8, 8);
    older.fill(Qt::red);
    c.dock.Tiles()[7]->PreviewLabel()->setPixmap(older);
    // Just one tile is left, so the step computes one instead of two. The red picture put there
    // beforehand makes a label that was merely left alone show up in the next check.
    EXPECT_EQ(c.step(), std::vector<int>({7}));
    EXPECT_TRUE(c.dock.Tiles()[7]->PreviewLabel()->pixmap().isNull());
}

TEST(HDRPresetsDockWidget, CreateAllPreviewsPreviewsAndMakesCurrentTheSelectedTileFirst)
{
    struct Case {
        const char* name;
        int current;         // tile marked current, -1 none
        const char* search;  // hides tiles
        int selected;
        bool highlighted;  // a hidden tile 0 is made current but not highlighted
    };
    const Case cases[] = {
        {"the current tile", 3, "", 3, true},
        {"no current: the first shown tile", -1, "Tal", 9, true},
        {"none current, highlighted or shown: tile 0", -1, "zzz", 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Catalogue c;
        // Starting with every preview finished makes the reset visible; otherwise tiles that were
        // never computed would look as if they had been made due again.
        for (HDRPresetGroupBox* t : c.dock.Tiles()) t->m_bPreviewCalculated = true;
        if (k.current >= 0) c.dock.Tiles()[k.current]->m_bCurrentPreset = true;
        // The empty search text of the first case types nothing and leaves the tiles shown. "Tal"
        // leaves tile 9 as the first shown one, and "zzz" matches nothing.
        QTest::keyClicks(c.dock.SearchLineEdit(), k.search);
        c.dock.CreateAllPreviews(true);
        // Exactly two requests, in this order: the preview of the selected tile with true, then
        // the request to make it current with false.
        EXPECT_EQ(c.asked, (std::vector<std::pair<int, bool>>{{k.selected, true}, {k.selected, false}}));
        EXPECT_EQ(c.highlighted(), k.highlighted ? std::vector<int>({k.selected}) : std::vector<int>());
        EXPECT_EQ(c.calculated(), std::vector<int>({k.selected})) << "every other preview is due again";
        EXPECT_TRUE(c.dock.Tiles()[k.selected]->m_bCurrentPreset);
        EXPECT_TRUE(c.dock.PreviewTimer().isActive());
        EXPECT_EQ(c.dock.PreviewTimer().interval(), 20);
    }
}

TEST(HDRPresetsDockWidget, ProjectScrollPositionsApplyOnceAndStopReturnsAtOnce)
{
    Catalogue c;
    ASSERT_TRUE(c.showScrolling());
    QScrollBar* bar = c.dock.PresetScrollArea()->verticalScrollBar();
    // A scroll bar clips values to its maximum, so without this room the restored 300 could never
    // be read back.
    ASSERT_GT(bar->maximum(), 300);
    c.dock.SetScrollPositionsToRestore(300, -1);
    c.dock.CreateAllPreviews(true);
    EXPECT_EQ(bar->value(), 300);
    // Moves away from the restored position. If the stored value were applied again by the second
    // call, the bar would jump back to 300 instead of staying at 10.
    bar->setValue(10);
    c.dock.CreateAllPreviews(true);
    EXPECT_EQ(bar->value(), 10);

    QElapsedTimer clock;
    clock.start();
    c.dock.StopAllPreviews();
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_FALSE(c.dock.PreviewTimer().isActive());
}

TEST(HDRPresetsDockWidget, StopInsideARunningStepEndsItAfterItsPreview)
{
    // Unlike the catalogue tests, this one needs a session with a loaded document, so that the
    // step really runs the pipeline, reports busy and ends with a picture.
    ModelTest::LoadedSession loaded(3, 96, 64);
    ASSERT_TRUE(loaded.Loaded());
    PresetTest::Folders folders;
    PresetTest::WriteCatalogue(folders);
    ScriptedPrompt prompt;
    HDRPresetsDockWidget dock(loaded.Session(), prompt, "Voreinstellungen", nullptr, folders.Data(), folders.User(),
                              IAddonPresets::None());
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    // The main window reacts to the running preview (event processing under it) by stopping previews.
    qint64 stopTook = -1;
    int runs = 0;
    const auto stopOnce = QObject::connect(&loaded.Session(), &CDocumentSession::busyChanged, [&](bool busy) {
        // The counter rises only for signals that report busy, because the first condition ends
        // the test for the others. The stop is thus made at the first busy report and at no later
        // one.
        if (!busy || runs++ > 0) return;
        QElapsedTimer clock;
        clock.start();
        dock.StopAllPreviews();
        stopTook = clock.elapsed();
    });
    dock.PreviewTimer().start(20);
    dock.createOnePreview();
    EXPECT_GE(stopTook, 0);
    EXPECT_LT(stopTook, 100) << "the step below cannot end while the stop waits for it";
    int done = 0;
    // Adds up booleans, so the sum is the number of finished previews. An undisturbed step would
    // reach 2 here; together with the two of the later step the count becomes 3.
    for (const HDRPresetGroupBox* t : dock.Tiles()) done += t->m_bPreviewCalculated;
    EXPECT_EQ(done, 1) << "the step ended after its current preview";
    EXPECT_FALSE(dock.PreviewTimer().isActive());
    EXPECT_FALSE(dock.Tiles()[0]->PreviewLabel()->pixmap().isNull());
    QObject::disconnect(stopOnce);
    dock.createOnePreview();
    done = 0;
    for (const HDRPresetGroupBox* t : dock.Tiles()) done += t->m_bPreviewCalculated;
    EXPECT_EQ(done, 3) << "the next step computes two again";
}

TEST(HDRPresetsDockWidget, DockedOneColumnFloatingAGridOfAtLeastOneColumn)
{
    Catalogue c;
    QMainWindow window;
    window.setParent(nullptr);
    // The dock is a member of the catalogue, not an object from the heap, and becomes a child of
    // the window only for the length of this test.
    c.dock.setParent(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, &c.dock);
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    c.dock.setAllVisibleStates();
    auto* grid = qobject_cast<QGridLayout*>(c.dock.PresetScrollArea()->widget()->layout());
    ASSERT_NE(grid, nullptr);
    const auto cells = [&]() {
        std::vector<std::pair<int, int>> v;
        for (const HDRPresetGroupBox* t : c.dock.Tiles()) {
            // Tiles hidden by the filter are not in the layout and have index -1. They are
            // skipped, so the result lists the cells of the shown tiles in list order.
            const int i = grid->indexOf(t);
            if (i < 0) continue;
            int row, column, rs, cs;
            grid->getItemPosition(i, &row, &column, &rs, &cs);
            v.emplace_back(row, column);
        }
        return v;
    };
    std::vector<std::pair<int, int>> column;
    for (int k = 0; k < 12; ++k) column.emplace_back(k, 0);
    EXPECT_EQ(cells(), column);
    EXPECT_EQ(grid->verticalSpacing(), 20);
    EXPECT_EQ(c.dock.PresetScrollArea()->width(), 300);

    c.dock.setFloating(true);
    // The width of tile 0 sets the number of columns, even while the filter hides that tile. Three
    // widths of 280 take 840 of the 888 pixels in the scroll area, a fourth would need 1120, so
    // the seven landscapes fill rows of 3, 3 and 1.
    c.dock.Tiles()[0]->setFixedWidth(280);
    c.dock.resize(900, 700);
    c.dock.SelectFilterButton(kLandscape);
    EXPECT_EQ(cells(), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(c.dock.PresetScrollArea()->width(), 888);
    c.dock.Tiles()[0]->setFixedWidth(1000);  // wider than the dock: no column would fit
    c.dock.ReLayout();
    std::vector<std::pair<int, int>> landscapes;
    for (int k = 0; k < 7; ++k) landscapes.emplace_back(k, 0);
    EXPECT_EQ(cells(), landscapes);
    // Back to all: the landscapes move to their own rows, the others come back in between.
    c.dock.SelectFilterButton(0);
    EXPECT_EQ(cells(), column);
    // One layout item per tile: moving the landscapes must not leave their former entries behind.
    EXPECT_EQ(grid->count(), 12);
    // The window is declared after the catalogue and is destroyed first, deleting its children.
    // Taking the dock out beforehand keeps it from being deleted there and a second time as a
    // member.
    c.dock.setParent(nullptr);
}

TEST(HDRPresetsDockWidget, ScrollToActivePresetFallsBackToTileZero)
{
    Catalogue c;
    ASSERT_TRUE(c.showScrolling());
    QScrollBar* bar = c.dock.PresetScrollArea()->verticalScrollBar();
    c.dock.Tiles()[10]->SetLabelHighlight(true);
    c.dock.ScrollToActivePreset();
    // Must hold for the rest to mean anything: if the bar had never moved, the final 0 would not
    // show a scroll back to the top.
    ASSERT_GT(bar->value(), 0) << "the highlighted shown tile is scrolled to";
    // Set directly and without a new layout. The tile keeps its highlight and its place but no
    // longer counts as shown, so the scroll goes to tile 0.
    c.dock.Tiles()[10]->m_bFilterVisible = false;
    c.dock.ScrollToActivePreset();
    EXPECT_EQ(bar->value(), 0);
}

TEST(HDRPresetsDockWidget, PanelSettingsReachEveryPresetAndResetRereadsThem)
{
    Catalogue c;
    // The four values and the four colours differ from one another, so a mixed-up order would
    // show. The loop checks the last of each: index 3 holds 0.4 and 4.
    c.dock.SetAllStructureData(2, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f, true, 1, 2, 3, 4);
    c.dock.SetAllFilmTypes(7);
    c.dock.SetAllGreyScale(0.25f, 0.75f);
    for (const HDRPresetGroupBox* t : c.dock.Tiles()) {
        const CPostProcessing& p = *t->m_pPostProcessing;
        EXPECT_EQ(p.m_iStructureType, 2);
        EXPECT_FLOAT_EQ(p.m_fStructureValue, 0.5f);
        EXPECT_FLOAT_EQ(p.m_afStructureValues[3], 0.4f);
        EXPECT_EQ(p.m_aiStructureColors[3], 4);
        EXPECT_EQ(p.m_iFilmTyp, 7);
        EXPECT_FLOAT_EQ(p.m_fGreyScaleColor, 0.25f);
        EXPECT_FLOAT_EQ(p.m_fGreyScaleSaturation, 0.75f);
    }
    EXPECT_FALSE(c.dock.PreviewTimer().isActive()) << "the callers restart previews";
    EXPECT_TRUE(c.asked.empty());

    c.dock.Tiles()[5]->SetLabelHighlight(true);
    for (HDRPresetGroupBox* t : c.dock.Tiles()) {
        // Changes the name in memory alone. The reset has to bring back the name from the preset's
        // file, "Morgen" for the first tile, and disable the reload button again.
        t->m_pPostProcessing->m_sDisplayName = "geändert";
        t->SetReloadButtonEnabledState(true);
    }
    c.dock.ResetAllPresets();
    QStringList names;
    for (const HDRPresetGroupBox* t : c.dock.Tiles()) {
        names.append(t->m_pPostProcessing->m_sDisplayName);
        EXPECT_FALSE(t->ReloadButton()->isEnabled());
    }
    EXPECT_EQ(names.first(), "Morgen");
    EXPECT_FALSE(names.contains("geändert"));
    // The reset keeps the highlight where it was, and it neither starts the timer nor asks for a
    // new current preset.
    EXPECT_EQ(c.highlighted(), std::vector<int>({5}));
    EXPECT_FALSE(c.dock.PreviewTimer().isActive());
    EXPECT_TRUE(c.asked.empty());
}
