// The main window with a loaded bracket on the offscreen platform: merge recalculation with
// real-time mode on and off, the refresh button, the exposure slots, the preview-mode switch, the
// result buffers and displays, the histograms, the tone-mapping view's recalculation and the
// tile-preview timer pause.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "CCompareDockWidget.h"
#include "CExposureSeries.h"
#include "FreeImage.h"
#include "MainWindowParts.h"
#include "TestImages.h"
#include "COptions.h"
#include "CExposureDock.h"
#include "HDRImagePreview.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "HDRMainWindow.h"
#include "HDRPresetTimerStopHelper.h"
#include "CExposureLabel.h"
#include "QLineEditExt.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "ISeriesWindows.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "COptionsStore.h"
#include "RecordingLauncher.h"
#include "ResourcesInit.h"
#include "SRawModuleData.h"
#include "ScopedMainWindow.h"
#include "TestSupport.h"

namespace {

// The window with the document set from outside and the merge-operator dock simulated: a
// parameter the test sets is copied into the series as the dock's would be.
class RecalcWindow : public HDRMainWindow {
public:
    using HDRMainWindow::HDRMainWindow;
    // The test keeps the series: the window's session only borrows it.
    void SetSeries(CExposureSeries* series)
    {
        // Letting go of the current series comes first, so a null argument leaves the session
        // without a document. SetUp relies on that before it deletes an old series.
        Session().ReleaseSeries();
        if (series) Session().TakeSeries(series);
    }
    // Takes the place of the dock's copy step, so a test changes the merge by setting
    // dockParameter and then calling one of the window's update slots.
    void copyMergeOperatorToSeries() override
    {
        // A negative value means the test has set nothing: the 0.5 that SetUp stores in this
        // parameter then stays. With dockParameter at 0.9 the next copy replaces 0.5, and the
        // operator counts as changed.
        if (series() && dockParameter >= 0) series()->m_afParameters[3][0] = dockParameter;
    }
    // What a new document does to the first-calculation fit.
    void NewDocument() { fitOnNextCalculation(); }
    float dockParameter = -1;  // the merge's noise reduction
};

// Two exposures made from a real radiance map; the series adds a synthetic third.
std::vector<std::string> g_files;
// A pointer, because the folder is made in SetUpTestSuite and has to outlast the single tests,
// which read the same two files again and again.
TestSupport::TempDir* g_bracketDir = nullptr;

// Remembers two flags of the options singleton when built and writes them back when destroyed. The
// tests flip these flags freely, and without the restore a test's choice would leak into the next
// one.
struct Options {
    bool preview = COptions::getInstance()->m_bPreviewBuffer;
    bool realTime = COptions::getInstance()->m_bRealTime;
    ~Options()
    {
        COptions::getInstance()->m_bPreviewBuffer = preview;
        COptions::getInstance()->m_bRealTime = realTime;
    }
};

// Hashes the samples in order, modulo 2^64, so that two pictures can be compared by one number.
// One pixel {1, 2, 3} gives 1, then 1 * 31 + 2 = 33, then 33 * 31 + 3 = 1026. A null buffer gives
// 0, and so does an entirely black picture.
unsigned long long checksum(const unsigned short* buffer, int w, int h)
{
    if (!buffer) return 0;
    unsigned long long sum = 0;
    // Three samples per pixel. The cast makes the whole product a size_t, so it is not calculated
    // in int.
    for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i) sum = sum * 31 + buffer[i];
    return sum;
}

