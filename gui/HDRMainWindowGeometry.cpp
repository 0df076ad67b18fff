// HDRMainWindow: the geometry commands (crop with the series crop window, rotation, flip, mirror,
// the alignment buttons): their progress scopes and the shared refresh after each of them. What they
// do to the document is the session's CDocumentGeometry.
#include <QCoreApplication>

#include "CDocumentGeometry.h"
#include "CPostProcessing.h"
#include "CPlaceholderDock.h"
#include "CSelectivePainter.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRProgressThread.h"
#include "ICropDialog.h"

// Runs crop, rotation, mirroring and alignment on the loaded series and refreshes the window
// afterwards. The commands do their work inside a progress scope in a block of its own, so the
// scope has ended before the refresh begins, and a refused scope leaves the document as it was.
// CDocumentGeometry changes the series; for crop and transforms the selective painter's masks
// follow only if it reports success. The paths meet in afterGeometryChange, which merges again if
// asked and then updates either the merge view or the post-processing result.
int HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropData* data, int& left, int& right, int& top,
                                                  int& bottom) const
{
    return CDocumentGeometry(*d->m_pSession).CropRect(data, left, right, top, bottom);
}

void HDRMainWindow::CropExposureSeriesFromCropData(const SCropData* data)
{
    CDocumentGeometry geometry(*d->m_pSession);
    int left = 0, right = 0, top = 0, bottom = 0;
    geometry.CropRect(data, left, right, top, bottom);
    const CExposureSeries* before = series();
    // Taken before Crop changes the series, because the painter needs the size that the rectangle
    // refers to. Without a series this is an invalid QSize.
    const QSize size = before ? QSize(int(before->m_uiWidth), int(before->m_uiHeight)) : QSize();
    if (!geometry.Crop(data, *d->m_pPrompt)) return;
    // The masks keep what the series keeps.
    if (auto* painter = qobject_cast<CSelectivePainter*>(d->m_pSelectivePainter)) {
        Helper::CRect rect;
        // The argument order differs: CropRect fills left, right, top, bottom, while setCoords
        // takes left, top, right, bottom.
        rect.setCoords(left, top, right, bottom);
        painter->CropImage(rect, size);
    }
}

void HDRMainWindow::resetCropDialogs()
{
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
    if (result.bCancelled) {
        if (toneMapping) resumePreviews();
        return;
    }
    {
        HDRProgressThread scope(1, 0);
        if (scope.IsRefused()) return;
        HDRProgressThread::OpenCategory(24, false);
        HDRProgressThread::SetTitle(tr("Bilddaten werden zugeschnitten"));
        // The fractions mark stages and are not measured: 0.5 means that the crop has returned.
        HDRProgressThread::AddMessage(24, 0.0f);
        HDRProgressThread::AddMessage(24, 0.01f);
        CropExposureSeriesFromCropData(&result.cropData);
        HDRProgressThread::AddMessage(24, 0.5f);
        HDRProgressThread::AddMessage(24, 1.0f);
    }
    geometryClicked();
}

