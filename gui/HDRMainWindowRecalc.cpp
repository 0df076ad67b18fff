// HDRMainWindow: the merge view's recalculation. Every change the merge depends on (operator,
// exposure value, weight, activation, deletion, synthetic exposures, preview mode) merges at once
// in real-time mode and otherwise only enables the preview's refresh button; the display slots
// then bring the preview, the histogram and the actions up to date.
#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QThread>
#include <QToolBar>
#include <iostream>

#include "CEngineState.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "CPlaceholderDock.h"
#include "HDRImagePreview.h"
#include "CPostProcessing.h"
#include "HDRMainWindow.h"
#include "HDRPresetTimerStopHelper.h"
#include "HDRProgressThread.h"
#include "ISeriesWindows.h"
#include "IPostProcessingEnvironment.h"
#include "IWindowSettings.h"

namespace {

// Links the exposure slots, the session's merge and the widgets in both directions. A slot
// typically remembers the series state, applies its change and merges or defers;
// updateExposureDisplay() then redraws and updateDockWidgets() ends the slot. In the other
// direction, notices of starting, finished or cancelled runs arrive through a link object that
// moves widget work to the GUI thread. Merge view and tone-mapping view share the refresh and
// preview-mode paths, which tell them apart by whether the exposure dock is hidden.
constexpr int kHistogramLabelWidth = 270, kHistogramLabelHeight = 160;

// What the document model tells the main window of its merges and full-size post-processing
// runs. A merge may run on another thread (a batch run): the window's reactions touch widgets and
// are then queued to the GUI thread.
class CMainWindowSeriesLink : public QObject, public ISeriesWindows, public IPostProcessingEnvironment {
public:
    explicit CMainWindowSeriesLink(HDRMainWindow* window) : QObject(window), m_pWindow(window)
    {
        // The previous receiver is kept so that the destructor can put it back.
        m_pPrevious = ISeriesWindows::Set(this);
        IPostProcessingEnvironment::install(this);
    }
    ~CMainWindowSeriesLink() override
    {
        // Each registration is undone only while this object still holds it, so a receiver
        // installed later stays in place. The post-processing environment goes back to null, since
        // no predecessor was stored for it.
        if (&ISeriesWindows::Get() == this) ISeriesWindows::Set(m_pPrevious);
        if (&IPostProcessingEnvironment::current() == this) IPostProcessingEnvironment::install(nullptr);
    }
    // A full-size run counts as a change like a merge: it enables saving, updates the title and
    // may trigger the first fit to screen.
    void fullSizeRunStarted() override
    {
        MergeStarted();
        FitToScreenOnFirstCalculation();
    }
    void fullSizeRunCancelled() override
    {
        // After a cancelled run the refresh button is enabled so the user can ask for the
        // calculation again. The ignore flag set after it stays until refreshClicked() resets it.
        inGuiThread([w = m_pWindow] {
            if (!w->m_pImagePreview) return;
            w->m_pImagePreview->SetRefreshButtonEnabled(true);
            w->m_pImagePreview->SetNextRefreshButtonEnabledIgnore(true);
        });
    }
    void MergeStarted() const override
    {
        inGuiThread([w = m_pWindow] {
            w->saveProjectAct->setEnabled(true);
            w->updateWindowTitle();
        });
    }
    void FitToScreenOnFirstCalculation() const override
    {
        inGuiThread([w = m_pWindow] { w->FitToScreenOnFirstCalculation(); });
    }
    void MergeFinished() const override
    {
        inGuiThread([w = m_pWindow] {
            // While the post-processing dock is shown, the tone-mapping functions refresh the
            // compare view themselves after their run, so a merge leaves it alone.
            if (w->m_pPostProcessingDockWidget && w->m_pPostProcessingDockWidget->isHidden()) w->UpdateCompareWindow();
        });
    }

private:
    // On the window's own thread f has finished when this returns. From another thread it is
    // queued and runs later, so f must capture by value and read the window's state when it runs.
    // With the window as context object, Qt drops calls still queued when the window is destroyed.
    template <class F>
    void inGuiThread(F f) const
    {
        if (QThread::currentThread() == m_pWindow->thread())
            f();
        else
            QMetaObject::invokeMethod(m_pWindow, f, Qt::QueuedConnection);
    }

    HDRMainWindow* m_pWindow;
    ISeriesWindows* m_pPrevious = nullptr;
};

bool seriesHasExposures(const CExposureSeries* series) { return series && series->Count() > 0; }

}  // namespace

