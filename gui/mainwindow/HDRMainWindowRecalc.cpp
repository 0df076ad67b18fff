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
#include "CExposureEdits.h"
#include "COptions.h"
#include "HDRImagePreview.h"
#include "CPostProcessing.h"
#include "CSeriesWindowsLink.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetTimerStopHelper.h"

namespace {

// The null test comes first, so callers can pass series() as it is: no series and a series with
// zero exposures give the same answer.
bool seriesHasExposures(const CExposureSeries* series) { return series && series->Count() > 0; }

}  // namespace

void HDRMainWindow::copyMergeOperatorToSeries()
{
    // The && chain keeps an order: the dock writes its choice to the session first, and only if
    // CopyToSession() returns true and the link exists does the link receive the dock's state. A
    // missing dock or link simply ends the chain.
    HDROperatorDockWidget* dock = d->m_pHDROperatorDock;
    if (dock && dock->CopyToSession() && d->m_pSeriesLink) d->m_pSeriesLink->SetMergeDockState(dock->MergeState());
}

void HDRMainWindow::connectOperatorDock()
{
    HDROperatorDockWidget* dock = d->m_pHDROperatorDock;
    if (!dock) return;
    // The host is owned by the window's private data because the dock is handed only a raw pointer
    // to it. The lambda looks up the preview on each call, so a preview set later is found as
    // well.
    d->m_pOperatorDockHost =
        std::make_unique<COperatorDockHost>(*this, *d->m_pSession, [this] { return d->m_pImagePreview; });
    dock->SetHost(d->m_pOperatorDockHost.get());
    // The dock and the RAW development window are introduced to each other in both directions, so
    // that window must exist before this method runs.
    dock->SetDeGhostMirror(d->m_pRAWDevelopmentWindow);
    d->m_pRAWDevelopmentWindow->SetDeGhostDock(dock);
    dock->SetButtonStyler([this](QPushButton* b, bool green) {
        if (green)
            SetButtonStyleGreen(b);
        else
            SetButtonStyleRed(b);
    });
    // The values are taken over before the two signals are connected, so setting them cannot start
    // a merge through these connections. The copy at the end of the method then hands over the
    // initial choice, which no signal has carried.
    dock->SetDeGhostValuesFromRAWDevelopment();
    connect(dock, &HDROperatorDockWidget::operatorUpdated, this, &HDRMainWindow::operatorUpdated);
    connect(dock, &HDROperatorDockWidget::operatorUpdatedForced, this, &HDRMainWindow::operatorUpdatedForced);
    copyMergeOperatorToSeries();
}

