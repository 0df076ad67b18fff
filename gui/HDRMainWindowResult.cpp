// HDRMainWindow: the current pictures (master, merged result, post-processed result) for every
// window that asks, the result and exposure displays of the central preview, and the histograms.
#include <QAction>
#include <QIcon>
#include <QSize>
#include <QToolBar>

#include "CCaptionRaster.h"
#include "CDisplayPicture.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "HDRImagePreview.h"
#include "CPostProcessing.h"
#include "CResultWriter.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPixmapCreator.h"
#include "_QLabel.h"

namespace {

// The histogram dock's label and the histogram action's icon.
constexpr int kHistogramLabelWidth = CHistogramDock::kLabelWidth;
// Both sizes go to updateHistogramDisplay for drawing into the dock. The full-size histogram in
// the preview does not use them.
constexpr int kHistogramLabelHeight = CHistogramDock::kLabelHeight;
constexpr int kHistogramIconWidth = 32, kHistogramIconHeight = 28;

}  // namespace

// The windows read the pictures as writable buffers; they belong to the document's producers.
unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height) const
{
    // The cast only drops const. The pointer still leads to the picture the session handed out,
    // and the session fills width and height.
    return const_cast<unsigned short*>(d->m_pSession->MasterBuffer(width, height));
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(d->m_pSession->MergedBuffer(width, height));
}

// Unlike the master and merged pictures, this one depends on the view: isMergeView() is passed
// along so that the session can choose by it.
unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(d->m_pSession->PostProcessedBuffer(isMergeView(), width, height));
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(d->m_pSession->ResultBuffer(isMergeView(), width, height));
}

// Merge view means that the exposure series dock exists and is not hidden. isHidden() looks at the
// dock's own state, so it stays false while only the main window around it is invisible;
// !isVisible() would be true then.
bool HDRMainWindow::isMergeView() const { return d->m_pExposureSeriesDock && !d->m_pExposureSeriesDock->isHidden(); }

