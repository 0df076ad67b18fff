// HDRMainWindow: the weight-map painting view, its tool bar's colours and tools, and the de-ghost
// commands of the merge-operator dock. What they do to the document is the session's CWeightPainting.
#include <QSignalBlocker>
#include <QToolBar>

#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CWeightPainting.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"

// Opens and closes the weight painting view and passes strokes, de-ghosting and erasing to a
// CWeightPainting, built on the session for each call. The checked action, the paint bar and the
// session's weight view have to agree, and editWeightMaps brings them into line whichever of them
// changed first. A finished stroke goes from weightDrawEnded to ApplyStroke and then to a remerge.
// The de-ghost and erase commands end in operatorUpdatedForced instead.
void HDRMainWindow::editWeightMaps(bool on)
{
    CEngineState::SetDisplayGammaHDRMode(true);
    const bool fromBar = sender() == d->toolBarPaint;
    const bool fromAction = sender() == d->editWeightMapsAct;
    // A report from the bar that no longer matches it is dropped: on = true while the bar is
    // already hidden again changes nothing.
    if (fromBar && d->toolBarPaint->isVisible() != on) return;
    // The session's weight view is the bar's: the user may have closed it by its own control.
    d->m_pSession->SetWeightView(!d->toolBarPaint->isHidden());
    if (!fromBar && on != d->toolBarPaint->isVisible()) {
        if (CWeightPainting(*d->m_pSession).RestorePointOnOpen()) setUndo();
        countUsage("m_iHDRPainterOpened");
    }
    updateExposureDisplay(false, true, false);
    if (fromBar && !d->toolBarPaint->isVisible()) {
        // The bar's own close control leaves the view.
        d->editWeightMapsAct->setChecked(false);
    } else if (d->editWeightMapsAct->isChecked() || !fromAction) {
        if (d->m_pExposureSeriesDock && d->m_pExposureSeriesDock->isHidden()) editExposureLatitude();
        if (fromAction) AutoSelectWeightColors();
        // False keeps weightColorSelected from calling back into this method.
        weightColorSelected(false);
    }
    {
        // Showing or hiding the bar emits its visibility signal, which would enter this method
        // again as if the user had used the bar.
        const QSignalBlocker block(d->toolBarPaint);
        d->toolBarPaint->setVisible(d->editWeightMapsAct->isChecked());
    }
    // Set again because the bar may just have changed. isHidden() asks for the bar's own state,
    // while isVisible() is also false as long as the main window is not shown.
    d->m_pSession->SetWeightView(!d->toolBarPaint->isHidden());
    if (!d->toolBarPaint->isVisible()) {
        CWeightPainting(*d->m_pSession).ClearColours();
        if (d->m_pImagePreview)
            d->m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);  // painting stops
    }
    if (!d->postProcessingAct->isChecked()) {
        updateExposureDisplay(true, true, false);
        if (d->m_pExposureSeriesDock) {
            d->m_pExposureSeriesDock->raise();
            d->m_pExposureSeriesDock->show();
        }
    }
}

void HDRMainWindow::weightColorSelected(bool openView)
{
    // Without colours to take, painting is switched off and the view is not opened, even with
    // openView set.
    if (!d->m_pPaintTools->TakeColours(CWeightPainting(*d->m_pSession).ColoursWithExposure())) {
        if (d->m_pImagePreview) d->m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    if (!d->m_pPaintTools->OfferTools()) paintToolToggled(d->m_pPaintTools->CheckedTool());
    if (openView && !d->editWeightMapsAct->isChecked()) {
        // Checked first, since editWeightMaps shows the bar according to this action and not to
        // its argument.
        d->editWeightMapsAct->setChecked(true);
        editWeightMaps(true);
    }
}

void HDRMainWindow::AutoSelectWeightColors()
{
    CWeightPainting(*d->m_pSession).AutoSelectColours();
}

int HDRMainWindow::selectedWeightExposure() const
{
    return CWeightPainting(*d->m_pSession).ExposureIndex(d->m_pPaintTools->CheckedColours());
}

// Without a series, or when the session refuses the run, the display is left as it is.
void HDRMainWindow::remergeDocument()
{
    if (!series() || d->m_pSession->RunRemerge(false, false) == CDocumentSession::ERunEnd::eRefused) return;
    updateExposureDisplay(true, true, true);
}

// The paint tools fill the stroke first, then the points, diameter and opacity of this drawing are
// put in. The remerge follows only when ApplyStroke returns true. The 256 is the array's
// preallocated room, not a limit on the points.
void HDRMainWindow::weightDrawEnded(const QVarLengthArray<QPoint, 256>& points, float diameter, float opacity)
{
    CWeightStroke::SStroke stroke;
    if (!d->m_pPaintTools->Stroke(&stroke)) return;
    stroke.points = QVector<QPoint>(points.begin(), points.end());
    stroke.diameter = diameter;
    stroke.opacity = opacity;
    // The label points are at the zoom the view shows now.
    const CWeightStroke::SView view = CWeightStroke::SView::Current(d->m_pImagePreview->GetZoomSliderValue());
    if (CWeightPainting(*d->m_pSession).ApplyStroke(selectedWeightExposure(), stroke, view)) remergeDocument();
}

// The action works as a push button: it is unchecked after either answer, and the first line ends
// a call made while it is unchecked.
void HDRMainWindow::paintDeGhostFull()
{
    if (!d->paintFullDeGhostAct->isChecked()) return;
    if (CWeightPainting(*d->m_pSession).ConfirmDeGhost(*d->m_pPrompt)) DeGhostFull(true);
    d->paintFullDeGhostAct->setChecked(false);
}

void HDRMainWindow::paintEraseFull()
{
    if (!d->paintFullEraseAct->isChecked()) return;
    if (CWeightPainting(*d->m_pSession).ConfirmErase(*d->m_pPrompt)) DeGhostErase(true);
    d->paintFullEraseAct->setChecked(false);
}

void HDRMainWindow::DeGhostHDROnly()
{
    if (series()) operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool recalc)
{
    if (CWeightPainting(*d->m_pSession).Erase() && recalc) operatorUpdatedForced();
}

// De-ghosting runs inside a session run, so it can be refused, and then nothing is recalculated.
// With recalc false the weights change but the result waits for a later recalculation.
void HDRMainWindow::DeGhostFull(bool recalc)
{
    if (!series()) return;
    const auto end = d->m_pSession->Run(1, [this] {
        CWeightPainting(*d->m_pSession).DeGhost();
        return true;
    });
    if (end != CDocumentSession::ERunEnd::eRefused && recalc) operatorUpdatedForced();
}
