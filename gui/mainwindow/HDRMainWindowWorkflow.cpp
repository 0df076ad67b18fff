// HDRMainWindow: the document workflow, export and add-on slots the shell connects. The shell
// needs only a few of them to behave (the save question, the restore-point sweep, the paint tool
// bar's ties); the rest are filled when documents can be loaded and do nothing until then.
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QSlider>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <iostream>

#include "CAddonRegistry.h"
#include "CAnimationExport.h"
#include "CCaptionRaster.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CProgramLauncher.h"
#include "CResultPrinter.h"
#include "CResultSave.h"
#include "CSendTo.h"
#include "CSiblingPrograms.h"
#include "CVrmlScene.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDROptionsWindow.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"
#include "HDRProgressThread.h"
#include "HDRSlider.h"
#include "ICropDialog.h"
#include "Platform.h"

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

// The stamp and the brush sliders change the cursor and the size and opacity the view paints with.
void HDRMainWindow::paintStamp() { d->m_pPaintTools->StartPainting(d->m_pImagePreview, d->m_pSession->WeightView()); }

void HDRMainWindow::paintSizePlusMinus()
{
    if (!d->m_pImagePreview) return;
    QAbstractSlider* slider = d->m_pImagePreview->BrushSizeSlider();
    const double step = 0.030303031 * slider->maximum();
    double v = slider->value();
    if (sender() == d->paintSizeMinusAct) v = std::max(0.0, v - step);
    if (sender() == d->paintSizePlusAct) v = std::min(static_cast<double>(slider->maximum()), v + step);
    slider->setValue(static_cast<int>(v + 0.5));
    d->m_pPaintTools->StartPainting(d->m_pImagePreview, d->m_pSession->WeightView());
}

void HDRMainWindow::paintSizeSelect()
{
    QObject* s = sender();
    for (QAction* a : {d->paintSizeSmallAct, d->paintSizeSmallMediumAct, d->paintSizeMediumAct,
                       d->paintSizeMediumLargeAct, d->paintSizeLargeAct})
        a->setChecked(a == s);
    d->m_pPaintTools->StartPainting(d->m_pImagePreview, d->m_pSession->WeightView());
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
    d->m_slQuillonSeries.clear();
    d->m_slQuillonApplications.clear();
    for (const CSiblingPrograms::SProgram& p : CSiblingPrograms::Installed(d->m_sHomePath)) {
        d->m_slQuillonSeries << p.name;
        d->m_slQuillonApplications << p.application;
    }
}

// Filled when documents can be loaded, exported and handed over.
void HDRMainWindow::showHeatmapClicked() {}
// No alignment is tied to it, and its usage counter (m_iAlignMikroDetailClicked) never changes.
void HDRMainWindow::alignMikroClicked() {}

// The weight view shows the blend of the weight colours the slider asks for.
void HDRMainWindow::weightSliderUpdated()
{
    if (d->m_pSession->WeightView()) showResultImage();
}

void HDRMainWindow::brushOpacitySliderUpdated() { paintStamp(); }
void HDRMainWindow::brushSliderUpdated() { paintStamp(); }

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
    // The save may recalculate the result at full size and then at preview size again, with the settings as
    // they are: that is no change of the project, which stays saved (and its change count as it was).
    const bool unsaved = d->saveProjectAct->isEnabled();
    const int changes = d->m_iChangeCount;
    const CCaptionRaster caption;
    const bool written =
        CResultSave(*d->m_pSession, *d->m_pPrompt, host, d->m_sSettingsPath, &caption).Save(fileName, sendTo);
    if (!unsaved && d->saveProjectAct->isEnabled()) {
        d->saveProjectAct->setEnabled(false);
        d->m_iChangeCount = changes;
        updateWindowTitle();
    }
    return written;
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
    if (!target.write) {
        // Nothing was written, so nothing is opened, and in filter mode the program stays open: the
        // plug-in would read no result.
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eWarning;
        q.title = tr("Warnung");
        q.buttons = {tr("Ok")};
        if (target.refusal == CSendTo::ERefusal::eExportFolder) {
            q.text = tr("Der Exportordner \"%1\" ist kein privater Ordner dieses Benutzers. Es wurde nichts "
                        "gespeichert.")
                         .arg(QDir::toNativeSeparators(target.folder));
        } else if (target.refusal == CSendTo::ERefusal::eNoExportFolder) {
            q.text =
                tr("Die Übergabedatei nennt keinen Exportordner: das Ergebnisbild kann nicht zurückgegeben "
                   "werden.");
        } else {
            const QString name = handOver.MergedName(document, false);
            q.text = tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(name.isEmpty() ? tr("MyImage") : name);
        }
        d->m_pPrompt->Ask(q);
        return;
    }
    // A failed write is reported by the writer; the target program gets no file that is not there, and in
    // filter mode the program stays open with the result.
    if (!saveResultImage(target.path, true)) return;
    const QString file = CSendTo::SentFile(target.path);
    countUsage("m_iImagesExported");
    if (handOver.FilterMode()) {
        // The waiting plug-in reads the file back once the program has ended; the project is not offered.
        CEngineState::SetAskForSaveProject(false);
        exit();
        return;
    }
    startExternalProgram(QDir::toNativeSeparators(program), {file});
}

