// HDRMainWindow: switching between the dock pairs, the view docks and their actions, full screen,
// the application-wide event filter, closing, and the slots that open the tool windows.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolBar>
#include <QToolButton>
#include <iostream>

#include "CEngineState.h"
#include "CDialog.h"
#include "CDockLayoutCheck.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CRawModule.h"
#include "CWindowRegistry.h"
#include "HDRBenchmarkWindow.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"
#include "HDRPresetTimerStopHelper.h"
#include "HDRDockWidget.h"
#include "HDRProgressThread.h"
#include "Platform.h"

namespace {

// The docks of their own classes mark themselves.
void setHighlighted(QDockWidget* dock, bool highlighted)
{
    // The cast gives null for a plain QDockWidget and for a null pointer, so such a dock is simply
    // left unmarked.
    if (auto* own = qobject_cast<HDRDockWidget*>(dock)) own->SetHighlighted(highlighted);
}

}  // namespace

void HDRMainWindow::connectSeriesDocks()
{
    CExposureDock* e = d->m_pExposureSeriesDock;
    connect(e, &CExposureDock::activateExposure, this, &HDRMainWindow::activateExposure);
    connect(e, &CExposureDock::syntheticExposure, this, &HDRMainWindow::syntheticExposure);
    connect(e, &CExposureDock::deleteExposure, this, &HDRMainWindow::deleteExposure);
    connect(e, &CExposureDock::displayExposureColour, this, &HDRMainWindow::displayExposureColour);
    connect(e, &CExposureDock::displayExposureWeightmap, this, &HDRMainWindow::displayExposureWeightmap);
    connect(e, &CExposureDock::globalWeightChanged, this, &HDRMainWindow::globalWeightChanged);
    connect(e, &CExposureDock::synExposureValueChanged, this, &HDRMainWindow::synExposureValueChanged);
    // This signal and masterChanged go through lambdas because the window's methods want a fixed
    // true that the signals do not supply. Passing this as the context object ends the connections
    // when the window is destroyed.
    connect(e, &CExposureDock::weightColorSelected, this, [this] { weightColorSelected(true); });
    connect(e, &CExposureDock::masterChanged, this, [this] { UpdateHDRForced(true); });
    connect(d->m_pHistogramDock, &CHistogramDock::updateHistogram, this, &HDRMainWindow::updateLargeHistogram);
    connect(d->m_pHistogramDock, &CHistogramDock::iconDrawn, this, &HDRMainWindow::showHistogramIcon);
    connect(d->m_pHistogramDock, &CHistogramDock::showHistogram, this, &HDRMainWindow::showHistogram);
}

// Shows the pair that the named dock belongs to, hides the other pair and brings the named dock to
// the front. For ePRESETS_DOCK, hdrPair is false and ppPair true: the exposure and operator docks
// go, the presets and post-processing docks appear, and only the presets dock is highlighted and
// raised. With eNO_DOCK both pairs are hidden.
void HDRMainWindow::updateDockWidgets(EDockWidget which)
{
    // Set before the full-screen return, so the session learns of the view change even while no
    // dock may be shown. eNO_DOCK says nothing about the view and leaves the session's value as it
    // was.
    if (which != eNO_DOCK) d->m_pSession->SetMergeView(which == eEXPOSURE_DOCK || which == eOPERATOR_DOCK);
    // In full screen every dock stays hidden (a value changed by key or wheel reaches here too); leaving
    // it brings back the docks shown before.
    if (IsFullscreen()) return;
    QDockWidget* docks[] = {d->m_pExposureSeriesDock, d->m_pHDROperatorDock, d->m_pPresetsDockWidget,
                            d->m_pPostProcessingDockWidget};
    // Inside these loops d is a dock and hides the member d; outside them d is the window's
    // private data again. If one of the four docks is missing, none is switched.
    for (QDockWidget* d : docks)
        if (!d) return;
    // Showing or hiding a dock emits visibilityChanged. Unblocked, a slot such as
    // dockVisibilityChanged() would call this method again for the dock that has just appeared, in
    // the middle of the switch. Every path from here on must reach the loop that unblocks them.
    for (QDockWidget* d : docks) d->blockSignals(true);
    const bool hdrPair = which == eEXPOSURE_DOCK || which == eOPERATOR_DOCK;
    const bool ppPair = which == ePRESETS_DOCK || which == ePOSTPROCESSING_DOCK;
    d->m_pExposureSeriesDock->setVisible(hdrPair);
    d->m_pHDROperatorDock->setVisible(hdrPair);
    d->m_pPresetsDockWidget->setVisible(ppPair);
    d->m_pPostProcessingDockWidget->setVisible(ppPair);
    for (int i = 0; i < 4; ++i) {
        // The enumerators of the docks must have the values 1 to 4 in the order of docks[]: at i =
        // 2 the presets dock is named when which is 3. A change to the order of either one has to
        // be made in the other too.
        const bool named = which == i + 1;
        setHighlighted(docks[i], named);
        if (named) docks[i]->raise();
        // Checked for the exposure dock alone: naming the operator dock shows the same pair but
        // clears this action.
        if (i == 0) d->editExposureLatitudeAct->setChecked(which == eEXPOSURE_DOCK);
    }
    // Other methods, such as resumePreviews() and highlightPresetsDockWidget(), read this check
    // mark as the sign that the post-processing pair is the current one, so it has to follow each
    // switch.
    d->postProcessingAct->setChecked(ppPair);
    for (QDockWidget* d : docks) d->blockSignals(false);
    // Docks shown again take the widths they were stored or left with: the picture keeps its room.
    if (isVisible()) CDockLayoutCheck::KeepCentralRoom(this);
}