void HDRMainWindow::installSeriesLink()
{
    CSeriesWindowsLink::SHooks hooks;
    // The batch window merges series of its own while it is open: they are not the document's, which
    // stays as it was (nothing to save, its view untouched).
    auto batchWindowOpen = [this] { return d->m_pBatchWindow && d->m_pBatchWindow->isVisible(); };
    // The hooks outlive this method, so the local batchWindowOpen is captured by copy and not by
    // reference. A merge of the document makes it unsaved again, the counterpart of
    // saveProjectFile(), which disables the same action.
    hooks.mergeStarted = [this, batchWindowOpen] {
        if (batchWindowOpen()) return;
        d->saveProjectAct->setEnabled(true);
        updateWindowTitle();
    };
    hooks.fitToScreen = [this, batchWindowOpen] {
        if (!batchWindowOpen()) FitToScreenOnFirstCalculation();
    };
    // This covers merges made while the post-processing dock exists but is hidden.
    // UpdateCompareWindow() may be reached from a worker thread here and moves its own work to the
    // GUI thread.
    hooks.mergeFinished = [this] {
        if (d->m_pPostProcessingDockWidget && d->m_pPostProcessingDockWidget->isHidden()) UpdateCompareWindow();
    };
    // The button is enabled before the ignore mark is set; refreshClicked() takes both back, the
    // mark first.
    hooks.refreshWanted = [this] {
        if (!d->m_pImagePreview) return;
        d->m_pImagePreview->SetRefreshButtonEnabled(true);
        d->m_pImagePreview->SetNextRefreshButtonEnabledIgnore(true);
    };
    // Without the dock a default state is used. m_oCompression overrides the sigmoid only while a
    // series export holds a value in it, since runSeriesExport() resets it at the end.
    hooks.mergeDock = [this] {
        SMergeDockState state = d->m_pHDROperatorDock ? d->m_pHDROperatorDock->MergeState() : SMergeDockState();
        if (d->m_oCompression) state.sigmoid = *d->m_oCompression;
        return state;
    };
    hooks.statistic = [this](const QString& key, long long n) {
        if (d->m_pHDRStatistic) d->m_pHDRStatistic->HandleValue(key, n);
    };
    // The buffer is passed on only if its size matches the request exactly. If 6000 x 4000 is
    // asked for while the merged picture is 3000 x 2000, the answer is null, so nobody reads the
    // smaller buffer with the larger size.
    hooks.mergedPicture = [this](QSize size) -> unsigned short* {
        int w = 0, h = 0;
        unsigned short* merged = GetActualHDRBuffer(&w, &h);
        return merged && QSize(w, h) == size ? merged : nullptr;
    };
    d->m_pSeriesLink = new CSeriesWindowsLink(std::move(hooks), this);
}

bool HDRMainWindow::IsRealTimeMode() const { return CExposureEdits::RealTime(); }

bool HDRMainWindow::IsPreviewBufferMode() const { return COptions::getInstance()->m_bPreviewBuffer; }

void HDRMainWindow::setResultActionsEnabled(bool on)
{
    for (QAction* a :
         {d->rawModuleAct, d->editExposureLatitudeAct, d->saveResultImageAct, d->sendResultImageToAct,
          d->sendResultImageToQuillonAct, d->printResultImageAct, d->exportExposureSeriesAct,
          d->createExposureSeriesAct, d->webAnimationAct, d->videoAnimationAct, d->editWeightMapsAct,
          d->postProcessingAct, d->showExifAct, d->showHistogramAct, d->showHistogramMenuAct,
          d->showFullscreenAct})
        if (a) a->setEnabled(on);
}

// An empty series clears the preview, disables the result actions and returns early. Otherwise
// keepExposure counts only if an exposure is displayed: it is then redrawn in its current mode,
// colour or weight map. In the other cases the view falls back to the merge result and the
// displayed exposure is forgotten.
void HDRMainWindow::updateExposureDisplay(bool keepExposure, bool redraw, bool)
{
    if (!seriesHasExposures(series())) {
        if (d->m_pImagePreview) d->m_pImagePreview->Clear();
        ClearAllSelectedExposureDockStates();
        setResultActionsEnabled(false);
        if (d->toolBarPaint) d->toolBarPaint->hide();
        d->m_pSession->SetWeightView(false);
        d->showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
        return;
    }
    if (keepExposure && d->m_pSession->DisplayedExposure()) {
        if (redraw) showExposure(d->m_pSession->DisplayedExposure(), d->m_pSession->DisplayedExposureColour());
    } else {
        if (redraw) {
            showWeightedOrResult();
        }
        // Only the exposure is dropped. The colour mode is written back unchanged, because
        // mergeOperatorChanged() still reads it when no exposure is displayed.
        d->m_pSession->SetDisplayedExposure(nullptr, d->m_pSession->DisplayedExposureColour());
        ClearAllSelectedExposureDockStates();
    }
    setResultActionsEnabled(true);
}

