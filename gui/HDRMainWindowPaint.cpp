// HDRMainWindow: the weight-map painting view, its tool bar's colours and tools, and the de-ghost
// commands of the merge-operator dock. What they do to the document is the session's CWeightPainting.
#include <QSignalBlocker>
#include <QToolBar>
#include <iostream>

#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "CWeightPainting.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRProgressThread.h"

// Opens and closes the weight-map view, keeps its colours and tools usable, and turns brush
// strokes into changes of the document. The check mark of editWeightMapsAct decides whether the
// view is open, and the paint bar's visibility is derived from it. This method and
// weightColorSelected call each other, and the openView argument keeps that from going round in
// circles. A finished stroke reaches weightDrawEnded, is applied by CWeightPainting and leads to a
// new merge.
void HDRMainWindow::editWeightMaps(bool on)
{
    CEngineState::SetDisplayGammaHDRMode(true);
    const bool fromBar = sender() == d->toolBarPaint;
    const bool fromAction = sender() == d->editWeightMapsAct;
    // A report from the bar that no longer matches its real visibility is out of date and is
    // dropped.
    if (fromBar && d->toolBarPaint->isVisible() != on) return;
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
        // false keeps weightColorSelected from calling back into this method.
        weightColorSelected(false);
    }
    {
        // Unblocked, the bar would report its new visibility and start this method again with
        // itself as sender.
        const QSignalBlocker block(d->toolBarPaint);
        d->toolBarPaint->setVisible(d->editWeightMapsAct->isChecked());
    }
    if (!d->toolBarPaint->isVisible()) {
        // Once the view is closed, no colour points to an exposure any more.
        d->m_pSession->WeightColorExposures().fill(nullptr);
        if (d->m_pImagePreview)
            d->m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);  // painting stops
    }
    if (!d->postProcessingAct->isChecked()) {
        updateExposureDisplay(true, true, false);
        if (d->m_pExposureSeriesDock) {
            d->m_pExposureSeriesDock->raise();
            d->m_pExposureSeriesDock->show();
        }
        UpdateCompareWindow();
    }
}

void HDRMainWindow::weightColorSelected(bool openView)
{
    QAction* const colours[3] = {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct};
    bool anyEnabled = false, anyChecked = false, lostChecked = false;
    for (int c = 0; c < 3; ++c) {
        CExposure* e = d->m_pSession->WeightColorExposures()[std::size_t(c)];
        // The stored pointer may outlive its exposure, so it is looked up in the series before the
        // colour is offered.
        const bool has = e && series() && series()->Exists(e);
        if (colours[c]->isChecked() && !has) {
            colours[c]->setChecked(false);
            lostChecked = true;
        }
        colours[c]->setEnabled(has);
        anyEnabled = anyEnabled || has;
        anyChecked = anyChecked || colours[c]->isChecked();
    }
    // If green was checked and its exposure is gone while red still has one, green is unchecked
    // above and red is triggered here as the first enabled colour.
    if (!anyChecked || lostChecked)
        for (QAction* c : colours)
            if (c->isEnabled()) {
                c->trigger();
                break;
            }
    if (!anyEnabled) {
        for (QAction* a : {d->paintBrushAct, d->paintStampAct, d->paintSoftenAct, d->paintFlatAct, d->paintEraseAct}) {
            a->setChecked(false);
            a->setEnabled(false);
        }
        if (d->m_pImagePreview) d->m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    // The stamp is missing from this test because it only modifies another tool; it stays disabled
    // until one is chosen.
    if (!d->paintBrushAct->isChecked() && !d->paintSoftenAct->isChecked() && !d->paintFlatAct->isChecked() &&
        !d->paintEraseAct->isChecked()) {
        for (QAction* a : {d->paintBrushAct, d->paintSoftenAct, d->paintFlatAct, d->paintEraseAct}) a->setEnabled(true);
        d->paintStampAct->setEnabled(false);
    } else if (d->paintBrushAct->isChecked()) {
        paintBrush();
    } else if (d->paintSoftenAct->isChecked()) {
        paintSoften();
    } else if (d->paintEraseAct->isChecked()) {
        paintErase();
    } else {
        paintFlat();
    }
    if (openView && !d->editWeightMapsAct->isChecked()) {
        // The check mark must come first, because editWeightMaps sets the bar's visibility from
        // it.
        d->editWeightMapsAct->setChecked(true);
        editWeightMaps(true);
    }
}

void HDRMainWindow::AutoSelectWeightColors() { CWeightPainting(*d->m_pSession).AutoSelectColours(); }

int HDRMainWindow::selectedWeightExposure() const
{
    return CWeightPainting(*d->m_pSession)
        .ExposureIndex({d->paintColorRedAct && d->paintColorRedAct->isChecked(),
                        d->paintColorGreenAct && d->paintColorGreenAct->isChecked(),
                        d->paintColorBlueAct && d->paintColorBlueAct->isChecked()});
}

void HDRMainWindow::remergeDocument()
{
    if (!series()) return;
    {
        HDRProgressThread scope(1, quint32(getProgressThreadDelay()));
        if (scope.IsRefused()) return;
        d->m_pSession->Remerge(false);
    }
    updateExposureDisplay(true, true, true);
}

void HDRMainWindow::weightDrawEnded(const QVarLengthArray<QPoint, 256>& points, float diameter, float opacity)
{
    std::cout << "Size: " << diameter << " - Opacity: " << opacity << std::endl;
    CWeightStroke::SStroke stroke;
    if (d->paintSoftenAct->isChecked())
        stroke.tool = CWeightStroke::eSoften;
    else if (d->paintFlatAct->isChecked())
        stroke.tool = CWeightStroke::eFlat;
    else if (d->paintEraseAct->isChecked())
        stroke.tool = CWeightStroke::eErase;
    else if (d->paintBrushAct->isChecked())
        stroke.tool = CWeightStroke::eBrush;
    else
        return;
    // Erasing ignores the stamp, even if it is still checked.
    stroke.stamp = d->paintStampAct->isChecked() && stroke.tool != CWeightStroke::eErase;
    stroke.points = QVector<QPoint>(points.begin(), points.end());
    stroke.diameter = diameter;
    stroke.opacity = opacity;
    // A stroke that changes nothing according to ApplyStroke costs no new merge.
    if (CWeightPainting(*d->m_pSession)
            .ApplyStroke(selectedWeightExposure(), stroke, CWeightStroke::SView::Current(d->m_fZoomSlider)))
        remergeDocument();
}

void HDRMainWindow::paintDeGhostFull()
{
    if (!d->paintFullDeGhostAct->isChecked()) return;
    if (CWeightPainting(*d->m_pSession).ConfirmDeGhost(*d->m_pPrompt)) DeGhostFull(true);
    // The action works like a push button and is released after use, whatever the answer was. The
    // check at the top ignores the call that this release may cause.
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
    // Erase must stay on the left: it has to run even when recalc is false, which only skips the
    // update.
    if (CWeightPainting(*d->m_pSession).Erase() && recalc) operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool recalc)
{
    if (!series()) return;
    {
        HDRProgressThread scope(1, 0);
        if (scope.IsRefused()) return;
        CWeightPainting(*d->m_pSession).DeGhost();
    }
    if (recalc) operatorUpdatedForced();
}
