// The batch window offscreen, with the docks it steers: the controls of its three modes and the series
// list's height, the grouping, file type and target format lists, the engine and dock settings held
// while it is open and put back exactly once by every way out, the presets it offers and the merge
// preset it hands to the dock without a recalculation, the defaults, the start folder and the texture
// hooks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <string>

#include "BatchWindowParts.h"
#include "CBatchEngineMode.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "COptimizerPanel.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "HDRBatchWindow.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "HDRRAWDevelopmentWindow.h"
#include "IAddonPresets.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "PresetTestFiles.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace {

// The line of 62 dashes that the window prints above a method's name; the way-out test compares
// the output with it character by character, so the count must match exactly.
std::string rule() { return std::string(62, '-') + "\n"; }

// A session in a folder of its own, the three docks with three presets (the second failed to load,
// the third is current) and the window over them.
struct Batch {
    // Members are built in the order they are declared, and that order is the setup: the folder
    // before the session that takes its path, the preset files before the docks, the docks before
    // the window that takes them as peers. Destruction runs the other way round, so the window
    // goes while its docks and session still exist.
    TestSupport::TempDir dir;
    BatchWindowTest::InfoHost host{"main help"};
    PresetTest::Folders folders;
    // A bool only so that the writes run as a member initialiser, after the folders exist and
    // before the docks are built over them. Moved below the docks, the files would come too late
    // for their tiles.
    bool written = [this] {
        PresetTest::WritePreset(folders.System() + "pp_v2_00.ini", "Morgen");
        PresetTest::WritePreset(folders.System() + "pp_v2_01.ini", "Berge", "landscape");
        PresetTest::WritePreset(folders.System() + "pp_v2_02.ini", "Stadt", "architecture");
        return true;
    }();
    CDocumentSession session{QString::fromStdString(dir.path().string()) + "/"};
    ScriptedPrompt prompt;
    // The same device for the resources and the engine, which have to be ready before the first
    // widget of the docks is constructed.
    bool resources = [] {
        BrelvioInitResources();
        ModelTest::InitEngine();
        return true;
    }();
    BatchWindowTest::Docks docks{session, prompt, folders};
    // Shortcuts into the docks, so they must stay below that member. The one for the
    // post-processing dock refers to the unique_ptr itself, hence b.post.get() where a plain
    // pointer is needed.
    HDROperatorDockWidget& merge = docks.merge;
    std::unique_ptr<HDRPostProcessingDockWidget>& post = docks.post;
    HDRPresetsDockWidget& presets = docks.presets;
    HDRBatchWindow window{session, prompt, nullptr, docks.Peers()};

    // The flags are set once the window already exists, so what it offers has to come from the
    // tiles as they are at the show, not at its construction.
    Batch()
    {
        presets.Tiles()[1]->m_bMissingEffects = true;
        presets.Tiles()[2]->m_bCurrentPreset = true;
    }
    // A failed ASSERT returns from a test with the window still open. Rejecting it here lets it
    // put the engine settings back, which are global and would otherwise carry over into the next
    // test.
    ~Batch()
    {
        if (window.isVisible()) window.reject();
    }
    // Shows the window in the mode; the show's output.
    std::string Open(int windowMode, int hdrMode)
    {
        window.setWindowMode(windowMode);
        window.setHDRMode(hdrMode);
        // Only the show itself is captured: output of the two mode setters or of the events
        // handled during the wait is not part of the result. GoogleTest allows one stdout capture
        // at a time, so a caller must not have its own running.
        testing::internal::CaptureStdout();
        window.show();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return out;
    }
    // The five switches as an array, so that a test can keep them and compare them all with one
    // ==.
    std::array<bool, 5> Optimizers() const
    {
        const auto state = post->OptimizerPanel()->State();
        return {state.enabled[0], state.enabled[1], state.enabled[2], state.enabled[3], state.enabled[4]};
    }
};

// Each entry as "text=data", for example "Jpeg=1", so that one comparison checks captions, data,
// order and count together.
QStringList items(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i) + "=" + box->itemData(i).toString();
    return list;
}

}  // namespace