void HDRMainWindow::mergeNowOrLater(bool force, bool keepExposure, bool refreshOnly)
{
    // force does not override the mode: outside real-time mode even a forced change only enables
    // the button.
    if (!IsRealTimeMode()) {
        if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    // A run that was refused or did not finish leaves the picture on screen as it was.
    if (d->m_pSession->RunMerge(force) == CDocumentSession::ERunEnd::eDone)
        updateExposureDisplay(keepExposure, true, refreshOnly);
}

void HDRMainWindow::mergeOperatorChanged(bool force)
{
    if (series()) {
        // The order matters: the state is remembered before the dock's choice is copied in, so
        // that HasStateChanged() can compare the series before and after the copy. Remembering it
        // afterwards would hide the change.
        series()->RememberState();
        copyMergeOperatorToSeries();
        if (force || series()->HasStateChanged(false)) {
            // A displayed weight map is kept and redrawn, since the merge can alter the weights.
            // With the mode set to colour, keepExposure becomes false and the view returns to the
            // merge result.
            mergeNowOrLater(force, !d->m_pSession->DisplayedExposureColour(), true);
        }
    }
    updateDockWidgets(eOPERATOR_DOCK);
}

void HDRMainWindow::operatorUpdated() { mergeOperatorChanged(false); }

void HDRMainWindow::operatorUpdatedForced() { mergeOperatorChanged(true); }

// This merges whatever the real-time switch says. With show false, the new result is calculated
// but neither the preview nor the docks are updated here.
void HDRMainWindow::UpdateHDRForced(bool show)
{
    if (!series()) return;
    d->m_pSession->RunMerge(true);
    if (!show) return;
    updateExposureDisplay(false, true, false);
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::refreshClicked()
{
    // The stage shown decides, not the docks' visibility: full screen hides every dock.
    if (d->m_pSession->MergeView()) {
        // The enabled button stands for a pending change. When realTimeModeToggled() calls this
        // method on switching the mode on, the merge view therefore merges only if something was
        // left waiting.
        if (seriesHasExposures(series()) && d->m_pImagePreview && d->m_pImagePreview->GetRefreshButtonEnabled()) {
            d->m_pSession->RunMerge(false);
            updateExposureDisplay(true, true, true);
        }
    } else {
        // A refresh recalculates now, whatever the real-time switch says.
        if (d->m_pSession->ShownPreset()) d->m_pSession->ShownPreset()->m_bRecalcRequested = true;
        recalcShownPreset(true);
        if (d->m_pSession->ShownPreset()) d->m_pSession->ShownPreset()->m_bRecalcRequested = false;
    }
    if (d->m_pImagePreview) {
        d->m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        d->m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool on)
{
    COptions::getInstance()->m_bRealTime = on;
    if (on)
        refreshClicked();
    else if (d->m_pImagePreview)
        d->m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::previewModeToggled(bool on)
{
    // This object lives until the method returns, the early return included, so its hold on the
    // preset preview timer spans the option change, the merge and the redraw.
    HDRPresetTimerStopHelper pause(d->m_pPresetPreviewTimer);
    COptions::getInstance()->m_bPreviewBuffer = on;
    if (!seriesHasExposures(series())) return;
    // The stage is read once, before the merge, so that the merge and the display that follows it
    // work on the same stage.
    const bool toneMapping = d->m_pSession->ShowsToneMapping();
    d->m_pSession->RunRemerge(false, toneMapping);
    if (toneMapping)
        showPostProcessingResult(d->m_pSession->ShownPreset(), false);
    else
        updateExposureDisplay(true, true, true);
    if (d->m_pImagePreview) {
        d->m_pImagePreview->SetRefreshButtonEnabled(false);
        d->m_pImagePreview->actualSizeClicked();
    }
}

void HDRMainWindow::synExposureValueChanged(CExposure* exposure, float exposureValue)
{
    using EMerge = CExposureEdits::EMerge;
    // The edit's run opens only for a change.
    const EMerge merged = CExposureEdits(*d->m_pSession).SetExposureValue(exposure, exposureValue);
    // With eNone nothing is redrawn. With eFailed the old picture stays, though the histogram is
    // still refreshed if an exposure is displayed. With eLater the exposure is redrawn at once and
    // the button is enabled for the merge still to come.
    if (merged != EMerge::eNone) {
        if (merged != EMerge::eFailed) updateExposureDisplay(true, true, true);
        if (d->m_pSession->DisplayedExposure()) updateHistogram();
        if (merged == EMerge::eLater && d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::globalWeightChanged(CExposure* exposure, float weight)
{
    if (CExposureEdits(*d->m_pSession).SetGlobalWeight(exposure, weight)) mergeNowOrLater(false, true, true);
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::activateExposure(CExposure* exposure, bool active)
{
    // Unlike a weight change, this passes keepExposure as false: after a completed real-time merge
    // the view returns to the merge result instead of staying on the displayed exposure.
    if (CExposureEdits(*d->m_pSession).SetActive(exposure, active)) mergeNowOrLater(false, false, false);
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::deleteExposure(CExposure* exposure)
{
    // No merge is requested from here, only the display is brought up to date. keepExposure is
    // false so that the deleted exposure is not drawn again, and the button is disabled because no
    // refresh is left to do.
    if (CExposureEdits(*d->m_pSession).Delete(exposure)) {
        weightColorSelected();
        updateExposureDisplay(false, true, false);
        if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::syntheticExposure(CExposure* exposure)
{
    const CExposureEdits::SSynthetic added = CExposureEdits(*d->m_pSession).AddSynthetic(exposure);
    // The cleared weights are handled apart from done, so the weight colour is updated even when
    // the edit reports no completion.
    if (added.weightsCleared) weightColorSelected();
    if (added.done) {
        // If the number of exposures stayed the same, the displayed exposure is kept; if it
        // changed, the view returns to the merge result. For example, going from 3 to 4 exposures
        // outside real-time mode shows the result and enables the button.
        updateExposureDisplay(!added.countChanged, true, false);
        if (!IsRealTimeMode() && added.countChanged && d->m_pImagePreview)
            d->m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::editExposureLatitude()
{
    // The gamma mode is engine-wide state, so it is set before the redraw and not after it.
    CEngineState::SetDisplayGammaHDRMode(true);
    if (d->m_pImagePreview) d->m_pImagePreview->DisableShowLimits();
    updateExposureDisplay(false, true, false);
    if (d->m_pExposureSeriesDock && d->m_pExposureSeriesDock->isHidden()) showResultImage();
    d->m_pSession->SetShownPreset(nullptr);
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::UpdateCompareWindow()
{
    // The compare view is a widget: a merge on another thread (a batch run) asks the GUI thread
    // to refresh it instead of touching it itself.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        // The queued call lets the worker go on without waiting. It runs this method again on the
        // window's thread, where the test above no longer holds. Qt drops the call if the window
        // is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { UpdateCompareWindow(); }, Qt::QueuedConnection);
        return;
    }
    // The comparison is refreshed only while at least one of the two docks is not hidden; a dock
    // that does not exist counts as hidden.
    const bool operatorDock = d->m_pHDROperatorDock && !d->m_pHDROperatorDock->isHidden();
    const bool postDock = d->m_pPostProcessingDockWidget && !d->m_pPostProcessingDockWidget->isHidden();
    if (!(operatorDock || postDock) || !d->m_pCompareDock) return;
    if (d->m_pCompareDock->Refresh()) std::cout << "m_pCompareDock->Refresh()" << std::endl;
}

void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    // A return here leaves the flag raised, so a first calculation in batch mode or without a
    // preview does not use up the fit. Once the fit is done the flag is lowered, and later merges
    // leave the zoom alone.
    if (CEngineState::IsBatchMode() || !d->m_bFitOnFirstCalculation || !d->m_pImagePreview) return;
    d->m_pImagePreview->FitToScreen();
    d->m_bFitOnFirstCalculation = false;
}
