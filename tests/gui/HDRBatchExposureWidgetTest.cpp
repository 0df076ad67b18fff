// The batch window's widget of one series, offscreen: its title by the grouping, the redraw steps of a
// growing series and the places shown, thumbnails that the browser's user picks and the batch's does
// not, the context menu's activation and paste rule, the preview's double click, and the full-size
// runs on a bracket of the shared data folder (the post-processed picture at full size, the 32-bit
// merge and its reference image), each compared with the same work done without the widget.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>
#include <vector>

#include "BracketRuns.h"
#include "BatchWindowParts.h"
#include "CExposureBatch.h"
#include "COptions.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "CResultWriter.h"
#include "HDRBatchExposureWidget.h"
#include "HDRBatchWindow.h"
#include "ModelTestSupport.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace {

// A decoded picture of 600 x 500 (the batch takes no side below 500) whose brightness rises with level.
FIBITMAP* ramp(int level, int width = 600, int height = 500)
{
    // The caller owns the returned bitmap and has to unload it.
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, y));
        // At level 3 and x = 100 all three channels get 2000 * 3 + 100 * 20 = 8000. Level 18 at x
        // = 599 reaches 47980, so even a series of 19 such images stays below the cap and no two
        // levels come out alike.
        for (int x = 0; x < width; ++x)
            line[x].red = line[x].green = line[x].blue = static_cast<WORD>(std::min(65535, 2000 * level + x * 20));
    }
    return b;
}

// One image of the grouping, as the scan makes it: loaded, prepared, its bitmap freed.
CExposureBatch* image(const QString& name, int level, int width = 600, int height = 500)
{
    FIBITMAP* b = ramp(level, width, height);
    auto* e = new CExposureBatch;
    // Prepare runs only after a successful Load. The bitmap is unloaded on both outcomes, and a
    // failure returns null instead of a half-made image, so callers check for null or let
    // AddExposureBatch take the result.
    const bool ok = e->Load(name, b) && e->Prepare(b, -1.0f);
    FreeImage_Unload(b);
    if (!ok) {
        delete e;
        return nullptr;
    }
    return e;
}

// The parameter table is zero-filled to its full rows times columns, because Bracket::Merged
// copies all of it into the series' own array. The preset stays unset; a test that wants
// post-processing puts one in.
SBatchMergeInputs averageMerge()
{
    SBatchMergeInputs in;
    in.kernelName = QStringLiteral("MP_calcPixelHDRaverage");
    in.parameters = QVector<float>(CExposureSeries::kParameterRows * CExposureSeries::kParameterColumns, 0.0f);
    return in;
}

// Fixture for tests that share the window's static members. In Make, mode 0 gives the batch's
// widget and mode 1 the browser's.
class BatchWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelTest::InitEngine();
        // These statics outlive a test. Zero stands for automatic grouping, and the two cut
        // pointers may still point at widgets of an earlier test that stopped halfway, so they are
        // cleared before any widget is made.
        HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
        HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
        HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
    }
    void TearDown() override { HDRBatchWindow::s_uiNumExposuresPerSeries = 0; }

    // Images are numbered from 101 and get brighter with their index. The widget takes over each
    // image it accepts, so nothing is deleted here; a null image is reported as a failure and left
    // out.
    std::unique_ptr<HDRBatchExposureWidget> Make(int mode, int images, int width = 600, int height = 500)
    {
        auto w = std::make_unique<HDRBatchExposureWidget>(mode, [] { return averageMerge(); });
        for (int i = 0; i < images; ++i) {
            CExposureBatch* e = image(QString("/pictures/IMG_%1.tif").arg(101 + i), i, width, height);
            EXPECT_NE(e, nullptr);
            if (e) w->AddExposureBatch(e);
        }
        return w;
    }
    static int withPicture(const HDRBatchExposureWidget& w)
    {
        int n = 0;
        for (int i = 0; i < HDRBatchExposureWidget::kThumbnails; ++i) n += w.Thumbnail(i)->pixmap().isNull() ? 0 : 1;
        return n;
    }
    // Uses isHidden, which tells whether the place itself was hidden, so the count also holds for
    // a widget that was never shown on screen. isVisible would give 0 there.
    static int shown(const HDRBatchExposureWidget& w)
    {
        int n = 0;
        for (int i = 0; i < HDRBatchExposureWidget::kThumbnails; ++i) n += w.Thumbnail(i)->isHidden() ? 0 : 1;
        return n;
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the settings hold for
    // the whole test, including the making of the widgets.
    ModelTest::ScopedWindowSettings m_settings{ModelTest::PlainLoadOptions()};
};

}  // namespace