// Gives the picture before the current step: the merged one while post-processing is checked,
// otherwise the master.
QPixmap HDRMainWindow::GetSourceImage() const
{
    QPixmap pixmap;
    int w = 0, h = 0;
    unsigned short* buffer =
        d->postProcessingAct->isChecked() ? GetActualHDRBuffer(&w, &h) : GetActualMasterBuffer(&w, &h);
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

// The first case that applies wins: post-processed picture, then the single exposure on display,
// then the weighted view while the paint toolbar is up, then the plain merge. A null pixmap comes
// back when there is no series or one of the needed widgets does not exist.
QPixmap HDRMainWindow::GetResultImage() const
{
    QPixmap pixmap;
    int w = 0, h = 0;
    if (d->postProcessingAct->isChecked()) {
        CreatePixmap(pixmap, GetActualPPBuffer(&w, &h), w, h);
        return pixmap;
    }
    // Has to come before the merge cases, because an exposure can be on display while the paint
    // toolbar is up or a merged result exists.
    if (d->m_pSession->DisplayedExposure()) return HDRPixmapCreator::FromPicture(d->m_pSession->ShownExposurePicture());
    if (!series() || !d->m_pExposureSeriesDock || !d->toolBarPaint || !d->m_pImagePreview) return pixmap;
    if (!d->toolBarPaint->isHidden())
        return HDRPixmapCreator::FromPicture(
            d->m_pSession->MergeViewPicture(true, d->m_pImagePreview->GetWeightSliderValue()));
    CreatePixmap(pixmap, GetActualHDRBuffer(&w, &h), w, h);
    return pixmap;
}

// Both pictures come from the same session call; the paint toolbar's visibility decides the flag.
// The slider value is passed in either case.
void HDRMainWindow::showWeightedOrResult()
{
    if (!series() || !d->m_pImagePreview) return;
    const bool weighted = d->toolBarPaint && !d->toolBarPaint->isHidden();
    d->m_pImagePreview->SetPixmap(HDRPixmapCreator::FromPicture(
        d->m_pSession->MergeViewPicture(weighted, d->m_pImagePreview->GetWeightSliderValue())));
}

// Brings the preview, the dock histogram and the EXIF dock back from a single exposure to the
// series. Without a series only the selection marks of the exposure docks are cleared.
void HDRMainWindow::showResultImage()
{
    if (series()) {
        showWeightedOrResult();
        updateHistogramDisplay(series(), false, kHistogramLabelWidth, kHistogramLabelHeight, true);
        if (d->m_pExifDock) d->m_pExifDock->UpdateExif(series()->Master());
        // A null exposure stands for "the result is on display", which the histogram methods and
        // the toggles below test. The colour flag keeps its value.
        d->m_pSession->SetDisplayedExposure(nullptr, d->m_pSession->DisplayedExposureColour());
    }
    ClearAllSelectedExposureDockStates();
}

// Works as a toggle. If the weightmap of exposure A is on display, a second call with A returns to
// the result; if A is shown in colour, the call switches it to its weightmap. A null exposure only
// refreshes the exposure docks.
void HDRMainWindow::displayExposureWeightmap(CExposure* exposure)
{
    if (exposure) {
        if (exposure == d->m_pSession->DisplayedExposure() && !d->m_pSession->DisplayedExposureColour()) {
            showResultImage();
        } else {
            if (d->m_pImagePreview)
                d->m_pImagePreview->SetPixmap(
                    HDRPixmapCreator::FromPicture(CDisplayPicture::Weightmap(*exposure, -1, -1)));
            updateHistogramDisplay(exposure, false, kHistogramLabelWidth, kHistogramLabelHeight, true);
            if (d->m_pExifDock) d->m_pExifDock->UpdateExif(exposure);
            d->m_pSession->SetDisplayedExposure(exposure, false);
        }
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

// Counterpart of displayExposureWeightmap with the flag reversed: it returns to the result only if
// this exposure is already shown in colour.
void HDRMainWindow::displayExposureColour(CExposure* exposure)
{
    if (exposure) {
        if (exposure == d->m_pSession->DisplayedExposure() && d->m_pSession->DisplayedExposureColour()) {
            showResultImage();
        } else {
            if (d->m_pImagePreview)
                d->m_pImagePreview->SetPixmap(
                    HDRPixmapCreator::FromPicture(CDisplayPicture::Colour(*exposure, -1, -1)));
            updateHistogramDisplay(exposure, false, kHistogramLabelWidth, kHistogramLabelHeight, true);
            if (d->m_pExifDock) d->m_pExifDock->UpdateExif(exposure);
            // Records exposure and mode together, since the next call compares both to decide
            // between showing and going back.
            d->m_pSession->SetDisplayedExposure(exposure, true);
        }
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::updateHistogramDisplay(IExposure* image, bool postProcessing, int width, int height, bool toDock)
{
    if (!image && !postProcessing) return;
    const std::array<bool, 5> s = HistogramSwitches();
    const QPixmap histogram =
        HDRPixmapCreator::FromPicture(d->m_pSession->Histogram(image, postProcessing, width, height, s));
    // Drawn anew at 32 x 28 instead of scaling the large picture, whose size varies with the
    // caller.
    const QPixmap icon = HDRPixmapCreator::FromPicture(
        d->m_pSession->Histogram(image, postProcessing, kHistogramIconWidth, kHistogramIconHeight, s));
    if (!histogram.isNull()) {
        if (toDock && d->m_pHistogramDock)
            d->m_pHistogramDock->SetPixmap(histogram);
        else if (!toDock && d->m_pImagePreview)
            d->m_pImagePreview->SetPixmap(histogram);
    }
    if (!icon.isNull()) d->showHistogramAct->setIcon(QIcon(icon));
}

QPixmap HDRMainWindow::HistogramDockPixmap() const
{
    return d->m_pHistogramDock ? d->m_pHistogramDock->HistogramLabel()->pixmap() : QPixmap();
}

// Puts the histogram into the preview in place of the picture: in merge view that of the displayed
// exposure or else of the series, otherwise that of the post-processed result.
void HDRMainWindow::showHistogram()
{
    if (!series()) return;
    if (d->m_pExposureSeriesDock && !d->m_pExposureSeriesDock->isHidden()) {
        // The cast gives both branches of the conditional the common type IExposure*.
        updateHistogramDisplay(
            d->m_pSession->DisplayedExposure() ? static_cast<IExposure*>(d->m_pSession->DisplayedExposure()) : series(),
            false, -1, -1, false);
    } else {
        // Leaves before the histogram flag is set, so the preview keeps its present mode when no
        // preset is shown.
        if (!d->m_pSession->ShownPreset()) return;
        int w = 0, h = 0;
        // Called only for the size; the returned buffer is not used.
        CDisplayPicture::ActualBuffer(*series(), &w, &h);
        updateHistogramDisplay(nullptr, true, w, h, false);
    }
    // updateHistogram reads this mark to know that the preview needs redrawing too.
    if (d->m_pImagePreview) d->m_pImagePreview->SetIsHistogram(true);
}

// Refreshes the dock first and then, if the preview is showing a histogram, that one as well. The
// choice of source matches showHistogram, so both displays describe the same picture.
void HDRMainWindow::updateHistogram()
{
    if (!series()) return;
    if (d->m_pExposureSeriesDock && !d->m_pExposureSeriesDock->isHidden()) {
        updateHistogramDisplay(
            d->m_pSession->DisplayedExposure() ? static_cast<IExposure*>(d->m_pSession->DisplayedExposure()) : series(),
            false, kHistogramLabelWidth, kHistogramLabelHeight, true);
    } else if (d->m_pSession->ShownPreset()) {
        updateHistogramDisplay(nullptr, true, kHistogramLabelWidth, kHistogramLabelHeight, true);
    }
    if (d->m_pImagePreview && d->m_pImagePreview->m_bIsHistogram) showHistogram();
}

bool HDRMainWindow::SaveImageFile(const QString& fileName, unsigned short* buffer, int quality, bool mergeStage,
                                  int width, int height, const QString& masterFilePath, SCropData* cropData)
{
    // A named local, because the writer gets only its address; it outlives the temporary writer in
    // the next statement.
    const CCaptionRaster caption;
    return CResultWriter(series(), &caption)
        .Save(fileName, buffer, quality, mergeStage, width, height, masterFilePath, cropData);
}

bool HDRMainWindow::SaveSuperResolutionImageFile(const QString& fileName, unsigned short* buffer, int quality,
                                                 bool mergeStage, int width, int height,
                                                 const QString& masterFilePath, SCropData* cropData)
{
    return SaveImageFile(fileName, buffer, quality, mergeStage, width, height, masterFilePath, cropData);
}