// op and painterOp must describe the same movement, or masks and picture drift apart. title has to
// be a literal marked with QT_TR_NOOP, since tr() looks it up only at run time.
void HDRMainWindow::transformDocument(int category, const char* title, const char* counter,
                                      void (CExposureSeries::*op)(), void (CSelectivePainter::*painterOp)())
{
    if (d->postProcessingAct->isChecked()) pausePreviews();
    {
        HDRProgressThread scope(1, 0);
        if (scope.IsRefused()) return;
        HDRProgressThread::OpenCategory(quint32(category), false);
        HDRProgressThread::SetTitle(tr(title));
        HDRProgressThread::AddMessage(quint32(category), 0.01f);
        countUsage(counter);
        if (CDocumentGeometry(*d->m_pSession).Transform(op))
            if (auto* painter = qobject_cast<CSelectivePainter*>(d->m_pSelectivePainter)) (painter->*painterOp)();
        HDRProgressThread::AddMessage(quint32(category), 0.5f);
        HDRProgressThread::AddMessage(quint32(category), 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::RotateLeft()
{
    if (refusedInFilterMode(0) || !series()) return;
    transformDocument(25, QT_TR_NOOP("Bilddaten werden gedreht"), "m_iRotateLeftClicked", &CExposureSeries::RotateLeft,
                      &CSelectivePainter::RotateLeft);
}

void HDRMainWindow::RotateRight()
{
    if (refusedInFilterMode(0) || !series()) return;
    transformDocument(25, QT_TR_NOOP("Bilddaten werden gedreht"), "m_iRotateRightClicked",
                      &CExposureSeries::RotateRight, &CSelectivePainter::RotateRight);
}

// Rotation can swap width and height and is refused in filter mode. Flip and Mirror keep the image
// size, so they do not ask.
void HDRMainWindow::Flip()
{
    if (!series()) return;
    transformDocument(26, QT_TR_NOOP("Bilddaten werden gespiegelt"), "m_iVMirrorClicked", &CExposureSeries::Flip,
                      &CSelectivePainter::Flip);
}

void HDRMainWindow::Mirror()
{
    if (!series()) return;
    transformDocument(26, QT_TR_NOOP("Bilddaten werden gespiegelt"), "m_iHMirrorClicked", &CExposureSeries::Mirror,
                      &CSelectivePainter::Mirror);
}

void HDRMainWindow::afterGeometryChange(bool merge, bool dockFlag)
{
    if (!series()) return;
    // A refused merge stops here, before any display is touched.
    if (merge && d->m_pSession->RunRemerge(true, false) == CDocumentSession::ERunEnd::eRefused) return;
    const bool mergeView = d->m_pExposureSeriesDock && d->m_pExposureSeriesDock->isVisible();
    updateExposureDisplay(true, mergeView, dockFlag);
    // While the exposure dock is visible the merge view is what the user sees, so post-processing
    // is not recalculated.
    if (mergeView) return;
    // A new merge leaves the shown result stale even though none of its parameters changed.
    CPostProcessing* shown = merge ? d->m_pSession->ShownPreset() : nullptr;
    // The request is raised for this one update and cleared right after it, so later updates with
    // unchanged parameters are not forced too.
    if (shown) shown->m_bRecalcRequested = true;
    updateCurrentPostProcessing();
    if (shown) shown->m_bRecalcRequested = false;
    resumePreviews();
    if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::geometryClicked()
{
    if (!series()) return;
    resetCropDialogs();
    afterGeometryChange(true);
}

// The three callers each switch on one kind of correction; alignScrollClicked, for example, passes
// shift alone. The refresh is asked for without a merge, so the shown preset is not forced to
// recalculate either.
void HDRMainWindow::alignDocument(const char* counter, bool shift, bool rotation, bool zoom)
{
    if (refusedInFilterMode(0)) return;
    if (!series()) return;
    if (d->postProcessingAct->isChecked()) pausePreviews();
    resetCropDialogs();
    countUsage(counter);
    {
        HDRProgressThread scope(2, QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"), 0);
        if (scope.IsRefused()) return;
        CDocumentGeometry(*d->m_pSession).Align(shift, rotation, zoom);
    }
    afterGeometryChange(false);
}

void HDRMainWindow::alignScrollClicked() { alignDocument("m_iAlignScrollClicked", true, false, false); }

void HDRMainWindow::alignRotateClicked() { alignDocument("m_iAlignRotateClicked", false, true, false); }

void HDRMainWindow::alignZoomClicked() { alignDocument("m_iAlignZoomClicked", false, false, true); }

// Changes nothing in the document: no merge is requested, and the only difference from the refresh
// after alignment is the false passed on as dockFlag.
void HDRMainWindow::showLimitsClicked()
{
    if (!series()) return;
    afterGeometryChange(false, false);
}
