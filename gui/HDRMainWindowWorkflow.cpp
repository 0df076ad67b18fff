// HDRMainWindow: the document workflow, export and add-on slots the shell connects. The shell
// needs only a few of them to behave (the save question, the restore-point sweep, the paint tool
// bar's ties); the rest are filled when documents can be loaded and do nothing until then.
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QSlider>
#include <QToolBar>
#include <QUrl>
#include <iostream>

#include "CCaptionRaster.h"
#include "CComboBox.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CPlaceholderDock.h"
#include "CResultPrinter.h"
#include "CResultSave.h"
#include "CSiblingPrograms.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRProgressThread.h"
#include "HDRSlider.h"
#include "ICropDialog.h"

void HDRMainWindow::endPaintMode()
{
    if (d->editWeightMapsAct->isChecked()) d->editWeightMapsAct->trigger();
}

void HDRMainWindow::paintColorSelect()
{
    QObject* s = sender();
    for (QAction* a : {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct}) a->setChecked(a == s);
}

namespace {

// Brush, soften and flat share one rule: checking one unchecks the other tools and enables the
// stamp; unchecking it unchecks and disables the stamp.
void selectTool(QAction* chosen, QAction* const (&tools)[4], QAction* stamp)
{
    if (chosen->isChecked()) {
        for (QAction* t : tools)
            if (t != chosen) t->setChecked(false);
        stamp->setEnabled(true);
    } else {
        stamp->setChecked(false);
        stamp->setEnabled(false);
    }
}

// Weight painting in the image view: on with the checked tool's cursor (tools: brush, soften, flat,
// erase), the size factor 4 (0.99 s + 0.01) and opacity factor 1.9 o + 0.1 of the preview's brush
// sliders and the checked weight colours; off when on is not set or no tool is checked.
void startWeightmapPainting(HDRImagePreview* preview, bool on, QAction* const (&tools)[4], const QAction* stamp,
                            QAction* const (&colours)[3])
{
    if (!preview) return;
    const bool stamped = stamp->isChecked();
    const QCursor* cursor = nullptr;
    if (tools[0]->isChecked())
        cursor = stamped ? &HDRCursor::PaintStamp : &HDRCursor::Paint;
    else if (tools[1]->isChecked())
        cursor = stamped ? &HDRCursor::SmoothStamp : &HDRCursor::Smooth;
    else if (tools[2]->isChecked())
        cursor = stamped ? &HDRCursor::ClearStamp : &HDRCursor::Clear;
    else if (tools[3]->isChecked())
        cursor = &HDRCursor::DeGhost;
    if (!on || !cursor) {
        preview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    const auto level = [&colours](int c) { return colours[c]->isChecked() ? 255u : 0u; };
    preview->EnablePaintMode(true, *cursor, 4.0f * (0.99f * preview->GetBrushSliderValue() + 0.01f),
                             1.9f * preview->GetBrushOpacitySliderValue() + 0.1f, level(0), level(1), level(2));
}

}  // namespace

void HDRMainWindow::paintBrush()
{
    QAction* const tools[4] = {d->paintBrushAct, d->paintSoftenAct, d->paintFlatAct, d->paintEraseAct};
    QAction* const colours[3] = {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct};
    selectTool(d->paintBrushAct, tools, d->paintStampAct);
    startWeightmapPainting(d->m_pImagePreview, d->paintBrushAct->isChecked(), tools, d->paintStampAct, colours);
}

void HDRMainWindow::paintSoften()
{
    QAction* const tools[4] = {d->paintBrushAct, d->paintSoftenAct, d->paintFlatAct, d->paintEraseAct};
    QAction* const colours[3] = {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct};
    selectTool(d->paintSoftenAct, tools, d->paintStampAct);
    startWeightmapPainting(d->m_pImagePreview, d->paintSoftenAct->isChecked(), tools, d->paintStampAct, colours);
}

void HDRMainWindow::paintFlat()
{
    QAction* const tools[4] = {d->paintBrushAct, d->paintSoftenAct, d->paintFlatAct, d->paintEraseAct};
    QAction* const colours[3] = {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct};
    selectTool(d->paintFlatAct, tools, d->paintStampAct);
    startWeightmapPainting(d->m_pImagePreview, d->paintFlatAct->isChecked(), tools, d->paintStampAct, colours);
}

void HDRMainWindow::paintErase()
{
    QAction* const tools[4] = {d->paintBrushAct, d->paintSoftenAct, d->paintFlatAct, d->paintEraseAct};
    QAction* const colours[3] = {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct};
    if (d->paintEraseAct->isChecked()) {
        for (QAction* a : {d->paintBrushAct, d->paintSoftenAct, d->paintFlatAct, d->paintStampAct})
            a->setChecked(false);
        d->paintStampAct->setEnabled(false);
    }
    startWeightmapPainting(d->m_pImagePreview, d->paintEraseAct->isChecked(), tools, d->paintStampAct, colours);
}

void HDRMainWindow::paintStamp() {}

void HDRMainWindow::paintSizePlusMinus()
{
    if (!d->m_pImagePreview) return;
    QAbstractSlider* slider = d->m_pImagePreview->BrushSizeSlider();
    const double step = 0.030303031 * slider->maximum();
    double v = slider->value();
    if (sender() == d->paintSizeMinusAct) v = std::max(0.0, v - step);
    if (sender() == d->paintSizePlusAct) v = std::min(static_cast<double>(slider->maximum()), v + step);
    slider->setValue(static_cast<int>(v + 0.5));
}

void HDRMainWindow::paintSizeSelect()
{
    QObject* s = sender();
    for (QAction* a : {d->paintSizeSmallAct, d->paintSizeSmallMediumAct, d->paintSizeMediumAct,
                       d->paintSizeMediumLargeAct, d->paintSizeLargeAct})
        a->setChecked(a == s);
}

void HDRMainWindow::LoadSelectedQuillonVersionFromIni()
{
    if (!d->selectedQuillonComboBox) return;
    const QString selected = CSiblingPrograms::Selected(d->m_sSettingsPath);
    if (selected.isEmpty()) return;
    for (int i = d->selectedQuillonComboBox->count() - 1; i >= 0; --i)
        if (d->selectedQuillonComboBox->itemText(i) == selected) {
            d->selectedQuillonComboBox->setCurrentIndex(i);
            return;
        }
}

void HDRMainWindow::SaveSelectedQuillonVersionToIni(const QString& text)
{
    CSiblingPrograms::SetSelected(d->m_sSettingsPath, text);
}

void HDRMainWindow::SelectedQuillonComboBoxChanged(int index)
{
    if (index >= 0 && index < d->m_slQuillonSeries.size()) SaveSelectedQuillonVersionToIni(d->m_slQuillonSeries[index]);
}

void HDRMainWindow::LoadAllQuillonSeriesIniInformation()
{
    d->m_slQuillonSeries = CSiblingPrograms::Installed(d->m_sHomePath);
}

// Filled when documents can be loaded, exported and handed over.
void HDRMainWindow::showHeatmapClicked() {}
void HDRMainWindow::alignDetailClicked() {}
void HDRMainWindow::alignMikroClicked() {}
void HDRMainWindow::weightSliderUpdated() {}
void HDRMainWindow::brushOpacitySliderUpdated() {}
void HDRMainWindow::brushSliderUpdated() {}
void HDRMainWindow::sendResultImageTo() {}
void HDRMainWindow::sendResultImageToNo1() {}
void HDRMainWindow::sendResultImageToNo2() {}
void HDRMainWindow::sendResultImageToNo3() {}
void HDRMainWindow::sendResultImageToNo4() {}
void HDRMainWindow::sendResultImageToQuillon() {}
void HDRMainWindow::importAddonClicked() {}
void HDRMainWindow::removeAddonClicked() {}
void HDRMainWindow::infoAddonClicked() {}
void HDRMainWindow::AddonCleanupFiles() {}
void HDRMainWindow::AddonLoadAllInformation() {}

bool HDRMainWindow::saveResultImage(const QString& fileName, bool sendTo)
{
    // The window's side of a save: docks, crop window, preview mode, remembered folder and progress.
    class Host : public CResultSave::IHost {
    public:
        explicit Host(HDRMainWindow& w) : m_w(w) {}
        // The preset tiles render on workers; the presets dock is not built yet, so there is nothing to stop.
        void StopPresetPreviews() override {}
        void RestartPresetPreviews() override {}
        void EndPaintMode() override { m_w.endPaintMode(); }
        void StoreOptimizerData() override {}
        bool PostProcessingDockVisible() const override
        {
            return m_w.d->m_pPostProcessingDockWidget && m_w.d->m_pPostProcessingDockWidget->isVisible();
        }
        bool MergeView() const override { return m_w.isMergeView(); }
        SCropResult ShowCropWindow() override
        {
            return m_w.d->m_pCropDialog ? m_w.d->m_pCropDialog->Show() : SCropResult{};
        }
        void TogglePreviewMode() override
        {
            if (m_w.d->m_pImagePreview) m_w.d->m_pImagePreview->TogglePreviewMode();
        }
        // Without a results folder (the only case asked), the remembered folder or the pictures folder.
        QString RememberedFolder() const override { return m_w.lastDialogFolder(COptionsStore::ePATH_RESULTS); }
        void RememberFolderOf(const QString& file) override
        {
            m_w.pathToFolderSettings(file, QStringLiteral("lastDialogPath"), true);
        }
        void CountSaved() override { m_w.countUsage("m_iImagesSaved"); }
        QString ImportApplication() const override { return m_w.d->m_sImportApplication; }
        bool WithProgress(const QString& title, const QString& message, const std::function<bool()>& write) override
        {
            HDRProgressThread scope(1, 0);
            HDRProgressThread::AddMessage(4, message, 0);
            HDRProgressThread::SetTitle(title);
            return write();
        }

    private:
        HDRMainWindow& m_w;
    } host(*this);
    const CCaptionRaster caption;
    return CResultSave(*d->m_pSession, *d->m_pPrompt, host, d->m_sSettingsPath, &caption).Save(fileName, sendTo);
}

void HDRMainWindow::printResultImage()
{
    int width = 0, height = 0;
    const unsigned short* picture = GetActualResultBuffer(&width, &height);
    CResultPrinter::Print(*d->m_pPrompt, picture, width, height);
}
