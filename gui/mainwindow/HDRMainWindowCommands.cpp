// HDRMainWindow: the project commands: the start page (new project), open, the example projects,
// save, save as and the question whether to save the open document before it is discarded.
#include <QFileInfo>
#include <iostream>

#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "CProjectQuestions.h"
#include "CWindowRegistry.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "IWindowSettings.h"
#include "Platform.h"

QString HDRMainWindow::ExamplesFolder() const { return dataFolder() + "/examples/hdr/"; }

void HDRMainWindow::newProjectFromAction()
{
    if (refusedInFilterMode(1)) return;
    newProject();
}

bool HDRMainWindow::newProject()
{
    const double start = CEngineState::Now();
    d->m_pWindows->CloseForNewDocument();
    if (d->showFullscreenAct->isChecked()) d->showFullscreenAct->trigger();
    if (!series()) return true;

    IWindowSettings::Get().SetLuminanceRGBBySliderValues();
    CEngineState::SetDisplayGammaHDRMode(false);
    endPaintMode();
    if (CEngineState::AskForSaveProject() && d->saveProjectAct->isEnabled() && askToSaveProject(true) == -1)
        return false;

    d->m_pSession->HandOver().Clear();
    SetImportApplication(QStringLiteral("none"), QString());
    // The windows drop what they keep of the document and take the options' automatic resets while
    // it still lives; nothing may point into it afterwards. The next document is fitted once again.
    d->m_pSession->Close();
    d->m_bFitOnFirstCalculation = true;

    editExposureLatitude();
    updateExposureDisplay(false, true, false);
    hideAllSubWindows();
    CEngineState::ClearScratchBuffer();
    COptions::getInstance()->init();
    d->frameColorAct->setEnabled(false);

    for (QAction* a : {d->saveProjectAct, d->saveProjectAsAct, d->setUndoAct, d->getUndoAct, d->timelineWindowAct,
                       d->sequencePlayerAct})
        a->setEnabled(false);
    d->m_sProjectPath.clear();
    SetTimelineVisibleByEntryAmount();
    setUndoLevel(-1);
    d->m_iChangeCount = 0;

    setupToolBar(false);
    d->m_pSession->AnnounceStartPage();
    updateDockWidgets(eNO_DOCK);
    d->m_pInfoDockWidget->EnableFixedSize(false);
    d->m_pInfoDockWidget->hide();
    d->m_pInfoDockWidget->UpdateText(d->m_sDefaultWelcomeText);
    d->showInfoAct->setEnabled(false);
    d->m_pInfoDockWidgetStart->UpdateText(d->m_sDefaultWelcomeText);
    d->m_pInfoDockWidgetStart->setVisible(true);

    updateWindowTitle();
    if (CEngineState::TimingOutput())
        std::cout << "newProject() - " << CEngineState::Since(start) << " ms" << std::endl;
    return true;
}

int HDRMainWindow::askToSaveProject(bool)
{
    if (IsExampleProject()) return 0;
    const IPrompt::SQuestion q = CProjectQuestions::SaveChanges(ReplaceStyleSheetCodes(QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
        "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
        "solid #STYLE_MAINCOLOR+3; }")));
    using ESave = CProjectQuestions::ESave;
    const ESave answer = CProjectQuestions::SaveAnswer(d->m_pPrompt->Ask(q));
    if (answer == ESave::eCancel) return -1;
    if (answer == ESave::eDiscard) return 0;
    saveProject();
    // A written project disables the save action. Still enabled, the save was cancelled in its
    // dialog or failed: the document must not be discarded, so the caller stops as on "Abbrechen".
    return d->saveProjectAct->isEnabled() ? -1 : 1;
}

void HDRMainWindow::saveProject()
{
    if (d->m_sProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (IsExampleProject()) {
        d->m_pPrompt->Ask(CProjectQuestions::ExampleReadOnly());
        return;
    }
    saveProjectFile();
    HistoryCreateEntry(true);
}

void HDRMainWindow::saveProjectAs()
{
    if (!series()) return;
    const QString name = CProjectQuestions::ProposedName(*series(), ImportApplication());

    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eSaveFile;
    q.title = tr("Projekt speichern");
    q.path = lastDialogFolder(kDialogProjects) + "/" + name;
    q.filter = d->m_sProjectFileFilter;
    const QStringList chosen = d->m_pPrompt->AskFiles(q);
    if (chosen.isEmpty()) return;
    rememberDialogFolder(kDialogProjects, chosen.first());
    const QString previous = d->m_sProjectPath;
    d->m_sProjectPath = CProjectQuestions::WithExtension(chosen.first());
    countUsage("m_iProjectsSaved");
    // A name that could not be written does not become the document's project: the next save
    // asks again instead of failing on it once more.
    if (!saveProjectFile()) {
        d->m_sProjectPath = previous;
        updateWindowTitle();
        return;
    }
    // A copy of an example is the user's own project: it saves in place from now on.
    d->m_pSession->HandOver().SetExampleProject(false);
    HistoryCreateEntry(true);
}

void HDRMainWindow::saveProjectUndo()
{
    if (!d->m_sProjectPath.isEmpty())
        saveProjectFile();
    else
        saveProjectAs();
}

void HDRMainWindow::openProjectFromAction(const QString& path)
{
    if (refusedInFilterMode(1)) return;
    openProject(path);
}

void HDRMainWindow::openProject(QString path)
{
    if (series() && !newProject()) return;
    if (path.isEmpty()) {
        QStringList chosen;
        if (askFiles(kDialogProjects, IPrompt::EFileMode::eOpenFile, tr("Projekt laden"), d->m_sProjectOpenFileFilter,
                     &chosen, false))
            path = chosen.first();
        countUsage("m_iProjectsLoaded");
        if (path.isEmpty()) return;
    }
    d->m_sProjectPath = path;
    openProjectFile();
    // An example that could not be opened must not mark the next, ordinary document.
    if (!series()) d->m_pSession->HandOver().SetExampleProject(false);
}

void HDRMainWindow::exampleProject()
{
    if (refusedInFilterMode(1)) return;
    QObject* s = sender();
    const char* number = s == d->example2Act ? "2" : s == d->example3Act ? "3" : "1";
    const QString path = ExamplesFolder() + number + ".brelvio";
    if (series() && !newProject()) return;
    d->m_pSession->HandOver().SetExampleProject(true);
    openProject(path);
}
