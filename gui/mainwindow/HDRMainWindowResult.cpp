// HDRMainWindow: the current pictures (master, merged result, post-processed result) for every
// window that asks, the result and exposure displays of the central preview, and the histograms.
#include <QAction>
#include <QIcon>
#include <QSize>
#include <QToolBar>

#include "CCaptionRaster.h"
#include "CDisplayPicture.h"
#include "CExposureSeries.h"
#include "HDRImagePreview.h"
#include "CPostProcessing.h"
#include "CResultWriter.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPixmapCreator.h"
#include "_QLabel.h"

// The windows read the pictures as writable buffers; they belong to the document's producers.
unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(d->m_pSession->MasterBuffer(width, height));
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(d->m_pSession->MergedBuffer(width, height));
}

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height) const
{
    // The stage shown is passed along, so the session's answer can depend on whether the merge
    // view or post-processing is active.
    return const_cast<unsigned short*>(d->m_pSession->PostProcessedBuffer(isMergeView(), width, height));
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(d->m_pSession->ResultBuffer(isMergeView(), width, height));
}

bool HDRMainWindow::isMergeView() const { return d->m_pSession->MergeView(); }

QPixmap HDRMainWindow::GetSourceImage() const
{
    QPixmap pixmap;
    int w = 0, h = 0;
    // The source is the input of the current stage: the merged picture when post-processing is
    // checked, the master otherwise. The call also fills in w and h, so it must come before
    // CreatePixmap().
    unsigned short* buffer =
        d->postProcessingAct->isChecked() ? GetActualHDRBuffer(&w, &h) : GetActualMasterBuffer(&w, &h);
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

// The first match decides: the post-processed picture, then a displayed exposure, then the weight
// view, and last the plain merge result. A displayed exposure therefore wins over an active weight
// view.
QPixmap HDRMainWindow::GetResultImage() const
{
    QPixmap pixmap;
    int w = 0, h = 0;
    // The buffer is asked for first: the size arguments are read only once it has filled them in.
    if (d->postProcessingAct->isChecked()) {
        const unsigned short* processed = GetActualPPBuffer(&w, &h);
        CreatePixmap(pixmap, processed, w, h);
        return pixmap;
    }
    if (d->m_pSession->DisplayedExposure()) return HDRPixmapCreator::FromPicture(d->m_pSession->ShownExposurePicture());
    // Without a series, the series dock or the preview, the caller gets a null pixmap and has to
    // test for it.
    if (!series() || !d->m_pExposureSeriesDock || !d->m_pImagePreview) return pixmap;
    if (d->m_pSession->WeightView())
        return HDRPixmapCreator::FromPicture(
            d->m_pSession->MergeViewPicture(true, d->m_pImagePreview->GetWeightSliderValue()));
    const unsigned short* merged = GetActualHDRBuffer(&w, &h);
    CreatePixmap(pixmap, merged, w, h);
    return pixmap;
}

void HDRMainWindow::showWeightedOrResult()
{
    if (!series() || !d->m_pImagePreview) return;
    // The slider value is passed in both cases; WeightView() tells the session whether weights are
    // wanted at all.
    d->m_pImagePreview->SetPixmap(HDRPixmapCreator::FromPicture(
        d->m_pSession->MergeViewPicture(d->m_pSession->WeightView(), d->m_pImagePreview->GetWeightSliderValue())));
}

void HDRMainWindow::showResultImage()
{
    if (series()) {
        showWeightedOrResult();
        // The exposure is forgotten but the colour mode is kept. Without a series only the dock's
        // selection marks are cleared.
        d->m_pSession->SetDisplayedExposure(nullptr, d->m_pSession->DisplayedExposureColour());
    }
    ClearAllSelectedExposureDockStates();
}

void HDRMainWindow::showExposure(CExposure* exposure, bool colour)
{
    // The exposure is dereferenced here, so callers must rule out null first, as displayExposure()
    // and updateExposureDisplay() do. The two -1 values stand for the picture's own size, as in
    // showHistogram().
    if (d->m_pImagePreview)
        d->m_pImagePreview->SetPixmap(HDRPixmapCreator::FromPicture(
            colour ? CDisplayPicture::Colour(*exposure, -1, -1) : CDisplayPicture::Weightmap(*exposure, -1, -1)));
    d->m_pSession->SetDisplayedExposure(exposure, colour);
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::displayExposure(CExposure* exposure, bool colour)
{
    // This works as a toggle on the pair of exposure and mode. With the weight map of A on screen,
    // asking for it again returns to the merge result, while asking for A in colour or for another
    // exposure shows that picture. A null exposure only refreshes the docks.
    if (exposure && (exposure != d->m_pSession->DisplayedExposure() || d->m_pSession->DisplayedExposureColour() != colour))
        return showExposure(exposure, colour);
    if (exposure) showResultImage();
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* exposure) { displayExposure(exposure, false); }

void HDRMainWindow::displayExposureColour(CExposure* exposure) { displayExposure(exposure, true); }

void HDRMainWindow::showHistogramIcon(const QPixmap& icon)
{
    // A null pixmap brings back the theme's icon, so passing an empty one resets the button.
    d->showHistogramAct->setIcon(icon.isNull() ? QIcon::fromTheme(QStringLiteral("histogramm")) : QIcon(icon));
}

QPixmap HDRMainWindow::HistogramDockPixmap() const
{
    return d->m_pHistogramDock ? d->m_pHistogramDock->HistogramLabel()->pixmap() : QPixmap();
}

void HDRMainWindow::showHistogram()
{
    if (!series() || !d->m_pImagePreview) return;
    // The merge view's pictures at their own size, the tone-mapping result at the series' size.
    int w = -1, h = -1;
    if (!isMergeView()) {
        if (!d->m_pSession->ShownPreset()) return;
        // This call is made for the size it writes to w and h; its return value is not needed.
        CDisplayPicture::ActualBuffer(*series(), &w, &h);
    }
    const QPixmap histogram = HDRPixmapCreator::FromPicture(d->m_pSession->ShownHistogram(w, h, HistogramSwitches()));
    if (!histogram.isNull()) d->m_pImagePreview->SetPixmap(histogram);
    // updateLargeHistogram() depends on this mark to know that the preview holds a histogram and
    // must be redrawn after a change.
    d->m_pImagePreview->SetIsHistogram(true);
}

void HDRMainWindow::updateHistogram()
{
    if (!series()) return;
    // The dock is redrawn on each update, the large histogram only if the preview is showing one.
    if (d->m_pHistogramDock) d->m_pHistogramDock->Redraw();
    updateLargeHistogram();
}

void HDRMainWindow::updateLargeHistogram()
{
    if (d->m_pImagePreview && d->m_pImagePreview->m_bIsHistogram) showHistogram();
}

bool HDRMainWindow::SaveImageFile(const QString& fileName, unsigned short* buffer, int quality, bool mergeStage,
                                  int width, int height, const QString& masterFilePath, SCropData* cropData)
{
    // The writer receives the address of this local, so it must live until Save() returns. It
    // does, because the writer is a temporary that ends with the same statement.
    const CCaptionRaster caption;
    return CResultWriter(series(), &caption)
        .Save(fileName, buffer, quality, mergeStage, width, height, masterFilePath, cropData);
}

bool HDRMainWindow::SaveSuperResolutionImageFile(const QString& fileName, unsigned short* buffer, int quality,
                                                 bool mergeStage, int width, int height,
                                                 const QString& masterFilePath, SCropData* cropData)
{
    // Nothing is enlarged here: the buffer, width and height must already be those of the
    // super-resolution picture.
    return SaveImageFile(fileName, buffer, quality, mergeStage, width, height, masterFilePath, cropData);
}
