// HDRMainWindow: the geometry commands (crop with the series crop window, rotation, flip, mirror,
// the alignment buttons): the selective painter's masks following them and the shared refresh after
// each of them. What they do to the document, and their runs, are the session's CDocumentGeometry.
#include "CDocumentGeometry.h"
#include "CPostProcessing.h"
#include "CSelectivePainter.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "ICropDialog.h"

// The CDocumentGeometry is built on the session for this one call and then dropped, as everywhere
// in this file. Whatever must outlast a command therefore has to be kept in the session. The edges
// come back through the four reference parameters.
int HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropData* data, int& left, int& right, int& top,
                                                  int& bottom) const
{
    return CDocumentGeometry(*d->m_pSession).CropRect(data, left, right, top, bottom);
}

CDocumentGeometry::CropFollower HDRMainWindow::cropFollower() const
{
    // The masks keep what the series keeps.
    return [this](const QRect& rect, const QSize& before) {
        // The function captures this and must not outlive the window. If there is no painter of
        // this class, only the masks' step is left out and the crop itself goes on.
        if (auto* painter = qobject_cast<CSelectivePainter*>(d->m_pSelectivePainter))
            painter->CropImage(Helper::CRect(rect), before);
    };
}

// Crops the document and its masks but refreshes nothing: unlike OnImageCrop(), it leaves the crop
// dialogs, the merge and the display to the caller.
void HDRMainWindow::CropExposureSeriesFromCropData(const SCropData* data)
{
    CDocumentGeometry(*d->m_pSession).Crop(data, *d->m_pPrompt, cropFollower());
}

void HDRMainWindow::resetCropDialogs()
{
    // A rectangle chosen earlier refers to the picture as it was before the change, so both
    // dialogs start afresh.
    for (ICropDialog* dialog : {d->m_pCropDialog, d->m_pCropDialogSeries})
        if (dialog) dialog->Reset();
}

void HDRMainWindow::OnImageCrop()
{
    if (refusedInFilterMode(0) || !d->m_pCropDialogSeries) return;
    countUsage("m_iOriginalImageCropOpened");
    const bool toneMapping = d->postProcessingAct->isChecked();
    if (toneMapping) pausePreviews();
    const SCropResult result = d->m_pCropDialogSeries->Show();
    // Nothing has changed after a cancel, so the tiles stopped above are just restarted. After a
    // crop, geometryClicked() restarts them at its end.
    if (result.bCancelled) {
        if (toneMapping) resumePreviews();
        return;
    }
    if (CDocumentGeometry(*d->m_pSession).RunCrop(&result.cropData, *d->m_pPrompt, cropFollower()) ==
        CDocumentSession::ERunEnd::eRefused)
        return;
    geometryClicked();
}

// Common path of the rotations, flip and mirror. The painter's operation is handed over as a
// member pointer and runs inside the session's transform, which keeps the masks in step with the
// pictures. A refused run is neither counted nor followed by a refresh.
void HDRMainWindow::transformDocument(CDocumentGeometry::ETransform transform, const char* counter,
                                      void (CSelectivePainter::*painterOp)())
{
    if (d->postProcessingAct->isChecked()) pausePreviews();
    const auto end = CDocumentGeometry(*d->m_pSession).RunTransform(transform, [this, painterOp] {
        if (auto* painter = qobject_cast<CSelectivePainter*>(d->m_pSelectivePainter)) (painter->*painterOp)();
    });
    if (end == CDocumentSession::ERunEnd::eRefused) return;
    countUsage(counter);
    geometryClicked();
}

void HDRMainWindow::RotateLeft()
{
    if (refusedInFilterMode(0) || !series()) return;
    transformDocument(CDocumentGeometry::ETransform::eRotateLeft, "m_iRotateLeftClicked",
                      &CSelectivePainter::RotateLeft);
}

void HDRMainWindow::RotateRight()
{
    if (refusedInFilterMode(0) || !series()) return;
    transformDocument(CDocumentGeometry::ETransform::eRotateRight, "m_iRotateRightClicked",
                      &CSelectivePainter::RotateRight);
}

void HDRMainWindow::Flip()
{
    // Flip() and Mirror() ask only for a series; the rotations also check for filter mode.
    if (!series()) return;
    transformDocument(CDocumentGeometry::ETransform::eFlip, "m_iVMirrorClicked", &CSelectivePainter::Flip);
}

void HDRMainWindow::Mirror()
{
    if (!series()) return;
    transformDocument(CDocumentGeometry::ETransform::eMirror, "m_iHMirrorClicked", &CSelectivePainter::Mirror);
}

// Brings the view up to date after a change of the document. With the exposure dock visible,
// updating the exposure display is enough; otherwise the post-processing result is recalculated
// and the preset tiles are restarted. merge asks for a new merge first.
void HDRMainWindow::afterGeometryChange(bool merge, bool dockFlag)
{
    if (!series()) return;
    // Without merge the run is not even started. A refused merge ends the refresh here, before
    // anything is redrawn.
    if (merge && d->m_pSession->RunRemerge(true, false) == CDocumentSession::ERunEnd::eRefused) return;
    const bool mergeView = d->m_pExposureSeriesDock && d->m_pExposureSeriesDock->isVisible();
    updateExposureDisplay(true, mergeView, dockFlag);
    if (mergeView) return;
    // A new merge leaves the shown result stale even though none of its parameters changed.
    CPostProcessing* shown = merge ? d->m_pSession->ShownPreset() : nullptr;
    if (shown) shown->m_bRecalcRequested = true;
    updateCurrentPostProcessing();
    // The request holds for this one update only. Left set, it would keep asking for a
    // recalculation when nothing has changed.
    if (shown) shown->m_bRecalcRequested = false;
    // Ends the pause the commands began before their run. It does nothing unless the
    // post-processing action is checked, which matches the condition under which they paused.
    resumePreviews();
    if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::geometryClicked()
{
    if (!series()) return;
    resetCropDialogs();
    afterGeometryChange(true);
}

// Unlike transformDocument(), this resets the crop dialogs and counts the use before the run, so a
// refused alignment is counted too.
void HDRMainWindow::alignDocument(const char* counter, bool shift, bool rotation, bool zoom, bool detail)
{
    if (refusedInFilterMode(0)) return;
    if (!series()) return;
    if (d->postProcessingAct->isChecked()) pausePreviews();
    resetCropDialogs();
    countUsage(counter);
    if (CDocumentGeometry(*d->m_pSession).RunAlign(shift, rotation, zoom, detail) ==
        CDocumentSession::ERunEnd::eRefused)
        return;
    afterGeometryChange(false);
}

// Each button asks for one kind of alignment: here shift is true while rotation and zoom are
// false. The detail button turns these three off and sets the fourth flag instead.
void HDRMainWindow::alignScrollClicked() { alignDocument("m_iAlignScrollClicked", true, false, false); }

void HDRMainWindow::alignRotateClicked() { alignDocument("m_iAlignRotateClicked", false, true, false); }

void HDRMainWindow::alignZoomClicked() { alignDocument("m_iAlignZoomClicked", false, false, true); }

void HDRMainWindow::alignDetailClicked() { alignDocument("m_iAlignDetailClicked", false, false, false, true); }

void HDRMainWindow::showLimitsClicked()
{
    if (!series()) return;
    // Nothing in the document has changed, so there is no merge, only a redraw. This is the one
    // caller that passes dockFlag as false.
    afterGeometryChange(false, false);
}
