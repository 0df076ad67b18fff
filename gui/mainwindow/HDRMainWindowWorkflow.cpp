// HDRMainWindow: the document workflow, export and add-on slots the shell connects. The shell
// needs only a few of them to behave (the save question, the restore-point sweep, the paint tool
// bar's ties); the rest are filled when documents can be loaded and do nothing until then.
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QSlider>
#include <QToolBar>
#include <QUrl>
#include <iostream>

#include "CAddonRegistry.h"
#include "CCaptionRaster.h"
#include "CComboBox.h"
#include "CDepthMapPicture.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CPlaceholderDock.h"
#include "CResultPrinter.h"
#include "CResultSave.h"
#include "CSendTo.h"
#include "CSiblingPrograms.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"
#include "HDRProgressThread.h"
#include "HDRSlider.h"
#include "ICropDialog.h"

void HDRMainWindow::endPaintMode()
{
    if (d->editWeightMapsAct->isChecked()) d->editWeightMapsAct->trigger();
}

void HDRMainWindow::paintColorSelect() { d->m_pPaintTools->ChooseColour(sender()); }

void HDRMainWindow::paintToolToggled(QAction* tool)
{
    d->m_pPaintTools->ToolToggled(tool);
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

// The add-on commands and start-up steps are the session's add-on registry's; the slot table is read once,
// so an import or a removal takes effect at the next start.
void HDRMainWindow::importAddonClicked() { d->m_pSession->Addons().ImportCommand(addonImportFolder()); }
void HDRMainWindow::removeAddonClicked() { d->m_pSession->Addons().RemoveCommand(); }
void HDRMainWindow::infoAddonClicked() { d->m_pSession->Addons().InfoCommand(); }
void HDRMainWindow::AddonCleanupFiles() { d->m_pSession->Addons().AddonCleanupFiles(); }
void HDRMainWindow::AddonLoadAllInformation() { d->m_pSession->Addons().AddonLoadAllInformation(); }
bool HDRMainWindow::AddonImport(const QString& path) { return d->m_pSession->Addons().AddonImport(path); }

// The results folder when one is set, else the remembered dialog folder ("lastDialogPath"), else the
// pictures folder; the chosen folder is not remembered.
QString HDRMainWindow::addonImportFolder() const { return lastDialogFolder(COptionsStore::ePATH_RESULTS); }

bool HDRMainWindow::saveResultImage(const QString& fileName, bool sendTo)
{
    // The window's side of a save: docks, crop window, preview mode, remembered folder and progress.
    class Host : public CResultSave::IHost {
    public:
        explicit Host(HDRMainWindow& w) : m_w(w) {}
        // The preset tiles render on workers while the tone-mapping stage is shown.
        void StopPresetPreviews() override
        {
            if (m_w.d->postProcessingAct->isChecked() && m_w.d->m_pPresetsDockWidget)
                m_w.d->m_pPresetsDockWidget->StopAllPreviews();
        }
        void RestartPresetPreviews() override
        {
            if (m_w.d->postProcessingAct->isChecked() && m_w.d->m_pPresetsDockWidget)
                m_w.d->m_pPresetsDockWidget->CreateAllPreviews(true);
        }
        void EndPaintMode() override { m_w.endPaintMode(); }
        void StoreOptimizerData() override
        {
            if (m_w.d->m_pPostProcessingDockWidget) m_w.d->m_pPostProcessingDockWidget->OptimizerDataToSettings();
        }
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
        QString ImportApplication() const override { return m_w.ImportApplication(); }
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

void HDRMainWindow::saveResultImageAndSendTo(const QString& program, bool sourceFolder, const QString& extension)
{
    CExposureSeries* document = series();
    if (!document) return;
    const COptionsStore& options = d->m_pSession->Options();
    const CHandOverState& handOver = d->m_pSession->HandOver();
    const CSendTo::STarget target =
        handOver.ExportTarget(*document, {sourceFolder, options.m_sExportPrefix, options.m_sExportSuffix}, extension,
                              QDateTime::currentDateTime());
    if (target.write) saveResultImage(target.path, true);
    if (target.path.isEmpty() && !handOver.FilterMode()) {
        // A target outside its folder was refused: nothing was written, so nothing is opened.
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eWarning;
        q.title = tr("Warnung");
        const QString name = handOver.MergedName(document, false);
        q.text = tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(name.isEmpty() ? tr("MyImage") : name);
        q.buttons = {tr("Ok")};
        d->m_pPrompt->Ask(q);
        return;
    }
    const QString file = CSendTo::SentFile(target.path);
    countUsage("m_iImagesExported");
    if (handOver.FilterMode()) {
        // The waiting plug-in reads the file back once the program has ended; the project is not offered.
        CEngineState::SetAskForSaveProject(false);
        exit();
        return;
    }
    startExternalProgram(program, {file});
}

void HDRMainWindow::SendToImportApplication()
{
    const CHandOverState& handOver = d->m_pSession->HandOver();
    const int slot = handOver.HostSlot();
    if (slot < 0) return;
    // The full-size result goes back without the preview question.
    const bool preview = COptions::getInstance()->m_bPreviewBuffer;
    if (preview && d->m_pImagePreview) d->m_pImagePreview->TogglePreviewMode();
    COptionsStore& options = d->m_pSession->Options();
    options.SetExternalCheckboxByIndex(unsigned(slot));
    const QString program = options.GetExternal(COptionsStore::EExternals(slot));
    const CHandOverState::ESendBack send = handOver.SendBack(program);
    if (send == CHandOverState::ESendBack::eExample) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eInformation;
        q.title = tr("Export nicht möglich");
        q.text = tr("Beispielprojekte können nicht exportiert werden.");
        q.buttons = {tr("Ok")};
        q.styleSheet = QStringLiteral("QPushButton {min-width:60px; min-height: 25px}");
        d->m_pPrompt->Ask(q);
    } else if (send == CHandOverState::ESendBack::eSend) {
        saveResultImageAndSendTo(program, options.m_bUseOriginalPath, CSendTo::Extension(options.m_iSaveFormat));
    }
    if (d->m_pImagePreview && COptions::getInstance()->m_bPreviewBuffer != preview)
        d->m_pImagePreview->TogglePreviewMode();
}

void HDRMainWindow::startExternalProgram(const QString& program, const QStringList& files)
{
    QProcess::startDetached(QDir::toNativeSeparators(program), files);
}

void HDRMainWindow::SaveDepthMap()
{
    // The merge fills no depth map in this program (its panel stays hidden): without one nothing is asked.
    CExposureSeries* document = series();
    if (!document || !document->m_pusDepthMap || document->m_iDepthMapWidth < 1 || document->m_iDepthMapHeight < 1)
        return;
    QString base = d->m_pSession->HandOver().MergedName(document, false);
    if (base.isEmpty()) base = tr("MyImage");
    QString filter = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString proposal = lastDialogFolder(COptionsStore::ePATH_RESULTS) + "/" + base + "_depthmap";
    const QString file = rememberingFileDialog(
        COptionsStore::ePATH_RESULTS, QString(), proposal, true, tr("Tiefenkarte speichern"),
        QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"), &filter);
    if (file.isEmpty()) return;
    HDRProgressThread scope(1, 0);
    HDRProgressThread::AddMessage(4, tr("Tiefenkarte wird gespeichert"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tiefenkarte speichern"));
    HDRProgressThread::AddMessage(4, 0.0f);
    std::vector<unsigned short> grey;
    if (CDepthMapPicture::Grey(*document, grey))
        SaveImageFile(file, grey.data(), 100, false, document->m_iDepthMapWidth, document->m_iDepthMapHeight, base,
                      nullptr);
    else
        HDRProgressThread::AddMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    HDRProgressThread::AddMessage(4, 1.0f);
}