TEST_F(BatchWidget, TitlesEndInTheExtensionOnlyWithAutomaticGrouping)
{
    auto w = Make(0, 3);
    EXPECT_EQ(w->title(), "IMG_101_2_3_tif");
    HDRBatchWindow::s_uiNumExposuresPerSeries = 3;
    // The grouping is a plain static of the window, so changing it reaches no widget by itself;
    // the title has to be generated again.
    w->GenerateFileName();
    EXPECT_EQ(w->title(), "IMG_101_2_3");
    EXPECT_TRUE(w->isCheckable());
    EXPECT_TRUE(w->isChecked());
    EXPECT_FALSE(Make(1, 0)->isCheckable());
}

TEST_F(BatchWidget, AGrowingSeriesIsRedrawnAtItsStepsAndShowsItsFirstPlacesAlways)
{
    // The step for 10 to 15 images is 3: 12 and 15 are multiples of it, 13 and 14 are not. That is
    // why the picture count below stays at 12 for two additions and then jumps to 15.
    auto w = Make(0, 12);
    EXPECT_EQ(withPicture(*w), 12);
    EXPECT_FALSE(w->SeriesPreviewLabel()->pixmap().isNull()) << "the merged picture is shown";

    // The 13th image only retitles; at 15 the thumbnails are drawn again.
    w->AddExposureBatch(image("/pictures/IMG_113.tif", 3));
    EXPECT_EQ(withPicture(*w), 12);
    EXPECT_EQ(w->title(), "IMG_101_02___13_tif");
    w->AddExposureBatch(image("/pictures/IMG_114.tif", 4));
    EXPECT_EQ(withPicture(*w), 12);
    w->AddExposureBatch(image("/pictures/IMG_115.tif", 5));
    EXPECT_EQ(withPicture(*w), 15);

    // A series holds at most 19 images (the merge record's slots): a 20th is refused and not drawn.
    for (int i = 15; i < 19; ++i)
        EXPECT_TRUE(w->AddExposureBatch(image(QString("/pictures/IMG_%1.tif").arg(101 + i), i % 6)));
    // Kept in a variable because a refused image stays with the caller, which must delete it; an
    // accepted one belongs to the series.
    auto* refused = image("/pictures/IMG_120.tif", 2);
    EXPECT_FALSE(w->AddExposureBatch(refused));
    delete refused;
    // From 16 images on the step is 4, so the 17th to 19th were added without reaching a multiple.
    // The explicit refresh brings all 19 thumbnails up to date before they are counted.
    w->RefreshExposureSeries(true);
    EXPECT_EQ(withPicture(*w), 19);
    EXPECT_EQ(shown(*w), 19);
    for (int i = 0; i < HDRBatchExposureWidget::kThumbnails; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->Thumbnail(i)->isHidden(), i >= 19);
    }

    auto few = Make(0, 3);
    // Places shown and places with a picture are different counts: with three images the first
    // kAlwaysShown places stay visible, though only three of them hold a picture.
    EXPECT_EQ(shown(*few), HDRBatchExposureWidget::kAlwaysShown);
    EXPECT_EQ(withPicture(*few), 3);

    struct Step {
        int n, step;
    };
    // The pairs sit on both sides of each change, such as 15 with step 3 and 16 with step 4. The
    // static function is asked directly, since a series of at most 19 images could never reach the
    // larger counts.
    for (const Step& s : {Step{9, 1}, Step{10, 3}, Step{15, 3}, Step{16, 4}, Step{24, 4}, Step{25, 5}, Step{35, 5},
                          Step{36, 6}, Step{49, 6}, Step{50, 10}, Step{74, 10}, Step{75, 15}, Step{99, 15},
                          Step{100, 25}, Step{149, 25}, Step{150, 50}}) {
        SCOPED_TRACE(s.n);
        EXPECT_EQ(HDRBatchExposureWidget::RedrawStep(s.n), s.step);
    }
}

