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
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRProgressThread.h"
#include "HDRSlider.h"
#include "ICropDialog.h"

// Holds the window's slots for the paint tools, for choosing a sibling program's version, and for
// saving and printing the result picture. The paint slots pass their action on to the paint tools
// and the preview. The version choice travels between the installed list, a combo box and the
// settings file, stored as text and not as an index. For a save, CResultSave runs the sequence and
// reaches the window through a small host object that exists only during the call.
void HDRMainWindow::endPaintMode()
{
    // trigger() runs the action's connected slots as a click would; setChecked(false) would not
    // emit triggered().
    if (d->editWeightMapsAct->isChecked()) d->editWeightMapsAct->trigger();
}

// sender() names the calling widget only while a signal runs this slot, so it has to be reached
// through a connection.
void HDRMainWindow::paintColorSelect() { d->m_pPaintTools->ChooseColour(sender()); }

void HDRMainWindow::paintToolToggled(QAction* tool)
{
    d->m_pPaintTools->ToolToggled(tool);
    // The checked state is read after ToolToggled, so a change made there to the action counts
    // here.
    d->m_pPaintTools->StartPainting(d->m_pImagePreview, tool->isChecked());
}

void HDRMainWindow::paintBrush() { paintToolToggled(d->paintBrushAct); }

void HDRMainWindow::paintSoften() { paintToolToggled(d->paintSoftenAct); }

void HDRMainWindow::paintFlat() { paintToolToggled(d->paintFlatAct); }

void HDRMainWindow::paintErase() { paintToolToggled(d->paintEraseAct); }

void HDRMainWindow::paintStamp() {}

void HDRMainWindow::paintSizePlusMinus()
{
    if (!d->m_pImagePreview) return;
    QAbstractSlider* slider = d->m_pImagePreview->BrushSizeSlider();
    // One step is about a 33rd of the slider's maximum. With maximum 100 it is 3.03: from 50, plus
    // gives 53.03 and sets 53, minus gives 46.97 and sets 47.
    const double step = 0.030303031 * slider->maximum();
    double v = slider->value();
    // Near the ends the value stops at the limit: at 2 with a step of 3.03 it becomes 0, not
    // -1.03.
    if (sender() == d->paintSizeMinusAct) v = std::max(0.0, v - step);
    if (sender() == d->paintSizePlusAct) v = std::min(static_cast<double>(slider->maximum()), v + step);
    // The cast cuts off the fraction, so adding a half first rounds a value of 0 or more to the
    // nearest step.
    slider->setValue(static_cast<int>(v + 0.5));
}

// Makes the five size actions exclusive: the one that sent the signal stays checked and the others
// go off. If the sender is none of them, all five end up unchecked.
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
    // Without a stored choice the box keeps its current entry, as it does when the stored text is
    // not in the list.
    if (selected.isEmpty()) return;
    // The search runs from the end, so of two entries with the same text the later one is chosen.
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
    // Qt reports -1 when a combo box has no current entry. The index is looked up in
    // m_slQuillonSeries and not in the box, so both must hold the same entries in the same order.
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
        // The host keeps a reference to the window and lives on this call's stack, so it must not
        // be used after saveResultImage returns. Being a local class, it has the same access to
        // the window as the method around it.
        explicit Host(HDRMainWindow& w) : m_w(w) {}
        // The preset tiles render on workers; the presets dock is not built yet, so there is nothing to stop.
        void StopPresetPreviews() override {}
        void RestartPresetPreviews() override {}
        void EndPaintMode() override { m_w.endPaintMode(); }
        void StoreOptimizerData() override {}
        bool PostProcessingDockVisible() const override
        {
            // isVisible() is also false for a dock whose parent is hidden, not only for one that
            // was closed itself.
            return m_w.d->m_pPostProcessingDockWidget && m_w.d->m_pPostProcessingDockWidget->isVisible();
        }
        bool MergeView() const override { return m_w.isMergeView(); }
        SCropResult ShowCropWindow() override
        {
            // Without a crop dialog the caller gets a default-constructed result, so SCropResult's
            // defaults decide how the save goes on.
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
            // The scope object stays alive while write() runs and ends with the return; the
            // writer's own result is passed on unchanged.
            HDRProgressThread scope(1, 0);
            HDRProgressThread::AddMessage(4, message, 0);
            HDRProgressThread::SetTitle(title);
            return write();
        }

    private:
        HDRMainWindow& m_w;
    } host(*this);
    // Handed over by address, so it is a named local that outlives the temporary CResultSave in
    // the next statement.
    const CCaptionRaster caption;
    return CResultSave(*d->m_pSession, *d->m_pPrompt, host, d->m_sSettingsPath, &caption).Save(fileName, sendTo);
}

void HDRMainWindow::printResultImage()
{
    // Starting at 0 keeps both sizes defined even if GetActualResultBuffer sets neither.
    int width = 0, height = 0;
    const unsigned short* picture = GetActualResultBuffer(&width, &height);
    CResultPrinter::Print(*d->m_pPrompt, picture, width, height);
}