void HDRMainWindow::copyMergeOperatorToSeries()
{
    // The merge-operator dock is still a placeholder: it holds no kernel or parameters to copy, so
    // the series keeps its own.
}

// The window is the link's QObject parent and deletes it, so the pointer is not kept.
void HDRMainWindow::installSeriesLink() { new CMainWindowSeriesLink(this); }

bool HDRMainWindow::IsRealTimeMode() const { return COptions::getInstance()->m_bRealTime; }

bool HDRMainWindow::IsPreviewBufferMode() const { return COptions::getInstance()->m_bPreviewBuffer; }

void HDRMainWindow::setResultActionsEnabled(bool on)
{
    // Null entries are skipped, so actions that do not exist are tolerated.
    for (QAction* a : {rawModuleAct, editExposureLatitudeAct, saveResultImageAct, sendResultImageToAct,
                       sendResultImageToQuillonAct, printResultImageAct, editWeightMapsAct, postProcessingAct,
                       showExifAct, showHistogramAct, showHistogramMenuAct, showFullscreenAct})
        if (a) a->setEnabled(on);
}

// With keepExposure set, a displayed single exposure stays on show and is redrawn; otherwise, or
// when none is displayed, the view returns to the result. An empty or null series clears the
// preview and disables the result actions.
void HDRMainWindow::updateExposureDisplay(bool keepExposure, bool redraw, bool)
{
    if (!seriesHasExposures(series())) {
        if (m_pImagePreview) m_pImagePreview->Clear();
        ClearAllSelectedExposureDockStates();
        setResultActionsEnabled(false);
        if (toolBarPaint) toolBarPaint->hide();
        showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
        return;
    }
    if (keepExposure && m_pSession->DisplayedExposure()) {
        if (redraw) {
            // The pointer is taken before the session forgets it, because the display slot below
            // needs it again.
            CExposure* e = m_pSession->DisplayedExposure();
            const bool colour = m_pSession->DisplayedExposureColour();
            // Shown again, not toggled back: the display slots toggle on a second click.
            m_pSession->SetDisplayedExposure(nullptr, colour);
            if (colour) {
                displayExposureColour(e);
            } else {
                displayExposureWeightmap(e);
            }
        }
    } else {
        if (redraw) {
            showWeightedOrResult();
            updateHistogramDisplay(series(), false, kHistogramLabelWidth, kHistogramLabelHeight, true);
        }
        // The colour flag survives the reset; mergeOperatorChanged() reads it even when no
        // exposure is displayed.
        m_pSession->SetDisplayedExposure(nullptr, m_pSession->DisplayedExposureColour());
        ClearAllSelectedExposureDockStates();
    }
    setResultActionsEnabled(true);
}

void HDRMainWindow::mergeNowOrLater(bool force, bool keepExposure, bool refreshOnly)
{
    if (IsRealTimeMode()) {
        HDRProgressThread progress(1, getProgressThreadDelay());
        // The view is redrawn only when Merge() returns true; otherwise the picture on show stays.
        if (m_pSession->Merge(force)) updateExposureDisplay(keepExposure, true, refreshOnly);
    } else if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
    }
}

void HDRMainWindow::mergeOperatorChanged(bool force)
{
    if (series()) {
        // The state is remembered before the operator is copied, so that HasStateChanged() has the
        // old one to compare with. With force set, that comparison is skipped.
        series()->RememberState();
        copyMergeOperatorToSeries();
        if (force || series()->HasStateChanged(false)) {
            // A displayed weight map is kept and redrawn, while an exposure shown in colour gives
            // way to the merge result.
            mergeNowOrLater(force, !m_pSession->DisplayedExposureColour(), true);
        }
    }
    updateDockWidgets(eOPERATOR_DOCK);
}

void HDRMainWindow::operatorUpdated() { mergeOperatorChanged(false); }

void HDRMainWindow::operatorUpdatedForced() { mergeOperatorChanged(true); }