TEST_F(BatchWidget, OnlyTheBrowsersThumbnailsArePickedByAClick)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        auto w = Make(mode, 2);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->Thumbnail(1), Qt::LeftButton);
        EXPECT_EQ(w->ExposureLabelIsChecked(1), mode == 1);
        // A second click unpicks the browser's thumbnail; in the batch it was never picked, so
        // both modes end unpicked.
        QTest::mouseClick(w->Thumbnail(1), Qt::LeftButton);
        EXPECT_FALSE(w->ExposureLabelIsChecked(1));
        // The series has two images, so place 40 holds none; the answer must be false.
        EXPECT_FALSE(w->ExposureLabelIsChecked(40));
    }
}

TEST_F(BatchWidget, RightClickingActivatesTheSeriesAndPasteNeedsRoomAndTheSameSize)
{
    auto w = Make(0, 2);
    w->m_bLoadingFinished = true;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Unchecked first, so that the check after the menu proves that the right click activated the
    // series.
    w->setChecked(false);
    // A thumbnail's hover preview is open when the menu opens: it closes, as no later leave would close it.
    QLabel hover;
    HDRBatchWindow::s_pPreviewLabel = &hover;
    // The enter event is sent straight to the thumbnail, so the test does not depend on where the
    // real mouse pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->Thumbnail(0)->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w->Thumbnail(0), &enter);
    ASSERT_TRUE(hover.isVisible());
    ASSERT_EQ(HDRBatchWindow::s_pCurrentExposureLabel, w->Thumbnail(0));
    bool menuSeen = false;
    // The timer has to be set before the event is sent: the menu runs while sendEvent is still
    // busy, and only this callback closes it. menuSeen tells an opened menu from one that never
    // appeared.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuSeen = true;
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, w->Thumbnail(0)->geometry().center(),
                            w->mapToGlobal(w->Thumbnail(0)->geometry().center()));
    QApplication::sendEvent(w.get(), &event);
    EXPECT_TRUE(menuSeen);
    EXPECT_FALSE(hover.isVisible());
    EXPECT_EQ(HDRBatchWindow::s_pCurrentExposureLabel, nullptr);
    // The static points at the local label, so it is cleared before that label goes out of scope.
    HDRBatchWindow::s_pPreviewLabel = nullptr;
    EXPECT_TRUE(w->isChecked());
    EXPECT_EQ(w->ContextLabel(), w->Thumbnail(0));
    EXPECT_FALSE(HDRBatchWindow::s_bContextMenuOpen);

    // Each refused target breaks one condition only: the full series has the right size but no
    // room for a 20th image, and the larger one has room but measures 640 x 520.
    auto same = Make(0, 3);
    auto full = Make(0, 19);
    auto larger = Make(0, 2, 640, 520);
    for (HDRBatchExposureWidget* x : {same.get(), full.get(), larger.get()}) x->m_bLoadingFinished = true;
    HDRBatchWindow::s_pCurrentlyCutBatchExposure = same.get();
    HDRBatchWindow::s_pCurrentlyCutExposureLabel = same->Thumbnail(0);
    struct Case {
        const char* name;
        HDRBatchExposureWidget* target;
        bool paste;
    };
    for (const Case& c :
         {Case{"another series of the size", w.get(), true}, Case{"the series cut from", same.get(), false},
          Case{"19 images", full.get(), false}, Case{"another size", larger.get(), false}}) {
        SCOPED_TRACE(c.name);
        // The point lies outside every thumbnail, so there is no context label. Cutting needs one,
        // while pasting depends only on the series and what was cut.
        c.target->PrepareContextMenu(QPoint(-10, -10));
        EXPECT_EQ(c.target->PasteImageAction()->isEnabled(), c.paste);
        EXPECT_EQ(c.target->ContextLabel(), nullptr);
        EXPECT_FALSE(c.target->CutImageAction()->isEnabled()) << "no image under the mouse";
    }
    // Both pointers refer to widgets that die with this test, so they must not stay set.
    HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
    HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;

    // Before loading ended: only the deactivate entry, and only in batch processing.
    auto loading = Make(0, 2);
    EXPECT_EQ(loading->PrepareContextMenu(QPoint()), QList<QAction*>{loading->DeactivateSeriesAction()});
    EXPECT_TRUE(Make(1, 2)->PrepareContextMenu(QPoint()).isEmpty());
}