// A dock that becomes visible is made the named one of its pair. Becoming hidden is ignored, since
// it does not tell which dock should take over. The dock is known only through sender(), so this
// works as a slot of the docks and not as a plain call.
void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible) return;
    QObject* s = sender();
    if (s == d->m_pExposureSeriesDock)
        updateDockWidgets(eEXPOSURE_DOCK);
    else if (s == d->m_pHDROperatorDock)
        updateDockWidgets(eOPERATOR_DOCK);
    else if (s == d->m_pPresetsDockWidget)
        updateDockWidgets(ePRESETS_DOCK);
    else if (s == d->m_pPostProcessingDockWidget)
        updateDockWidgets(ePOSTPROCESSING_DOCK);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    // Only a dock already on screen is highlighted. Without the test, this call would switch from
    // the exposure pair to the post-processing pair.
    if (d->m_pPostProcessingDockWidget && d->m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(ePOSTPROCESSING_DOCK);
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    // Here the check mark guards against the same unwanted switch between the pairs.
    if (d->postProcessingAct->isChecked()) updateDockWidgets(ePRESETS_DOCK);
}

// newProject() calls this after closing the session. Unlike updateDockWidgets(eNO_DOCK), it also
// hides the tool docks, the preview and the image tool bar, and ends the weight view.
void HDRMainWindow::hideAllSubWindows()
{
    d->toolBarPaint->hide();
    d->m_pSession->SetWeightView(false);
    d->m_pExposureSeriesDock->raise();
    d->m_pExposureSeriesDock->hide();
    d->m_pHDROperatorDock->hide();
    d->m_pPresetsDockWidget->raise();
    d->m_pPresetsDockWidget->hide();
    d->m_pPostProcessingDockWidget->hide();
    d->m_pActualPostProcessing = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{d->m_pExifDock, d->m_pHistogramDock, d->m_pImagePreview,
                                                      d->toolBarImage, d->m_pCompareDock, d->m_pTimelineDock})
        if (w) w->hide();
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    // Without a series there are no exposures whose selection could be cleared.
    if (d->m_pExposureSeriesDock && series()) d->m_pExposureSeriesDock->ClearAllSelectedStates();
}

void HDRMainWindow::showInfoClicked()
{
    d->m_pWindows->ShowAsAction(CWindowRegistry::eInfoDock, d->showInfoAct->isEnabled());
}

void HDRMainWindow::showInfoClickedExternal(bool checked) { d->showInfoAct->setChecked(checked); }

// Sets the check mark and applies it in one call, whereas showInfoClickedExternal() changes the
// check mark alone and leaves the rest to whatever listens to the action.
void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    // Listeners of the action are kept quiet so that they do not react in addition to the direct
    // call below. That call also runs when the check mark already had the wanted value.
    d->showInfoAct->blockSignals(true);
    d->showInfoAct->setChecked(checked);
    d->showInfoAct->blockSignals(false);
    showInfoClicked();
}