// Each test gets its own window and series, since the framework builds a new fixture object per
// test; the engine, the resources and the bracket files are set up once for the suite. Tests
// change something through a slot or a button and compare ResultSum, the refresh button or the
// shown picture before and after.
class Recalc : public ::testing::Test {
protected:
    // Runs once before the first fixture object exists, so the resources and the engine are ready
    // when a member window is constructed.
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        ModelTest::InitEngine();
        g_bracketDir = new TestSupport::TempDir;
        // Two exposures of a real radiance map, about 480 pixels wide.
        g_files = TestImages::WriteRadianceBracket("data/hdr/mpi_atrium_3.hdr", g_bracketDir->path().string(),
                                                   {-1.0f, 1.0f}, 480);
    }
    static void TearDownTestSuite()
    {
        delete g_bracketDir;
        g_bracketDir = nullptr;
    }

    // Runs before each test, and is also called directly by the table test of the exposure slots,
    // so it has to work on a fixture that already has a document. It sets both mode flags back to
    // true, so a caller that wants another mode sets it afterwards.
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on an incomplete
        // bracket.
        ASSERT_EQ(g_files.size(), 2u);
        // The window's start handed the options' preview size to the engine: these cases want a
        // preview picture smaller than the full one.
        MP_UI_SetPreviewSize(0.1f);
        COptions::getInstance()->m_bPreviewBuffer = true;
        COptions::getInstance()->m_bRealTime = true;
        if (m_series) {  // a table case starts again with a fresh document
            // The session has to let go of the series before the delete, or it would keep a
            // pointer to freed memory.
            m_window->SetSeries(nullptr);
            delete m_series;
        }
        m_series = new CExposureSeries;
        m_series->m_sKernelName = "MP_calcPixelFastHDRentropy";
        // The starting value of the parameter that dockParameter overwrites. The tests use 0.9 and
        // 0.1, both different from it, so their first update is a real change.
        m_series->m_afParameters[3][0] = 0.5f;
        m_series->m_afParameters[4][0] = 0.2f;
        QVector<SExposure> list;
        for (const std::string& f : g_files) list.append({QString::fromStdString(f), nullptr, -1.0f});
        m_series->AddSeries(list);
        // The two files and the synthetic exposure. The tests index into the series on the
        // strength of this count, with At(0), At(1) and At(Count() - 1).
        ASSERT_EQ(m_series->Count(), 3);
        m_window->SetSeries(m_series);
        m_window->updateDockWidgets(HDRMainWindow::eEXPOSURE_DOCK);
        m_window->updateExposureDisplay(false, true, false);  // as the loading workflow ends
        // Looked up by name in the window, which keeps it; the fixture must not delete it.
        m_preview = Part<HDRImagePreview>(m_window, "m_pImagePreview");
    }

    // The TIFF file has the size written, and the window still shows the preview-size result.
    void ExpectWrittenInPreviewMode(const QString& file, QSize written, QSize preview)
    {
        // Read back from disk, so the size checked is that of the file and not one the window
        // reports. A failed load gives null, and the assertion then leaves this helper but not the
        // test that called it.
        FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, file.toLocal8Bit().constData(), 0);
        ASSERT_NE(bitmap, nullptr) << file.toStdString();
        EXPECT_EQ(QSize(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap))), written);
        FreeImage_Unload(bitmap);
        // Writing at full size needs a full-size merge. The button, the option and the size of the
        // current result are checked separately, because one of them could be left in full-size
        // mode while the others are back.
        EXPECT_TRUE(m_preview->m_pPreviewModeButton->isChecked());
        EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer);
        int w = 0, h = 0;
        m_window->GetActualResultBuffer(&w, &h);
        EXPECT_EQ(QSize(w, h), preview);
    }

    // Hashes the merge itself, not a post-processed picture. The buffer follows the preview flag,
    // so two sums are comparable only if the mode was the same for both. Without a buffer the
    // result is 0.
    unsigned long long ResultSum() const
    {
        int w = 0, h = 0;
        const unsigned short* b = m_window->GetActualHDRBuffer(&w, &h);
        return checksum(b, w, h);
    }
    // The first exposure marked synthetic, or null if the series has none.
    CExposure* Synthetic() const
    {
        for (CExposure* e : m_series->m_vExposures)
            if (e->m_bSynthetic) return e;
        return nullptr;
    }

    // Declared before the settings and the window, so it reads the flags before either is
    // constructed and writes them back after both are destroyed.
    Options m_options;
    ModelTest::ScopedWindowSettings m_settings{ModelTest::PlainLoadOptions()};
    ScopedMainWindow<RecalcWindow> m_window;  // deletes the series
    // A plain pointer without ownership. A test that lets newProject delete the document sets it
    // to null.
    CExposureSeries* m_series = nullptr;
    HDRImagePreview* m_preview = nullptr;
};

}  // namespace

TEST_F(Recalc, WithoutRealTimeAChangeOnlyEnablesRefreshWhichMergesOnce)
{
    ASSERT_TRUE(m_preview->m_pRealtimeModeButton->isChecked());
    // Switched through the button and not through the flag, so the next line also checks that the
    // button reaches the option.
    m_preview->m_pRealtimeModeButton->setChecked(false);
    EXPECT_FALSE(COptions::getInstance()->m_bRealTime);
    const auto before = ResultSum();
    m_window->dockParameter = 0.9f;
    m_window->operatorUpdated();
    EXPECT_TRUE(m_preview->GetRefreshButtonEnabled());
    // The change is pending but not merged: the picture is still the one made with 0.5.
    EXPECT_EQ(ResultSum(), before);

    m_preview->m_pRefreshButton->click();
    const auto merged = ResultSum();
    EXPECT_NE(merged, before);
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());
    EXPECT_EQ(m_preview->Pixmap().width(), int(m_series->m_uiPreviewWidth));

    // Switching real-time mode on calculates what is pending.
    m_window->dockParameter = 0.1f;
    // 0.1 after the merged 0.9 is pending again. The sum has to stay at the merged value here, so
    // that the difference after the switch below can only come from the switch.
    m_window->operatorUpdated();
    EXPECT_EQ(ResultSum(), merged);
    m_preview->m_pRealtimeModeButton->setChecked(true);
    EXPECT_TRUE(COptions::getInstance()->m_bRealTime);
    EXPECT_NE(ResultSum(), merged);
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());
}

// Had the window picked the stage to recalculate by looking for a visible dock, the click would
// find none in full screen and merge nothing.
TEST_F(Recalc, RefreshInFullScreenMergesTheMergeView)
{
    // Full screen hides every dock; the refresh still belongs to the stage shown.
    m_preview->m_pRealtimeModeButton->setChecked(false);
    const auto before = ResultSum();
    m_window->dockParameter = 0.9f;
    m_window->operatorUpdated();
    // Without a pending change the click below would prove nothing, so the test stops here if the
    // button is off.
    ASSERT_TRUE(m_preview->GetRefreshButtonEnabled());
    m_window->SetFullscreenTo(true);
    // Confirms that full screen did hide the dock; otherwise this would be the ordinary refresh
    // test again.
    ASSERT_TRUE(Registered<CExposureDock>(m_window, CWindowRegistry::eExposureSeriesDock)->isHidden());
    m_preview->m_pRefreshButton->click();
    EXPECT_NE(ResultSum(), before);
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());
    m_window->SetFullscreenTo(false);
}