TEST_F(BatchWidget, TheMenusActionsAndThePreviewsDoubleClickTellTheWindow)
{
    auto w = Make(0, 2);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QSignalSpy open(w.get(), &HDRBatchExposureWidget::openSeriesAsProject);
    QTest::mouseDClick(w->SeriesPreviewLabel(), Qt::LeftButton);
    EXPECT_EQ(open.count(), 0) << "loading has not ended";
    w->m_bLoadingFinished = true;
    QTest::mouseDClick(w->SeriesPreviewLabel(), Qt::LeftButton);
    EXPECT_EQ(open.count(), 1);

    QSignalSpy cut(w.get(), &HDRBatchExposureWidget::cutExposure);
    QSignalSpy removed(w.get(), &HDRBatchExposureWidget::removeSeries);
    // Called directly, so no popup opens, yet it sets the label that the cut action reports.
    // trigger() does nothing on a disabled action, so the signal also shows that cutting was
    // enabled.
    w->PrepareContextMenu(w->Thumbnail(1)->geometry().center());
    w->CutImageAction()->trigger();
    ASSERT_EQ(cut.count(), 1);
    EXPECT_EQ(cut.at(0).at(0).value<CExposureLabel*>(), w->Thumbnail(1));
    w->RemoveSeriesAction()->trigger();
    EXPECT_EQ(removed.count(), 1);
    w->DeactivateSeriesAction()->trigger();
    EXPECT_FALSE(w->isChecked());

    // Taking an image out hands it back unless it is deleted.
    CExposure* taken = w->RemoveExposureBatch(w->Thumbnail(1), false);
    ASSERT_NE(taken, nullptr);
    // Two images less the one taken leaves one: the cut and remove actions before only sent
    // signals and left the series as it was.
    EXPECT_EQ(w->Series()->Count(), 1);
    delete taken;
    // Place 5 holds no image, so nothing is returned and the count stays, even with deletion asked
    // for.
    EXPECT_EQ(w->RemoveExposureBatch(w->Thumbnail(5), true), nullptr);
    EXPECT_EQ(w->Series()->Count(), 1);
}

