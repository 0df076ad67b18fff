// HDRMainWindow: the tone-mapping view's recalculation. The applied preset is calculated at the
// series' actual size for the central preview; a preset tile gets a small preview of its own.
// Every recalculation pauses the presets dock's tile-preview timer, since tiles and the applied
// preset share the post-processing work buffers.
#include <QAction>
#include <QCoreApplication>
#include <functional>

#include "CDisplayPicture.h"
#include "CEngineState.h"
#include "CExposureLabel.h"
#include "CExposureSeries.h"
#include "HDRImagePreview.h"
#include "CPostProcessing.h"
#include "CRunProgress.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPixmapCreator.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetTimerStopHelper.h"
#include "HDRPresetsDockWidget.h"
#include "HDRProgressThread.h"

// Flags of a preset as this window uses them: m_bRecalcRequested forces the next recalculation,
// m_bParametersChanged reports a change of the stack or a panel (a full run clears it) and
// m_bDisplayUpdatePending marks a change that came from a panel of the post-processing dock.

namespace {

// The applied preset is the one the post-processing dock edits: its stack shows from the moment it
// is applied, however it was chosen (a tile click, the previews' start after a load or an open).
// again: the stack is built anew also when the dock edits the preset already (a tile click, which
// may follow a reload of the preset from its file); otherwise it keeps its selected row.
void editInDock(HDRPostProcessingDockWidget* dock, CPostProcessing* preset, bool again)
{
    if (dock && preset && (again || dock->CurrentPostProcessing() != preset)) dock->SetCurrentPostProcessing(preset);
}

}  // namespace

void HDRMainWindow::showPostProcessingResult(CPostProcessing*, bool preview)
{
    const CPostProcessingBuffers& buffers = d->m_pSession->WorkBuffers();
    const unsigned short* buffer = buffers.Buffer(preview);
    const QSize size = buffers.Size(preview);
    const CDisplayPicture picture = CDisplayPicture::Colour(buffer, size.width(), size.height(), -1, -1);
    picture.TakeBorderColour();
    const QPixmap pixmap = HDRPixmapCreator::FromPicture(picture);
    if (!pixmap.isNull() && d->m_pImagePreview) d->m_pImagePreview->SetPixmap(pixmap);
}

void HDRMainWindow::updateCurrentPostProcessing() { recalcShownPreset(IsRealTimeMode()); }

void HDRMainWindow::recalcShownPreset(bool now)
{
    HDRPresetTimerStopHelper pause(d->m_pPresetPreviewTimer);
    CPostProcessing* preset = d->m_pSession->ShownPreset();
    int w = 0, h = 0;
    if (!preset || !series() || !GetActualHDRBuffer(&w, &h) || !d->m_pImagePreview) return;
    updateDockWidgets(ePOSTPROCESSING_DOCK);
    // An edit of the stack or of an operator's parameters (not a panel's setting, which is the
    // document's) makes the preset differ from its file: its tile offers reload and save, and a
    // project keeps a copy of it.
    if (preset->m_bParametersChanged && !preset->m_bDisplayUpdatePending && d->m_pPresetsDockWidget)
        d->m_pPresetsDockWidget->MarkPresetChanged(preset);
    preset->m_bDisplayUpdatePending = false;
    if (!now) {
        d->m_pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    if (d->m_pSession->RunShownPreset() != CDocumentSession::ERunEnd::eSkipped) showPostProcessingResult(preset, false);
    // The request is answered: left set, the next start of the tile previews would take the preset's preview
    // for the shown result and leave the central view on an older picture.
    preset->m_bRecalcRequested = false;
    if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
}

namespace {

// A preset tile's preview is computed at the size of its picture label, not of the whole tile with its
// buttons and frame.
QSize tilePreviewSize(QWidget* tile)
{
    if (auto* box = qobject_cast<HDRPresetGroupBox*>(tile)) return box->PreviewLabel()->size();
    return tile ? tile->size() : QSize();
}

// A tile's label takes its preview as soon as it is computed: the result run that may follow uses the
// same preview work buffer at the series' preview size.
std::function<void()> showTilePreview(QWidget* tile)
{
    auto* box = qobject_cast<HDRPresetGroupBox*>(tile);
    if (!box) return {};
    return [box] { box->UpdateLabelPixmap(); };
}

}  // namespace

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, QWidget* tile, bool preview)
{
    HDRPresetTimerStopHelper pause(d->m_pPresetPreviewTimer);
    if (preset && series()) {
        if (!preview || preset->m_bRecalcRequested) editInDock(d->m_pPostProcessingDockWidget, preset, false);
        const auto run = preview ? CDocumentSession::ERun::ePreview : CDocumentSession::ERun::eFullSize;
        showAppliedPreset(preset, preview,
                          d->m_pSession->ApplyPreset(preset, run, tilePreviewSize(tile), showTilePreview(tile)));
    }
    ClearAllSelectedExposureDockStates();
}