TEST(HDRBatchWindow, EachModeShowsItsControlsAndSizesTheListByTheMainWindow)
{
    Batch b;
    HDRBatchWindow& w = b.window;
    struct Case {
        const char* name;
        int windowMode, hdrMode, mainHeight;
        const char* title;
        int sourceWidth, listHeight;
        bool browser, ppRow;
    };
    // All cases run on the same window, so the order counts: "batch again" follows the 32-bit
    // batch to show that the preset row hidden there comes back.
    const Case cases[] = {
        {"browser", 1, 0, 1000, "Belichtungsreihen-Browser", 627, 600, true, true},
        {"batch", 0, 0, 1000, "Stapelverarbeitung", 200, 510, false, true},
        {"32-bit batch", 0, 1, 1000, "Stapelverarbeitung", 200, 510, false, false},
        {"batch again", 0, 0, 1000, "Stapelverarbeitung", 200, 510, false, true},
        {"low browser", 1, 0, 600, "Belichtungsreihen-Browser", 627, 265, true, true},
        {"low batch", 0, 0, 600, "Stapelverarbeitung", 200, 165, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The height has to be set before the show, which sizes the list by it. From 1000 to 600
        // the list loses 335 in the browser and 345 in batch mode, so no fixed offset links the
        // expected heights.
        b.host.height = c.mainHeight;
        b.Open(c.windowMode, c.hdrMode);
        EXPECT_EQ(w.windowTitle(), c.title);
        EXPECT_EQ(w.SourcePathLineEdit()->width(), c.sourceWidth);
        EXPECT_EQ(w.SeriesScrollArea()->height(), c.listHeight);
        for (QWidget* batchOnly : std::initializer_list<QWidget*>{
                 w.TargetGroupBox(), w.ProcessingGroupBox(), w.AllActiveButton(), w.AllInactiveButton(),
                 w.RemoveOnePicSeriesButton(), w.DefaultButton(), w.CancelButton(), w.StartButton()})
            EXPECT_EQ(batchOnly->isVisible(), !c.browser);
        EXPECT_EQ(w.LoadSelectedButton()->isVisible(), c.browser);
        EXPECT_EQ(w.CloseBrowserButton()->isVisible(), c.browser);
        EXPECT_TRUE(w.StatusLabel()->isVisible());
        // isHidden() asks for the widget's own flag, while isVisible() also needs every parent to
        // be shown. The browser cases depend on the difference: the row counts as not hidden
        // although the processing group is invisible.
        for (QWidget* ppRow : std::initializer_list<QWidget*>{w.PPPresetLabel(), w.PPPresetComboBox(),
                                                              w.PanoramaCheckBox(), w.OptimizerCheckBox()})
            EXPECT_EQ(ppRow->isHidden(), !c.ppRow);
        EXPECT_FALSE(w.PrepareButton()->isHidden()) << "the 32-bit mode keeps the RAW preparation";
        EXPECT_FALSE(w.FormatComboBox()->isHidden()) << "the resort rows stay hidden";
        EXPECT_TRUE(w.ResortCheckBox()->isHidden());
        w.reject();
    }
    // 76 x 34, wider where the caption needs it.
    for (QPushButton* button : {w.CancelButton(), w.StartButton(), w.CloseBrowserButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_EQ(button->height(), 34);
        EXPECT_GE(button->width(), 76);
        EXPECT_GE(button->width(), button->sizeHint().width());
    }
    EXPECT_EQ(w.AllActiveButton()->size(), QSize(200, 18));
    EXPECT_EQ(w.LoadSelectedButton()->size(), QSize(250, 24));
    EXPECT_TRUE(w.ProgressBar()->isTextVisible());
    EXPECT_FALSE(w.ProgressBar()->isEnabled());
}

TEST(HDRBatchWindow, GroupingTypeAndFormatListsAndTheDefaults)
{
    Batch b;
    HDRBatchWindow& w = b.window;
    QStringList grouping = {"Automatische Zuordnung=0", "Einzelbilder=1"};
    // arg() replaces both %1 at once, so n = 2 gives "2-Bilder Gruppierung=2"; the loop adds eight
    // entries, up to 9.
    for (int n = 2; n <= 9; ++n) grouping << QString("%1-Bilder Gruppierung=%1").arg(n);
    EXPECT_EQ(items(w.MatchModeComboBox()), grouping);
    // The data are bits: each single type has a power of two of its own, and 63 contains all five
    // of them.
    EXPECT_EQ(items(w.ExtensionComboBox()),
              (QStringList{"alle Bilder=63", "Kamera RAW=8", "Jpeg=1", "Tif=2", "Png=16", "HDR-Formate=4"}));

    struct Case {
        int hdrMode;
        const char *first, *second;
        int count;
    };
    for (const Case& c : {Case{0, "TIF 8-Bit (*.tif)", "Jpeg 8-Bit (*.jpg)", 9},
                          Case{1, "Radiance RGBE (*.hdr)", "Open EXR (*.exr)", 4}}) {
        SCOPED_TRACE(c.hdrMode);
        b.Open(0, c.hdrMode);
        EXPECT_EQ(w.FormatComboBox()->count(), c.count);
        EXPECT_EQ(w.FormatComboBox()->currentText(), c.first);
        // Moves the path, the grouping and the start button away from their defaults, so that the
        // click below has something to reset.
        w.TargetPathLineEdit()->setText("/tmp");
        w.MatchModeComboBox()->setCurrentIndex(4);
        w.StartButton()->setEnabled(false);
        w.DefaultButton()->click();
        // The default is the second format, not the first one that a fresh show selects: in mode 0
        // the click goes from TIF to Jpeg.
        EXPECT_EQ(w.FormatComboBox()->currentText(), c.second);
        EXPECT_EQ(w.MatchModeComboBox()->currentIndex(), 0);
        EXPECT_TRUE(w.TargetPathLineEdit()->text().isEmpty());
        EXPECT_EQ(w.StatusLabel()->text(), "Bitte gültigen Quell & Zielordner wählen...");
        EXPECT_EQ(w.StartButton()->text(), "Starten");
        EXPECT_TRUE(w.StartButton()->isEnabled());
        EXPECT_FALSE(w.LoadSelectedButton()->isEnabled());
        w.reject();
    }
    // The last case ran in the 32-bit mode and the reject leaves its list in place, so index 3 is
    // the last of four entries.
    EXPECT_EQ(w.FormatComboBox()->itemData(3).toString(), ".pfm") << "the 32-bit list";

    // The default button empties the series list.
    b.Open(0, 0);
    w.AddSeriesWidget(w.CreateSeriesWidget());
    ASSERT_EQ(w.SeriesWidgets().size(), 1);
    // The window's own list and the layout must agree, with one entry each here and none after the
    // click.
    EXPECT_EQ(w.SeriesListLayout()->count(), 1);
    w.DefaultButton()->click();
    EXPECT_TRUE(w.SeriesWidgets().isEmpty());
    EXPECT_EQ(w.SeriesListLayout()->count(), 0);
}

TEST(HDRBatchWindow, EveryWayOutPutsTheEngineAndTheDockBackExactlyOnce)
{
    Batch b;
    HDRBatchWindow& w = b.window;
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool optimizer;
    };
    const Case cases[] = {
        {"cancel button", [&] { w.CancelButton()->click(); }, false},
        {"close button", [&] { w.close(); }, true},
        {"Escape", [&] { QTest::keyClick(&w, Qt::Key_Escape); }, false},
        {"browser's close button", [&] { w.CloseBrowserButton()->click(); }, true},
    };
    int textures = 0, freed = 0;
    // The first hook is expected once per show, the second once per leave.
    w.SetTextureHooks({[&] { ++textures; }, [&] { ++freed; }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        textures = freed = 0;
        // Every value is set before the show, which is when the window saves it, and most differ
        // from what the window holds while open: structure type 3 against 0, multiple mode 2
        // against 0.
        MP_UI_SetShowExecuteKernelOutput(1);
        MP_UI_SetTonemappingMultipleMode(2);
        MP_UI_SetPanoramaMode(1);
        // The exception among these settings: it is not restored, and after the leave it must be
        // 0.
        MP_UI_SetAnimCount(7.0f);
        b.post->setStructureType(3);
        b.post->OptimizerPanel()->SetAllOptimizerButtonsActive();
        // One switch off gives a mixed pattern, which neither an all-on nor an all-off state can
        // pass for after the leave.
        b.post->OptimizerPanel()->Button(1)->click();  // Gamma off
        const std::array<bool, 5> before = b.Optimizers();
        // Set before the show, which applies the box's state to all five switches.
        w.OptimizerCheckBox()->setChecked(c.optimizer);

        // A name that begins with "browser" selects the browser mode; its close button is not
        // shown in batch mode.
        const std::string shown = b.Open(std::string(c.name).find("browser") == 0 ? 1 : 0, 0);
        // rfind() with position 0 can match only at the start, so the banner must be the first
        // thing the show prints.
        EXPECT_EQ(shown.rfind(rule() + "HDRBatchWindow::DoShowBatchWindowActions()\n", 0), 0u) << shown;
        EXPECT_TRUE(CBatchEngineMode::IsOn());
        EXPECT_FALSE(CEngineState::TimingOutput());
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
        EXPECT_FALSE(CEngineState::PanoramaMode());
        EXPECT_EQ(b.post->getStructureType(), 0);
        const bool o = c.optimizer;
        EXPECT_EQ(b.Optimizers(), (std::array<bool, 5>{o, o, o, o, o}));
        EXPECT_EQ(textures, 1);
        EXPECT_EQ(b.host.text, std::string(c.name).find("browser") == 0 ? "HDRBatchWindowBrowser Infotext"
                                                                        : "HDRBatchWindow Infotext");
        w.PanoramaCheckBox()->click();
        EXPECT_TRUE(CEngineState::PanoramaMode());

        testing::internal::CaptureStdout();
        c.leave();
        const std::string left = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(w.isVisible());
        size_t leaves = 0;
        // Counts every occurrence, because a way out that passed through the leave twice would
        // print its name twice.
        for (size_t at = left.find("DoLeaveBatchWindowActions()"); at != std::string::npos;
             at = left.find("DoLeaveBatchWindowActions()", at + 1))
            ++leaves;
        EXPECT_EQ(leaves, 1u) << left;
        EXPECT_NE(left.find(rule() + "HDRBatchWindow::DoLeaveBatchWindowActions()\n"), std::string::npos);
        EXPECT_FALSE(CBatchEngineMode::IsOn());
        EXPECT_TRUE(CEngineState::TimingOutput());
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
        EXPECT_EQ(b.post->getStructureType(), 3);
        EXPECT_EQ(b.Optimizers(), before);
        EXPECT_EQ(MP_UI_GetAnimCount(), 0.0f);
        EXPECT_EQ(freed, 1);
        EXPECT_EQ(b.host.text, "main help");

        // A second leave changes nothing.
        MP_UI_SetPanoramaMode(0);
        b.post->setStructureType(5);
        testing::internal::CaptureStdout();
        w.DoLeaveBatchWindowActions();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_EQ(b.post->getStructureType(), 5);
        EXPECT_EQ(freed, 1);
    }
    MP_UI_SetPanoramaMode(0);
}

TEST(HDRBatchWindow, OffersTheLoadedPresetsAndStartsOnTheCurrentOne)
{
    Batch b;
    HDRBatchWindow& w = b.window;
    // The index is static and outlives a window; from 0, the 2 expected below can only have come
    // from the show.
    HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
    b.Open(0, 0);
    // Three tiles less the one with missing effects. The entries carry the tile index as data, so
    // entry 1 stands for tile 2, and the static index holds the tile's number, not the entry's.
    ASSERT_EQ(w.PPPresetComboBox()->count(), 2);
    EXPECT_EQ(w.PPPresetComboBox()->itemData(0).toInt(), 0);
    EXPECT_EQ(w.PPPresetComboBox()->itemData(1).toInt(), 2);
    EXPECT_EQ(w.PPPresetComboBox()->itemText(1), b.presets.Tiles()[2]->title());
    EXPECT_EQ(w.PPPresetComboBox()->currentIndex(), 1);
    EXPECT_EQ(HDRBatchWindow::s_uiCurrentPPPresetIdx, 2u);
    // The run takes a copy of that tile's preset.
    const SBatchMergeInputs in = w.MergeInputs();
    ASSERT_NE(in.preset, nullptr);
    EXPECT_NE(in.preset.get(), b.presets.Tiles()[2]->m_pPostProcessing);
    EXPECT_EQ(in.preset->m_sSettingsPath, b.presets.Tiles()[2]->m_pPostProcessing->m_sSettingsPath);
    w.PPPresetComboBox()->setCurrentIndex(0);
    EXPECT_EQ(HDRBatchWindow::s_uiCurrentPPPresetIdx, 0u);
    w.reject();
    EXPECT_EQ(HDRBatchWindow::s_uiCurrentPPPresetIdx, 2u) << "the close's reset chose the current tile again";

    // The 32-bit run has no preset.
    b.Open(0, 1);
    EXPECT_EQ(w.MergeInputs().preset, nullptr);
    w.reject();
}

TEST(HDRBatchWindow, AMergePresetReachesTheDockWithoutARecalculation)
{
    Batch b;
    HDRBatchWindow& w = b.window;
    GUI::CComboBox* dockPresets = b.merge.PresetComboBox();
    // The window leaves out one entry of the dock's list, so more than two are needed for its
    // entry 1 to exist. Positions differ between the two lists, which is why the tests compare
    // texts.
    ASSERT_GT(dockPresets->count(), 2);
    ASSERT_EQ(w.HDRPresetComboBox()->count(), dockPresets->count() - 1) << "all but the custom entry";

    // On its custom entry the dock keeps its settings and the window shows no preset.
    dockPresets->setCurrentIndex(0);
    b.Open(0, 0);
    EXPECT_EQ(w.HDRPresetComboBox()->currentIndex(), -1);
    EXPECT_EQ(dockPresets->currentIndex(), 0);

    // Created after the show, so it counts only what the choice in the window triggers.
    QSignalSpy updated(&b.merge, &HDROperatorDockWidget::operatorUpdated);
    const QString chosen = w.HDRPresetComboBox()->itemText(1);
    w.HDRPresetComboBox()->setCurrentIndex(1);
    EXPECT_EQ(dockPresets->currentText(), chosen);
    EXPECT_EQ(updated.count(), 0);
    // The session and the run's inputs must already have the dock's new kernel, although no update
    // was signalled.
    EXPECT_EQ(b.session.MergeKernelName(), b.merge.GetKernelName());
    EXPECT_EQ(w.MergeInputs().kernelName, b.merge.GetKernelName());
    w.reject();

    // The next show takes the dock's preset back.
    b.Open(0, 0);
    EXPECT_EQ(w.HDRPresetComboBox()->currentText(), chosen);
    w.reject();
}

TEST(HDRBatchWindow, TheSourceFolderIsTheDroppedOneOnceThenTheRememberedOne)
{
    Batch b;
    HDRBatchWindow& w = b.window;
    const QString remembered = QString::fromStdString(b.dir.path().string());
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // so the value is on disk before the first show.
    QSettings(b.session.SettingsPath() + "lastsaveformat.ini", QSettings::IniFormat)
        .setValue("lastDialogPath", remembered);
    b.session.Options().m_bBatchAutoLoad = true;

    struct Case {
        const char* name;
        QString dropped;
        int windowMode;
        QString source;
    };
    // The remembered folder counts only in the browser: without a dropped one, batch mode starts
    // empty, while a dropped one is taken in both modes.
    const Case cases[] = {
        {"dropped", "/tmp", 1, "/tmp"},
        {"remembered", QString(), 1, remembered},
        {"dropped in batch mode", "/tmp", 0, "/tmp"},
        {"batch mode", QString(), 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.setDragDropFolder(c.dropped);
        b.Open(c.windowMode, 0);
        EXPECT_EQ(w.SourcePathLineEdit()->text(), c.source);
        // The show uses the dropped folder up, so a later show cannot pick it up again.
        EXPECT_TRUE(w.DragDropFolder().isEmpty());
        w.reject();
        EXPECT_TRUE(w.SourcePathLineEdit()->text().isEmpty());
    }
    // The remembered folder is still stored, but with the option off even the browser starts
    // empty.
    b.session.Options().m_bBatchAutoLoad = false;
    b.Open(1, 0);
    EXPECT_TRUE(w.SourcePathLineEdit()->text().isEmpty());
    w.reject();
}

TEST(HDRBatchWindow, ThePreparationShowsTheLoadOptionsWithoutWaitingAndTheHoverPreviewIsAWindowOfItsOwn)
{
    Batch b;
    const QString user = QString::fromStdString(b.dir.path().string()) + "/";
    HDRRAWDevelopmentWindow options(b.session, b.prompt, nullptr, user);
    // A second window beside the fixture's, which stays closed here, because only this one gets
    // the load options as a peer. They are declared before it and so outlive it.
    HDRBatchWindow w(b.session, b.prompt, nullptr, {&b.merge, &b.presets, b.post.get(), &options});
    ASSERT_NE(HDRBatchWindow::s_pPreviewLabel, nullptr);
    EXPECT_TRUE(HDRBatchWindow::s_pPreviewLabel->isWindow());
    EXPECT_TRUE(HDRBatchWindow::s_pPreviewLabel->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(HDRBatchWindow::s_pPreviewLabel->isVisible());

    w.setWindowMode(0);
    w.setHDRMode(0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QString batchHelp = b.host.text;
    // A call that waited for the dialog would hang the test here, as nothing else closes it.
    w.PrepareButton()->click();  // returns at once
    EXPECT_TRUE(options.isVisible());
    EXPECT_TRUE(w.isVisible());
    // Replaces the help text as an open options window would, so that its close has something to
    // put back.
    b.host.text = "load options help";
    options.reject();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(b.host.text, batchHelp) << "the batch window's help back";
    // The fixture's destructor closes only its own window, so this one has to be left by hand.
    w.reject();
    EXPECT_EQ(b.host.text, "main help");
}