bool HDRMainWindow::exportRefusedForExample()
{
    if (!d->m_pSession->HandOver().ExampleProject()) return false;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eInformation;
    q.title = tr("Export nicht möglich");
    q.text = tr("Beispielprojekte können nicht exportiert werden.");
    q.buttons = {tr("Ok")};
    q.styleSheet = QStringLiteral("QPushButton {min-width:60px; min-height: 25px}");
    d->m_pPrompt->Ask(q);
    return true;
}

QString HDRMainWindow::chosenEditor(bool chooseWhenEmpty)
{
    COptionsStore& options = d->m_pSession->Options();
    const auto slot = COptionsStore::EExternals(options.m_iExternal);
    if (!options.GetExternal(slot).isEmpty() || !chooseWhenEmpty) return options.GetExternal(slot);
    // No editor in the chosen slot yet: the options' program chooser for it first, the choice applied.
    if (auto* window = qobject_cast<HDROptionsWindow*>(d->m_pOptionsWindow)) {
        window->selectExternalClicked();
        window->applyClicked();
    }
    return options.GetExternal(slot);
}

void HDRMainWindow::sendResultImageTo()
{
    if (exportRefusedForExample()) return;
    const bool filterMode = d->m_pSession->HandOver().FilterMode();
    const QString program = chosenEditor(!filterMode);
    if (program.isEmpty() && !filterMode) return;
    const COptionsStore& options = d->m_pSession->Options();
    saveResultImageAndSendTo(program, options.m_bUseOriginalPath, CSendTo::Extension(options.m_iSaveFormat));
}

