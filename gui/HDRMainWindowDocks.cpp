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
#include "CDockLayoutCheck.h"
#include "CPlaceholderDock.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRProgressThread.h"
#include "Platform.h"

// Switches the window between two pairs of docks, exposures with merge operator and presets with
// post-processing, and keeps the docks in step with their actions. A dock that becomes visible
// reports to dockVisibilityChanged, which names it to updateDockWidgets; that method silences the
// docks while it rearranges them, so the change does not come back as a new request. For the view
// docks the check mark of the action decides: the slots copy it to the dock, and a closed dock
// clears it. Full screen stores which widgets were visible and restores them by index.
void HDRMainWindow::updateDockWidgets(EDockWidget which)
{
    // The order is fixed: the loop below compares which with i + 1, so a dock's index plus one
    // must equal its EDockWidget value. A value of 2 matches i = 1 and so highlights and raises
    // the operator dock.
    CPlaceholderDock* docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                 m_pPostProcessingDockWidget};
    // One missing dock ends the call before any signal is blocked, so no dock stays silenced.
    for (CPlaceholderDock* d : docks)
        if (!d) return;
    // Showing a pair makes both docks report themselves visible. Unblocked, dockVisibilityChanged
    // would call back here and name the other dock.
    for (CPlaceholderDock* d : docks) d->blockSignals(true);
    // A value that belongs to neither pair hides all four docks.
    const bool hdrPair = which == eEXPOSURE_DOCK || which == eOPERATOR_DOCK;
    const bool ppPair = which == ePRESETS_DOCK || which == ePOSTPROCESSING_DOCK;
    m_pExposureSeriesDock->setVisible(hdrPair);
    m_pHDROperatorDock->setVisible(hdrPair);
    m_pPresetsDockWidget->setVisible(ppPair);
    m_pPostProcessingDockWidget->setVisible(ppPair);
    for (int i = 0; i < 4; ++i) {
        const bool named = which == i + 1;
        docks[i]->SetHighlighted(named);
        if (named) docks[i]->raise();
        // Set once, in the first round. The operator dock shows the same pair but leaves this
        // action unchecked.
        if (i == 0) editExposureLatitudeAct->setChecked(which == eEXPOSURE_DOCK);
    }
    // Geometry, history and painting commands read this check mark to learn which mode is active.
    // setChecked emits toggled but not triggered.
    postProcessingAct->setChecked(ppPair);
    for (CPlaceholderDock* d : docks) d->blockSignals(false);
    // Docks shown again take the widths they were stored or left with: the picture keeps its room.
    if (isVisible()) CDockLayoutCheck::KeepCentralRoom(this);
}

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    // Qt also reports false when another tab covers a dock, so a dock that disappears must not
    // switch the pair.
    if (!visible) return;
    QObject* s = sender();
    if (s == m_pExposureSeriesDock)
        updateDockWidgets(eEXPOSURE_DOCK);
    else if (s == m_pHDROperatorDock)
        updateDockWidgets(eOPERATOR_DOCK);
    else if (s == m_pPresetsDockWidget)
        updateDockWidgets(ePRESETS_DOCK);
    else if (s == m_pPostProcessingDockWidget)
        updateDockWidgets(ePOSTPROCESSING_DOCK);
}

// Moves the highlight inside a pair already on screen. While the dock is hidden the call does
// nothing, so it cannot switch the view.
void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible())
        updateDockWidgets(ePOSTPROCESSING_DOCK);
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    if (postProcessingAct->isChecked()) updateDockWidgets(ePRESETS_DOCK);
}

// The paint bar and the four docks of the pairs must exist by now; the widgets in the loop may be
// missing.
void HDRMainWindow::hideAllSubWindows()
{
    toolBarPaint->hide();
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    m_pActualPostProcessing = nullptr;
    // The element type is spelled out because the pointers have different classes, from which a
    // bare braced list cannot deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pExifDock, m_pHistogramDock, m_pImagePreview, toolBarImage,
                                                      m_pCompareDock, m_pTimelineDock})
        if (w) w->hide();
}

void HDRMainWindow::ClearAllSelectedExposureDockStates() {}

// Full screen disables this action but keeps its check mark, so a call during full screen leaves
// the dock hidden.
void HDRMainWindow::showInfoClicked()
{
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool checked) { showInfoAct->setChecked(checked); }

// Blocks the action's signals and then calls the slot directly, so the dock is updated once, even
// if the check mark already had the wanted value and setChecked would have emitted nothing.
void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    showInfoAct->blockSignals(true);
    showInfoAct->setChecked(checked);
    showInfoAct->blockSignals(false);
    showInfoClicked();
}

