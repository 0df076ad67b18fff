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

unsigned short* noBuffer(int* width, int* height)
{
    if (width) *width = 0;
    if (height) *height = 0;
    return nullptr;
}

unsigned short* actualBuffer(const IExposure& image, int* width, int* height)
{
    return const_cast<unsigned short*>(CDisplayPicture::ActualBuffer(image, width, height));
}

}  // namespace

unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height) const
{
    if (!m_pExposureSeries || !m_pExposureSeries->Master()) return noBuffer(width, height);
    return actualBuffer(*m_pExposureSeries->Master(), width, height);
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height) const
{
    if (!m_pExposureSeries) return noBuffer(width, height);
    return actualBuffer(*m_pExposureSeries, width, height);
}

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height) const
{
    const bool mergeView = m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
    unsigned short* buffer = CPostProcessing::GetBuffer();
    if (!m_pExposureSeries || mergeView || !m_pShownPostProcessing || !buffer) return noBuffer(width, height);
    const QSize size = CPostProcessing::GetBufferSize();
    if (width) *width = size.width();
    if (height) *height = size.height();
    return buffer;
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height) const
{
    if (!m_pExposureSeries) return noBuffer(width, height);
    int w = 0, h = 0;
    unsigned short* result = actualBuffer(*m_pExposureSeries, &w, &h);
    if (!result) return noBuffer(width, height);
    // Outside the merge view the post-processed picture is the result, but only while it is
    // there and has the size of the merged picture: a work buffer that is missing or left from
    // another size (a preview-mode switch, a resize) would be read with the wrong size.
    const bool mergeView = m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
    unsigned short* processed = CPostProcessing::GetBuffer();
    if (!mergeView && processed && CPostProcessing::GetBufferSize() == QSize(w, h)) result = processed;
    if (width) *width = w;
    if (height) *height = h;
    return result;
}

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
    if (m_pDisplayedExposure) {
        return HDRPixmapCreator::FromPicture(m_bDisplayedExposureColour
                                                 ? CDisplayPicture::Colour(*m_pDisplayedExposure, -1, -1)
                                                 : CDisplayPicture::Weightmap(*m_pDisplayedExposure, -1, -1));
    }
    if (!m_pExposureSeries || !m_pExposureSeriesDock || !toolBarPaint || !m_pImagePreview) return pixmap;
    if (!toolBarPaint->isHidden()) {
        return HDRPixmapCreator::FromPicture(CDisplayPicture::Weighted(
            *m_pExposureSeries, -1, -1, m_pImagePreview->GetWeightSliderValue(), m_apWeightColorExposures[0],
            m_apWeightColorExposures[1], m_apWeightColorExposures[2]));
    }
    CreatePixmap(pixmap, GetActualHDRBuffer(&w, &h), w, h);
    return pixmap;
}

void HDRMainWindow::showWeightedOrResult()
{
    if (!m_pExposureSeries || !m_pImagePreview) return;
    const CDisplayPicture picture =
        toolBarPaint && !toolBarPaint->isHidden()
            ? CDisplayPicture::Weighted(*m_pExposureSeries, -1, -1, m_pImagePreview->GetWeightSliderValue(),
                                        m_apWeightColorExposures[0], m_apWeightColorExposures[1],
                                        m_apWeightColorExposures[2])
            : CDisplayPicture::Colour(*m_pExposureSeries, -1, -1);
    m_pImagePreview->SetPixmap(HDRPixmapCreator::FromPicture(picture));
}

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        showWeightedOrResult();
        updateHistogramDisplay(m_pExposureSeries, false, kHistogramLabelWidth, kHistogramLabelHeight, true);
        m_pDisplayedExposure = nullptr;
    }
    ClearAllSelectedExposureDockStates();
}

void HDRMainWindow::displayExposureWeightmap(CExposure* exposure)
{
    if (exposure) {
        if (exposure == m_pDisplayedExposure && !m_bDisplayedExposureColour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(
                    HDRPixmapCreator::FromPicture(CDisplayPicture::Weightmap(*exposure, -1, -1)));
            updateHistogramDisplay(exposure, false, kHistogramLabelWidth, kHistogramLabelHeight, true);
            m_pDisplayedExposure = exposure;
            m_bDisplayedExposureColour = false;
        }
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::displayExposureColour(CExposure* exposure)
{
    if (exposure) {
        if (exposure == m_pDisplayedExposure && m_bDisplayedExposureColour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(HDRPixmapCreator::FromPicture(CDisplayPicture::Colour(*exposure, -1, -1)));
            updateHistogramDisplay(exposure, false, kHistogramLabelWidth, kHistogramLabelHeight, true);
            m_pDisplayedExposure = exposure;
            m_bDisplayedExposureColour = true;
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
    if (!m_pExposureSeries) return;
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden()) {
        updateHistogramDisplay(m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure) : m_pExposureSeries,
                               false, -1, -1, false);
    } else {
        if (!m_pShownPostProcessing) return;
        int w = 0, h = 0;
        CDisplayPicture::ActualBuffer(*m_pExposureSeries, &w, &h);
        updateHistogramDisplay(nullptr, true, w, h, false);
    }
    if (m_pImagePreview) m_pImagePreview->SetIsHistogram(true);
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries) return;
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden()) {
        updateHistogramDisplay(m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure) : m_pExposureSeries,
                               false, kHistogramLabelWidth, kHistogramLabelHeight, true);
    } else if (m_pShownPostProcessing) {
        updateHistogramDisplay(nullptr, true, kHistogramLabelWidth, kHistogramLabelHeight, true);
    }
    if (m_pImagePreview && m_pImagePreview->m_bIsHistogram) showHistogram();
}