namespace {

// The bracket of the shared data folder at 640 x 520 as files, and the remembered entries of a widget.
struct Bracket {
    // The folder lives as long as the bracket, so a Bracket must outlast every run that loads its
    // files.
    TestSupport::TempDir dir;
    std::vector<std::string> files;
    Bracket()
    {
        // On failure the file list stays empty, which the tests catch by asserting three files
        // before they go on.
        if (!TestSupport::KeptBracket(
                {dir.path(), TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr"), 640, 520, "-3 0 3 --no-exif"}))
            return;
        files = {(dir.path() / "exp_0_-3.0.tif").string(), (dir.path() / "exp_1_+0.0.tif").string(),
                 (dir.path() / "exp_2_+3.0.tif").string()};
    }
    QVector<SExposure> Entries() const
    {
        QVector<SExposure> list;
        for (const std::string& f : files) list.append({QString::fromStdString(f), nullptr, -1.0f});
        return list;
    }
    // The series merged at full size as the program merges it, without the widget.
    std::unique_ptr<CExposureSeries> Merged(const SBatchMergeInputs& in) const
    {
        // Switched off for a full-size merge and not put back here; a caller must turn it on again
        // when done.
        COptions::getInstance()->m_bPreviewBuffer = false;
        auto series = std::make_unique<CExposureSeries>(false);
        series->m_sKernelName = in.kernelName;
        std::copy(in.parameters.cbegin(), in.parameters.cend(), &series->m_afParameters[0][0]);
        QVector<SExposure> list = Entries();
        series->AddSeries(list);
        return series;
    }
};

// A widget whose remembered files are the bracket's (as the window leaves them before a run).
std::unique_ptr<HDRBatchExposureWidget> remembering(const Bracket& b)
{
    auto w = std::make_unique<HDRBatchExposureWidget>(0);
    for (int i = 0; i < int(b.files.size()); ++i) {
        FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, b.files[size_t(i)].c_str());
        auto* e = new CExposureBatch;
        // The chain stops at the first failure, including a file that gave no bitmap, and the
        // image is then deleted here because no series took it.
        if (bitmap && e->Load(QString::fromStdString(b.files[size_t(i)]), bitmap) && e->Prepare(bitmap, -1.0f))
            w->AddExposureBatch(e);
        else
            delete e;
        if (bitmap) FreeImage_Unload(bitmap);
    }
    // The paths must be remembered before the series is deleted, as they come from its images.
    // Afterwards Series() is null and a run has to load the files again.
    w->RememberFilePaths();
    w->DeleteExposureSeries();
    return w;
}

}  // namespace

TEST_F(BatchWidget, AFullSizeRunGivesThePostProcessedPictureAndPutsThePreviewSwitchBack)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    Bracket b;
    ASSERT_EQ(b.files.size(), 3u) << "make_bracket.py needs python3-numpy and python3-opencv";
    auto w = remembering(b);
    ASSERT_EQ(w->RememberedFiles().size(), 3);
    EXPECT_EQ(w->Series(), nullptr);

    TestSupport::TempDir presetDir;
    auto preset = BatchWindowTest::NegativePreset(presetDir.path());
    ASSERT_EQ(preset->m_vOperators.size(), 1);
    SBatchMergeInputs in = averageMerge();
    in.preset = preset;

    // Set to true on purpose: the run needs it off, so finding it on afterwards shows that it was
    // restored.
    COptions::getInstance()->m_bPreviewBuffer = true;
    const unsigned short* result = w->CalculateResult(in);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(w->ResultSize(), QSize(640, 520));
    ASSERT_NE(w->Series(), nullptr);
    EXPECT_EQ(w->Series()->Count(), 3);

    // The same merge and preset run without the widget.
    std::unique_ptr<CExposureSeries> reference = b.Merged(in);
    ASSERT_NE(reference->m_pusBuffer, nullptr);
    CPostProcessingBuffers buffers;
    // Works on a copy, because fitting the operators to the series would otherwise change the
    // preset that the widget's inputs still share.
    CPostProcessing copy = *preset;
    copy.SetAccordingExposureSeries(reference.get());
    const QSize size(640, 520);
    ASSERT_TRUE(buffers.Init(reference->m_pusBuffer, size, size, false));
    ASSERT_TRUE(copy.Process(buffers, 640, 520, false));
    // Merged() left the switch off. It goes back on before the run without files, whose last check
    // expects it on.
    COptions::getInstance()->m_bPreviewBuffer = true;
    const size_t samples = size_t(640) * 520 * 3;
    EXPECT_EQ(std::memcmp(result, buffers.Buffer(false), samples * sizeof(unsigned short)), 0);
    // Guards the comparison above: a preset that changed nothing would also make the two pictures
    // equal.
    EXPECT_NE(std::memcmp(result, reference->m_pusBuffer, samples * sizeof(unsigned short)), 0)
        << "the preset was applied";