TEST_F(Recalc, ChangesInFullScreenMergeAndLeaveTheDocksHidden)
{
    // Keys and the wheel still reach the merge operator and the exposures in full screen: their changes
    // merge, and the docks come back only when full screen ends.
    auto* exposures = Registered<QDockWidget>(m_window, CWindowRegistry::eExposureSeriesDock);
    auto* mergeOperator = Registered<QDockWidget>(m_window, CWindowRegistry::eHDROperatorDock);
    // The dock has to be visible at the start, or finding it hidden later would say nothing about
    // full screen.
    ASSERT_FALSE(mergeOperator->isHidden());
    m_window->SetFullscreenTo(true);
    ASSERT_TRUE(exposures->isHidden());
    const auto before = ResultSum();
    m_window->dockParameter = 0.9f;
    m_window->operatorUpdated();
    EXPECT_NE(ResultSum(), before);
    // Both exposure slots refresh the exposure display after their change, a second way for the
    // docks to come back apart from the operator's update above.
    m_window->globalWeightChanged(m_series->At(0), 0.3f);
    m_window->activateExposure(m_series->At(1), false);
    EXPECT_TRUE(exposures->isHidden());
    EXPECT_TRUE(mergeOperator->isHidden());
    m_window->SetFullscreenTo(false);
    EXPECT_FALSE(exposures->isHidden());
    EXPECT_FALSE(mergeOperator->isHidden());
}

TEST_F(Recalc, RealTimeChangeMergesAndShowsResultAndHistogram)
{
    // Starts from a known state, so an enabled button further down could only come from the update
    // itself.
    m_preview->SetRefreshButtonEnabled(false);
    const auto before = ResultSum();
    m_window->dockParameter = 0.9f;
    m_window->operatorUpdated();
    EXPECT_NE(ResultSum(), before);
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());
    EXPECT_EQ(m_preview->Pixmap().size(), QSize(int(m_series->m_uiPreviewWidth), int(m_series->m_uiPreviewHeight)));
    EXPECT_EQ(m_window->HistogramDockPixmap().size(), QSize(270, 160));
    // A merged change makes the document differ from its saved state, so saving becomes possible.
    EXPECT_TRUE(Part(m_window, "saveProjectAct")->isEnabled());

    // An unchanged operator does not merge again.
    const auto merged = ResultSum();
    // The sum cannot show a needless second merge, since the same input gives the same pixels. The
    // cache key can: it changes as soon as another pixmap is put on show, even one with equal
    // contents.
    const qint64 shown = m_preview->Pixmap().cacheKey();
    m_window->operatorUpdated();
    EXPECT_EQ(m_preview->Pixmap().cacheKey(), shown);
    EXPECT_EQ(ResultSum(), merged);
}

// The two displays of an exposure behave differently on a new merge. The weight map is drawn again
// and stays, while the colour image is given up for the result, which shows as DisplayedExposure
// becoming null.
TEST_F(Recalc, ReMergeShowsTheWeightMapAgainButLeavesTheColourImage)
{
    CExposure* e = m_series->At(0);
    m_window->displayExposureWeightmap(e);
    // The forced update merges although the operator has not changed; the plain one would return
    // without touching the display.
    m_window->operatorUpdatedForced();
    EXPECT_EQ(m_window->DisplayedExposure(), e);
    EXPECT_FALSE(m_window->DisplayedExposureColour());

    // The weight map of the same exposure is on show, so this click switches the display and does
    // not close it.
    m_window->displayExposureColour(e);
    EXPECT_TRUE(m_window->DisplayedExposureColour());
    m_window->operatorUpdatedForced();
    EXPECT_EQ(m_window->DisplayedExposure(), nullptr);
}

