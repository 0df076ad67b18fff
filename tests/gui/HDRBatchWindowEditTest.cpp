// The batch window's edits of the grouping offscreen, on a scanned folder of seven pictures in fixed
// groups of three (series 0 and 1 of three images, the top series 2 of one): cut and paste between
// series, deleting images and series, moving an image into a new series at the top, the buttons that
// remove one-image series and check or uncheck all, the slots a removed series keeps; and the resort
// controls: the mask field's filter, its two buttons, and the warning when the mode is switched on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BatchFolders.h"
#include "BatchWindowParts.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "HDRBatchWindow.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "ModelTestSupport.h"
#include "PresetTestFiles.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLoadTimeoutMs = 120000;

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Types text into the focused field key by key, as a keyboard with any layout gives it (umlauts included).
void type(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// The window shown in batch mode over the docks (a preset, so previews have a picture) and a scanned
// folder of img0.jpg ... img6.jpg grouped by three.
struct Edits {
    TestSupport::TempDir dir;
    BatchWindowTest::InfoHost host;
    PresetTest::Folders folders;
    bool written = [this] {
        PresetTest::WritePreset(folders.System() + "pp_v2_00.ini", "Morgen");
        return true;
    }();
    CDocumentSession session{q(dir.path()) + "/"};
    ScriptedPrompt prompt;
    bool resources = [] {
        BrelvioInitResources();
        ModelTest::InitEngine();
        return true;
    }();
    BatchWindowTest::Docks docks{session, prompt, folders};
    HDROperatorDockWidget& merge = docks.merge;
    std::unique_ptr<HDRPostProcessingDockWidget>& post = docks.post;
    HDRPresetsDockWidget& presets = docks.presets;
    HDRBatchWindow window{session, prompt, nullptr, docks.Peers()};

    explicit Edits(bool scan = true)
    {
        testing::internal::CaptureStdout();
        window.setWindowMode(0);
        window.setHDRMode(0);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (scan) {
            const fs::path folder = dir.file("pictures");
            fs::create_directory(folder);
            for (int k = 0; k < 7; ++k)
                EXPECT_TRUE(
                    BatchFolders::WriteJpeg(folder / ("img" + std::to_string(k) + ".jpg"), 640, 520, unsigned(k)));
            window.MatchModeComboBox()->setCurrentIndex(3);  // "3-Bilder Gruppierung"
            window.SourcePathLineEdit()->setText(q(folder));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.IsLoadingImages(); }, kLoadTimeoutMs));
            Settle();
        }
        testing::internal::GetCapturedStdout();
    }
    ~Edits()
    {
        if (window.isVisible()) window.reject();
        HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
    }
    // Lets the previews thread end and queued shows, layouts and deferred deletions run.
    void Settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.PreviewsFinished(); }, kLoadTimeoutMs));
        for (int k = 0; k < 3; ++k) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    HDRBatchExposureWidget* W(int i) const { return window.SeriesWidgets()[i]; }
    // The image count of every slot, -1 for a removed series.
    std::vector<int> Counts() const
    {
        std::vector<int> out;
        for (const HDRBatchExposureWidget* w : window.SeriesWidgets())
            out.push_back(w && w->Series() ? w->Series()->Count() : -1);
        return out;
    }
    std::vector<std::string> Files(int i) const
    {
        std::vector<std::string> names;
        if (const CExposureSeries* s = W(i)->Series())
            for (int k = 0; k < s->Count(); ++k) names.push_back(s->At(k)->m_sFileName.toStdString());
        std::sort(names.begin(), names.end());
        return names;
    }
    QString Title() const { return window.SeriesGroupBox()->title(); }
    // Right-clicks thumbnail `thumb` of series i (the place the menu opens over) and picks the entry.
    void Menu(int i, int thumb, QAction* (HDRBatchExposureWidget::*entry)() const)
    {
        HDRBatchExposureWidget* w = W(i);
        const QPoint at = thumb >= 0 ? w->Thumbnail(thumb)->geometry().center() : QPoint(1, 1);
        w->PrepareContextMenu(at);
        QAction* action = (w->*entry)();
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        Settle();
    }
    // The preview of each slot as last drawn (0: none).
    std::vector<qint64> Previews() const
    {
        std::vector<qint64> keys;
        for (const HDRBatchExposureWidget* w : window.SeriesWidgets())
            keys.push_back(w ? w->SeriesPreviewLabel()->pixmap().cacheKey() : 0);
        return keys;
    }
};

}  // namespace

