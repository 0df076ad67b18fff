// HDRMainWindow: the geometry commands of the open document (crop with the series crop window,
// rotation, flip, mirror, the alignment buttons) and the shared refresh after each of them.
#include <QCoreApplication>
#include <iostream>

#include "CCropBounds.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRProgressThread.h"
#include "ICropDialog.h"
#include "IWindowSettings.h"

namespace {

constexpr const char* kButtonStyle = "QPushButton{min-width:50px; min-height: 20px}";

// A slider value as the alignment reads it: as it is from 0.5 up, 0.2..0.5 below.
float alignmentSliderValue(float v) { return v >= 0.5f ? v : 0.6f * v + 0.2f; }

}  // namespace

int HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropData* data, int& left, int& right, int& top,
                                                  int& bottom) const
{
    const CExposureSeries* series = HDRMainWindow::series();
    if (!series) return CCropBounds::Calc(nullptr, 0, 0, left, right, top, bottom);
    return CCropBounds::Calc(data, int(series->m_uiWidth), int(series->m_uiHeight), left, right, top, bottom);
}

void HDRMainWindow::CropExposureSeriesFromCropData(const SCropData* data)
{
    CExposureSeries* series = HDRMainWindow::series();
    if (!data || !series) return;
    int left = 0, right = 0, top = 0, bottom = 0;
    const int bounds = CalcCropRectCoordsFromCropData(data, left, right, top, bottom);
    if (bounds == CCropBounds::kNoData) return;
    if (bounds == CCropBounds::kWidened) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eWarning;
        q.title = tr("Warnung");
        q.text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        if (q.text.contains(QLatin1String("%1"))) q.text = q.text.arg(CCropBounds::kMinimumSize);
        q.buttons = {tr("Ok")};
        q.styleSheet = QString::fromLatin1(kButtonStyle);
        d->m_pPrompt->Ask(q);
    }
    if (series->Resize(left, top, right, bottom, true) != 0) return;
    series->UpdateSynthetics();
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
        HDRProgressThread::AddMessage(24, 0.0f);
        HDRProgressThread::AddMessage(24, 0.01f);
        CropExposureSeriesFromCropData(&result.cropData);
        HDRProgressThread::AddMessage(24, 0.5f);
        HDRProgressThread::AddMessage(24, 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::transformDocument(int category, const char* title, const char* counter,
                                      void (CExposureSeries::*op)())
{
    if (d->postProcessingAct->isChecked()) pausePreviews();
    {
        HDRProgressThread scope(1, 0);
        if (scope.IsRefused()) return;
        HDRProgressThread::OpenCategory(quint32(category), false);
        HDRProgressThread::SetTitle(tr(title));
        HDRProgressThread::AddMessage(quint32(category), 0.01f);
        countUsage(counter);
        if (series() && series()->Count() > 0) (series()->*op)();
        HDRProgressThread::AddMessage(quint32(category), 0.5f);
        HDRProgressThread::AddMessage(quint32(category), 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::RotateLeft()
{
    if (refusedInFilterMode(0) || !series()) return;
    transformDocument(25, QT_TR_NOOP("Bilddaten werden gedreht"), "m_iRotateLeftClicked", &CExposureSeries::RotateLeft);
}

void HDRMainWindow::RotateRight()
{
    if (refusedInFilterMode(0) || !series()) return;
    transformDocument(25, QT_TR_NOOP("Bilddaten werden gedreht"), "m_iRotateRightClicked",
                      &CExposureSeries::RotateRight);
}

void HDRMainWindow::Flip()
{
    if (!series()) return;
    transformDocument(26, QT_TR_NOOP("Bilddaten werden gespiegelt"), "m_iVMirrorClicked", &CExposureSeries::Flip);
}

void HDRMainWindow::Mirror()
{
    if (!series()) return;
    transformDocument(26, QT_TR_NOOP("Bilddaten werden gespiegelt"), "m_iHMirrorClicked", &CExposureSeries::Mirror);
}

void HDRMainWindow::afterGeometryChange(bool merge, bool dockFlag)
{
    CExposureSeries* series = HDRMainWindow::series();
    if (!series) return;
    if (merge) {
        HDRProgressThread scope(1, quint32(getProgressThreadDelay()));
        if (scope.IsRefused()) return;
        series->HasStateChanged(true);
        d->m_pSession->Merge(true);
    }
    const bool mergeView = d->m_pExposureSeriesDock && d->m_pExposureSeriesDock->isVisible();
    updateExposureDisplay(true, mergeView, dockFlag);
    if (mergeView) return;
    updateCurrentPostProcessing();
    resumePreviews();
    if (d->m_pImagePreview) d->m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::geometryClicked()
{
    if (!series()) return;
    resetCropDialogs();
    afterGeometryChange(true);
}

void HDRMainWindow::alignDocument(const char* counter, bool shift, bool rotation, bool zoom)
{
    if (refusedInFilterMode(0)) return;
    CExposureSeries* series = HDRMainWindow::series();
    if (!series) return;
    if (d->postProcessingAct->isChecked()) pausePreviews();
    resetCropDialogs();
    countUsage(counter);
    {
        HDRProgressThread scope(2, QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"), 0);
        if (scope.IsRefused()) return;
        const SLoadOptions options = IWindowSettings::Get().LoadOptions();
        series->Align(1, shift, rotation, zoom, false, false, alignmentSliderValue(options.alignSearchRadius),
                      alignmentSliderValue(options.alignAccuracy), false, options.alignCurveType, false, nullptr);
        series->HasStateChanged(true);
        d->m_pSession->Merge(true);
    }
    afterGeometryChange(false);
}

void HDRMainWindow::alignScrollClicked() { alignDocument("m_iAlignScrollClicked", true, false, false); }

void HDRMainWindow::alignRotateClicked() { alignDocument("m_iAlignRotateClicked", false, true, false); }

void HDRMainWindow::alignZoomClicked() { alignDocument("m_iAlignZoomClicked", false, false, true); }

void HDRMainWindow::showLimitsClicked()
{
    if (!series()) return;
    afterGeometryChange(false, false);
}