// Each case starts on a fresh document and expects one of three outcomes: a merge, an enabled
// refresh button, or neither when the value given is the one already set.
TEST_F(Recalc, ExposureSlotsMergeInRealTimeOnlyWhenSomethingChanged)
{
    struct Case {
        const char* name;
        bool realTime;
        std::function<void(RecalcWindow*, CExposure*)> change;
        bool changes;
    };
    // The last field says whether the call alters the series at all. "same weight" passes the
    // exposure's own weight back and is the one case with false.
    const Case cases[] = {
        {"weight, real time", true, [](RecalcWindow* w, CExposure* e) { w->globalWeightChanged(e, 0.9f); }, true},
        {"weight, no real time", false, [](RecalcWindow* w, CExposure* e) { w->globalWeightChanged(e, 0.1f); }, true},
        {"same weight", true, [](RecalcWindow* w, CExposure* e) { w->globalWeightChanged(e, e->m_fGlobalWeight); },
         false},
        {"deactivate, real time", true, [](RecalcWindow* w, CExposure* e) { w->activateExposure(e, false); }, true},
        {"deactivate, no real time", false, [](RecalcWindow* w, CExposure* e) { w->activateExposure(e, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new series for each case, so that a weight or a deactivation from the case before does
        // not carry over.
        SetUp();
        // Set after SetUp, which has just turned real-time mode on again.
        COptions::getInstance()->m_bRealTime = c.realTime;
        m_preview->SetRefreshButtonEnabled(false);
        const auto before = ResultSum();
        c.change(m_window.get(), m_series->At(m_series->Count() - 1));
        // The two expectations exclude each other. "weight, real time" gives a new sum and no
        // button, "weight, no real time" the old sum and the button, and "same weight" has true &&
        // false on this line and false && false on the next, so neither.
        EXPECT_EQ(ResultSum() != before, c.realTime && c.changes);
        EXPECT_EQ(m_preview->GetRefreshButtonEnabled(), !c.realTime && c.changes);
    }
}

// The synthetic exposure is computed from the master, so a new exposure value there has to change
// two things: the synthetic picture and then the merge that uses it.
TEST_F(Recalc, MasterExposureValueDerivesTheSyntheticExposureAgain)
{
    CExposure* synthetic = Synthetic();
    ASSERT_NE(synthetic, nullptr);
    CExposure* master = m_series->Master();
    const auto syntheticBefore =
        checksum(synthetic->m_pusPreviewBuffer, int(synthetic->m_uiPreviewWidth), int(synthetic->m_uiPreviewHeight));
    const auto result = ResultSum();
    // An offset to the present value and not a fixed number, so the call is a change whatever
    // value the master was loaded with.
    m_window->synExposureValueChanged(master, master->m_fExposureValue + 0.1f);
    // The buffer pointer and the size are read again from the exposure, so the check holds even if
    // the derivation allocated a new buffer.
    EXPECT_NE(
        checksum(synthetic->m_pusPreviewBuffer, int(synthetic->m_uiPreviewWidth), int(synthetic->m_uiPreviewHeight)),
        syntheticBefore);
    EXPECT_NE(ResultSum(), result);
}

TEST_F(Recalc, NewSyntheticExposureWithoutRealTimeEnablesRefresh)
{
    // Set directly in the options, without the button: the slot reads the flag when it is called.
    COptions::getInstance()->m_bRealTime = false;
    m_window->syntheticExposure(nullptr);
    EXPECT_EQ(m_series->Count(), 4);
    EXPECT_TRUE(m_preview->GetRefreshButtonEnabled());
}

TEST_F(Recalc, EmptySeriesDisablesTheResultActionsAndHidesThePaintBar)
{
    // Shown first, because a bar that was hidden from the start would pass the check below without
    // any work by the window.
    Part<QToolBar>(m_window, "toolBarPaint")->show();
    while (m_series->Count() > 0) m_series->Remove(m_series->At(0), true, true);
    // Removing exposures from the series does not go through the window; this call makes it look
    // at the now empty document and update its actions.
    m_window->updateExposureDisplay(false, true, false);
    for (QAction* a : {Part(m_window, "rawModuleAct"), Part(m_window, "editExposureLatitudeAct"),
                       Part(m_window, "saveResultImageAct"), Part(m_window, "sendResultImageToAct"),
                       Part(m_window, "sendResultImageToQuillonAct"), Part(m_window, "printResultImageAct"),
                       Part(m_window, "editWeightMapsAct"), Part(m_window, "postProcessingAct"),
                       Part(m_window, "showExifAct"), Part(m_window, "showHistogramAct"),
                       Part(m_window, "showHistogramMenuAct"), Part(m_window, "showFullscreenAct")})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(Part<QToolBar>(m_window, "toolBarPaint")->isHidden());
    EXPECT_TRUE(m_preview->Pixmap().isNull());
}

TEST_F(Recalc, FitOnFirstCalculationOnlyOnceAndNeverInBatchMode)
{
    // The load's merge was the first calculation of the document.
    EXPECT_TRUE(m_preview->FitButton()->isChecked());
    // Takes the fit away without making the document new, so a checked button after the next merge
    // would mean a second fit.
    m_preview->Clear();
    m_window->operatorUpdatedForced();
    EXPECT_FALSE(m_preview->FitButton()->isChecked());

    m_window->NewDocument();
    // The armed fit must survive the call in batch mode: nothing happens here, yet the same call
    // after the mode is off again fits the picture. A version that cleared the request on the way
    // out would fail at the last step.
    MP_UI_SetIsBatchMode(1);
    m_window->FitToScreenOnFirstCalculation();
    // Batch mode is engine state that outlives this window, so it is switched off right after the
    // one call that needs it.
    MP_UI_SetIsBatchMode(0);
    EXPECT_FALSE(m_preview->FitButton()->isChecked());
    m_window->FitToScreenOnFirstCalculation();
    EXPECT_TRUE(m_preview->FitButton()->isChecked());

    // A full-size post-processing run is a calculation too.
    m_window->NewDocument();
    m_preview->Clear();
    CPostProcessing preset;
    m_window->updateDockWidgets(HDRMainWindow::ePRESETS_DOCK);
    // The null tile makes this the run for the central preview and not for a preset's small
    // picture.
    m_window->updatePostProcessing(&preset, nullptr);
    EXPECT_TRUE(m_preview->FitButton()->isChecked());
}

TEST_F(Recalc, NewProjectLeavesNoPointerIntoTheOldDocument)
{
    // Plants two kinds of pointers into the series, the displayed exposure and the colour slots,
    // which would dangle once newProject deletes the document.
    m_window->displayExposureWeightmap(m_series->At(0));
    m_window->Session().WeightColorExposures() = {m_series->At(0), m_series->At(1), nullptr};
    ASSERT_TRUE(m_window->newProject());
    m_series = nullptr;  // deleted with the document
    EXPECT_EQ(m_window->DisplayedExposure(), nullptr);
    EXPECT_EQ(m_window->Session().WeightColorExposures()[0], nullptr);
    EXPECT_TRUE(m_window->GetResultImage().isNull());
}

TEST_F(Recalc, SavingAPreviewAsksWhetherToRecalculateAtFullSizeAndStaysInPreviewMode)
{
    const QSize preview(int(m_series->m_uiPreviewWidth), int(m_series->m_uiPreviewHeight));
    const QSize full(int(m_series->m_uiWidth), int(m_series->m_uiHeight));
    // At a factor of 1 the preview and the full picture would have the same size, and the two
    // answers could not be told apart in the file.
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f);
    struct Case {
        const char* name;
        int answer;
        QSize written;
    };
    // The answer is the index of the button: 1 is "Nein" and keeps the preview size, 0 is "Ja" and
    // merges at full size for the file.
    const Case cases[] = {{"Nein", 1, preview}, {"Ja", 0, full}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt& prompt = m_window.Prompt();
        // The prompt lives as long as the window, so the questions of the case before have to go
        // before this case counts its own.
        prompt.asked.clear();
        prompt.Script({c.answer});
        const QString file = m_window.Home() + "/" + c.name + ".tiff";
        ASSERT_TRUE(m_window->saveResultImage(file, false));
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].text, "Preview-Modus! Neu berechnen?");
        ExpectWrittenInPreviewMode(file, c.written, preview);
    }
}