// Without this the next click would only uncheck the action, and the closed dock would need a
// second click to return.
void HDRMainWindow::infoDockClosed() { showInfoAct->setChecked(false); }

// The action has already flipped when this runs, so only openings are counted.
void HDRMainWindow::showExifClicked()
{
    if (showExifAct->isChecked()) countUsage("m_iExifViewed");
    m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed() { showExifAct->setChecked(false); }

// Two actions control one dock. The one that sent the signal passes its state to the other, and a
// call from any other source is ignored.
void HDRMainWindow::showHistogramClicked()
{
    auto* s = qobject_cast<QAction*>(sender());
    if (s == showHistogramAct)
        showHistogramMenuAct->setChecked(showHistogramAct->isChecked());
    else if (s == showHistogramMenuAct)
        showHistogramAct->setChecked(showHistogramMenuAct->isChecked());
    else
        return;
    m_pHistogramDock->setVisible(s->isChecked());
}

void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::OnTimelineWindowAct() { m_pTimelineDock->setVisible(timelineWindowAct->isChecked()); }

void HDRMainWindow::OnTimelineWindowClosed() { timelineWindowAct->setChecked(false); }

// trigger() flips the check mark, so it may run only when mark and content differ: three entries
// with the action unchecked trigger it, no entries with it unchecked do not.
void HDRMainWindow::SetTimelineVisibleByEntryAmount()
{
    if (!m_pTimelineDock || !timelineWindowAct) return;
    const bool hasEntries = m_pTimelineDock->GetEntryAmount() > 0;
    if (hasEntries != timelineWindowAct->isChecked()) timelineWindowAct->trigger();
}

void HDRMainWindow::OnCompareWindowAct() { m_pCompareDock->setVisible(compareWindowAct->isChecked()); }

void HDRMainWindow::OnCompareWindowClosed() { compareWindowAct->setChecked(false); }

void HDRMainWindow::frameColorClicked(bool checked)
{
    frameColorAct->setText(checked ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

namespace {
// Must equal the number of widgets listed below. A larger value would leave null pointers at the
// end of the array, which the loops dereference. m_abVisibleBeforeFullscreen is indexed up to the
// same bound.
constexpr int kFullscreenWidgets = 11;
}

void HDRMainWindow::showFullscreenClicked()
{
    QWidget* widgets[kFullscreenWidgets] = {m_pExposureSeriesDock,
                                            m_pHDROperatorDock,
                                            m_pPresetsDockWidget,
                                            m_pPostProcessingDockWidget,
                                            m_pHistogramDock,
                                            m_pExifDock,
                                            m_pInfoDockWidget,
                                            toolBarPaint,
                                            toolBar,
                                            m_pCompareDock,
                                            m_pTimelineDock};
    QAction* actions[] = {
        editExposureLatitudeAct, editWeightMapsAct,    postProcessingAct,           showInfoAct, showExifAct,
        showHistogramAct,        showHistogramMenuAct, restoreDefaultWindowStateAct};
    if (showFullscreenAct->isChecked()) {
        // Geometry and maximised state have to be read before showFullScreen, which replaces both.
        m_rNormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview && !m_pImagePreview->FitButton()->isChecked()) m_pImagePreview->FitButton()->toggle();
        // Visibility is noted before the next loop hides everything. Leaving full screen reads it
        // back by the same index, so both passes depend on the one widget order.
        for (int i = 0; i < kFullscreenWidgets; ++i) m_abVisibleBeforeFullscreen[i] = widgets[i]->isVisible();
        for (QWidget* w : widgets) w->hide();
        for (QAction* a : actions)
            if (a) a->setEnabled(false);
    } else {
        setGeometry(m_rNormalGeometry);
        if (m_bWasMaximized)
            showMaximized();
        else
            showNormal();
        if (m_pImagePreview) m_pImagePreview->ActualSizeButton()->click();
        for (int i = 0; i < kFullscreenWidgets; ++i) widgets[i]->setVisible(m_abVisibleBeforeFullscreen[i]);
        for (QAction* a : actions)
            if (a) a->setEnabled(true);
    }
}

bool HDRMainWindow::IsFullscreen() const { return showFullscreenAct && showFullscreenAct->isChecked(); }

// setChecked does not emit triggered, so the slot that does the work is called by hand. Escape in
// eventFilter comes through here.
void HDRMainWindow::SetFullscreenTo(bool on)
{
    if (!showFullscreenAct) return;
    showFullscreenAct->setChecked(on);
    showFullscreenClicked();
}

// A missing check box counts as on here, whereas the two options below count as off without
// theirs.
bool HDRMainWindow::isToolTipsOptionOn() const { return !m_pOptionToolTips || m_pOptionToolTips->isChecked(); }

bool HDRMainWindow::isResetOperatorsOptionOn() const
{
    return m_pOptionResetOperators && m_pOptionResetOperators->isChecked();
}

bool HDRMainWindow::isUndoBeforeRawOptionOn() const
{
    return m_pOptionUndoBeforeRaw && m_pOptionUndoBeforeRaw->isChecked();
}

// Returning true swallows the event before the watched object sees it; other events go on to the
// base class.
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
        // Outside full screen Escape passes through, so dialogs still receive it.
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
    // The operands run from left to right, so the question appears only if the earlier conditions
    // hold. An answer of -1 keeps the window open.
    if (Platform::kAskSaveOnClose && m_sPluginType != QLatin1String("FILTER") && CEngineState::AskForSaveProject() &&
        saveProjectAct->isEnabled() && askToSaveProject(true) == -1) {
        event->ignore();
        return;
    }
    // Leaving full screen first brings the hidden docks and the old geometry back before
    // persistentWindowState runs.
    if (showFullscreenAct->isChecked()) showFullscreenAct->trigger();
    endPaintMode();
    clearUndo();
    HDRProgressThread::ForcedQuit();  // a scope that showed an error waits for Continue here
    event->accept();
    persistentWindowState(true);
    QMainWindow::closeEvent(event);
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the later drop only if the drag was accepted here.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// updateDockWidgets skips the room check while the window is hidden, so it is made up for here.
void HDRMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    CDockLayoutCheck::KeepCentralRoom(this);
}

void HDRMainWindow::exit() { close(); }

void HDRMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

void HDRMainWindow::pausePreviews() {}

void HDRMainWindow::resumePreviews() {}

void HDRMainWindow::rawformat() { m_pRawformatWindow->exec(); }

void HDRMainWindow::shortcut() { m_pShortcutWindow->exec(); }

void HDRMainWindow::statistic() { m_pStatisticWindow->exec(); }

void HDRMainWindow::about()
{
    countUsage("m_iAboutOpened");
    m_pAboutWindow->exec();
}

void HDRMainWindow::sequencePlayer()
{
    countUsage("m_iSequencePlayerOpened");
    pausePreviews();
    m_pSequencePlayer->exec();
    resumePreviews();
}

void HDRMainWindow::panoramaView()
{
    countUsage("m_iPanoramaViewerOpened");
    pausePreviews();
    m_pPanoramaView->exec();
    resumePreviews();
}

void HDRMainWindow::benchmark()
{
    countUsage("m_iBenchmarkOpened");
    std::cout << "IsPostProcessingModeActive(): " << (postProcessingAct->isChecked() ? 1 : 0) << std::endl;
    pausePreviews();
    m_pBenchmarkWindow->exec();
    resumePreviews();
}

// exec returns only once the window is closed, so the undo point has to be set before it.
void HDRMainWindow::rawModule()
{
    if (isUndoBeforeRawOptionOn()) setUndo();
    countUsage("m_iRawWindowOpened");
    CEngineState::ClearScratchBuffer();
    pausePreviews();
    m_pRawModule->exec();
    resumePreviews();
}

void HDRMainWindow::properties()
{
    countUsage("m_iOptionsOpened");
    m_pOptionsWindow->exec();
}

void HDRMainWindow::presetCombineClicked() { m_pPresetCombineWindow->exec(); }

// Appears at most once. The message entry sets the same flag when it loads something, which keeps
// this window away.
void HDRMainWindow::showWelcomeWindow()
{
    if (m_bWelcomeShown) return;
    m_bWelcomeShown = true;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

void HDRMainWindow::resetInterfaceSettings() {}

void HDRMainWindow::resetGfxCalcSettings() {}

// ----- What the widget kit's tool windows and docks ask of the main window -----------------------

bool HDRMainWindow::InfoShown() const { return showInfoAct && showInfoAct->isChecked(); }

QString HDRMainWindow::InfoText() const { return m_pInfoDockWidget ? m_pInfoDockWidget->Text() : QString(); }

void HDRMainWindow::HideInfoDock()
{
    if (m_pInfoDockWidget) m_pInfoDockWidget->hide();
}

void HDRMainWindow::ShowInfoText(const QString& html)
{
    if (m_pInfoDockWidget) m_pInfoDockWidget->UpdateText(html);
}