void HDRMainWindow::infoDockClosed() { d->m_pWindows->Closed(CWindowRegistry::eInfoDock); }

void HDRMainWindow::showExifClicked()
{
    // The action has already toggled when this slot runs, so checked means the dock is being
    // opened; closing it is not counted.
    if (d->showExifAct->isChecked()) countUsage("m_iExifViewed");
    d->m_pWindows->ShowAsAction(CWindowRegistry::eExifDock);
}

void HDRMainWindow::exifDockClosed() { d->m_pWindows->Closed(CWindowRegistry::eExifDock); }

void HDRMainWindow::showHistogramClicked()
{
    // The tool bar and the menu each have an action for this dock. The one that was clicked has
    // already toggled, and its state is copied to the other. Any other sender is ignored, because
    // it would not be clear which of the two holds the new state.
    auto* s = qobject_cast<QAction*>(sender());
    if (s == d->showHistogramAct)
        d->showHistogramMenuAct->setChecked(d->showHistogramAct->isChecked());
    else if (s == d->showHistogramMenuAct)
        d->showHistogramAct->setChecked(d->showHistogramMenuAct->isChecked());
    else
        return;
    // Must follow the copying above: the registry goes by the menu action, which after a click in
    // the tool bar would otherwise still hold the old state.
    d->m_pWindows->ShowAsAction(CWindowRegistry::eHistogramDock);
}

void HDRMainWindow::histogramDockClosed()
{
    d->m_pWindows->Closed(CWindowRegistry::eHistogramDock);
    d->showHistogramAct->setChecked(false);  // the tool-bar twin of the registry's action
}

void HDRMainWindow::OnTimelineWindowAct() { d->m_pWindows->ShowAsAction(CWindowRegistry::eTimelineDock); }

void HDRMainWindow::OnTimelineWindowClosed() { d->m_pWindows->Closed(CWindowRegistry::eTimelineDock); }

void HDRMainWindow::SetTimelineVisibleByEntryAmount()
{
    if (!d->m_pTimelineDock || !d->timelineWindowAct) return;
    const bool hasEntries = d->m_pTimelineDock->GetEntryAmount() > 0;
    // trigger() flips the check mark, so it may run only when the mark differs from what is
    // wanted. With 3 entries and an unchecked action it opens the dock; with 3 entries and a
    // checked one it would close it.
    if (hasEntries != d->timelineWindowAct->isChecked()) d->timelineWindowAct->trigger();
}

void HDRMainWindow::OnCompareWindowAct() { d->m_pWindows->ShowAsAction(CWindowRegistry::eCompareDock); }

void HDRMainWindow::OnCompareWindowClosed() { d->m_pWindows->Closed(CWindowRegistry::eCompareDock); }