// Sending back to the host (the docks' export buttons) writes the full-size result without asking; the
// editor menu asks first. Both leave the preview mode on.
TEST_F(Recalc, SendingBackInPreviewModeWritesTheFullSizeWithoutTheQuestion)
{
    const QSize preview(int(m_series->m_uiPreviewWidth), int(m_series->m_uiPreviewHeight));
    const QSize full(int(m_series->m_uiWidth), int(m_series->m_uiHeight));
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f);
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // qgetenv returns an empty array both for an unset variable and for an empty one. This flag
    // keeps the two apart, so the end of the test can put back exactly what was there.
    const bool tempSet = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", m_window.Home().toLocal8Bit());
    // A local object that the window uses through a pointer, which is why the test takes it away
    // from the window again at the end.
    RecordingLauncher launcher;
    m_window->SetProgramLauncher(&launcher);
    m_window->Session().HandOver().Take({"Photoshop", "EXPORT", "", "", "", ""});
    COptionsStore& options = m_window->Session().Options();
    const QString editor = QString::fromStdString(g_bracketDir->path().string()) + "/editor";
    QFile script(editor);
    // An empty file with the execute bit is enough for an editor path, because the launcher
    // records the start and runs nothing.
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.close();
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    options.m_asExternal[COptionsStore::eEXTERNAL_EDITOR_CS6] = editor;
    options.m_bUseOriginalPath = false;
    options.m_iSaveFormat = 2;

    struct Case {
        const char* name;
        bool menu;
        std::size_t questions;
    };
    for (const Case& c : {Case{"export button", false, 0}, Case{"editor menu", true, 1}}) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt& prompt = m_window.Prompt();
        prompt.asked.clear();
        prompt.Script({0});  // "Ja" to the question, should one come
        // The launcher collects starts over both cases, so each case compares with the count it
        // began with.
        const std::size_t starts = launcher.starts.size();
        if (c.menu)
            m_window->sendResultImageToNo2();
        else
            m_window->SendToImportApplication();
        ASSERT_EQ(prompt.asked.size(), c.questions);
        if (c.menu) EXPECT_EQ(prompt.asked[0].text, "Preview-Modus! Neu berechnen für SendTo?");
        // Must hold before back() is used, which is undefined on an empty list.
        ASSERT_EQ(launcher.starts.size(), starts + 1);
        EXPECT_EQ(launcher.starts.back().program, editor);
        // The file handed to the editor. Without arguments value(0) gives an empty string, and the
        // load in the helper then fails with a message instead of a crash.
        const QString file = launcher.starts.back().arguments.value(0);
        ExpectWrittenInPreviewMode(file, full, preview);
    }
    m_window->SetProgramLauncher(nullptr);
    if (tempSet)
        qputenv("TMPDIR", oldTemp);
    else
        qunsetenv("TMPDIR");
}

TEST_F(Recalc, PreviewModeSwitchMergesAtTheNewSize)
{
    int w = 0, h = 0;
    unsigned short* preview = m_window->GetActualResultBuffer(&w, &h);
    // No preset is applied, so the result is the series' own preview buffer and not a copy of it.
    EXPECT_EQ(preview, m_series->m_pusPreviewBuffer);
    EXPECT_EQ(QSize(w, h), QSize(int(m_series->m_uiPreviewWidth), int(m_series->m_uiPreviewHeight)));
    const QSize fullSize(int(m_series->m_uiWidth), int(m_series->m_uiHeight));
    ASSERT_LT(w, fullSize.width());

    ASSERT_TRUE(m_preview->m_pPreviewModeButton->isChecked());
    // Switching through the button both sets the option and merges at the new size; the checks
    // below need both.
    m_preview->m_pPreviewModeButton->setChecked(false);
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewBuffer);
    unsigned short* full = m_window->GetActualResultBuffer(&w, &h);
    EXPECT_EQ(full, m_series->m_pusBuffer);
    EXPECT_EQ(QSize(w, h), fullSize);
    EXPECT_EQ(m_preview->Pixmap().size(), fullSize);
    // The size alone would also fit a buffer that was allocated and left black; a black picture
    // sums to 0.
    EXPECT_NE(checksum(full, w, h), 0u);
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());

    // The accessors follow the flag without any other call.
    COptions::getInstance()->m_bPreviewBuffer = true;
    EXPECT_EQ(m_window->GetActualMasterBuffer(&w, &h), m_series->Master()->m_pusPreviewBuffer);
    EXPECT_EQ(w, int(m_series->m_uiPreviewWidth));
}

