// HDRMainWindow: the current pictures (master, merged result, post-processed result) for every
// window that asks, the result and exposure displays of the central preview, and the histograms.
#include <QAction>
#include <QIcon>
#include <QSize>
#include <QToolBar>

#include "CDisplayPicture.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "HDRImagePreview.h"
#include "CPostProcessing.h"
#include "HDRMainWindow.h"
#include "HDRPixmapCreator.h"

namespace {

// The histogram dock's label and the histogram action's icon.
constexpr int kHistogramLabelWidth = 270, kHistogramLabelHeight = 160;
constexpr int kHistogramIconWidth = 32, kHistogramIconHeight = 28;

}  // namespace

// The windows read the pictures as writable buffers; they belong to the document's producers.
unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(m_pSession->MasterBuffer(width, height));
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(m_pSession->MergedBuffer(width, height));
}

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(m_pSession->PostProcessedBuffer(isMergeView(), width, height));
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height) const
{
    return const_cast<unsigned short*>(m_pSession->ResultBuffer(isMergeView(), width, height));
}

bool HDRMainWindow::isMergeView() const { return m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden(); }

QPixmap HDRMainWindow::GetSourceImage() const
{
    QPixmap pixmap;
    int w = 0, h = 0;
    unsigned short* buffer =
        postProcessingAct->isChecked() ? GetActualHDRBuffer(&w, &h) : GetActualMasterBuffer(&w, &h);
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultImage() const
{
    QPixmap pixmap;
    int w = 0, h = 0;
    if (postProcessingAct->isChecked()) {
        CreatePixmap(pixmap, GetActualPPBuffer(&w, &h), w, h);
        return pixmap;
    }
    if (m_pSession->DisplayedExposure()) {
        return HDRPixmapCreator::FromPicture(
            m_pSession->DisplayedExposureColour()
                ? CDisplayPicture::Colour(*m_pSession->DisplayedExposure(), -1, -1)
                : CDisplayPicture::Weightmap(*m_pSession->DisplayedExposure(), -1, -1));
    }
    if (!series() || !m_pExposureSeriesDock || !toolBarPaint || !m_pImagePreview) return pixmap;
    if (!toolBarPaint->isHidden()) {
        return HDRPixmapCreator::FromPicture(CDisplayPicture::Weighted(
            *series(), -1, -1, m_pImagePreview->GetWeightSliderValue(), m_pSession->WeightColorExposures()[0],
            m_pSession->WeightColorExposures()[1], m_pSession->WeightColorExposures()[2]));
    }
    CreatePixmap(pixmap, GetActualHDRBuffer(&w, &h), w, h);
    return pixmap;
}

void HDRMainWindow::showWeightedOrResult()
{
    if (!series() || !m_pImagePreview) return;
    const CDisplayPicture picture =
        toolBarPaint && !toolBarPaint->isHidden()
            ? CDisplayPicture::Weighted(*series(), -1, -1, m_pImagePreview->GetWeightSliderValue(),
                                        m_pSession->WeightColorExposures()[0], m_pSession->WeightColorExposures()[1],
                                        m_pSession->WeightColorExposures()[2])
            : CDisplayPicture::Colour(*series(), -1, -1);
    m_pImagePreview->SetPixmap(HDRPixmapCreator::FromPicture(picture));
}

void HDRMainWindow::showResultImage()
{
    if (series()) {
        showWeightedOrResult();
        updateHistogramDisplay(series(), false, kHistogramLabelWidth, kHistogramLabelHeight, true);
        m_pSession->SetDisplayedExposure(nullptr, m_pSession->DisplayedExposureColour());
    }
    ClearAllSelectedExposureDockStates();
}

void HDRMainWindow::displayExposureWeightmap(CExposure* exposure)
{
    if (exposure) {
        if (exposure == m_pSession->DisplayedExposure() && !m_pSession->DisplayedExposureColour()) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(
                    HDRPixmapCreator::FromPicture(CDisplayPicture::Weightmap(*exposure, -1, -1)));
            updateHistogramDisplay(exposure, false, kHistogramLabelWidth, kHistogramLabelHeight, true);
            m_pSession->SetDisplayedExposure(exposure, false);
        }
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::displayExposureColour(CExposure* exposure)
{
    if (exposure) {
        if (exposure == m_pSession->DisplayedExposure() && m_pSession->DisplayedExposureColour()) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(HDRPixmapCreator::FromPicture(CDisplayPicture::Colour(*exposure, -1, -1)));
            updateHistogramDisplay(exposure, false, kHistogramLabelWidth, kHistogramLabelHeight, true);
            m_pSession->SetDisplayedExposure(exposure, true);
        }
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::updateHistogramDisplay(IExposure* image, bool postProcessing, int width, int height, bool toDock)
{
    const auto& s = m_abHistogramSwitches;
    const unsigned short* buffer = nullptr;
    int w = 0, h = 0;
    if (image) {
        buffer = CDisplayPicture::ActualBuffer(*image, &w, &h);
    } else if (postProcessing) {
        buffer = CPostProcessing::GetBuffer();
        w = CPostProcessing::GetBufferSize().width();
        h = CPostProcessing::GetBufferSize().height();
    } else {
        return;
    }
    const QPixmap histogram = HDRPixmapCreator::FromPicture(
        CDisplayPicture::Histogram(buffer, w, h, width, height, s[0], s[1], s[2], s[3], s[4]));
    const QPixmap icon = HDRPixmapCreator::FromPicture(CDisplayPicture::Histogram(
        buffer, w, h, kHistogramIconWidth, kHistogramIconHeight, s[0], s[1], s[2], s[3], s[4]));
    if (!histogram.isNull()) {
        if (toDock)
            m_pHistogramDockPixmap = std::make_unique<QPixmap>(histogram);
        else if (m_pImagePreview)
            m_pImagePreview->SetPixmap(histogram);
    }
    if (!icon.isNull()) showHistogramAct->setIcon(QIcon(icon));
}

const QPixmap& HDRMainWindow::HistogramDockPixmap() const
{
    static const QPixmap kNone;
    return m_pHistogramDockPixmap ? *m_pHistogramDockPixmap : kNone;
}

void HDRMainWindow::showHistogram()
{
    if (!series()) return;
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden()) {
        updateHistogramDisplay(
            m_pSession->DisplayedExposure() ? static_cast<IExposure*>(m_pSession->DisplayedExposure()) : series(),
            false, -1, -1, false);
    } else {
        if (!m_pSession->ShownPreset()) return;
        int w = 0, h = 0;
        CDisplayPicture::ActualBuffer(*series(), &w, &h);
        updateHistogramDisplay(nullptr, true, w, h, false);
    }
    if (m_pImagePreview) m_pImagePreview->SetIsHistogram(true);
}

void HDRMainWindow::updateHistogram()
{
    if (!series()) return;
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden()) {
        updateHistogramDisplay(
            m_pSession->DisplayedExposure() ? static_cast<IExposure*>(m_pSession->DisplayedExposure()) : series(),
            false, kHistogramLabelWidth, kHistogramLabelHeight, true);
    } else if (m_pSession->ShownPreset()) {
        updateHistogramDisplay(nullptr, true, kHistogramLabelWidth, kHistogramLabelHeight, true);
    }
    if (m_pImagePreview && m_pImagePreview->m_bIsHistogram) showHistogram();
}