void HDRMainWindow::showAppliedPreset(CPostProcessing* preset, bool preview, bool shown)
{
    if (shown) showPostProcessingResult(preset, preview);
    if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
    if (!preview && d->m_pImagePreview && d->m_pImagePreview->m_bIsHistogram) {
        QPixmap pixmap;
        const CPostProcessingBuffers& buffers = d->m_pSession->WorkBuffers();
        CreatePixmap(pixmap, buffers.Buffer(false), buffers.Size(false).width(), buffers.Size(false).height());
        d->m_pImagePreview->SetPixmap(pixmap);
    }
    preset->m_bRecalcRequested = false;
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, QWidget* tile)
{
    HDRPresetTimerStopHelper pause(d->m_pPresetPreviewTimer);
    updateDockWidgets(ePRESETS_DOCK);
    if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(false);
    if (!preset) return;
    editInDock(d->m_pPostProcessingDockWidget, preset, true);
    if (!IsRealTimeMode()) preset->m_bRecalcRequested = true;
    if (series()) {
        const auto end = d->m_pSession->RunApplyPreset(preset, tilePreviewSize(tile), showTilePreview(tile));
        showAppliedPreset(preset, false, end == CDocumentSession::ERunEnd::eDone);
    }
    ClearAllSelectedExposureDockStates();
}

void HDRMainWindow::connectPresetsDock()
{
    HDRPresetsDockWidget* dock = d->m_pPresetsDockWidget;
    d->m_pPresetPreviewTimer = &dock->PreviewTimer();
    using Current = void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*);
    using Preview = void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*, bool);
    connect(dock, static_cast<Current>(&HDRPresetsDockWidget::updatePostProcessing), this,
            [this, dock](CPostProcessing* preset, HDRPresetGroupBox* tile) {
                updatePostProcessing(preset, tile);
                dock->resetCalculatedStates();
                if (tile) tile->m_bCurrentPreset = true;
            });
    connect(dock, static_cast<Preview>(&HDRPresetsDockWidget::updatePostProcessing), this,
            [this, dock](CPostProcessing* preset, HDRPresetGroupBox* tile, bool preview) {
                updatePostProcessing(preset, tile, preview);
                if (preview || !tile) return;
                dock->resetCalculatedStates();
                tile->m_bCurrentPreset = true;
            });
    connect(dock, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    dock->SetRememberedFolderSource([this] { return rememberedDialogFolder(); });
    CPresetGallery::SHooks gallery;
    gallery.togglePreviewMode = [this] {
        if (d->m_pImagePreview) d->m_pImagePreview->TogglePreviewMode();
    };
    gallery.rememberedFolder = [this] { return rememberedDialogFolder(); };
    dock->SetGalleryHooks(std::move(gallery));
    connect(dock, &HDRPresetsDockWidget::shopClicked, this, &HDRMainWindow::homepage);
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
    if (heatmap && series() && d->m_pSession->RunRemerge(true, false) == CDocumentSession::ERunEnd::eDone)
        updateExposureDisplay(false, true, false);
    HDRProgressThread progress(3, getProgressThreadDelay());
    CRunProgress::OpenPostProcessingCategories();
    if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(false);
    updateDockWidgets(ePRESETS_DOCK);
    if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
    d->m_pPresetsDockWidget->CreateAllPreviews(true);  // the tiles show the new result
}