// Post-processing works in a buffer of its own that can lag behind the document. The result
// accessor may hand it out only when its size matches the merge, and otherwise falls back to the
// merge buffer.
TEST_F(Recalc, ResultBufferIsNeverAStaleWorkBufferOfAnotherSize)
{
    int w = 0, h = 0;
    unsigned short* merged = m_window->GetActualHDRBuffer(&w, &h);
    const QSize size(w, h);
    m_window->updateDockWidgets(HDRMainWindow::ePRESETS_DOCK);

    // No preset applied: no post-processed picture, yet the work buffer is the result.
    ASSERT_TRUE(m_window->Session().WorkBuffers().Init(merged, size, size, false));
    // This accessor answers for an applied preset only. Without one it returns null and sets both
    // sizes to 0, although the work buffer exists.
    EXPECT_EQ(m_window->GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    EXPECT_EQ(m_window->GetActualResultBuffer(&w, &h), m_window->Session().WorkBuffers().Buffer(false));
    EXPECT_EQ(QSize(w, h), size);

    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"work buffer of another size",
         [&] { ASSERT_TRUE(m_window->Session().WorkBuffers().Init(merged, size, size / 2, false)); }},
        {"no work buffer", [this] { m_window->Session().WorkBuffers().Free(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case halves the target size, so a 480 pixel wide merge would meet a 240 pixel
        // wide work buffer; the second frees the buffer. Both have to end at the merge.
        c.prepare();
        EXPECT_EQ(m_window->GetActualResultBuffer(&w, &h), merged);
        EXPECT_EQ(QSize(w, h), size);
    }

    // Without a document nothing at all.
    m_window->SetSeries(nullptr);
    EXPECT_EQ(m_window->GetActualResultBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    EXPECT_TRUE(m_window->GetResultImage().isNull());
    // Handed back because the window's holder deletes the series at the end of the test.
    m_window->SetSeries(m_series);
}

TEST_F(Recalc, SecondClickReturnsToTheResultAndTheOtherButtonSwitches)
{
    CExposure* e = m_series->At(1);
    m_window->displayExposureWeightmap(e);
    EXPECT_EQ(m_window->DisplayedExposure(), e);
    m_window->displayExposureColour(e);  // the other button: switches, stays on e
    EXPECT_EQ(m_window->DisplayedExposure(), e);
    EXPECT_TRUE(m_window->DisplayedExposureColour());
    // While an exposure is on show, the result image is that exposure's picture and not the merge.
    // One pixel is compared as a sample.
    EXPECT_EQ(m_window->GetResultImage().toImage().pixel(5, 5), m_preview->Pixmap().toImage().pixel(5, 5));
    m_window->displayExposureColour(e);  // the same button again: back to the result
    EXPECT_EQ(m_window->DisplayedExposure(), nullptr);
}

TEST_F(Recalc, HistogramsFollowTheViewAndTheSwitches)
{
    // All switches off: the renderer still draws the frame.
    m_window->SetHistogramSwitches({false, false, false, false, false});
    m_window->updateHistogram();
    EXPECT_EQ(m_window->HistogramDockPixmap().size(), QSize(270, 160));
    m_window->SetHistogramSwitches({true, true, true, true, false});

    m_window->showHistogram();
    EXPECT_TRUE(m_preview->m_bIsHistogram);
    EXPECT_EQ(m_preview->Pixmap().size(), QSize(int(m_series->m_uiPreviewWidth), int(m_series->m_uiPreviewHeight)));

    // Tone-mapping view without an applied preset: nothing is drawn.
    m_window->updateDockWidgets(HDRMainWindow::ePRESETS_DOCK);
    // The keys stand for the pixmaps now on show. Equal keys afterwards mean that updateHistogram
    // replaced neither of them.
    const qint64 dock = m_window->HistogramDockPixmap().cacheKey();
    const qint64 shown = m_preview->Pixmap().cacheKey();
    m_window->updateHistogram();
    EXPECT_EQ(m_window->HistogramDockPixmap().cacheKey(), dock);
    EXPECT_EQ(m_preview->Pixmap().cacheKey(), shown);
}

TEST_F(Recalc, ToneMappingWithoutRealTimeCalculatesOnlyOnRefresh)
{
    CPostProcessing preset;
    Part(m_window, "postProcessingAct")->trigger();
    EXPECT_TRUE(Part(m_window, "postProcessingAct")->isChecked());
    EXPECT_TRUE(Registered<CExposureDock>(m_window, CWindowRegistry::eExposureSeriesDock)->isHidden());
    m_window->updatePostProcessing(&preset, nullptr);
    // The window keeps the address of the preset it was given, not a copy, so the test can change
    // the preset's flags below and the window sees them.
    ASSERT_EQ(m_window->ShownPostProcessing(), &preset);
    int w = 0, h = 0;
    ASSERT_NE(m_window->GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(int(m_series->m_uiPreviewWidth), int(m_series->m_uiPreviewHeight)));

    COptions::getInstance()->m_bRealTime = false;
    // Marks the preset as changed, as an edit of a parameter would. The flag also serves as the
    // witness: a calculation clears it, so it stays true as long as nothing ran.
    preset.m_bParametersChanged = true;
    m_window->updateCurrentPostProcessing();
    EXPECT_TRUE(m_preview->GetRefreshButtonEnabled());
    EXPECT_TRUE(preset.m_bParametersChanged);

    m_window->refreshClicked();
    EXPECT_FALSE(preset.m_bParametersChanged);  // the full calculation ran
    EXPECT_FALSE(preset.m_bRecalcRequested);
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());
    // A refresh calculates once and must leave the user's mode alone.
    EXPECT_FALSE(COptions::getInstance()->m_bRealTime);

    // Clicking the checked view action again keeps the view.
    Part(m_window, "postProcessingAct")->trigger();
    // A checkable action flips on a trigger, so without the window's care a second click would
    // leave the view unchecked.
    EXPECT_TRUE(Part(m_window, "postProcessingAct")->isChecked());
}

// The work buffer is marked by hand before each call. If the marks survive, no calculation ran; if
// they are gone, one did.
TEST_F(Recalc, TileClicksRecalculateTheAppliedPresetOnlyWhenForced)
{
    CPostProcessing applied, other;
    Part(m_window, "postProcessingAct")->trigger();
    m_window->updatePostProcessing(&applied, nullptr);
    int w = 0, h = 0;
    unsigned short* work = m_window->GetActualPPBuffer(&w, &h);
    ASSERT_NE(work, nullptr);
    // Thirty samples are the first ten pixels. Both lambdas capture the pointer by reference, so
    // they follow it when the test reads a new buffer address.
    auto scribble = [&] { std::fill(work, work + 30, 0x1234); };
    auto scribbled = [&] { return work[0] == 0x1234 && work[29] == 0x1234; };

    scribble();
    m_window->updatePostProcessing(&applied, nullptr);  // real time: no force, no recalculation
    EXPECT_TRUE(scribbled());
    COptions::getInstance()->m_bRealTime = false;
    m_window->updatePostProcessing(&applied, nullptr);  // the click forces it
    // Read again, since a calculation may set the buffers up anew; the old address must not be
    // used after it.
    work = m_window->Session().WorkBuffers().Buffer(false);
    EXPECT_FALSE(scribbled());
    COptions::getInstance()->m_bRealTime = true;

    scribble();
    m_window->updatePostProcessing(&other, nullptr);  // another preset is always applied
    EXPECT_EQ(m_window->ShownPostProcessing(), &other);
    work = m_window->Session().WorkBuffers().Buffer(false);
    EXPECT_FALSE(scribbled());

    // A tile preview without force leaves the central preview alone.
    QWidget tile;
    tile.resize(80, 60);
    // The central picture and the shown preset both have to stay, although the tile is calculated
    // for a different preset than the one on show.
    const qint64 shown = m_preview->Pixmap().cacheKey();
    m_window->updatePostProcessing(&applied, &tile, true);
    EXPECT_EQ(m_preview->Pixmap().cacheKey(), shown);
    EXPECT_EQ(m_window->ShownPostProcessing(), &other);
    // The tile's size bounds the calculation, so a small picture does not cost a run at preview
    // size.
    const QSize tileBuffer = m_window->Session().WorkBuffers().Size(true);
    EXPECT_LE(tileBuffer.width(), 80);
    EXPECT_LE(tileBuffer.height(), 60);
}

TEST_F(Recalc, AGeometryRefreshRecalculatesTheShownResultFromTheNewMerge)
{
    // The preset shown is the clicked tile's, so restarting the previews after the refresh leaves
    // it as it is: only the refresh itself can bring its result up to date.
    auto* presets = Registered<HDRPresetsDockWidget>(m_window, CWindowRegistry::ePresetsDock);
    Part(m_window, "postProcessingAct")->trigger();
    // The test uses the tile at index 1, which needs at least two.
    ASSERT_GE(presets->Tiles().size(), 2);
    HDRPresetGroupBox* tile = presets->Tiles()[1];
    presets->LabelClicked(tile);
    CPostProcessing* shown = tile->m_pPostProcessing;
    ASSERT_EQ(m_window->ShownPostProcessing(), shown);
    // With no parameter change pending, a recalculation further down cannot be explained by this
    // flag.
    ASSERT_FALSE(shown->m_bParametersChanged);
    const QImage before = m_preview->Pixmap().toImage();
    int w = 0, h = 0;
    const unsigned short* merged = m_window->GetActualHDRBuffer(&w, &h);
    const unsigned long long oldMerge = checksum(merged, w, h);

    // A warmer white balance applied from the RAW adjustment: the exposures change, no parameter
    // of the preset does.
    MP_RAWADJUST_DATA warmer = SRawModuleData::Neutral();
    SRawModuleData::Set(warmer, SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.7f);
    m_window->UpdateRAWAdjust(warmer);
    ASSERT_EQ(m_window->ShownPostProcessing(), shown);
    EXPECT_FALSE(shown->m_bRecalcRequested);
    // The adjustment merges again and may replace the buffer, so pointer and size are fetched anew
    // before the hash.
    merged = m_window->GetActualHDRBuffer(&w, &h);
    ASSERT_NE(merged, nullptr);
    // If the merge were unchanged, an outdated result would equal the fresh one and the test would
    // pass for the wrong reason.
    ASSERT_NE(checksum(merged, w, h), oldMerge) << "the adjustment left the merge as it was";

    // The shown result is the preset run afresh on the new merge.
    CPostProcessingBuffers fresh;
    // An independent reference: the same preset runs on the new merge in buffers of its own,
    // outside the window. The window's result has to match it sample for sample.
    ASSERT_TRUE(fresh.Init(merged, QSize(w, h), QSize(w, h), false));
    ASSERT_TRUE(shown->Process(fresh, m_series->m_uiWidth, m_series->m_uiHeight, false));
    int rw = 0, rh = 0;
    const unsigned short* result = m_window->GetActualPPBuffer(&rw, &rh);
    ASSERT_NE(result, nullptr);
    // Checked before the sums, which run over each buffer's own size.
    ASSERT_EQ(QSize(rw, rh), QSize(w, h));
    EXPECT_EQ(checksum(result, rw, rh), checksum(fresh.Buffer(false), w, h));
    EXPECT_FALSE(m_preview->Pixmap().toImage() == before) << "the central picture still shows the old merge";
}

TEST_F(Recalc, ARecalculatedPresetsTileShowsItsOwnPreviewNotTheResult)
{
    // After a retouch window the applied preset is due for a recalculation and the previews start again:
    // its tile is computed at the tile's size, then the result at the preview size on the same work
    // buffer. The tile must keep the picture fitted into it, not a 1:1 cut-out of the result.
    auto* presets = Registered<HDRPresetsDockWidget>(m_window, CWindowRegistry::ePresetsDock);
    Part(m_window, "postProcessingAct")->trigger();
    ASSERT_GE(presets->Tiles().size(), 2);
    HDRPresetGroupBox* tile = presets->Tiles()[1];
    presets->LabelClicked(tile);
    ASSERT_EQ(m_window->ShownPostProcessing(), tile->m_pPostProcessing);
    const QSize label = tile->PreviewLabel()->size();
    const QSize result(int(m_series->m_uiPreviewWidth), int(m_series->m_uiPreviewHeight));
    // Unless the result is larger than the label in one direction, a cut-out and a fitted picture
    // could look the same in size.
    ASSERT_TRUE(result.width() > label.width() || result.height() > label.height());

    // Makes the preset due, so starting the previews calculates the tile first and then the
    // central result.
    tile->m_pPostProcessing->m_bRecalcRequested = true;
    presets->CreateAllPreviews(true);
    const QSize shown = tile->PreviewLabel()->pixmap().size();
    EXPECT_LE(shown.width(), label.width());
    EXPECT_LE(shown.height(), label.height());
    // Fitting with the aspect ratio kept fills one side exactly and stays within the other. A 480
    // x 320 picture in an 80 x 60 label becomes 80 x 53, so the widths match and the heights need
    // not.
    EXPECT_TRUE(shown.width() == label.width() || shown.height() == label.height())
        << "not fitted: " << shown.width() << " x " << shown.height();
    // The last run on the shared work buffer was the one at preview size, so the tile's picture
    // had to be taken before it.
    EXPECT_EQ(m_window->Session().WorkBuffers().Size(true), result);
}

TEST_F(Recalc, CompareViewIsRefreshedOnlyFromTheGuiThread)
{
    m_window->updateDockWidgets(HDRMainWindow::eOPERATOR_DOCK);
    // Delivers what the dock switch has queued, so that no late request is counted after the
    // baseline is taken.
    QApplication::processEvents();
    auto* compare = Registered<CCompareDockWidget>(m_window, CWindowRegistry::eCompareDock);
    const int before = compare->RefreshRequests();
    m_window->UpdateCompareWindow();
    EXPECT_EQ(compare->RefreshRequests(), before + 1);

    // A merge on a batch thread reports its end there: the refresh waits for the GUI thread.
    std::thread batch([&] {
        m_window->UpdateCompareWindow();
        ISeriesWindows::Get().MergeFinished();
        ISeriesWindows::Get().FitToScreenOnFirstCalculation();
    });
    // The thread has ended, so its calls are done, and what they asked for is still waiting in
    // this thread's event queue.
    batch.join();
    EXPECT_EQ(compare->RefreshRequests(), before + 1);
    QApplication::processEvents();
    // Three in total: the direct request from this thread and two more from the batch thread,
    // delivered by processEvents.
    EXPECT_EQ(compare->RefreshRequests(), before + 2 + 1);
}

TEST_F(Recalc, PresetPreviewsStopForLongActionsAndRestartOnlyInTheToneMappingView)
{
    auto* presets = Registered<HDRPresetsDockWidget>(m_window, CWindowRegistry::ePresetsDock);
    // Counts the tiles whose preview is done; each bool adds 0 or 1.
    const auto calculated = [presets] {
        int n = 0;
        for (const HDRPresetGroupBox* t : presets->Tiles()) n += t->m_bPreviewCalculated;
        return n;
    };
    // Puts the dock into the state after a finished run: timer stopped and no tile due. A restart
    // then shows both in the timer and in the count.
    const auto allDone = [presets] {
        presets->PreviewTimer().stop();
        for (HDRPresetGroupBox* t : presets->Tiles()) t->m_bPreviewCalculated = true;
    };
    // In the merge view a rotation restarts no preview: that would make a preset current.
    allDone();
    m_window->RotateLeft();
    EXPECT_EQ(calculated(), int(presets->Tiles().size()));
    EXPECT_EQ(presets->GetSelectedPresetGroupBox(), nullptr);

    Part(m_window, "postProcessingAct")->trigger();
    EXPECT_TRUE(presets->PreviewTimer().isActive());
    allDone();
    m_window->RotateLeft();
    EXPECT_TRUE(presets->PreviewTimer().isActive());
    // The restart clears the marks, and the selected tile is calculated at once and not left to
    // the timer, hence 1 and not 0.
    EXPECT_EQ(calculated(), 1) << "every preview is due again but the selected tile's";
    HDRPresetGroupBox* selected = presets->GetSelectedPresetGroupBox();
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->m_bPreviewCalculated);
    EXPECT_TRUE(selected->m_bCurrentPreset);

    // The preset slots pause the dock's own timer and start it again when they end.
    presets->PreviewTimer().stop();
    m_window->updatePostProcessing(selected->m_pPostProcessing, selected, true);
    EXPECT_TRUE(presets->PreviewTimer().isActive());
    EXPECT_EQ(presets->PreviewTimer().interval(), 20);

    // A new project stops the previews, clears the pictures and the search.
    presets->SearchLineEdit()->setText("zz");
    ASSERT_TRUE(m_window->newProject());
    m_series = nullptr;  // deleted with the document
    EXPECT_FALSE(presets->PreviewTimer().isActive());
    EXPECT_EQ(presets->SearchLineEdit()->text(), "");
    for (const HDRPresetGroupBox* t : presets->Tiles()) EXPECT_TRUE(t->PreviewLabel()->pixmap().isNull());
}

// The helper counts the pauses in a static member. The first one stops the timer, and the one that
// brings the count back to 0 starts it again.
TEST(PresetTimerPause, NestedPausesRestartTheTimerOnceAtTheOutermostEnd)
{
    QTimer timer;
    timer.start(500);
    {
        HDRPresetTimerStopHelper outer(&timer);
        EXPECT_FALSE(timer.isActive());
        {
            HDRPresetTimerStopHelper inner(&timer);
        }
        // The inner helper raised the count to 2 and its end brought it back to 1, so the outer
        // pause still holds.
        EXPECT_FALSE(timer.isActive());
        EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 1u);
    }
    EXPECT_TRUE(timer.isActive());
    // The timer comes back with 20 ms and not with the 500 it was started with.
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);

    // Leaving by an exception ends the pause too.
    timer.stop();
    try {
        HDRPresetTimerStopHelper pause(&timer);
        // Unwinding destroys the helper before the handler is entered, so the count is back at 0
        // and the timer runs when the checks follow.
        throw std::runtime_error("calculation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
}