void HDRMainWindow::frameColorClicked(bool checked)
{
    d->frameColorAct->setText(checked ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

// Carries out the state the action already has; it does not toggle anything itself. Call it only
// after a real change: a second call while full screen is on would store the full-screen geometry
// and the hidden tool bars as the normal state.
void HDRMainWindow::showFullscreenClicked()
{
    // The registry hides and restores the docks; the window its two tool bars.
    QToolBar* bars[] = {d->toolBarPaint, d->toolBar};
    QAction* actions[] = {d->editExposureLatitudeAct,
                          d->editWeightMapsAct,
                          d->postProcessingAct,
                          d->showInfoAct,
                          d->showExifAct,
                          d->showHistogramAct,
                          d->showHistogramMenuAct,
                          d->restoreDefaultWindowStateAct};
    const bool on = d->showFullscreenAct->isChecked();
    if (on) {
        // Both values are taken before showFullScreen(), which changes the geometry and the window
        // state.
        d->m_rNormalGeometry = geometry();
        d->m_bWasMaximized = isMaximized();
        showFullScreen();
        if (d->m_pImagePreview && !d->m_pImagePreview->FitButton()->isChecked())
            d->m_pImagePreview->FitButton()->toggle();
        d->m_pWindows->HideDocksForFullscreen();
        // The bars' visibility is noted before they are hidden. If the paint bar was closed and
        // the main bar open, the array holds false and true, and leaving full screen shows only
        // the main bar again.
        for (std::size_t i = 0; i < std::size(bars); ++i) d->m_abBarsVisibleBeforeFullscreen[i] = bars[i]->isVisible();
        for (QToolBar* b : bars) b->hide();
    } else {
        setGeometry(d->m_rNormalGeometry);
        if (d->m_bWasMaximized)
            showMaximized();
        else
            showNormal();
        if (d->m_pImagePreview) d->m_pImagePreview->ActualSizeButton()->click();
        d->m_pWindows->RestoreDocksAfterFullscreen();
        for (std::size_t i = 0; i < std::size(bars); ++i) bars[i]->setVisible(d->m_abBarsVisibleBeforeFullscreen[i]);
        // Comes last, when docks and tool bars are back and the room left for the picture is
        // final.
        CDockLayoutCheck::KeepCentralRoom(this);
    }
    // These actions would open or switch docks, which have to stay hidden in full screen.
    for (QAction* a : actions)
        if (a) a->setEnabled(!on);
}

// The action's check mark is the reference, not the window state. It changes before
// showFullscreenClicked() does its work, so updateDockWidgets() already holds back while full
// screen is being entered and is free again while the docks are restored.
bool HDRMainWindow::IsFullscreen() const { return d->showFullscreenAct && d->showFullscreenAct->isChecked(); }

void HDRMainWindow::SetFullscreenTo(bool on)
{
    if (!d->showFullscreenAct) return;
    // setChecked() does not emit triggered, hence the direct call of the handler.
    d->showFullscreenAct->setChecked(on);
    showFullscreenClicked();
}

bool HDRMainWindow::isToolTipsOptionOn() const { return d->m_pSession->Options().m_bToolTips; }

bool HDRMainWindow::isResetOperatorsOptionOn() const { return d->m_pSession->Options().m_bResetHDRAlgorithm; }

bool HDRMainWindow::isUndoBeforeRawOptionOn() const { return d->m_pSession->Options().m_bAutoUndoRAW; }

// Returning true swallows the event before the watched widget sees it; whatever is not handled
// here goes on to QMainWindow.
bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (!isToolTipsOptionOn()) return true;
        break;
    case QEvent::Wheel:
        // Combo boxes of the program's own kit take the wheel only while focused; plain ones never.
        if (qobject_cast<QComboBox*>(watched) && !watched->inherits("GUI::CComboBox")) {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Escape is taken only in full screen. Otherwise it passes on, so that dialogs can still
        // be closed with it.
        if (IsFullscreen() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            SetFullscreenTo(false);
            return true;
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    if (CEngineState::IsBusy()) {
        event->ignore();
        return;
    }
    // The question comes last in the chain, so it is asked only when there is something to save
    // and asking is wanted. An answer of -1 keeps the window open; 0 (discarded) and 1 (saved) let
    // it close.
    if (Platform::kAskSaveOnClose && !IsFilterPluginMode() && CEngineState::AskForSaveProject() &&
        d->saveProjectAct->isEnabled() && askToSaveProject(true) == -1) {
        event->ignore();
        return;
    }
    // Closing is no longer refused from here on. Full screen has to end before
    // persistentWindowState() below, which would otherwise meet hidden docks and the full-screen
    // geometry.
    if (d->showFullscreenAct->isChecked()) d->showFullscreenAct->trigger();
    pausePreviews();
    endPaintMode();
    clearUndo();
    HDRProgressThread::ForcedQuit();  // a scope that showed an error waits for Continue here
    event->accept();
    persistentWindowState(true);
    if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->CollapsiblesToSettings();
    QMainWindow::closeEvent(event);
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the later move and drop events only if the entering drag is accepted, so
    // anything without URLs is turned away here.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void HDRMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // updateDockWidgets() skips this step while the window is not visible, so it is made up for
    // when the window appears.
    CDockLayoutCheck::KeepCentralRoom(this);
}

void HDRMainWindow::exit() { close(); }

void HDRMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

// Counterpart of resumePreviews(). Callers stop the tiles before they open a window or change the
// document.
void HDRMainWindow::pausePreviews()
{
    if (d->m_pPresetsDockWidget) d->m_pPresetsDockWidget->StopAllPreviews();
}

void HDRMainWindow::resumePreviews()
{
    // Restarting makes a tile's preset current: only where presets are shown.
    if (d->m_pPresetsDockWidget && d->postProcessingAct->isChecked()) d->m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::rawformat() { d->m_pRawformatWindow->exec(); }

void HDRMainWindow::shortcut() { d->m_pShortcutWindow->exec(); }

void HDRMainWindow::statistic() { d->m_pStatisticWindow->exec(); }

void HDRMainWindow::about()
{
    countUsage("m_iAboutOpened");
    d->m_pAboutWindow->exec();
}

void HDRMainWindow::sequencePlayer()
{
    countUsage("m_iSequencePlayerOpened");
    pausePreviews();
    if (auto* player = qobject_cast<GUI::CDialog*>(d->m_pSequencePlayer)) player->Show();
    resumePreviews();
}

void HDRMainWindow::panoramaView()
{
    countUsage("m_iPanoramaViewerOpened");
    pausePreviews();
    d->m_pPanoramaView->exec();
    resumePreviews();
}

void HDRMainWindow::benchmark()
{
    countUsage("m_iBenchmarkOpened");
    std::cout << "IsPostProcessingModeActive(): " << (d->postProcessingAct->isChecked() ? 1 : 0) << std::endl;
    pausePreviews();
    // A window of the expected class is opened through its own Show(); any other dialog falls back
    // to exec().
    if (auto* window = qobject_cast<HDRBenchmarkWindow*>(d->m_pBenchmarkWindow))
        window->Show();
    else
        d->m_pBenchmarkWindow->exec();
    resumePreviews();
}

void HDRMainWindow::rawModule()
{
    // The undo step is taken before the window opens, while the document is still unchanged.
    if (isUndoBeforeRawOptionOn()) setUndo();
    countUsage("m_iRawWindowOpened");
    CEngineState::ClearScratchBuffer();
    pausePreviews();
    if (auto* raw = qobject_cast<CRawModule*>(d->m_pRawModule))
        raw->Show();
    else
        d->m_pRawModule->exec();
    resumePreviews();
}

void HDRMainWindow::UpdateRAWAdjust(MP_RAWADJUST_DATA data)
{
    // Only a completed run refreshes the view. geometryClicked() serves here because the document
    // needs the same re-merge and display update as after a crop or rotation.
    if (CDocumentGeometry(*d->m_pSession).RunRAWAdjust(data) == CDocumentSession::ERunEnd::eDone) geometryClicked();
}

void HDRMainWindow::properties()
{
    countUsage("m_iOptionsOpened");
    const COptionsStore& options = d->m_pSession->Options();
    pausePreviews();
    d->m_pOptionsWindow->exec();  // clears the store's applied mark when shown
    // An apply during this opening may have changed the limits and the preview: apply them to the document.
    if (options.m_bApplied && series()) {
        AutoDeleteTimeline(false);
        remergeDocument();
    }
    resumePreviews();
}

void HDRMainWindow::presetCombineClicked()
{
    // The window's previews use the shared preview buffer: the tiles wait until it is closed.
    HDRPresetTimerStopHelper pause(d->m_pPresetsDockWidget ? &d->m_pPresetsDockWidget->PreviewTimer() : nullptr);
    // The pause lasts as long as the local object above, so exec() must stay within its scope.
    d->m_pPresetCombineWindow->exec();
}

void HDRMainWindow::showWelcomeWindow()
{
    // Shown once in the life of this window. It is not modal, and show() returns at once, unlike
    // the windows opened with exec().
    if (d->m_bWelcomeShown) return;
    d->m_bWelcomeShown = true;
    d->m_pWelcomeWindow->setModal(false);
    d->m_pWelcomeWindow->show();
}

void HDRMainWindow::resetInterfaceSettings() {}

void HDRMainWindow::resetGfxCalcSettings() {}

// ----- What the widget kit's tool windows and docks ask of the main window -----------------------

bool HDRMainWindow::InfoShown() const { return d->showInfoAct && d->showInfoAct->isChecked(); }

// Without an info dock the text is empty, so callers need no check of their own.
QString HDRMainWindow::InfoText() const { return d->m_pInfoDockWidget ? d->m_pInfoDockWidget->Text() : QString(); }

void HDRMainWindow::HideInfoDock()
{
    if (d->m_pInfoDockWidget) d->m_pInfoDockWidget->hide();
}

void HDRMainWindow::ShowInfoText(const QString& html)
{
    if (d->m_pInfoDockWidget) d->m_pInfoDockWidget->UpdateText(html);
}