TEST(HDRBatchWindowEdit, EditsOfTheGroupingKeepTheSlotsAndTheCount)
{
    using W = HDRBatchExposureWidget;
    struct Case {
        const char* name;
        std::function<void(Edits&)> run;
    };
    const Case cases[] = {
        {"cutting an image of A and then one of B: only B's moves with the paste",
         [](Edits& e) {
             const std::vector<std::string> a = e.Files(0), b = e.Files(1);
             e.Menu(0, 0, &W::CutImageAction);
             EXPECT_FALSE(e.W(0)->Thumbnail(0)->isEnabled());
             const std::string moved = e.W(1)->Series()->At(1)->m_sFileName.toStdString();
             e.Menu(1, 1, &W::CutImageAction);
             EXPECT_TRUE(e.W(0)->Thumbnail(0)->isEnabled());
             EXPECT_FALSE(e.W(1)->Thumbnail(1)->isEnabled());
             EXPECT_EQ(HDRBatchWindow::s_pCurrentlyCutBatchExposure, e.W(1));
             e.Menu(2, 0, &W::PasteImageAction);
             EXPECT_EQ(e.Counts(), std::vector<int>({3, 2, 2}));
             EXPECT_EQ(e.Files(0), a);
             const std::vector<std::string> top = e.Files(2);
             EXPECT_NE(std::find(top.begin(), top.end(), moved), top.end());
             EXPECT_TRUE(e.W(1)->Thumbnail(1)->isEnabled());
             EXPECT_EQ(HDRBatchWindow::s_pCurrentlyCutBatchExposure, nullptr);
             EXPECT_EQ(e.Title(), QStringLiteral("Belichtungsreihen: 3"));
         }},
        {"pasting the last image of a series removes it and the title counts one fewer",
         [](Edits& e) {
             e.Menu(2, 0, &W::CutImageAction);
             e.Menu(0, 1, &W::PasteImageAction);
             EXPECT_EQ(e.Counts(), std::vector<int>({4, 3, -1}));
             EXPECT_TRUE(e.W(2)->isHidden());
             EXPECT_FALSE(e.W(2)->isChecked());
             EXPECT_EQ(e.Title(), QStringLiteral("Belichtungsreihen: 2"));
         }},
        {"deleting the last image of a series removes it",
         [](Edits& e) {
             e.Menu(2, 0, &W::RemoveImageAction);
             EXPECT_EQ(e.Counts(), std::vector<int>({3, 3, -1}));
             EXPECT_TRUE(e.W(2)->isHidden());
             EXPECT_EQ(e.Title(), QStringLiteral("Belichtungsreihen: 2"));
         }},
        {"deleting another image redraws its series and recomputes only its preview",
         [](Edits& e) {
             const std::vector<qint64> before = e.Previews();
             ASSERT_NE(before[1], 0) << "the previews need a picture";
             e.Menu(1, 2, &W::RemoveImageAction);
             EXPECT_EQ(e.Counts(), std::vector<int>({3, 2, 1}));
             EXPECT_TRUE(e.W(1)->Thumbnail(2)->pixmap().isNull());
             EXPECT_FALSE(e.W(1)->Thumbnail(1)->pixmap().isNull());
             const std::vector<qint64> after = e.Previews();
             EXPECT_EQ(after[0], before[0]);
             EXPECT_NE(after[1], before[1]);
             EXPECT_EQ(after[2], before[2]);
             EXPECT_EQ(e.Title(), QStringLiteral("Belichtungsreihen: 3"));
         }},
        {"moving an image of a three-image series into a new series shows it at the top, scrolled there",
         [](Edits& e) {
             e.window.SeriesScrollArea()->setFixedHeight(120);
             e.Settle();
             QScrollBar* bar = e.window.SeriesScrollArea()->verticalScrollBar();
             ASSERT_GT(bar->maximum(), 0);
             bar->setValue(bar->maximum());
             const std::string moved = e.W(0)->Series()->At(2)->m_sFileName.toStdString();
             e.Menu(0, 2, &W::MoveToNewSeriesAction);
             EXPECT_EQ(e.Counts(), std::vector<int>({2, 3, 1, 1}));
             EXPECT_EQ(e.Files(3), std::vector<std::string>({moved}));
             EXPECT_TRUE(e.W(3)->m_bLoadingFinished);
             EXPECT_EQ(bar->value(), 0);
             EXPECT_FALSE(e.W(3)->isHidden());
             for (int i = 0; i < 3; ++i) EXPECT_LT(e.W(3)->y(), e.W(i)->y()) << i;
             EXPECT_EQ(e.Title(), QStringLiteral("Belichtungsreihen: 4"));
         }},
        {"\"Button 1-Bild Reihen entfernen\" removes every series of one image",
         [](Edits& e) {
             e.Menu(0, 0, &W::MoveToNewSeriesAction);  // a second one-image series, at slot 3
             ASSERT_EQ(e.Counts(), std::vector<int>({2, 3, 1, 1}));
             ASSERT_TRUE(e.window.RemoveOnePicSeriesButton()->isEnabled());
             e.window.RemoveOnePicSeriesButton()->click();
             EXPECT_EQ(e.Counts(), std::vector<int>({2, 3, -1, -1}));
             EXPECT_EQ(e.Title(), QStringLiteral("Belichtungsreihen: 2"));
         }},
        {"after a removal \"Button alle Reihen aktivieren\" leaves the removed series unchecked and passes skip it",
         [](Edits& e) {
             e.window.AllInactiveButton()->click();
             for (int i = 0; i < 3; ++i) EXPECT_FALSE(e.W(i)->isChecked()) << i;
             e.Menu(1, -1, &W::RemoveSeriesAction);
             EXPECT_EQ(e.Counts(), std::vector<int>({3, -1, 1}));
             e.window.AllActiveButton()->click();
             EXPECT_TRUE(e.W(0)->isChecked());
             EXPECT_FALSE(e.W(1)->isChecked());
             EXPECT_TRUE(e.W(2)->isChecked());
             EXPECT_EQ(e.Title(), QStringLiteral("Belichtungsreihen: 2"));
             // A pass over all series and a redraw of all leave the removed slot as it is.
             e.window.startPreviewCalculation(-1, -1, true);
             e.window.refreshBatchExposures();
             e.Settle();
             EXPECT_EQ(e.Counts(), std::vector<int>({3, -1, 1}));
             EXPECT_TRUE(e.W(1)->isHidden());
             // What a run starts from: the removed slot holds nothing to process.
             const SBatchRunSnapshot run = e.window.TakeRunSnapshot();
             ASSERT_EQ(run.series.size(), 3);
             EXPECT_TRUE(run.series[0].present && run.series[0].checked);
             EXPECT_FALSE(run.series[1].present || run.series[1].checked);
             EXPECT_EQ(run.CheckedCount(), 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edits e;
        ASSERT_EQ(e.Counts(), std::vector<int>({3, 3, 1}));
        ASSERT_EQ(e.Title(), QStringLiteral("Belichtungsreihen: 3"));
        c.run(e);
    }
}

TEST(HDRBatchWindowEdit, ASlotOfAnotherSenderOrWithNothingCutChangesNothing)
{
    Edits e;
    // Called directly (no series widget sends them) and a paste with nothing cut.
    e.window.contextMenuPasteExposure();
    e.window.contextMenuRemoveSeries();
    e.window.contextMenuRemoveExposure(e.W(0)->Thumbnail(0));
    e.window.contextCreateNewSeries(e.W(0)->Thumbnail(0));
    e.window.disableBatchExposure(7);
    emit e.W(1)->pasteExposure();
    EXPECT_EQ(e.Counts(), std::vector<int>({3, 3, 1}));
    // The cut image's series changes otherwise: the thumbnail no longer names that image, the cut ends.
    e.Menu(0, 2, &HDRBatchExposureWidget::CutImageAction);
    e.Menu(0, 0, &HDRBatchExposureWidget::RemoveImageAction);
    EXPECT_EQ(HDRBatchWindow::s_pCurrentlyCutBatchExposure, nullptr);
    EXPECT_TRUE(e.W(0)->Thumbnail(2)->isEnabled());
    EXPECT_EQ(e.Counts(), std::vector<int>({2, 3, 1}));
}

TEST(HDRBatchWindowEdit, TheMaskKeepsItsCharacterSetAtOnceAndTheResortWarningComesOnlyWhenSwitchedOn)
{
    Edits e(false);
    QLineEdit* mask = e.window.ResortMaskLineEdit();
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"ü", "_"}, {"%", "_"}, {"/", "_"}, {"Urlaub_ü%/##", "Urlaub____##"}, {"AZaz09-+()_ #&$", "AZaz09-+()_ #&$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        mask->clear();
        mask->setFocus();
        type(mask, QString::fromUtf8(c.typed));
        EXPECT_EQ(mask->text(), QString::fromUtf8(c.shown));
    }
    // A character typed in the middle stays where it was typed.
    mask->setText(QStringLiteral("AB"));
    mask->setCursorPosition(1);
    type(mask, QStringLiteral("%"));
    EXPECT_EQ(mask->text(), QStringLiteral("A_B"));
    EXPECT_EQ(mask->cursorPosition(), 2);

    e.window.ResortMaskDefaultButton()->click();
    EXPECT_EQ(mask->text(), QStringLiteral("Name_###_##"));
    e.window.ResortMaskResetButton()->click();
    EXPECT_EQ(mask->text(), QString());

    // The check box is hidden and nothing shows it; switched on through the window, it warns once.
    QCheckBox* resort = e.window.ResortCheckBox();
    EXPECT_TRUE(resort->isHidden());
    EXPECT_TRUE(mask->isHidden());
    EXPECT_FALSE(e.window.FormatComboBox()->isHidden());
    resort->click();
    ASSERT_EQ(e.prompt.asked.size(), 1u);
    EXPECT_EQ(e.prompt.asked[0].text, QStringLiteral("Batch Dateisortierung wurde aktiviert."));
    EXPECT_EQ(e.prompt.asked[0].title, QStringLiteral("Warnung"));
    EXPECT_EQ(e.prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    EXPECT_EQ(e.prompt.asked[0].buttons, QStringList({QStringLiteral("Ok")}));
    EXPECT_FALSE(mask->isHidden());
    EXPECT_FALSE(e.window.DeleteOriginalsCheckBox()->isHidden());
    EXPECT_FALSE(e.window.SubfolderPerSeriesCheckBox()->isHidden());
    EXPECT_TRUE(e.window.FormatComboBox()->isHidden());
    EXPECT_TRUE(resort->isHidden());
    resort->click();
    EXPECT_EQ(e.prompt.asked.size(), 1u);
    EXPECT_TRUE(mask->isHidden());
    EXPECT_FALSE(e.window.FormatComboBox()->isHidden());
}
