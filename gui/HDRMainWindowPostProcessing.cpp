// HDRMainWindow: the tone-mapping view's recalculation. The applied preset is calculated at the
// series' actual size for the central preview; a preset tile gets a small preview of its own.
// Every recalculation pauses the presets dock's tile-preview timer, since tiles and the applied
// preset share the post-processing work buffers.
#include <QAction>
#include <QCoreApplication>

#include "CDisplayPicture.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "HDRImagePreview.h"
#include "CPostProcessing.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPixmapCreator.h"
#include "HDRPresetTimerStopHelper.h"
#include "HDRProgressThread.h"

// Flags of a preset as this window uses them: m_bRecalcRequested forces the next recalculation,
// m_bParametersChanged reports a change of the stack or a panel (a full run clears it) and
// m_bDisplayUpdatePending marks a change that came from a panel of the post-processing dock.

namespace {

constexpr int kHistogramLabelWidth = 270, kHistogramLabelHeight = 160;

// Opens the post-processing categories of the live progress scope.
void openPostProcessingProgress()
{
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::OpenCategory(12, false);
    HDRProgressThread::OpenCategory(13, false);
    HDRProgressThread::AddMessage(5, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

// The small preview of a preset in a tile, from a w x h picture (the tile's own size: not a run the
// session knows).
void tilePreview(CPostProcessingBuffers& buffers, CPostProcessing* preset, QWidget* tile, CExposureSeries* series,
                 const unsigned short* buffer, int w, int h)
{
    if (!tile || !buffer) return;
    preset->SetAccordingExposureSeries(series);
    if (!buffers.Init(buffer, QSize(w, h), tile->size(), true)) return;
    preset->Process(buffers, series->m_uiWidth, series->m_uiHeight, true);
}

}  // namespace

void HDRMainWindow::runFullPostProcessing(CPostProcessing* preset)
{
    d->m_pSession->RunPostProcessing(preset, CDocumentSession::ERun::eFullSize);
}

void HDRMainWindow::showPostProcessingResult(CPostProcessing*, bool preview)
{
    const CPostProcessingBuffers& buffers = d->m_pSession->WorkBuffers();
    const unsigned short* buffer = buffers.Buffer(preview);
    const QSize size = buffers.Size(preview);
    const CDisplayPicture picture = CDisplayPicture::Colour(buffer, size.width(), size.height(), -1, -1);
    picture.TakeBorderColour();
    const QPixmap pixmap = HDRPixmapCreator::FromPicture(picture);
    if (!pixmap.isNull() && d->m_pImagePreview) d->m_pImagePreview->SetPixmap(pixmap);
    updateHistogramDisplay(nullptr, true, kHistogramLabelWidth, kHistogramLabelHeight, true);
}

void HDRMainWindow::updateCurrentPostProcessing() { recalcShownPreset(IsRealTimeMode()); }

void HDRMainWindow::recalcShownPreset(bool now)
{
    HDRPresetTimerStopHelper pause(d->m_pPresetPreviewTimer);
    CPostProcessing* preset = d->m_pSession->ShownPreset();
    int w = 0, h = 0;
    if (!preset || !series() || !GetActualHDRBuffer(&w, &h) || !d->m_pImagePreview) return;
    updateDockWidgets(ePOSTPROCESSING_DOCK);
    if (!now) {
        d->m_pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    if (preset->m_bParametersChanged || preset->m_bRecalcRequested) {
        HDRProgressThread progress(3, getProgressThreadDelay());
        openPostProcessingProgress();
        runFullPostProcessing(preset);
        showPostProcessingResult(preset, false);
    }
    UpdateCompareWindow();
    preset->m_bDisplayUpdatePending = false;
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, QWidget* tile, bool preview)
{
    HDRPresetTimerStopHelper pause(d->m_pPresetPreviewTimer);
    if (preset && series()) {
        int w = 0, h = 0;
        const unsigned short* buffer = nullptr;
        if (preview) {
            buffer = series()->m_pusPreviewBuffer;
            w = int(series()->m_uiPreviewWidth);
            h = int(series()->m_uiPreviewHeight);
        } else {
            buffer = GetActualHDRBuffer(&w, &h);
        }
        if (buffer) {
            if (preview || preset->m_bRecalcRequested)
                tilePreview(d->m_pSession->WorkBuffers(), preset, tile, series(), buffer, w, h);
            if (!preview || preset->m_bRecalcRequested) {
                if (preset != d->m_pSession->ShownPreset() || preset->m_bRecalcRequested)
                    d->m_pSession->RunPostProcessing(
                        preset, preview ? CDocumentSession::ERun::ePreview : CDocumentSession::ERun::eFullSize);
                showPostProcessingResult(preset, preview);
                d->m_pSession->SetShownPreset(preset);
            }
        }
        UpdateCompareWindow();
        if (!preview && d->m_pImagePreview && d->m_pImagePreview->m_bIsHistogram) {
            QPixmap pixmap;
            const CPostProcessingBuffers& buffers = d->m_pSession->WorkBuffers();
            CreatePixmap(pixmap, buffers.Buffer(false), buffers.Size(false).width(), buffers.Size(false).height());
            d->m_pImagePreview->SetPixmap(pixmap);
        }
        preset->m_bRecalcRequested = false;
    }
    ClearAllSelectedExposureDockStates();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, QWidget* tile)
{
    HDRPresetTimerStopHelper pause(d->m_pPresetPreviewTimer);
    updateDockWidgets(ePRESETS_DOCK);
    if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(false);
    if (!preset) return;
    HDRProgressThread progress(3, getProgressThreadDelay());
    openPostProcessingProgress();
    if (!IsRealTimeMode()) preset->m_bRecalcRequested = true;
    updatePostProcessing(preset, tile, false);
}

void HDRMainWindow::postProcessing()
{
    if (sender() == d->postProcessingAct && !d->postProcessingAct->isChecked()) {
        updateDockWidgets(ePRESETS_DOCK);
        d->postProcessingAct->setChecked(true);
        return;
    }
    endPaintMode();
    CEngineState::SetDisplayGammaHDRMode(false);
    const bool heatmap = CEngineState::HeatmapMode();
    if (d->m_pImagePreview) d->m_pImagePreview->EnableShowLimits();
    if (!IsRealTimeMode() && d->m_pExposureSeriesDock && !d->m_pExposureSeriesDock->isHidden()) refreshClicked();
    if (heatmap && series()) {
        bool merged = false;
        {
            HDRProgressThread progress(1, getProgressThreadDelay());
            series()->HasStateChanged(true);
            merged = d->m_pSession->Merge(true);
        }
        if (merged) updateExposureDisplay(false, true, false);
    }
    HDRProgressThread progress(3, getProgressThreadDelay());
    openPostProcessingProgress();
    if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(false);
    updateDockWidgets(ePRESETS_DOCK);
    UpdateCompareWindow();
}