// Merges whatever the real-time switch says. With show false the widgets are left as they are and
// the caller has to update them.
void HDRMainWindow::UpdateHDRForced(bool show)
{
    if (!series()) return;
    {
        HDRProgressThread progress(1, getProgressThreadDelay());
        m_pSession->Merge(true);
    }
    if (!show) return;
    updateExposureDisplay(false, true, false);
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::refreshClicked()
{
    const bool mergeView = m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
    if (mergeView) {
        // With the button disabled nothing is pending and the merge is skipped, so
        // postProcessing() can call this on each switch to tone mapping outside real-time mode.
        if (seriesHasExposures(series()) && m_pImagePreview && m_pImagePreview->GetRefreshButtonEnabled()) {
            {
                HDRProgressThread progress(1, getProgressThreadDelay());
                m_pSession->Merge(false);
            }
            updateExposureDisplay(true, true, true);
        }
    } else {
        // A refresh recalculates now, whatever the real-time switch says.
        if (m_pSession->ShownPreset()) m_pSession->ShownPreset()->m_bRecalcRequested = true;
        // recalcShownPreset() reads m_bRecalcRequested but does not clear it. It is therefore set
        // before the call and reset after it; left set, it would force a full run on each later
        // recalculation.
        recalcShownPreset(true);
        if (m_pSession->ShownPreset()) m_pSession->ShownPreset()->m_bRecalcRequested = false;
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool on)
{
    COptions::getInstance()->m_bRealTime = on;
    // Switching on catches up at once with a pending change. Switching off disables the button
    // until the next change enables it again.
    if (on)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::previewModeToggled(bool on)
{
    // Tiles and the full-size run share the session's work buffers, so the tile timer stays paused
    // until this function returns.
    HDRPresetTimerStopHelper pause(m_pPresetPreviewTimer);
    // Stored before the check for an empty series, so the choice also holds for exposures loaded
    // later.
    COptions::getInstance()->m_bPreviewBuffer = on;
    if (!seriesHasExposures(series())) return;
    // Both conditions are needed: without a shown preset, or with the exposure dock visible, only
    // the merge view is refreshed.
    const bool toneMapping = m_pSession->ShownPreset() && m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden();
    {
        // The count covers the merge and, in tone mapping, the three categories opened below: 1 +
        // 3 = 4.
        HDRProgressThread progress(toneMapping ? 4 : 1, getProgressThreadDelay());
        series()->HasStateChanged(true);
        m_pSession->Merge(false);
        if (toneMapping) {
            HDRProgressThread::OpenCategory(5, false);
            HDRProgressThread::OpenCategory(12, false);
            HDRProgressThread::OpenCategory(13, false);
            HDRProgressThread::AddMessage(5, tr("Berechne Post Processing"), 0);
            HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
            runFullPostProcessing(m_pSession->ShownPreset());
            UpdateCompareWindow();
        }
    }
    if (toneMapping)
        showPostProcessingResult(m_pSession->ShownPreset(), false);
    else
        updateExposureDisplay(true, true, true);
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
}

void HDRMainWindow::synExposureValueChanged(CExposure* exposure, float exposureValue)
{
    // A value exactly equal to the current one changes nothing and starts no merge; the docks are
    // still updated at the end.
    if (exposure && series() && exposureValue != exposure->m_fExposureValue) {
        bool merged = false;
        {
            series()->RememberState();
            HDRProgressThread progress(2, getProgressThreadDelay());
            // A synthetic exposure is computed anew from the master. A real one is re-exposed
            // itself, and if it is the master, the synthetics derived from it have to follow.
            if (exposure->m_bSynthetic) {
                exposure->Synthetic(series()->Master(), exposureValue);
            } else {
                exposure->ReExpose(exposureValue);
                if (exposure == series()->Master()) series()->UpdateSynthetics();
            }
            if (IsRealTimeMode()) merged = m_pSession->Merge(false);
        }
        // Outside real-time mode the display is refreshed although no merge ran, because the
        // changed exposure may itself be on show. The merge result is still due then, which is why
        // the refresh button is enabled below.
        if (merged || !IsRealTimeMode()) updateExposureDisplay(true, true, true);
        if (m_pSession->DisplayedExposure()) updateHistogram();
        if (!IsRealTimeMode() && m_pImagePreview) m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::globalWeightChanged(CExposure* exposure, float weight)
{
    if (exposure && series()) {
        series()->RememberState();
        exposure->m_fGlobalWeight = weight;
        // The new weight is not compared with the old one here; HasStateChanged() decides whether
        // a merge is due.
        if (series()->HasStateChanged(false)) {
            mergeNowOrLater(false, true, true);
        }
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::activateExposure(CExposure* exposure, bool active)
{
    if (exposure && series()) {
        series()->RememberState();
        exposure->m_bActive = active;
        // No state check comes first, and keepExposure is false, so a successful real-time merge
        // brings the result back into view.
        mergeNowOrLater(false, false, false);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::deleteExposure(CExposure* exposure)
{
    // Exists() turns away pointers that are not part of this series. The weight-colour slots and
    // the session must let go of the exposure before Remove(), or they would still refer to one
    // that has left the series.
    if (exposure && series() && series()->Exists(exposure)) {
        m_pSession->WeightColorExposures().fill(nullptr);
        weightColorSelected();
        m_pSession->ForgetExposure(exposure);
        {
            HDRProgressThread progress(1, getProgressThreadDelay());
            series()->Remove(exposure, true, false);
        }
        updateExposureDisplay(false, true, false);
        if (m_pImagePreview) m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

// A null exposure is accepted. For a synthetic one the file path decides: with a path the exposure
// is aligned and merged again, without one the weight colours are cleared. Real or null exposures
// take neither branch, and both can never apply together.
void HDRMainWindow::syntheticExposure(CExposure* exposure)
{
    if (series() && (!exposure || series()->Exists(exposure))) {
        const int count = series()->Count();
        const bool realign = exposure && exposure->m_bSynthetic && !exposure->m_sFilePath.isEmpty();
        const bool clearWeights = exposure && exposure->m_bSynthetic && exposure->m_sFilePath.isEmpty();
        int categories = 1;
        if (realign) {
            const SLoadOptions o = IWindowSettings::Get().LoadOptions();
            // Two categories are always counted and each enabled step adds one. With alignment on
            // and shift chosen, optimizing on and deghosting off, the sum is 2 + 1 + 1 + 0 = 4.
            // Alignment without any of its four options adds nothing.
            categories =
                2 + (o.alignment && (o.alignShift || o.alignRotate || o.alignZoom || o.alignMicroDetails) ? 1 : 0) +
                (o.optimize ? 1 : 0) + (o.deGhost ? 1 : 0);
        }
        // Cleared before AddSynthetic() changes the series, so the session no longer refers to
        // this exposure while that happens.
        if (clearWeights && m_pSession->DisplayedExposure() == exposure)
            m_pSession->SetDisplayedExposure(nullptr, m_pSession->DisplayedExposureColour());
        {
            HDRProgressThread progress(categories, 0);
            series()->AddSynthetic(exposure, -1.0f, true, true);
            if (realign) {
                series()->AlignAndOptimizeFromDialog(exposure);
                m_pSession->Merge(false);
            }
            if (clearWeights) {
                m_pSession->WeightColorExposures().fill(nullptr);
                weightColorSelected();
            }
        }
        // An unchanged count keeps the displayed exposure on show. A different count returns to
        // the result and, outside real-time mode, marks it as due for a refresh.
        const bool sameCount = series()->Count() == count;
        updateExposureDisplay(sameCount, true, false);
        if (!IsRealTimeMode() && !sameCount && m_pImagePreview) m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::editExposureLatitude()
{
    // Counterpart of postProcessing(), which turns this gamma mode off and enables the limits
    // display again.
    CEngineState::SetDisplayGammaHDRMode(true);
    if (m_pImagePreview) m_pImagePreview->DisableShowLimits();
    updateExposureDisplay(false, true, false);
    if (m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden()) showResultImage();
    // Without a shown preset, refresh and preview-mode changes no longer recalculate tone mapping.
    m_pSession->SetShownPreset(nullptr);
    updateDockWidgets(eEXPOSURE_DOCK);
    // Comes after the dock update because it checks which docks are hidden.
    UpdateCompareWindow();
}

void HDRMainWindow::UpdateCompareWindow()
{
    // The compare view is a widget: a merge on another thread (a batch run) asks the GUI thread
    // to refresh it instead of touching it itself.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QMetaObject::invokeMethod(
            this, [this] { UpdateCompareWindow(); }, Qt::QueuedConnection);
        return;
    }
    const bool operatorDock = m_pHDROperatorDock && !m_pHDROperatorDock->isHidden();
    const bool postDock = m_pPostProcessingDockWidget && !m_pPostProcessingDockWidget->isHidden();
    // The compare view is refreshed only while the operator dock or the post-processing dock is
    // shown.
    if (!(operatorDock || postDock) || !m_pCompareDock) return;
    if (m_pCompareDock->Refresh()) std::cout << "m_pCompareDock->Refresh()" << std::endl;
}

void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    // The fit happens once. The flag is cleared only after it was done, so a call in batch mode or
    // without a preview leaves it pending for a later calculation.
    if (CEngineState::IsBatchMode() || !m_bFitOnFirstCalculation || !m_pImagePreview) return;
    m_pImagePreview->FitToScreen();
    m_bFitOnFirstCalculation = false;
}