    // Without a file that loads: no picture, and the switch is back all the same.
    auto missing = std::make_unique<HDRBatchExposureWidget>(0);
    missing->RememberFilePaths();
    EXPECT_EQ(missing->CalculateResult(in), nullptr);
    EXPECT_EQ(missing->Calculate32BitHDR(in), nullptr);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer);
}

TEST_F(BatchWidget, TheFloatMergeTakesTheMasterElseTheLastDarkImageElseTheMiddleOne)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    Bracket b;
    ASSERT_EQ(b.files.size(), 3u) << "make_bracket.py needs python3-numpy and python3-opencv";
    const SBatchMergeInputs in = averageMerge();
    auto w = remembering(b);
    // The caller owns this bitmap; it is unloaded once its rows are copied.
    FIBITMAP* full = w->Calculate32BitHDR(in);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(full), FIT_RGBF);
    EXPECT_EQ(FreeImage_GetWidth(full), 640u);
    EXPECT_EQ(FreeImage_GetHeight(full), 520u);

    std::unique_ptr<CExposureSeries> series = b.Merged(in);
    ASSERT_EQ(series->Count(), 3);
    // Merges with a chosen reference. Every call sets the master flag and luminance of all three
    // images, so no call depends on the one before; master -1 matches no index and clears every
    // flag.
    const auto fused = [&](int master, std::vector<float> luminances) {
        for (int i = 0; i < 3; ++i) {
            CExposure* e = series->At(i);
            e->m_bMaster = i == master;
            e->m_fAvgLuminance = luminances[size_t(i)];
        }
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, 640, 520);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this lambda returns
        // one.
        EXPECT_TRUE(CResultWriter::MergeFloat(*series, bitmap, 0.5f));
        std::vector<float> values(size_t(640) * 520 * 3);
        // Copied row by row through the scan line pointer, so the vector is tightly packed
        // whatever the bitmap's row pitch.
        for (int y = 0; y < 520; ++y)
            std::memcpy(&values[size_t(y) * 640 * 3], FreeImage_GetScanLine(bitmap, y), 640 * 3 * sizeof(float));
        FreeImage_Unload(bitmap);
        return values;
    };
    // The widget's merge: the series' own master and luminances.
    int master = -1;
    // Read from the widget's series as the run left it; master stays -1 if no image carries the
    // flag.
    std::vector<float> own(3);
    for (int i = 0; i < 3; ++i) {
        if (w->Series()->At(i)->m_bMaster) master = i;
        own[size_t(i)] = w->Series()->At(i)->m_fAvgLuminance;
    }
    std::vector<float> widget(size_t(640) * 520 * 3);
    for (int y = 0; y < 520; ++y)
        std::memcpy(&widget[size_t(y) * 640 * 3], FreeImage_GetScanLine(full, y), 640 * 3 * sizeof(float));
    FreeImage_Unload(full);
    EXPECT_EQ(widget, fused(master, own));

    // Without a master: the last image darker than 0.5, else the middle one. The reference shows where
    // the de-ghost maps take an image out: the last image is taken out of the upper half.
    ASSERT_NE(series->At(2)->m_psManualWeight, nullptr);
    // Done only after the comparison with the widget, because it changes the series for every
    // later merge.
    std::fill_n(series->At(2)->m_psManualWeight, size_t(640) * 520 / 2, short(-12000));
    const std::vector<float> dark = {0.3f, 0.7f, 0.8f};
    const std::vector<float> bright = {0.6f, 0.7f, 0.8f};
    // Only image 0 (0.3) lies below 0.5, so it must be the reference. The unequal check after it
    // proves that another choice would show in the picture.
    EXPECT_EQ(fused(-1, dark), fused(0, dark));
    EXPECT_NE(fused(-1, dark), fused(1, dark));
    // No luminance is below 0.5, so the middle image, index 1 of 3, is taken.
    EXPECT_EQ(fused(-1, bright), fused(1, bright));
    EXPECT_NE(fused(-1, bright), fused(2, bright));
    // Merged() turned the switch off, and it stayed off for all the merges above.
    COptions::getInstance()->m_bPreviewBuffer = true;
}