void HDRMainWindow::sendResultImageToNo1()
{
    d->m_pSession->Options().SetExternalCheckboxByIndex(COptionsStore::eEXTERNAL_EDITOR);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo2()
{
    d->m_pSession->Options().SetExternalCheckboxByIndex(COptionsStore::eEXTERNAL_EDITOR_CS6);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo3()
{
    d->m_pSession->Options().SetExternalCheckboxByIndex(COptionsStore::eEXTERNAL_EDITOR_LR4);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo4()
{
    d->m_pSession->Options().SetExternalCheckboxByIndex(COptionsStore::eEXTERNAL_EDITOR_ELE11);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo1Action() { sendResultImageToNo1(); }

void HDRMainWindow::sendResultImageToNo2Action() { sendResultImageToNo2(); }

void HDRMainWindow::sendResultImageToNo3Action() { sendResultImageToNo3(); }

void HDRMainWindow::sendResultImageToNo4Action() { sendResultImageToNo4(); }

void HDRMainWindow::sendResultImageToQuillon()
{
    if (exportRefusedForExample()) return;
    if (!d->selectedQuillonComboBox) return;
    const int index = d->selectedQuillonComboBox->currentIndex();
    if (index < 0 || index >= d->m_slQuillonApplications.size()) return;
    // The program file that was checked at start-up is the one started, and only while it still is an
    // executable file: nothing is written for a program that is gone.
    const QString program = d->m_slQuillonApplications[index];
    if (!CSiblingPrograms::IsProgramFile(program)) {
        warnNotStarted(program);
        return;
    }
    const COptionsStore& options = d->m_pSession->Options();
    saveResultImageAndSendTo(program, options.m_bUseOriginalPath, CSendTo::Extension(options.m_iSaveFormat));
}

void HDRMainWindow::SendToImportApplication()
{
    const int slot = d->m_pSession->HandOver().HostSlot();
    if (slot < 0) return;
    // The full-size result goes back without the preview question.
    const bool preview = COptions::getInstance()->m_bPreviewBuffer;
    if (preview && d->m_pImagePreview) d->m_pImagePreview->TogglePreviewMode();
    if (slot == COptionsStore::eEXTERNAL_EDITOR_CS6)
        sendResultImageToNo2();
    else if (slot == COptionsStore::eEXTERNAL_EDITOR_LR4)
        sendResultImageToNo3();
    else
        sendResultImageToNo4();
    if (d->m_pImagePreview && COptions::getInstance()->m_bPreviewBuffer != preview)
        d->m_pImagePreview->TogglePreviewMode();
}

void HDRMainWindow::SetProgramLauncher(IProgramLauncher* launcher) { d->m_pLauncher = launcher; }

void HDRMainWindow::warnNotStarted(const QString& program)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = tr("Warnung");
    q.text = program + QStringLiteral(": ") + tr("App konnte nicht gestartet werden.");
    q.buttons = {tr("Ok")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    d->m_pPrompt->Ask(q);
}

IProgramLauncher& HDRMainWindow::programLauncher()
{
    if (d->m_pLauncher) return *d->m_pLauncher;
    if (!d->m_pOwnLauncher) d->m_pOwnLauncher = std::make_unique<CProgramLauncher>();
    return *d->m_pOwnLauncher;
}

bool HDRMainWindow::startExternalProgram(const QString& program, const QStringList& files)
{
    const bool started = programLauncher().StartDetached(program, files);
    if (!started) warnNotStarted(program);
    return started;
}

void HDRMainWindow::ExportVrml(float density, float sceneWidth, float reliefDepth, int backMode, bool pillow,
                               float thickness)
{
    const CVrmlScene::SContext context{*d->m_pSession,
                                       *d->m_pPrompt,
                                       programLauncher(),
                                       d->m_pHDRStatistic.get(),
                                       isMergeView(),
                                       lastDialogFolder(COptionsStore::ePATH_RESULTS),
                                       QDateTime::currentDateTime()};
    CVrmlScene::Export(context, {density, sceneWidth, reliefDepth, backMode, pillow, thickness});
}

namespace {

// The window's side of the animations: crop window, start folder, usage counters, progress and the desktop's
// default application.
class AnimationHost : public CAnimationExport::IHost {
public:
    AnimationHost(std::function<QString()> startFolder, std::function<SCropResult()> crop,
                  std::function<void(const QString&)> count, std::function<bool(const QString&)> open)
        : m_startFolder(std::move(startFolder)), m_crop(std::move(crop)), m_count(std::move(count)),
          m_open(std::move(open))
    {}
    QString StartFolder() const override { return m_startFolder(); }
    SCropResult ShowCropWindow() override { return m_crop(); }
    void CountUsage(const QString& key) override { m_count(key); }
    void WithProgress(const QString& title, const std::function<void()>& work) override
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(CAnimationExport::kProgressCategory, false);
        HDRProgressThread::SetTitle(title);
        work();
    }
    bool Open(const QString& file) override { return m_open(file); }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }

private:
    std::function<QString()> m_startFolder;
    std::function<SCropResult()> m_crop;
    std::function<void(const QString&)> m_count;
    std::function<bool(const QString&)> m_open;
};

}  // namespace

void HDRMainWindow::CalcWebAnim(bool copyMetadata, int quality, int frameWidth, const QString& author,
                                const QString& title)
{
    runAnimation(true, copyMetadata, quality, frameWidth, author, title);
}

void HDRMainWindow::CalcVideoAnim(bool copyMetadata, int quality, int frameWidth, const QString& author,
                                  const QString& title)
{
    runAnimation(false, copyMetadata, quality, frameWidth, author, title);
}

void HDRMainWindow::runAnimation(bool web, bool copyMetadata, int quality, int frameWidth, const QString& author,
                                 const QString& title)
{
    // Without a series there is nothing to animate: nothing is asked.
    if (!series()) return;
    AnimationHost host([this] { return lastDialogFolder(COptionsStore::ePATH_RESULTS); },
                       [this] { return d->m_pCropDialog ? d->m_pCropDialog->Show() : SCropResult{}; },
                       [this](const QString& key) { countUsage(key.toLatin1().constData()); },
                       [this](const QString& file) {
                           return startExternalProgram(QString::fromLatin1(Platform::kOpenWithDesktopProgram),
                                                       {file});
                       });
    const CCaptionRaster caption;
    CAnimationExport exporter(*d->m_pSession, *d->m_pPrompt, host, &caption);
    const CAnimationExport::SRequest request{copyMetadata, quality, frameWidth, author, title};
    if (web)
        exporter.Web(request);
    else
        exporter.Video(request);
}
